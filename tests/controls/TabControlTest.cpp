/*
 * Checks how the tab control paints its row of tabs, picks one on a click and places its children.
 * The fixture records the control's events as text, and Click hands the record over and empties
 * it, so that each expectation sees the events of one click alone.
 */
#include "controls/KVGradTabControl.h"
#include "platform/core/Text.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

class TabControlTest : public UiTest {
 protected:
  TabControlTest() {
    Tabs.SetTabs({"A", "B", "C"});
    Tabs.OnChanging = [this](TObject*, bool& allow) {
      Events.push_back("changing");
      allow = Allow;
    };
    Tabs.OnChange = [this](TObject*) { Events.push_back(Format("now %d", Tabs.GetTabIndex())); };
    Tabs.OnMouseDown = [this](auto...) { Events.push_back("down"); };
  }

  TStringList Click(TPoint point, TMouseButton button = mbLeft) {
    ClickMouse(Tabs, point, button);
    return std::exchange(Events, {});
  }

  TKVGradTabControl& Tabs = Place<TKVGradTabControl>();
  TStringList Events;
  bool Allow = true;
};

TEST_F(TabControlTest, SharesItsWidthAmongTheTabs) {
  Tabs.SetActiveTabGradKind(GradKind::gSolid);
  Tabs.SetActiveTabBoarderKind(BoarderKind::bNone);
  Tabs.SetColorActiveFace(clRed);
  Tabs.SetInactiveTabBoarderKind(BoarderKind::bSolid);
  Tabs.SetBoarderColor(clBlue);
  Tabs.SetTabIndex(1);
  TBitmap picture = Tabs.Snapshot();
  // Of the 200 pixels 5 are kept free on either side, and 190 / 3 gives 63. Tab 1 thus runs from 5
  // + 63 = 68 to 131, and the row ends at 194.
  EXPECT_EQ(Tabs.GetTabWidth(), 63);
  EXPECT_EQ(BoundsOfColor(picture, clRed), (TRect{68, 0, 131, 20}));
  EXPECT_EQ(BoundsOfColor(picture, clBlue), (TRect{5, 0, 194, 20}));
  EXPECT_NEAR(BoundsOfInk(picture, clRed, TRect{68, 0, 131, 20}).Center().X, 99, 2);

  // There is no tab 3, so none is drawn as active.
  Tabs.SetTabIndex(3);
  EXPECT_EQ(CountPixels(Tabs.Snapshot(), clRed), 0);
}

TEST_F(TabControlTest, PaintsNothingUpToTenPixelsWide) {
  auto& narrow = Place<TKVGradTabControl>({300, 0, 310, 50});
  EXPECT_EQ(CountPixels(narrow.Snapshot(), clWhite), 10 * 50);
}

TEST_F(TabControlTest, SelectsTheTabUnderAnyButton) {
  // 68 and 130 are the first and last pixel of tab 1, and choosing it again is reported again. At
  // x = 5 no tab is hit yet.
  EXPECT_EQ(Click({68, 19}), (TStringList{"changing", "now 1", "down"}));
  EXPECT_EQ(Click({130, 0}), (TStringList{"changing", "now 1", "down"}));
  EXPECT_EQ(Click({193, 5}, mbRight), (TStringList{"changing", "now 2", "down"}));
  for (const TPoint beside : {TPoint{5, 5}, {194, 5}, {20, 20}}) {
    EXPECT_EQ(Click(beside), TStringList{"down"});
  }
}

TEST_F(TabControlTest, LetsTheHostRefuseOrDestroyIt) {
  Allow = false;
  EXPECT_EQ(Click({100, 5}), (TStringList{"changing", "down"}));
  EXPECT_EQ(Tabs.GetTabIndex(), 0);

  Tabs.OnChanging = [this](TObject*, bool&) { Tabs.Free(); };
  // Once its own handler has destroyed the control, neither the change nor the button event may
  // follow.
  EXPECT_EQ(Click({100, 5}), TStringList{});
}

TEST_F(TabControlTest, AlignsItsChildrenBelowTheTabs) {
  auto& page = Place<TPanel>();
  page.SetParent(&Tabs);
  page.SetAlign(alClient);
  EXPECT_EQ(page.GetBoundsRect(), (TRect{5, 25, 195, 195}));
}

}  // namespace
