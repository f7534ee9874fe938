/*
 * Checks the arithmetic that turns a value range into a dial's scale: its step, its ends, the
 * start of caution, angles and ticks. ScaleOf feeds CalcStep a range and a fixed label size, so
 * the results depend on no font. The tables build their scales while they are initialised, and the
 * loops then compare them, naming the failing row through SCOPED_TRACE.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "common/Numbers.h"
#include "gauges/dial/DialScale.h"

namespace {

// Fifteen labels fit on this dial, whatever they say.
TDialScale ScaleOf(double minimum, double maximum, bool withDangerZone,
                   std::span<const TDialStep> steps = kFineDialSteps) {
  return CalcStep({.Steps = steps,
                   .Sweep = kFullSweep,
                   .MinimumValue = minimum,
                   .MaximumValue = maximum,
                   .WithDangerZone = withDangerZone,
                   .MidRadius = 69,
                   .LabelSize = [](std::string_view) { return 18.5; }});
}

TEST(DialScale, RoundsQuotientsAwayFromZeroUnlessAlmostWhole) {
  EXPECT_EQ(rnd_div(8.8, 1), 9);
  EXPECT_EQ(rnd_div(8.000001, 1), 8);
  // In binary 8.8 / 0.01 need not be exactly 880, and rounding a tiny excess up would give 881.
  EXPECT_EQ(rnd_div(8.8, 0.01), 880);
  EXPECT_EQ(rnd_div(-2.5, 1), -3);
}

TEST(DialScale, TakesTheSmallestStepWhoseLabelsFit) {
  const struct {
    const char* Name;
    TDialScale Scale;
    double Step, Low, High;
  } cases[] = {
      {"danger zone", ScaleOf(0, 8, true), 1, 0, 9},
      {"no danger zone", ScaleOf(0, 8, false), 1, 0, 8},
      {"just fits", ScaleOf(0, 7.5, false), 0.5, 0, 7.5},
      {"positive minimum", ScaleOf(0.3, 9, false), 1, 0, 9},
      {"negative minimum", ScaleOf(-0.3, 9, false), 1, -1, 9},
      {"fine steps", ScaleOf(0, 150, false), 10, 0, 150},
      {"coarse steps", ScaleOf(0, 150, false, kCoarseDialSteps), 20, 0, 160},
      {"nothing fits", ScaleOf(0, 20'200, false), 1000, 0, 20'500},
      {"negative maximum", ScaleOf(-100, -50, true), 5, -100, -45},
      {"negative maximum near the minimum", ScaleOf(-105, -100, true), 1, -105, -90},
      {"negative maximum between steps", ScaleOf(-10, -5.3, false), 0.5, -10, -5},
      {"empty range", ScaleOf(3, 3, false), 0.01, 3, 3.01},
  };
  // The danger zone adds a tenth of the maximum's size before the end is rounded up: 8 + 0.8 gives
  // 9, and -100 + 10 gives -90. A step of 0.5 would cut 0 to 8 into sixteen parts, one too many,
  // so the step becomes 1, while 0 to 7.5 still fits.
  for (const auto& [name, scale, step, low, high] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(scale.Step.Size, step);
    EXPECT_DOUBLE_EQ(scale.LoEndVal, low);
    EXPECT_DOUBLE_EQ(scale.HiDangerEndVal, high);
  }
}

TEST(DialScale, HoldsItsWholeRangeAndBeginsCautionOnIt) {
  const std::pair<double, double> ranges[] = {
      {-10, -5},  {-7.3, -0.4},  {-1005, -1000}, {1000, 1005},    {0, 8},        {-3, 2.7},
      {0.3, 9},   {2.0001, 2.5}, {0, 0.007},     {-20, -19.993},  {3, 3.007},    {0, 0.01},
      {0, 0.005}, {0, 0.002},    {0, 0.0005},    {0.001, 0.0011}, {0.001, 0.002}};
  for (const auto& [minimum, maximum] : ranges) {
    for (bool withDangerZone : {false, true}) {
      SCOPED_TRACE(testing::Message() << minimum << " to " << maximum << ", " << withDangerZone);
      const TDialScale scale = ScaleOf(minimum, maximum, withDangerZone);
      EXPECT_EQ(scale.Confine(maximum), maximum);
      EXPECT_EQ(scale.Confine(minimum), minimum);
      EXPECT_LE(scale.Value2Angle(maximum), scale.Sweep.End);
      // Caution must begin inside the range even where rounding widens the scale, as it does below
      // 0.001.
      EXPECT_GE(scale.HiCautionBegin, minimum);
      EXPECT_LT(scale.HiCautionBegin, maximum);
    }
  }
  EXPECT_DOUBLE_EQ(ScaleOf(-10, -5, true).HiDangerEndVal, -4.5);
}

TEST(DialScale, BeginsCautionOnAMinorTickBelowTheMaximum) {
  const struct {
    const char* Name;
    TDialScale Scale;
    double Begin;
  } cases[] = {
      {"ordinary", ScaleOf(0, 8, true), 6.75},
      {"ordinary, no danger zone", ScaleOf(-40, 60, false), 45},
      // The tick above 15 % of the scale below the maximum would lie on it or beyond it.
      {"beyond", ScaleOf(0, 0.007, true), 0.005},
      {"beyond, away from zero", ScaleOf(3, 3.007, false), 3.005},
      {"on the maximum", ScaleOf(0, 0.01, false), 0.0075},
      {"on the maximum, away from zero", ScaleOf(99.99, 100, false), 99.9975},
      {"on the maximum, danger zone", ScaleOf(0, 0.005, true), 0.0025},
      // There the tick before is the low end, which the share does not reach.
      {"between ticks", ScaleOf(0, 0.002, false), 0.0005},
      {"between ticks, danger zone", ScaleOf(-0.05, -0.048, true), -0.0495},
      // Here it reaches below the low end, and the whole scale is caution.
      {"whole scale", ScaleOf(0, 0.0005, false), 0},
      {"whole scale, danger zone", ScaleOf(3, 3.05, true), 3},
      // A scale that begins below the minimum has its caution begin no lower than the range.
      {"whole range", ScaleOf(0.001, 0.0011, false), 0.001},
      {"whole range, share between ticks", ScaleOf(0.001, 0.002, false), 0.001},
      {"whole range, danger zone", ScaleOf(99.99, 99.9901, true), 99.99},
  };
  // The share is 15 % of the whole scale: for 0 to 8 with a danger zone it is 1.35 of 9, and 6.65
  // moves up to the minor tick 6.75. From 0 to 0.007, 0.0055 would move up to 0.0075, past the
  // maximum, so the tick before it, 0.005, is taken.
  for (const auto& [name, scale, begin] : cases) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(scale.HiCautionBegin, begin, 1e-9);
  }
}

TEST(DialScale, MapsValuesToAnglesAndMinorTicks) {
  const TDialScale scale = ScaleOf(-2, 8, false);
  // Ten units share 280 degrees from 40 on, so 3 lies at 40 + 5 * 28 = 180.
  EXPECT_EQ(scale.Value2Angle(3), 180);
  EXPECT_EQ(scale.Angle2Value(96), 0);
  // Minor ticks are 0.25 apart, and a value halfway between two goes to the lower.
  EXPECT_EQ(scale.NearestMinorTick(1.125), 1);
  EXPECT_EQ(scale.NearestMinorTick(1.126), 1.25);

  const std::vector<TDialTick> ticks = scale.GetTicks(100);
  ASSERT_EQ(ticks.size(), 11U);
  EXPECT_THAT(ticks.front().MinorAngles, testing::ElementsAre(47, 54, 61));
  EXPECT_EQ(ticks.back().Angle, 320);
  EXPECT_TRUE(ticks.back().MinorAngles.empty());
}

TEST(DialScale, NeverHasMoreTicksThanThereIsRoomFor) {
  // The argument limits the intervals, not the ticks: 100 steps of 1000 give 101 ticks, while a
  // limit of 99 leaves 11 ticks, ten thousand apart.
  EXPECT_EQ(ScaleOf(0, 100'000, false).GetTicks(100).size(), 101U);
  EXPECT_EQ(ScaleOf(0, 100'000, false).GetTicks(99).size(), 11U);
  EXPECT_EQ(ScaleOf(0, 5.5e300, false).GetTicks(100).size(), 6U);
  // A scale whose range is not finite gives an empty list.
  EXPECT_TRUE(ScaleOf(0, INFINITY, true).GetTicks(100).empty());
  EXPECT_TRUE(ScaleOf(NAN, 8, true).GetTicks(100).empty());
}

}  // namespace
