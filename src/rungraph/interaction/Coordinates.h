// The read-out of the values under the pointer.
#pragma once

#include "rungraph/GraphModel.h"

struct TCoordinates {
  // X, then the Y of each axis that has a scale in that graph: "(12.50, 3.20)".
  static TCoordinates At(TPoint pointer, int graph, const TGraphModel& model);

  // Up and to the left of the pointer.
  void Draw(TCanvas* canvas) const;

  bool operator==(const TCoordinates&) const = default;

  TPoint Pointer;
  AnsiString Text;
};
