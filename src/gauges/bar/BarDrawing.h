// The bar, the scales and the zone outlines of the bar and the multi-bar gauge.
#pragma once

#include <vector>

#include "gauges/banded/BandedLook.h"
#include "gauges/banded/ValueStrip.h"
#include "gauges/bar/BarScale.h"

// What a bar's read-out shows.
enum TDigitalLink : std::uint8_t { dlBar, dlMarker };
constexpr auto EnumNames(TDigitalLink) { return std::array{"dlBar", "dlMarker"}; }

// Between a major tick and its label.
constexpr int kBarLabelGap = 3;
// Between a label's glyphs and the read-out or the titles.
constexpr int kLabelClearance = 1;

// Fills the strip up to the value in the colours of the bands, and ends it with the value line.
// Nothing for a value that is not above the strip's low end.
void DrawBandedBar(TCanvas* canvas, const TValueStrip& strip, double value,
                   const TBandedLook& look);

// Frames each band that is switched on, across a lying strip.
void DrawHRangeOutline(TCanvas* canvas, const TValueStrip& strip, const TBandedLook& look);

// How far the ticks reach across a scale: all begin at `Edge`, and the labels lie beyond `Major`.
struct TTickReach {
  int Edge = 0;
  int Minor = 0;
  int Major = 0;
  // How far a lying scale's labels rise from their usual row: at most the blank rows above their
  // glyphs, so these keep their gap from the ticks' ends.
  int LabelLift = 0;
};

// Where the labels of a lying scale may go: their glyphs above `Bottom`, and clear of `KeepClear`.
struct TLabelRoom {
  int Bottom = 0;
  std::vector<TRect> KeepClear;
};

// What the glyphs of each label of a lying scale cover, below ticks that end on row 0.
std::vector<TRect> PlaceLyingLabels(const TBarScale& scale, const TBarTicks& ticks,
                                    const TFont& font);
bool FitsRoom(const TRect& label, const TLabelRoom& room);

// Labels are judged by the room their glyphs need. Those that would cover one another are thinned
// out, keeping both ends of the scale; labels that would begin left of `labelLeft`, or would not
// keep to `room`, are left out.
void DrawUprightScale(TCanvas* canvas, const TBarScale& scale, const TBarTicks& ticks,
                      const TTickReach& reach, int labelLeft, const TBandedLook& look);
void DrawLyingScale(TCanvas* canvas, const TBarScale& scale, const TBarTicks& ticks,
                    const TTickReach& reach, const TLabelRoom& room, TPenStyle minorStyle,
                    const TBandedLook& look);
