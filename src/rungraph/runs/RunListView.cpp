/*
 * Lists the runs in a list view that belongs to the host, and turns the rows selected there into
 * selected lines. TakeOver puts its own selection handler and images in place, and GiveBack
 * returns the host's handler and removes the images. A row, its image and its run share one index,
 * and Add, Delete and DoLVIcons depend on that. Selecting changes the pens at once, while the
 * drawing waits for the timer.
 */
#include "rungraph/runs/RunListView.h"

#include "platform/core/Text.h"
#include "rungraph/runs/LineSelection.h"

namespace {

// Moving the selection reports twice, and this makes one drawing of it.
constexpr int kRedrawDelay = 100;
// An index into SubItems, which must match the order in which Add fills them.
constexpr int kGearRatioColumn = 4;

AnsiString GearRatioText(const TRunData& run) {
  const TChannel* x = run.GetXChannel();
  // A run without gear data counts as 1, and 1 is shown as N/A.
  const float ratio = x && x->Gears ? x->Gears->GetRatio(x->Gears->CurrentGear) : 1;
  return ValidFloat(ratio) && ratio != 1 ? Format("%.2f", ratio) : "N/A";
}

}  // namespace

TBitmap RunSwatch(const TGraphModel& model, int run) {
  constexpr int kSide = 16;
  TBitmap swatch(TSize{kSide, kSide});
  TCanvas* canvas = swatch.GetCanvas();
  // The halves show the run's lines on the left and right axes of the first graph.
  canvas->Brush = TBrush(model.GetLinePen(run, 0).Color);
  canvas->FillRect({0, 0, kSide / 2, kSide});
  canvas->Brush = TBrush(model.GetLinePen(run, 1).Color);
  canvas->FillRect({kSide / 2, 0, kSide, kSide});
  canvas->Brush = TBrush(clBlack);
  canvas->FrameRect(swatch.GetRect());
  const TRunData* record = model.Data->GetRun(run);
  if (record && record->Marked) canvas->Line({0, 0}, {kSide, kSide});
  return swatch;
}

TRunListView::TRunListView(TGraphModel& model, TNotifyEvent redraw) : FModel(model) {
  FListViewTimer.SetEnabled(false);
  FListViewTimer.SetInterval(kRedrawDelay);
  FListViewTimer.OnTimer = [this, redraw = std::move(redraw)](TObject* sender) {
    // Stopped first, so that each start of the timer gives a single drawing.
    FListViewTimer.SetEnabled(false);
    redraw(sender);
  };
}

// The handler in the list captures this object, so it must be out of there before the object is
// gone.
TRunListView::~TRunListView() { GiveBack(); }

void TRunListView::TakeOver() {
  // If the same list is taken over twice, the handler saved below would otherwise be this object's
  // own, and RunSelected would call itself without end. It also detaches the old images before
  // they are replaced.
  GiveBack();
  TListView* list = FTakenOver = FModel.Fields.ListView;
  if (!list) return;

  FSavedSelectItem = std::exchange(list->OnSelectItem, [this](TObject* sender, int run, bool on) {
    RunSelected(sender, run, on);
  });
  // From here on the list is the graph's, and the host hears of nothing but its selection.
  list->OnKeyDown = list->OnKeyUp = nullptr;
  list->OnMouseUp = nullptr;
  FRunImages = std::make_unique<TImageList>(nullptr);
  list->SetSmallImages(FRunImages.get());
  // Adds only the runs that have no row yet.
  for (int run = list->GetItemCount(); run < FModel.RunCount; ++run) Add(run);
  DoLVIcons();
}

void TRunListView::GiveBack() {
  if (!FTakenOver) return;
  FTakenOver->OnSelectItem = std::exchange(FSavedSelectItem, nullptr);
  FTakenOver->SetSmallImages(nullptr);
}

void TRunListView::RunSelected(TObject* sender, int run, bool selected) {
  FListViewTimer.SetEnabled(true);
  if (TRunData* record = FModel.Data->GetRun(run)) SelectRun(*record, selected);
  // Called through a copy, because the host's code may lead to GiveBack, which empties the field.
  if (const TSelectItemEvent handler = FSavedSelectItem) handler(sender, run, selected);
}

void TRunListView::Add(int run) {
  TListView* list = FModel.Fields.ListView;
  if (!list) return;
  TRunData* record = FModel.Data->GetRun(run);
  // A missing run still gets an empty row, or the rows after it would no longer match their runs.
  if (!record) return list->AddItem({});

  const auto& texts = record->RunTexts;
  list->AddItem({.Caption = record->Caption,
                 .SubItems = {texts[2], texts[3], texts[4], texts[0], GearRatioText(*record)},
                 .Data = record,
                 .ImageIndex = run});
}

void TRunListView::Delete(int run) {
  if (TListView* list = FModel.Fields.ListView) list->DeleteItem(run);
}

void TRunListView::Clear() {
  if (TListView* list = FModel.Fields.ListView) list->ClearItems();
}

void TRunListView::EditItem(int run, auto edit) {
  TListView* list = FModel.Fields.ListView;
  if (!list || !list->GetItem(run)) return;
  // Changes a copy of the row and hands it back through SetItem. A row that doesn't exist is
  // skipped.
  TListItem item = *list->GetItem(run);
  edit(item);
  list->SetItem(run, std::move(item));
}

void TRunListView::UpdateGearRatios() {
  for (int run = 0; run < FModel.RunCount; ++run) {
    EditItem(run, [&](TListItem& item) {
      const TRunData* record = FModel.Data->GetRun(run);
      // The empty row of a missing run has no such column.
      if (record && HasIndex(item.SubItems, kGearRatioColumn)) {
        item.SubItems[kGearRatioColumn] = GearRatioText(*record);
      }
    });
  }
}

void TRunListView::DoLVIcons() {
  // There are no images until a list has been taken over.
  if (!FRunImages) return;
  FRunImages->Clear();
  for (int run = 0; run < FModel.RunCount; ++run) {
    // Added in run order to the emptied list, so that the image's index is the run's.
    FRunImages->Add(RunSwatch(FModel, run));
    EditItem(run, [=](TListItem& item) { item.ImageIndex = run; });
  }
}
