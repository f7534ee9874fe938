#include "controls/DrawingHelpers.h"

#include <algorithm>

#include "common/PixelRegion.h"

namespace {

bool IsKeyedOut(TColor pixel, TColor key, TColor tolerance) {
  const auto matches = [&](auto channel) {
    return channel(key) <= channel(pixel) && channel(pixel) <= channel(key) + channel(tolerance);
  };
  return matches(GetRValue) && matches(GetGValue) && matches(GetBValue);
}

}  // namespace

void FillFace(TCanvas* canvas, const TRect& rect, GradKind kind, TColor face, TColor grad) {
  switch (kind) {
    case GradKind::gVertical: return GradientFillVert(canvas, rect, face, grad);
    case GradKind::gHorizontal: return GradientFillHorz(canvas, rect, face, grad);
    case GradKind::gSolid: canvas->SetColors(face); return canvas->Rectangle(rect);
  }
}

void DrawFrame3D(TCanvas* canvas, TRect rect, TColor first, TColor second) {
  const int right = ClampedDifference(rect.Right, 1);
  const int bottom = ClampedDifference(rect.Bottom, 1);
  canvas->Pen.Color = first;
  canvas->Line({rect.Left, bottom}, {right, bottom});
  canvas->LineTo({right, rect.Top});
  canvas->Pen.Color = second;
  canvas->Line({rect.Left, bottom}, rect.TopLeft());
  canvas->LineTo({rect.Right, rect.Top});
}

TRect DrawBevel(TCanvas* canvas, const TRect& rect, int width, TColor first, TColor second) {
  width = std::clamp(width, 0, TBitmap::kMaxSide);
  for (int i = 0; i < width && !ExpandRect(rect, -i).IsEmpty(); ++i) {
    DrawFrame3D(canvas, ExpandRect(rect, -i), first, second);
  }
  return ExpandRect(rect, -width);
}

std::optional<TRegion> BitmapToRegion(const TBitmap* bitmap, TColor key, TColor tolerance) {
  if (!bitmap) return std::nullopt;
  return RegionOfPixels(*bitmap, [=](TColor pixel) { return !IsKeyedOut(pixel, key, tolerance); });
}
