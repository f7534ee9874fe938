// A target that can fill rectangles, and so gets every line and shape exactly.
#pragma once

#include "platform/graphics/targets/CanvasTarget.h"

class TPixelTarget : public TCanvasTarget {
 public:
  void DrawLines(std::span<const TPoint> points, const TPen& pen, std::int64_t dashPhase) override;
  void DrawPolygon(std::span<const TPoint> points, const TPen& pen, const TBrush& brush) override;
  void DrawFigure(const raster::Figure& figure, const TPen& pen, const TBrush& brush) override;
  void FillRect(const TRect& rect, const TBrush& brush) override;

 protected:
  struct Ink {
    QRgb Color;
    TBrushStyle Style;
    TPenMode Mode;
  };

 private:
  // The rectangle lies within GetClipRect().
  virtual void Paint(const TRect& rect, const Ink& ink) = 0;

  void PaintShape(const raster::Scan& interior, const TBrush& brush, const raster::Scan& outline,
                  const TPen& pen);
};
