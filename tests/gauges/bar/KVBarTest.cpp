/*
 * Checks the single bar by what it paints. The fixture gives the parts colours of their own, and
 * the tests take a snapshot and measure where a colour appears, which yields the positions of
 * scale, bands, value line, marker, titles and read-out. Scale labels are found by painting them
 * red and collecting runs of columns or rows with ink. Much of the rest concerns tight sizes,
 * where labels and titles have to make way for the read-out.
 */
#include "gauges/bar/KVBar.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

class BarTest : public UiTest {
 protected:
  // The read-out's colour is set on the read-out itself and not through the bar, so ReInit follows
  // once all colours are in place.
  BarTest() {
    Bar.SetClrNdl(clAqua);
    Bar.SetClrTicks(clOlive);
    Bar.SetClrMrker(clFuchsia);
    Bar.GetDigitalDisplay()->SetBkgndClr(clNavy);
    Bar.ReInit();
  }

  TRect Find(TColor color) { return BoundsOfColor(Bar.Snapshot(), color); }
  // Bottom is the row after the last one painted, so two bands that touch share a number.
  std::pair<int, int> RowsOf(TColor color) { return {Find(color).Top, Find(color).Bottom}; }
  double Readout() { return Bar.GetDigitalDisplay()->GetDispVal(); }
  // Of the read-out's own pixels in its background colour, those that the picture does not show.
  int HiddenReadoutPixels() {
    // Zero means that nothing covers or cuts off the read-out. This holds only while nothing else
    // in the picture is navy.
    return CountPixels(Bar.GetDigitalDisplay()->GetBmp(), clNavy) -
           CountPixels(Bar.Snapshot(), clNavy);
  }
  void SetTitles(const AnsiString& first, const AnsiString& second) {
    // The underline runs along the whole title, so the lime area gives the title's width and not
    // merely that of its letters.
    Bar.SetTtlFont({.Name = "Arial", .Height = 25, .Style = {fsUnderline}, .Color = clLime});
    Bar.SetTitle1(first);
    Bar.SetTitle2(second);
  }

  // Scale labels in red, which nothing else in these pictures is: the runs of rows or columns
  // that hold their glyphs, a few pixels apart.
  std::vector<std::pair<int, int>> LabelRuns(bool columns, std::optional<TRect> area = {}) {
    TFont font = Bar.GetLabelValueFont();
    font.Color = clRed;
    Bar.SetLblValFont(font);
    const TBitmap picture = Bar.Snapshot();
    const auto isLabel = [&](int x, int y) {
      const TPoint point = columns ? TPoint{x, y} : TPoint{y, x};
      if (area && !area->Contains(point)) return false;
      const TColor color = picture.GetPixel(point);
      // Any shade of red counts, as long as it has no green or blue in it, because smoothed glyph
      // edges blend into the black face and an exact match would miss them.
      return (color & 0xFF) > 0 && (color & 0xFFFF00) == 0;
    };
    const int across = columns ? picture.GetHeight() : picture.GetWidth();
    const int along = columns ? picture.GetWidth() : picture.GetHeight();
    std::vector<std::pair<int, int>> runs;
    for (int at = 0; at < along; ++at) {
      bool ink = false;
      for (int other = 0; other < across && !ink; ++other) ink = isLabel(at, other);
      if (!ink) continue;
      // The end of a run is exclusive, so up to three blank lines are bridged: after a run that
      // ends at 10, ink at 13 extends it and ink at 14 starts a new one. This keeps the digits of
      // one label together.
      if (!runs.empty() && at - runs.back().second <= 3) {
        runs.back().second = at + 1;
      } else {
        runs.emplace_back(at, at + 1);
      }
    }
    return runs;
  }
  int InkWidth(const AnsiString& label) {
    return MeasureInk(Bar.GetLabelValueFont(), label).Width();
  }

  // The initializer runs before the constructor's body, which can therefore use the bar although
  // it is declared last.
  TKVBar& Bar = Place<TKVBar>();
};

// At the initial size the scale runs from row 23 down to row 263, 30 rows to the unit.
TEST_F(BarTest, RisesThroughItsBandsToTheValueLine) {
  // A value lies at row 263 - 30 * value, rounded down: 3.25 gives 165, 5.25 gives 105 and 6.25
  // gives 75. The value line takes 3 rows downwards from 75, so the red band begins only at 78.
  Bar.SetRng1(3.25);
  Bar.SetRng2(5.25);
  Bar.SetNdlSize(3);
  Bar.SetValue(6.25);
  EXPECT_EQ(RowsOf(clOlive), std::pair(23, 264));
  EXPECT_EQ(RowsOf(clGreen), std::pair(165, 263));
  EXPECT_EQ(RowsOf(clYellow), std::pair(105, 165));
  EXPECT_EQ(RowsOf(clRed), std::pair(78, 105));
  EXPECT_EQ(RowsOf(clAqua), std::pair(75, 78));
  EXPECT_EQ(Find(clOlive).Width(), 41);
  EXPECT_EQ(Find(clGreen).Width(), 21);

  Bar.SetValue(100);
  // A value above the range stops at the top of the scale, so the line covers rows 23 to 25.
  EXPECT_EQ(Find(clAqua).Bottom, 26);
  Bar.SetValue(0);
  EXPECT_TRUE(Find(clGreen).IsEmpty());
  EXPECT_TRUE(Find(clAqua).IsEmpty());
}

TEST_F(BarTest, ThresholdsNeedNoOrderAndLaterBandsCoverEarlierOnes) {
  // The red band starts at the second threshold, 3.25, and is painted over everything above it, so
  // the yellow one that starts at 5.25 vanishes. Red begins at row 76 because the value line at
  // its initial size takes row 75.
  Bar.SetRng2(3.25);
  Bar.SetRng1(5.25);
  Bar.SetValue(6.25);
  EXPECT_EQ(RowsOf(clRed), std::pair(76, 165));
  EXPECT_TRUE(Find(clYellow).IsEmpty());
}

TEST_F(BarTest, TheAlarmRingLiesBetweenTwoFrameBands) {
  Bar.SetClrBorder(clSilver);
  Bar.SetAlarmOn(true);
  const TBitmap picture = Bar.Snapshot();
  // The five pixels from column 8 to column 12 are read in turn: a frame band, two columns of
  // alarm ring, the other frame band, and then the face. EXPECT_EQ evaluates its arguments once,
  // so x moves on by exactly one column.
  for (int x = 8; TColor color : {clSilver, clRed, clRed, clSilver, clBlack}) {
    EXPECT_EQ(picture.GetPixel({x++, 50}), color);
  }
}

TEST_F(BarTest, TheMarkerShowsOnlyWhenAskedAndCanFeedTheReadout) {
  Bar.SetValue(5);
  EXPECT_TRUE(Find(clFuchsia).IsEmpty());
  EXPECT_EQ(Readout(), 5);

  Bar.SetMrkerOn(true);
  Bar.SetDLink(dlMarker);
  // The marker starts at 2, which is row 263 - 2 * 30 = 203, and once linked the read-out shows
  // that 2 instead of the bar's 5.
  EXPECT_EQ(Find(clFuchsia).Center().Y, 203);
  EXPECT_EQ(Readout(), 2);
}

TEST_F(BarTest, TheReadoutFollowsANewRangeAtOnce) {
  // The value is limited to the range only for display. The 50 itself is kept, so it reappears
  // once the range reaches 100, without being set again.
  Bar.SetValue(50);
  EXPECT_EQ(Readout(), 8);
  Bar.SetMaxValue(100);
  EXPECT_EQ(Readout(), 50);
}

TEST_F(BarTest, UprightTitlesWrapAndTakeTheirRowsFromTheScale) {
  SetTitles("Water Level", "bar");
  // The first title breaks into two lines of 25 rows above the scale, and the second takes one
  // line below it.
  EXPECT_EQ(Find(clOlive).Top, 23 + 2 * 25);
  EXPECT_NEAR(Find(clOlive).Bottom, 264 - 25, 3);
}

TEST_F(BarTest, LyingItGrowsToTheRightInTheUpperHalfOfTheTicks) {
  Bar.SetSize({400, 150});
  Bar.SetOrient(boHorizontal);
  Bar.SetNdlSize(2);
  Bar.SetValue(6.25);
  const TRect ticks = Find(clOlive);
  // The width of the ticks includes the column of the last tick, so the scale itself is one column
  // shorter. Lying, the value line is centred on the value's column, one column to each side at
  // size 2, whereas the upright one hangs below its row.
  const int end = ticks.Left + Truncate(6.25 / 8 * (ticks.Width() - 1));
  EXPECT_EQ(Find(clAqua), (TRect{end - 1, ticks.Top, end + 1, ticks.Center().Y}));
  EXPECT_EQ(Find(clGreen), (TRect{ticks.Left + 1, ticks.Top, end - 1, ticks.Center().Y}));
}

TEST_F(BarTest, TheLyingBottomRowHasEqualGaps) {
  Bar.SetSize({400, 150});
  Bar.SetOrient(boHorizontal);
  const int faceLeft = 13;
  const int faceRight = 387;

  SetTitles("Oil", "");
  // A title and the read-out leave three gaps in the row, and this first one is the measure for
  // the others. The same gap must return when the title moves to the second place and the row is
  // mirrored.
  const int gap = Find(clLime).Left - faceLeft;
  EXPECT_NEAR(Find(clNavy).Left - Find(clLime).Right, gap, 3);
  EXPECT_NEAR(faceRight - Find(clNavy).Right, gap, 1);

  SetTitles("", "Oil");
  EXPECT_NEAR(Find(clNavy).Left - faceLeft, gap, 1);
  EXPECT_NEAR(faceRight - Find(clLime).Right, gap, 1);

  SetTitles("Oil", "Oil");
  EXPECT_NEAR(Find(clNavy).Center().X, 200, 2);
  // The lime area now spans both titles, so its centre is in the middle of the bar only if they
  // stand equally far from the edges.
  EXPECT_NEAR(Find(clLime).Center().X, 200, 1);
}

TEST_F(BarTest, TheReadoutShowsEveryDigitOfItsLargestValue) {
  const struct {
    TBarOrient Orientation;
    TSize Size;
    double Maximum, Value;
  } cases[] = {
      {boVertical, {106, 320}, 20000, 15321},
      {boVertical, {106, 320}, 100000, 65432},
      {boVertical, {40, 320}, 8, 5},
      {boHorizontal, {320, 106}, 100000, 65432},
      {boHorizontal, {150, 106}, 100000, 65432},
      {boHorizontal, {640, 80}, 8, 5},  // a read-out a tenth as tall as the bar is wide
  };
  for (const auto& [orientation, size, maximum, value] : cases) {
    Bar.SetSize(size);
    Bar.SetOrient(orientation);
    Bar.SetMaxValue(maximum);
    Bar.SetValue(value);
    SCOPED_TRACE(testing::PrintToString(size) + " to " + std::to_string(maximum));
    EXPECT_EQ(Readout(), value);
    // An empty read-out would have no pixels to hide and would pass the next check, so its width
    // is tested first.
    EXPECT_GT(Bar.GetDigitalDisplay()->GetBmpWidth(), 0);
    EXPECT_EQ(HiddenReadoutPixels(), 0);
  }
}

TEST_F(BarTest, ScaleLabelsShowWholeOrNotAtAll) {
  constexpr int kFaceLeft = 12;
  const TFont& font = Bar.GetLabelValueFont();
  for (double maximum : {20000.0, 100000.0}) {
    Bar.SetMaxValue(maximum);
    const TRect ticks = Find(clOlive);
    const TRect labels{kFaceLeft, 12, ticks.Left, ticks.Bottom + 12};
    const TRect faceEdge{kFaceLeft, 12, kFaceLeft + 1, Find(clNavy).Top};  // above the read-out
    // A label too wide for the space beside the ticks would leave ink in the first column of the
    // face, so that column has to stay blank.
    EXPECT_TRUE(BoundsOfInk(Bar.Snapshot(), clBlack, faceEdge).IsEmpty()) << maximum;
    const auto rows = InkStretches(Bar.Snapshot(), clBlack, labels, 2, TStretch::Rows);
    ASSERT_GE(rows.size(), 3U) << maximum;
    const int topWidth = MeasureText(font, maximum == 20000 ? "20000" : "80000").Width;
    EXPECT_NEAR(rows.front().Width(), topWidth, 3) << maximum;
  }
}

// At these heights the labels have no room above the read-out's row, but beside the read-out and
// the titles they do. Where one would meet the read-out, it alone is left out.
TEST_F(BarTest, LyingLabelsReachDownBesideTheReadoutAndTheTitles) {
  Bar.SetOrient(boHorizontal);
  Bar.SetTitle1("Oil");
  Bar.SetTitle2("bar");
  Bar.SetValue(5);
  const struct {
    TSize Size;
    std::size_t Labels;
  } cases[] = {{{320, 72}, 4},
               {{320, 80}, 5},
               {{320, 88}, 5},
               {{400, 96}, 5},
               {{200, 80}, 5},
               {{500, 100}, 5},
               {{500, 108}, 5},
               {{640, 120}, 5},
               // Only risen into the blank rows above their glyphs do "2" and "6" clear the titles.
               {{276, 64}, 4}};
  for (const auto& [size, labels] : cases) {
    Bar.SetSize(size);
    SCOPED_TRACE(testing::PrintToString(size));
    // This call also turns the labels red for good, and the pixel counts below depend on it.
    const auto runs = LabelRuns(true);
    EXPECT_EQ(runs.size(), labels);
    // The labels run from 0 to 8 and have one digit each, so a run wider than one digit means two
    // labels have merged, and a narrower one means a label was cut.
    for (const auto& [from, to] : runs) EXPECT_NEAR(to - from, InkWidth("0"), 1);
    EXPECT_EQ(HiddenReadoutPixels(), 0);
    // Nothing of a label within a pixel of the read-out.
    const TRect readout = Bar.GetDigitalDisplay()->GetBounds().Inflated(1, 1);
    const TBitmap picture = Bar.Snapshot();
    EXPECT_EQ(CountPixels(picture, clRed, readout), 0);
    // Shrinking by one pixel restores the read-out's own bounds. Its ink has to reach all four of
    // these edges, so none of its frame is missing.
    EXPECT_TRUE(BoundsOfInk(picture, clBlack, readout.Inflated(-1, -1)) ==
                Bar.GetDigitalDisplay()->GetBounds());
  }
}

TEST_F(BarTest, ScaleLabelsShowAllThatTheirDigitsHaveRoomForAndBothEnds) {
  const struct {
    TBarOrient Orientation;
    TSize Size;
    double Minimum, Maximum;
    std::vector<AnsiString> Labels;  // from the low end
  } cases[] = {
      {boVertical, {80, 200}, 0, 8, {"0", "2", "4", "6", "8"}},
      {boVertical, {200, 260}, -50, 250, {"-50", "0", "50", "100", "150", "200", "250"}},
      {boHorizontal, {320, 106}, 0, 10000, {"0", "2000", "4000", "6000", "8000", "10000"}},
      {boHorizontal, {320, 106}, 0, 100000, {"0", "40000", "100000"}},
      {boHorizontal, {320, 106}, -99999, 0, {"-100000", "-60000", "-20000", "0"}},
  };
  // Ticks are dropped only between the ends: 0 to 100000 has steps of 20000, of which 0, 40000 and
  // 100000 fit. A range of -99999 to 0 is first widened to start at -100000.
  for (const auto& [orientation, size, minimum, maximum, labels] : cases) {
    Bar.SetOrient(orientation);
    Bar.SetSize(size);
    // An end set beyond the other one pushes it along. With the minimum far down first, the new
    // maximum always lands above it, and the new minimum then lands below that maximum, so the
    // range of the previous case has no effect.
    Bar.SetMinValue(-1e6);
    Bar.SetMaxValue(maximum);
    Bar.SetMinValue(minimum);
    SCOPED_TRACE(testing::PrintToString(size) + " from " + std::to_string(minimum));
    const bool lying = orientation == boHorizontal;
    auto runs = LabelRuns(lying);
    ASSERT_EQ(runs.size(), labels.size());
    if (!lying) std::ranges::reverse(runs);
    // Only a lying bar has its label widths checked. The runs of an upright bar are rows and
    // measure height, so there the number of labels is all that is compared.
    for (std::size_t i = 0; lying && i < labels.size(); ++i) {
      EXPECT_NEAR(runs[i].second - runs[i].first, InkWidth(labels[i]), 1) << labels[i];
    }
  }
}

// Too wide for the face at their own size, the labels are set smaller, still readable.
TEST_F(BarTest, AnUprightBarTooNarrowForItsLabelsShowsThemSmaller) {
  Bar.SetMaxValue(100000);
  const auto rows = LabelRuns(false);
  ASSERT_GE(rows.size(), 2U);
  for (const auto& [from, to] : rows) EXPECT_GE(to - from, kReadableDigitHeight);
  const auto widthOfRow = [&](std::pair<int, int> row) {
    // A label may fall into several runs when its digits stand further apart, so its width goes
    // from the start of the first run to the end of the last.
    const auto columns = LabelRuns(true, TRect{0, row.first, 106, row.second});
    return columns.empty() ? 0 : columns.back().second - columns.front().first;
  };
  const auto top = LabelRuns(true, TRect{0, rows.front().first, 106, rows.front().second});
  ASSERT_FALSE(top.empty());
  // At full size 4 digits are narrower than this label even after it has been set smaller, so a
  // cut 100000 would fail here.
  EXPECT_GT(top.back().second - top.front().first, 4 * InkWidth("0")) << "100000, whole";
  EXPECT_GT(widthOfRow(rows[0]), widthOfRow(rows[1])) << "the top end, 100000, over 80000";
  EXPECT_GT(top.front().first, 12) << "inside the face";
}

TEST_F(BarTest, LyingTitlesGiveWayToTheReadout) {
  Bar.SetSize({320, 106});
  Bar.SetOrient(boHorizontal);
  Bar.SetValue(5);
  const AnsiString longTitle = "Oil pressure at the front bearing";
  const struct {
    AnsiString First, Second;
  } cases[] = {{longTitle, ""}, {longTitle, "bar absolute"}, {"", longTitle}, {"Oil", longTitle}};
  for (const auto& [first, second] : cases) {
    SetTitles(first, second);
    SCOPED_TRACE(first + " / " + second);
    const TBitmap picture = Bar.Snapshot();
    const TRect readout = Find(clNavy);
    EXPECT_EQ(HiddenReadoutPixels(), 0);
    EXPECT_EQ(CountPixels(picture, clLime, readout), 0);
    const TRect left{0, readout.Top, readout.Left, readout.Bottom};
    const TRect right{readout.Right, readout.Top, 320, readout.Bottom};
    // Lime must appear on a side exactly when that side has a title. A long title may be
    // shortened, but it may neither push out the other one nor spill over to the empty side.
    EXPECT_EQ(CountPixels(picture, clLime, left) > 0, !first.empty());
    EXPECT_EQ(CountPixels(picture, clLime, right) > 0, !second.empty());
  }
}

TEST_F(BarTest, ACopyKeepsItsLookAndHistoryButStandsUprightWithoutTitles) {
  Bar.UseAveraging = true;
  Bar.SetAveraging(4);
  Bar.SetValue(8);
  // The average runs over 4 values that start at zero, so one 8 gives 8 / 4 = 2. The copy takes
  // over that history, and its own 8 below gives 16 / 4 = 4.
  EXPECT_EQ(Bar.GetDisplayValue(), 2);
  Bar.SetRng1(1);
  Bar.SetMrkerOn(true);
  // Taken before the titles and the turn, because this is the picture the copy has to match.
  const TBitmap upright = Bar.Snapshot();
  SetTitles("Oil", "bar");
  Bar.SetOrient(boHorizontal);

  TKVBar copy(nullptr, Bar);
  EXPECT_EQ(copy.GetParent(), &Form);
  EXPECT_EQ(copy.Snapshot(), upright);
  copy.SetValue(8);
  EXPECT_EQ(copy.GetDisplayValue(), 4);
}

}  // namespace
