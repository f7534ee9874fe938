/*
 * Draws single shapes on small bitmaps and compares them, pixel by pixel, with sketches made of
 * characters: a dot for untouched ground, # for the black default pen, r and b for red and blue.
 * Most drawings go through RedShape, which sets the brush first and then lets the test draw. Where
 * a sketch would be too large, the tests compare colour bounds, single pixels or two sketches with
 * each other. Regions are checked against the shapes that the canvas paints, since both must agree
 * on which pixels are inside.
 */
#include <gtest/gtest.h>

#include "Scenes.h"

namespace {

// The brush is red before the drawing starts, so fill and outline can be told apart in the sketch.
// The drawing may still change brush and pen.
Sketch RedShape(TSize size, const Drawing& draw) {
  return SketchOf(Drawn(size, [&](TCanvas& canvas) {
    canvas.Brush.SetColor(clRed);
    draw(canvas);
  }));
}

TEST(Box, LeavesOutItsRightAndBottomEdgesWhicheverCornersAreGiven) {
  const Drawing draw = [](TCanvas& canvas) {
    // The corners come in reverse order and still give columns 0 to 3 and rows 0 to 2.
    canvas.Rectangle({4, 3, 0, 0});
    canvas.FillRect({7, 0, 5, 3});
    // The frame comes out red: it is drawn with the brush, not with the pen.
    canvas.FrameRect({8, 0, 11, 3});
    // With left equal to right there is no column to paint, so column 12 stays empty.
    canvas.Rectangle({12, 0, 12, 3});
    canvas.Pen.Style = psClear;
    // Without an outline the fill takes the whole box, here columns 13 and 14 in three rows.
    canvas.Rectangle({13, 0, 15, 3});
  };
  EXPECT_EQ(RedShape({16, 4}, draw), (Sketch{"####.rr.rrr..rr.",  //
                                             "#rr#.rr.r.r..rr.",  //
                                             "####.rr.rrr..rr.",  //
                                             "................"}));
}

TEST(Box, AWidePenStraddlesTheEdgeUnlessItStaysInside) {
  const Drawing draw = [](TCanvas& canvas) {
    canvas.Pen.Width = 3;
    // The outline runs through columns 1 and 6 and rows 1 and 5. Three pixels wide, it covers
    // columns 0 to 2 and 5 to 7, one beyond the box on each side, and leaves two red pixels in row
    // 3.
    canvas.Rectangle({1, 1, 7, 6});
    canvas.Pen = {.Width = 2, .Style = psInsideFrame};
    // Inside the frame, the two pixels of the pen are columns 9 and 10 on the left and 13 and 14
    // on the right, so nothing crosses the box.
    canvas.Rectangle({9, 1, 15, 6});
  };
  EXPECT_EQ(RedShape({16, 7}, draw), (Sketch{"########........",  //
                                             "########.######.",  //
                                             "########.######.",  //
                                             "###rr###.##rr##.",  //
                                             "########.######.",  //
                                             "########.######.",  //
                                             "########........"}));
}

TEST(RoundShapes, HaveThinClosedOutlines) {
  const Drawing draw = [](TCanvas& canvas) {
    canvas.Ellipse({0, 0, 7, 7});
    canvas.RoundRect({8, 0, 17, 7}, {5, 5});
    canvas.Ellipse({18, 0, 21, 3});
    // A box of 2 by 2 is all outline, while the 3 by 3 one above has a single pixel left to fill.
    canvas.Ellipse({18, 4, 20, 6});
  };
  EXPECT_EQ(RedShape({21, 7}, draw), (Sketch{"..###....#######...#.",  //
                                             ".#rrr#..#rrrrrrr#.#r#",  //
                                             "#rrrrr#.#rrrrrrr#..#.",  //
                                             "#rrrrr#.#rrrrrrr#....",  //
                                             "#rrrrr#.#rrrrrrr#.##.",  //
                                             ".#rrr#..#rrrrrrr#.##.",  //
                                             "..###....#######....."}));
}

TEST(Ellipse, IsSymmetricFillsItsBoxAndMatchesItsRegion) {
  for (const int width : {1, 2, 5, 8, 21, 40}) {
    for (const int height : {1, 2, 3, 8, 21}) {
      const TRect box = TRect::At({1, 1}, {width, height});
      const TRegion region = TRegion::Ellipse(box);
      // The largest box is 40 by 21 and starts at 1, 1, so a margin of one pixel is left on every
      // side, where a shape that grew too large would show.
      const TBitmap bitmap = Drawn({42, 23}, [&](TCanvas& canvas) {
        canvas.SetColors(clBlack);
        canvas.Ellipse(box);
      });
      // This covers the pixels outside the box, which the loops below do not visit.
      ASSERT_EQ(BoundsOfColor(bitmap, clBlack), box);
      for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
          const bool inside = region.Contains({x, y});
          ASSERT_EQ(inside, bitmap.GetPixel({x, y}) == clBlack);
          // The box starts at 1, so the mirror of x is width + 1 - x: for a width of 5, column 1
          // pairs with 5 and column 3 with itself.
          ASSERT_EQ(inside, region.Contains({width + 1 - x, y}));
          ASSERT_EQ(inside, region.Contains({x, height + 1 - y}));
        }
      }
    }
  }
}

TEST(Pie, RunsCounterClockwiseFromTheFirstRay) {
  const Drawing draw = [](TCanvas& canvas) {
    // The centre is 3, 3. The first ray points right and the second up, which gives the upper
    // right quarter. Only the direction counts: 90 lies far outside the bitmap.
    canvas.Pie({0, 0, 7, 7}, {90, 3}, {3, 2});
    // From straight up round to the right, counter-clockwise, is three quarters. The same rays in
    // the other order would give the missing quarter.
    canvas.Pie({8, 0, 15, 7}, {11, 0}, {15, 3});
    // An arc has neither radii nor fill, so the red brush leaves no trace in it.
    canvas.Arc({16, 0, 23, 7}, {23, 3}, {16, 3});
  };
  EXPECT_EQ(RedShape({23, 7}, draw), (Sketch{"...##.....##......###..",  //
                                             "...#r#...#r#.....#...#.",  //
                                             "...#rr#.#rr#....#.....#",  //
                                             "...####.#rr####.#.....#",  //
                                             "........#rrrrr#........",  //
                                             ".........#rrr#.........",  //
                                             "..........###.........."}));
}

TEST(Pie, IsTheWholeEllipseWhenItsRaysCoincide) {
  constexpr TRect kBox{0, 0, 21, 15};
  const auto filled = [](const Drawing& draw) {
    return RedShape({21, 15}, [&](TCanvas& canvas) {
      // Only the fill is compared, since a pie's outline would include its radii, which an ellipse
      // lacks.
      canvas.Pen.Style = psClear;
      draw(canvas);
    });
  };
  const Sketch whole = filled([&](TCanvas& canvas) { canvas.Ellipse(kBox); });
  // Seen from the centre 10, 7 the points lie at 2, 1 and 6, 3, which is one direction at two
  // distances.
  EXPECT_EQ(filled([&](TCanvas& canvas) { canvas.Pie(kBox, {12, 8}, {16, 10}); }), whole);
  // Both points are the centre itself and so give no direction at all.
  EXPECT_EQ(filled([&](TCanvas& canvas) { canvas.Pie(kBox, {10, 7}, {10, 7}); }), whole);

  // The last ray is the first again, so the four slices close the circle. A gap between two
  // neighbours would show as a difference from the whole ellipse; the first slice is very narrow.
  const std::vector<TPoint> rays{{20, 0}, {19, 0}, {0, 3}, {4, 14}, {20, 0}};
  const Drawing fan = [&](TCanvas& canvas) {
    for (std::size_t i = 1; i < rays.size(); ++i) canvas.Pie(kBox, rays[i - 1], rays[i]);
  };
  EXPECT_EQ(filled(fan), whole);
}

TEST(Pie, ThinnerThanAPixelStillShowsItsRadius) {
  const TBitmap bitmap = Drawn({41, 41}, [](TCanvas& canvas) {
    // The centre is 20, 20, and the rays rise by 1 and 2 pixels over 1000. At the rim they are
    // some 0.02 pixels apart, yet the row from column 20 to 39 must appear.
    canvas.Pie({0, 0, 41, 41}, {1020, 19}, {1020, 18});
  });
  EXPECT_EQ(BoundsOfColor(bitmap, clBlack), (TRect{20, 20, 40, 21}));
}

TEST(Polygon, IsClosedOutlinedAndFilled) {
  const Drawing draw = [](TCanvas& canvas) {
    // The side from 0, 5 back to 0, 0 is not given but drawn. The corners are pixels of the
    // outline, so unlike a box the shape includes column 6 and row 5.
    canvas.Polygon(std::vector<TPoint>{{0, 0}, {3, 3}, {6, 0}, {6, 5}, {0, 5}});
  };
  EXPECT_EQ(RedShape({8, 6}, draw), (Sketch{"#.....#.",  //
                                            "##...##.",  //
                                            "#r#.#r#.",  //
                                            "#rr#rr#.",  //
                                            "#rrrrr#.",  //
                                            "#######."}));
}

TEST(Brush, AHatchLeavesItsGapsAndAClearOneEverything) {
  const Drawing draw = [](TCanvas& canvas) {
    canvas.FillRect({0, 0, 10, 3});
    canvas.Brush = TBrush(clBlue, bsDiagCross);
    // The gaps keep the red from before. Blue falls where x - y or x + y is a multiple of eight:
    // in row 1 at columns 1, 7 and 9.
    canvas.FillRect({0, 0, 10, 3});
    canvas.Brush.SetStyle(bsClear);
    canvas.FillRect({0, 0, 10, 3});
  };
  EXPECT_EQ(RedShape({10, 3}, draw), (Sketch{"brrrrrrrbr", "rbrrrrrbrb", "rrbrrrbrrr"}));
}

TEST(Region, CombinesAndLeavesOutRightAndBottomEdges) {
  // As a region, the polygon leaves out column 4 and row 4, though the canvas would draw an
  // outline there.
  const TRegion square = TRegion::Polygon(std::vector<TPoint>{{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  const TRegion moved = square.Offset({2, 0});
  EXPECT_EQ(square, TRegion(TRect{0, 0, 4, 4}));
  EXPECT_EQ((square & moved).GetBounds(), (TRect{2, 0, 4, 4}));
  // The squares span columns 0 to 3 and 2 to 5. The shared columns 2 and 3 drop out, which leaves
  // two separate pieces.
  EXPECT_EQ((square ^ moved).GetRects(), (std::vector<TRect>{{0, 0, 2, 4}, {4, 0, 6, 4}}));
  EXPECT_EQ(square - moved, TRegion(TRect{0, 0, 2, 4}));
  // A region does not swap reversed corners as the canvas does; it is empty.
  EXPECT_TRUE(TRegion(TRect{4, 4, 0, 0}).IsEmpty());
}

TEST(Clip, ScopesNestAndAnEmptyRegionHidesEverything) {
  const Drawing draw = [](TCanvas& canvas) {
    {
      const TClipScope outer(&canvas, TRect{1, 0, 4, 1});
      {
        const TClipScope inner(&canvas, TRect{3, 0, 9, 1});
        // The inner scope narrows the outer one instead of replacing it: columns 1 to 3 and 3 to 8
        // share just column 3.
        canvas.FillRect({0, 0, 9, 1});
      }
      // The inner clip is gone and the outer one holds again. The line covers columns 0 and 1, as
      // its end is left out, and the clip leaves column 1.
      canvas.Line({0, 0}, {2, 0});
      const TClipScope nothing(&canvas, TRegion());
      canvas.Rectangle({0, 0, 9, 1});
    }
    // Column 5 lies outside the outer clip, so it takes colour only because that clip has ended
    // too.
    canvas.SetPixel({5, 0}, clBlue);
  };
  EXPECT_EQ(RedShape({6, 1}, draw), Sketch{".#.r.b"});
}

}  // namespace
