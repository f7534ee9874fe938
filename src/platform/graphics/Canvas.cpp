/*
 * Turns drawing calls into a few operations on a target, passing along the tools as they stand at
 * that moment, and then fires OnChange. Boxes are put in order and calls that could draw nothing
 * are mostly dropped on the way. LineTo depends on the calls before it, through the pen position
 * and the dash phase. The clip region is held by the target, and TClipScope narrows it and puts it
 * back.
 */
#include "platform/graphics/Canvas.h"

#include <array>

#include "platform/graphics/Metafile.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/raster/Lines.h"
#include "platform/graphics/targets/CanvasTarget.h"

using raster::Figure;

TCanvas::TCanvas(std::unique_ptr<TCanvasTarget> target) : FTarget(std::move(target)) {}

// Defined here because the header only declares TCanvasTarget, and unique_ptr needs the whole type
// to delete it.
TCanvas::~TCanvas() = default;

void TCanvas::Changed() {
  if (OnChange) OnChange();
}

void TCanvas::SetColors(TColor color) {
  Pen.Color = color;
  Brush.SetColor(color);
}

// Going through MoveTo also returns the pen position to the origin and restarts the dashes.
// OnChange keeps its handler.
void TCanvas::ResetTools() {
  Pen = {};
  Brush = {};
  Font = {};
  CopyMode = cmSrcCopy;
  MoveTo({});
  SetClipRegion(std::nullopt);
}

void TCanvas::MoveTo(TPoint point) {
  FPenPosition = point;
  FDashPhase = 0;
}

void TCanvas::LineTo(TPoint point) {
  FTarget->DrawLines(std::array{FPenPosition, point}, Pen, FDashPhase);
  // The target gets the phase from before this segment. After segments of 10 and 5 steps, a third
  // one starts its dashes at 15.
  FDashPhase += raster::ThinLine(FPenPosition, point).GetLength();
  FPenPosition = point;
  Changed();
}

void TCanvas::Line(TPoint from, TPoint to) {
  MoveTo(from);
  LineTo(to);
}

// Neither reads nor moves the pen position, and its dashes start afresh.
void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  FTarget->DrawLines(points, Pen, 0);
  Changed();
}

void TCanvas::Arc(const TRect& box, TPoint start, TPoint end) {
  // The clear brush keeps the arc unfilled, whatever the canvas's own brush is.
  FTarget->DrawFigure(Figure::Sector(Figure::Extent::Arc, box, start, end), Pen,
                      TBrush(clNone, bsClear));
  Changed();
}

void TCanvas::Rectangle(const TRect& box) { RoundRect(box, {}); }

void TCanvas::RoundRect(const TRect& box, TSize cornerEllipse) {
  FTarget->DrawFigure(Figure::Rounded(box, cornerEllipse), Pen, Brush);
  Changed();
}

// Corners as large as the box meet in the middle of its sides, which makes the ellipse.
// Normalizing keeps their size positive when the box comes with its corners swapped.
void TCanvas::Ellipse(const TRect& box) { RoundRect(box, box.Normalized().Size()); }

void TCanvas::Pie(const TRect& box, TPoint start, TPoint end) {
  FTarget->DrawFigure(Figure::Sector(Figure::Extent::Pie, box, start, end), Pen, Brush);
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  FTarget->DrawPolygon(points, Pen, Brush);
  Changed();
}

void TCanvas::FillRect(const TRect& rect) {
  if (Brush.GetStyle() == bsClear) return;
  FTarget->FillRect(rect.Normalized(), Brush);
  Changed();
}

// Fills the box less its inside: for 10 by 8 pixels that is 80 - 48 = 32. A box at most two pixels
// wide or high has no inside and is filled whole.
void TCanvas::FrameRect(const TRect& rect) {
  const TRect box = rect.Normalized();
  FillRegion(TRegion(box) - TRegion(box.Inflated(-1, -1)));
}

void TCanvas::FillRegion(const TRegion& region) {
  if (Brush.GetStyle() == bsClear) return;
  for (const TRect& rect : region.GetRects()) FTarget->FillRect(rect, Brush);
  Changed();
}

void TCanvas::TextOut(TPoint at, std::string_view text) {
  if (text.empty()) return;
  TPlacedText placed{at, AnsiString(text), Font};
  if (Brush.GetStyle() != bsClear) placed.Background = Brush.GetColor();
  FTarget->DrawText(placed);
  Changed();
}

void TCanvas::TextRect(const TRect& clip, TPoint at, std::string_view text) {
  // Has to come before the fill and the text, so that both are clipped.
  const TClipScope scope(this, clip);
  if (Brush.GetStyle() == bsSolid) FillRect(clip);
  TextOut(at, text);
}

void TCanvas::Draw(TPoint at, const TBitmap& bitmap) {
  StretchDraw(TRect::At(at, bitmap.GetSize()), bitmap);
}

void TCanvas::StretchDraw(const TRect& destination, const TBitmap& bitmap) {
  if (bitmap.IsEmpty()) return;
  TPicturePlacement placement{destination.Normalized(), bitmap.GetRect(), CopyMode};
  const TColor key = bitmap.GetTransparent() ? bitmap.GetTransparentColor() : clNone;
  // clNone means no key here, also when it is the bitmap's transparent colour that reads as
  // clNone.
  if (key != clNone) placement.Key = ToQt(key).rgb();
  FTarget->DrawPicture(ToQt(bitmap), placement);
  Changed();
}

// Sets no key, so a transparent bitmap's key colour is copied like the rest.
void TCanvas::CopyRect(const TRect& destination, const TBitmap& bitmap, const TRect& source) {
  if (bitmap.IsEmpty() || source.Normalized().IsEmpty()) return;
  FTarget->DrawPicture(ToQt(bitmap), {destination.Normalized(), source.Normalized(), CopyMode});
  Changed();
}

void TCanvas::Draw(TPoint at, const TMetafile& metafile) {
  StretchDraw(TRect::At(at, metafile.GetSize()), metafile);
}

void TCanvas::StretchDraw(const TRect& destination, const TMetafile& metafile) {
  // The steps go straight to the target with their recorded tools, so this canvas's pen, brush,
  // font and copy mode play no part.
  metafile.Play(*FTarget, destination.Normalized());
  Changed();
}

TColor TCanvas::GetPixel(TPoint point) const { return FTarget->GetPixel(point); }

void TCanvas::SetPixel(TPoint point, TColor color) {
  FTarget->FillRect(TRect::At(point, {1, 1}), TBrush(color));
  Changed();
}

const std::optional<TRegion>& TCanvas::GetClipRegion() const { return FTarget->GetClip(); }

void TCanvas::SetClipRegion(std::optional<TRegion> region) { FTarget->SetClip(std::move(region)); }

TRect TCanvas::GetClipRect() const { return FTarget->GetClipRect(); }

// Keeps a copy of the old region, since setting the new one replaces it in the target. Inside a
// clip of 0 to 10, a scope of 5 to 20 leaves 5 to 10.
TClipScope::TClipScope(TCanvas* canvas, const TRegion& region)
    : FCanvas(canvas), FPrevious(canvas->GetClipRegion()) {
  canvas->SetClipRegion(FPrevious ? *FPrevious & region : region);
}

// Nested scopes have to end in reverse order, and the canvas has to outlive them.
TClipScope::~TClipScope() { FCanvas->SetClipRegion(std::move(FPrevious)); }
