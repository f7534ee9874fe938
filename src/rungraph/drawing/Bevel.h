// The two-pixel frame of the run graph and its floating boxes.
#pragma once

#include "platform/graphics/Canvas.h"

void DrawDoubleBevel(TCanvas* canvas, const TRect& rect, TColor topLeft, TColor bottomRight);

inline void DrawSunkenBevel(TCanvas* canvas, const TRect& rect) {
  DrawDoubleBevel(canvas, rect, clBtnShadow, clBtnHighlight);
}
