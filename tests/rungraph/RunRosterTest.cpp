/*
 * Checks how runs are given colour slots, and how the list beside the graph follows. There are
 * twelve slots; a run added beyond them stays in the data but is neither drawn nor listed nor
 * scaled for until a deletion frees a slot. Runs arrive through the container's events, so the
 * tests change the data first and then call OnAddRun or OnClearRuns, as a host does. The remaining
 * tests cover the list's texts and swatches, the selection that widens lines, and the handing over
 * of a container.
 */
#include "rungraph/GraphFixture.h"
#include "rungraph/gears/GearSelector.h"

namespace {

using testing::ElementsAre;

class RunRoster : public GraphTest {
 protected:
  // Names the runs 0, 1, 2 and so on, and goes on counting from call to call, so a caption still
  // identifies its run after others were deleted.
  void AddRuns(int count) {
    for (int i = 0; i < count; ++i) AddRun({{0, 0, 80}}, std::to_string(FAdded++));
  }
  // The colour field of a stored pen holds the number of a slot and not a colour, which is what
  // SlotOf reads here.
  std::vector<int> Slots() const {
    std::vector<int> slots;
    for (const auto& run : Data.Runs) slots.push_back(SlotOf(run->Pens[5]));
    return slots;
  }
  const TBitmap& Swatch(int run) const {
    return *List.GetSmallImages()->GetBitmap(List.GetItem(run)->ImageIndex);
  }

 private:
  int FAdded = 0;
};

TEST_F(RunRoster, ANewRunTakesTheFirstFreeSlot) {
  AddRuns(3);
  Graph.DeleteRun(1);
  EXPECT_TRUE(Graph.GetColorAvailable(1));
  AddRuns(1);
  // Deleting the second of three runs leaves slots 0 and 2. The next run goes to the end of the
  // list but takes slot 1, so the order of slots no longer matches that of the runs.
  EXPECT_THAT(Slots(), ElementsAre(0, 2, 1));
  EXPECT_EQ(List.GetItem(1)->Caption, "2");
  EXPECT_EQ(Swatch(2).GetPixel({4, 8}), clRed);
  // The right half of a swatch shows the slot's second colour, red mixed with white: (0 + 255) / 2
  // = 127.
  EXPECT_EQ(Swatch(2).GetPixel({12, 8}), RGB(255, 127, 127));
  EXPECT_FALSE(Graph.GetColorAvailable(12));

  Data.Runs.clear();
  Data.OnClearRuns(&Data);
  EXPECT_EQ(List.GetItemCount(), 0);
  EXPECT_EQ(Data.AxisCatalogIndex[1], 0);
  AddRuns(1);
  EXPECT_THAT(Slots(), ElementsAre(0));
}

// Each run is drawn over the ones before, and a run without a slot is not drawn at all.
TEST_F(RunRoster, AThirteenthRunHoldsNothingUntilThereIsRoom) {
  Graph.SetAutoScale(false);
  Graph.QuickMove = Graph.Magnifyer = Graph.DisplayCursor = true;
  Graph.SetLabelType(lkRunNames);
  Model.Cursor = {.On = true, .X = 50};
  AddRuns(12);
  // Counts a colour in the plot and in the miniature at once, so a waiting run that crept into
  // either would show.
  const auto colorCount = [&](TColor color) {
    return std::pair(CountPixels(Graph.GetPicture(), color, Plot()),
                     CountPixels(Graph.GetQuickMoveBox()->Snapshot(), color));
  };
  const auto blue = colorCount(clBlue);
  // This run falls while the twelve others rise, so drawing it would add pixels where no line was
  // before.
  AddRun({{0, 80, 0}}, "12");
  AddRun({{0, 0, 80}}, "13");
  EXPECT_EQ(List.GetItemCount(), 12);
  EXPECT_EQ(colorCount(clBlue), blue);
  EXPECT_EQ(Graph.GetLabelBoxes()[4].GetNumLabels(), 12);
  // Index 12 is a waiting run, which the magnifier cannot follow, so it goes back to the first.
  Graph.GetMagBox()->CurrentRun = 12;
  Graph.DrawGraph();
  EXPECT_EQ(Graph.GetMagBox()->CurrentRun, 0);

  // This run was still waiting, so deleting it must not free slot 0, which the first run holds.
  // Deleting run 4 does free a slot, and the run named "12" moves into it.
  Graph.DeleteRun(13);
  EXPECT_FALSE(Graph.GetColorAvailable(0));
  Graph.DeleteRun(4);
  EXPECT_EQ(Slots().back(), 4);
  EXPECT_EQ(List.GetItem(11)->Caption, "12");
  Graph.DrawGraph();
  EXPECT_GT(colorCount(clMaroon).first, 100);
  EXPECT_GT(colorCount(clMaroon).second, 20);

  Data.Runs.resize(5);  // behind the graph's back
  Graph.DrawGraph();
  EXPECT_EQ(Graph.GetLabelBoxes()[4].GetNumLabels(), 5);
}

// Its pens hold slot 0, whose colour it would otherwise share.
TEST_F(RunRoster, ARunWaitingForASlotIsNotPickedWithTheLinesOfItsColour) {
  AddRuns(13);
  EXPECT_TRUE(Graph.SelectLine(clBlue, 1));
  EXPECT_EQ(Data.Runs[0]->Pens[0].Width, 2);
  EXPECT_EQ(Data.Runs[12]->Pens[0].Width, 1);
}

// Each reading is taken with twelve runs of 0 to 50, and again once a thirteenth, of 0 to 5000 on
// both axes of the graph, waits for a slot.
TEST_F(RunRoster, ARunWaitingForASlotSizesNoAxis) {
  Graph.QuickMove = true;
  TQMBox& box = *Graph.GetQuickMoveBox();
  // Each reading sets the scaling it needs, and both rounds go through them in the same order, so
  // a difference can only come from the waiting run. A right axis would take space from the plot,
  // which is why its right edge is one of the readings.
  const std::vector<std::pair<const char*, std::function<std::vector<double>()>>> readings = {
      {"automatic scales",
       [&] {
         Graph.SetAutoScale(true);
         Graph.DrawGraph();
         return std::vector<double>{Shown(1).Min, Shown(1).Max, Shown(2).Max};
       }},
      {"no right axis", [&] { return std::vector<double>{1.0 * Plot().Right}; }},
      {"reset scales",
       [&] {
         Graph.ResetScale();
         return std::vector<double>{Shown(1).Max, Shown(2).Max};
       }},
      {"miniature",
       [&] {
         Graph.SetAutoScale(false);
         box.Draw();
         return std::vector<double>{box.Position(1, 0), box.Position(2, 0)};
       }},
  };
  for (int run = 0; run < kMaxRuns; ++run) AddRun({{0, 0, 50}});
  std::vector<std::vector<double>> twelve;
  for (const auto& [name, read] : readings) twelve.push_back(read());

  ::AddRun(Graph, {{0, 0, 5000}, {1, 0, 5000}}, "waiting");
  for (int i = 0; i < std::ssize(readings); ++i) {
    EXPECT_EQ(readings[i].second(), twelve[i]) << readings[i].first;
  }
  // Ties one reading to a known value, so the comparison cannot succeed with both rounds equally
  // wrong.
  EXPECT_EQ(twelve[2][0], 50);
}

TEST_F(RunRoster, ARunThatReplacesTheOldestIsListedOnce) {
  AddRuns(13);
  Graph.DeleteRun(0);
  // The deletion has already given the thirteenth run its slot and its row. The notification that
  // follows for the same run must not add a second row.
  Data.OnAddRun(&Data);
  EXPECT_EQ(List.GetItemCount(), 12);
  EXPECT_EQ(Slots().back(), 0);
}

TEST_F(RunRoster, TheHostMayDeleteARunWhileAskedForPermission) {
  AddRuns(2);
  int doomed = 0;
  // The handler runs in the middle of adding the third run and deletes the first. The new run then
  // takes the freed slot 0, and its row has to be found by its new position.
  Graph.OnRequestPermissions = [&](TObject*, TGphData* data) {
    if (data->GetNumRuns() > 2) Graph.DeleteRun(doomed);
  };
  AddRuns(1);
  EXPECT_THAT(Slots(), ElementsAre(1, 0));
  ASSERT_EQ(List.GetItemCount(), 2);
  EXPECT_EQ(List.GetItem(1)->Caption, "2");

  // This time the handler deletes the very run that permission is asked for, so neither a row nor
  // a slot may remain of it.
  doomed = 2;
  AddRuns(1);
  EXPECT_EQ(List.GetItemCount(), 2);
  EXPECT_FALSE(Graph.GetColorAvailable(0)) << "the refused run never held a slot";
}

TEST_F(RunRoster, ResetColorsNeverLeavesTwoRunsInOneSlot) {
  AddRuns(3);
  Graph.DeleteRun(0);
  Graph.setBWColors();
  // setBWColors leaves the colours of the slots alone, so slot 1 is still red.
  EXPECT_EQ(Graph.GetLineColor(1, 0), clRed);
  Graph.ResetColors();
  AddRuns(1);
  // After the deletion the runs held slots 1 and 2. ResetColors hands them out again by position,
  // 0 and 1, so the new run gets 2; otherwise two runs could end up in one slot.
  EXPECT_THAT(Slots(), ElementsAre(0, 1, 2));
  EXPECT_EQ(CountPixels(Swatch(1), clBlack), 16 * 16);
}

TEST_F(RunRoster, TheListShowsTheRunsTextsAndGearRatio) {
  for (float ratio : {3.456F, 1.0F, kNoSample}) {
    TRunData& run = AppendRun(Data);
    run.RunTexts = {"a", "b", "c", "d", "e"};
    run.XChannels = {&AppendLine(run, 0, {}, {})};
    run.XChannels[0]->Gears->Ratios = {ratio};
    run.Marked = ratio == 1;
    Data.OnAddRun(&Data);
  }
  // The third to fifth texts come first, then the first one, and last the gear ratio with two
  // decimals: 3.456 becomes 3.46. A ratio of 1 and a missing one both read "N/A".
  EXPECT_THAT(List.GetItem(0)->SubItems, ElementsAre("c", "d", "e", "a", "3.46"));
  EXPECT_EQ(List.GetItem(1)->SubItems[4], "N/A");
  EXPECT_EQ(List.GetItem(2)->SubItems[4], "N/A");
  EXPECT_EQ(Swatch(0).GetPixel({5, 5}), clBlue);
  // The second run is marked, so its swatch is black instead of the red of its slot.
  EXPECT_EQ(Swatch(1).GetPixel({5, 5}), clBlack);
}

TEST_F(RunRoster, TheGearRatioColumnFollowsTheGearChosen) {
  TRunData& run = AppendRun(Data);
  TChannel& speed = AppendLine(run, 0, {0, 10, 20, 30, 0, 10, 20, 30}, {0, 1, 2, 3, 0, 2, 4, 6});
  *speed.Gears = {.Ratios = {2.1F, 1.5F}, .SegStart = {0, 4}, .SegEnd = {4, 8}};
  run.XChannels = {&speed};
  Data.OnAddRun(&Data);
  ASSERT_EQ(List.GetItem(0)->SubItems[4], "2.10");

  // The dialog's loop runs inside GetRpmGears.
  Application().Post([&] {
    // The dialog is not kept in a member, so it is looked for among the components that the
    // graph's own components hold.
    for (TComponent* check : Graph.GetComponents()) {
      for (TComponent* component : check->GetComponents()) {
        auto* dialog = dynamic_cast<TGearSelector*>(component);
        if (!dialog) continue;
        for (TControl* control : dialog->GetControls()) {
          if (auto* gears = dynamic_cast<TRadioGroup*>(control)) gears->SetItemIndex(1);
        }
        ClickMouse(*dialog->OKBtn, {10, 10});
      }
    }
  });
  Graph.GetRpmGears();
  EXPECT_EQ(speed.Gears->CurrentGear, 1);
  EXPECT_EQ(List.GetItem(0)->SubItems[4], "1.50");
}

TEST_F(RunRoster, SelectingARunWidensItsLinesAndStillTellsTheHost) {
  TListView& list = Place<TListView>();
  int heard = 0;
  // The host's handler is set before the graph receives the list, so the graph has to pass each
  // selection on to it.
  list.OnSelectItem = [&](TObject*, int, bool) { ++heard; };
  Graph.ListView = &list;
  Graph.Loaded();
  const TRunData& run = AddRun({{0, 0, 80}, {7, 5, 5}});
  const int thin = CountPixels(Graph.GetPicture(), clBlue);

  list.SetSelected(0, true);
  EXPECT_EQ(run.Pens[1].Width, 2);
  EXPECT_EQ(run.Pens[2].Width, 1);
  // The redraw does not come at once, so the test waits for it. Lines of double width need clearly
  // more than one and a half times the pixels of thin ones.
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(Graph.GetPicture(), clBlue) > thin * 3 / 2; }));
  list.SetSelected(0, false);
  EXPECT_EQ(run.Pens[0].Width, 1);

  Graph.Free();
  list.SetSelected(0, true);
  // Two changes while the graph lived and one after it was freed: the list outlives the graph and
  // must still reach the host's handler.
  EXPECT_EQ(heard, 3);
}

TEST_F(RunRoster, AWrittenPenColoursTheSlotAndKeepsItsNumber) {
  AddRuns(2);
  Graph.SetDataPen(1, 3, {.Color = clTeal, .Width = 3, .Style = psDot});
  // The new colour goes to the slot, while the pen itself keeps the slot number 1 in its colour
  // field. The width and style are stored as given.
  EXPECT_EQ(*Graph.GetDataPen(1, 3), (TPen{.Color = TColor{1}, .Width = 3, .Style = psDot}));
  EXPECT_EQ(Graph.GetLineColor(1, 1), clTeal);
  Graph.SetPenState(1, 3, 3);
  EXPECT_EQ(Graph.GetDataPen(1, 3)->Style, psDash);
}

TEST_F(RunRoster, AContainerCanBeHandedOver) {
  AddRuns(1);
  // The graph already works on this container, so it is handed what it holds and must not free it
  // in exchange for itself.
  Graph.SetData(std::unique_ptr<TGphData>(&Data));
  ASSERT_EQ(Graph.GetData()->GetNumRuns(), 1);

  auto data = std::make_unique<TGphData>();
  data->XChannelID = data->YChannelIDs[0] = 1;
  AppendLine(AppendRun(*data), 0, {0, 1, 2}, {0, 1, 2});
  data->CalcRunExtents(0);
  TOVGraph second(nullptr, std::move(data));
  second.ListView = &Place<TListView>();
  second.Loaded();
  ::AddRun(second, {{0, 0, 80}});
  // One run came with the container and one was added afterwards, so the list must show both, and
  // they must have different slots, blue and red.
  EXPECT_EQ(second.ListView->GetItemCount(), 2);
  EXPECT_GT(CountPixels(second.Snapshot(), clBlue), 0);
  EXPECT_GT(CountPixels(second.Snapshot(), clRed), 0);
}

}  // namespace
