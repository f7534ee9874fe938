/*
 * Lists what can be scaled in a control: its font size, a grid's column widths, row heights and
 * lines, and a status bar's panel widths. MakeControlData makes an entry with a slot for each
 * column, row or panel, and GetDesignMeasures pairs those slots with the control's present values
 * and with setters. The setters hold bare pointers, so the measures must not outlive the control.
 */
#include "controls/resizer/ControlData.h"

#include "platform/widgets/StatusBar.h"
#include "platform/widgets/StringGrid.h"

namespace {

using Measures = std::vector<TDesignMeasure>;
constexpr auto kWidth = TDesignMeasure::kWidth;
constexpr auto kSmaller = TDesignMeasure::kSmaller;

// Both public functions ask here, so a bar in simple mode gets neither slots nor measures.
TStatusBar* AsPanelledBar(TControl* control) {
  auto* bar = dynamic_cast<TStatusBar*>(control);
  return bar && !bar->GetSimplePanel() ? bar : nullptr;
}

void SetFontSize(TControl* control, int points) {
  TFont font = control->GetFont();
  // An unchanged size leaves the control's font alone.
  if (font.GetSize() == points) return;
  font.SetSize(points);
  control->SetFont(font);
}

template <class Get, class Set>
void AddWidths(Measures& measures, std::vector<double>& designs, int count, Get get, Set set) {
  // Stops at the shorter of the two: with 3 slots and 5 columns now, the last 2 are not measured.
  for (int i = 0; i < count && i < std::ssize(designs); ++i) {
    // The index is bound now, which leaves the new width as the setter's only argument.
    measures.push_back({designs[i], get(i), kWidth, std::bind_front(set, i)});
  }
}

// Even the row heights follow the width, as the grid's font does.
void AddGrid(Measures& measures, TStringGrid* grid, CONTROLDATA& entry) {
  const auto of = [grid](auto method) { return std::bind_front(method, grid); };
  // The defaults are listed ahead of the single columns and rows, so setters run in list order
  // give the single widths the last word.
  measures.push_back({entry.DefaultColWidth, grid->GetDefaultColWidth(), kWidth,
                      of(&TStringGrid::SetDefaultColWidth)});
  measures.push_back({entry.DefaultRowHeight, grid->GetDefaultRowHeight(), kWidth,
                      of(&TStringGrid::SetDefaultRowHeight)});
  // A thin line scaled down could round to 0 and vanish, so the width stays at 1 or more.
  measures.push_back({entry.GridLineWidth, grid->GetGridLineWidth(), kSmaller,
                      [grid](int width) { grid->SetGridLineWidth(std::max(width, 1)); }});
  AddWidths(measures, entry.ColWidths, grid->GetColCount(), of(&TStringGrid::GetColWidth),
            of(&TStringGrid::SetColWidth));
  AddWidths(measures, entry.RowHeights, grid->GetRowCount(), of(&TStringGrid::GetRowHeight),
            of(&TStringGrid::SetRowHeight));
}

void AddStatusPanels(Measures& measures, TStatusBar* bar, CONTROLDATA& entry) {
  AddWidths(
      measures, entry.PanelWidths, static_cast<int>(bar->GetPanels().size()),
      [bar](int index) { return bar->GetPanels()[index].Width; },
      std::bind_front(&TStatusBar::SetPanelWidth, bar));
}

}  // namespace

CONTROLDATA MakeControlData(TControl* control) {
  CONTROLDATA entry{.Control = control};
  if (const auto* grid = dynamic_cast<TStringGrid*>(control)) {
    // The new slots start at 0.
    entry.ColWidths.resize(grid->GetColCount());
    entry.RowHeights.resize(grid->GetRowCount());
  }
  if (const auto* bar = AsPanelledBar(control)) entry.PanelWidths.resize(bar->GetPanels().size());
  return entry;
}

Measures GetDesignMeasures(TControl* control, CONTROLDATA& entry, bool withFont) {
  Measures measures;
  auto* grid = dynamic_cast<TStringGrid*>(control);
  if (withFont) {
    // A grid's font follows the width like its row heights, so text and rows keep their
    // proportion.
    measures.push_back({entry.FontSize, control->GetFont().GetSize(), grid ? kWidth : kSmaller,
                        std::bind_front(SetFontSize, control)});
  }
  if (grid) AddGrid(measures, grid, entry);
  if (TStatusBar* bar = AsPanelledBar(control)) AddStatusPanels(measures, bar, entry);
  return measures;
}
