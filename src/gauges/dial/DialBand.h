// The band around a stand-alone dial, by which it is moved, and the four grips on the band, by
// which it is resized.
#pragma once

#include <optional>

#include "gauges/base/Grips.h"
#include "gauges/dial/DialGeometry.h"

class TDialBand {
 public:
  // The diameter of the band's outer edge, as a fraction of the gauge size.
  static double OuterDiameter(const TDialGeometry& dial);

  // No band: nothing is ever hit.
  TDialBand() = default;
  TDialBand(const TDialGeometry& dial, double sizeAlarmRing);

  // The grip at this point, tmMove on the rest of the band, or tmNone.
  TTrackMode PartAt(TPoint point) const;
  void FillGrips(TCanvas* canvas) const;

 private:
  std::vector<std::pair<TTrackMode, TRegion>> FGrips;
  TRegion FBand;
};

// A drag on one grip. The dial stays square, and the edge of its alarm ring across from the grip
// stays where it is.
class TDialResize {
 public:
  TDialResize(TTrackMode grip, TPoint position, const TDialGeometry& dial, const TDialSizes& sizes);

  // The bounds once the pointer has moved that far. None when the ring gives nothing to go by.
  std::optional<TRect> BoundsAfter(TPoint moved, int minSize) const;

 private:
  double RadiusAfter(TPoint moved) const;

  TTrackMode FGrip;
  TPoint FCenter;  // in the parent's coordinates
  TDialGeometry FDial;
  TDialSizes FSizes;
  int FHalfOffset;  // from a half dial's centre down to its ring's lower edge
};
