/*
 * Checks the arithmetic behind the bars without drawing one: how a range becomes a scale of round
 * steps, where its ticks fall in pixels, how titles break into lines and which labels stay when
 * they crowd. Each table row holds an input and the exact result. Text widths and the room between
 * labels come from small functions passed in, so no font affects the outcome.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "gauges/banded/KVBandedGauge.h"
#include "gauges/banded/LabelStride.h"
#include "gauges/bar/BarScale.h"
#include "gauges/base/SplitTitles.h"

namespace {

TEST(BarScaleTest, WidensTheRangeToAboutFiveRoundSteps) {
  const struct {
    double Min, Max, Step;
    int MinorCount;
    const char* Labels;
    const char* Format;
  } cases[] = {
      {0, 8, 2, 3, "0 2 4 6 8", "#0.0"},
      {0, 100, 20, 3, "0 20 40 60 80 100", "#0"},
      {-3, 7, 2, 3, "-4 -2 0 2 4 6 8", "#0.0"},
      {0, 1, 0.2, 3, "0 0.2 0.4 0.6 0.8 1", ".000"},
      {-1, 1, 0.5, 4, "-1 -0.5 0 0.5 1", ".000"},
      {-0.3, 0.3, 0.1, 4, "-0.3 -0.2 -0.1 0 0.1 0.2 0.3", ".000"},
      {0, 15, 5, 4, "0 5 10 15", "#0.0"},
      {0, 5000, 1000, 4, "0 1000 2000 3000 4000 5000", "#0"},
      {-100, -80, 5, 4, "-100 -95 -90 -85 -80", "#0"},
      {1e10, 1e10 + 2, 0.5, 4, "10000000000 10000000000.5 10000000001 10000000001.5 10000000002",
       "#0"},
  };
  for (const auto& row : cases) {
    const TBarScale scale = Scale_Bar(row.Min, row.Max);
    // A scale has one label more than it has divisions, hence the label taken before the loop and
    // the inclusive end: 0 to 8 by 2 has 4 divisions and 5 labels.
    AnsiString labels = scale.Label(0);
    for (int tick = 1; tick <= scale.Divisions(); ++tick) labels += ' ' + scale.Label(tick);
    EXPECT_EQ(labels, row.Labels);
    EXPECT_EQ(scale.Step, row.Step) << row.Labels;
    EXPECT_EQ(scale.MinorCount, row.MinorCount) << row.Labels;
    // The format is asked for with the range as given, not as widened. Its span alone does not
    // decide: -1 to 1 and 1e10 to 1e10 + 2 both span 2, yet give ".000" and "#0".
    EXPECT_STREQ(ReadoutFormatFor(row.Min, row.Max), row.Format) << row.Labels;
  }
}

TEST(BarScaleTest, ARangeThatCannotBeDrawnHasNoDivisions) {
  EXPECT_EQ(Scale_Bar(6, 6).Divisions(), 0);
  EXPECT_EQ(Scale_Bar(0, NAN).Divisions(), 0);
  EXPECT_EQ(Scale_Bar(0, INFINITY).Divisions(), 0);
  // Both ends are finite, but their difference of 2e308 is beyond the largest double, so the span
  // becomes infinite.
  EXPECT_EQ(Scale_Bar(-1e308, 1e308).Divisions(), 0);
  EXPECT_EQ(Scale_Bar(0, 0.9e300).Divisions(), 5);
}

TEST(BarScaleTest, MajorTicksLieAWholeNumberOfPixelsApart) {
  // Four divisions that start at 10 and must end by 53 get 10 whole pixels each, so the last tick
  // is at 50. Three minor ticks cut a division into steps of 2.5, so those after the major tick at
  // 20 fall at 22.5 and 27.5, rounded down.
  const TBarTicks ticks(Scale_Bar(0, 8), 10, 53);
  EXPECT_EQ(ticks.Last(), 50);
  EXPECT_EQ(ticks.Minor(1, 1), 22);
  EXPECT_EQ(ticks.Minor(1, 3), 27);
}

TEST(SplitTitlesTest, WrapsAtBlanksAndCutsLongWords) {
  // Width counts bytes, so an umlaut of two UTF-8 bytes measures 20: two fit into 45, three do
  // not, and a cut must never fall inside one.
  const TTextWidth tenEachByte = [](std::string_view text) { return 10 * std::ssize(text); };
  const struct {
    const char* Text;
    int Width;
    TStringList Lines;
  } cases[] = {
      {"Oil temp", 80, {"Oil temp"}},
      {"Air to fuel ratio", 70, {"Air to", "fuel", "ratio"}},
      {"Air to fuel", 60, {"Air", "to", "fuel"}},  // a line that is joined must be narrower
      {"Temperature in", 50, {"Temp", "erat", "ure", "in"}},
      {"\u00E4\u00F6\u00FC", 45, {"\u00E4\u00F6", "\u00FC"}},
      {"abc", 1, {"a", "b", "c"}},
      {"no room", 0, {"no room"}},
  };
  for (const auto& row : cases) EXPECT_EQ(SplitTitles(row.Text, row.Width, tenEachByte), row.Lines);
}

}  // namespace

TEST(PickLabels, KeepsBothEndsAndPrefersEvenSpacing) {
  const struct {
    int Divisions;
    int Apart;  // ticks between two labels that stand apart
    std::vector<int> Shown;
  } cases[] = {
      {4, 1, {0, 1, 2, 3, 4}}, {6, 2, {0, 2, 4, 6}}, {5, 2, {0, 2, 5}},
      {8, 3, {0, 4, 8}},       {7, 3, {0, 3, 7}},    {5, 6, {0}},
  };
  // The first label always stays. With 5 divisions and labels 2 apart, 0, 2 and 5 are kept, the
  // last tick winning over 4; if even the two ends are too close, only 0 is left.
  for (const auto& [divisions, apart, expected] : cases) {
    const std::vector<bool> shown =
        PickLabels(divisions, [&](int lower, int upper) { return upper - lower >= apart; });
    std::vector<int> ticks;
    for (int tick = 0; tick <= divisions; ++tick) {
      if (shown[tick]) ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, expected) << divisions << " divisions, " << apart << " apart";
  }
}
