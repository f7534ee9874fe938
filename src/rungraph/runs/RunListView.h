// Keeps a host's list view in step with the runs: one item for each, with a swatch of its colours.
// Selecting an item widens the run's lines.
#pragma once

#include <memory>

#include "platform/ui/Timer.h"
#include "platform/widgets/ListView.h"
#include "rungraph/GraphModel.h"

// The colours of the run's left and right lines, struck through when the run is marked.
TBitmap RunSwatch(const TGraphModel& model, int run);

class TRunListView {
 public:
  // `redraw` is called shortly after the selection has changed.
  TRunListView(TGraphModel& model, TNotifyEvent redraw);
  // Gives the list view its own selection handler back.
  ~TRunListView();

  // Makes the graph's ListView, if it has one, report its selection here and show the swatches.
  // Runs that the graph already has get their items.
  void TakeOver();

  void Add(int run);
  void Delete(int run);
  void Clear();
  void UpdateGearRatios();

  void DoLVIcons();
  // Null until a list view has been taken over.
  const TImageList* GetRunImages() const { return FRunImages.get(); }

 private:
  void GiveBack();
  void RunSelected(TObject* sender, int run, bool selected);
  void EditItem(int run, auto edit);

  TGraphModel& FModel;
  TWeak<TListView> FTakenOver;
  TSelectItemEvent FSavedSelectItem;
  std::unique_ptr<TImageList> FRunImages;
  TTimer FListViewTimer{nullptr};
};
