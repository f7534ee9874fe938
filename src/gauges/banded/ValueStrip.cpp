/*
 * Draws a marker whose tip lies on the value's pixel at one edge of the strip and whose base lies
 * on the opposite edge.
 */
#include "gauges/banded/ValueStrip.h"

void DrawMarkerTriangle(TCanvas* canvas, const TValueStrip& strip, double value, TColor color) {
  // The negated test also turns away NaN.
  if (!(strip.Low <= value && value <= strip.High)) return;
  const TRect& area = strip.Area;
  const int at = strip.PixelOf(value);
  canvas->Pen = {};
  canvas->SetColors(color);
  if (strip.Orientation == boVertical) {
    // A strip 30 wide gets a base reaching 10 rows to either side of the value.
    const int half = area.Width() / 3;
    canvas->Polygon(
        std::array<TPoint, 3>{{{area.Left, at}, {area.Right, at - half}, {area.Right, at + half}}});
  } else {
    const int half = area.Height() / 3;
    canvas->Polygon(
        std::array<TPoint, 3>{{{at, area.Bottom}, {at - half, area.Top}, {at + half, area.Top}}});
  }
}
