/*
 * Compares curves drawn through the reducer with the same curves drawn point by point, and checks
 * which points it keeps.
 */
#include <gtest/gtest.h>

#include <random>

#include "common/CurveReducer.h"
#include "support/Pictures.h"

namespace {

TEST(CurveReducer, ChangesNoPixel) {
  std::mt19937 random(1);
  TCurveReducer reducer;
  for (int trial = 0; trial < 2000; ++trial) {
    TBitmap plain(TSize{12, 8});
    TBitmap reduced(plain);
    plain.GetCanvas()->Pen.Width = reduced.GetCanvas()->Pen.Width = trial % 4;
    TPoint point{3, 3};
    plain.GetCanvas()->MoveTo(point);
    reducer.Add(point);
    for (int count = 0; count < 14; ++count) {
      // X stays put three times in four, so columns collect several points; otherwise it moves by
      // -1 to 3, so also backwards.
      if (random() % 4 == 0) point.X += static_cast<int>(random() % 5) - 1;
      point.Y = static_cast<int>(random() % 10) - 1;
      plain.GetCanvas()->LineTo(point);
      reducer.Add(point);
    }
    reducer.DrawAndClear(reduced.GetCanvas());
    ASSERT_EQ(reduced, plain) << "trial " << trial;
  }
}

TEST(CurveReducer, KeepsAtMostFourPointsOfAColumn) {
  TCurveReducer reducer;
  for (const int y : {5, 7, 1, 3, 9, 2, 4}) reducer.Add({0, y});
  reducer.Add({1, 6});
  // Of column 0 the first, lowest, highest and last values stay, in the order they came.
  EXPECT_EQ(reducer.Take(), (std::vector<TPoint>{{0, 5}, {0, 1}, {0, 9}, {0, 4}, {1, 6}}));
  EXPECT_TRUE(reducer.Take().empty());
}

}  // namespace
