// Draws a simple graph's series, and the callout of one point. Nothing is clipped to the plot.
#pragma once

#include <optional>

#include "controls/graph/Data.h"
#include "platform/graphics/Canvas.h"

namespace simple_graph {

struct CurveStyle {
  std::optional<int> MarkerRadius;  // none draws no markers
  std::optional<TColor> Color;      // none gives each series its own
  TPoint Offset;
};

void DrawCurves(TCanvas* canvas, const TRect& plot, const Data& data, const CurveStyle& style);

struct Leader {
  TPoint From;  // on the ring
  TPoint To;    // the middle of the text
};

// Turns clockwise from the upper right until the text stays clear of the plot's edges. When a full
// turn finds no such place, it takes the first.
Leader PlaceLeader(TPoint point, int ringRadius, const TRect& plot);

struct CallOut {
  TPoint Point;
  int MarkerRadius = 0;
  TPen Pen;  // its colour is also the text's
  AnsiString Text;
  TColor Halo = clWhite;
};

// In the canvas's font.
void DrawCallOut(TCanvas* canvas, const TRect& plot, const CallOut& callOut);

}  // namespace simple_graph
