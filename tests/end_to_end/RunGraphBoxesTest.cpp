/*
 * Exercises the boxes that float over the run graph: label boxes, the quick move box and the
 * magnifier. Menu keys choose a mode, desktop clicks and drags are aimed through the graph's own
 * conversion from values to pixels, and the outcome is read from the live model and from the
 * screen. The references into the page follow the graph as it changes, so values needed for a
 * later comparison are copied first.
 */
#include "gallery/pages/RunGraphPage.h"
#include "platform/core/Text.h"
#include "support/Desktop.h"
#include "support/Pictures.h"
#include "support/TemporaryFolder.h"
#include "support/UiTest.h"

namespace {

class RunGraphBoxesOnDesktop : public testing::Test {
 protected:
  RunGraphBoxesOnDesktop() { ShowOnDesktop(Page); }

  // By the access keys of the graph's menu.
  void Choose(const AnsiString& keys) {
    DesktopClick(Graph, {300, 10}, mbRight);
    Xdotool("key " + keys);
  }
  TPoint At(double speed, double power) const { return Graph.Graph2Screen(1, speed, power); }

  // Home and None stand before Page so that they are in place while it is built and outlive it.
  const TemporaryHome Home;
  const MessageBoxes None;
  TRunGraphPage Page{nullptr};
  TOVGraph& Graph = *Page.Graph;
  const TGraphModel& Model = Graph.GetModel();
};

TEST_F(RunGraphBoxesOnDesktop, TwoClicksBracketAnAreaAndAKeyMovesItsBound) {
  Choose("t a");
  ASSERT_TRUE(WaitUntil([&] { return Model.Area.TakesClicks(); }));
  // The higher speed is clicked first; the width must still come out positive, 5600 - 3600 = 2000,
  // give or take the rounding to pixels.
  DesktopClick(Graph, At(5600, 30));
  DesktopClick(Graph, At(3600, 30));
  const TAreaValues& power = Graph.GetData()->GetLine(0, 0)->AreaValues;
  ASSERT_TRUE(WaitUntil([&] { return power.Width > 0; }));
  EXPECT_NEAR(power.Width, 2000, 20);

  const TMultiLabel& box = Graph.GetLabelBoxes()[5];
  EXPECT_THAT(box.GetNameLabel(0)->GetCaption(),
              testing::EndsWith(Format("Power Area = %f", power.Area)));
  EXPECT_GT(CountPixels(DesktopPicture(box), Graph.GetLineColor(1, 0)), 20);

  // A copy, because the key changes the area behind the reference.
  const float before = power.Area;
  Xdotool("key Up");
  EXPECT_TRUE(WaitUntil([&] { return power.Area > before; }));
}

TEST_F(RunGraphBoxesOnDesktop, TheQuickMoveBoxPansAZoomedGraphAndIsMovedAndClosed) {
  TQMBox& box = *Graph.GetQuickMoveBox();
  Choose("t q");
  // Zooms to speeds 3000 to 4000 and powers 100 to 200, so the shown centre is (3500, 150).
  DesktopDrag(Graph, At(3000, 200), At(4000, 100));
  ASSERT_TRUE(WaitUntil([&] { return box.GetVisible(); }));
  const TAxisScale& speed = Model.Scales[kXAxis];
  const double span = speed.Shown.Span();

  Choose("p");
  // The box's conversion counts from below its title bar, so the bar's height is added to get a
  // point in the whole box.
  const auto spot = [&](double x, double y) {
    return box.Graph2Screen(1, x, y) + TPoint{0, box.GetTitleBar().Bottom};
  };
  // Takes the frame at its centre and carries it to (6000, 250). The graph must follow without a
  // change of zoom, hence the check that the span is the same.
  DesktopDrag(box, spot(3500, 150), spot(6000, 250));
  EXPECT_TRUE(WaitUntil([&] { return std::abs(speed.Shown.Center() - 6000) < 50; }));
  EXPECT_NEAR(speed.Shown.Span(), span, 0.1);
  EXPECT_NEAR(Model.Scales[1].Shown.Center(), 250, 5);

  const TPoint place = box.GetBoundsRect().TopLeft();
  // Held by the title bar, the box moves by (-200 - 100, 56 - 6) = (-300, 50).
  DesktopDrag(box, {100, 6}, {-200, 56});
  EXPECT_TRUE(WaitUntil([&] { return box.GetBoundsRect().TopLeft() == place + TPoint{-300, 50}; }));
  EXPECT_EQ(DesktopPicture(box).GetPixel({100, 6}), clBlue);
  // At the box's former place the graph must show again, with no title left behind.
  EXPECT_NE(DesktopPicture(Graph).GetPixel(place + TPoint{100, 6}), clBlue);

  // The close button is at the right end of the title bar; it also ends the graph's quick move
  // mode.
  DesktopClick(box, {box.GetWidth() - 4, 6});
  EXPECT_TRUE(WaitUntil([&] { return !box.GetVisible() && !Graph.QuickMove; }));
}

TEST_F(RunGraphBoxesOnDesktop, ALabelBoxIsDraggedIntoAnotherGraph) {
  TMultiLabel& box = Graph.GetLabelBoxes()[0];
  const TRect lower = Model.Layout.GraphRects[1];
  const TPoint grip{60, 8};
  const TPoint place = lower.TopLeft() + TPoint{300, 20};
  // Both points count from the box's corner, so the end is the grip plus the way to go. With the
  // box at (10, 20) and the place at (300, 420), the drag ends at (350, 408).
  DesktopDrag(box, grip, grip + place - box.GetBoundsRect().TopLeft());
  ASSERT_TRUE(WaitUntil([&] { return box.GraphIndex == 1; }));

  // The dropped position has to survive a redraw in the new graph, to within a pixel.
  Graph.DrawGraph();
  EXPECT_NEAR(box.GetLeft(), place.X, 1);
  EXPECT_NEAR(box.GetTop(), place.Y, 1);
  EXPECT_EQ(DesktopPicture(box).GetPixel({5, 8}), Graph.GetLineColor(0, 0));
}

TEST_F(RunGraphBoxesOnDesktop, TheMagnifiersMenuChoosesAnotherRun) {
  TMagBox& box = *Graph.GetMagBox();
  Choose("t m");
  DesktopClick(Graph, At(3200, 20));
  ASSERT_TRUE(WaitUntil([&] { return box.GetVisible(); }));
  // No red before the choice, so the red counted afterwards comes from the run chosen in the menu.
  EXPECT_EQ(CountPixels(DesktopPicture(box), clRed), 0);

  DesktopClick(box, {50, 50}, mbRight);
  // The key r opens the list of runs and Down goes from the first to the second, which has index
  // 1.
  Xdotool("key r Down Return");
  ASSERT_TRUE(WaitUntil([&] { return box.CurrentRun == 1; }));
  EXPECT_GT(CountPixels(DesktopPicture(box), clRed), 100);
}

}  // namespace
