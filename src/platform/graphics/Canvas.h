// Draws on a bitmap, a metafile or a host's paint device, by exact rules: a line leaves out its end
// point, a box its right and bottom edges, and no shape is anti-aliased. Any coordinate is safe,
// and a box may be given by any two opposite corners.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/Tools.h"

class TBitmap;
class TCanvasTarget;
class TMetafile;

enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint, cmMergePaint };

// The size of one line of text, before any rotation. The height is the font's, also for no text.
TSize MeasureText(const TFont& font, std::string_view text);
// The part of that line's cell that its glyphs cover, from the cell's top-left corner. Empty for no
// text or blanks.
TRect MeasureInk(const TFont& font, std::string_view text);

class TCanvas {
 public:
  explicit TCanvas(std::unique_ptr<TCanvasTarget> target);
  ~TCanvas();

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TCopyMode CopyMode = cmSrcCopy;

  // Fired after anything has been drawn.
  std::function<void()> OnChange;

  // Gives the pen and the brush one colour.
  void SetColors(TColor color);

  // Puts the pen, the brush, the font, the copy mode and the clip region back as they began.
  void ResetTools();

  // Lines, in the pen. A wide pen has round ends, which cover the end point too. Dashes run on from
  // one LineTo to the next, and leave their gaps as they were.
  void MoveTo(TPoint point);
  void LineTo(TPoint point);
  void Line(TPoint from, TPoint to);
  void Polyline(std::span<const TPoint> points);
  // Counter-clockwise, from the ray through `start` to the ray through `end`; all the way round
  // when the two rays are the same.
  void Arc(const TRect& box, TPoint start, TPoint end);

  // Shapes, outlined in the pen and filled with the brush, both in the pen's mode.
  void Rectangle(const TRect& box);
  void RoundRect(const TRect& box, TSize cornerEllipse);
  void Ellipse(const TRect& box);
  void Pie(const TRect& box, TPoint start, TPoint end);
  void Polygon(std::span<const TPoint> points);

  // In the brush alone. A hatch leaves the pixels between its lines as they were.
  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void FillRegion(const TRegion& region);

  // Text lies on the brush's colour unless the brush is clear. `at` is its cell's top-left corner.
  void TextOut(TPoint at, std::string_view text);
  // A solid brush fills the whole of `clip`.
  void TextRect(const TRect& clip, TPoint at, std::string_view text);
  TSize TextExtent(std::string_view text) const { return MeasureText(Font, text); }
  int TextWidth(std::string_view text) const { return TextExtent(text).Width; }
  int TextHeight(std::string_view text) const { return TextExtent(text).Height; }

  // Pictures, in the copy mode. Draw and StretchDraw leave out a transparent bitmap's key colour.
  // A layer is blended with what lies below it.
  void Draw(TPoint at, const TBitmap& bitmap);
  void StretchDraw(const TRect& destination, const TBitmap& bitmap);
  void CopyRect(const TRect& destination, const TBitmap& bitmap, const TRect& source);
  void Draw(TPoint at, const TMetafile& metafile);
  void StretchDraw(const TRect& destination, const TMetafile& metafile);

  // clNone outside the canvas, where a layer is see-through, and on a canvas that is not a
  // bitmap's.
  TColor GetPixel(TPoint point) const;
  void SetPixel(TPoint point, TColor color);

  // Drawing stays inside the region; none lifts the limit.
  const std::optional<TRegion>& GetClipRegion() const;
  void SetClipRegion(std::optional<TRegion> region);
  // The bounds of what can be drawn on.
  TRect GetClipRect() const;

 private:
  void Changed();

  std::unique_ptr<TCanvasTarget> FTarget;
  TPoint FPenPosition;
  std::int64_t FDashPhase = 0;  // steps drawn since the last MoveTo
};

// Narrows a canvas's clip region for the length of a scope.
class TClipScope {
 public:
  TClipScope(TCanvas* canvas, const TRegion& region);
  TClipScope(TCanvas* canvas, const TRect& rect) : TClipScope(canvas, TRegion(rect)) {}
  ~TClipScope();
  TClipScope(const TClipScope&) = delete;
  TClipScope& operator=(const TClipScope&) = delete;

 private:
  TCanvas* FCanvas;
  std::optional<TRegion> FPrevious;
};
