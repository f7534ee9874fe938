/*
 * Draws a frame as two nested outlines, each made of a top-left and a bottom-right bend.
 */
#include "rungraph/drawing/Bevel.h"

#include <array>

void DrawDoubleBevel(TCanvas* canvas, const TRect& rect, TColor topLeft, TColor bottomRight) {
  const auto bend = [=](TPoint from, TPoint corner, TPoint to) {
    canvas->Polyline(std::array{from, corner, to});
  };
  const auto [left, top, right, bottom] = rect;
  canvas->Pen = {.Color = topLeft};
  bend({left, bottom - 1}, {left, top}, {right - 1, top});
  bend({left + 1, bottom - 2}, {left + 1, top + 1}, {right - 2, top + 1});
  // Comes second on purpose: both bends share their lower left starting pixel, and this colour
  // ends up there.
  canvas->Pen = {.Color = bottomRight};
  bend({left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top});
  bend({left + 1, bottom - 2}, {right - 2, bottom - 2}, {right - 2, top - 1});
}
