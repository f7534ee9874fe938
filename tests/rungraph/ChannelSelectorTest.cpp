/*
 * Drives the axis menus as a user does and checks what becomes of the channels, the scales and the
 * questions put to the host. A choice goes through the button's menu to the graph, which calls the
 * permission and data handlers, and the data handler then marks the lines that are to be plotted.
 * The handlers write to a shared log, so tests can check both whether and in what order they were
 * called.
 */
#include "rungraph/GraphFixture.h"

namespace {

using testing::ElementsAre;

class ChannelSelector : public GraphTest {
 protected:
  ChannelSelector() {
    Graph.SetNumGraphs(2);
    Graph.OnRequestPermissions = [this](TObject*, TGphData*) { Heard += "permissions "; };
    Graph.OnRequestData = [this](TObject*) {
      Heard += "data ";
      for (const auto& run : Data.Runs) {
        for (int slot = 0; slot < kNumYAxes; ++slot) {
          // Only a slot with a channel chosen gets its line plotted again; an id of 0 leaves the
          // line as it is.
          if (run->Lines[slot] && Data.YChannelIDs[slot]) run->Lines[slot]->PlotLine = slot + 1;
        }
      }
    };
  }

  void Choose(int axis, const char* name) {
    // The log covers the latest choice alone. A failed assertion below leaves only this helper,
    // and the calling test goes on.
    Heard.clear();
    ClickMouse(Model.AxisButtons[axis], {5, 5});
    ASSERT_TRUE(ChooseMenuItem(name));
    Application().ProcessMessages();
  }

  AnsiString Heard;
};

TEST_F(ChannelSelector, TheMenuListsWhatTheHostOffersForTheAxis) {
  AddRun({{0, 0, 80}});
  // Flags 0, 2 and 8 are set, and the three entries appear in that order.
  Data.AxisOffers[2] = {true, false, true, false, false, false, false, false, true};
  ClickMouse(Model.AxisButtons[2], {5, 5});
  EXPECT_THAT(OpenMenuCaptions(), ElementsAre("None", "Power", "Heat - 2"));
  ASSERT_TRUE(ChooseMenuItem("None"));

  Graph.SetReadOnly(true);
  ClickMouse(Model.AxisButtons[2], {5, 5});
  EXPECT_THAT(OpenMenuCaptions(), ElementsAre());
}

TEST_F(ChannelSelector, AChannelMovesFromOneAxisToAnother) {
  const TRunData& run = AddRun({{0, 0, 10}, {1, 0, 400}, {2, 0, 10}});
  Choose(3, "Speed");
  EXPECT_EQ(Heard, "permissions data ");
  // A channel stands on one Y axis at a time, so slot 1 drops to 0 when slot 2 takes id 3.
  // AxisCatalogIndex has the X axis in front and is one longer.
  EXPECT_THAT(Data.YChannelIDs, ElementsAre(2, 0, 3, 5, 6, 7));
  EXPECT_THAT(Data.AxisCatalogIndex, ElementsAre(1, 2, 0, 3, 5, 6, 7));
  EXPECT_EQ(run.Lines[1]->PlotLine, TChannel::kNotPlotted);
  EXPECT_EQ(Model.AxisButtons[2].GetCaption(), " None title ");
  EXPECT_EQ(Shown(2), (TAxisRange{0, 100}));
  EXPECT_EQ(Shown(1), (TAxisRange{0, 10})) << "no longer shared with the right axis";
}

TEST_F(ChannelSelector, ChoosingWhatIsShownAsksForNoData) {
  AddRun({{0, 0, 80}});
  Choose(1, "Power");
  EXPECT_EQ(Heard, "permissions ");
  Choose(kXAxis, "Time");
  EXPECT_EQ(Heard, "permissions ");
  Choose(kXAxis, "Speed");
  Choose(kXAxis, "Speed");
  EXPECT_EQ(Heard, "permissions data ") << "but for the X channel with id 3";
}

TEST_F(ChannelSelector, CtrlBlocksAChoiceOnAYAxisOnly) {
  AddRun({{0, 0, 80}});
  MoveMouse(Graph, {300, 100}, {ssCtrl});
  for (int axis : {1, kXAxis}) {
    // Stands in for the click on the axis's button, which tells the menu whose choice it is.
    Graph.AxisButton = axis;
    Graph.initAxisMenus()->GetItems().at(8)->Click();
  }
  EXPECT_EQ(Data.YChannelIDs[0], 2U);
  EXPECT_EQ(Data.XChannelID, 0x10005U);
  // A move without Ctrl ends the state that the first move set.
  MoveMouse(Graph, {301, 100});
}

TEST_F(ChannelSelector, AFixedScaleFollowsTheNewChannelAndComesBackWithTheOld) {
  TRunData& run = AddRun({{0, 0, 80}});
  TChannel* power = run.Lines[0];
  TChannel* other = &AppendLine(run, 0, {0, 100}, {150, 170});
  // Appending put the second line into slot 0, so the first is put back. The handler below then
  // swaps the two by channel id.
  run.Lines[0] = power;
  Graph.OnRequestData = [&](TObject*) {
    power->PlotLine = other->PlotLine = TChannel::kNotPlotted;
    run.Lines[0] = Data.YChannelIDs[0] == 2 ? power : other;
    run.Lines[0]->PlotLine = 1;
  };
  Graph.BoxZoom(At(10, 60), At(90, 20));
  const TAxisRange zoomed = Shown(1);

  Choose(1, "Load");
  EXPECT_EQ(Shown(1), (TAxisRange{150, 170}));
  // The zoom fixed the scale for Power alone, and Load starts with the range of its own data.
  EXPECT_FALSE(Data.AxisManual[1]);
  Choose(1, "Power");
  EXPECT_EQ(Shown(1), zoomed);

  other->ManualMax = 200;
  Choose(1, "Load");
  // The one limit set replaces the upper end, and the lower end still comes from the data.
  EXPECT_EQ(Shown(1), (TAxisRange{150, 200}));
  EXPECT_TRUE(Data.AxisManual[1]);
}

TEST_F(ChannelSelector, ARunWaitingForASlotHasNoSayInAChosenChannelsScale) {
  Graph.SetAutoScale(false);
  // These fill all the places, so the next run has to wait, and neither its 5000 nor its limit of
  // 6000 may reach the axis.
  for (int run = 0; run < kMaxRuns; ++run) AddRun({{0, 0, 50}});
  ::AddRun(Graph, {{0, 0, 5000}}, "waiting").Lines[0]->ManualMax = 6000;
  Choose(1, "Load");
  EXPECT_EQ(Shown(1), (TAxisRange{0, 50}));
  EXPECT_FALSE(Data.AxisManual[1]);
}

TEST_F(ChannelSelector, GetChannelAsksTheHostForOneThatIsMissing) {
  TRunData& run = AddRun({{0, 0, 80}});
  EXPECT_EQ(Graph.ChannelByID(0, 9, 2).Index, 1);
  EXPECT_EQ(Graph.GetChannel(0, 9, 2), nullptr);

  // It takes gear 1, or its only one, which is then drawn.
  Graph.OnRequestData = [&](TObject*) { AppendLine(run, 1, {0, 50, 100}, {0, 50, 100}); };
  const TChannel* added = Graph.GetChannel(0, 9, 2);
  ASSERT_EQ(added, run.Lines[1]);
  EXPECT_EQ(added->Gears->CurrentGear, 0);
  // The handler would append another channel if it were called again, so the unchanged count shows
  // that the second request found the first one's.
  EXPECT_EQ(Graph.GetChannel(0, 9, 2), added);
  EXPECT_EQ(run.Channels.size(), 2U);
  // The line came after the run was added, so the extents are found again before drawing.
  Data.CalcRunExtents(0);
  Graph.DrawGraph();
  EXPECT_GT(CountPixels(Graph.GetPicture(), RGB(127, 127, 255), Plot()), 100);

  Graph.OnRequestData = [&](TObject*) {
    AppendLine(run, 2, {}, {}).Gears = std::make_shared<TGears>(TGears{{}, {0, 0}, {0, 0}});
  };
  EXPECT_EQ(Graph.GetChannel(0, 9, 3)->Gears->CurrentGear, 1);
}

}  // namespace
