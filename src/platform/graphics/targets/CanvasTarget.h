// What a canvas draws on. The canvas turns its many operations into these few, each of which comes
// with everything it needs, so that it can be carried out at once or kept for later.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/raster/Figure.h"
#include "platform/graphics/targets/Picture.h"
#include "platform/graphics/targets/Typeface.h"

class TCanvasTarget {
 public:
  virtual ~TCanvasTarget() = default;

  // `dashPhase` is how far along the pen's pattern the first point lies.
  virtual void DrawLines(std::span<const TPoint> points, const TPen& pen,
                         std::int64_t dashPhase) = 0;
  virtual void DrawPolygon(std::span<const TPoint> points, const TPen& pen,
                           const TBrush& brush) = 0;
  virtual void DrawFigure(const raster::Figure& figure, const TPen& pen, const TBrush& brush) = 0;
  virtual void FillRect(const TRect& rect, const TBrush& brush) = 0;
  virtual void DrawText(const TPlacedText& text) = 0;
  virtual void DrawPicture(const QImage& image, const TPicturePlacement& placement) = 0;

  virtual TRect GetBounds() const = 0;
  virtual TColor GetPixel(TPoint) const { return clNone; }

  const std::optional<TRegion>& GetClip() const { return FClip; }
  TRect GetClipRect() const { return FClip ? GetBounds().Intersected(FClipBounds) : GetBounds(); }
  void SetClip(std::optional<TRegion> clip) {
    FClip = std::move(clip);
    if (FClip) FClipBounds = FClip->GetBounds();
    ClipChanged();
  }

 private:
  virtual void ClipChanged() = 0;

  std::optional<TRegion> FClip;
  TRect FClipBounds;
};
