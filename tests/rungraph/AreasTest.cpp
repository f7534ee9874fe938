/*
 * Checks the area under a curve twice over: the sums and the outline on bare points, then the
 * whole path from mouse clicks or placed bounds to pixels in a graph. The graph tests need both
 * bounds placed before any area is calculated, and the calculation done before drawing, since the
 * filled areas and bound lines show its result.
 */
#include <cmath>

#include "rungraph/GraphFixture.h"
#include "rungraph/areas/CurveArea.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kGap = kNoSample;

TEST(CurveArea, SumsTheTrapezoidsInsideTheBracket) {
  const struct {
    std::vector<float> X, Y;
    TRange<double> Bracket;
    // MeanHeight is the mean value, Area / Width, taken from the axis minimum of -1 at 10 pixels a
    // unit: 6 / 2 = 3 gives (3 + 1) * 10 = 40. Without any width it is 0, not a division by zero.
    float Area, Width, MeanHeight;
  } cases[] = {
      {{0, 1, 2, 3, 4}, {2, 2, 2, 2, 2}, {0.5, 3.5}, 6, 3, 30},
      {{0, 1, 2, 3, 4}, {2, 2, 2, 2, 2}, {1, 3}, 4, 2, 30},
      {{0, 8}, {0, 8}, {2, 4}, 6, 2, 40},                         // one step spans both bounds
      {{1, 3, 2}, {2, 2, 50}, {0, 4}, 4, 2, 30},                  // the way back adds nothing
      {{0, 1, 2, 3, 4}, {2, 2, kGap, 4, 4}, {0, 4}, 6, 2, 40},    // nor do the steps round a gap
      {{0, 1, kGap, 3, 4}, {-2, -2, 9, 0, 0}, {0, 4}, -2, 2, 0},  // below zero counts against
      {{0, 1}, {2, 2}, {1, 5}, 0, 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    const TSegment line{test.X, test.Y, 0, static_cast<int>(test.X.size())};
    const TAreaValues values = CalcArea(line, test.Bracket, -1, 10);
    EXPECT_EQ(values.Area, test.Area);
    EXPECT_EQ(values.Width, test.Width);
    EXPECT_EQ(values.MeanHeight, test.MeanHeight);
  }
}

TEST(CurveArea, MatchesTheIntegralOfASine) {
  std::vector<float> x;
  std::vector<float> y;
  for (int i = 0; i < 2000; ++i) y.push_back(std::sin(x.emplace_back(0.002F * i)));
  // Both bounds fall between samples 0.002 apart, so the end steps have to be cut by
  // interpolation.
  EXPECT_NEAR(CalcArea({x, y, 0, 2000}, {0.3001, 2.7003}, 0, 1).Area,
              std::cos(0.3001) - std::cos(2.7003), 1e-5);
}

TEST(CurveArea, TheOutlineFollowsTheLineBetweenTheBoundsAndClosesAlongZero) {
  // Ten pixels a unit both ways with row 0 at the value 8, so (3, 3) lands on (30, 50) and zero on
  // row 80.
  const TPlotMapping mapping({0, 0, 100, 100}, {0, 10}, {-2, 8});
  TRunData run;
  TChannel& line = AppendLine(run, 0, {0, 2, 4, 6, 8}, {0, 2, 4, 2, 0});
  using P = TPoint;
  EXPECT_THAT(AreaOutline(line, {3, 7}, mapping),
              ElementsAre(P{30, 50}, P{40, 40}, P{60, 60}, P{70, 70}, P{70, 80}, P{30, 80}));
  EXPECT_THAT(AreaOutline(line, {0.5, 1.5}, mapping), IsEmpty());  // the first step isn't drawn

  // The bounds count in the line's own values and the offsets move only what is drawn: the point
  // (2.5, 2.5) appears at (3.5, 4.5), pixel (35, 35). The base stays on row 80.
  line.XOffset = 1;
  line.YOffset = 2;
  EXPECT_THAT(AreaOutline(line, {2.5, 3.5}, mapping),
              ElementsAre(P{35, 35}, P{45, 25}, P{45, 80}, P{35, 80}));
}

TEST(CurveArea, ALineThatKeepsRecrossingTheLeftBoundGetsAllItsVertices) {
  std::vector<float> x;
  for (int i = 0; i < 100; ++i) x.push_back(i % 2 == 0 ? 4 : 1);
  TRunData run;
  const TChannel& line = AppendLine(run, 0, x, std::vector<float>(100, 5));
  // Without the first step, 49 steps run forward from 1 to 4. Each gives a vertex at the bound 2
  // and one at 4, and two more close the outline.
  EXPECT_EQ(AreaOutline(line, {2, 9}, {{0, 0, 100, 100}, {0, 10}, {0, 10}}).size(), 49 * 2 + 2);
}

class GraphAreasTest : public GraphTest {
 protected:
  void Bracket(float left, float right) {
    Model.Area.Place(left);
    Model.Area.Place(right);
    Graph.CalcAreaUnderCurve();
    Graph.DrawGraph();
  }

  bool HasBoundAt(double x, int graph) const {
    const TRect column{At(x, 0).X, Plot(graph).Top, At(x, 0).X + 1, Plot(graph).Bottom};
    return CountPixels(Graph.GetPicture(), clBlack, column) == column.Height();
  }
};

TEST_F(GraphAreasTest, TwoClicksMeasureTheFirstLineOfEachAxisShown) {
  const TRunData& run = AddRun({{0, 0, 100}, {6, 50, 50}, {2, 50, 50}});
  Graph.GetAreaUnderCurve();
  const TPoint right = At(73, 20);
  const TPoint left = At(27, 80);
  ClickMouse(Graph, right);
  EXPECT_EQ(run.Lines[0]->AreaValues.Area, 0);
  ClickMouse(Graph, left);

  // A click lands on a whole pixel, so the bounds are read back from the pixels instead of taken
  // as 27 and 73.
  const double from = Graph.Position(kXAxis, left.X);
  const double to = Graph.Position(kXAxis, right.X);
  EXPECT_NEAR(run.Lines[0]->AreaValues.Area, (to * to - from * from) / 2, 0.01);
  EXPECT_NEAR(run.Lines[0]->AreaValues.MeanHeight, Plot().Height() * (from + to) / 200, 0.01);
  EXPECT_EQ(run.Lines[6]->AreaValues.Area, 0);
  EXPECT_EQ(run.Lines[2]->AreaValues.Area, 0);
}

TEST_F(GraphAreasTest, ABoundInsideTheAxisCrossesEveryGraph) {
  Graph.SetNumGraphs(2);
  // A silver grid can't be mistaken for the black column that HasBoundAt looks for.
  Graph.SetColorGrid(clSilver);
  AddRun({{0, 0, 100}, {2, 0, 100}});
  Bracket(0, 33);
  EXPECT_TRUE(HasBoundAt(33, 0));
  EXPECT_TRUE(HasBoundAt(33, 1));
  EXPECT_FALSE(HasBoundAt(0, 0));
}

TEST_F(GraphAreasTest, LowerAreasAreFilledOverHigherOnes) {
  AddRun({{0, 80, 80}});
  AddRun({{0, 20, 20}, {1, 0, 0}});
  AddRun({{1, 50, 50}});
  TBitmap picture(Plot().Size());
  const auto colorAt = [&](double x, double y) {
    return picture.GetPixel(At(x, y) - Plot().TopLeft());
  };
  Graph.DrawAreas(0, picture.GetCanvas());
  EXPECT_EQ(colorAt(50, 10), clWhite);

  Bracket(25, 75);
  // The fills reach from zero up to 80, 50 and 20, so heights 10, 35 and 65 show three different
  // lines. Passing other graph numbers must leave that picture alone.
  for (const int graph : {-1, 0, 1, 3}) Graph.DrawAreas(graph, picture.GetCanvas());
  EXPECT_EQ(colorAt(50, 10), Graph.GetLineColor(1, 0));
  EXPECT_EQ(colorAt(50, 35), Graph.GetLineColor(2, 1));
  EXPECT_EQ(colorAt(50, 65), Graph.GetLineColor(0, 0));
  EXPECT_EQ(colorAt(20, 10), clWhite);
  EXPECT_EQ(colorAt(80, 10), clWhite);
}

}  // namespace
