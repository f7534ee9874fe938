/*
 * Checks how a requested time span becomes an axis of equal steps and where that axis then lies
 * over the samples. Scale_Line yields a step, a number of divisions and a length. PlaceTimeWindow
 * takes that result, so scaling comes first, and adds the newest sample and a padding to find the
 * start and the outer labels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gauges/trend/TimeAxis.h"

TEST(TimeAxisTest, RoundsTheWindowUpToWholeSteps) {
  // 45 seconds are 4.5 steps of 10, so 5 steps and 50 seconds are due. Zero, NaN and negative
  // spans give length 0 but still a positive step, which keeps a division by Step defined.
  const struct {
    double Asked, Step, Seconds;
  } cases[] = {{60, 10, 60}, {45, 10, 50},  {100, 20, 100}, {7, 2, 8},   {14.1, 5, 20},
               {6, 1, 6},    {3, 0.5, 3.0}, {0, 2, 0},      {NAN, 2, 0}, {-5, 10, 0}};
  for (const auto& row : cases) {
    const TTimeAxis axis = Scale_Line(row.Asked, DoublePrecision);
    EXPECT_EQ(axis.Step, row.Step) << row.Asked;
    EXPECT_EQ(axis.Seconds, row.Seconds) << row.Asked;
    EXPECT_EQ(axis.Divisions, row.Seconds / row.Step) << row.Asked;
  }
}

TEST(TimeAxisTest, ARoundingErrorAddsNoStep) {
  // As floats, 1.2 is about 1.20000005 but six steps of 0.2 are about 1.20000002, so a bare
  // rounding up would give 7 divisions.
  for (TPrecision narrow : {DoublePrecision, SinglePrecision}) {
    const TTimeAxis axis = Scale_Line(1.2, narrow);
    EXPECT_EQ(axis.Step, narrow(0.2));
    EXPECT_EQ(axis.Divisions, 6);
    EXPECT_EQ(Scale_Line(axis.Seconds, narrow).Divisions, 6);
  }
}

// 14.1 seconds would be 8 steps of 2, but 16 seconds are 4 steps of 5.
TEST(TimeAxisTest, GivesAnAxisWhoseLengthGivesItAgain) {
  for (TPrecision narrow : {DoublePrecision, SinglePrecision}) {
    // A double ends near 1.797e308, so rounding 1.7e308 up to 2e308 would overflow.
    std::vector<double> asked{1e300, 1.7e308};
    for (double seconds = 0.001; seconds < 1e9; seconds *= 1.0137) asked.push_back(seconds);
    for (double seconds : asked) {
      const TTimeAxis axis = Scale_Line(seconds, narrow);
      const TTimeAxis again = Scale_Line(axis.Seconds, narrow);
      ASSERT_EQ(std::tie(again.Step, again.Divisions, again.Seconds),
                std::tie(axis.Step, axis.Divisions, axis.Seconds))
          << seconds;
    }
  }
}

TEST(TimeAxisTest, TheWindowScrollsWithTheNewestSample) {
  // The start is newest plus padding minus length, but not below 0: 100 + 10 - 60 = 50. Labels
  // begin at the first whole step from there, so 35 gives 40, and the last label is one axis
  // length later, 100, although the window ends at 95.
  const struct {
    double Seconds, Newest, Padding, Start, FirstLabel, LastLabel;
  } cases[] = {
      {60, 30, 0, 0, 0, 60},      {60, 100, 0, 40, 40, 100}, {60, 95, 0, 35, 40, 100},
      {60, 100, 10, 50, 50, 110}, {60, 50, 10, 0, 0, 60},    {14.1, 117, 0, 97, 100, 120},
  };
  for (const auto& row : cases) {
    const TTimeWindow window = PlaceTimeWindow(Scale_Line(row.Seconds, DoublePrecision), row.Newest,
                                               row.Padding, DoublePrecision);
    EXPECT_EQ(std::tie(window.Start, window.FirstLabel, window.LastLabel),
              std::tie(row.Start, row.FirstLabel, row.LastLabel));
  }
}
