/*
 * Checks how an axis gets from its data to its labels: choosing a step, fitting the range, placing
 * ticks and grid, and then the zoom history and cursor keys that work on the result. Most tests
 * add a line, find the run's extents, then the axis ranges, and only then fit the scales, and a
 * change to a line's limits needs the ranges found again. Sweeps over many pixel sizes collect
 * their faults in a list, so that a failure names all the sizes it happens at.
 */
#include "rungraph/GraphFixture.h"
#include "rungraph/drawing/AxisMarks.h"
#include "rungraph/interaction/CursorKeys.h"

namespace {

using testing::IsEmpty;

// Holds one data set and its scales. Lines added by a test pile up in it, so a second AddLine on
// the same axis widens that axis's range and doesn't replace it.
class AxisScales : public testing::Test {
 protected:
  // A line over X from 1000 to 6000.
  TChannel& AddLine(int axis, TAxisRange y) {
    TChannel& line = AppendLine(AppendRun(Data), axis - 1, {1000, 6000}, {y.Min, y.Max});
    // The axis ranges are built from the runs' extents, so the new run's extents come first.
    Data.CalcRunExtents(Data.GetNumRuns() - 1);
    Data.CalcAxisRanges();
    return line;
  }
  // The result refers to the scale kept in Scales, so a later Fit of the same axis changes what an
  // earlier reference shows. Labels have length 0 here and so never force a wider step.
  const TAxisScale& Fit(int axis, int pixels) {
    Scales.Fit(axis, pixels, 0, {Data});
    return Scales[axis];
  }

  TGphData Data;
  TAxisScales Scales;
};

TEST(ScaleSteps, TheNearerStepWinsOnlyByWholeUnits) {
  const std::pair<double, float> cases[] = {
      {19.2, 20},   {0.3, 0.5F},  {0.26, 0.5F},   {12, 10},       {15, 20},     {1e-9, 1e-6F},
      {1.4e4, 1e4}, {1.6e4, 2e4}, {2.3e4, 2.5e4}, {3.4e5, 2.5e5}, {7.6e8, 1e9}, {1e30, 1e30F}};
  // Distances count in whole units and a tie goes to the coarser step. 12 is 2 from 10 and 8 from
  // 20, so it takes 10; 15 is 5 from both and takes 20; 0.3 is less than a unit from either
  // neighbour and takes 0.5.
  for (const auto& [target, step] : cases) {
    EXPECT_EQ(GetScaleStep(NearestStepIndex(target)).Size, step) << target;
  }
  EXPECT_EQ(GetScaleStep(NearestStepIndex(1e30)).AxisLabelFormat, std::string("%.0f"));
  EXPECT_EQ(GetScaleStep(NearestStepIndex(2e5)).MinorTicks, 3) << "as the step 2";
  // A target may exceed what a float can hold, and the index must still lead to a step with a
  // usable size.
  EXPECT_TRUE(ValidFloat(GetScaleStep(NearestStepIndex(1e300)).Size));
}

// Past about 1e10 single precision holds a multiple only nearly; its label still reads as the
// multiple, and below that as the table's format writes it, whole.
TEST(ScaleSteps, LabelsPastTheTableAreTheMultiplesThemselves) {
  const struct {
    float Step, Value;
    const char* Label;
  } cases[] = {{5e29F, 5e30F, "5000000000000000000000000000000"},
               {2.5e10F, 7.5e10F, "75000000000"},
               {2e12F, -4e12F, "-4000000000000"},
               {2.5e5F, 2.5e5F, "250000"},
               {1e30F, 1e30F + 1e30F + 1e30F, "3000000000000000000000000000000"},
               {1e5F, 0, "0"},
               {2.5e5F, 999779.4F, "999779"},
               {1e4F, 3e4F, "30000"},
               {1, 3, "3"}};
  // A value that is no multiple of its step is written as itself: 999779.4 on steps of 2.5e5 isn't
  // pulled to the 1000000 nearby.
  for (const auto& each : cases) {
    TAxisScale scale;
    scale.ScaleIndex = NearestStepIndex(each.Step);
    // The label depends on the step's index, so a case means nothing unless the lookup gives back
    // the very step it names.
    ASSERT_EQ(GetScaleStep(scale.ScaleIndex).Size, each.Step);
    EXPECT_EQ(scale.FormatLabel(each.Value), each.Label) << each.Step;
  }
}

TEST(ScaleSteps, RoundingAndLabels) {
  // An exact half goes down, 2.5 to 2, and anything above it goes up. With a step of 0.0001 even a
  // tenth of a step does: 3.00001 becomes 3.0001.
  EXPECT_EQ(RoundNumber(2.5, 1), 2);
  EXPECT_EQ(RoundNumber(2.51, 1), 3);
  EXPECT_DOUBLE_EQ(RoundNumber(3.00001, 0.0001), 3.0001);
  EXPECT_EQ(RoundNumber(2.99999, 0.0001), 3);
  // The step decides the decimals, so the same 1.5 reads "1.5" on steps of 0.25 and "1.50" on
  // steps of 0.01. A step of 0 is accepted too.
  EXPECT_EQ(Lbl2Str(1.5, 0.25F), "1.5");
  EXPECT_EQ(Lbl2Str(1.5, 0.01F), "1.50");
  EXPECT_EQ(Lbl2Str(40, 20), "40");
  EXPECT_EQ(Lbl2Str(40, 0), "40");
}

TEST_F(AxisScales, ADivisionIsAboutThreeQuartersOfAnInch) {
  AddLine(1, {3, 80});
  const TAxisScale& snapped = Fit(1, 300);
  // Snapping moves 3 out to the step below it, and 0 to 80 in steps of 20 makes four divisions of
  // 75 pixels.
  EXPECT_EQ(snapped.Shown, (TAxisRange{0, 80}));
  EXPECT_EQ(snapped.TickStep, 20);
  EXPECT_EQ(snapped.NumDivs, 4);
  EXPECT_EQ(snapped.MinorDivisions(), 4);

  Scales.Options.SnapToScale = false;
  const TAxisScale& free = Fit(1, 300);
  EXPECT_EQ(free.Shown, (TAxisRange{3, 80}));
  // Unsnapped, the ticks start at the first step inside the range, 20, and reach 80, which leaves
  // three whole divisions.
  EXPECT_EQ(free.Ticks, (TAxisRange{20, 80}));
  EXPECT_EQ(free.NumDivsInside, 3);

  EXPECT_EQ(Scales.Scale_Axis2(1, 150, 300, {Data}).Top, 2);
  EXPECT_EQ(Scales[1].TickStep, 50);
}

TEST_F(AxisScales, TheOptionsShapeTheRange) {
  AddLine(1, {-3, 47});
  AddLine(2, {0, 117});
  const struct {
    TScaleOptions Options;
    int Axis;
    TAxisRange Expected;
  } cases[] = {
      {{}, 1, {-3, 117}},
      {{}, 2, {-3, 117}},
      {{}, 3, {0, 100}},
      {{.ForceScale = false}, 1, {-3, 47}},
      {{.ForceScale = false, .Buffer = 10}, 1, {-8, 52}},
      {{.ShowNegative = false}, 1, {0, 117}},
      {{.Buffer = 10}, kXAxis, {500, 6500}},
  };
  for (const auto& each : cases) {
    Scales.Options = each.Options;
    EXPECT_EQ(Scales.SelectScale(each.Axis, 300, {Data}), each.Expected) << &each - cases;
  }
}

// Hiding values below 0 never reverses a range that lies wholly below it, whether the data or a
// host's limit put it there, automatic or not.
TEST_F(AxisScales, HidingNegativesLeavesAWhollyNegativeRangeOpen) {
  AddLine(1, {-10, -2});
  TChannel& limited = AddLine(3, {3, 312.5F});
  // Only the upper limit is set and it lies below all the data, so the lower end is found from the
  // data's span of 309.5 below it. Cutting such a range off at 0 would put its minimum above its
  // maximum.
  limited.ManualMax = -50;
  Data.CalcRunExtents(1);
  Data.CalcAxisRanges();
  Data.AxisManual[3] = true;
  Scales.Options = {.ShowNegative = false};
  EXPECT_EQ(Fit(1, 300).Shown, (TAxisRange{-10, -2}));
  EXPECT_EQ(Fit(3, 300).Shown.Max, -50);
  EXPECT_GE(Scales[3].Shown.Span(), 300);
  // The same must hold when the range comes from ResetScale and is kept, not found afresh from the
  // data.
  Scales.Options.AutoScaling = false;
  Scales.ResetScale(Data, Data.GetNumRuns());
  EXPECT_EQ(Fit(1, 300).Shown, (TAxisRange{-10, -2}));
}

TEST_F(AxisScales, ManualLimitsKeepAnAxisToItself) {
  TChannel& line = AddLine(1, {10, 18});
  line.ManualMin = 10;
  line.ManualMax = 18;
  AddLine(2, {0, 300});  // which finds the ranges again
  Data.AxisManual[1] = true;
  Scales.Options.Buffer = 10;
  Scales.Options.SnapToScale = false;
  // The manual axis takes neither the buffer nor the range of the axis it would otherwise share
  // with. The other one still gets its 10 %, 30 on each side of 0 to 300.
  EXPECT_EQ(Fit(1, 300).Shown, (TAxisRange{10, 18}));
  EXPECT_EQ(Scales.SelectScale(2, 300, {Data}), (TAxisRange{-30, 330}));
  EXPECT_EQ(Scales[1].Full, (TAxisRange{10, 18}));
}

// A line on axis 1 from one limit to the other, which are its manual limits.
void PlotWithLimits(TGphData& data, TAxisRange limits) {
  TChannel& line = AppendLine(AppendRun(data), 0, {1000, 6000}, {limits.Min, limits.Max});
  line.ManualMin = limits.Min;
  line.ManualMax = limits.Max;
  // Only run 0 gets its extents found, so the data has to be empty when it is passed in.
  data.CalcRunExtents(0);
  data.CalcAxisRanges();
  data.AxisManual[1] = true;
}

// Limits that are no whole steps are kept, and the labels stand at the steps between them, one step
// of the table finer than an automatic axis would have, unless that crowds them.
TEST(ManualAxis, ShowsItsLimitsWithLabelsThatKeepApart) {
  constexpr int kLabelHeight = 16;
  const TGraphMedium medium;
  // What is wrong at one height, if anything.
  const auto fault = [&](TAxisScales& scales, const TGphData& data, int height) -> const char* {
    const TRect plot{0, 0, 500, height};
    scales.Fit(kXAxis, plot.Width(), kLabelHeight, {data});
    scales.Fit(1, height, kLabelHeight, {data});
    const TAxisRange limits{data.AxisMin[1], data.AxisMax[1]};
    if (scales[1].Shown != limits) return "range";

    const TAxisMarks marks(scales, plot, medium);
    const std::vector<TTickLabel> labels = marks.PlaceLabels(1);
    if (labels.size() < 3) return "few labels";
    for (std::size_t i = 1; i < labels.size(); ++i) {
      // Rows count downwards while the labels go up in value, so the earlier label has the larger
      // pixel.
      if (labels[i - 1].Pixel - labels[i].Pixel < kLabelHeight) return "overlap";
    }
    // An unsnapped axis's labels count from the first one's place cut to a whole pixel.
    for (const TTickLabel& label : labels) {
      // The place a label should have, counted from the bottom: with limits 0 to 200 and a height
      // of 400, the value 50 belongs on row 400 - 50 * 400 / 200 = 300.
      const double pixel = height - (label.Value - limits.Min) * height / limits.Span();
      if (!limits.Contains(label.Value) || std::abs(label.Pixel - pixel) > 1.5) return "label";
    }
    for (int row : marks.PlaceGrid(1).Rows) {
      const auto atRow = [&](const TTickLabel& label) { return std::abs(label.Pixel - row) <= 1; };
      if (std::ranges::none_of(labels, atRow)) return "grid";
    }
    return nullptr;
  };

  const TAxisRange limitsCases[] = {{0, 200}, {10, 16},  {900, 1100},
                                    {-5, 5},  {0, 8000}, {0, 4e-4F}};
  for (const TAxisRange limits : limitsCases) {
    TGphData data;
    PlotWithLimits(data, limits);
    // One set of scales serves all the heights, so what an earlier height left behind must not
    // show in a later one.
    TAxisScales scales;
    std::vector<std::pair<int, std::string>> faults;
    for (int height = 141; height <= 800; ++height) {
      if (const char* found = fault(scales, data, height)) faults.emplace_back(height, found);
    }
    EXPECT_THAT(faults, IsEmpty()) << testing::PrintToString(limits);
  }
}

// Single precision puts a multiple of a step such as 0.1 a hair beside a limit such as 1.3, which
// must still be labelled.
TEST(ManualAxis, LabelsTheLimitsThatLieOnItsSteps) {
  const TGraphMedium medium;
  const TAxisRange limitsCases[] = {{0.7F, 1.3F},   {0.6F, 0.9F},     {0, 0.01F},
                                    {-0.9F, -0.5F}, {0.012F, 0.018F}, {10, 16}};
  for (const bool snapping : {true, false}) {
    for (const TAxisRange limits : limitsCases) {
      TGphData data;
      PlotWithLimits(data, limits);
      TAxisScales scales;
      scales.Options.SnapToScale = snapping;

      // Counts the heights that were really tested. Without it a limit that never fell on a step
      // would skip the whole loop and pass.
      int checked = 0;
      std::vector<int> unlabelled;
      for (int height = 141; height <= 800; ++height) {
        scales.Fit(kXAxis, 500, 16, {data});
        scales.Fit(1, height, 16, {data});
        const double step = scales[1].TickStep;
        // Whether a value is a multiple of the step to within a thousandth of it. With limits 0.7
        // and 1.3, a step of 0.1 gives 7 and 13 and is tested, while 0.2 would give 3.5 and 6.5
        // and is skipped.
        const auto onStep = [&](double value) {
          return std::abs(value / step - std::round(value / step)) < 1e-3;
        };
        if (!onStep(limits.Min) || !onStep(limits.Max)) continue;
        ++checked;
        const std::vector<TTickLabel> labels =
            TAxisMarks(scales, {0, 0, 500, height}, medium).PlaceLabels(1);
        const auto at = [&](const TTickLabel& label, double value, int pixel) {
          return std::abs(label.Value - value) < step * 1e-3 && std::abs(label.Pixel - pixel) <= 1;
        };
        // The lower limit belongs on the bottom row, which equals the height, and the upper one on
        // row 0.
        if (scales[1].Shown != limits || labels.empty() ||
            !at(labels.front(), limits.Min, height) || !at(labels.back(), limits.Max, 0)) {
          unlabelled.push_back(height);
        }
      }
      EXPECT_GT(checked, 0) << testing::PrintToString(limits);
      EXPECT_THAT(unlabelled, IsEmpty())
          << testing::PrintToString(limits) << " snapping " << snapping;
    }
  }
}

// Past the table's coarsest step the steps widen, so that the labels keep apart, an X label by its
// width and a Y label by its height, and at least two show.
TEST(WideRanges, KeepTheirLabelsApartAndShowAtLeastTwo) {
  constexpr int kLabelHeight = 16;
  constexpr int kDigit = 7;
  // One digit's width for each character, signs included, and one more as a gap: ten digits and a
  // sign take 11 * 7 + 7 = 84 pixels.
  const TLabelLength width = [](const AnsiString& text) {
    return kDigit * std::ssize(text) + kDigit;
  };
  const TLabelLength height = [](const AnsiString&) { return kLabelHeight; };
  const TGraphMedium medium;
  const TAxisRange ranges[] = {{0, 3e5F},     {0, 1e6F},        {0, 1e9F},
                               {-2e7F, 5e8F}, {1.5e5F, 3.7e5F}, {-7e5F, -4e5F}};
  for (const TAxisRange range : ranges) {
    for (const bool manual : {false, true}) {
      for (const bool snapping : {true, false}) {
        TGphData data;
        TChannel& line =
            AppendLine(AppendRun(data), 0, {range.Min, range.Max}, {range.Min, range.Max});
        if (manual) line.ManualMin = range.Min, line.ManualMax = range.Max;
        data.CalcRunExtents(0);
        data.CalcAxisRanges();
        data.AxisManual[1] = manual;
        TAxisScales scales;
        scales.Options.SnapToScale = snapping;

        std::vector<std::pair<int, std::string>> faults;
        // Two X labels of ten digits and a sign take 168 pixels.
        for (int pixels = 60; pixels <= 800; pixels += 3) {
          // X gets 110 pixels more than Y, so the smallest plot is 170 wide and just has room for
          // the two longest labels, 168.
          const TRect plot{0, 0, pixels + 110, pixels};
          scales.Fit(1, plot.Height(), height, {data});
          scales.Fit(kXAxis, plot.Width(), width, {data});
          for (const int axis : {kXAxis, 1}) {
            const std::vector<TTickLabel> labels =
                TAxisMarks(scales, plot, medium).PlaceLabels(axis);
            if (labels.size() < 2) faults.emplace_back(pixels, "few");
            for (std::size_t i = 1; i < labels.size(); ++i) {
              const AnsiString text = scales[axis].FormatLabel(labels[i].Value);
              const int room = (axis == kXAxis ? width : height)(text);
              if (std::abs(labels[i].Pixel - labels[i - 1].Pixel) < room) {
                faults.emplace_back(pixels, "overlap at " + text);
              }
            }
          }
          // Only manual limits have to come through unchanged, as an automatic range may be
          // widened to whole steps.
          if (manual && scales[1].Shown != range) faults.emplace_back(pixels, "limits");
        }
        EXPECT_THAT(faults, IsEmpty())
            << testing::PrintToString(range) << " manual " << manual << " snapping " << snapping;
      }
    }
  }
}

TEST(ManualAxis, TakesLimitsGivenTheWrongWayRoundInOrder) {
  TGphData data;
  TChannel& line = AppendLine(AppendRun(data), 0, {1000, 6000}, {12, 14});
  line.ManualMin = 14.5F;
  line.ManualMax = 11.5F;
  data.CalcRunExtents(0);
  data.CalcAxisRanges();
  data.AxisManual[1] = true;
  TAxisScales scales;
  scales.Fit(1, 300, 16, {data});
  // The limits replace the data's 12 to 14 altogether, and snapping, which is on here, doesn't
  // widen them to whole steps.
  EXPECT_EQ(scales[1].Shown, (TAxisRange{11.5F, 14.5F}));
}

// With one manual limit, the other end is the data's, and gets the margin and, when snapping, the
// next step, as an automatic end does, so the curve's peak stays off the frame. A limit beyond all
// of the data has the data's span beyond it, or the fallback's where the data has no span.
TEST(ManualAxis, AnEndThatTheDataSetsHasTheRoomOfAnAutomaticOne) {
  const struct {
    float ManualMin, ManualMax;
    TAxisRange Data;
  } cases[] = {{0, kNoSample, {3, 312.5F}},   {kNoSample, 400, {-37, 380}},
               {500, kNoSample, {3, 312.5F}}, {kNoSample, -50, {3, 312.5F}},
               {500, kNoSample, {300, 300}},  {kNoSample, -20, {kNoSample, kNoSample}}};
  for (const auto& each : cases) {
    TGphData data;
    TChannel& line = AppendLine(AppendRun(data), 0, {1000, 6000}, {each.Data.Min, each.Data.Max});
    line.ManualMin = each.ManualMin;
    line.ManualMax = each.ManualMax;
    data.CalcRunExtents(0);
    data.CalcAxisRanges();
    data.AxisManual[1] = true;
    const bool minIsManual = ValidFloat(each.ManualMin);
    const TAxisRange limits{data.AxisMin[1], data.AxisMax[1]};
    // The comparison is false for a flat line and also for NaN, so data without a span and data
    // without values both fall back to 100. A lower limit of 500 over data flat at 300 then gives
    // 500 to 600.
    const double dataSpan = each.Data.Max > each.Data.Min ? each.Data.Span() : 100;
    EXPECT_GE(limits.Span(), std::min<double>(dataSpan, 100)) << &each - cases;
    // Data from 3 to 312.5 with a lower limit of 0 gives a span of 312.5 and a margin of 15.625,
    // so the free end belongs at 328.125. Snapped to steps of 50 it would be 350, less than one
    // step beyond.
    const double margin = 0.05 * limits.Span();
    const double dataEnd = minIsManual ? limits.Max + margin : limits.Min - margin;
    for (const bool snapping : {true, false}) {
      TAxisScales scales;
      scales.Options = {.SnapToScale = snapping, .Buffer = 5};
      std::vector<int> faults;
      for (int height = 141; height <= 800; ++height) {
        scales.Fit(kXAxis, 500, 16, {data});
        scales.Fit(1, height, 16, {data});
        const TAxisRange shown = scales[1].Shown;
        const double step = scales[1].TickStep;
        const double manualEnd = minIsManual ? shown.Min : shown.Max;
        double end = minIsManual ? shown.Max : shown.Min;
        if (snapping) {
          const double steps = std::round(end / step);
          const double beyond = minIsManual ? end - dataEnd : dataEnd - end;
          // NAN marks a wrong end, whichever rule it breaks, so that the single check below
          // catches it.
          if (std::abs(end / step - steps) > 1e-4 || beyond < -1e-3 || beyond >= step) end = NAN;
        } else if (std::abs(end - dataEnd) > 1e-3) {
          end = NAN;
        }
        if (manualEnd != (minIsManual ? limits.Min : limits.Max) || std::isnan(end)) {
          faults.push_back(height);
        }
      }
      EXPECT_THAT(faults, IsEmpty()) << &each - cases << " snapping " << snapping;
    }
  }
}

// The target step of an axis a few pixels long lies past the table even for an ordinary range,
// which one step of the table already spans.
TEST_F(AxisScales, AShortAxisTakesNoStepWiderThanItsRangeNeeds) {
  AddLine(1, {-20, 8000});
  // The range is 8020 wide and one step of 10000 spans it, however few the pixels are.
  EXPECT_EQ(Fit(1, 20).TickStep, 10000);
  EXPECT_EQ(Fit(kXAxis, 16).TickStep, 10000);
  EXPECT_EQ(Scales[kXAxis].Shown, (TAxisRange{0, 10000}));
  // The first line is still there, so the range is now -20 to 3e5. A step of 2.5e5 falls short of
  // it and 5e5 is enough.
  AddLine(1, {0, 3e5F});
  EXPECT_EQ(Fit(1, 20).TickStep, 5e5F);
}

TEST_F(AxisScales, AManualAxisIsDividedOneStepMoreFinelyThanAnAutomaticOne) {
  TChannel& line = AddLine(1, {0, 200});
  EXPECT_EQ(Fit(1, 322).TickStep, 50);
  line.ManualMin = 0;
  line.ManualMax = 200;
  Data.CalcAxisRanges();
  Data.AxisManual[1] = true;
  EXPECT_EQ(Fit(1, 322).TickStep, 25);
  EXPECT_EQ(Fit(1, 30).TickStep, 250) << "from 500";
  // One pixel asks for the coarsest step there is, and the manual axis takes the one before it. A
  // step far wider than the range leaves the limits as they are.
  EXPECT_EQ(Fit(1, 1).TickStep, 5000) << "from the coarsest";
  EXPECT_EQ(Scales[1].Shown, (TAxisRange{0, 200}));
}

TEST_F(AxisScales, AFlatLineGetsTheSmallestSpan) {
  AddLine(1, {5, 5}).XStep = 2;
  Data.CalcAxisRanges();
  // A range of no width can't be spread over pixels, so a line flat at 5 is opened by 1 on both
  // sides.
  EXPECT_EQ(Scales.SelectScale(1, 300, {Data}), (TAxisRange{4, 6}));
}

// A Y axis has no step of its own, so how narrow its range may be is up to its pixels.
TEST_F(AxisScales, OnlyTheXAxisIsHeldToTheDataStep) {
  AddLine(1, {40, 42}).XStep = 25;
  AddLine(2, {1e7F, 1e7F + 50}).XStep = 25;
  Data.CalcAxisRanges();
  Scales.Options.ForceScale = false;
  EXPECT_EQ(Scales.SelectScale(1, 300, {Data}), (TAxisRange{40, 42}));
  EXPECT_EQ(Scales.SelectScale(2, 30, {Data}), (TAxisRange{1e7F, 1e7F + 50}));
  // Near 1e7 neighbouring floats are 1 apart, so 300 pixels need a span of 300 to have a value
  // each. The span of 50 grows evenly about its middle, 25 above 1e7, by 150 each way; at 30
  // pixels it was already wide enough.
  EXPECT_THAT(Scales.SelectScale(2, 300, {Data}), IsRange(1e7F - 125, 1e7F + 175, 1))
      << "three hundred pixels need three hundred values";
  Data.AxisMin[kXAxis] = Data.AxisMax[kXAxis] = 3000;
  // X does keep to the data's step: a range of no width at 3000 opens by half of 25 on each side.
  EXPECT_EQ(Scales.SelectScale(kXAxis, 500, {Data}), (TAxisRange{2987.5F, 3012.5F}));

  EXPECT_EQ(GetSmallestSpan(kXAxis, {0, 1}, 500, Data), 25);
  // Floats from 32 to 64 are 2^-18 apart, and the larger end of the range decides, as it does for
  // -1e7 below. An endless range gets 0, not an endless span.
  EXPECT_FLOAT_EQ(GetSmallestSpan(1, {40, 42}, 300, Data), 300 * std::pow(2.0F, -18));
  EXPECT_EQ(GetSmallestSpan(1, {-1e7F, 5}, 300, Data), 300);
  EXPECT_EQ(GetSmallestSpan(1, {0, INFINITY}, 300, Data), 0);
}

TEST_F(AxisScales, ASnappedRangeDoesNotCreepFromDrawingToDrawing) {
  AddLine(1, {0, 1});
  Scales.Options.AutoScaling = false;
  Scales.manScale(1, {-0.27F, 0.28F});
  const TAxisRange first = Fit(1, 600).Shown;
  EXPECT_THAT(first, IsRange(-0.3, 0.3, 1e-6));
  // With automatic scaling off the range is kept between calls, so its ends must be recognised as
  // lying on a step already, although 0.3 has no exact value in single precision. Otherwise
  // repeated calls could widen it further.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Fit(1, 600).Shown, first);
}

TEST_F(AxisScales, ResetScaleFitsTheLinesAndPadsOnlyX) {
  TChannel& line = AddLine(1, {-3, 47});
  line.XOffset = 7;
  Scales.Options = {.ShowNegative = false, .Buffer = 10};
  Scales.ResetScale(Data, Data.GetNumRuns());
  // Hiding negatives cuts -3 to 0 and the buffer adds nothing above 47. X is padded in Shown, but
  // Full stays the data's own range.
  EXPECT_EQ(Scales[1].Shown, (TAxisRange{0, 47}));
  EXPECT_EQ(Scales[2].Shown, (TAxisRange{0, 100}));
  EXPECT_EQ(Scales[kXAxis].Shown, (TAxisRange{500, 6500}));
  EXPECT_EQ(Scales[kXAxis].Full, (TAxisRange{1000, 6000}));
  // The shift of the line is dropped, while the saved minimum keeps the data's -3 that the axis no
  // longer shows.
  EXPECT_EQ(line.XOffset, 0);
  EXPECT_EQ(line.SavedYMin, -3);

  // At 600 pixels for 47 units, 47.05 lies 0.6 pixels past the end and still counts, while 47.2
  // lies 2.6 pixels past it and doesn't.
  EXPECT_TRUE(Scales.CheckPt(1, 600, 47.05, Data));
  EXPECT_FALSE(Scales.CheckPt(1, 600, 47.2, Data));
  EXPECT_TRUE(Scales.CrossesLines(1, 600, 50, 700, 40));
  EXPECT_FALSE(Scales.CrossesLines(1, 600, 47, 700, 40));
}

TEST(ZoomHistory, KeepsFiveViewsAndForgetsTheWayForwardOnANewOne) {
  TZoomHistory history;
  const auto record = [&](float max, int axis = kXAxis) {
    TGraphView view;
    view[axis].Max = max;
    history.Record(view, 1);
  };
  record(100);
  record(100);
  record(7, LeftAxisOf(1));
  EXPECT_FALSE(history.StepBack()) << "the same view, and a change in a graph not shown";

  // With the 100 from before these make six views, so the oldest falls out and stepping back ends
  // at 1.
  for (float max = 1; max <= 5; ++max) record(max);
  while (history.StepBack()) continue;
  EXPECT_EQ(history.GetCurrent()[kXAxis].Max, 1);
  EXPECT_TRUE(history.StepForward());
  // The current view is 2 here, and recording 9 after it discards 3, 4 and 5. Stepping back from 9
  // therefore returns to 2.
  record(9);
  EXPECT_FALSE(history.StepForward());
  EXPECT_TRUE(history.StepBack());
  EXPECT_EQ(history.GetCurrent()[kXAxis].Max, 2);
}

TEST(CursorKeys, StepByTicksAndPixels) {
  // Left and Right stop at multiples of 2, a fifth of the tick step: 33 goes to 32, and 32 on to
  // 30. With Ctrl they move one pixel, 1 / 4 = 0.25. Up and Down without Ctrl stop at multiples of
  // 10.
  const TAxisScale axis{.ScaleIndex = 15, .TickStep = 10, .PixelsPerUnit = 4};
  const struct {
    TKey Key;
    bool Ctrl;
    double From;
    double To;
  } cases[] = {
      {vkLeft, false, 33, 32},    {vkLeft, false, 32, 30},  {vkLeft, false, 33.5, 32},
      {vkLeft, true, 33, 32.75},  {vkRight, false, 33, 34}, {vkRight, false, 34, 36},
      {vkRight, true, 33, 33.25}, {vkUp, false, 30, 40},    {vkUp, true, 33.2, 34},
      {vkDown, false, 33, 30},    {vkDown, false, 30, 20},  {vkDown, true, 33, 32},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(StepAlongAxis(each.From, each.Key, each.Ctrl, axis), each.To) << &each - cases;
  }
  // A key that isn't an arrow has no target, which callers must tell apart from a position.
  EXPECT_EQ(StepAlongAxis(33, vkHome, false, axis), std::nullopt);
  // 0.3F is a hair above three times 0.1F, so a plain search for the next tick below would stop at
  // 0.3 again and the key would seem stuck.
  EXPECT_NEAR(*StepAlongAxis(0.3F, vkDown, false, {.ScaleIndex = 9, .TickStep = 0.1F}), 0.2, 1e-6);
}

}  // namespace
