// A set of pixels, used to clip drawing, to shape windows and to test points. What lies
// beyond 32,768 pixels from the origin is cut off.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/Geometry.h"

class QRegion;

class TRegion {
 public:
  TRegion() = default;
  explicit TRegion(const TRect& rect);

  static TRegion RoundRect(const TRect& box, TSize cornerEllipse);
  static TRegion Ellipse(const TRect& box);
  static TRegion Polygon(std::span<const TPoint> points);
  static TRegion FromRects(std::span<const TRect> rects);

  bool IsEmpty() const;
  bool Contains(TPoint point) const;
  TRect GetBounds() const;
  std::vector<TRect> GetRects() const;
  TRegion Offset(TPoint by) const;

  TRegion operator|(const TRegion& other) const;
  TRegion operator&(const TRegion& other) const;
  TRegion operator^(const TRegion& other) const;
  TRegion operator-(const TRegion& other) const;
  bool operator==(const TRegion& other) const;

 private:
  friend const QRegion& ToQt(const TRegion& region);

  explicit TRegion(QRegion pixels);

  std::shared_ptr<const QRegion> FPixels;  // null is empty
};
