#include <gmock/gmock.h>

#include <climits>

#include "rundata/GphData.h"
#include "rundata/RunBuilder.h"

namespace {

using testing::Each;
using testing::ElementsAre;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::array<float, 4> ExtentsOf(const TChannel& line) {
  return {line.XMin, line.XMax, line.YMin, line.YMax};
}

TEST(GphData, ExtentsCoverTheValidSamplesOfTheCurrentGear) {
  TGphData data;
  // Gear 1 covers samples 1 to 5, since the end of 6 is exclusive; that leaves out -99 and 99.
  // Sample 3 has an infinite Y and sample 4 no X, so both drop out whole, and 30 does not widen X.
  // What remains is X 1 to 5 and Y -3 to 12.
  TChannel& line = AppendLine(AppendRun(data), 7, {0, 1, 2, 30, kNoSample, 5, 6},
                              {-99, 12, -3, kInfinity, 77, 8, 99});
  *line.Gears = {.SegStart = {0, 1}, .SegEnd = {1, 6}, .CurrentGear = 1};
  data.CalcRunExtents(0);
  EXPECT_THAT(ExtentsOf(line), ElementsAre(1, 5, -3, 12));

  line.ManualMin = -50;
  // An infinite limit counts as none, so the data's 12 stays.
  line.ManualMax = kInfinity;
  data.CalcRunExtents(0);
  EXPECT_THAT(ExtentsOf(line), ElementsAre(1, 5, -50, 12));
}

TEST(GphData, ALineWithoutValidSamplesTakesTheRangeOfTheXChannel) {
  TGphData data;
  TRunData& run = AppendRun(data);
  const TChannel& line = AppendLine(run, 0, {1, 2}, {kNoSample, kNoSample});
  data.CalcRunExtents(0);
  // The X values 1 and 2 do not count, because no sample has a valid Y to go with them.
  EXPECT_THAT(ExtentsOf(line), ElementsAre(0, 100, 0, 100));

  TChannel speed{.YMax = 7000, .YMin = 2000};
  run.XChannels = {&speed};
  data.CalcRunExtents(0);
  // The X range is taken from the Y range of the X channel, 2000 to 7000.
  EXPECT_THAT(ExtentsOf(line), ElementsAre(2000, 7000, 0, 100));
}

TEST(GphData, SegmentsNeverReachOutsideTheSamples) {
  const struct {
    TGears Gears;
    int Start, End;
  } cases[] = {
      {{.SegStart = {1}, .SegEnd = {INT_MAX}}, 1, 3},
      {{.SegStart = {-1}, .SegEnd = {2}}, 0, 0},
      {{.SegStart = {2}, .SegEnd = {1}}, 0, 0},
      {{.SegStart = {9}, .SegEnd = {12}}, 0, 0},
      {{.SegStart = {0}, .SegEnd = {2}, .CurrentGear = -1}, 0, 0},
      {{.SegStart = {0, 1}, .SegEnd = {2}, .CurrentGear = 1}, 0, 0},
  };
  for (const auto& [gears, start, end] : cases) {
    TRunData run;
    TChannel& line = AppendLine(run, 0, {1, 2, 3, 4}, {1, 2, 3});
    *line.Gears = gears;
    EXPECT_EQ(line.GetCurrentSegment().Start, start);
    EXPECT_EQ(line.GetCurrentSegment().End, end);
  }
}

TEST(GphData, ALineWithoutItsGearKeepsItsExtents) {
  TGphData data;
  TChannel& line = AppendLine(AppendRun(data), 0, {1, 2}, {3, 4});
  data.CalcRunExtents(0);
  // Gear 1 has no segment here, so the second calculation leaves the values of the first in place.
  line.Gears->CurrentGear = 1;
  data.CalcRunExtents(0);
  EXPECT_THAT(ExtentsOf(line), ElementsAre(1, 2, 3, 4));
}

TEST(GphData, AxisRangesSpanEveryRunAndBothLinesOfAnAxis) {
  TGphData data;
  TRunData& first = AppendRun(data);
  AppendLine(first, 0, {10, 20}, {5, 10}).XStep = 0.5;
  AppendLine(first, 6, {10, 40}, {-2, 6}).XStep = kNoSample;
  TRunData& second = AppendRun(data);
  AppendLine(second, 0, {5, 20}, {6, 20}).XStep = 2;
  TChannel& limited = AppendLine(second, 1, {10, 20}, {30, 80});
  limited.XStep = 1;
  AppendLine(second, 2, {10, 20}, {0, 0}).XStep = 1;
  // An empty slot among the runs has to be passed over by both calculations.
  data.Runs.push_back(nullptr);
  for (int run = 0; run < 3; ++run) data.CalcRunExtents(run);
  // Set after the extents were calculated, so it is CalcAxisRanges that has to apply it: axis 2
  // ends at 50 and not at 80.
  limited.ManualMax = 50;

  data.CalcAxisRanges();
  EXPECT_THAT(data.AxisMin, ElementsAre(5, -2, 30, 0, 0, 0, 0));
  EXPECT_THAT(data.AxisMax, ElementsAre(40, 20, 50, 100, 100, 100, 100));
  // The smallest step of all lines wins, and the one set to kNoSample is passed over.
  EXPECT_EQ(data.MinXStep, 0.5);

  // The argument is a number of runs counted from the front, so just the first run takes part and
  // the top of axis 1 falls from 20 to 10.
  data.CalcAxisRanges(1);
  EXPECT_THAT(data.AxisMin, ElementsAre(10, -2, 0, 0, 0, 0, 0));
  EXPECT_THAT(data.AxisMax, ElementsAre(40, 10, 100, 100, 100, 100, 100));

  data.SetNumRuns(0);
  data.CalcAxisRanges();
  EXPECT_THAT(data.AxisMin, Each(0));
  EXPECT_THAT(data.AxisMax, Each(100));
  EXPECT_EQ(data.MinXStep, 0.01F);
}

// A run recorded with a sensor unplugged, or without samples at all, draws nothing, and its
// stand-in range would squeeze the other runs' curves.
TEST(GphData, AStandInRangeCountsOnlyWhereNoLineHasSamples) {
  TGphData data;
  AppendLine(AppendRun(data), 0, {2000, 7000}, {3, 30});
  TChannel& unplugged = AppendLine(AppendRun(data), 0, {2000, 7000}, {kNoSample, kNoSample});
  AppendLine(AppendRun(data), 0, {}, {});
  for (int run = 0; run < 3; ++run) data.CalcRunExtents(run);
  EXPECT_FALSE(unplugged.HasSamples);
  EXPECT_THAT(ExtentsOf(unplugged), ElementsAre(0, 100, 0, 100)) << "the line's own stand-ins";

  data.CalcAxisRanges();
  EXPECT_EQ(data.AxisMin[0], 2000);
  EXPECT_EQ(data.AxisMax[0], 7000);
  EXPECT_EQ(data.AxisMin[1], 3);
  EXPECT_EQ(data.AxisMax[1], 30);

  unplugged.ManualMax = 50;  // a manual limit counts all the same
  data.CalcRunExtents(1);
  data.CalcAxisRanges();
  EXPECT_EQ(data.AxisMin[1], 3);
  EXPECT_EQ(data.AxisMax[1], 50);

  data.Runs.erase(data.Runs.begin());
  data.CalcAxisRanges();
  EXPECT_THAT(data.AxisMin, ElementsAre(0, 0, 0, 0, 0, 0, 0)) << "only stand-ins";
  EXPECT_THAT(data.AxisMax, ElementsAre(100, 50, 100, 100, 100, 100, 100));
}

// The axis's ends that a manual limit sets, as against the data, and limits given the wrong way
// round taken in order.
TEST(GphData, AxisRangesTellWhichEndsAreManualLimits) {
  const struct {
    float ManualMin, ManualMax;
    float Min, Max;
    bool MinIsManual, MaxIsManual;
  } cases[] = {
      {kNoSample, kNoSample, -4, 312.5F, false, false},
      {0, kNoSample, 0, 312.5F, true, false},
      {kNoSample, 400, -4, 400, false, true},
      {0, 400, 0, 400, true, true},
      {400, 0, 0, 400, true, true},
      {kNoSample, 200, -4, 312.5F, false, false},  // the other run's data reaches past it
  };
  for (const auto& each : cases) {
    TGphData data;
    TChannel& limited = AppendLine(AppendRun(data), 0, {1, 2}, {-4, 200});
    limited.ManualMin = each.ManualMin;
    limited.ManualMax = each.ManualMax;
    AppendLine(AppendRun(data), 0, {1, 2}, {5, 312.5F});
    for (int run = 0; run < 2; ++run) data.CalcRunExtents(run);
    data.CalcAxisRanges();
    // The pointer difference is the index of the case, printed if the check fails.
    EXPECT_EQ(data.AxisMin[1], each.Min) << &each - cases;
    EXPECT_EQ(data.AxisMax[1], each.Max) << &each - cases;
    EXPECT_EQ(data.ManualEnds[1].Min, each.MinIsManual) << &each - cases;
    EXPECT_EQ(data.ManualEnds[1].Max, each.MaxIsManual) << &each - cases;
    // Limits given as 400 and 0 must come out in order in the line's own extents too, not just on
    // the axis.
    EXPECT_LE(limited.YMin, limited.YMax) << &each - cases;
  }
}

TEST(GphData, ALineIsUsedWhileSomeChannelIsPlottedOnIt) {
  TGphData data;
  AppendRun(data);
  TChannel& line = AppendLine(AppendRun(data), 3, {}, {});
  EXPECT_TRUE(data.IsLineUsed(0));
  EXPECT_TRUE(data.IsLineUsed(4));
  EXPECT_FALSE(data.IsLineUsed(3));

  line.PlotLine = TChannel::kNotPlotted;
  EXPECT_FALSE(data.IsLineUsed(0));
  EXPECT_FALSE(data.IsLineUsed(4));
}

TEST(GphData, DeletingARunMovesTheLaterOnesDown) {
  TGphData data;
  for (const char* caption : {"a", "b", "c"}) AppendRun(data, caption);
  EXPECT_FALSE(data.DeleteRun(3));
  EXPECT_FALSE(data.DeleteRun(-1));
  EXPECT_TRUE(data.DeleteRun(0));
  ASSERT_EQ(data.GetNumRuns(), 2);
  EXPECT_EQ(data.GetRun(0)->Caption, "b");
  EXPECT_EQ(data.GetRun(1)->Caption, "c");
}

TEST(GphData, CountsNeverCreateAnythingOrLeaveALineDangling) {
  TGphData data;
  TRunData& run = AppendRun(data);
  TChannel& kept = AppendLine(run, 0, {}, {});
  run.XChannels = {&AppendLine(run, 1, {}, {})};
  // Counts can shrink but not grow: asking for 5 leaves one run and its two lines.
  data.SetNumRuns(5);
  data.SetNumChan(0, 5);
  EXPECT_EQ(data.GetNumRuns(), 1);
  EXPECT_EQ(data.GetNumChan(0), 2);

  data.SetNumChan(0, 1);
  EXPECT_EQ(run.GetLine(0), &kept);
  EXPECT_EQ(run.GetLine(1), nullptr);
  // The dropped line was also the run's X channel, so that pointer has to be cleared with it.
  EXPECT_EQ(run.GetXChannel(), nullptr);
}

TEST(GphData, AnIndexOutOfRangeGivesTheNeutralAnswer) {
  TGphData data;
  AppendLine(AppendRun(data), 0, {1}, {1});
  data.CalcAxisRanges();
  // The loop tries the extreme integers as well, so an index has to be checked before any
  // arithmetic is done on it.
  for (const int bad : {INT_MIN, -1, 12, INT_MAX}) {
    data.CalcRunExtents(bad);
    data.SetNumChan(bad, 0);
    data.SetNumPoints(0, bad, 3);
    EXPECT_EQ(data.GetNumChan(bad), 0);
    EXPECT_EQ(data.GetNumPoints(0, bad), 0);
    EXPECT_EQ(data.GetChannelLine(bad, 0), 0);
    EXPECT_EQ(data.GetLine(0, bad), nullptr);
    EXPECT_EQ(data.GetRunPen(bad, 0), nullptr);
    EXPECT_EQ(data.GetAxisMax(bad), 0);
    EXPECT_FALSE(data.IsOffered(bad, 0) || data.IsOffered(0, bad));
  }
  EXPECT_NE(data.GetRunPen(0, 5), nullptr);
  EXPECT_EQ(data.GetRunPen(0, 6), nullptr);
}

}  // namespace
