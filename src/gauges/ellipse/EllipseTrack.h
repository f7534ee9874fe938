// The geometry of the elliptical bar's track. Angles are radians, clockwise on the screen from
// three o'clock.
#pragma once

#include "platform/graphics/Region.h"

// The box grown on every side, or scaled about its centre by 1 + share.
TRect TranslateRect(const TRect& rect, int pixels);
TRect TranslateRect(const TRect& rect, float share);

struct TEllipseTrack {
  struct Request {
    TRect Client;
    int Border;
    int RimWidth;
    int ThicknessPercent;
    float StartDegree;  // clockwise from six o'clock
    float EndDegree;
  };

  // Where something lies across the track.
  static constexpr double kInnerEdge = 0;
  static constexpr double kOuterEdge = 1;

  explicit TEllipseTrack(const Request& request);

  // The angle that lies that share of the way from the start to the end.
  double AngleAt(double share) const;
  // The point, as unrounded as a label needs it, `across` of the way from the inner edge outwards.
  double XAt(double angle, double across) const;
  double YAt(double angle, double across) const;
  TPoint PointAt(double angle, double across) const;
  TPoint GetCenter() const;

  // Whether the ends meet, and leave no gap between them.
  bool IsClosed() const;
  // A polygon around all that lies between the end and the start.
  std::vector<TPoint> GetGap() const;
  // The track with its rim.
  TRegion BuildRgn() const;

  TRect FrameRect;  // the rim's outer ellipse
  TRect OuterRect;
  TRect InnerRect;
  TRect HoleRect;  // the rim's inner ellipse
  float CenterX;
  float CenterY;
  float StartRad;
  float EndRad;
  TPoint InnerStart;
  TPoint InnerEnd;
  TPoint OuterStart;
  TPoint OuterEnd;
};
