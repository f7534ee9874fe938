/*
 * Creates the label boxes inside the graph control and keeps their relative places and graph
 * numbers in the registry. The constructor adds the built-in boxes before the host can add any, so
 * an index below kBuiltIn always means the same box and can be part of its registry names. Load
 * and Save stop at that index, and so leave the host's boxes alone.
 */
#include "rungraph/labels/LabelBoxes.h"

#include "platform/core/Text.h"
#include "platform/shell/Registry.h"
#include "rundata/GraphInfo.h"

namespace {

constexpr std::array<int, TLabelBoxes::kBuiltIn> kHomeGraphs{0, 1, 2, 0, 0, 0, 1, 2};

AnsiString ValueName(int box, const char* what) { return Format("Box%d%s", box, what); }

void ReadPercent(const TRegistry& registry, const AnsiString& name, float& percent) {
  // The value is tested after narrowing to float, so that what is checked is exactly what the box
  // gets.
  const auto stored = static_cast<float>(registry.ReadFloat(name).value_or(percent));
  if (ValidFloat(stored)) percent = stored;
}

}  // namespace

TLabelBoxes::TLabelBoxes(TWinControl& graph, TNotifyEvent onMouseEnter)
    : FGraph(graph), FOnMouseEnter(std::move(onMouseEnter)) {
  if (graph.IsDesigning()) return;
  for (int home : kHomeGraphs) Add()->GraphIndex = home;
}

TMultiLabel* TLabelBoxes::Add() {
  TMultiLabel* box = FBoxes.emplace_back(std::make_unique<TMultiLabel>(&FGraph)).get();
  box->MarkAsPart();
  box->Hide();
  box->Style = pbsDrag;
  box->SetTransparent(true);
  box->OnMouseEnter = FOnMouseEnter;
  box->SetParent(&FGraph);
  return box;
}

void TLabelBoxes::Load(const TRegistry& registry) {
  // In the designer the count can be 0, and then no box is touched.
  for (int index = 0; index < std::min(GetCount(), kBuiltIn); ++index) {
    TMultiLabel& box = *FBoxes[index];
    ReadPercent(registry, ValueName(index, "X"), box.XPercent);
    ReadPercent(registry, ValueName(index, "Y"), box.YPercent);
    const std::optional<int> graph = registry.ReadInteger(ValueName(index, "Graph"));
    // A number outside 0 to kMaxGraphs - 1 is ignored, and the box keeps its graph.
    if (graph && *graph >= 0 && *graph < kMaxGraphs) box.GraphIndex = *graph;
  }
}

void TLabelBoxes::Save(TRegistry& registry) const {
  for (int index = 0; index < std::min(GetCount(), kBuiltIn); ++index) {
    const TMultiLabel& box = *FBoxes[index];
    registry.WriteFloat(ValueName(index, "X"), box.XPercent);
    registry.WriteFloat(ValueName(index, "Y"), box.YPercent);
    registry.WriteInteger(ValueName(index, "Graph"), box.GraphIndex);
  }
}
