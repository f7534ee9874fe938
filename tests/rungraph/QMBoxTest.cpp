/*
 * Checks the miniature that shows the full extent of the runs beside a manually scaled graph. The
 * fixture switches it on, View gives the graph a manual range, and mouse input on the miniature
 * then zooms, pans or moves it. The results are read from the graph's axis ranges and from the
 * miniature's pixels. Distances follow from its size: with 120 x 80 pixels for a strip of 0 to
 * 100, one unit is 1.2 pixels wide and 0.8 high.
 */
#include "rungraph/GraphFixture.h"
#include "rungraph/interaction/ZoomBox.h"
#include "support/PublishedProperties.h"

namespace {

using testing::IsEmpty;

// The miniature is 120 x 80 for each graph, so a pixel is a little more than one unit of 100.
class QMBoxTest : public GraphTest {
 protected:
  // Height of the title bar. Graph2Screen counts from below the bar, while mouse positions and
  // snapshots count from its top, so this has to be added to go from one to the other.
  static constexpr int kTitle = 13;

  QMBoxTest() { Graph.QuickMove = true; }

  // Gives X one range and the remaining axes another. Automatic scaling and snapping go off first,
  // so the ranges stand as given and the view counts as manual, which the miniature needs to show
  // at all.
  void View(TAxisRange x, TAxisRange y) {
    Graph.SetAutoScale(false);
    Graph.SetSnapToScale(false);
    Graph.manScale(kXAxis, x);
    for (int axis = 1; axis < kNumAxes; ++axis) Graph.manScale(axis, y);
    Graph.ReInit();
  }

  TPoint Spot(double x, double y, int axis = 1) const {
    return Box.Graph2Screen(axis, x, y) + TPoint{0, kTitle};
  }
  int CountIn(const TRect& area, TColor color) const {
    return CountPixels(Box.Snapshot(), color, area);
  }
  int CountAround(TPoint point, TColor color) const {
    return CountIn(TRect::At(point, {1, 1}).Inflated(1, 1), color);
  }

  TQMBox& Box = *Graph.GetQuickMoveBox();
};

TEST_F(QMBoxTest, ShowsWhileThereAreRunsAndTheViewIsManual) {
  View({20, 40}, {20, 40});
  EXPECT_FALSE(Box.GetVisible());
  AddRun({{0, 0, 100}});
  EXPECT_TRUE(Box.GetVisible());
  Graph.SetAutoScale(true);
  Graph.DrawGraph();
  EXPECT_FALSE(Box.GetVisible());

  Drag(At(30, 70), At(60, 30));
  ASSERT_TRUE(Box.GetVisible());
  // The spot is at the right end of the title bar and closes the miniature, which also switches
  // the graph's QuickMove off.
  ClickMouse(Box, {Box.GetWidth() - 3, 5});
  EXPECT_FALSE(Graph.QuickMove);
  EXPECT_FALSE(Box.GetVisible());
}

TEST_F(QMBoxTest, EachStripShowsItsOwnGraphsLinesOnTheirOwnAxes) {
  Graph.SetWidth(500);
  Graph.SetNumGraphs(3);
  Graph.SetForceScale(false);
  AddRun({{0, 0, 100}, {3, 5000, 1000}});
  View({0, 10}, {0, 10});
  EXPECT_EQ(Box.GetClientSize(), (TSize{100, 200 + kTitle}));
  // Three strips share 200 pixels, so the second runs from 66 to 133. Axis 4 belongs to it and
  // covers 1000 to 5000: the lowest value lies at 133 and the highest at 66.
  EXPECT_EQ(Box.Graph2Screen(4, 50, 1000), (TPoint{50, 133}));
  EXPECT_DOUBLE_EQ(Box.Position(4, 66), 5000);

  const TColor left = Graph.GetLineColor(0, 0);
  const TColor right = Graph.GetLineColor(0, 1);
  EXPECT_GT(CountAround(Spot(70, 70), left), 0);
  // The right line falls from 5000 to 1000, so at X = 75 it has come down to 5000 - 0.75 * 4000 =
  // 2000.
  EXPECT_GT(CountAround(Spot(75, 2000, 4), right), 0);
  EXPECT_EQ(CountAround(Spot(15, 15), left), 0);  // the line starts at the third sample
  EXPECT_EQ(CountIn({0, 66 + kTitle, 100, 200 + kTitle}, left), 0);
  EXPECT_EQ(CountIn({0, kTitle, 100, 66 + kTitle}, right), 0);
}

TEST_F(QMBoxTest, TheRangesFollowTheGraphsOptions) {
  AddRun({{0, -10, 50}, {1, 0, 20}});
  Graph.SetBuffer(10);
  Graph.SetShowNegative(false);
  View({0, 10}, {0, 10});
  for (const int axis : {1, 2}) {
    EXPECT_DOUBLE_EQ(Box.Position(axis, 80), 0);
    // The values span -10 to 50, and 10 percent of 60 added on top gives 56; the lower end stops
    // at 0 because negatives are not shown. Without the forced common scale below, axis 2 has its
    // own 0 to 20 and ends at 22.
    EXPECT_DOUBLE_EQ(Box.Position(axis, 0), 56);
  }
  Graph.SetForceScale(false);
  EXPECT_DOUBLE_EQ(Box.Position(2, 0), 22);
}

TEST_F(QMBoxTest, FramesThePartShownAndMarksATinyOneWithACross) {
  Graph.SetColorGrid(clLime);
  AddRun({{0, 0, 100}});
  View({25, 75}, {50, 75});
  // X from 25 to 75 becomes pixels 30 to 90, and Y from 50 to 75 becomes 20 to 40. A one-pixel
  // frame of 60 x 20 has two rows of 60 and two columns of 18 between them.
  EXPECT_EQ(CountIn({30, 20 + kTitle, 90, 40 + kTitle}, clLime), 2 * (60 + 18));
  EXPECT_EQ(CountIn(Box.GetClientRect(), clLime), 2 * (60 + 18));

  View({50, 55}, {50, 55});
  // The frame alone would be 6 pixels wide here, so 40 in the middle row can only come from the
  // cross.
  EXPECT_EQ(CountIn({0, 38 + kTitle, 120, 39 + kTitle}, clLime), 40);
}

TEST_F(QMBoxTest, ABoxDrawnInTheMiniatureZoomsTheGraphOfItsStrip) {
  Graph.SetNumGraphs(2);
  AddRun({{0, 0, 100}, {2, 0, 8}});
  View({0, 10}, {0, 10});
  // A box of 7 x 7 pixels is too small to count as a zoom and leaves the view alone.
  DragMouse(Box, {30, 100 + kTitle}, {37, 107 + kTitle});
  EXPECT_EQ(Shown(kXAxis), (TAxisRange{0, 10}));

  PressMouse(Box, {90, 100 + kTitle});
  const TBitmap plain = Box.Snapshot();
  MoveMouse(Box, {30, 140 + kTitle});
  EXPECT_FALSE(Box.Snapshot() == plain);
  EXPECT_EQ(Screen().GetCursor(), kMagnifierCursor);
  ReleaseMouse(Box, {10, 20 + kTitle});  // the band does not follow into another strip
  // The box spans 30 to 90 of 120 pixels, thus 25 to 75. In the second strip, 100 and 140 lie a
  // quarter from the top and the bottom of 0 to 8, which gives 2 to 6. The first graph's Y axis
  // keeps its range.
  EXPECT_EQ(Shown(kXAxis), (TAxisRange{25, 75}));
  EXPECT_EQ(Shown(3), (TAxisRange{2, 6}));
  EXPECT_EQ(Shown(1), (TAxisRange{0, 10}));
  EXPECT_EQ(Screen().GetCursor(), crDefault);
  EXPECT_TRUE(Graph.Focused());

  Graph.Unzoom();
  EXPECT_EQ(Shown(kXAxis), (TAxisRange{0, 10}));
}

TEST_F(QMBoxTest, PanningCentresTheViewOnThePointerAndKeepsItsExtent) {
  AddRun({{0, 0, 100}});
  View({0, 20}, {0, 40});
  Graph.SetSnapToScale(true);
  Graph.ZoomMode = zmNone;
  ClickMouse(Box, {60, 40 + kTitle});
  EXPECT_EQ(Shown(kXAxis), (TAxisRange{0, 20}));
  DragMouse(Box, {10, 70 + kTitle}, {99, 10 + kTitle});
  // The pointer ends at 99 / 1.2 = 82.5 and, from the bottom, at 70 / 0.8 = 87.5. The extents of
  // 20 and 40 are laid around these points and are not snapped. With zmNone the click above did
  // nothing; with zmPan one click is enough.
  EXPECT_THAT(Shown(kXAxis), IsRange(72.5, 92.5, 1e-4));
  EXPECT_THAT(Shown(1), IsRange(67.5, 107.5, 1e-4));

  Graph.ZoomMode = zmPan;
  ClickMouse(Box, {60, 40 + kTitle});
  EXPECT_THAT(Shown(kXAxis), IsRange(40, 60, 1e-4));
}

TEST_F(QMBoxTest, TheTitleBarMovesItAndOnlyAnExportHoldsItsImage) {
  AddRun({{0, 100, 100}});
  View({0, 20}, {0, 40});
  DragMouse(Box, {20, 5}, {220, 155});
  EXPECT_EQ(Box.GetBoundsRect().TopLeft(), (TPoint{200, 150}));
  EXPECT_EQ(Shown(kXAxis), (TAxisRange{0, 20}));
  // The run is flat at 100, outside the 0 to 40 shown, so blue could come from the miniature
  // alone.
  EXPECT_EQ(CountPixels(Graph.GetPicture(), clBlue, Graph.GetClientRect()), 0);

  TBitmap exported(Graph.GetClientSize());
  Graph.DrawGraphTo(exported.GetCanvas());
  EXPECT_EQ(exported.GetPixel({290, 155}), clBlue);
}

TEST_F(QMBoxTest, ANaNIsAGapThatIsReportedOnceAfterTheDrawingUntilTheRunsChange) {
  const TRunData& run = AddRun({{0, 0, 100}});
  (*run.Lines[0]->YData)[5] = (*run.Lines[0]->YData)[6] = kNoSample;
  View({0, 5}, {0, 5});
  EXPECT_THAT(Boxes.Take(), IsEmpty());
  EXPECT_EQ(CountAround(Spot(55, 55), clBlue), 0);
  EXPECT_GT(CountAround(Spot(85, 85), clBlue), 0);

  Graph.ReInit();
  // The message waits until the queue is processed and does not interrupt the drawing. The view
  // was drawn more than once by now, yet one box is expected; the next run added allows one more.
  Application().ProcessMessages();
  const std::vector<TMessageBox> shown = Boxes.Take();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].Text, "-NAN");
  EXPECT_EQ(shown[0].Caption, "Error");

  AddRun({{0, 0, 100}});
  Application().ProcessMessages();
  EXPECT_EQ(Boxes.Take().size(), 1);
}

TEST_F(QMBoxTest, SurvivesHostileValues) {
  AddRun({{0, 0, 100}});
  View({0, 20}, {0, 40});
  ExpectSurvivesHostileValues(TQMBox::Class(), [&](TComponent& component) {
    auto& box = static_cast<TQMBox&>(component);
    box.SetParent(&Graph);
    box.Draw();
  });
  ExpectSurvivesFormFile(TQMBox::Class(), {"BevelOuter"});
}

TEST_F(QMBoxTest, AHandlerMayDestroyTheGraphDuringAPan) {
  AddRun({{0, 0, 100}});
  View({0, 20}, {0, 40});
  Graph.ZoomMode = zmPan;
  const TWeak alive(&Graph);
  Graph.OnAutoScalingChange = [&](TObject*) { Graph.Free(); };
  // The click is sent to the form because the miniature goes away together with the graph.
  ClickMouse(Form, {60, 40 + kTitle});
  EXPECT_FALSE(alive);
}

}  // namespace
