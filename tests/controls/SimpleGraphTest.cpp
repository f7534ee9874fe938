/*
 * Checks what the graph paints and how it answers the mouse, mostly by reading pixels back from
 * its surface. The fixture makes the face one flat colour, so that other colours stand out, and
 * MakePlot fixes the plot's size, from which the tests convert data into pixel offsets. The point
 * tests build on it with a series whose middle point lies at a known place.
 */
#include "controls/KVGradLabel.h"
#include "controls/graph/SimpleGraph.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using Values = std::vector<float>;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr TColor kFace = clYellow;

class SimpleGraphTest : public UiTest {
 protected:
  SimpleGraphTest() {
    Graph.SetColorFace(kFace);
    Graph.SetColorGrad(kFace);
    Graph.MajorGridColor = clLime;
  }

  void Add(const Values& x, const Values& y, const AnsiString& axis = "A", TColor color = clRed) {
    Graph.AddData(x.data(), y.data(), static_cast<int>(x.size()), color, 1, axis, nullptr);
  }
  // The margins depend on the font, so the control is sized round the plot.
  TRect MakePlot(TSize size) {
    const TSize now = Graph.GetPlotRect().Size();
    Graph.SetSize(
        {Graph.GetWidth() + size.Width - now.Width, Graph.GetHeight() + size.Height - now.Height});
    Graph.Update();
    EXPECT_EQ(Graph.GetPlotRect().Size(), size);
    return Graph.GetPlotRect();
  }
  const TBitmap& Picture() const { return Graph.GetSurface(); }

  TSimpleGraph& Graph = Place<TSimpleGraph>({20, 20, 470, 370});
};

TEST_F(SimpleGraphTest, ShowsAFramedPlotAndTheTitleWithoutData) {
  Graph.GraphColor = clAqua;
  Graph.SetTitle("HHH");
  const TRect plot = Graph.GetPlotRect();
  // One text line plus 1 pixel. The title takes 1.1 such lines and half a line more above the
  // plot, besides the margin of 8.
  const int line = MeasureText({}, "HHH").Height + 1;
  EXPECT_EQ(plot, (TRect{8, 8 + Round(line * 1.1) + line / 2, 442, 342}));
  EXPECT_EQ(BoundsOfColor(Picture(), clAqua), plot);
  EXPECT_EQ(BoundsOfColor(Picture(), clLime), ExpandRect(plot, 1));
  EXPECT_NEAR(BoundsOfInk(Picture(), kFace, TRect{2, 2, 448, plot.Top - 1}).Center().X, 225, 2);
}

TEST_F(SimpleGraphTest, RulesAndLabelsTheGrid) {
  Add({-100, 100}, {0, 100});
  const TRect plot = MakePlot({320, 300});
  const auto ruled = [&](TRect line) { return CountPixels(Picture(), clLime, line); };
  // The 30 sampled pixels end before the first crossing line, 40 to the right or 75 down, so a
  // solid line fills them and a dotted one does not.
  const auto row = [&](int y) { return TRect{plot.Left + 5, y, plot.Left + 35, y + 1}; };
  const auto column = [&](int x) { return TRect{x, plot.Top + 5, x + 1, plot.Top + 35}; };
  const auto dotted = testing::AllOf(testing::Gt(5), testing::Lt(25));

  // A step of 25 takes 75 of the 300 pixels here. Across, 200 units share 320 pixels, so a step of
  // 25 is 40 wide and x = 0 lies at 160.
  for (const int y : {plot.Top, plot.Top + 75, plot.Top + 150, plot.Top + 225}) {
    EXPECT_THAT(ruled(row(y)), dotted);
    const TRect label =
        BoundsOfInk(Picture(), kFace, TRect{plot.Left - 14, y - 12, plot.Left - 1, y + 12});
    EXPECT_NEAR(label.Right, plot.Left - 4, 2);
    EXPECT_NEAR(label.Center().Y, y, 2);
  }
  EXPECT_THAT(ruled(column(plot.Left + 40)), dotted);
  EXPECT_EQ(ruled(column(plot.Left + 160)), 30) << "the line at 0 is solid";
  EXPECT_EQ(ruled(column(plot.Left)), 0);
}

TEST_F(SimpleGraphTest, DrawsLinesOverTheirShadowsAndBreaksThemAtInvalidPoints) {
  // Flat values of 3 sit halfway up, at 100, and a unit of x is 20 pixels wide. The invalid point
  // at x = 5 thus leaves a gap from 80 to 120, in which 105 must show the background.
  Add({0, 4, 5, 6, 10, 10}, {3, 3, kInf, 3, 3, kInf});
  const TRect plot = MakePlot({200, 200});
  const auto pixel = [&](int x, int y) {
    return Picture().GetPixel(plot.TopLeft() + TPoint{x, y});
  };
  EXPECT_EQ(pixel(50, 100), clRed);
  EXPECT_EQ(pixel(50, 101), clGray);
  EXPECT_EQ(pixel(105, 101), clWhite);
  EXPECT_EQ(pixel(150, 100), clRed);

  Graph.ShowDataMarkers = true;
  Graph.Repaint();
  const TRect marker = TRect::At(plot.TopLeft() + TPoint{115, 95}, {11, 11});
  // Stops above row 100, where the red line itself would widen the bounds.
  const TRect upperHalf{marker.Left - 9, marker.Top - 9, marker.Right + 9, plot.Top + 100};
  EXPECT_EQ(BoundsOfColor(Picture(), clRed, upperHalf), marker.Intersected(upperHalf));
}

TEST_F(SimpleGraphTest, DrawsAnyRange) {
  // The last pair spans 6e38, more than a float can hold. The markers give coinciding points such
  // as 7, 7 something red to show.
  const Values cases[] = {{},          {7, 7},         {kInf, -kInf},
                          {0, 1e-30F}, {1e10F, 1e10F}, {1e12F, 1.001e12F},
                          {0, 3e9F},   {-3e38F, 3e38F}};
  Graph.SetWidth(680);
  Graph.SetDataBorder(40);
  for (const Values& values : cases) {
    Graph.ClearData();
    Add(values, values);
    const bool valid = !values.empty() && ValidFloat(values[0]);
    Graph.ShowDataMarkers = true;
    Graph.Repaint();
    EXPECT_EQ(CountPixels(Picture(), clRed) > 0, valid) << testing::PrintToString(values);
  }
}

TEST_F(SimpleGraphTest, PaintsNothingWhileLocked) {
  Graph.SetLockUpdate(true);
  Add({0, 1}, {0, 1});
  EXPECT_EQ(CountPixels(Graph.Snapshot(), clRed), 0);
  Graph.SetLockUpdate(false);
  EXPECT_GT(CountPixels(Picture(), clRed), 0);
}

TEST_F(SimpleGraphTest, MakesAClickedRightAxisThePrimaryOne) {
  for (const char* axis : {"A", "B", "C"}) Add({0, 1}, {0, 1}, axis);
  int clicks = 0;
  Graph.OnClick = [&](TObject*) { ++clicks; };
  const std::vector<YAXIS>& axes = Graph.GetData().GetAxes();
  EXPECT_EQ(axes[1].AxisRect.Left, Graph.GetPlotRect().Right + 3);
  EXPECT_EQ(axes[2].AxisRect.Left, axes[1].AxisRect.Right + 2);

  // A click on the axis that is already primary changes nothing but still counts. The right axis
  // then swaps places with the left one in the drawn order, while the indexes into axes stay the
  // same.
  ClickMouse(Graph, axes[0].AxisRect.Center());
  ClickMouse(Graph, axes[2].AxisRect.Center());
  EXPECT_EQ(Graph.GetData().GetDrawnAxes(), (std::vector{2, 1, 0}));
  EXPECT_EQ(axes[2].AxisRect.Right, Graph.GetPlotRect().Left - 3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(SimpleGraphTest, DrawsItsGridOnAnotherCanvasBeforeItsFirstPaint) {
  Graph.SetLockUpdate(true);
  Add({0, 1}, {0, 1});
  TBitmap zoom({300, 300});
  Graph.DrawZoomImage(zoom.GetCanvas(), {50, 20, 250, 220});
  // The grid fills the given rectangle, with its last line one row below it; the series is not
  // drawn.
  EXPECT_EQ(BoundsOfColor(zoom, clLime), (TRect{50, 20, 250, 221}));
  EXPECT_EQ(CountPixels(zoom, clRed), 0);
}

TEST_F(SimpleGraphTest, DrawsWhatLiesBehindAControl) {
  Form.SetColor(clTeal);
  auto& label = Place<TKVGradLabel>({22, 24, 26, 28});
  label.SetColorFace(clRed);
  label.SetColorGrad(clRed);
  label.SetTransparent(false);
  TBitmap behind({20, 20});
  const TRegion region(TRect{0, 0, 10, 10});
  // The picture uses the graph's own coordinates: it stands at (20, 20), so the label at (22, 24)
  // appears at (2, 4). The region limits the teal to 10 by 10 pixels.
  TSimpleGraph::DrawParentImage(&Graph, &region, behind.GetCanvas());
  EXPECT_EQ(BoundsOfColor(behind, clTeal), (TRect{0, 0, 10, 10}));
  EXPECT_EQ(BoundsOfColor(behind, clRed), (TRect{2, 4, 6, 8}));
}

// The middle one of three points lies in the middle of a plot 200 pixels high, from 0 to 10.
class SimpleGraphPointTest : public SimpleGraphTest {
 protected:
  // One unit of y is 20 pixels here, which the offsets in the drags below rely on.
  SimpleGraphPointTest() {
    Add({0, 1, 2}, {0, 5, 10});
    Point = MakePlot({200, 200}).Center();
  }

  float Value() const { return Graph.GetPointsByIndex(0)->Y[1]; }

  TPoint Point;
};

TEST_F(SimpleGraphPointTest, CallsOutThePointUnderTheMouse) {
  Graph.ShowDataMarkers = true;
  Graph.Repaint();
  const TBitmap plain = Picture();
  MoveMouse(Graph, Point + TPoint{0, 9});
  // Seven pixels aside the rising line is 7 pixels higher or lower, and a marker reaches 5, so red
  // in this row comes from the call-out.
  EXPECT_EQ(Picture().GetPixel(Point - TPoint{7, 0}), clRed);
  EXPECT_EQ(Picture().GetPixel(Point + TPoint{7, 0}), clRed);
  MoveMouse(Graph, Point + TPoint{0, 10});
  EXPECT_EQ(Picture(), plain);

  DragMouse(Graph, Point, Point - TPoint{0, 50});
  EXPECT_EQ(Value(), 5) << "dragging needs TrackData";
}

TEST_F(SimpleGraphPointTest, DragsAPointToWholeNumbersWithinItsAxis) {
  Graph.SetTrackData(true);
  PressMouse(Graph, Point);
  // 50 pixels up are 2.5 units: 5 + 2.5 = 7.5 rounds to 8. The other two would give 11.5 and -10
  // and stop at the ends of the axis.
  for (const auto& [offset, value] : {std::pair{-50, 8}, {-130, 10}, {300, 0}}) {
    MoveMouse(Graph, Point + TPoint{0, offset});
    EXPECT_EQ(Value(), value);
  }
  Graph.OnCanDragDataPoint = [](TObject*, int line, int point, float& value) {
    EXPECT_EQ(std::pair(line, point), std::pair(0, 1));
    value += 0.25;
  };
  // The release drags once more, back to 5, and the handler's 0.25 survives because it is added
  // after the rounding. The move that follows must not count.
  ReleaseMouse(Graph, Point);
  MoveMouse(Graph, Point + TPoint{0, 60});
  EXPECT_EQ(Value(), 5.25);
  EXPECT_FALSE(Graph.GetMouseCapture());
}

TEST_F(SimpleGraphPointTest, EndsADragWhoseReleaseWentElsewhere) {
  Graph.SetTrackData(true);
  Graph.OnCanDragDataPoint = [](auto&&...) { ReleaseCapture(); };  // as a message box does
  PressMouse(Graph, Point);
  MoveMouse(Graph, Point - TPoint{0, 40});
  ReleaseMouse(Form, {5, 5});
  // 40 pixels up made 7. With the capture gone the drag is over, or this move would make it 1.
  MoveMouse(Graph, Point + TPoint{0, 80});
  EXPECT_EQ(Value(), 7);
}

TEST_F(SimpleGraphPointTest, NeverDragsTheSeriesThatTakesTheDraggedOnesPlace) {
  Add({0, 1, 2}, {0, 1, 10});
  Graph.SetTrackData(true);
  Graph.OnCanDragDataPoint = [&](TObject*, int line, int, float&) { Graph.DeleteGraphPoint(line); };
  DragMouse(Graph, Point, Point - TPoint{0, 80});
  // The second series has moved to index 0 by now. Had the drag written its value by index, this
  // would read 9.
  EXPECT_EQ(Value(), 1);
}

}  // namespace
