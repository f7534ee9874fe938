/*
 * Works the run graph itself with the mouse and keys: zooming, panning, moving the split, picking
 * a line, stepping the cursor and changing the x channel. The fixture hides the label boxes and
 * shows the page, and the tests wait on the graph's live model after their input. The last test
 * also has to answer a modal dialog, which it does from a timer while the menu's click is still
 * being handled.
 */
#include "gallery/pages/DynoRuns.h"
#include "gallery/pages/RunGraphPage.h"
#include "platform/ui/Timer.h"
#include "rungraph/gears/GearSelector.h"
#include "support/Desktop.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

// Searches the owned components depth first, testing a component before what it owns, and answers
// null while no such dialog exists.
TGearSelector* FindDialog(const TComponent& owner) {
  for (TComponent* component : owner.GetComponents()) {
    if (auto* dialog = dynamic_cast<TGearSelector*>(component)) return dialog;
    if (TGearSelector* dialog = FindDialog(*component)) return dialog;
  }
  return nullptr;
}

class RunGraph : public testing::Test {
 protected:
  RunGraph() {
    Graph.SetLabelType(0);  // no box lies in the way of the mouse
    ShowOnDesktop(Page);
  }

  TPoint At(double speed, double power) const { return Graph.Graph2Screen(1, speed, power); }
  TAxisRange ShownSpeeds() const { return Model.Scales[kXAxis].Shown; }
  int CountOnScreen(TColor color) const { return CountPixels(DesktopPicture(Graph), color); }
  // Step by step, or the moves would be merged into the one that only starts the drag.
  void Drag(TPoint from, TPoint to) {
    Xdotool(PointerTo(Graph, from) + "sleep 0.4 mousedown 1");
    Xdotool(PointerTo(Graph, TRect{from.X, from.Y, to.X, to.Y}.Center()));
    Xdotool(PointerTo(Graph, to));
    Xdotool("mouseup 1");
  }

  MessageBoxes None;
  // Graph and Model refer to objects inside the page, so it has to be built before them.
  TRunGraphPage Page{nullptr};
  TOVGraph& Graph = *Page.Graph;
  const TGraphModel& Model = Graph.GetModel();
};

TEST_F(RunGraph, ZoomsPansAndDragsTheSplit) {
  // The corners of the drag become the new bounds: speeds 3000 to 5000, within the error of a
  // pixel.
  Drag(At(3000, 300), At(5000, 100));
  ASSERT_TRUE(WaitUntil([&] { return !Graph.GetAutoScaling(); }));
  EXPECT_NEAR(ShownSpeeds().Min, 3000, 20);
  EXPECT_NEAR(ShownSpeeds().Max, 5000, 20);

  Graph.ZoomMode = zmPan;
  // Pulling the picture 1000 to the left brings higher speeds into view, so the minimum goes from
  // 3000 to 4000.
  Drag(At(4500, 120), At(3500, 120));
  EXPECT_TRUE(WaitUntil([&] { return std::abs(ShownSpeeds().Min - 4000) < 30; }));

  // A copy of the layout before the drag, as the model's own rectangle changes with the split.
  const TRect upper = Model.Layout.GraphRects[0];
  // Five pixels below the upper graph lies the bar between the two graphs.
  const TPoint bar{upper.Center().X, upper.Bottom + 5};
  Drag(bar, bar - TPoint{0, 120});
  EXPECT_TRUE(WaitUntil([&] { return Model.Layout.GraphRects[0].Bottom < upper.Bottom - 110; }));
}

TEST_F(RunGraph, PicksALineAndStepsTheCursor) {
  const TChannel& power = *Graph.GetData()->GetLine(2, 0);
  const int sample = power.GetCurrentSegment().End - 50;
  // Counted while the line is still thin; picking it doubles the pen's width and must add more
  // than a quarter to its green pixels.
  const int thin = CountOnScreen(clGreen);
  DesktopClick(Graph, At(power.XData->at(sample), power.YData->at(sample)));
  ASSERT_TRUE(WaitUntil([&] { return Graph.GetDataPen(2, 0)->Width == 2; }));
  EXPECT_TRUE(WaitUntil([&] { return CountOnScreen(clGreen) > thin * 5 / 4; }));

  DesktopClick(Graph, At(5700, 70));
  ASSERT_TRUE(WaitUntil([&] { return Model.Cursor.On; }));
  // The click is only as exact as a pixel, yet the keys must bring the cursor to 6200 within a
  // thousandth.
  Xdotool("key Up Right Right");
  EXPECT_TRUE(WaitUntil([&] { return std::abs(Model.Cursor.X - 6200) < 1e-3; })) << Model.Cursor.X;
}

TEST_F(RunGraph, ChangesTheXChannelThroughTheGearDialog) {
  // The dialog's loop runs inside the menu's click, so it is answered from a timer.
  TTimer answer(nullptr);
  answer.SetInterval(20);
  answer.OnTimer = [&](TObject*) {
    TGearSelector* dialog = FindDialog(Graph);
    // The timer keeps firing until the dialog is there.
    if (!dialog) return;
    // Off before the clicks are sent, so that a later tick cannot answer the dialog a second time.
    answer.SetEnabled(false);
    ShowOnDesktop(*dialog);
    const TControl& gears = *dialog->GetControls().back();
    DesktopClick(gears, {40, gears.GetHeight() / 3 - 2});
    DesktopClick(*dialog->OKBtn, {10, 10});
  };

  DesktopClick(Model.AxisButtons[kXAxis], {30, 8});
  // The keys would go astray if they were sent before the menu is open.
  ASSERT_TRUE(WaitUntil([] { return !OpenMenuCaptions().empty(); }));
  Xdotool("key Up Return");
  ASSERT_TRUE(WaitUntil([&] { return ShownSpeeds().Max > 100; }));
  EXPECT_EQ(Graph.GetData()->XChannelID, dcRoadSpeed);
  // The gear chosen in the dialog shows up as the ratio in the third run's row.
  EXPECT_EQ(Page.RunList->GetItem(2)->SubItems.back(), "2.10");
  EXPECT_LT(Graph.GetData()->GetLine(2, 0)->XMax, 105);
}

}  // namespace
