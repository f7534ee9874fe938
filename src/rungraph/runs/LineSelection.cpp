/*
 * Keeps the selection in the widths of the run pens and nowhere else, so whatever sets a width
 * also selects or deselects. Lines are chosen by their colour in a graph or by their run, and
 * SelectedLines reads the widths back. PickLineColor takes from a picture a colour that
 * ToggleLines can look for.
 */
#include "rungraph/runs/LineSelection.h"

#include "rungraph/drawing/PlotPainter.h"

namespace {

constexpr int kPlainWidth = 1;
constexpr int kSelectedWidth = 2;

// Calls visit(run, slot, pen) for the first-channel slots of the graphs shown, of the runs drawn.
void ForEachShownPen(const TGraphModel& model, auto visit) {
  for (int run = 0; run < model.GetDrawnRuns(); ++run) {
    for (int slot = 0; slot < 2 * model.Layout.NumGraphs; ++slot) {
      if (TPen* pen = model.Data->GetRunPen(run, slot)) visit(run, slot, *pen);
    }
  }
}

}  // namespace

bool ToggleLines(TGraphModel& model, TColor color, int graph, TOtherLines others) {
  if (color == kAFRBaselineColor) return false;
  ForEachShownPen(model, [&](int run, int slot, TPen& pen) {
    // Two slots make a graph, so slots 2 and 3 are in graph 1. Both colours are brought to plain
    // RGB first, as a system colour would not equal its own pixels.
    const bool meant = model.Data->GetLine(run, slot) && slot / 2 == graph &&
                       ColorToRGB(model.GetLinePen(run, slot).Color) == ColorToRGB(color);
    if (meant) {
      pen.Width = pen.Width == kPlainWidth ? kSelectedWidth : kPlainWidth;
    } else if (others == TOtherLines::Deselect) {
      pen.Width = kPlainWidth;
    }
  });
  return true;
}

void SelectRun(TRunData& run, bool selected) {
  for (const auto& channel : run.Channels) {
    if (!channel || channel->PlotLine <= 0) continue;
    int& width = run.Pens[channel->GetAxis() - 1].Width;
    // A pen that is already wider than a selected one keeps its width. Deselecting makes it plain
    // all the same.
    width = selected ? std::max(width, kSelectedWidth) : kPlainWidth;
  }
}

void UnselectAllLines(TGphData& data) {
  for (const auto& run : data.Runs) {
    if (!run) continue;
    // This includes pens of graphs and runs that are not shown.
    for (TPen& pen : run->Pens) pen.Width = kPlainWidth;
  }
}

std::vector<TChannel*> SelectedLines(const TGraphModel& model) {
  std::vector<TChannel*> lines;
  ForEachShownPen(model, [&](int run, int slot, const TPen& pen) {
    TChannel* line = model.Data->GetLine(run, slot);
    if (line && pen.Width > kPlainWidth) lines.push_back(line);
  });
  return lines;
}

std::optional<TColor> PickLineColor(const TBitmap& picture, TPoint point) {
  constexpr int kReach = 3;
  std::optional<TColor> picked;
  for (int dx = -kReach; dx <= kReach; ++dx) {
    for (int dy = -kReach; dy <= kReach; ++dy) {
      const TColor color = picture.GetPixel(point + TPoint{dx, dy});
      if (color == clWhite || color == clBlack || color == clNone) continue;
      // Two different colours in the 7 by 7 square, as where a red line crosses a blue one, leave
      // no clear choice.
      if (picked && *picked != color) return std::nullopt;
      picked = color;
    }
  }
  return picked;
}
