// The canvas on a host's paint device. A device made of pixels gets the very pixels a bitmap would.
// A printer or a document gets the same geometry as paths, and its text as text.

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include "platform/core/Exception.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/raster/Lines.h"
#include "platform/graphics/targets/PixelTarget.h"

namespace {

// The table is indexed by the value of `style`, so its order has to follow that of TBrushStyle.
QBrush BrushOf(const QColor& color, TBrushStyle style) {
  static constexpr Qt::BrushStyle kStyles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return {color, kStyles[style]};
}

// Qt counts dash lengths and the dash offset in pen widths, while `dashPhase` is in pixels, hence
// the division: a phase of 10 with a pen 4 wide gives 2.5.
QPen PenOf(const TPen& pen, std::int64_t dashPhase, Qt::PenJoinStyle join) {
  if (pen.Style == psClear) return Qt::NoPen;
  const int width = raster::PenWidth(pen);
  QPen result(ToQt(pen.Color), width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap, join);
  QList<qreal> pattern;
  // A round cap adds half a pen width at each end. A dash of 3 is therefore asked for as 2, and a
  // gap of 1 as 2, which leaves 3 and 1 to be seen.
  const int ends = width > 1 ? 1 : 0;  // the round ends lengthen a dash and shorten a gap
  for (const int length : raster::DashPattern(pen.Style)) {
    pattern.append(pattern.size() % 2 == 0 ? length - ends : length + ends);
  }
  if (!pattern.isEmpty()) {
    result.setDashPattern(pattern);
    result.setDashOffset(static_cast<double>(dashPhase) / width);
  }
  return result;
}

// Without repeated points.
QPolygonF PolygonOf(std::span<const TPoint> points) {
  QPolygonF polygon;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == 0 || points[i] != points[i - 1]) polygon.append(ToQt(points[i]));
  }
  return polygon;
}

// Half a pixel along the longer axis, and in proportion along the other: from (0, 0) to (10, 5) it
// is (0.5, 0.25). The points must differ, or this divides by zero; PolygonOf sees to that for
// DrawLines.
QPointF HalfStep(QPointF from, QPointF to) {
  const QPointF way = to - from;
  return way / (2 * std::max(std::abs(way.x()), std::abs(way.y())));
}

// Each shape method asks TakesAsPath first. If the answer is no, the base class cuts the shape
// into rectangles, which come back through Paint. One painter serves all drawing for the object's
// whole life, so the device must outlive the target, and a method that changes the composition
// mode has to put it back.
class TDeviceTarget : public TPixelTarget {
 public:
  explicit TDeviceTarget(QPaintDevice& device) : FBounds{0, 0, device.width(), device.height()} {
    if (!FPainter.begin(&device)) throw Exception("Cannot draw on this device");
  }

  TRect GetBounds() const override { return FBounds; }

  void DrawLines(std::span<const TPoint> points, const TPen& pen, std::int64_t dashPhase) override {
    QPolygonF line = PolygonOf(points);
    // With fewer than two distinct points there is no direction to draw in, so the base class gets
    // the original points.
    if (line.size() < 2 || !TakesAsPath(line.boundingRect())) {
      return TPixelTarget::DrawLines(points, pen, dashPhase);
    }
    // A flat cap ends right at the point, and DrawPath moves everything by half a pixel. A line
    // from x = 0 to 10 becomes -0.5 to 9.5 here and 0 to 10 on the device, which covers pixels 0
    // to 9.
    if (raster::PenWidth(pen) == 1) {  // cover the first pixel, and stop short of the last
      const QPointF lastStep = HalfStep(line[line.size() - 2], line.last());
      line.first() -= HalfStep(line[0], line[1]);
      line.last() -= lastStep;
    }
    QPainterPath path;
    path.addPolygon(line);
    DrawPath(path, PenOf(pen, dashPhase, Qt::RoundJoin), TBrush(clNone, bsClear));
  }

  void DrawPolygon(std::span<const TPoint> points, const TPen& pen, const TBrush& brush) override {
    // QPainterPath fills by the odd-even rule by default, which agrees with the Alternate rule of
    // the base version.
    QPainterPath path;
    path.addPolygon(PolygonOf(points));
    path.closeSubpath();
    if (!TakesAsPath(path.boundingRect())) return TPixelTarget::DrawPolygon(points, pen, brush);
    DrawPath(path, PenOf(pen, 0, Qt::RoundJoin), brush);
  }

  void DrawFigure(const raster::Figure& figure, const TPen& pen, const TBrush& brush) override {
    const TRect& box = figure.Box;
    const bool hairline = box.Width() < 2 || box.Height() < 2;
    if (hairline || !TakesAsPath(QRectF(box.Left, box.Top, box.Width(), box.Height()))) {
      return TPixelTarget::DrawFigure(figure, pen, brush);
    }
    // The edge pixels belong to the fill when no pen covers them.
    const bool rimmed = pen.Style == psClear && brush.GetStyle() == bsSolid;
    // Only a solid brush gets this substitute pen; a hatched figure without a pen must not gain a
    // solid rim.
    const TPen edge = rimmed ? TPen{.Color = brush.GetColor()} : pen;
    const bool whole = figure.Part == raster::Figure::Extent::Whole;
    DrawPath(raster::EdgePath(raster::FitToPen(figure, edge)),
             PenOf(edge, 0, whole ? Qt::MiterJoin : Qt::RoundJoin), brush);
  }

  void DrawText(const TPlacedText& text) override { PaintText(FPainter, text); }

  void DrawPicture(const QImage& image, const TPicturePlacement& placement) override {
    const TRect part = placement.Destination.Intersected(GetClipRect());
    if (part.IsEmpty()) return;
    if (IsRaster()) {
      static constexpr QPainter::CompositionMode kModes[] = {
          QPainter::CompositionMode_SourceOver, QPainter::RasterOp_SourceAndDestination,
          QPainter::RasterOp_SourceOrDestination, QPainter::RasterOp_NotSourceOrDestination};
      QImage sampled = SamplePicture(image, placement, part);
      // Raster operations combine colour bits and take no account of transparency. SamplePicture
      // leaves see-through pixels at zero, which "or" already ignores, so only these two modes
      // need the white.
      if (placement.Mode == cmSrcAnd || placement.Mode == cmMergePaint) Whiten(sampled);
      FPainter.setCompositionMode(kModes[placement.Mode]);
      FPainter.drawImage(ToQt(part.TopLeft()), sampled);
      // Paths, text and plain fills count on finding this mode in the shared painter.
      FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
      LayPicture(image, placement, part);
    }
  }

 private:
  // An engine that can combine colour bits with those already there is taken to be made of pixels.
  bool IsRaster() const { return FPainter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes); }

  // A path that reaches absurdly far would swamp whoever renders the document.
  bool TakesAsPath(const QRectF& extent) const {
    constexpr int kMargin = 1 << 20;
    const QRectF reach = ToQt(FBounds.Inflated(kMargin, kMargin));
    return !IsRaster() && reach.contains(extent.topLeft()) && reach.contains(extent.bottomRight());
  }

  void DrawPath(const QPainterPath& path, const QPen& pen, const TBrush& brush) {
    // A stroke is centred on its path. At x = 5 a pen 1 wide has to move by 0.5 to cover exactly
    // pixel 5, while a pen 2 wide already covers pixels 4 and 5.
    const double toMiddle = pen.width() % 2 == 0 ? 0 : 0.5;
    FPainter.setPen(pen);
    FPainter.setBrush(BrushOf(ToQt(brush.GetColor()), brush.GetStyle()));
    FPainter.drawPath(path.translated(toMiddle, toMiddle));
  }

  // Makes see-through pixels white, which "and" and "merge-paint" leave alone.
  static void Whiten(QImage& image) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(image.rect(), Qt::white);
  }

  // Paper cannot be read back, so a copy mode becomes leaving out the colour that changes nothing.
  void LayPicture(const QImage& image, TPicturePlacement placement, const TRect& part) {
    // Black adds nothing under "or". White changes nothing under "and", nor under "merge-paint",
    // where it is inverted to black first.
    if (placement.Mode != cmSrcCopy) {
      placement.Key = placement.Mode == cmSrcPaint ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    // An enlarged picture goes into the document at its own size.
    const bool enlarged = part == placement.Destination &&
                          placement.Source.Width() <= part.Width() &&
                          placement.Source.Height() <= part.Height();
    // With both rectangles equal, SamplePicture copies one to one and drawImage does the
    // stretching: 16 by 16 pixels shown at 64 by 64 are stored as 256 pixels, not 4096. A clipped
    // or shrunken picture is sampled at the size of `part` instead.
    if (enlarged) placement.Destination = placement.Source;
    QImage sampled = SamplePicture(image, placement, enlarged ? placement.Source : part);
    // This comes after the sampling, because the key is compared with the colours as they were
    // before inversion.
    if (placement.Mode == cmMergePaint) sampled.invertPixels();
    FPainter.drawImage(ToQt(part), sampled);
  }

  void ClipChanged() override {
    FPainter.setClipRegion(ToQt(GetClip().value_or(TRegion(FBounds))));
  }

  void Paint(const TRect& rect, const Ink& ink) override {
    // Under this operation black inverts what is there and white leaves it alone, and a second
    // pass restores the first. A device without raster operations gets the plain colour.
    const bool inverts = ink.Mode == pmNotXor && IsRaster();
    if (inverts) FPainter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    FPainter.fillRect(ToQt(rect), BrushOf(QColor(ink.Color), ink.Style));
    if (inverts) FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  TRect FBounds;
  QPainter FPainter;
};

}  // namespace

// The canvas owns the target and so keeps the device's painter open until it is destroyed. Throws
// when painting can't begin.
std::unique_ptr<TCanvas> CreateCanvas(QPaintDevice& device) {
  return std::make_unique<TCanvas>(std::make_unique<TDeviceTarget>(device));
}
