/*
 * Checks where the graph places its parts on the screen: the division of the height among graphs,
 * the banner, the axis buttons, hit tests and the marks along the axes. Tests on the whole control
 * add runs and inspect the resulting model and picture. The others hand small rectangles and
 * scales straight to the layout code, so the expected pixels can be worked out by hand.
 */
#include "rungraph/GraphFixture.h"
#include "rungraph/drawing/AxisMarks.h"
#include "rungraph/layout/ScreenLayout.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GraphLayout = GraphTest;

TEST(GraphRatios, ShareTheHeightAndRefuseASliver) {
  TGraphRatios ratios;
  TGraphRects rects;
  ratios.Set(1, 2);
  ratios.DivideRect({0, 100, 0, 500}, rects, 3);
  // Shares of 1, 2 and 1 divide 400 rows into 100, 200 and 100. The first two graphs are 5 rows
  // shorter than that, gaps of 10 follow them, and the last graph gets the remaining 90.
  const TGraphRects accepted{{{0, 100, 0, 195}, {0, 205, 0, 400}, {0, 410, 0, 500}}};
  EXPECT_EQ(rects, accepted);

  // A share that is too small, negative or no number is dropped, and the last accepted one stays.
  for (float sliver : {0.05F, -1.0F, kNoSample}) {
    ratios.Set(2, sliver);
    ratios.DivideRect({0, 100, 0, 500}, rects, 3);
    EXPECT_EQ(rects, accepted);
    EXPECT_EQ(ratios.Get(2), 1);
  }
  ratios.Set(3, 5);
  EXPECT_EQ(ratios.Get(3), 0);
}

TEST(Banner, SpansThePlotOnlyWhenWideAndLow) {
  // At the full width of 600 the banner needs 600 x 130 / 800 = 97 rows. That suits a plot of 450
  // rows but not the next one of 150, where the banner shrinks to 50 rows and is centred on 340.
  EXPECT_EQ(PlaceBanner({800, 130}, {40, 30, 640, 480}), (TRect{40, 30, 640, 127}));
  EXPECT_EQ(PlaceBanner({800, 130}, {40, 30, 640, 180}), (TRect{187, 30, 493, 80}));
  EXPECT_EQ(PlaceBanner({200, 100}, {40, 30, 640, 480}), (TRect{238, 30, 442, 132}));
}

TEST_F(GraphLayout, TheFirstDrawingAtASizeIsTheSameAsTheNext) {
  ::AddRun(Graph, {{0, 0, 6000}, {3, 10, 15}});
  Graph.SetNumGraphs(2);
  Graph.ShowBanner = true;
  Graph.BannerImage.SetSize({800, 100});
  Graph.BannerImage.GetCanvas()->Brush = TBrush(clLime);
  Graph.BannerImage.GetCanvas()->FillRect(Graph.BannerImage.GetRect());
  Graph.BottomTitle = "Below";
  // The size is set last, so the snapshot shows the first picture at 680 x 390.
  Graph.SetSize({680, 390});
  const TBitmap first = Graph.Snapshot();
  Graph.DrawGraph();
  Graph.Repaint();
  EXPECT_EQ(Graph.Snapshot(), first);

  const TRect banner = BoundsOfColor(first, clLime);
  EXPECT_EQ(banner.Bottom, Plot(0).Top);
  EXPECT_NEAR(banner.Width(), Plot(0).Width(), 2);
}

TEST_F(GraphLayout, ButtonsShowOnlyWithRunsAndTakeTheShortTitleWhenCramped) {
  EXPECT_FALSE(Model.AxisButtons[kXAxis].GetVisible());
  EXPECT_EQ(Shown(1), (TAxisRange{0, 100}));

  // Entry 1 of the Y channels belongs to axis 2, because axis 0 is the X axis. The id is the
  // second of its kind, hence the "- 2" in the caption.
  Data.YChannelIDs[1] = 0x10005;
  AddRun({{0, 0, 80}});
  EXPECT_EQ(Model.AxisButtons[kXAxis].GetCaption(), " Time title ");
  EXPECT_EQ(Model.AxisButtons[1].GetCaption(), " Power title ");
  EXPECT_EQ(Model.AxisButtons[2].GetCaption(), " Heat title - 2  ");
  EXPECT_FALSE(Model.AxisButtons[3].GetVisible());
  EXPECT_LT(Model.AxisButtons[1].GetBoundsRect().Right, Plot().Left);
  EXPECT_GT(Model.AxisButtons[2].GetLeft(), Plot().Right);

  Graph.SetHeight(150);
  EXPECT_EQ(Model.AxisButtons[1].GetCaption(), " P ");
}

TEST(GraphHitTests, EdgesBelongToTheGraph) {
  const TGraphLayout layout{.NumGraphs = 2,
                            .LabelArea = {20, 10, 280, 240},
                            .GraphRects = {{{50, 10, 250, 100}, {50, 110, 250, 200}}}};
  const struct {
    TPoint Point;
    int Graph;
    int Axis;
    int Split;
  } cases[] = {
      {{50, 100}, 0, -1, 0},   {{250, 200}, 1, -1, 0},  {{49, 50}, -1, 1, 0},
      {{20, 50}, -1, -1, 0},   {{251, 150}, -1, 4, 0},  {{100, 201}, -1, 0, 0},
      {{100, 240}, -1, -1, 0}, {{100, 101}, -1, -1, 1}, {{50, 105}, -1, -1, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    EXPECT_EQ(layout.GraphAt(each.Point), each.Graph);
    EXPECT_EQ(layout.AxisAt(each.Point), each.Axis);
    EXPECT_EQ(layout.SplitAt(each.Point), each.Split);
  }
}

// A plot of 40 x 40 pixels at (100, 200), with two divisions of 20 units on every axis.
class AxisMarks : public testing::Test {
 protected:
  AxisMarks() { SetAll({.Shown = {0, 40}, .Ticks = {0, 40}, .NumDivs = 2}); }

  // Scales.Options is left alone, so snapping can be set before or after this call.
  void SetAll(TAxisScale scale) {
    scale.ScaleIndex = 16;
    scale.TickStep = 20;
    for (int axis = 0; axis < kNumAxes; ++axis) Scales[axis] = scale;
  }
  void Unsnap() {
    Scales.Options.SnapToScale = false;
    SetAll({.Shown = {7, 47}, .Ticks = {20, 40}, .NumDivs = 3, .NumDivsInside = 1});
  }

  TAxisScales Scales;
  TGraphMedium Medium{.TickMargin = 5};
  // Declared after the scales and the medium it is built from. The tests change Scales later and
  // expect these marks to follow.
  TAxisMarks Marks{Scales, {100, 200, 140, 240}, Medium};
};

TEST_F(AxisMarks, Snapped) {
  const TGridMarks grid = Marks.PlaceGrid(1);
  // The divisions are 20 pixels apart. The one on the bottom edge, 240, gets no grid row.
  EXPECT_THAT(grid.Rows, ElementsAre(200, 220));
  EXPECT_THAT(grid.RowDashes, ElementsAre(105, 110, 115, 120, 125, 130, 135));
  EXPECT_THAT(grid.Columns, ElementsAre(100, 120));
  EXPECT_THAT(grid.ColumnDashes, ElementsAre(205, 210, 215, 220, 225, 230, 235, 240));
  // Ticks are 5 pixels apart, and those within the margin of 5 from either end, such as 205 and
  // 235, are left out.
  EXPECT_THAT(Marks.PlaceTicks(1), ElementsAre(210, 215, 220, 225, 230));
  EXPECT_THAT(Marks.PlaceLabels(1),
              ElementsAre(TTickLabel{240, 0}, TTickLabel{220, 20}, TTickLabel{200, 40}));
}

TEST_F(AxisMarks, Unsnapped) {
  Unsnap();
  const TGridMarks grid = Marks.PlaceGrid(1);
  // One unit is one pixel and the bottom shows 7, so 20 lies at 240 - 13 = 227.
  EXPECT_THAT(grid.Rows, ElementsAre(227, 207));
  EXPECT_THAT(grid.Columns, ElementsAre(113, 133));
  // The dashes ignore the ticks' values: they divide the 40 pixels into six and drop the
  // fractions.
  EXPECT_THAT(grid.RowDashes, ElementsAre(106, 113, 120, 126, 133, 140));
  // Ticks are counted from the label at 113, so 103 and 138 would be next but fall within the
  // margin.
  EXPECT_THAT(Marks.PlaceTicks(kXAxis), ElementsAre(108, 113, 118, 123, 128, 133));
  EXPECT_THAT(Marks.PlaceTicks(2), ElementsAre(232, 227, 222, 217, 212, 207));
  EXPECT_THAT(Marks.PlaceLabels(2), ElementsAre(TTickLabel{227, 20}, TTickLabel{207, 40}));
  EXPECT_THAT(Marks.PlaceLabels(kXAxis), ElementsAre(TTickLabel{113, 20}, TTickLabel{133, 40}));
}

TEST_F(AxisMarks, MoreMarksThanPixelsAreLeftOut) {
  for (bool snapped : {true, false}) {
    Scales.Options.SnapToScale = snapped;
    // A billion divisions on 40 pixels must give empty lists rather than a loop over them all.
    SetAll({.Shown = {0, 2e10}, .Ticks = {0, 2e10}, .NumDivs = 1e9, .NumDivsInside = 1e9});
    EXPECT_THAT(Marks.PlaceGrid(1).RowDashes, IsEmpty());
    EXPECT_THAT(Marks.PlaceTicks(1), IsEmpty());
    EXPECT_THAT(Marks.PlaceLabels(kXAxis), IsEmpty());
  }
}

}  // namespace
