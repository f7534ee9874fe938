/*
 * Checks the gauge that draws several bars against one scale, again by colours found in snapshots.
 * The fixture turns a scale value into a column and cuts single read-outs from the picture so that
 * they can be compared. The tests cover the bars and bands, the rules for thresholds and indices,
 * drawing held back by an update bracket, and the room that read-outs, labels and titles leave one
 * another.
 */
#include "gauges/bar/KVMultiBar.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

// At the initial size the plot runs from row 33 to row 259, and a bar is 48 rows thick.
class MultiBarTest : public UiTest {
 protected:
  // The rows of the third bar across the full width, used to restrict a search to it alone.
  static constexpr TRect kLastBar{0, 197, 480, 245};

  MultiBarTest() {
    Bars.SetClrTicks(clOlive);
    Bars.SetClrMrker(clFuchsia);
  }

  TRect Find(TColor color, std::optional<TRect> area = {}) {
    return BoundsOfColor(Bars.Snapshot(), color, area);
  }
  int ColumnOf(double value) {
    const TRect grid = Find(clOlive);
    // The width of the grid includes the column of its last line, hence the - 1 before the share
    // of the range from 0 to 8 is taken.
    return grid.Left + Truncate(value / 8 * (grid.Width() - 1));
  }
  // Drawing the snapshot shifted by (-18, -top) leaves just the 60 by 22 pixels that start at
  // column 18 and the given row, so read-outs of different bars can be compared as pictures.
  TBitmap ReadoutOf(int top) {
    TBitmap readout({60, 22});
    readout.GetCanvas()->Draw({-18, -top}, Bars.Snapshot());
    return readout;
  }

  TKVMultiBar& Bars = Place<TKVMultiBar>();
};

TEST_F(MultiBarTest, DrawsEachBarInItsRowAgainstTheSharedScale) {
  EXPECT_EQ(Find(clOlive).Top, 33);
  EXPECT_EQ(Find(clOlive).Bottom, 259);
  EXPECT_NEAR(Find(clGreen).Top, 122, 1) << "the first bar starts at 0";
  // The first column of the grid belongs to its line, so the fill starts one column after it.
  EXPECT_EQ(Find(clGreen, kLastBar), (TRect{ColumnOf(0) + 1, 197, ColumnOf(3), 245}));
  EXPECT_NEAR(Find(clFuchsia).Center().X, ColumnOf(2), 1);
  EXPECT_NEAR(Find(clFuchsia).Bottom, 33 + 28, 1);
  EXPECT_EQ(Bars.GetOrientation(), boHorizontal);
}

TEST_F(MultiBarTest, OutlinesTheBandsThatAreOn) {
  // Without bars and marker, any green left in the plot can only come from a band's outline.
  Bars.SetNumBars(0);
  Bars.SetMrkerOn(false);
  Bars.SetClr4(clBlue);
  EXPECT_TRUE(Find(clGreen).IsEmpty());

  Bars.SetRng1(2.25);
  Bars.SetRng3(6.25);
  EXPECT_EQ(Find(clGreen), (TRect{ColumnOf(0) + 1, 33, ColumnOf(2.25), 259}));
  // The second threshold is not set, so the yellow band runs on from 2.25 to the third threshold
  // at 6.25. The band between the second and third has no extent, and no red appears.
  EXPECT_EQ(Find(clYellow), (TRect{ColumnOf(2.25), 33, ColumnOf(6.25), 259}));
  EXPECT_EQ(Find(clBlue), (TRect{ColumnOf(6.25), 33, ColumnOf(8), 259}));
  EXPECT_TRUE(Find(clRed).IsEmpty());

  Bars.SetShwRngLines(false);
  EXPECT_TRUE(Find(clYellow).IsEmpty());
}

TEST_F(MultiBarTest, AThresholdOutOfOrderGoesToTheBottomOfTheScale) {
  const auto thresholds = [&] {
    return std::array{Bars.GetRange1(), Bars.GetRange2(), Bars.GetRange3()};
  };
  Bars.BeginUpdate();
  Bars.SetMinValue(-3);
  Bars.SetRng1(2);
  // The range from -3 is widened to a scale that starts at -4, and that is where a threshold lies
  // while it is off.
  EXPECT_EQ(thresholds(), (std::array{2., -4., -4.}));
  Bars.SetRng2(1);
  Bars.SetRng3(1);
  EXPECT_EQ(thresholds(), (std::array{2., -4., -4.}));
  Bars.SetRng2(4);
  Bars.SetRng3(6);
  EXPECT_EQ(thresholds(), (std::array{2., 4., 6.}));
  Bars.SetRng2(7);
  // Raising the second threshold to 7 puts the third, at 6, out of order. The one just set wins,
  // and the third drops to -4.
  EXPECT_EQ(thresholds(), (std::array{2., 7., -4.}));
}

TEST_F(MultiBarTest, TheReadoutsFollowTheTemplateAndTheLink) {
  Bars.GetDigitalDisplay()->SetBkgndClr(clMaroon);
  // The background begins one pixel inside the read-out's frame, whose corner is at (18, 221), the
  // spot that ReadoutOf(221) cuts out.
  EXPECT_EQ(Find(clMaroon, kLastBar).TopLeft(), (TPoint{19, 222}));
  EXPECT_NE(ReadoutOf(70), ReadoutOf(221));
  Bars.SetDLink(dlMarker);
  // Linked to the marker, the read-outs all show the same number, so the first and last look
  // alike.
  EXPECT_EQ(ReadoutOf(70), ReadoutOf(221));
}

TEST_F(MultiBarTest, OneDrawingIsEnoughToMakeRoomForWiderReadouts) {
  Bars.SetTitle2({});
  Bars.SetMaxValue(50000);
  // The first picture after the change must already have the final layout. If the room for wider
  // read-outs were found only while drawing, the drawing after ReInit would differ.
  const TBitmap first = Bars.Snapshot();
  Bars.ReInit();
  EXPECT_EQ(Bars.Snapshot(), first);
  EXPECT_LT(Find(clNavy).Right, Find(clOlive).Left);
}

TEST_F(MultiBarTest, AnUpdateBracketHoldsDrawingBack) {
  const TBitmap before = Bars.Snapshot();
  Bars.BeginUpdate();
  Bars.SetCurValue(0, 7);
  // The valid indices are 0 to 19, and a write outside them is dropped. Value 19 still holds its
  // initial 20 below, and reading index 20 gives 0. The number of bars is limited to 20 as well.
  Bars.SetCurValue(20, 7);
  Bars.SetCurValue(-1, 7);
  Bars.SetNumBars(25);
  EXPECT_EQ(Bars.Snapshot(), before);
  Bars.EndUpdate();
  EXPECT_NE(Bars.Snapshot(), before);
  EXPECT_EQ(Bars.GetCurValue(19), 20);
  EXPECT_EQ(Bars.GetCurValue(20), 0);
  EXPECT_EQ(Bars.GetNumBars(), 20);
}

TEST_F(MultiBarTest, ScaleLabelsNeverRunTogether) {
  Bars.SetMaxValue(10000);
  const TRect grid = Find(clOlive);
  const TRect row{16, grid.Bottom + 1, 464, 304};  // inside the frame
  const int widest = MeasureText(Bars.GetLabelValueFont(), "10000").Width;
  const auto labels = InkStretches(Bars.Snapshot(), clBlack, row, 6);
  EXPECT_GE(labels.size(), 3U);
  // Two labels that ran together would form one stretch wider than the widest single label.
  for (const TRect& label : labels) EXPECT_LE(label.Width(), widest + 1);
}

TEST_F(MultiBarTest, ItsReadoutsShowWholeHoweverTall) {
  Bars.GetDigitalDisplay()->SetBkgndClr(clTeal);
  Bars.GetDigitalDisplay()->SetOutlnClr(clRed);
  Bars.GetDigitalDisplay()->SetFFracHeight(0.5);
  Bars.SetMaxValue(100000);
  const TRect inside = Find(clTeal);
  EXPECT_GT(inside.Width(), 0);
  EXPECT_GT(Find(clRed).Right, inside.Right) << "the frame's right edge shows";

  // Down the frames' left edges: one whole frame for each bar, none covering another, and none
  // covered by a legend title or cut off by the face.
  const TBitmap picture = Bars.Snapshot();
  const int left = Find(clRed).Left;
  std::vector<int> heights;
  // The loop goes one row past the picture, so a frame that touches the last row is still closed
  // and counted; std::exchange hands over its height and resets the run for the next one.
  for (int y = 0, run = 0; y <= 320; ++y) {
    if (y < 320 && CountPixels(picture, clRed, TRect{left, y, left + 1, y + 1}) > 0) {
      ++run;
    } else if (run > 0) {
      heights.push_back(std::exchange(run, 0));
    }
  }
  ASSERT_EQ(heights.size(), 3U) << testing::PrintToString(heights);
  EXPECT_GT(heights.front(), 10);
  EXPECT_THAT(heights, testing::Each(heights.front()));
}

// Where the legend titles are taller than the pitch of the bars, the read-outs keep a readable
// height, and a title that one would reach gives way to it.
TEST_F(MultiBarTest, ItsReadoutsStayReadableAndTitlesGiveWay) {
  Bars.GetDigitalDisplay()->SetBkgndClr(clTeal);
  Bars.GetDigitalDisplay()->SetOutlnClr(clRed);
  Bars.SetTitle2({"Front", "Middle", "Rear"});
  TFont font = Bars.GetTitleFont();
  font.Color = clLime;
  Bars.SetTtlFont(font);
  for (int bar = 0; bar < 3; ++bar) Bars.SetCurValue(bar, 6.25);
  const struct {
    TSize Size;
    bool Titled;
  } cases[] = {{{400, 200}, true}, {{400, 240}, true},  {{455, 220}, true},
               {{300, 160}, true}, {{400, 200}, false}, {{400, 160}, false}};
  for (const auto& [size, titled] : cases) {
    Bars.SetTitle1(titled ? "Wheels" : "");
    Bars.SetSize(size);
    SCOPED_TRACE(testing::PrintToString(size) + (titled ? " titled" : ""));
    const TBitmap picture = Bars.Snapshot();
    const int left = Find(clRed).Left;
    std::vector<TRect> frames;
    for (int y = 0, run = 0; y <= size.Height; ++y) {
      if (y < size.Height && CountPixels(picture, clRed, TRect{left, y, left + 1, y + 1}) > 0) {
        ++run;
      } else if (run > 0) {
        // The run ended at the row above y, so the frame covers the rows from y - run up to, but
        // not including, y.
        frames.push_back(TRect{left, y - run, Find(clRed).Right, y});
        run = 0;
      }
    }
    ASSERT_EQ(frames.size(), 3U);
    for (const TRect& frame : frames) {
      EXPECT_GE(frame.Height(), DigitalDisp::GetReadableHeight());
      EXPECT_EQ(frame.Height(), frames.front().Height());
      // One row is added above and below, so a title that merely touches a read-out fails too.
      EXPECT_EQ(CountPixels(picture, clLime, frame.Inflated(0, 1)), 0) << "no title on a read-out";
    }
    // Dropping all titles would satisfy the check above, so some lime has to remain.
    EXPECT_GT(CountPixels(picture, clLime), 0) << "the titles that have room still show";
  }
}

TEST_F(MultiBarTest, ACopyKeepsEveryValueAndHistory) {
  Bars.SetNumBars(5);
  Bars.UseAveraging = true;
  Bars.SetAveraging(2);
  Bars.SetCurValue(0, 6);
  Bars.SetCurValue(1, 4);

  TKVMultiBar copy(nullptr, Bars);
  EXPECT_EQ(copy.GetNumBars(), 5);
  // Each history starts with zeros, so over two values 6 gives 3 and 4 gives 2. The copy carries
  // the history on: another 4 fills the window and the average becomes 4, while a bar never set
  // keeps its initial 5.
  EXPECT_EQ(copy.GetCurValue(0), 3);
  EXPECT_EQ(copy.GetCurValue(1), 2);
  EXPECT_EQ(copy.GetCurValue(4), 5);
  EXPECT_TRUE(copy.GetTitleSecondary().empty());
  copy.SetCurValue(1, 4);
  EXPECT_EQ(copy.GetCurValue(1), 4);
}

}  // namespace
