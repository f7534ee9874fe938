/*
 * Keeps the count of seated runs, their list items and their colour slots in step while the data
 * container gains or loses runs. The container's events lead to NewRun and RunsCleared, whereas
 * DeleteRun is called directly. Runs with an index below SeatedRuns are seated; those from there
 * up to RunCount wait for SeatWaitingRuns.
 */
#include "rungraph/runs/RunRoster.h"

#include "rungraph/OVGraph.h"

TRunRoster::TRunRoster(TOVGraph& graph, TGraphModel& model)
    : FGraph(graph), FModel(model), FList(model, [&graph](TObject*) { graph.DrawGraph(); }) {
  HandleContainerEvents();
}

void TRunRoster::HandleContainerEvents() {
  FModel.Data->OnAddRun = [this](TObject*) { NewRun(); };
  FModel.Data->OnClearRuns = [this](TObject*) { RunsCleared(); };
}

void TRunRoster::SetData(std::unique_ptr<TGphData> data) {
  // Handed the container that it already owns, it drops the second claim, which would otherwise
  // delete data still in use.
  if (data == FModel.Data) std::ignore = data.release();
  if (!data) return;
  FModel.Data = std::move(data);
  FGraph.RunsChanged();
  FModel.SeatedRuns = FModel.RunCount = std::min(FModel.Data->GetNumRuns(), kMaxRuns);
  FSeatedAhead = false;
  HandleContainerEvents();
}

void TRunRoster::NewRun() {
  const int count = FModel.Data->GetNumRuns();
  if (count == 0 || count > kMaxRuns) return;
  FModel.RunCount = count;
  int& seated = FModel.SeatedRuns;
  // The announced run is the last one, so it must count as unseated, unless DeleteRun has seated
  // it already: deleting a seated run out of 13 seats the twelfth, and an announcement at count 12
  // must not add it twice.
  if (!std::exchange(FSeatedAhead, false)) seated = std::min(seated, count - 1);
  FGraph.RunsChanged();
  if (!FGraph.GetPermissions() || !FGraph.RequestData()) return;

  SeatWaitingRuns();  // the host's handlers may have added or deleted some
  FGraph.SetAxisBtnTags();
  if (FModel.RunCount == 1) StartScalesFromData();
  if (!FGraph.GetAutoScaling()) {
    for (int axis = 0; axis < kNumAxes; ++axis) {
      FModel.Scales[axis].Shown = FModel.Scales[axis].Full;
    }
    FGraph.UpdateZoom();
  }
  FList.DoLVIcons();
  FGraph.DrawQuickMove();
}

void TRunRoster::StartScalesFromData() {
  const TGphData& data = *FModel.Data;
  FModel.CalcAxisRanges();
  for (int axis = 0; axis < kNumAxes; ++axis) {
    FModel.Scales[axis].Full = {data.AxisMin[axis], data.AxisMax[axis]};
  }
}

void TRunRoster::RunsCleared() {
  if (!FGraph.RequestData()) return;
  FList.Clear();
  FModel.SeatedRuns = FModel.RunCount = 0;
  FGraph.RunsChanged();
  FModel.Slots.ReleaseAll();
  for (int axis = 0; axis < kNumAxes; ++axis) {
    FModel.AxisButtons.SetEntry(axis, 0);
    FGraph.SetAxisCaption(axis);
  }
}

void TRunRoster::DeleteRun(int index) {
  if (const TRunData* run = FModel.Data->GetRun(index)) {
    // Read before the deletion, as the run is gone afterwards.
    const int slot = SlotOf(run->Pens[0]);
    FModel.Data->DeleteRun(index);
    FGraph.RunsChanged();
    if (index < FModel.SeatedRuns) Unseat(index, slot);
    FModel.RunCount = std::min(FModel.Data->GetNumRuns(), kMaxRuns);
    FSeatedAhead |= FModel.SeatedRuns < FModel.RunCount;
    SeatWaitingRuns();
  }

  // RunsCleared requests data, which may run host code that ends the graph, so this weak reference
  // is checked before FList is touched.
  const TWeak<TOVGraph> graph = &FGraph;
  if (FModel.Data->Runs.empty()) RunsCleared();
  if (graph && graph->GetPermissions()) FList.DoLVIcons();
}

void TRunRoster::SeatWaitingRuns() {
  for (int& seated = FModel.SeatedRuns; seated < FModel.RunCount; ++seated) {
    FList.Add(seated);
    if (TRunData* run = FModel.Data->GetRun(seated)) FModel.Slots.Assign(*run);
  }
}

void TRunRoster::Unseat(int run, int slot) {
  FList.Delete(run);
  FModel.Slots.Release(slot);
  --FModel.SeatedRuns;
}
