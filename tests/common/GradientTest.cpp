/*
 * Checks the gradient fills pixel by pixel: the height of the bands, the rounding of the channels
 * and the case with nothing to draw.
 */
#include <gtest/gtest.h>

#include "common/Gradient.h"
#include "support/Pictures.h"

namespace {

TEST(Gradient, HasABandForEachLevelAndStopsOneShortOfTheEnd) {
  TBitmap bitmap(TSize{3, 512});
  GradientFillVert(bitmap.GetCanvas(), {1, 1, 2, 511}, clWindowText, clWindow);
  // 510 rows for 255 levels make two rows each, so the last is 254 and never 255.
  for (int y = 0; y < 510; ++y) {
    ASSERT_EQ(bitmap.GetPixel({1, 1 + y}), RGB(y / 2, y / 2, y / 2)) << y;
  }
  EXPECT_EQ(BoundsOfInk(bitmap, clWhite), (TRect{1, 1, 2, 511}));
  EXPECT_EQ(bitmap.GetCanvas()->Brush.GetColor(), RGB(254, 254, 254));
}

TEST(Gradient, SkipsBandsWithNoWidthAndRoundsTheSlowerChannels) {
  TBitmap bitmap(TSize{100, 1});
  GradientFillHorz(bitmap.GetCanvas(), bitmap.GetRect(), RGB(0, 100, 0), clRed);
  // 255 bands share 100 columns. At level 128 green is 100 - 50.2, which rounds to 50.
  EXPECT_EQ(bitmap.GetPixel({0, 0}), RGB(1, 100, 0));
  EXPECT_EQ(bitmap.GetPixel({50, 0}), RGB(128, 50, 0));
  EXPECT_EQ(bitmap.GetPixel({99, 0}), RGB(253, 1, 0));
}

TEST(Gradient, BetweenEqualColoursDrawsNothing) {
  TBitmap bitmap(TSize{4, 4});
  GradientFillHorz(bitmap.GetCanvas(), bitmap.GetRect(), clBlack, clBtnText);
  EXPECT_EQ(CountPixels(bitmap, clWhite), 16);
}

}  // namespace
