/*
 * Checks what the graph puts on a printed page, into a metafile, onto a bare canvas and into a
 * PDF. Most tests add runs through the fixture, print onto a white page and look for colours at
 * places worked out from a layout of the same page. Several also compare the screen's picture
 * before and after, since an export must not disturb it. The print scale, page layout and mark
 * placement are tested directly with numbers as well.
 */
#include <QPdfWriter>
#include <QProcess>

#include "platform/ui/QtBridge.h"
#include "rungraph/GraphFixture.h"
#include "rungraph/drawing/PlotPainter.h"
#include "rungraph/export/PrintLayout.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The page is twice the fixture's 600 x 400 control, and Print relies on that when it lays out the
// plots with a factor of 2. A page of another size needs another factor there.
class Export : public GraphTest {
 protected:
  // At twice the control's size, and answers where the graphs are.
  std::vector<TRect> Print(int penWidth = 1) {
    Page.Erase();
    Graph.DrawGraphTo3(Page.GetCanvas(), Page.GetRect(), penWidth);
    // The layout is worked out a second time here, because the drawing itself does not answer
    // where it put the plots.
    return LayOutPage(Model, TGraphMedium::Print(Model, {.Factor = 2}), Page.GetRect()).Plots;
  }

  TBitmap Page{TSize{1200, 800}};
};

TEST(PrintLayout, TheControlsLongerSideSetsTheScale) {
  // The width of 800 is the longer side, so the factor is 4000 / 800 = 5, although the height
  // alone would give 2000 / 600. In the next case the height decides.
  EXPECT_EQ(ChoosePrintScale({800, 600}, {0, 0, 4000, 2000}, 4000, 1).Factor, 5);
  EXPECT_EQ(ChoosePrintScale({300, 600}, {0, 0, 1000, 1000}, 1000, 1).Factor, 1000.0F / 600);
}

TEST(PrintLayout, TheGraphsShareWhatTheTextsLeave) {
  const TRect page{0, 0, 500, 1000};
  TGraphRatios ratios;
  EXPECT_THAT(CalcGraphRectsVert(page, {.AxisTitle = 10, .TickLabel = 10}, 20, ratios, 1),
              ElementsAre(TRect{0, 0, 500, 976}));
  ratios.Set(1, 3);
  // The titles take one and a half times their heights, 30 above and 9 below. Less the gap of 21,
  // 940 pixels remain for shares of 1 and 3, which makes 235 and 705.
  EXPECT_THAT(CalcGraphRectsVert(page, {.MainTitle = 20, .BottomTitle = 6}, 21, ratios, 2),
              ElementsAre(TRect{0, 30, 500, 265}, TRect{0, 286, 500, 991}));
  EXPECT_THAT(CalcGraphRectsVert(page, {}, 20, ratios, 0), ElementsAre());
  // A sole graph with a share of 0 gets no rectangle, just as if there were no graphs.
  ratios.Set(0, 0);
  EXPECT_THAT(CalcGraphRectsVert(page, {}, 20, ratios, 1), ElementsAre());
}

TEST_F(Export, PrintScalesLengthsAndFonts) {
  const TGraphMedium print =
      TGraphMedium::Print(Model, ChoosePrintScale({800, 600}, {0, 0, 4000, 1200}, 4000, 3));
  EXPECT_EQ(print.TickLength, 25);
  EXPECT_EQ(print.Scaled({.Height = 13}).Height, 65);
  // A negative font height keeps its sign when scaled.
  EXPECT_EQ(print.Scaled({.Height = -11}).Height, -55);
  EXPECT_EQ(print.LeaderLength, 100);
  EXPECT_EQ(print.ShadowOffsets, (TRect{8, 10, 8, 10}));
  EXPECT_EQ(print.BottomLabelGap, 10);
  // The reach follows the pen of 3 and not the scale of 5: it is 3 x 3.
  EXPECT_EQ(print.MarkerReach, 9);
}

TEST_F(Export, PrintHasItsOwnColoursAndPenAndLeavesTheScreenAlone) {
  Graph.SetColorGrid(clLime);
  Graph.SetColorTickMarks(clFuchsia);
  Graph.SetColorGraph(clYellow);
  AddRun({{0, 0, 100}});
  AddRun({{0, 33, 33}});
  const TBitmap screen = Graph.Snapshot();
  const TRect plot = Print(3).front();
  EXPECT_EQ(BoundsOfColor(Page, clYellow), plot.Inflated(-2, -2));
  EXPECT_EQ(CountPixels(Page, clLime), 0);
  // Ticks are 10 pixels long at this scale, so fuchsia 30 pixels inside the plot comes from the
  // grid, which prints in the colour of the tick marks and not in its own.
  EXPECT_GT(CountPixels(Page, clFuchsia, plot.Inflated(-30, -30)), 0);
  // The second run is level, so the height of its red line is the pen's width.
  EXPECT_EQ(BoundsOfColor(Page, clRed).Height(), 3);
  Graph.DrawGraph();
  EXPECT_EQ(Graph.Snapshot(), screen);
}

TEST_F(Export, APrintedLineStopsAtItsLastSampleInside) {
  AddRun({{0, 0, 100}});
  Graph.BoxZoom(At(0, 75), At(100, 25));
  const TPlotMapping mapping = Model.GetMapping(1, Print().front());
  const TRect line = BoundsOfColor(Page, clBlue);
  // The zoom shows Y from 25 to 75 and the samples are 10 apart, so the line runs from 30 to 70
  // and is not extended to the plot's edges.
  EXPECT_NEAR(line.Left, mapping.ColumnOf(30), 1);
  EXPECT_NEAR(line.Right, mapping.ColumnOf(70), 1);
}

TEST_F(Export, ThePrintedBaselineIsMeasuredFromTheGraphsWidth) {
  AddRun({{0, 0, 20}}).Lines[0]->ChannelSubID = TChannel::kAirFuelRatio;
  // The painter is called directly because the test needs a plot exactly 402 pixels wide.
  TPlotPainter(Page.GetCanvas(), Model, TGraphMedium::Print(Model, {}), 0, {0, 0, 402, 200})
      .DrawLines();
  EXPECT_EQ(BoundsOfColor(Page, kAFRBaselineColor), (TRect{1, 70, 402, 71}));
  EXPECT_EQ(CountPixels(Page, kAFRBaselineColor, TRect{1, 70, 11, 71}), 10);
  // One coloured pixel among the six after the first dash of ten means a gap of five.
  EXPECT_EQ(CountPixels(Page, kAFRBaselineColor, TRect{11, 70, 17, 71}), 1);
}

TEST_F(Export, PrintedMarksKeepTheirOwnRules) {
  TAxisScales scales;
  scales[1].NumDivs = 2;
  scales[2] = {.Shown = {3, 23},
               .ScaleIndex = 15,
               .TickStep = 10,
               .Ticks = {10, 20},
               .NumDivs = 3,
               .NumDivsInside = 1};
  const TGraphMedium print = TGraphMedium::Print(Model, {.Factor = 10});
  const TAxisMarks marks(scales, {0, 0, 100, 200}, print);
  // Three divisions of 200 pixels lie at 66.7 and 133.3, and the fractions are dropped.
  EXPECT_THAT(marks.PlaceGrid(2).Rows, ElementsAre(0, 66, 133)) << "truncated";
  EXPECT_THAT(marks.PlaceGrid(2).ColumnDashes, ElementsAre(100, 200)) << "by the left axis";

  scales.Options.SnapToScale = false;
  // With 3 to 23 shown over 200 pixels, 10 lies (23 - 10) x 10 = 130 pixels down and 20 lies 30
  // down.
  EXPECT_THAT(marks.PlaceLabels(2), ElementsAre(TTickLabel{130, 10}, TTickLabel{30, 20}));
  EXPECT_THAT(marks.PlaceTicks(2), ElementsAre(190, 170, 150, 130, 110, 90, 70, 50, 30, 10))
      << "a right axis's ticks are where its labels are";
}

TEST_F(Export, ThePrintedCursorNeedsNoPlacingButItsReadoutsDo) {
  AddRun({{0, 0, 100}});
  const TPlotMapping mapping = Model.GetMapping(1, Print().front());
  const TBitmap plain = Page;
  Graph.DisplayCursor = true;
  Print();
  EXPECT_EQ(Page, plain) << "at the very end of the range";

  const TPoint crossing = mapping.PixelOf(45, 45);
  // A leader is 20 pixels long at a factor of 1, hence 40 here.
  const TPoint leaderEnd = crossing - TPoint{40, 0};
  Model.Cursor.X = 45;
  Print();
  // Eight black pixels in eight rows are an unbroken line one pixel wide. The cursor line is
  // printed although Cursor.On is not yet set, and the white leader end below shows that the
  // readouts wait for it.
  EXPECT_EQ(CountPixels(Page, clBlack, TRect::At(crossing - TPoint{2, 50}, {5, 8})), 8);
  EXPECT_EQ(Page.GetPixel(leaderEnd), clWhite);

  Model.Cursor.On = true;
  Graph.CursorPen.Color = clLime;
  Print();
  EXPECT_EQ(Page.GetPixel(leaderEnd), clBlue);
  // The lime cursor pen belongs to the screen; the leader is printed in black.
  EXPECT_EQ(Page.GetPixel(crossing - TPoint{20, 0}), clBlack);
}

TEST_F(Export, PrintPlacesLabelBoxesByTheirPercentages) {
  Graph.SetNumGraphs(2);
  AddRun({});
  TBitmap icon(TSize{16, 16});
  icon.GetCanvas()->Brush = TBrush(clLime);
  icon.GetCanvas()->FillRect(icon.GetRect());
  TMultiLabel& box = Graph.GetLabelBoxes()[0];
  box.SetNumLabels(2);
  box.SetIconImage(&icon, 1);
  for (int row : {0, 1}) box.GetNameLabel(row)->SetFont({.Height = -10});
  box.Show();

  box.GraphIndex = 1;
  const std::vector<TRect> plots = Print();
  // The box starts at 5 percent of its graph's width and height, which is the twentieth used here.
  const TPoint corner = plots[1].TopLeft() + TPoint{plots[1].Width() / 20, plots[1].Height() / 20};
  EXPECT_EQ(BoundsOfColor(Page, clLime), TRect::At(corner + TPoint{0, 20}, {15, 15}));

  // No graph has either index, so the percentages are taken of the whole page: 60 across, and 40
  // down plus 20 for the second row.
  for (int graph : {-1, 2}) {
    box.GraphIndex = graph;
    Print();
    EXPECT_EQ(BoundsOfColor(Page, clLime), TRect::At({60, 60}, {15, 15}));
  }

  // The second row is 20 pixels high, and the box is as wide as its icon and the gap after it.
  box.GraphIndex = 1;
  box.XPercent = -175;
  box.YPercent = -215;
  Print();
  EXPECT_EQ(BoundsOfColor(Page, clLime), TRect::At({0, 20}, {15, 15})) << "kept on the page";
  box.XPercent = box.YPercent = 1e30F;
  Print();
  // The box of 18 x 40 is held in the page's far corner: 1200 - 18 = 1182, and 800 - 40 + 20 = 780
  // for the second row.
  EXPECT_EQ(BoundsOfColor(Page, clLime), TRect::At({1182, 780}, {15, 15}));
}

// The lines fall to the bottom right, and the box lies at the bottom left. The first run has no
// lines, so its row takes no room.
TEST_F(Export, AnAreasRowKeepsItsTwoTextsApartAndEachInItsLinesColour) {
  TMultiLabel& box = Graph.GetLabelBoxes()[5];
  box.YPercent = 85;
  Graph.SetLabelType(lkAreas);
  AddRun({});
  AddRun({{0, 10, 0}, {1, 10, 0}});
  Graph.SetDataPen(1, 0, {.Color = clRed});
  Graph.SetDataPen(1, 1, {.Color = clLime});
  Graph.DrawGraph();
  const auto expectApart = [](const TBitmap& picture, const TRect& area) {
    const TRect name = BoundsOfColor(picture, clRed, area);
    const TRect value = BoundsOfColor(picture, clLime, area);
    EXPECT_FALSE(name.IsEmpty() || value.IsEmpty());
    EXPECT_GT(value.Left - name.Right, 10);
  };

  TBitmap played(Graph.GetClientSize());
  played.GetCanvas()->Draw({}, Graph.Metafile());
  expectApart(played, box.GetBoundsRect());
  const TRect plot = Print().front();
  const int top = TruncateToPixel(plot.Top + plot.Height() * 0.85);
  // The lines are drawn in the same two colours. They get as low as the box only at about 85
  // percent of the width, so searching the left four fifths finds the texts alone.
  expectApart(Page, {plot.Left, top, plot.Left + plot.Width() * 4 / 5, plot.Bottom});
  EXPECT_LT(BoundsOfColor(Page, clRed, plot).Top, top + 10) << "in the first row";
}

TEST_F(Export, NothingIsPrintedBeforeTheFirstDrawingOrIntoNoRoom) {
  // A graph that has not been drawn, a target without width and a null canvas must each return
  // without leaving ink.
  TOVGraph(nullptr).DrawGraphTo3(Page.GetCanvas(), Page.GetRect(), 1);
  Graph.DrawGraphTo3(Page.GetCanvas(), {10, 10, 10, 500}, 1);
  Graph.DrawGraphTo3(nullptr, Page.GetRect(), 1);
  EXPECT_EQ(BoundsOfInk(Page, clWhite), TRect());
}

TEST_F(Export, AZoomNarrowerThanAStepIsPrintedWithAutomaticScalesAlsoWhileHidden) {
  AddRun({{0, 0, 100}});
  Print();
  const TBitmap automatic = Page;
  for (bool visible : {true, false}) {
    Data.MinXStep = 1;
    // The zoom spans 20 units, which a smallest step of 1 allows. Raising the step to 25
    // afterwards makes it too narrow, and printing must then return to automatic scales.
    Graph.BoxZoom(At(30, 60), At(50, 40));
    ASSERT_FALSE(Graph.GetAutoScaling());
    Data.MinXStep = 25;
    Graph.SetVisible(visible);
    Print();
    EXPECT_TRUE(Graph.GetAutoScaling());
    EXPECT_EQ(Page, automatic) << visible;
  }
}

TEST_F(Export, AGraphExportedWhileHiddenComesBackWithAFreshPicture) {
  Graph.Hide();
  // Size and run both change while the graph is hidden, so the picture from before would give
  // other bounds for the blue line.
  Graph.SetSize({500, 300});
  AddRun({{0, 0, 100}});
  Graph.DrawGraphTo(Page.GetCanvas());
  Graph.Show();
  Graph.Repaint();
  EXPECT_GT(CountPixels(Page, clBlue), 0);
  EXPECT_EQ(BoundsOfColor(Graph.Snapshot(), clBlue), BoundsOfColor(Page, clBlue));
}

TEST_F(Export, APdfHoldsTheTitlesAsText) {
  Graph.SubTitle = "Second pull";
  Graph.BottomTitle = "At the wheels";
  Graph.DisplayCursor = true;
  Model.Cursor = {.On = true, .X = 45};
  Data.Smoothing = 4;
  AddRun({{0, 0, 80}, {1, 20, 20}}, "Baseline");
  Graph.SetLabelType(3);

  const TemporaryFolder folder;
  const QString file = (folder.GetPath() / "page.pdf").c_str();
  {
    // The block ends before the file is read because the writer completes the PDF when it is
    // destroyed. The canvas is declared after it and so goes first.
    QPdfWriter writer(file);
    writer.setPageOrientation(QPageLayout::Landscape);
    const std::unique_ptr<TCanvas> canvas = CreateCanvas(writer);
    Graph.DrawGraphTo3(canvas.get(), canvas->GetClipRect(), 10);
  }
  QProcess reader;
  reader.start("pdftotext", {file, "-"});
  // Waits without a time limit, and fails if pdftotext cannot be started.
  ASSERT_TRUE(reader.waitForFinished(-1));
  const AnsiString text = reader.readAllStandardOutput().toStdString();
  for (const char* expected :
       {"KORVANE RESEARCH", "Second pull", "At the wheels", "Smoothing: 4", "Time title",
        "Power title", "Speed title", "Baseline", "X = 45.0", "36.00"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
}

TEST_F(Export, TheMetafileIsTheScreensPictureOnWhiteWithItsFloatingParts) {
  Graph.BottomTitle = "Below";
  AddRun({{0, 0, 100}});
  const TBitmap screen = Graph.Snapshot();
  TBitmap bare(Graph.GetClientSize());
  TBitmap played(Graph.GetClientSize());
  Graph.DrawGraphTo(bare.GetCanvas());
  played.GetCanvas()->Draw({}, Graph.Metafile());

  EXPECT_EQ(BoundsOfColor(played, clBlue), BoundsOfColor(screen, clBlue));
  EXPECT_EQ(played.GetPixel({599, 0}), clWhite);
  // The axis button and the strip with the bottom title are missing from DrawGraphTo and present
  // in the metafile.
  for (TRect area : {Model.AxisButtons[1].GetBoundsRect(), TRect{250, 382, 350, 400}}) {
    EXPECT_TRUE(BoundsOfInk(bare, clWhite, area).IsEmpty());
    EXPECT_FALSE(BoundsOfInk(played, clWhite, area).IsEmpty());
  }
  Graph.Repaint();
  EXPECT_EQ(Graph.Snapshot(), screen);
}

TEST_F(Export, BareGraphsFillTheCanvasInsideItsMarginAndLeaveTheScreenAlone) {
  AddRun({{0, 100, 0}});
  const TRect onScreen = Plot();
  Graph.DrawGraphToCanvas(Page.GetCanvas());
  const TRect line = BoundsOfColor(Page, clBlue);
  // The first sample is skipped, so the line starts at Y = 90. Running from 200 down to 650, it
  // fits a plot 500 pixels high that begins at 150.
  EXPECT_NEAR(line.Top, 200, 1);
  EXPECT_NEAR(line.Bottom, 650, 1);
  EXPECT_NEAR(line.Right, 1040, 10);
  EXPECT_EQ(Plot(), onScreen);
}

}  // namespace
