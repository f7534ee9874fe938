// Takes runs in and lets them go. A run that has been taken in holds one colour slot and one item
// of the run list; any beyond the twelfth wait for a place, and are not drawn until they have one.
#pragma once

#include <memory>

#include "rungraph/runs/RunListView.h"

class TOVGraph;

class TRunRoster {
 public:
  TRunRoster(TOVGraph& graph, TGraphModel& model);

  void SetData(std::unique_ptr<TGphData> data);
  void NewRun();
  void RunsCleared();
  void DeleteRun(int index);

  TRunListView& GetList() { return FList; }
  const TRunListView& GetList() const { return FList; }

 private:
  void HandleContainerEvents();
  void SeatWaitingRuns();
  void Unseat(int run, int slot);
  void StartScalesFromData();

  TOVGraph& FGraph;
  TGraphModel& FModel;
  TRunListView FList;
  bool FSeatedAhead = false;  // a deletion has seated a run that the host may yet announce
};
