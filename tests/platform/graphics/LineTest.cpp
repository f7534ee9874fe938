/*
 * Fixes which pixels lines, polylines and outlines cover, down to ties, dashes and end points.
 * Small cases are compared with sketches, where # is black, r red and a dot white. Larger ones
 * draw the same shape in two ways, such as clipped and whole or joined and line by line, and
 * demand equal bitmaps. Random shapes come from fixed seeds, so a failing trial can be repeated.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "Scenes.h"

namespace {

std::vector<TPoint> RandomPoints(std::mt19937& random, int count, int low, int high) {
  // Both limits are included, so low and high themselves can occur.
  std::uniform_int_distribution<int> coordinate(low, high);
  std::vector<TPoint> points(count);
  for (TPoint& point : points) point = {coordinate(random), coordinate(random)};
  return points;
}

TEST(Line, LeavesOutItsEndPointInEveryDirection) {
  for (const TPoint way :
       {TPoint{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
    // Starting from the centre, three steps reach 1 or 7 at most, so no pixel is lost at the edge
    // of the 9 by 9 bitmap.
    const auto at = [&](int steps) { return TPoint{4 + steps * way.X, 4 + steps * way.Y}; };
    const TBitmap bitmap = Drawn({9, 9}, [&](TCanvas& canvas) { canvas.Line(at(0), at(3)); });
    EXPECT_EQ(CountPixels(bitmap, clBlack), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bitmap.GetPixel(at(i)), clBlack);
  }
}

TEST(Line, TakesTheNearestPixelsAndTheSameWayBack) {
  const TBitmap bitmap = Drawn({7, 7}, [](TCanvas& canvas) {
    // Width 0 still draws a line one pixel thick.
    canvas.Pen.Width = 0;
    canvas.Line({0, 0}, {6, 3});
    // At x = 5 the exact height is 5.5, midway between two rows. The upper row wins, as it does at
    // x = 1 on the line above, so the direction of drawing does not decide a tie.
    canvas.Line({6, 6}, {0, 3});
    // Start and end are the same, and the end is left out, so a thin pen draws nothing here. Wider
    // pens draw a dot instead, as the next test shows.
    canvas.Line({6, 0}, {6, 0});
  });
  EXPECT_EQ(SketchOf(bitmap), (Sketch{"##.....",  //
                                      "..##...",  //
                                      "....##.",  //
                                      ".#.....",  //
                                      "..##...",  //
                                      "....##.",  //
                                      "......#"}));
}

TEST(Line, AWidePenHasRoundEndsAndDrawsADotForNoLength) {
  const TBitmap bitmap = Drawn({17, 5}, [](TCanvas& canvas) {
    canvas.Pen.Width = 3;
    // A round end reaches one pixel past each end point: x runs from 0 to 6 in the middle row and
    // from 1 to 5 in the rows beside it.
    canvas.Line({1, 2}, {5, 2});
    canvas.Pen.Width = 2;
    canvas.Line({9, 1}, {9, 4});
    canvas.Pen.Width = 4;
    canvas.Line({14, 2}, {14, 2});
  });
  EXPECT_EQ(SketchOf(bitmap), (Sketch{"........##...##..",  //
                                      ".#####..##..####.",  //
                                      "#######.##..####.",  //
                                      ".#####..##...##..",  //
                                      "........##......."}));
}

TEST(Line, DashesRunOnUntilTheNextMoveTo) {
  const TBitmap bitmap = Drawn({20, 4}, [](TCanvas& canvas) {
    canvas.Pen.Style = psDot;
    // Eleven steps of one pixel must look like one line. If each LineTo restarted the pattern of
    // three on and three off, no gap would ever appear.
    for (int x = 1; x <= 11; ++x) canvas.LineTo({x, 0});
    // This line starts its pattern anew at x = 19 and runs left, so its first dash covers 19 to
    // 17.
    canvas.Line({19, 1}, {9, 1});
    canvas.Pen.Style = psDashDot;
    // The pattern is 10 on, 4 off, 2 on, 4 off. The corner at x = 7 falls inside the first dash
    // and must not break it.
    canvas.Polyline(std::vector<TPoint>{{0, 2}, {7, 2}, {20, 2}});
    canvas.Pen.Style = psClear;
    canvas.Line({0, 3}, {20, 3});
  });
  EXPECT_EQ(SketchOf(bitmap), (Sketch{"###...###...........",  //
                                      "...........###...###",  //
                                      "##########....##....",  //
                                      "...................."}));
}

TEST(Line, DashesGrowWithThePen) {
  const TBitmap bitmap = Drawn({24, 1}, [](TCanvas& canvas) {
    canvas.Pen = {.Width = 3, .Style = psDot};
    // The line runs past the right edge, so its end stays out of the sketch. The first dash shows
    // ten pixels and the gap eight, against three and three for a thin pen.
    canvas.Line({0, 0}, {40, 0});
  });
  EXPECT_EQ(SketchOf(bitmap), Sketch{"##########........######"});
}

TEST(Line, ClippingChangesNoPixel) {
  // The window is small against the 200 by 200 field, so lines often start outside it. Their slope
  // and dash position must still count from the real start, not from where they enter.
  constexpr TRect kWindow{90, 90, 110, 110};
  std::mt19937 random(2);
  for (int trial = 0; trial < 300; ++trial) {
    // Width repeats every 3 trials, style every 2 and the shape of the clip region every 4, so 12
    // trials in a row meet all combinations.
    const TPen pen{.Width = 1 + trial % 3, .Style = trial % 2 ? psSolid : psDashDot};
    const std::vector<TPoint> points = RandomPoints(random, 6, 0, 199);
    const Drawing draw = [&](TCanvas& canvas) {
      canvas.Pen = pen;
      canvas.Polyline(points);
    };
    const TBitmap whole = Drawn({200, 200}, draw);
    const TRegion clip = trial % 4 < 2 ? TRegion(kWindow) : TRegion::Ellipse(kWindow);
    const auto clipped = [&](const Drawing& inside) {
      return Drawn({110, 110}, [&](TCanvas& canvas) {
        canvas.SetClipRegion(clip);
        inside(canvas);
      });
    };
    // The left side clips while drawing lines; the right side copies the finished picture through
    // the same region.
    ASSERT_EQ(clipped(draw), clipped([&](TCanvas& canvas) { canvas.Draw({}, whole); })) << trial;
  }
}

TEST(Line, KeepsItsPlaceBetweenTheIntegerLimits) {
  const TBitmap bitmap = Drawn({4, 4}, [](TCanvas& canvas) {
    // The distance is 2^32 - 1 in each direction, more than an int can hold, so the steps need
    // wider arithmetic.
    canvas.Line({INT_MAX, INT_MAX}, {INT_MIN, INT_MIN});
    canvas.Pen.Color = clRed;
    // The height climbs from 2 to 3 over almost the whole integer range and passes 2.5 at x = 1.
    // That tie goes to the upper row, so red changes rows between x = 1 and x = 2.
    canvas.Line({INT_MIN + 3, 2}, {INT_MAX, 3});
  });
  EXPECT_EQ(SketchOf(bitmap), (Sketch{"#...", ".#..", "rr#.", "..rr"}));
}

TEST(Polyline, DrawsTheSamePixelsAsItsLinesOneByOne) {
  std::mt19937 random(3);
  for (int trial = 0; trial < 3000; ++trial) {
    std::vector<TPoint> points = RandomPoints(random, 2 + trial % 7, -1, 5);
    // Integer division turns X into 0 or 2, so many lines are vertical, run over each other or
    // have no length. Y from -1 to 5 also leaves the five rows at both ends.
    for (TPoint& point : points) point.X = point.X / 3 * 2;
    const TBitmap oneByOne = Drawn({4, 5}, [&](TCanvas& canvas) {
      canvas.MoveTo(points.front());
      // The first LineTo goes to the point where the pen already stands and so adds no pixel.
      for (const TPoint point : points) canvas.LineTo(point);
    });
    ASSERT_EQ(Drawn({4, 5}, [&](TCanvas& canvas) { canvas.Polyline(points); }), oneByOne) << trial;
  }
}

TEST(NotXorPen, InvertsEachPixelOnceAndUndoesItself) {
  // The path crosses itself and passes its first point again. A pixel inverted twice within one
  // drawing would turn white again and give itself away.
  const std::vector<TPoint> crossing{{2, 2}, {17, 15}, {17, 2}, {2, 15}, {2, 2}, {9, 8}};
  const Drawing drawings[] = {
      [&](TCanvas& canvas) { canvas.Polyline(crossing); },
      [&](TCanvas& canvas) { canvas.Polygon(crossing); },
      [](TCanvas& canvas) {
        canvas.Rectangle({3, 3, 17, 12});
      },
      [](TCanvas& canvas) {
        canvas.Pie({2, 2, 17, 17}, {20, 9}, {12, 20});
      },
  };
  for (const Drawing& draw : drawings) {
    for (TPen pen : {TPen{}, TPen{.Width = 3}, TPen{.Style = psDot}}) {
      TBitmap bitmap(TSize{20, 20});
      // The pen is captured by reference, so setting its mode below changes what this function
      // draws. The copied picture therefore has to be made first.
      const auto drawOn = [&](TCanvas& canvas) {
        canvas.Pen = pen;
        draw(canvas);
      };
      const TBitmap copied = Drawn(bitmap.GetSize(), drawOn);
      pen.Mode = pmNotXor;
      drawOn(*bitmap.GetCanvas());
      // Inverting white with a black pen gives black, so on an empty bitmap one pass must equal
      // the plain drawing.
      EXPECT_EQ(bitmap, copied);
      drawOn(*bitmap.GetCanvas());
      // The second pass inverts the same pixels back, leaving all 20 * 20 = 400 white.
      EXPECT_EQ(CountPixels(bitmap, clWhite), 400);
    }
  }
}

TEST(NotXorPen, LetsAWhiteBrushLeaveTheInsideAlone) {
  const TBitmap bitmap = Drawn({3, 3}, [](TCanvas& canvas) {
    canvas.SetPixel({1, 1}, clRed);
    canvas.Pen.Mode = pmNotXor;
    // The mode applies to the filling too: NOT (pixel XOR white) is the pixel itself, so the red
    // centre stays while the outline turns black.
    canvas.Rectangle({0, 0, 3, 3});
  });
  EXPECT_EQ(SketchOf(bitmap), (Sketch{"###", "#r#", "###"}));
}

}  // namespace
