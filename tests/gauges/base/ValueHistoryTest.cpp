/*
 * Checks how a running average fills, drops old entries and treats odd numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gauges/base/ValueHistory.h"

TEST(ValueHistoryTest, AveragesTheNewestEntriesStartingFromZeros) {
  TValueHistory history;
  EXPECT_EQ(history.Average(8, 4), 2);
  EXPECT_EQ(history.Average(4, 4), 3);
  // The window may change between calls: the newest two here are 4 and 6.
  EXPECT_EQ(history.Average(6, 2), 5);
  EXPECT_EQ(history.Average(2, 20), 1);
  for (int i = 0; i < 19; ++i) history.Average(0, 20);
  EXPECT_EQ(history.Average(20, 20), 1) << "the oldest entry falls out";
}

TEST(ValueHistoryTest, WhatIsNotANumberLeavesNoMark) {
  TValueHistory history;
  history.Average(4, 2);
  EXPECT_TRUE(std::isnan(history.Average(NAN, 2)));
  EXPECT_EQ(history.Average(INFINITY, 2), INFINITY);
  // 4 and 6 average to 5, so neither NaN nor infinity was stored.
  EXPECT_EQ(history.Average(6, 2), 5);

  const double largest = std::numeric_limits<double>::max();
  history.Average(largest, 2);
  // Adding both before dividing would overflow to infinity.
  EXPECT_EQ(history.Average(largest, 2), largest);
}
