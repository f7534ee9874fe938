/*
 * Checks the number and colour helpers at their edges: halves, NaN, values beyond int, equal ends
 * and weights outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <climits>

#include "common/ColorBlend.h"
#include "common/Numbers.h"
#include "common/Rounding.h"
#include "support/Pictures.h"

namespace {

TEST(Rounding, SaturatesAndTakesNaNAsZero) {
  const struct {
    double Value;
    int Truncated;
    int HalfAdded;
    int Rounded;
  } cases[] = {
      {2.5, 2, 3, 3},
      {-2.5, -2, -2, -3},
      {-1.4, -1, 0, -1},
      {NAN, 0, 0, 0},
      {2147483647.9, INT_MAX, INT_MAX, INT_MAX},
      {INFINITY, INT_MAX, INT_MAX, INT_MAX},
      {-1e300, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Value);
    EXPECT_EQ(Truncate(each.Value), each.Truncated);
    // Adding a half isn't rounding below 0: -2.5 becomes -2, where Round goes away from 0 to -3.
    EXPECT_EQ(AddHalfAndTruncate(each.Value), each.HalfAdded);
    EXPECT_EQ(Round(each.Value), each.Rounded);
  }
  EXPECT_EQ(TruncateToPixel(1e300), kMaxPixel);
  EXPECT_EQ(RoundToPixel(-INFINITY), -kMaxPixel);
}

TEST(Interpolate, ExtendsTheLineAndSurvivesEqualEnds) {
  // The line falls by 5 for each step from 4 to 5, so it gives 10 - 5.
  EXPECT_EQ(Interpolate(5, 4, 2, 10, 20), 5);
  EXPECT_EQ(Interpolate(5, 4, 4, 10, 20), 10);
}

TEST(BlendColor, RoundsEachChannelAndResolvesSystemColours) {
  EXPECT_EQ(BlendColor(clRed, clBlue, 0.5), RGB(128, 0, 128));
  // 0.75 of 255 is 191.25.
  EXPECT_EQ(BlendColor(clWindowText, clWindow, 0.75), RGB(191, 191, 191));
  EXPECT_EQ(BlendColor(clRed, clBlue, 7), clBlue);
  EXPECT_EQ(BlendColor(clRed, clBlue, NAN), clRed);
}

}  // namespace
