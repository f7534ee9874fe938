/*
 * Makes the read-out text from the model's axis mappings and paints it beside the pointer.
 */
#include "rungraph/interaction/Coordinates.h"

#include "platform/core/Text.h"

TCoordinates TCoordinates::At(TPoint pointer, int graph, const TGraphModel& model) {
  // X is read through the left axis's mapping, even if that axis has no scale and adds no Y.
  AnsiString text = Format("(%f", model.GetMapping(LeftAxisOf(graph)).XAt(pointer.X));
  const TScaleSubject subject = model.GetScaleSubject();
  for (int axis : {LeftAxisOf(graph), RightAxisOf(graph)}) {
    if (HasScale(subject, axis)) text += Format(", %f", model.GetMapping(axis).YAt(pointer.Y));
  }
  return {pointer, text + ")"};
}

void TCoordinates::Draw(TCanvas* canvas) const {
  canvas->Font = {.Name = "Arial", .Height = 12};
  canvas->Brush.SetStyle(bsClear);
  const TSize size = canvas->TextExtent(Text);
  canvas->TextOut(Pointer - TPoint{size.Width + 2, size.Height + 2}, Text);
}
