// Draws on an image of 32-bit pixels. Rectangles, thin lines and copies are written straight into
// its memory; text and blending go through one painter that stays open between calls.
#pragma once

#include <QImage>
#include <QPainter>

#include <optional>

#include "platform/graphics/targets/PixelTarget.h"

class TBitmapTarget : public TPixelTarget {
 public:
  const QImage& GetImage() const { return FImage; }
  void SetImage(QImage image);
  // Overwrites pixels from the top-left corner with those of an image that is not this one.
  void TakePixels(const QImage& image);
  void Clear(QRgb pixel) { FImage.fill(pixel); }

  void DrawLines(std::span<const TPoint> points, const TPen& pen, std::int64_t dashPhase) override;
  void DrawText(const TPlacedText& text) override;
  void DrawPicture(const QImage& image, const TPicturePlacement& placement) override;
  TRect GetBounds() const override { return {0, 0, FImage.width(), FImage.height()}; }
  TColor GetPixel(TPoint point) const override;

 private:
  void ClipChanged() override;
  void Paint(const TRect& rect, const Ink& ink) override;

  QPainter& GetPainter();
  QRgb* GetPixels() { return reinterpret_cast<QRgb*>(FImage.bits()); }
  bool HasPlainClip() const;
  template <class PaintRow>
  void ForEachRow(const TRect& rect, PaintRow paintRow);

  void WritePolyline(std::span<const TPoint> points, QRgb color);
  void Combine(const TRect& part, const QImage& image, TPoint origin, TCopyMode mode,
               std::optional<QRgb> key);

  QImage FImage;
  std::optional<QPainter> FPainter;
  bool FPainterIsClipped = false;  // to the present clip region
};
