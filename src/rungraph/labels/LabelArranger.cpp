/*
 * Decides which label boxes are visible for a kind of label, fills them with a row for each drawn
 * run, and places them in their graphs. Arrange has Fill write the boxes that belong to the kind,
 * then shows those and hides the other built-in ones. A box the user drags is tied to the graph it
 * was dropped on through its GraphIndex, which Place uses the next time.
 */
#include "rungraph/labels/LabelArranger.h"

#include "rungraph/runs/RunListView.h"

namespace {

// Maxima and areas have a box for each graph.
constexpr int kFirstMaximaBox = 0;
// The maxima take boxes 0 to 2, so these numbers must stay clear of them and of the areas from 5
// on.
constexpr int kConditionsBox = 3;
constexpr int kRunNamesBox = 4;
constexpr int kFirstAreasBox = 5;

// Each graph claims the height down to its bottom edge, and the third all that is left.
int GraphAtHeight(const TGraphLayout& layout, int y) {
  // With bottoms at 100 and 200, a height of 100 is still graph 0, and 150 is graph 1.
  int graph = 0;
  while (graph + 1 < kMaxGraphs && y > layout.GraphRects[graph].Bottom) ++graph;
  return graph;
}

}  // namespace

TLabelArranger::TLabelArranger(TLabelBoxes& boxes, const TGraphModel& model)
    : FBoxes(boxes), FModel(model) {
  for (int index = 0; index < boxes.GetCount(); ++index) {
    // The handler keeps this arranger's address and the box's index, so the arranger must stay in
    // place as long as a drag can end.
    boxes[index].OnEndDrag = [this, index](TObject*, TObject*, TPoint) {
      LabelMoved(FBoxes[index]);
    };
  }
}

void TLabelArranger::Arrange(TLabelKind kind) {
  if (FBoxes.GetCount() < TLabelBoxes::kBuiltIn) return;
  const std::vector<int> shown = Fill(kind);
  for (int index = 0; index < FBoxes.GetCount(); ++index) {
    TMultiLabel& box = FBoxes[index];
    // Boxes after the built-in ones are hidden by the kinds that fill boxes, left alone by lkNone,
    // and only placed by lkHost. Both of these hide all built-in boxes, as Fill returns none.
    if (index < TLabelBoxes::kBuiltIn || (kind != lkNone && kind != lkHost)) {
      box.SetVisible(std::ranges::count(shown, index) > 0);
    } else if (kind == lkHost) {
      Place(box);
    }
  }
}

std::vector<int> TLabelArranger::Fill(TLabelKind kind) {
  if (kind == lkConditions || kind == lkRunNames) {
    const int box = kind == lkConditions ? kConditionsBox : kRunNamesBox;
    const auto textOf = kind == lkConditions ? ConditionsText : RunNameText;
    FillBox(box, true, [&](int run) { return TRunLabel{.Name = {textOf(FModel, run)}}; });
    return {box};
  }

  std::vector<int> boxes;
  for (int graph = 0; graph < FModel.Layout.NumGraphs; ++graph) {
    // A graph without maxima gets no entry, and so its box is hidden.
    if (kind == lkMaxima && HasMaxima(FModel, graph)) {
      FillBox(boxes.emplace_back(kFirstMaximaBox + graph), true,
              [&](int run) { return MaximaLabel(FModel, run, graph); });
    } else if (kind == lkAreas) {
      FillBox(boxes.emplace_back(kFirstAreasBox + graph), false,
              [&](int run) { return AreasLabel(FModel, run, graph); });
    }
  }
  return boxes;
}

void TLabelArranger::FillBox(int index, bool withSwatches,
                             const std::function<TRunLabel(int run)>& labelOf) {
  TMultiLabel& box = FBoxes[index];
  // The rows must exist before the loop asks for their labels.
  box.SetNumLabels(FModel.GetDrawnRuns());
  for (int run = 0; run < box.GetNumLabels(); ++run) {
    const TRunLabel label = labelOf(run);
    Show(*box.GetNameLabel(run), label.Name);
    Show(*box.GetValueLabel(run), label.Value);
    if (withSwatches) {
      const TBitmap swatch = RunSwatch(FModel, run);
      box.SetIconImage(&swatch, run);
    } else if (label.Name.Text.empty()) {  // nothing to show, so the row takes no room
      box.GetNameLabel(run)->SetHeight(0);
      box.GetValueLabel(run)->SetHeight(0);
    }
  }
  // Comes after the rows have their texts and heights, and before Place, which needs the result.
  box.CheckLabels();
  Place(box);  // at its new size, which has to stay within reach
}

void TLabelArranger::Show(TLabel& label, const TLabelText& text) const {
  TFont font = FModel.Fields.MultiLabelFont;
  font.Color = text.Color.value_or(font.Color);
  label.SetFont(font);
  label.SetCaption(text.Text);
  label.SetVisible(!text.Text.empty());
  // A hidden label would otherwise keep the size of its former text.
  if (text.Text.empty()) label.SetSize(MeasureText(font, ""));
}

void TLabelArranger::Place(TMultiLabel& box) const {
  // A box whose GraphIndex has no shown graph is placed in the control's whole client area.
  box.SetRect(
      ItemOr(FModel.Layout.GetShownRects(), box.GraphIndex, FModel.Control.GetClientRect()));
}

void TLabelArranger::LabelMoved(TMultiLabel& box) const {
  // Only the top edge counts, even if most of the box hangs into the next graph.
  const int graph = GraphAtHeight(FModel.Layout, box.GetTop());
  // Dropped where no graph is shown, the box keeps its former graph.
  if (graph >= FModel.Layout.NumGraphs) return;
  box.GraphIndex = graph;
  box.KeepPlaceIn(FModel.Layout.GraphRects[graph]);
}
