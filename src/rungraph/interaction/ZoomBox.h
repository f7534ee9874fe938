// What zooming and panning with the mouse have in common in the graph and in its floating boxes.
#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/Input.h"

// The floating boxes give these their pictures.
constexpr TCursor kMagnifierCursor{22};
constexpr TCursor kMovingHandCursor{23};
constexpr TPoint kMagnifierHotSpot{9, 9};
constexpr TPoint kMovingHandHotSpot{10, 11};

constexpr TRect BoxBetween(TPoint a, TPoint b) { return TRect{a.X, a.Y, b.X, b.Y}.Normalized(); }
constexpr int WidthPlusHeight(const TRect& box) { return ClampedSum(box.Width(), box.Height()); }
// Too small to be meant as a zoom, or to be seen at a glance.
constexpr bool IsTinyBox(const TRect& box) { return WidthPlusHeight(box) <= 14; }

// Inverts the box's outline, so that drawing it again takes it away.
inline void DrawRubberBand(TCanvas* canvas, const TRect& box) {
  canvas->Pen = {.Mode = pmNotXor};
  canvas->Brush.SetStyle(bsClear);
  canvas->Rectangle(box);
  canvas->Pen = {};
}
