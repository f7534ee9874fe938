/*
 * Works out the geometry of a ring-shaped track that may be open between its end and its start.
 * The constructor nests four rectangles inwards, from frame to hole, and fixes the centre, angles
 * and end points. AngleAt turns a share of the scale into an angle, XAt and YAt turn that into a
 * position, and BuildRgn cuts the gap out of the full ring.
 */
#include "gauges/ellipse/EllipseTrack.h"

#include <cmath>
#include <numbers>

#include "common/Rounding.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kQuarterTurn = kTurn / 4;

// Zero degrees points straight down and angles grow clockwise, because y runs downwards on screen:
// 90 degrees points left.
float ToRadians(float degrees) { return static_cast<float>(degrees * kTurn / 360 + kQuarterTurn); }

}  // namespace

TRect TranslateRect(const TRect& rect, int pixels) { return rect.Inflated(pixels, pixels); }

TRect TranslateRect(const TRect& rect, float share) {
  // Each edge moves by half the share: with a width of 200 and a share of -0.4, both sides move in
  // by 40 and 120 remain.
  const double dx = 0.5 * rect.Width() * share;
  const double dy = 0.5 * rect.Height() * share;
  return {TruncateToPixel(rect.Left - dx), TruncateToPixel(rect.Top - dy),
          TruncateToPixel(rect.Right + dx), TruncateToPixel(rect.Bottom + dy)};
}

// Members are initialized in the order the class declares them, so each rectangle must be declared
// before those derived from it, and the centre and angles before the points.
TEllipseTrack::TEllipseTrack(const Request& request)
    : FrameRect(TranslateRect(request.Client, -ClampPixel(request.Border))),
      OuterRect(TranslateRect(FrameRect, -ClampPixel(request.RimWidth))),
      InnerRect(TranslateRect(OuterRect, static_cast<float>(request.ThicknessPercent * -0.01))),
      HoleRect(TranslateRect(InnerRect, -ClampPixel(request.RimWidth))),
      CenterX(static_cast<float>(FrameRect.Left + FrameRect.Width() * 0.5)),
      CenterY(static_cast<float>(FrameRect.Top + FrameRect.Height() * 0.5)),
      StartRad(ToRadians(request.StartDegree)),
      EndRad(ToRadians(request.EndDegree)),
      InnerStart(PointAt(StartRad, kInnerEdge)),
      InnerEnd(PointAt(EndRad, kInnerEdge)),
      OuterStart(PointAt(StartRad, kOuterEdge)),
      OuterEnd(PointAt(EndRad, kOuterEdge)) {}

double TEllipseTrack::AngleAt(double share) const {
  // An end at or before the start lies a turn further on: 315 to 45 degrees sweeps 90, and equal
  // angles make a full circle.
  const double end = StartRad >= EndRad ? EndRad + kTurn : EndRad;
  return StartRad + (end - StartRad) * share;
}

double TEllipseTrack::XAt(double angle, double across) const {
  // An `across` of 0 lies on the inner edge and 1 on the outer; halfway between widths of 120 and
  // 200 the radius is 80.
  return std::cos(angle) * std::lerp(InnerRect.Width(), OuterRect.Width(), across) * 0.5 + CenterX;
}

double TEllipseTrack::YAt(double angle, double across) const {
  return std::sin(angle) * std::lerp(InnerRect.Height(), OuterRect.Height(), across) * 0.5 +
         CenterY;
}

TPoint TEllipseTrack::PointAt(double angle, double across) const {
  return {RoundToPixel(XAt(angle, across)), RoundToPixel(YAt(angle, across))};
}

TPoint TEllipseTrack::GetCenter() const { return {RoundToPixel(CenterX), RoundToPixel(CenterY)}; }

bool TEllipseTrack::IsClosed() const {
  const double sweep = AngleAt(1) - StartRad;
  constexpr double kSinglePrecision = 1e-5;
  // Angles stored in single precision may fall just short of a full turn. Ends that share a pixel
  // also close the ring, but not when the sweep itself is tiny, hence the half-turn test.
  return sweep > kTurn - kSinglePrecision || (OuterStart == OuterEnd && sweep > kTurn / 2);
}

std::vector<TPoint> TEllipseTrack::GetGap() const {
  // With a corner each quarter turn, a factor just above the root of 2 keeps the edges outside.
  const double reach = std::sqrt(2.1) * 0.5;
  const auto corner = [&](double angle) {
    return TPoint{RoundToPixel(std::cos(angle) * reach * OuterRect.Width() + CenterX),
                  RoundToPixel(std::sin(angle) * reach * OuterRect.Height() + CenterY)};
  };
  // What the sweep leaves of the turn: 45 to 315 degrees leaves 90.
  const double gap = std::fmod(StartRad + kTurn - AngleAt(1), kTurn);

  std::vector<TPoint> polygon{GetCenter()};
  // A gap of 100 degrees gets corners at the end and 90 degrees on, and then the one at the start.
  for (int i = 0; i <= Truncate(gap / kQuarterTurn); ++i) {
    polygon.push_back(corner(EndRad + i * kQuarterTurn));
  }
  polygon.push_back(corner(StartRad));
  return polygon;
}

TRegion TEllipseTrack::BuildRgn() const {
  const TRegion ring = TRegion::Ellipse(FrameRect) - TRegion::Ellipse(HoleRect);
  // A closed ring has no gap worth cutting, so the polygon is not built.
  return IsClosed() ? ring : ring - TRegion::Polygon(GetGap());
}
