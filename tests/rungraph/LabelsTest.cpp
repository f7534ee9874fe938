/*
 * Checks the text boxes that lie over the plots: which ones a label type brings up, what their
 * rows say, and where they end up after a drag, a resize or a reload. The boxes share one list: 0
 * to 2 hold the maxima of the graphs, 3 the conditions, 4 the run names, 5 to 7 the areas, and a
 * host's own follow from 8. A test picks the type with SetLabelType, adds runs and reads the
 * captions. Data changed directly shows up after a DrawGraph or another SetLabelType.
 */
#include "platform/shell/Registry.h"
#include "rungraph/GraphFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class LabelsTest : public GraphTest {
 protected:
  TMultiLabel& Box(int index) const { return Graph.GetLabelBoxes()[index]; }

  std::vector<int> ShownBoxes() const {
    std::vector<int> shown;
    for (int index = 0; index < Graph.GetLabelBoxes().GetCount(); ++index) {
      if (Box(index).GetVisible()) shown.push_back(index);
    }
    return shown;
  }

  std::vector<std::pair<AnsiString, AnsiString>> RowsOf(int index) const {
    std::vector<std::pair<AnsiString, AnsiString>> rows;
    for (int row = 0; row < Box(index).GetNumLabels(); ++row) {
      rows.emplace_back(Box(index).GetNameLabel(row)->GetCaption(),
                        Box(index).GetValueLabel(row)->GetCaption());
    }
    return rows;
  }
};

TEST_F(LabelsTest, EachKindShowsItsOwnBoxes) {
  Graph.SetNumGraphs(3);
  AddRun({{0, 0, 10}, {5, 0, 10}});
  // Channels 0 and 5 lie in the first and the third graph, so maxima box 1 stays hidden. The host
  // has added no box and 7 is not a kind with boxes, so both show none.
  const std::pair<int, std::vector<int>> cases[] = {
      {lkMaxima, {0, 2}},  {lkConditions, {3}}, {lkHost, {}}, {lkRunNames, {4}}, {7, {}},
      {lkAreas, {5, 6, 7}}};
  for (const auto& [kind, boxes] : cases) {
    Graph.SetLabelType(kind);
    EXPECT_EQ(ShownBoxes(), boxes) << kind;
  }
  // The kind is still lkAreas here, so the boxes disappear because no run is left.
  Graph.DeleteRun(0);
  Graph.DrawGraph();
  EXPECT_THAT(ShownBoxes(), IsEmpty());
}

TEST_F(LabelsTest, MaximaNameTheChannelsThatARunHasOrLacks) {
  Graph.SetLabelType(lkMaxima);
  AddRun({{0, 0, 212.5}, {1, 80, 0}}, "A");
  AddRun({{1, 0, 7}}, "B");
  AddRun({}, "C");
  // Run B lacks Power, and its Speed moves up into the first column. Run C has no line at all and
  // gets N/A for both channels.
  EXPECT_THAT(RowsOf(0), ElementsAre(Pair("A Max Power = 212.50 ", "    Max Speed = 80.00"),
                                     Pair("B Max Speed = 7.00 ", ""),
                                     Pair("C Max Power = N/A ", "    Max Speed = N/A ")));
  EXPECT_TRUE(*Box(0).GetIconImage(1) == *List.GetSmallImages()->GetBitmap(1));

  // With an ID of 0 Power is no longer asked for, and its column stays empty even for a run
  // without lines.
  Data.YChannelIDs[0] = 0;
  Graph.DrawGraph();
  EXPECT_THAT(RowsOf(0)[2], Pair("", "    C Max Speed = N/A "));
}

// A host's display limits are no measurement: below the peak they would understate it.
TEST_F(LabelsTest, MaximaAreTheDatasOwnAndAreNotGivenWithoutSamples) {
  Graph.SetLabelType(lkMaxima);
  // The limits lie on both sides of the data: 400 is above the peak of 231.95 and 5 is below the
  // peak of 7. Neither may get into the text.
  TRunData& limited = ::AddRun(Graph, {{0, 0, 231.95F}, {1, 0, 7}}, "A");
  limited.Lines[0]->ManualMin = 0;
  limited.Lines[0]->ManualMax = 400;
  limited.Lines[1]->ManualMax = 5;
  TRunData& geared = ::AddRun(Graph, {{0, 0, 312.5F}, {1, 0, 9}}, "B");
  // Samples 0 to 10 belong to gear 0. Gear 1 starts and ends at 11, so the current gear is empty
  // and the line's peak of 9 must not be given.
  geared.Lines[1]->Gears->SegStart = {0, 11};
  geared.Lines[1]->Gears->SegEnd = {11, 11};
  geared.Lines[1]->Gears->CurrentGear = 1;
  AddRun({{0, kNoSample, kNoSample}, {1, 2, 4}}, "C");
  Data.AxisManual[1] = Data.AxisManual[2] = true;
  Graph.DrawGraph();
  EXPECT_THAT(RowsOf(0), ElementsAre(Pair("A Max Power = 231.95 ", "    Max Speed = 7.00"),
                                     Pair("B Max Power = 312.50 ", "    Max Speed = N/A"),
                                     Pair("C Max Power = N/A ", "    Max Speed = 4.00")));
  EXPECT_EQ(Shown(1), (TAxisRange{0, 400})) << "the axes keep the limits";
}

TEST_F(LabelsTest, AnAirFuelRatioHasNoMaximum) {
  Graph.SetLabelType(lkMaxima);
  // Run B's line on the same channel has a plain peak of 10, yet no box appears: one line of this
  // kind takes the maximum away from the channel.
  AddRun({{0, 11, 14}}, "A").Lines[0]->ChannelSubID = 5;
  AddRun({{0, 0, 10}}, "B");
  EXPECT_THAT(ShownBoxes(), IsEmpty());

  // Speed has a maximum now, which brings up the box. Run A has no Speed, so it reads N/A twice.
  AddRun({{1, 0, 10}}, "C");
  EXPECT_THAT(ShownBoxes(), ElementsAre(0));
  EXPECT_THAT(RowsOf(0)[0], Pair("A Max Power = N/A ", "    Max Speed = N/A "));
}

TEST_F(LabelsTest, ARunWaitingForAColourSlotHasNoSayInTheMaxima) {
  Graph.SetLabelType(lkMaxima);
  // These runs take up the colour slots and have no lines. The run after them has a peak, which
  // must not bring up the box.
  for (int run = 0; run < kMaxRuns; ++run) AddRun({});
  AddRun({{0, 0, 10}}, "waiting");
  EXPECT_THAT(ShownBoxes(), IsEmpty());

  // Now the other way round: the late run has the air fuel ratio, which would hide the box if the
  // run had a slot. The vector is cleared directly, so OnClearRuns has to be called to tell the
  // graph.
  Data.Runs.clear();
  Data.OnClearRuns(&Data);
  for (int run = 0; run < kMaxRuns; ++run) AddRun({{0, 0, 10}});
  AddRun({{0, 11, 14}}, "waiting").Lines[0]->ChannelSubID = TChannel::kAirFuelRatio;
  Graph.DrawGraph();
  EXPECT_THAT(ShownBoxes(), ElementsAre(0));
}

TEST_F(LabelsTest, ConditionsAndRunNames) {
  TRunData& run = AddRun({{0, 0, 10}}, "A");
  run.RunTexts[2] = "stock";
  // ConditionB comes before ConditionA in the text. Humidity is rounded to a whole percent, 45.6
  // to 46, and the factor to two places, 1.013 to 1.01.
  run.ConditionA = 100.8;
  run.ConditionB = 21.5;
  run.Humidity = 45.6;
  run.CorrectionFactor = 1.013;
  AddRun({{0, 0, 10}}, "B");
  EXPECT_EQ(Graph.GetConditionsString(0), "A: 21.50 , 100.80 , Humidity: 46%, NONE: 1.01");
  // There are two runs, so index 2 is past the end and gives an empty text.
  EXPECT_EQ(Graph.GetConditionsString(2), "");

  // The resize makes the two new entries land at positions 11 and 12. Until then no unit was
  // found, and the text had only a blank before the comma.
  Data.Units.resize(11);
  Data.Units.insert(Data.Units.end(), {{"Celsius", "C"}, {"Kilopascal", "kPa"}});
  Graph.SetLabelType(lkConditions);
  EXPECT_EQ(RowsOf(3)[0].first, "A: 21.50 C, 100.80 kPa, Humidity: 46%, NONE: 1.01");
  Graph.SetLabelType(lkRunNames);
  EXPECT_THAT(RowsOf(4), ElementsAre(Pair("A stock", ""), Pair("B", "")));
}

TEST_F(LabelsTest, AreasHaveTheirLinesColoursAndARunWithoutLinesTakesNoRoom) {
  Graph.SetLabelType(lkAreas);
  AddRun({}, "A");
  AddRun({{0, 2, 2}, {1, 3, 3}}, "B");
  AddRun({{1, 4, 4}}, "C");
  // The bounds are 10 and 20, so a level line at 2 has an area of 2 * 10 = 20. The areas have to
  // be worked out after both bounds are placed and before the drawing that writes the rows.
  Model.Area.Place(10);
  Model.Area.Place(20);
  Graph.CalcAreaUnderCurve();
  Graph.DrawGraph();

  EXPECT_THAT(RowsOf(5),
              ElementsAre(Pair("", ""), Pair("B Power Area = 20.00", "    B Speed Area = 30.00"),
                          Pair("C Speed Area = 40.00", "")));
  // Run A's empty row has no height, so run B's row starts right at the top margin of 2.
  EXPECT_EQ(Box(5).GetNameLabel(1)->GetTop(), 2);
  EXPECT_EQ(Box(5).GetNameLabel(1)->GetFont().Color, Graph.GetLineColor(1, 0));
  EXPECT_EQ(Box(5).GetValueLabel(1)->GetFont().Color, Graph.GetLineColor(1, 1));
  // Run C's only area stands in the first column but has the colour of its Speed line: the colour
  // goes with the line, not with the column.
  EXPECT_EQ(Box(5).GetNameLabel(2)->GetFont().Color, Graph.GetLineColor(2, 1));
}

TEST_F(LabelsTest, ABoxGrowsWithTheFontWhicheverSignItsHeightHas) {
  Graph.SetLabelType(lkRunNames);
  AddRun({{0, 0, 10}}, "Baseline");
  const TSize small = Box(4).GetClientSize();
  // A negative height is a valid font size. Used as it stands in the measuring, it would shrink
  // the box instead of growing it.
  Graph.MultiLabelFont.Height = -30;
  Graph.DrawGraph();
  EXPECT_GT(Box(4).GetWidth(), small.Width * 3 / 2);
  EXPECT_GT(Box(4).GetHeight(), 30);
}

TEST_F(LabelsTest, ABoxDroppedOnAnotherGraphKeepsItsPlaceThere) {
  Graph.SetNumGraphs(2);
  Graph.SetLabelType(lkConditions);
  AddRun({{0, 0, 10}, {2, 0, 10}});
  const auto dropAt = [&](TPoint place) {
    // The mouse grips the box at (30, 8), and the target is in the box's own coordinates. For a
    // box at (100, 50) and a place of (150, 200) it is (80, 158), a move by (50, 150), so the
    // box's corner lands on the place.
    DragMouse(Box(3), {30, 8}, place + TPoint{30, 8} - Box(3).GetBoundsRect().TopLeft());
  };
  dropAt({Plot(1).Left, Plot(1).Center().Y});
  EXPECT_EQ(Box(3).GraphIndex, 1);
  // The place is kept as a percentage of its graph, so half way down stays half way down in a
  // lower control.
  Graph.SetHeight(300);
  EXPECT_NEAR(Box(3).GetTop(), Plot(1).Center().Y, 1);

  dropAt({100, Plot(1).Bottom + 10});  // where a third graph would be
  EXPECT_EQ(Box(3).GraphIndex, 1);
  // The bottom edge itself still belongs to the upper graph, at 100 percent.
  dropAt({100, Plot(0).Bottom});
  EXPECT_EQ(Box(3).GraphIndex, 0);
  EXPECT_EQ(Box(3).YPercent, 100);
}

TEST_F(LabelsTest, ABoxDroppedPastTheEdgeStaysWithinReach) {
  Graph.SetNumGraphs(2);
  Graph.SetLabelType(lkMaxima);
  AddRun({{0, 0, 10}, {2, 0, 10}});
  const auto isWithinReach = [&](int index) {
    const TRect bounds = Box(index).GetBoundsRect();
    // Cutting the bounds to the client area leaves them unchanged only if the whole box is inside.
    return Graph.GetClientRect().Intersected(bounds) == bounds;
  };
  DragMouse(Box(0), {30, 8}, {-900, -700});
  EXPECT_EQ(Box(0).GetBoundsRect().TopLeft(), (TPoint{0, 0}));
  EXPECT_EQ(Box(0).GraphIndex, 0);
  Graph.DrawGraph();
  EXPECT_EQ(Box(0).GetBoundsRect().TopLeft(), (TPoint{0, 0})) << "from its percentages";

  MoveMouse(Box(1), {20, 8});  // box 0 keeps the mouse until a move leaves it
  DragMouse(Box(1), {30, 8}, {2000, 1500});
  const TRect dropped = Box(1).GetBoundsRect();
  EXPECT_EQ((TPoint{dropped.Right, dropped.Bottom}), (TPoint{600, 400}));
  Graph.SetSize({500, 300});
  EXPECT_TRUE(isWithinReach(1));

  // Percentages set directly need the same limits, and switching the type off and on places the
  // boxes again. 1e30 is far beyond an int, so it has to be limited before it becomes a pixel
  // position.
  Box(0).XPercent = -175;
  Box(0).YPercent = -215;
  Box(1).XPercent = Box(1).YPercent = 1e30F;
  Graph.SetLabelType(lkNone);
  Graph.SetLabelType(lkMaxima);
  EXPECT_TRUE(isWithinReach(0));
  EXPECT_TRUE(isWithinReach(1));
}

// The places are stored when the graph goes, and read when the next one is loaded.
TEST_F(LabelsTest, AStoredPlaceOutsideTheGraphComesBackWithinReach) {
  const AnsiString key = "Software\\Tests\\LabelBoxPlaces";
  // One life of a graph. The key has to be set before Loaded, which reads the places, and the
  // boxes are drawn before use gets them. Leaving the lambda destroys the graph.
  const auto session = [&](const std::function<void(TOVGraph&)>& use) {
    auto graph = std::make_unique<TOVGraph>(nullptr);
    graph->SetParent(&Form);
    graph->SetBounds(0, 0, 600, 400);
    graph->RegistryKey = key;
    FillCatalog(*graph);
    graph->Loaded();
    graph->SetNumGraphs(2);
    graph->SetLabelType(lkMaxima);
    ::AddRun(*graph, {{0, 0, 10}, {2, 0, 10}});
    graph->DrawGraph();
    use(*graph);
  };
  session([](TOVGraph& graph) { DragMouse(graph.GetLabelBoxes()[0], {30, 8}, {-900, -700}); });
  {
    // In the next session box 0 comes back from the drag above, and box 1 from these percentages,
    // far past the right and lower edges. The scope lets go of the key before that graph reads it.
    TRegistry registry;
    registry.OpenKey(key);
    registry.WriteFloat("Box1X", 250);
    registry.WriteFloat("Box1Y", 900);
  }
  session([](TOVGraph& graph) {
    EXPECT_EQ(graph.GetLabelBoxes()[0].GetBoundsRect().TopLeft(), (TPoint{0, 0}));
    const TRect stored = graph.GetLabelBoxes()[1].GetBoundsRect();
    EXPECT_EQ((TPoint{stored.Right, stored.Bottom}), (TPoint{600, 400}));
  });
}

TEST_F(LabelsTest, TheHostsBoxesArePlacedInTheirGraphOrElseInTheWholeControl) {
  AddRun({{0, 0, 10}});
  TMultiLabel& box = *Graph.AddLabel();
  box.XPercent = box.YPercent = 50;
  int graphIndex = 0;
  // The handler captures graphIndex by reference, so each drawing in the loop below uses the
  // number set just before it.
  Graph.OnUpdateCustomLabels = [&](TObject*) {
    box.GraphIndex = graphIndex;
    box.Show();
  };
  Graph.SetLabelType(lkHost);
  EXPECT_EQ(box.GetBoundsRect().TopLeft(), Plot().Center());
  // There is one graph, so none of these is a valid index, and 50 percent means half of the 600 x
  // 400 control.
  for (const int index : {-1, 1, 3}) {
    graphIndex = index;
    Graph.DrawGraph();
    EXPECT_EQ(box.GetBoundsRect().TopLeft(), (TPoint{300, 200})) << index;
  }

  // The host's box, the first after the eight built in, stays without a type and gives way once
  // another kind is chosen.
  Graph.SetLabelType(lkNone);
  EXPECT_THAT(ShownBoxes(), ElementsAre(8));
  Graph.SetLabelType(lkRunNames);
  EXPECT_THAT(ShownBoxes(), ElementsAre(4));
}

}  // namespace
