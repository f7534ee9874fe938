/*
 * Carries a choice of channel from an axis button to the screen. A click records the axis in the
 * graph's AxisButton and builds its menu; the item chosen calls SelectChannel, which stores the
 * entry and channel id and saves the current ranges on the outgoing channels. ShowNewChannel then
 * has the host supply data for those ids, rescales the axis and redraws. The ids must therefore be
 * in the container before RequestData is called. Calls on the graph may destroy it, so weak
 * pointers guard the steps after them.
 */
#include "rungraph/channels/ChannelSelector.h"

#include "platform/ui/Screen.h"
#include "rungraph/OVGraph.h"
#include "rungraph/gears/GearCheck.h"

namespace {

// With this channel on the X axis, choosing it again runs the whole selection, gears and all.
constexpr std::uint32_t kReselectableXChannel = 3;

// Y ids are stored from index 0, so axis 1 has the first. The reference lets callers write the id
// as well.
std::uint32_t& ChannelIDOf(TGphData& data, int axis) {
  return axis == kXAxis ? data.XChannelID : data.YChannelIDs[axis - 1];
}

// The channel that a run has on the axis, if any.
TChannel* ChannelOn(const TGphData& data, int run, int axis) {
  if (axis != kXAxis) return data.GetLine(run, axis - 1);
  return data.GetRun(run) ? data.GetRun(run)->GetXChannel() : nullptr;
}

// The range that the channel was last shown in, or its extents when it has never been on an axis.
TAxisRange RememberedRange(const TChannel& channel) {
  // Two zeros stand for "never saved".
  if (channel.SavedYMin == 0 && channel.SavedYMax == 0) return {channel.YMin, channel.YMax};
  return {channel.SavedYMin, channel.SavedYMax};
}

// Choices are indexed by run, then by the run's X channel set. Runs, channels or gears that are
// absent are skipped.
void ApplyGears(TGphData& data, const TGearChoices& choices) {
  for (int index = 0; index < std::ssize(choices); ++index) {
    const TRunData* run = data.GetRun(index);
    for (int set = 0; run && set < std::ssize(choices[index]); ++set) {
      const TChannel* channel = run->GetXChannel(set);
      if (channel && channel->Gears) channel->Gears->CurrentGear = choices[index][set];
    }
  }
}

}  // namespace

TFoundChannel FindChannel(const TGphData& data, int run, std::uint32_t id, std::uint32_t subId) {
  for (int index = 0; index < data.GetNumChan(run); ++index) {
    TChannel* channel = data.GetRun(run)->GetChannel(index);
    if (channel && channel->ChannelID == id && channel->ChannelSubID == subId) {
      return {channel, index};
    }
  }
  // GetChannel compares this count with a later one to see whether the host has added a channel.
  return {nullptr, data.GetNumChan(run)};
}

TChannelSelector::TChannelSelector(TOVGraph& graph, TGraphModel& model)
    : FGraph(graph), FModel(model) {
  for (int axis = 0; axis < kNumAxes; ++axis) {
    // The handler holds this object's address, so the selector must stay where it is while the
    // buttons can be clicked.
    model.AxisButtons[axis].OnClick = [this, axis](TObject*) { AxisBtnClick(axis); };
  }
}

void TChannelSelector::AxisBtnClick(int axis) {
  // Saved before AxisButton changes, so that the axis being left can later restore the range it
  // had.
  if (IsYAxis(FGraph.AxisButton)) SaveExtents(FGraph.AxisButton);
  FGraph.AxisButton = axis;
  initAxisMenus();
}

TPopupMenu* TChannelSelector::initAxisMenus() {
  const int axis = FGraph.AxisButton;
  if (!IsAxis(axis)) return nullptr;

  const TGphData& data = *FModel.Data;
  FAxisMenu = std::make_unique<TPopupMenu>(&FGraph);
  FAxisMenu->MarkAsPart();
  for (int entry = 0; entry < data.CatalogCount(); ++entry) {
    const AnsiString caption = ItemOr(data.CatalogNames, entry) + InstanceSuffix(data, entry);
    TMenuItem* item = FAxisMenu->Add(caption, [this, entry](TObject*) { SelectChannel(entry); });
    // Unoffered entries are hidden rather than left out, which keeps an item's place in the menu
    // equal to its catalogue entry.
    item->Visible = data.IsOffered(axis, entry);
  }
  FModel.AxisButtons[axis].DropdownMenu = FAxisMenu.get();
  return FAxisMenu.get();
}

void TChannelSelector::SelectChannel(int entry) {
  const int axis = FGraph.AxisButton;
  if (!IsAxis(axis) || !HasIndex(FModel.Data->CatalogIDs, entry)) return;
  if (IsYAxis(axis) && Screen().GetShiftState().Contains(ssCtrl)) return;

  // Worked out before the entry and the id are overwritten below; afterwards the comparison would
  // always find them equal.
  const bool changed = FModel.AxisButtons.GetEntry(axis) != entry ||
                       (axis == kXAxis && FModel.Data->XChannelID == kReselectableXChannel);
  FModel.AxisButtons.SetEntry(axis, entry);
  if (IsYAxis(axis)) TakeOffOtherAxes(axis, entry);
  if (!FGraph.GetPermissions()) return;

  ChannelIDOf(*FModel.Data, axis) = ItemOr(FModel.Data->CatalogIDs, entry);
  // The runs still hold the old channels here, so it is these that remember the range now on the
  // axis.
  SaveExtents(axis);
  if (changed) ShowNewChannel(axis);
}

// Keeps a channel on one Y axis at a time; X may show it as well. Entry 0 is set before the
// caption, since SetAxisCaption reads it and empties the scales for it.
void TChannelSelector::TakeOffOtherAxes(int axis, int entry) {
  for (int other = 1; other < kNumAxes; ++other) {
    if (other == axis || FModel.AxisButtons.GetEntry(other) != entry) continue;
    FModel.AxisButtons.SetEntry(other, 0);
    SetAxisCaption(other);
    ChannelIDOf(*FModel.Data, other) = 0;
  }
}

void TChannelSelector::SaveExtents(int axis) {
  for (int run = 0; run < FModel.Data->GetNumRuns(); ++run) {
    TChannel* channel = ChannelOn(*FModel.Data, run, axis);
    if (!channel) continue;
    // SavedY is the range of whichever axis the channel is on, so for an X channel both pairs are
    // the same.
    channel->SavedYMin = FModel.Scales[axis].Full.Min;
    channel->SavedYMax = FModel.Scales[axis].Full.Max;
    channel->SavedXMin = FModel.Scales[kXAxis].Full.Min;
    channel->SavedXMax = FModel.Scales[kXAxis].Full.Max;
  }
}

void TChannelSelector::ShowNewChannel(int axis) {
  const TWeak<TOVGraph> graph = &FGraph;
  // Must precede RequestData: captioning marks the old lines as not plotted, and the host's answer
  // plots the new ones.
  for (int each = 0; each < kNumAxes; ++each) SetAxisCaption(each);
  if (graph->RequestData()) GetRpmGears();
  if (!graph) return;

  axis == kXAxis ? RescaleXAxis() : RescaleYAxis(axis);
  if (!graph->GetAutoScaling()) graph->manScale(axis, FModel.Scales[axis].Full);
  graph->DrawQuickMove();
  if (graph) graph->DrawGraph();
  if (graph) graph->DoLVIcons();
}

void TChannelSelector::RescaleXAxis() {
  std::optional<TAxisRange> full;
  for (int run = 0; run < FModel.GetDrawnRuns(); ++run) {
    const TChannel* channel = ChannelOn(*FModel.Data, run, kXAxis);
    if (!channel) continue;
    const TAxisRange range = RememberedRange(*channel);
    // The first range found seeds the union, so zero is not drawn in by default: 10 to 20 and 15
    // to 30 give 10 to 30. With no X channel at all the old scale stays.
    full = full.value_or(range).United(range);
  }
  if (full) FModel.Scales[kXAxis].Full = *full;
  FGraph.UpdateGearRatios();
}

// The last run drawn decides the minimum, while the maximum grows from run to run.
void TChannelSelector::RescaleYAxis(int axis) {
  TAxisRange& full = FModel.Scales[axis].Full;
  bool manual = false;
  for (int run = 0; run < FModel.GetDrawnRuns(); ++run) {
    const TChannel* channel = ChannelOn(*FModel.Data, run, axis);
    if (!channel) continue;
    TAxisRange range = RememberedRange(*channel);
    // With 0 to 50 in the first run and 10 to 40 in the second, the axis ends at 10 to 50. The
    // first run ignores the maximum left by the previous channel.
    if (run > 0 && ValidFloat(full.Max)) range.Max = std::max(range.Max, full.Max);
    // Manual limits come last and win, even over a higher maximum from an earlier run.
    if (ValidFloat(channel->GetManualMin())) range.Min = channel->GetManualMin();
    if (ValidFloat(channel->GetManualMax())) range.Max = channel->GetManualMax();
    manual |= ValidFloat(channel->ManualMin) || ValidFloat(channel->ManualMax);
    full = range;
  }
  // Written when false too, which clears the flag left by the axis's former channel.
  FModel.Data->AxisManual[axis] = manual;
}

void TChannelSelector::SetAxisCaption(int axis) {
  if (!IsAxis(axis)) return;
  TGphData& data = *FModel.Data;
  TPanelButton& button = FModel.AxisButtons[axis];
  // An entry outside the catalogue falls back to 0, the entry of an axis without a channel.
  if (!HasIndex(data.CatalogIDs, button.GetTag())) button.SetTag(0);
  const int entry = data.AxisCatalogIndex[axis] = button.GetTag();

  for (int run = 0; IsYAxis(axis) && run < FModel.RunCount; ++run) {
    for (int slot = 0; slot < kNumYAxes; ++slot) {
      TChannel* line = data.GetLine(run, slot);
      if (line && line->PlotLine == axis) line->PlotLine = TChannel::kNotPlotted;
    }
  }

  const AnsiString suffix = InstanceSuffix(data, entry);
  const bool padded = entry == 0 || !suffix.empty();
  button.SetCaption(" " + ItemOr(data.CatalogTitles, entry) + suffix + (padded ? " " : ""));
  if (entry == 0) FModel.Scales[axis].Shown = FModel.Scales[axis].Full = {};
}

void TChannelSelector::SetAxisChannels(std::span<const std::uint32_t> ids) {
  // A short list replaces only the first ids, and the other axes get those of earlier calls, or 0.
  // Ids beyond the last axis are ignored.
  std::copy_n(ids.begin(), std::min(ids.size(), FChannelIDs.size()), FChannelIDs.begin());
  for (int axis = 0; axis < kNumAxes; ++axis) ChannelIDOf(*FModel.Data, axis) = FChannelIDs[axis];
}

TChannel* TChannelSelector::GetChannel(int run, std::uint32_t id, std::uint32_t subId) {
  const auto [found, countBefore] = FindChannel(*FModel.Data, run, id, subId);
  if (found || !FGraph.RequestData()) return found;

  const int count = FModel.Data->GetNumChan(run);
  // A new channel is looked for only at the end of the run: when the count goes from 3 to 4, it is
  // number 3. It is given the ids asked for, so the next search finds it without the host.
  TChannel* added = count > countBefore ? FModel.Data->GetRun(run)->GetChannel(count - 1) : nullptr;
  if (!added) return nullptr;
  added->ChannelID = id;
  added->ChannelSubID = subId;
  // Gear 1, which a channel of a single gear lacks: that one gets its only gear.
  if (added->Gears) added->Gears->CurrentGear = added->Gears->GearCount() > 1 ? 1 : 0;
  return added;
}

void TChannelSelector::GetRpmGears() {
  const TWeak<TOVGraph> graph = &FGraph;
  if (HasSeveralGears()) {
    // The graph is brought up to date before the dialog opens over it, and the extents are
    // calculated after the gears have been chosen.
    graph->ReInit();
    if (graph) AskForGears();
  }
  if (graph) graph->CalcAllExtents();
}

bool TChannelSelector::HasSeveralGears() const {
  for (int run = 0; run < FModel.RunCount; ++run) {
    for (int slot = 0; slot < kNumYAxes; ++slot) {
      const TChannel* line = FModel.Data->GetLine(run, slot);
      // One line with a choice of gears is enough to ask; lines with a single gear raise no
      // question.
      if (line && line->Gears && line->Gears->GearCount() > 1) return true;
    }
  }
  return false;
}

void TChannelSelector::AskForGears() {
  const TWeak<TOVGraph> graph = &FGraph;
  TGearCheck check(&FGraph);
  check.MarkAsPart();
  check.Runs = FModel.Data->Runs;
  for (int i = 0; i < std::ssize(check.Texts); ++i) check.Texts[i] = FModel.Texts[gtGearDialog + i];
  // Execute comes first because the graph may go while the dialog is open. Cancelling leaves all
  // gears as they were.
  if (!check.Execute() || !graph) return;
  ApplyGears(*FModel.Data, check.GetChoices());
  FGraph.UpdateGearRatios();  // the run list shows the ratio of the gear drawn
}
