/*
 * Makes repeatable noisy curves and times QPainter drawing them. The polygons, the image and the
 * painter are set up before the loop, so only drawPolyline is measured.
 */
#include "Yardsticks.h"

#include <QPainter>

#include <cmath>
#include <random>

#include "common/Rounding.h"
#include "platform/graphics/QtGraphics.h"

Curve NoisyCurve(TSize size, int pointCount, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> noise(-0.05, 0.05);
  Curve curve;
  for (int i = 0; i < pointCount; ++i) {
    const double along = static_cast<double>(i) / pointCount;
    // Stays between 0.1 and 0.9, so the curve keeps inside the picture: at a height of 400 the
    // rows run from 40 to 360.
    const double level = 0.5 + 0.35 * std::sin(6 * along + seed) + noise(random);
    curve.push_back({Truncate(along * size.Width), Truncate(level * size.Height)});
  }
  return curve;
}

void TimePlainPolylines(benchmark::State& state, TSize size, const std::vector<Curve>& curves) {
  std::vector<QPolygon> polylines;
  for (const Curve& curve : curves) {
    QPolygon& polyline = polylines.emplace_back();
    for (const TPoint point : curve) polyline.append(ToQt(point));
  }
  QImage image(ToQt(size), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for ([[maybe_unused]] auto iteration : state) {
    for (const QPolygon& polyline : polylines) painter.drawPolyline(polyline);
  }
}
