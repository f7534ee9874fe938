/*
 * Checks the seven-segment read-out, from the measures of its glyphs to the finished bitmap.
 * Measures follow from the glyph height alone, and the fixture uses the same measures to work out
 * where each segment of a digit must be lit. A new value shows at once, but new limits, formats,
 * sizes and colours wait for the next Draw7Seg, so the tests call it before they look at the
 * bitmap for those.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "gauges/readout/DigitalDisp.h"
#include "support/Pictures.h"

namespace {

TEST(GlyphMetrics, FollowFromTheHeight) {
  // At a height of 13 the line width comes out as 0, the case that a later test draws.
  const struct {
    int Height, LineW, DigitHeight, Border, DigitWidth, MinusWidth, PointWidth;
  } cases[] = {{20, 1, 15, 2, 9, 5, 2},
               {40, 2, 30, 5, 23, 13, 4},
               {100, 7, 74, 13, 57, 29, 14},
               {13, 0, 10, 1, 8, 4, 2}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Height);
    const TGlyphMetrics metrics = MeasureGlyphs(expected.Height);
    EXPECT_EQ(metrics.LineW, expected.LineW);
    EXPECT_EQ(metrics.DigitHeight, expected.DigitHeight);
    EXPECT_EQ(metrics.Border, expected.Border);
    EXPECT_EQ(metrics.DigitWidth, expected.DigitWidth);
    EXPECT_EQ(metrics.MinusWidth, expected.MinusWidth);
    EXPECT_EQ(metrics.PointWidth, expected.PointWidth);
  }
}

TEST(GlyphMetrics, SlantTheSegments) {
  std::vector<TRect> ends;
  for (const auto& [from, to] : MeasureGlyphs(100).Segments) {
    // The rectangles serve as pairs of points and may run backwards, as the fourth does from x 35
    // to 14. The slant shows in the second: 16 rows down it has moved 3 pixels left.
    ends.push_back({from.X, from.Y, to.X, to.Y});
  }
  EXPECT_EQ(ends, (std::vector<TRect>{{22, 7, 43, 7},
                                      {50, 14, 47, 30},
                                      {45, 44, 42, 60},
                                      {35, 67, 14, 67},
                                      {7, 60, 10, 44},
                                      {12, 30, 15, 14},
                                      {18, 37, 39, 37}}));
}

class DigitalDispTest : public testing::Test {
 protected:
  static constexpr int kHeight = 100;

  void Enlarge() {
    // Half of 200 is the glyph height of 100 for which Metrics was measured. If the two differ,
    // SegmentsAt looks in the wrong places.
    Readout.SetFFracHeight(0.5);
    Readout.SetSize(2 * kHeight);
  }

  // The lit segments of the digit whose right edge is at `right`, as the letters a to g.
  std::string SegmentsAt(int right) const {
    std::string lit;
    char name = 'a';
    for (const auto& [from, to] : Metrics.Segments) {
      // One pixel in the middle of a segment decides. Lit segments are aqua and unlit ones navy,
      // so an unlit one is not mistaken for background.
      const TPoint middle{(from.X + to.X) / 2, (from.Y + to.Y) / 2};
      const TPoint origin{right - Metrics.DigitWidth, Metrics.Border};
      if (Readout.GetBmp().GetPixel(origin + middle) == clAqua) lit += name;
      ++name;
    }
    return lit;
  }

  const TGlyphMetrics Metrics = MeasureGlyphs(kHeight);
  DigitalDisp Readout;
};

TEST_F(DigitalDispTest, LightsTheSegmentsOfEachDigit) {
  const char* const expected[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                  "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  Enlarge();
  Readout.SetFormatStr("0");
  for (int digit = 0; digit < 10; ++digit) {
    Readout.SetDispVal(digit);
    EXPECT_EQ(SegmentsAt(Readout.GetBmpWidth() - Metrics.Border), expected[digit]) << digit;
  }
}

TEST_F(DigitalDispTest, AlignsDigitsRightAndTheSignLeft) {
  Enlarge();
  Readout.SetMinVal(-100);
  Readout.SetDispVal(-7.1);
  // Two borders of 13, the sign, four digits for the -100.0 of the lower limit, and the point make
  // 297. Less the right border, the last digit ends at 284.
  ASSERT_EQ(Readout.GetBmpWidth(), 26 + 29 + 4 * 57 + 14);

  EXPECT_EQ(SegmentsAt(284), "bc");
  // The point stands between the last digit, which starts at 284 - 57 = 227, and the one before,
  // which ends at 227 - 14 = 213.
  EXPECT_EQ(BoundsOfColor(Readout.GetBmp(), clAqua, TRect{213, 0, 227, kHeight}),
            (TRect{3, 64, 11, 71}.Offset({213, 13})));
  EXPECT_EQ(SegmentsAt(213), "abc");
  // The sign ends at 13 + 29 = 42, and the two digits up to 156 are unused, so there are no
  // leading zeros.
  EXPECT_EQ(CountPixels(Readout.GetBmp(), clAqua, TRect{42, 0, 156, kHeight}), 0);
  EXPECT_EQ(Readout.GetBmp().GetPixel({27, 50}), clAqua);

  Readout.SetDispVal(7.1);
  EXPECT_EQ(Readout.GetBmp().GetPixel({27, 50}), clNavy);
}

TEST_F(DigitalDispTest, TellsNumbersApartWhenItsLinesHaveNoWidth) {
  Readout.SetFFracHeight(1);
  for (int height = 8; height < 14; ++height) {
    SCOPED_TRACE(height);
    const TGlyphMetrics metrics = MeasureGlyphs(height);
    const TRect box{0, 0, metrics.DigitWidth - 1, metrics.DigitHeight};  // a column to the next
    for (const auto& [from, to] : metrics.Segments) {
      EXPECT_TRUE(box.Contains(from) && box.Contains(to));
    }

    Readout.SetSize(height);
    Readout.SetFormatStr("0");
    Readout.SetDispVal(82);
    Readout.Draw7Seg();
    const int digitsAlone = CountPixels(Readout.GetBmp(), clAqua);
    Readout.SetFormatStr("0.0");
    Readout.SetDispVal(8.2);
    Readout.Draw7Seg();
    // 82 and 8.2 light the same segments, so the one extra pixel is the point.
    EXPECT_EQ(CountPixels(Readout.GetBmp(), clAqua), digitsAlone + 1);
  }
}

TEST_F(DigitalDispTest, IsAsWideAsItsLongerLimit) {
  // At a height of 20, 99.9 takes 4 for the borders, 3 * 9 for the digits and 2 for the point, 33
  // in all. A sign adds 5. Commas, the E and its plus take no room, so 12000 takes 4 + 5 * 9 = 49.
  const struct {
    double Min, Max;
    const char* Format;
    int Width;
  } cases[] = {{0, 99.9, "#0.0", 33},
               {-10, 5, "#0.0", 38},
               {0, 12000, "#,##0", 49},
               {0, 12000, "0.0E+0", 33}};
  for (const auto& [min, max, format, width] : cases) {
    Readout.SetMinVal(min);
    Readout.SetMaxVal(max);
    Readout.SetFormatStr(format);
    Readout.Draw7Seg();
    EXPECT_EQ(Readout.GetBmp().GetSize(), (TSize{width, 20})) << format << " from " << min;
  }
}

TEST_F(DigitalDispTest, LeavesTheRenderingOfNewSettingsToItsOwner) {
  int changes = 0;
  Readout.OnChange = [&](TObject*) { ++changes; };
  Readout.SetDispVal(150);
  Readout.SetFCenterX(40);
  Readout.SetMaxVal(99.9);
  // A limit of NaN is ignored and reports no change.
  Readout.SetMinVal(NAN);
  EXPECT_EQ(Readout.GetDispVal(), 99.9);
  EXPECT_EQ(changes, 0);

  const TBitmap before = Readout.GetBmp();
  // The new limit also pulls the value down from 99.9 to 50, yet it reports one change.
  Readout.SetMaxVal(50);
  Readout.SetDigitClr(clRed);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Readout.GetDispVal(), 50);
  EXPECT_EQ(Readout.GetBmp(), before);

  Readout.Draw7Seg();
  EXPECT_EQ(CountPixels(Readout.GetBmp(), clAqua), 0);
  EXPECT_GT(CountPixels(Readout.GetBmp(), clRed), 0);
}

// As the README says: higher glyphs would take more memory than a gauge's own pictures.
TEST_F(DigitalDispTest, IsAtMost512PixelsHigh) {
  Readout.SetFFracHeight(0.5);
  // 511.5 rounds to 512. The second size does not fit an int, so the limit has to apply before the
  // conversion.
  Readout.SetSize(1023);
  EXPECT_EQ(Readout.GetGlyphHeight(), 512);
  Readout.SetSize(1e300);
  Readout.Draw7Seg();
  EXPECT_EQ(Readout.GetBmp().GetHeight(), 512);
}

TEST_F(DigitalDispTest, IsCopiedAroundItsCentre) {
  Readout.SetOutlnClr(clRed);
  Readout.Draw7Seg();
  Readout.SetFCenterX(50);
  Readout.SetFCenterY(30);
  TBitmap face({100, 60});
  Readout.CopyBmp(face.GetCanvas());
  // The bitmap is 33 x 20 and its outline marks its edges. Half of 33 is cut to 16, so it starts
  // at 50 - 16 = 34 and ends at 67.
  EXPECT_EQ(BoundsOfColor(face, clRed), (TRect{34, 20, 67, 40}));
}

}  // namespace
