/*
 * Draws a grid and a status bar into bitmaps and measures where lines and text show up in them, so
 * that sizes are checked as painted. One grid test goes by the getters alone, and the last test
 * runs the shared property checks.
 */
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/StringGrid.h"
#include "support/Pictures.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"

namespace {

using StringGridTest = UiTest;
using StatusBarTest = UiTest;

TEST_F(StringGridTest, ShowsItsCellsAtTheirSizesBetweenLinesOfAnyWidth) {
  auto& grid = Place<TStringGrid>({0, 0, 400, 300});
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetGridLineWidth(3);
  grid.SetColWidth(1, 100);
  grid.SetRowHeight(0, 40);
  grid.SetCell(1, 1, "Text");
  const TBitmap picture = grid.Snapshot();
  const TRect lines = BoundsOfColor(picture, clSilver, TRect{1, 1, 399, 299});
  // Column 0 and row 1 keep their defaults of 64 and 24, which makes 170 by 70 with a line of 3
  // after each column and row.
  EXPECT_EQ(lines.Size(), (TSize{64 + 3 + 100 + 3, 40 + 3 + 24 + 3}));

  const TRect cell = TRect::At(lines.TopLeft() + TPoint{67, 43}, {100, 24});
  EXPECT_FALSE(BoundsOfInk(picture, clWindow, cell).IsEmpty());
  grid.SetCell(1, 1, "");
  EXPECT_TRUE(BoundsOfInk(grid.Snapshot(), clWindow, cell).IsEmpty());
}

TEST_F(StringGridTest, GivesItsDefaultSizeToEveryColumnAndIgnoresThoseItLacks) {
  auto& grid = Place<TStringGrid>();
  grid.SetColWidth(1, 100);
  grid.SetDefaultColWidth(30);
  // There is no column 5 yet, so this width and the cell text are dropped, not kept until the
  // column appears.
  grid.SetColWidth(5, 100);
  grid.SetCell(5, 0, "Outside");
  grid.SetColCount(6);
  EXPECT_EQ(grid.GetColWidth(1), 30);
  EXPECT_EQ(grid.GetColWidth(5), 30);
  EXPECT_EQ(grid.GetColWidth(-1), 0);
  EXPECT_EQ(grid.GetCell(5, 0), "");
}

TEST_F(StatusBarTest, ShowsItsPanelsAtTheirWidthsOrOneSimpleText) {
  auto& bar = Place<TStatusBar>();
  bar.SetPanels({{"", 100}, {"", 10}});
  const auto textLeft = [&] {
    Application().ProcessMessages();
    const TBitmap picture = bar.Snapshot();
    return BoundsOfInk(picture, picture.GetPixel({600, 11}), TRect{250, 8, 650, 16}).Left;
  };
  bar.SetPanelText(1, "Second");
  bar.SetPanelWidth(0, 300);
  const int before = textLeft();
  bar.SetPanelWidth(0, 350);
  EXPECT_EQ(textLeft(), before + 50);
  bar.SetSimplePanel(true);
  // The simple text was not set, so no ink is found and the empty rectangle has its Left at 0.
  EXPECT_EQ(textLeft(), 0);
}

TEST(GridAndStatusBar, SurviveHostileValuesAndAFormFile) {
  for (const TClassInfo* info : {&TStringGrid::Class(), &TStatusBar::Class()}) {
    ExpectSurvivesHostileValues(*info);
    ExpectSurvivesFormFile(*info);
  }
}

}  // namespace
