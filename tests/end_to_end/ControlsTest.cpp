/*
 * Drives the gallery page on an X desktop with mouse input and a window resize, then checks the
 * controls' state and that the screen shows the same picture. The X server works asynchronously,
 * so the screen and the window size are polled and not read once.
 */
#include "gallery/pages/ControlsPage.h"
#include "platform/core/Text.h"
#include "support/Desktop.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

class ControlsOnDesktop : public testing::Test {
 protected:
  ControlsOnDesktop() { ShowOnDesktop(Page); }

  // Waits for the X server to show the control as it has painted itself.
  static bool IsOnScreen(TControl& control) {
    return WaitUntil([&] { return DesktopPicture(control) == control.Snapshot(); });
  }

  MessageBoxes None;
  TControlsPage Page{nullptr};
};

TEST_F(ControlsOnDesktop, TheCaretIsDraggedAndStepped) {
  TKVGradProgressBar& bar = *Page.Enrichment;
  // The track starts 4 pixels in and is 8 pixels shorter than the bar, so the value 50 lies in the
  // middle.
  const auto pointOf = [&](int value) {
    return TPoint{4 + (bar.GetWidth() - 8) * value / 100, 19};
  };
  DesktopDrag(bar, pointOf(bar.GetValueCurrent()), pointOf(25));
  EXPECT_EQ(bar.GetValueCurrent(), 25);
  EXPECT_EQ(Page.Status->GetPanels()[1].Text, "Enrichment 25 %");
  EXPECT_TRUE(IsOnScreen(bar));

  // A click steps the value towards the place and need not reach 90, hence the loose checks.
  DesktopClick(bar, pointOf(90));
  EXPECT_GT(bar.GetValueCurrent(), 25);
  EXPECT_EQ(bar.GetValueCurrent() % bar.StepSize, 0);
}

TEST_F(ControlsOnDesktop, ATabIsSwitchedAndOneOfItsPointsDragged) {
  DesktopClick(*Page.Tabs, {Page.Tabs->GetWidth() / 2, 10});
  ASSERT_EQ(Page.Tabs->GetTabIndex(), 1);

  TSimpleGraph& graph = *Page.Graph;
  const TGraphPoints& trim = *graph.GetPointsByIndex(0);
  // Taken before the drag, so that both of its ends are measured on the same axis.
  const simple_graph::Mapping mapping = graph.GetData().GetMapping(trim, graph.GetPlotRect());
  DesktopDrag(graph, mapping.ToPixel(trim.X[3], trim.Y[3]), mapping.ToPixel(trim.X[3], -12));
  EXPECT_EQ(trim.Y[3], -12);
  EXPECT_TRUE(IsOnScreen(*Page.Tabs));
}

TEST_F(ControlsOnDesktop, EverythingScalesWithTheWindow) {
  const TRect designed = Page.Board->GetBoundsRect();
  const TSize half{Page.GetWidth() / 2, Page.GetHeight() / 2};
  Xdotool(Format("getactivewindow windowsize %d %d", half.Width, half.Height));
  ASSERT_TRUE(WaitUntil([&] { return Page.GetClientSize() == half; }));

  EXPECT_EQ(Page.Board->GetBoundsRect(),
            (TRect{designed.Left / 2, designed.Top / 2, designed.Right / 2, designed.Bottom / 2}));
  EXPECT_EQ(Page.Grid->GetColWidth(0), 31);
  EXPECT_EQ(Page.Status->GetPanels()[0].Width, 85);
  EXPECT_TRUE(IsOnScreen(*Page.Board));
}

}  // namespace
