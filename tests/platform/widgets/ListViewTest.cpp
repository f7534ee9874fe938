/*
 * Clicks and keys a list view and compares its selection reports with the state of the QTreeWidget
 * beneath it. The fixture fills three rows before it hooks up the handler, which notes each change
 * as a sign and a row, such as "+2". Later tests change the list from outside or from within that
 * handler.
 */
#include <QTreeWidget>

#include "platform/core/Text.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/ui/QtBridge.h"
#include "platform/widgets/ListView.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using testing::ElementsAre;

class ListViewTest : public UiTest {
 protected:
  ListViewTest() {
    List.SetColumns({"Run", "Date"});
    for (const char* caption : {"a", "b", "c"}) List.AddItem({caption, {"today"}});
    List.OnSelectItem = [this](TObject*, int item, bool selected) {
      Reports.push_back(Format("%s%d", selected ? "+" : "-", item));
    };
  }

  QTreeWidget& Widget() { return static_cast<QTreeWidget&>(*WidgetOf(List)); }

  void ClickItem(int item, TShiftState keys = {}) {
    // Lets pending layout finish, so that the rectangle asked for next is the one on screen.
    Application().ProcessMessages();
    const QPoint middle = Widget().visualItemRect(Widget().topLevelItem(item)).center();
    // Item rectangles count from the viewport, while the click is given relative to the whole
    // list.
    ClickMouse(List, FromQt(Widget().viewport()->mapToParent(middle)), mbLeft, keys);
  }

  TListView& List = Place<TListView>({10, 10, 310, 210});
  TStringList Reports;
};

TEST_F(ListViewTest, ReportsEachItemThatGainsOrLosesTheSelection) {
  ClickItem(2);
  ClickItem(0);
  PressKey(vkDown);
  ClickItem(2, {ssCtrl});
  List.SetSelected(1, false);
  List.SetSelected(7, true);
  // The first click gives +2, the second -2 and +0, Down -0 and +1, and the click with Ctrl just
  // +2. Deselecting row 1 in code reports -1, and row 7 does not exist, so it reports nothing.
  EXPECT_THAT(Reports, ElementsAre("+2", "-2", "+0", "-0", "+1", "+2", "-1"));
}

TEST_F(ListViewTest, TheSelectionStaysWithItsItemWhenAnotherIsDeleted) {
  ClickItem(1);
  List.DeleteItem(0);
  EXPECT_TRUE(List.IsSelected(0));
  ASSERT_EQ(Widget().selectedItems().size(), 1);
  EXPECT_EQ(Widget().selectedItems()[0]->text(0), "b");
  EXPECT_EQ(Widget().selectedItems()[0]->text(1), "today");

  List.ClearItems();
  EXPECT_EQ(Widget().topLevelItemCount(), 0);
  EXPECT_THAT(Reports, ElementsAre("+1"));
}

TEST_F(ListViewTest, AHandlerMayEmptyTheListWhileTheSelectionMoves) {
  ClickItem(0);
  List.OnSelectItem = [&](TObject*, int item, bool) {
    // The move from row 0 to row 2 makes more than one report. Once the first has emptied the
    // list, no report may follow for a row that is gone.
    EXPECT_NE(List.GetItem(item), nullptr);
    List.ClearItems();
  };
  ClickItem(2);
  EXPECT_EQ(List.GetItemCount(), 0);
}

TEST_F(ListViewTest, ItemsFollowTheirImages) {
  TImageList images(nullptr);
  List.SetSmallImages(&images);
  // The index is set before the list has an image for it; adding the image later has to renew the
  // icon.
  List.SetItem(1, {.ImageIndex = 0});
  EXPECT_TRUE(Widget().topLevelItem(1)->icon(0).isNull());

  TBitmap swatch({16, 16});
  swatch.GetCanvas()->SetPixel({3, 3}, clRed);
  images.Add(swatch);
  EXPECT_EQ(Widget().topLevelItem(1)->icon(0).pixmap(16).toImage().pixelColor(3, 3), Qt::red);
}

TEST(ListViewProperties, SurviveHostileValuesAndAFormFile) {
  ExpectSurvivesHostileValues(TListView::Class());
  ExpectSurvivesFormFile(TListView::Class());
}

}  // namespace
