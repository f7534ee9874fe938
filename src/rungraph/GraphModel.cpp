/*
 * Joins the run data, scales, layout and colour slots into what a painter needs, above all pixel
 * mappings and finished pens.
 */
#include "rungraph/GraphModel.h"

TGraphModel::TGraphModel(TWinControl& control, const TGraphFields& fields)
    : Control(control), Fields(fields), Data(std::make_unique<TGphData>()), AxisButtons(control) {
  Data->AxisCatalogIndex.fill(-1);
}

TScaleSubject TGraphModel::GetScaleSubject() const {
  return {.Data = *Data,
          .HasRuns = RunCount > 0,
          .Designing = Control.IsDesigning(),
          .Runs = GetDrawnRuns()};
}

bool TGraphModel::ValidAxes() const {
  return Data->XChannelID != 0 && std::ranges::any_of(Data->YChannelIDs, std::identity());
}

TPlotMapping TGraphModel::GetMapping(int axis) const {
  // For axis 0 the division (0 - 1) / 2 gives 0, so X alone is mapped over the first graph.
  return GetMapping(axis, Layout.GraphRects[GraphOfAxis(axis)]);
}

TPlotMapping TGraphModel::GetMapping(int axis, const TRect& area) const {
  return {area, Scales[kXAxis].Shown, Scales[axis].Shown};
}

TPen TGraphModel::GetLinePen(int run, int slot) const {
  // Slots 0 and 6 share pen 0, as both belong to axis 1; the dash pattern below tells the second
  // apart.
  const TPen* stored = Data->GetRunPen(run, slot % kNumYAxes);
  if (!stored) return {};
  TPen pen = *stored;
  pen.Color = Slots.GetLineColor(SlotOf(*stored), slot % 2);
  if (slot >= kNumYAxes) pen.Style = psDashDotDot;
  return pen;
}
