/*
 * Plays mouse presses, moves and releases on a control with two stacked graphs and reads the
 * outcome from axis ranges, cursor shapes, pens and pixels. The fixture's constructor adds both
 * runs anew for each test, so X starts at 0 to 100. At turns data values into pixels, and gestures
 * start from it or from the points on the scales and the split bar. A pixel is worth a fraction of
 * a unit, so ranges reached by dragging are compared with a tolerance.
 */
#include "rungraph/GraphFixture.h"

namespace {

using testing::ElementsAre;

// Two graphs. The upper has a rising line on its left axis and a falling one on its right, and a
// second run's level line at 90.
class GraphMouse : public GraphTest {
 protected:
  GraphMouse() {
    Graph.SetNumGraphs(2);
    // Each triple is a channel with its first and last value. Channel 0 rises from 0 to 100 over
    // an X axis of the same range, so At(25, 25) lies on it. Channel 2 belongs to the lower graph.
    AddRun({{0, 0, 100}, {1, 100, 0}, {2, 0, 10}});
    AddRun({{0, 90, 90}});
  }

  TPoint OnLeftScale() const { return {Plot().Left - 4, Plot().Center().Y}; }
  TPoint OnXScale() const { return {Plot().Center().X, Plot(1).Bottom + 8}; }
  TPoint OnSplit() const { return {Plot().Center().X, Plot().Bottom + 5}; }
  // In the order of run 0's rising line, its falling line and run 1's level line.
  std::array<int, 3> Widths() const {
    return {Data.Runs[0]->Pens[0].Width, Data.Runs[0]->Pens[1].Width, Data.Runs[1]->Pens[0].Width};
  }

  const TAxisRange Whole{0, 100};
};

TEST_F(GraphMouse, ABoxZoomsItsGraphAndTheHistoryStepsBack) {
  // The drag runs from the lower right to the upper left, so the corners have to be put in order.
  // Both axes of the upper graph take the box, axis 3 of the lower one does not.
  Drag(At(70, 20), At(30, 60));
  EXPECT_THAT(Shown(kXAxis), IsRange(30, 70, 0.3));
  EXPECT_THAT(Shown(1), IsRange(20, 60, 1));
  EXPECT_EQ(Shown(2), Shown(1));
  EXPECT_EQ(Shown(3), (TAxisRange{0, 10}));
  EXPECT_FALSE(Graph.GetAutoScaling() || Graph.GetSnapToScale());

  const TAxisRange zoomed = Shown(kXAxis);
  Graph.Unzoom();
  EXPECT_EQ(Shown(kXAxis), Whole);
  Graph.Rezoom();
  EXPECT_EQ(Shown(kXAxis), zoomed);
}

TEST_F(GraphMouse, SmallDragsAndBoxesDoNotZoom) {
  const TPoint start = At(33, 60);
  const TBitmap before = Graph.Snapshot();
  PressMouse(Graph, start);
  // A drag begins once the pointer is more than 5 pixels away in one direction: (5, 5) does not
  // begin it, (6, 5) does.
  MoveMouse(Graph, start + TPoint{5, 5});
  EXPECT_EQ(Screen().GetCursor(), crDefault);
  MoveMouse(Graph, start + TPoint{6, 5});
  EXPECT_EQ(Screen().GetCursor(), 22);
  MoveMouse(Graph, start + TPoint{8, 6});
  EXPECT_EQ(Graph.Snapshot().GetPixel(start + TPoint{7, 0}), clBlack) << "the rubber band";
  ReleaseMouse(Graph, start + TPoint{8, 6});
  // Eight by six pixels is too small a box: the band is wiped and nothing else has changed.
  EXPECT_EQ(Graph.Snapshot(), before);
  EXPECT_EQ(Screen().GetCursor(), crDefault);

  // A single big move only begins the drag. The band comes with the next move, and a release
  // without a band zooms nothing.
  PressMouse(Graph, start);
  MoveMouse(Graph, start + TPoint{50, 30});
  ReleaseMouse(Graph, start + TPoint{50, 30});
  EXPECT_EQ(Shown(kXAxis), Whole) << "no band was drawn";

  // Eight pixels are worth less than 2 units of X, so X is left alone while the same box still
  // narrows Y.
  Data.MinXStep = 2;
  Graph.BoxZoom(start, start + TPoint{8, 7});
  EXPECT_EQ(Shown(kXAxis), Whole) << "narrower than the data's step";
  EXPECT_LT(Shown(1).Span(), 10);
}

TEST_F(GraphMouse, ABoxJudgesEachAxisByItsOwnUnits) {
  // The step of 3 limits X alone: the box is only 2 high, and Y takes it all the same.
  Data.MinXStep = 3;
  Graph.BoxZoom(At(20, 42), At(60, 40));
  EXPECT_THAT(Shown(kXAxis), IsRange(20, 60, 0.3));
  EXPECT_THAT(Shown(1), IsRange(40, 42, 0.7)) << "narrower than an X step";
  EXPECT_EQ(Shown(2), Shown(1));

  const TAxisRange zoomed = Shown(1);
  // A box without height has no Y range to give, so only X narrows.
  Graph.BoxZoom(At(30, 41), At(50, 41));
  EXPECT_THAT(Shown(kXAxis), IsRange(30, 50, 0.3));
  EXPECT_EQ(Shown(1), zoomed) << "no pixel high";
}

TEST_F(GraphMouse, APanMovesTheGraphUnderThePointerAndIsOneStepOfHistory) {
  Graph.ZoomMode = zmPan;
  // Only the end point counts. From (30, 50) to (60, 60) the data moves 30 right and 10 up, so the
  // ranges drop by 30 and 10. The detours must not add up or be stored, as one Unzoom leads back
  // to the whole range.
  const TPoint end = At(60, 60);
  PressMouse(Graph, At(30, 50));
  for (TPoint point : {At(40, 50), At(45, 70), At(80, 20), end}) MoveMouse(Graph, point);
  EXPECT_EQ(Screen().GetCursor(), 23);
  ReleaseMouse(Graph, end);
  EXPECT_THAT(Shown(kXAxis), IsRange(-30, 70, 0.3));
  EXPECT_THAT(Shown(2), IsRange(-10, 90, 1));
  EXPECT_EQ(Shown(3), (TAxisRange{0, 10}));
  Graph.Unzoom();
  EXPECT_EQ(Shown(kXAxis), Whole);
}

TEST_F(GraphMouse, APanShiftsSelectedLinesAlongTimeInstead) {
  Graph.ZoomMode = zmPan;
  // With a line selected, the pan goes into that line's XOffset: from 50 to 30 is -20, and its
  // right end is then drawn at 80 instead of 100.
  Graph.SelectLine(clRed, 1);
  Drag(At(50, 30), At(30, 30));
  EXPECT_NEAR(Data.GetLine(1, 0)->XOffset, -20, 0.3);
  EXPECT_EQ(Data.GetLine(0, 0)->XOffset, 0);
  EXPECT_EQ(Shown(kXAxis), Whole);
  EXPECT_NEAR(BoundsOfColor(Graph.GetPicture(), clRed).Right, At(80, 0).X, 3);

  // With this X channel the selection no longer matters and the axis pans: 20 to the left shows 20
  // to 120.
  Data.XChannelID = 3;
  Drag(At(50, 30), At(30, 30));
  EXPECT_THAT(Shown(kXAxis), IsRange(20, 120, 0.3));
}

TEST_F(GraphMouse, ADragOnAScaleChangesThatAxisAndItsPartner) {
  MoveMouse(Graph, OnXScale());
  EXPECT_EQ(Screen().GetCursor(), crHSplit);
  // The range grows round its middle by the drag's share of the desktop width. On a desktop 1000
  // wide, 100 pixels make a factor of 1.1, so 0 to 100 becomes -5 to 105.
  const double growth = 1 + 100.0 / Screen().GetDesktopRect().Width();
  Drag(OnXScale(), OnXScale() + TPoint{100, 0});
  EXPECT_THAT(Shown(kXAxis), IsRange(50 - 50 * growth, 50 + 50 * growth, 0.01));
  // The way back has to divide by that factor. Multiplying by 0.9 on such a desktop would end at
  // 0.5 to 99.5, outside the tolerance.
  Drag(OnXScale(), OnXScale() - TPoint{100, 0});
  EXPECT_THAT(Shown(kXAxis), IsRange(0, 100, 0.01));

  Graph.ZoomMode = zmPan;
  // A fifth of the height downwards adds a fifth of the span of 100 to both ends. The 60 pixels
  // sideways have no effect on a vertical scale.
  const TPoint fifth{0, Plot().Height() / 5};
  Drag(OnLeftScale(), OnLeftScale() + fifth + TPoint{60, 0});
  EXPECT_THAT(Shown(1), IsRange(20, 120, 1));
  EXPECT_EQ(Shown(2), Shown(1));
  // A manual partner does not follow: axis 1 goes on to 40 to 140, axis 2 stays.
  Data.AxisManual[2] = true;
  Drag(OnLeftScale(), OnLeftScale() + fifth);
  EXPECT_THAT(Shown(1), IsRange(40, 140, 2));
  EXPECT_THAT(Shown(2), IsRange(20, 120, 1));

  MoveMouse(Graph, OnSplit());
  EXPECT_EQ(Screen().GetCursor(), crVSplit) << "the drag is over";
}

TEST_F(GraphMouse, TheHostCanAskForTheAxisAndTheValueAtAPoint) {
  int axis = 0;
  float value = 0;
  EXPECT_TRUE(Graph.GetMouseAxis({Plot(1).Left - 4, At(0, 7, 3).Y}, axis, value));
  EXPECT_EQ(axis, 3);
  EXPECT_NEAR(value, 7, 0.1);
  EXPECT_TRUE(Graph.GetMouseAxis({At(25, 0).X, OnXScale().Y}, axis, value));
  EXPECT_EQ(axis, kXAxis);
  EXPECT_NEAR(value, 25, 0.3);
  // Inside a plot there is no axis to report, and the index becomes -1 rather than keeping the
  // result of the call before.
  EXPECT_FALSE(Graph.GetMouseAxis({Plot().Left, Plot().Center().Y}, axis, value));
  EXPECT_EQ(axis, -1);
}

TEST_F(GraphMouse, TheSplitBarTradesHeightBetweenItsGraphs) {
  const TPoint bar = OnSplit();
  const double height = Plot().Height();
  MoveMouse(Graph, bar);
  PressMouse(Graph, bar);
  // Four pixels are not yet a drag. Once it is one, all 20 pixels since the press count: at a
  // height of 100 the ratios become 1.2 and 0.8, and their sum stays 2.
  MoveMouse(Graph, bar + TPoint{0, 4});
  EXPECT_EQ(Graph.GetRatio(0), 1);
  MoveMouse(Graph, bar + TPoint{0, 20});
  ReleaseMouse(Graph, bar + TPoint{0, 20});
  EXPECT_FLOAT_EQ(Graph.GetRatio(0), (height + 20) / height);
  EXPECT_FLOAT_EQ(Graph.GetRatio(0) + Graph.GetRatio(1), 2);
  EXPECT_NEAR(Plot().Height(), height + 20, 1);
  EXPECT_EQ(Screen().GetCursor(), crDefault);
}

TEST_F(GraphMouse, ADragWhoseReleaseGoesElsewhereEnds) {
  const struct {
    TZoomModeType Mode;
    TPoint From;
  } drags[] = {{zmZoom, At(30, 60)}, {zmPan, At(30, 60)}, {zmZoom, OnXScale()}, {zmPan, OnSplit()}};
  for (const auto& [mode, from] : drags) {
    SCOPED_TRACE(testing::PrintToString(from));
    Graph.ZoomMode = mode;
    PressMouse(Graph, from);
    for (int step : {10, 20}) MoveMouse(Graph, from + TPoint{step, step});
    // Another control takes the capture, so the release never reaches the graph.
    SetCaptureControl(&List);
    ReleaseMouse(List, {5, 5});
    SetCaptureControl(nullptr);

    MoveMouse(Graph, Plot().TopLeft() + TPoint{40, 40});
    // The first move may still redraw what the drag left behind, so the comparison begins after
    // it. A drag that was still alive would change the picture on the second.
    const TBitmap dropped = Graph.Snapshot();
    MoveMouse(Graph, Plot().TopLeft() + TPoint{70, 70});
    EXPECT_EQ(Graph.Snapshot(), dropped);
  }
}

TEST_F(GraphMouse, AClickPicksOneLineAndCtrlAddsAnother) {
  Graph.DisplayCursor = true;
  // Two pixels beside the line still count as a hit.
  ClickMouse(Graph, At(25, 25) + TPoint{0, 2});
  EXPECT_THAT(Widths(), ElementsAre(2, 1, 1));
  EXPECT_EQ(Data.Runs[0]->Pens[2].Width, 1) << "the same colour in another graph";
  // Ctrl keeps the first line picked. The plain click after it drops both and picks the falling
  // line, which is at 75 where X is 25.
  ClickMouse(Graph, At(45, 90), mbLeft, {ssCtrl});
  EXPECT_THAT(Widths(), ElementsAre(2, 1, 2));
  ClickMouse(Graph, At(25, 75));
  EXPECT_THAT(Widths(), ElementsAre(1, 2, 1));
  EXPECT_FALSE(Graph.SelectLine(TColor{254}, 1));
  // A click that picks a line does not place the cursor. Where two lines cross, the pick stays as
  // it is and the cursor is placed instead.
  EXPECT_FALSE(Model.Cursor.On);

  ClickMouse(Graph, At(50, 50));
  EXPECT_THAT(Widths(), ElementsAre(1, 2, 1)) << "two lines cross here";
  EXPECT_NEAR(Model.Cursor.X, 50, 0.3);
}

TEST_F(GraphMouse, ArrowKeysStepTheCursorOnlyWhileItIsDisplayed) {
  ClickMouse(Graph, At(33, 55));
  PressKey(vkUp);
  // While it is not displayed, neither the click nor the key moves the cursor from 0.
  EXPECT_EQ(Model.Cursor.X, 0);
  Graph.DisplayCursor = true;
  ClickMouse(Graph, At(33, 55));
  PressKey(vkUp);
  PressKey(vkRight);
  EXPECT_DOUBLE_EQ(Model.Cursor.X, 42);
  EXPECT_EQ(CountNear(At(42, 10), clBlack), 5);
}

TEST_F(GraphMouse, CoordinatesFollowThePointerInsideAGraph) {
  // X comes first, then one value for each axis in use: two in the upper graph, one in the lower.
  EXPECT_EQ(TCoordinates::At(Plot().TopLeft(), 0, Model).Text, "(0.00, 100.00, 100.00)");
  EXPECT_EQ(TCoordinates::At(Plot(1).TopLeft(), 1, Model).Text, "(0.00, 10.00)");

  const TBitmap plain = Graph.Snapshot();
  Graph.DisplayCoordinates = true;
  MoveMouse(Graph, At(60, 20));
  MoveMouse(Graph, At(61, 20));
  EXPECT_NE(Graph.Snapshot(), plain);
  MoveMouse(Graph, {300, 8});
  EXPECT_EQ(Graph.Snapshot(), plain);
}

TEST_F(GraphMouse, AMoveBeforeTheFirstDrawingStartsFromTheRangesShown) {
  TOVGraph fresh(nullptr);
  // Nothing has been drawn, so the move has to start from 0 to 100 as shown; -25 raises both ends
  // by 25.
  fresh.ManualMove(kXAxis, -25);
  EXPECT_EQ(fresh.GetModel().Scales[kXAxis].Shown, (TAxisRange{25, 125}));
}

}  // namespace
