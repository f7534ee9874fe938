/*
 * Checks how sampled curves become pixels, markers, cursor crossings and placed readouts. The
 * fixture holds the samples, builds a curve from them and draws it into a tiny bitmap, which is
 * compared with a sketch or with a picture drawn line by line. The tests of labels and readouts
 * use no fixture and compare values and positions alone.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "rundata/RunBuilder.h"
#include "rungraph/drawing/CursorLabels.h"
#include "rungraph/drawing/Curve.h"
#include "support/Pictures.h"

namespace {

using testing::ElementsAre;

// One pixel for each unit, with Y counted down from the top.
class Curve : public testing::Test {
 protected:
  // The samples move into the fixture before the curve is made from them, so a second call
  // replaces those of the first.
  TCurve Of(std::vector<float> x, std::vector<float> y) {
    X = std::move(x);
    Y = std::move(y);
    return {{X, Y, 0, static_cast<int>(X.size())}};
  }
  Sketch Draw(const TCurve& curve) {
    TBitmap picture(Mapping.GetArea().Size());
    DrawCurve(picture.GetCanvas(), curve, Mapping);
    return SketchOf(picture);
  }

  std::vector<float> X;
  std::vector<float> Y;
  TPlotMapping Mapping{{0, 0, 9, 3}, {0, 9}, {3, 0}};
};

TEST_F(Curve, SkipsTheFirstSampleAndBreaksAtAGap) {
  // Only X = 1 to 3 and 5 to 8 are joined, and a line leaves out its end pixel, which gives
  // columns 1 and 2, then 5 to 7.
  EXPECT_EQ(Draw(Of({0, 1, 3, 4, 5, 8}, {1, 1, 1, kNoSample, 1, 1})),
            (Sketch{".........", ".##..###.", "........."}));
}

TEST_F(Curve, KeepsItsDirectionTowardsASampleFarOutside) {
  // The start is doubled because the first sample is skipped. The slope of 1/4 must survive:
  // column 3 lies at 0.75 and so in row 1.
  EXPECT_EQ(Draw(Of({0, 0, 1e30F}, {0, 0, 1e30F / 4})),
            (Sketch{"###......", "...####..", ".......##"}));
  EXPECT_EQ(Draw(Of({0, -1e30F, 1e30F}, {0, 1, 1})),
            (Sketch{".........", "#########", "........."}));
  EXPECT_EQ(Draw(Of({0, 1, 1, 7, 7}, {0, 1, 1e30F, 1e30F, 0})),
            (Sketch{".........", ".#.....#.", ".#.....#."}));
}

TEST_F(Curve, ReducingADenseCurveChangesNoPixel) {
  const TPlotMapping mapping({0, 0, 120, 90}, {0.1, 0.9}, {-1, 1});
  for (unsigned seed = 0; seed < 24; ++seed) {
    // Slow enough to make long runs in a column, with gaps, spikes and steps backwards among them.
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0, seed % 2 ? 0.01F : 0.2F);
    std::vector<float> x;
    std::vector<float> y;
    for (int i = 0; i < 9000; ++i) {
      // About 60 samples share each of the 120 columns, since 0.8 of the 9000 are in range. A step
      // back of 0.05 spans 7.5 columns.
      x.push_back(i / 9000.0F - (random() % 700 == 0 ? 0.05F : 0));
      y.push_back(random() % 500 == 0 ? kNoSample : std::sin(i / 700.0F) + noise(random));
    }
    TBitmap reduced(mapping.GetArea().Size());
    TBitmap plain(mapping.GetArea().Size());
    reduced.GetCanvas()->Pen.Width = plain.GetCanvas()->Pen.Width = seed % 3 == 0 ? 2 : 1;

    DrawCurve(reduced.GetCanvas(), Of(x, y), mapping);
    // Starts with the line from sample 1 to sample 2, because DrawCurve leaves out sample 0 too.
    for (std::size_t i = 2; i < x.size(); ++i) {
      if (std::isnan(y[i - 1]) || std::isnan(y[i])) continue;
      plain.GetCanvas()->Line(mapping.PixelOf(x[i - 1], y[i - 1]), mapping.PixelOf(x[i], y[i]));
    }
    ASSERT_EQ(reduced, plain) << "seed " << seed;
  }
}

TEST_F(Curve, MarkersAreSevenPixelsSquareAndOnlyOnDrawnSamples) {
  TBitmap picture(TSize{40, 40});
  const TPlotMapping mapping(picture.GetRect(), {0, 40}, {0, 40});
  // Of these indices only 1 is drawn: 0 is the skipped first sample, 2 is a gap and the others are
  // out of range. A reach of 3 around pixel 20 covers 17 to 23, and the outline alone has 24
  // pixels.
  DrawMarkers(picture.GetCanvas(), Of({5, 20, 30}, {5, 20, kNoSample}), mapping,
              std::array{-4, 0, 1, 2, 3, 1 << 30}, 3);
  EXPECT_EQ(BoundsOfColor(picture, clBlack), (TRect{17, 17, 24, 24}));
  EXPECT_EQ(CountPixels(picture, clBlack), 24);
}

TEST_F(Curve, CrossingsAreFoundInBothDirectionsButNotAcrossAGap) {
  const TPlotMapping mapping({0, 0, 10, 10}, {0, 10}, {0, 10});
  TCurve curve = Of({0, 4, 0, 4, 0, 4}, {0, 4, 8, kNoSample, 0, 80});
  // The last segment crosses at Y = 20, outside the range of 0 to 10, and is left out.
  EXPECT_THAT(CrossingsAt(1, curve, mapping), ElementsAre(1, 7));
  curve.XOffset = -1;
  EXPECT_THAT(CrossingsAt(1, curve, mapping), ElementsAre(2, 6));
}

TEST(DataLabels, TheFirstHundredAreKept) {
  TDataLabels labels;
  for (int crossing = 0; crossing < 108; ++crossing) labels.Add({.Value = 1.0F * crossing});
  ASSERT_EQ(labels.GetAll().size(), 100);
  EXPECT_EQ(labels.GetAll().back().Value, 99);
}

TEST(Readouts, AlternateSidesUnlessTheEdgeIsNear) {
  TReadoutPlacer placer({0, 0, 400, 300}, 20, 12);
  const TReadout left = placer.Place(200, 50, 40);
  EXPECT_EQ(left.LeaderEnd, (TPoint{180, 50}));
  EXPECT_EQ(left.TextLeft, 135);
  const TReadout right = placer.Place(200, 60, 40);
  EXPECT_EQ(right.LeaderEnd, (TPoint{220, 60}));
  EXPECT_EQ(right.TextLeft, 224);
  // It is the left side's turn, but the text would start at 64 - 20 - 5 - 40 = -1.
  EXPECT_FALSE(placer.Place(64, 0, 40).OnLeft);
  EXPECT_TRUE(placer.Place(200, 0, 400).OnLeft);
}

TEST(Readouts, ArePushedApartOnEachSide) {
  const auto at = [](int x, int y) { return TReadout{.Anchor = {0, y}, .LeaderEnd = {x, y}}; };
  // The second readout differs in side, so it stays at 101. The others keep their middle of 102
  // and end up 14 apart.
  std::vector readouts{at(20, 104), at(-20, 101), at(20, 100)};
  SeparateReadouts(readouts, 12);
  EXPECT_EQ(readouts[0].LeaderEnd.Y, 109);
  EXPECT_EQ(readouts[1].LeaderEnd.Y, 101);
  EXPECT_EQ(readouts[2].LeaderEnd.Y, 95);

  std::vector crowd(36, at(20, 100));
  SeparateReadouts(crowd, 12);
  std::ranges::sort(crowd, {}, [](const TReadout& each) { return each.LeaderEnd.Y; });
  for (std::size_t i = 1; i < crowd.size(); ++i) {
    EXPECT_GT(crowd[i].LeaderEnd.Y - crowd[i - 1].LeaderEnd.Y, 12);
  }
}

}  // namespace
