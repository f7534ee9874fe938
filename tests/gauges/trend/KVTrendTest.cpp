/*
 * Checks two chart classes that plot values over time, mostly with the same typed tests run on
 * each. The fixture gives the ticks and the first line colours of their own, finds the plot area
 * from the bounds of the tick colour, and turns values into pixel rows from there. Sample sets a
 * value and then the time stamp that records it. The remaining tests cover what differs: frame,
 * fonts and dragging for one chart, and legend, axis labels, averaging and copying for the other.
 */
#include <cmath>

#include "gauges/trend/KVTrend.h"
#include "gauges/trend/KVTrendLite.h"
#include "platform/core/Text.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

template <class Chart>
class ChartFixture : public UiTest {
 protected:
  // Picks the expected numbers where the charts differ, such as capacity, number of lines and
  // strength of tint.
  static constexpr bool kLite = std::is_same_v<Chart, TKVTrendLite>;

  ChartFixture() {
    Trend.SetClrTicks(clOlive);
    Trend.SetClrLines(0, clLime);
    Plot = Find(clOlive);
    // The value ticks reach 4 pixels left of the plot, the time ticks 4 below it.
    Plot = {Plot.Left + 4, Plot.Top, Plot.Right - 1, Plot.Bottom - 4};
  }

  TRect Find(TColor color, std::optional<TRect> area = {}) {
    return BoundsOfColor(Trend.Snapshot(), color, area);
  }
  void Sample(double time, double value) {
    // The value has to come first: the stamp is what records the current values into the history.
    Trend.SetCurValue(0, value);
    Trend.SetTimeIndex(time);
  }
  // The axis runs from 8 at the top to 0 at the bottom. In a plot from row 29 to 214, the value 5
  // is at 29 + 3 / 8 * 185, cut to row 98. Plot must be set again after a change of size.
  int RowOf(double value) const { return Plot.Top + Truncate((8 - value) / 8 * Plot.Height()); }

  Chart& Trend = Place<Chart>();
  TRect Plot;  // while the last time label has two digits
};

template <class Chart>
using ChartTest = ChartFixture<Chart>;
using Charts = testing::Types<TKVTrend, TKVTrendLite>;
TYPED_TEST_SUITE(ChartTest, Charts);

TYPED_TEST(ChartTest, DrawsTheSamplesOfTheWindowInsideThePlot) {
  const TRect plot = this->Plot;
  this->Sample(15, 7);
  // One sample makes no line yet; it takes two.
  EXPECT_TRUE(this->Find(clLime).IsEmpty());
  this->Sample(30, 3);
  this->Sample(45, 3);
  // The window is 60 seconds wide, so the stamps 15 and 45 are at a quarter and three quarters of
  // the plot. The 1 is there because the bottom of a rectangle is exclusive.
  EXPECT_EQ(this->Find(clLime), (TRect{plot.Left + plot.Width() / 4, this->RowOf(7),
                                       plot.Left + plot.Width() * 3 / 4, this->RowOf(3) + 1}));

  this->Trend.SetPadding(10);
  // Without padding the window would begin at 25 and still show the end of the slope from 7 to 3.
  // With it the slope is out, and the flat line enters at the left edge.
  this->Sample(85, 3);
  EXPECT_EQ(this->Find(clLime).TopLeft(), (TPoint{plot.Left, this->RowOf(3)}));

  // Values beyond the axis are cut off at the edges of the plot.
  this->Sample(85.5, 50);
  this->Sample(86, -50);
  EXPECT_EQ(this->Find(clLime).Top, plot.Top);
  EXPECT_EQ(this->Find(clLime).Bottom, plot.Bottom + this->kLite);
}

TYPED_TEST(ChartTest, TheGridScrollsWithTime) {
  // A strip one pixel high just below the top of the plot, so each grid line that crosses it
  // counts as one pixel.
  const TRect row{this->Plot.Left, this->Plot.Top + 1, 480, this->Plot.Top + 2};
  this->Trend.SetShwDashes(false);
  // Lines every 10 seconds from 0 to 60 make seven.
  EXPECT_EQ(CountPixels(this->Trend.Snapshot(), clOlive, row), 7);
  this->Sample(75, 0);
  // The window now runs from 15 to 75 and holds the lines from 20 to 70. The first is 5 of 60
  // seconds in, a twelfth of the width.
  EXPECT_EQ(CountPixels(this->Trend.Snapshot(), clOlive, row), 6);
  EXPECT_EQ(this->Find(clOlive, row).Left, this->Plot.Left + this->Plot.Width() / 12);
  this->Trend.SetShwDashes(true);
  EXPECT_NEAR(CountPixels(this->Trend.Snapshot(), clOlive, row), 12, 1);
}

TYPED_TEST(ChartTest, TheDotsOfTheGridTravelWithoutSkipping) {
  const TRect plot = this->Plot;
  const auto dotsAfter = [&](int pixels) {
    // Moves the window on by a number of whole pixels. The extra half pixel aims at the middle of
    // a pixel, so rounding cannot tip the result to a neighbour.
    this->Trend.SetTimeIndex(70 + (pixels + 0.5) * 60 / plot.Width());
    TBitmap dots({12, 1});
    // The strip is taken further left by as many pixels as the grid has scrolled, so it should
    // show the same dots each time.
    dots.GetCanvas()->Draw({pixels - plot.Left - 50, -this->RowOf(7)}, this->Trend.Snapshot());
    return dots;
  };
  const TBitmap first = dotsAfter(0);
  ASSERT_EQ(CountPixels(first, clOlive), 6);
  for (int pixels = 1; pixels < 8; ++pixels) EXPECT_EQ(dotsAfter(pixels), first) << pixels;
}

TYPED_TEST(ChartTest, ANanLeavesAGapInItsLine) {
  // The braces make NAN, which is a float, a double, as a list of values must have one type.
  for (double time = 0; double value : {3.0, 3.0, double{NAN}, 3.0, 3.0}) {
    this->Sample(time += 10, value);
  }
  EXPECT_EQ(this->Find(clLime).Height(), 1);
  // Lines remain from 10 to 20 and from 40 to 50, together 20 of the 60 seconds. Bridging the gap
  // would double that.
  EXPECT_NEAR(CountPixels(this->Trend.Snapshot(), clLime), this->Plot.Width() / 3, 2);
}

TYPED_TEST(ChartTest, AStampOfZeroStartsANewHistoryAndAFullStoreDropsOnlyItsOldest) {
  this->Sample(5, 3);
  this->Sample(10, 3);
  // The stamp 0 discards the two samples before it and is itself the first of the new history,
  // which the count below includes.
  this->Sample(0, 3);
  EXPECT_TRUE(this->Find(clLime).IsEmpty());

  // Twenty samples a second in a window of ten seconds, from a line that rises and falls.
  const int capacity = this->kLite ? 2000 : 10000;
  this->Trend.SetSeconds(10);
  const auto feed = [&](int from, int to) {
    // The samples of one call are grouped into a single update, and the picture is taken after it
    // ends.
    this->Trend.BeginUpdate();
    for (int i = from; i < to; ++i)
      this->Sample(0.05 * (i + 1), 2 + 4 * std::abs(std::sin(i * 0.1)));
    this->Trend.EndUpdate();
    return CountPixels(this->Trend.Snapshot(), clLime);
  };
  // Feeds capacity - 1 samples, the first at 0.05 seconds. The window of 10 seconds shows about
  // the last 200 of them.
  const int whole = feed(0, capacity - 1);  // with the sample at 0, the store is full
  EXPECT_GT(whole, this->Plot.Width());
  // Ten samples more than the store holds. If more than the oldest were dropped, the line would
  // get much shorter; the tolerance allows for another phase of the wave.
  EXPECT_NEAR(feed(capacity - 1, capacity + 9), whole, whole / 10);
  // Almost two further stores full, so that the store is overwritten more than once.
  EXPECT_NEAR(feed(capacity + 9, 3 * capacity + 7), whole, whole / 10);
}

TYPED_TEST(ChartTest, ItsLabelsNeverCoverOneAnother) {
  this->Trend.SetSize({320, 200});
  // The chart has a new size, so the plot is measured again instead of taken from the fixture.
  const TRect grid = this->Find(clOlive);
  const TRect plot{grid.Left + 4, grid.Top, grid.Right - 1, grid.Bottom - 4};
  const TFont& font = this->Trend.GetLabelValueFont();

  // Each value label that shows stands on its own line, and the lowest one shows.
  // Left of the time label at the left edge.
  const TRect valueColumn{12, 12, plot.Left - MeasureText(font, "0").Width / 2 - 2, 200 - 12};
  const auto values = InkStretches(this->Trend.Snapshot(), clBlack, valueColumn, 2, TStretch::Rows);
  ASSERT_GE(values.size(), 2U);
  for (const TRect& label : values) {
    // Turns the middle of a label back into a value, which must be within three pixels of an even
    // number. Two labels that ran together would have their middle in between.
    const double value = 8.0 * (plot.Bottom - label.Center().Y) / plot.Height();
    EXPECT_NEAR(value, 2 * std::round(value / 2), 8.0 / plot.Height() * 3) << label.Center().Y;
  }
  EXPECT_NEAR(values.back().Center().Y, plot.Bottom, 3);

  // Time labels that would run together are left out.
  this->Trend.SetSeconds(1000);
  const int labelBottom = plot.Bottom + 3 + MeasureText(font, "8").Height;
  const TRect timeRow{plot.Left - 20, plot.Bottom + 4, 320 - 12, labelBottom};
  // No label is longer than 1000, so a wider stretch of ink would be two labels that touch.
  const int widest = MeasureText(font, "1000").Width;
  const auto times = InkStretches(this->Trend.Snapshot(), clBlack, timeRow, 3);
  EXPECT_GE(times.size(), 2U);
  for (const TRect& label : times) EXPECT_LE(label.Width(), widest + 1) << label.Left;
}

TYPED_TEST(ChartTest, TheBandsTintWhatLiesUnderThem) {
  this->Trend.SetClrInside(clWhite);
  this->Trend.SetRng1(3.5);
  this->Trend.SetRng2(6.5);
  this->Trend.SetRng3(1);
  const int full = this->kLite ? 170 : 127;
  const int half = this->kLite ? 85 : 64;
  const auto rowsOf = [&](TColor color) {
    const TRect band = this->Find(color, this->Plot);
    return std::pair(band.Top, band.Bottom);
  };
  // Each band ends on the row where the next begins, so no row between them is left bare or tinted
  // twice.
  EXPECT_EQ(rowsOf(RGB(full, 0, 0)), std::pair(this->Plot.Top + 1, this->RowOf(6.5)));
  EXPECT_EQ(rowsOf(RGB(full, full, 0)), std::pair(this->RowOf(6.5), this->RowOf(3.5)));
  EXPECT_EQ(rowsOf(RGB(0, half, 0)), std::pair(this->RowOf(3.5), this->Plot.Bottom));

  this->Trend.SetShwRanges(false);
  EXPECT_TRUE(this->Find(RGB(full, 0, 0), this->Plot).IsEmpty());
}

TYPED_TEST(ChartTest, TheValueAxisStaysWhateverTheRange) {
  // The maximum does not stretch the axis: 5 keeps its row, and a marker at 50 is off the top and
  // not drawn.
  this->Trend.SetMaxValue(200);
  this->Trend.SetClrMrker(clFuchsia);
  this->Trend.SetMrkerOn(true);
  this->Trend.SetMrkerVal(5);
  EXPECT_NEAR(this->Find(clFuchsia).Center().Y, this->RowOf(5), 1);
  this->Trend.SetMrkerVal(50);
  EXPECT_TRUE(this->Find(clFuchsia).IsEmpty());

  this->Sample(0, 8);
  const TBitmap atTheTop = this->Trend.Snapshot();
  // Each stamp of 0 starts over, so each picture holds one sample. 50 is shown like 8, the top of
  // the axis, while 7 makes a difference.
  this->Sample(0, 50);
  EXPECT_EQ(this->Trend.Snapshot(), atTheTop);
  this->Sample(0, 7);
  EXPECT_NE(this->Trend.Snapshot(), atTheTop);
}

TYPED_TEST(ChartTest, TheLegendTakesTheLinesColorsAndTheFontOfAPrimaryTitle) {
  this->Trend.SetNumLines(2);
  this->Trend.SetTitle2({"", "HHH"});
  this->Trend.SetTitle1("T");
  // Red is the colour of the second line, the one that has a title.
  const TRect legend = this->Find(clRed);
  EXPECT_GT(legend.Left, this->Find(clNavy).Right);
  EXPECT_GT(legend.Height(), 15);
  this->Trend.SetTitle1("");
  EXPECT_LT(this->Find(clRed).Height(), 15);

  // The number is held to the most that the chart supports. A colour asked for past the last line
  // is black.
  this->Trend.SetNumLines(99);
  const int lines = this->kLite ? 10 : 20;
  EXPECT_EQ(this->Trend.GetNumLines(), lines);
  EXPECT_EQ(this->Trend.GetClrLines(lines - 1), this->kLite ? clTeal : RGB(0, 64, 64));
  EXPECT_EQ(this->Trend.GetClrLines(lines), clBlack);
}

// A title too wide for the face is shortened inside it, and one that fits is left whole.
TYPED_TEST(ChartTest, KeepsItsTitleInsideTheFrame) {
  TFont font = this->Trend.GetTitleFont();
  font.Color = clFuchsia;
  this->Trend.SetTtlFont(font);
  const int inside = this->Trend.GetGripSize() + 1;
  const struct {
    int Width;
    AnsiString Title;
    AnsiString Shown;  // what of it shows at least
  } cases[] = {{300, "Boost pressure at the front turbo", "B"},
               {640, "Boost pressure", "Boost pressur"}};
  for (const auto& [width, text, shown] : cases) {
    this->Trend.SetSize({width, 240});
    this->Trend.SetTitle1(text);
    SCOPED_TRACE(width);
    const TRect title = this->Find(clFuchsia);
    EXPECT_GE(title.Left, inside);
    EXPECT_LE(title.Right, width - inside);
    // The wide chart has to show more than the title without its last letter, that is, all of it.
    // The narrow one has to show more than its first letter.
    EXPECT_GT(title.Width(), MeasureText(this->Trend.GetTitleFont(), shown).Width);
  }
}

using TrendTest = ChartFixture<TKVTrend>;

TEST_F(TrendTest, FillsItsRectangleWithTwoRingsAndAFrameBand) {
  const auto ringsAre = [&](TColor alarm, TColor selection) {
    const TBitmap picture = Trend.Snapshot();
    // Column 3 belongs to the alarm ring, columns 4 and 12 to the selection ring, and the silver
    // band begins at 13.
    return picture.GetPixel({3, 240}) == alarm && picture.GetPixel({4, 240}) == selection &&
           picture.GetPixel({12, 240}) == selection && picture.GetPixel({13, 240}) == clSilver;
  };
  EXPECT_EQ(std::pair(Plot.Top, Plot.Bottom), std::pair(29, 214));
  EXPECT_FALSE(Trend.GetWindowRegion());

  Trend.SetBorderActive(true);
  // Moving over the chart selects it, but the ring stays teal until ReInit draws it.
  MoveMouse(Trend, {100, 100});
  EXPECT_TRUE(ringsAre(clBlack, clTeal)) << "the pointer selects without drawing";
  Trend.ReInit();
  EXPECT_TRUE(ringsAre(clBlack, clWhite));
  Trend.SetAlarmOn(true);
  EXPECT_TRUE(ringsAre(clRed, clRed));
}

TEST_F(TrendTest, ItsFontsFollowItsSize) {
  Trend.SetTtlFont({.Height = -12});
  // Scaling from the current size would lose the fonts at zero. The title goes from -12 to -6, so
  // the sign is kept.
  Trend.SetSize({0, 0});
  Trend.SetSize({300, 160});
  EXPECT_EQ(Trend.GetLabelValueFont().Height, 15);
  EXPECT_EQ(Trend.GetTitleFont().Height, -6);
}

TEST_F(TrendTest, MovesOnlyWhenToldToAndThenFreely) {
  Trend.SetBorderActive(true);
  Trend.OnMouseMove = [](auto&&...) { ADD_FAILURE() << "OnMouseMove fired"; };
  DragMouse(Trend, {100, 100}, {130, 80});
  EXPECT_EQ(Trend.GetBoundsRect().TopLeft(), TPoint{});

  // Turning on the move mode as the button goes down is early enough for the same drag. The result
  // of -20 shows that the chart may leave its parent at the top.
  Trend.OnMouseDown = [&](auto&&...) { Trend.SetTrackMode(tmMove); };
  DragMouse(Trend, {100, 100}, {130, 80});
  EXPECT_EQ(Trend.GetBoundsRect().TopLeft(), (TPoint{30, -20}));
}

using TrendLiteTest = ChartFixture<TKVTrendLite>;

TEST_F(TrendLiteTest, ItsLegendReadoutsNeverCoverOneAnother) {
  Trend.GetDigitalDisplay()->SetBkgndClr(clTeal);
  Trend.SetNumLines(10);
  for (const TStringList& legend : {TStringList{}, TStringList{"Front", "Rear", "Oil", "Air"}}) {
    Trend.SetTitle2(legend);
    // The columns that show a read-out's ground, one run for each whole read-out.
    const TBitmap picture = Trend.Snapshot();
    const TRect row = Find(clTeal);
    std::vector<int> widths;
    // Goes one column past the picture, so a run that reaches the right edge is closed too. The
    // test x < 480 comes first and keeps that extra column from being read.
    for (int x = 0, run = 0; x <= 480; ++x) {
      if (x < 480 && CountPixels(picture, clTeal, TRect{x, row.Top, x + 1, row.Bottom}) > 0) {
        ++run;
      } else if (run > 0) {
        widths.push_back(std::exchange(run, 0));
      }
    }
    EXPECT_EQ(widths.size(), 10U) << legend.size();
    // A read-out partly covered by its neighbour would give a narrower run, or merge with it and
    // lower the count.
    EXPECT_TRUE(std::ranges::all_of(widths, [&](int width) { return width == widths.front(); }))
        << testing::PrintToString(widths);
    EXPECT_LE(row.Right, 466);
  }
}

// Where the rows are too close for every value label, the axis keeps its top and its bottom, with
// those between evenly thinned; where the digits have room, every label shows.
TEST_F(TrendLiteTest, ItsValueAxisShowsEveryLabelThatFitsAndBothEnds) {
  TFont font = Trend.GetLabelValueFont();
  font.Color = clRed;
  Trend.SetLblValFont(font);
  const struct {
    int Height;
    std::vector<double> Labels;  // from the top
  } cases[] = {{156, {8, 0}}, {160, {8, 4, 0}}, {220, {8, 6, 4, 2, 0}}};
  for (const auto& [height, labels] : cases) {
    Trend.SetSize({480, height});
    SCOPED_TRACE(height);
    const TBitmap picture = Trend.Snapshot();
    const TRect plot = Find(clOlive);
    // RowOf reads Plot, so it has to match the new height before the rows are compared.
    Plot = {plot.Left + 4, plot.Top, plot.Right - 1, plot.Bottom - 4};
    // Rows of red left of the ticks and of the first time label.
    const int left = plot.Left - MeasureText(font, "0").Width / 2 - 1;
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < height; ++y) {
      bool ink = false;
      for (int x = 0; x < left && !ink; ++x) {
        const TColor color = picture.GetPixel({x, y});
        // Red is the low byte of a colour. Smoothed edges of a digit are darker reds, so any red
        // without green or blue counts.
        ink = (color & 0xFF) > 0 && (color & 0xFFFF00) == 0;  // red, blended with the black face
      }
      if (!ink) continue;
      // The second number is the row after the run, so equality means that this row continues it.
      if (!runs.empty() && runs.back().second == y) {
        runs.back().second = y + 1;
      } else {
        runs.emplace_back(y, y + 1);
      }
    }
    ASSERT_EQ(runs.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const int row = RowOf(labels[i]);
      EXPECT_TRUE(runs[i].first < row && row < runs[i].second) << labels[i] << " on its row";
    }
  }
}

// Where the titles leave the read-outs too little room, they are shortened, or left out, so that
// each read-out stays readable and nothing in the row touches anything else. The widest give way
// first: a narrow title is not lost while a wider one shows.
TEST_F(TrendLiteTest, ItsLegendTitlesGiveWayToReadableReadouts) {
  Trend.GetDigitalDisplay()->SetBkgndClr(clTeal);
  Trend.SetNumLines(10);
  // The tenth line is teal by default, and a title in that colour would be taken for the ground of
  // a read-out.
  for (int line = 0; line < 10; ++line) Trend.SetClrLines(line, clLime);
  TStringList numbered, named;
  for (int line = 1; line <= 10; ++line) {
    numbered.push_back("L" + IntToStr(line));
    named.push_back("Line " + IntToStr(line));
  }
  const struct {
    TSize Size;
    TStringList Legend;
    int Titled;  // of the read-outs but the last, those with a title after them
  } cases[] = {{{320, 200}, numbered, 9}, {{480, 320}, numbered, 9}, {{480, 320}, named, 9}};
  for (const auto& [size, legend, titled] : cases) {
    Trend.SetSize(size);
    Trend.SetTitle2(legend);
    Trend.SetTimeIndex(1);
    SCOPED_TRACE(testing::PrintToString(size) + " " + legend.front());
    const TBitmap picture = Trend.Snapshot();
    const TRect row = Find(clTeal);
    EXPECT_GE(row.Height(), DigitalDisp::GetReadableHeight());
    // Along the row: each column holds a read-out, a title or neither, and a blank one lies
    // between any two things.
    std::string columns;
    for (int x = 0; x < size.Width; ++x) {
      const TRect column{x, row.Top, x + 1, row.Bottom};
      // Navy, the colour of unlit segments, counts as read-out too, so that a column filled by a
      // segment does not break a run.
      const bool readout =
          CountPixels(picture, clTeal, column) + CountPixels(picture, clNavy, column) > 0;
      const bool title = BoundsOfInk(picture, clBlack, column).Width() > 0 && !readout;
      columns += readout ? 'r' : title ? 't' : ' ';
    }
    // A read-out directly beside a title, in either order, means that they touch.
    EXPECT_EQ(columns.find("rt"), std::string::npos) << columns;
    EXPECT_EQ(columns.find("tr"), std::string::npos) << columns;
    int readouts = 0;
    // Counts runs of r by jumping to the next r and then past its run. At the end of the text both
    // searches give npos, which ends the loop.
    for (std::size_t at = 0; (at = columns.find('r', at)) != std::string::npos;
         at = columns.find_first_not_of('r', at)) {
      ++readouts;
    }
    EXPECT_EQ(readouts, 10);
    int between = 0;
    for (std::size_t at = columns.find('r'), next = 0;
         (next = columns.find('r', columns.find_first_not_of('r', at))) != std::string::npos;
         at = next) {
      // Counts a title between two read-outs. If there is none, find gives npos, which is not
      // below next. Ten read-outs have nine such gaps, so a title after the last one does not
      // count.
      between += columns.find('t', at) < next;
    }
    EXPECT_EQ(between, titled) << columns;
  }
}

TEST_F(TrendLiteTest, ShowsAValueOnlyWithTheNextStampAndEmptiesOnReInit) {
  const TBitmap empty = Trend.Snapshot();
  Trend.SetCurValue(0, 0.1);
  // The value is kept as a float, so it equals 0.1F and not 0.1.
  EXPECT_EQ(Trend.GetCurValue(0), 0.1F);
  EXPECT_EQ(Trend.Snapshot(), empty);
  Trend.SetTimeIndex(70);
  EXPECT_NE(Trend.Snapshot(), empty);

  Sample(80, 0);
  Trend.ReInit();
  // ReInit drops the samples and takes the window back to its start, or the time labels would
  // differ.
  EXPECT_EQ(Trend.Snapshot(), empty);
  EXPECT_EQ(Trend.GetWindowRegion(), TRegion(TRect{8, 8, 472, 312}));
}

TEST_F(TrendLiteTest, AveragesItsWholeHistoryWhichACopyTakesAlongWithItsSamples) {
  // Rounded up to 50, as the copy reports below.
  Trend.SetSeconds(45);
  Trend.SetTitle1("Boost");
  Trend.UseAveraging = true;
  Sample(1, 10);
  // The average is over 20 values, and those not yet filled count as zero: 10 / 20 = 0.5.
  EXPECT_EQ(Trend.GetCurValue(0), 0.5);
  Sample(20, 10);

  TKVTrendLite copy(nullptr, Trend);
  EXPECT_EQ(copy.GetSeconds(), 50);
  EXPECT_EQ(copy.GetClrLines(0), clLime);
  // The primary title is not copied, unlike the settings checked above.
  EXPECT_EQ(copy.GetTitlePrimary(), "");
  EXPECT_EQ(CountPixels(copy.Snapshot(), clLime), CountPixels(Trend.Snapshot(), clLime));
  // The third 10 makes 30 / 20 = 1.5. Without the two taken over from the original it would be
  // 0.5.
  copy.SetCurValue(0, 10);
  EXPECT_EQ(copy.GetCurValue(0), 1.5);
}

}  // namespace
