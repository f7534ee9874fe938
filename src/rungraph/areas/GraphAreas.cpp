/*
 * Puts the bracket of the graph model to use: MeasureAreas stores each measure in its channel, and
 * FillAreas later sorts by those stored mean heights. MeasureAreas therefore has to run first
 * whenever the bracket, the data or the scales change. DrawAreaEnds depends on neither and also
 * works with a single bound.
 */
#include "rungraph/areas/GraphAreas.h"

#include <algorithm>
#include <compare>

#include "rungraph/areas/CurveArea.h"

namespace {

std::optional<TRange<double>> BracketOf(const TGraphModel& model) {
  const std::optional<float> left = model.Area.GetLeft();
  const std::optional<float> right = model.Area.GetRight();
  if (!left || !right) return std::nullopt;
  return TRange<double>{*left, *right};
}

struct TFilledLine {
  const TChannel* Channel;
  TPen Pen;
};

std::vector<TFilledLine> LinesFromHighestDown(const TGraphModel& model, int graph) {
  std::vector<TFilledLine> lines;
  for (int run = 0; run < model.GetDrawnRuns(); ++run) {
    // Each graph has two line slots: graph 1 has slots 2 and 3.
    for (const int slot : {2 * graph, 2 * graph + 1}) {
      const TChannel* channel = model.Data->GetLine(run, slot);
      if (channel && channel->PlotLine > 0) lines.push_back({channel, model.GetLinePen(run, slot)});
    }
  }
  // weak_order, because a sum that overflowed is NaN and must still sort.
  std::ranges::stable_sort(lines, [](const TFilledLine& a, const TFilledLine& b) {
    return std::is_gt(
        std::weak_order(a.Channel->AreaValues.MeanHeight, b.Channel->AreaValues.MeanHeight));
  });
  return lines;
}

}  // namespace

void MeasureAreas(TGraphModel& model) {
  const auto bracket = BracketOf(model);
  // Without both bounds the channels keep the values of the last measurement.
  if (!bracket) return;
  for (int run = 0; run < model.Data->GetNumRuns(); ++run) {
    for (int index = 0; index < model.Data->GetNumChan(run); ++index) {
      TChannel* channel = model.Data->GetRun(run)->GetChannel(index);
      if (!channel || channel->PlotLine < 1 || channel->PlotLine > 2 * model.Layout.NumGraphs) {
        continue;
      }
      // Taking the bottom and scale of the line's own axis gives mean heights in pixels, which can
      // be compared between axes of different units.
      const TAxisScale& scale = model.Scales[channel->PlotLine];
      channel->AreaValues =
          CalcArea(channel->GetCurrentSegment(), *bracket, scale.Shown.Min, scale.PixelsPerUnit);
    }
  }
}

void DrawAreaEnds(TCanvas* canvas, const TGraphModel& model) {
  canvas->Pen = {.Color = clBlack};
  for (const std::optional<float> bound : {model.Area.GetLeft(), model.Area.GetRight()}) {
    // A bound beyond the shown X range would map to a column outside the plots.
    if (!bound || !model.Scales[kXAxis].Shown.Surrounds(*bound)) continue;
    for (const TRect& plot : model.Layout.GetShownRects()) {
      if (plot.IsEmpty()) continue;
      const int x = TruncateToPixel(model.GetMapping(kXAxis, plot).ColumnOf(*bound));
      canvas->Line({x, plot.Top}, {x, plot.Bottom});
    }
  }
}

void FillAreas(TCanvas* canvas, const TGraphModel& model, int graph) {
  const auto bracket = BracketOf(model);
  // The index is checked before GraphRects is read with it.
  if (!bracket || !model.ValidAxes() || !HasIndex(model.Layout.GetShownRects(), graph)) return;
  // Only the size of the graph's rectangle counts, since the canvas starts at the graph's own
  // corner.
  const TRect plot = TRect::At({}, model.Layout.GraphRects[graph].Size());
  if (plot.IsEmpty()) return;

  for (const auto& [channel, pen] : LinesFromHighestDown(model, graph)) {
    canvas->Pen = pen;
    canvas->Brush = TBrush(pen.Color);
    canvas->Polygon(AreaOutline(*channel, *bracket, model.GetMapping(channel->GetAxis(), plot)));
  }
  // A line's pen may be dashed, and that style must not pass to what is drawn next on this canvas.
  canvas->Pen.Style = psSolid;
}
