// The scale of the bar gauges: which values get ticks, and at which pixels. Arithmetic only.
#pragma once

#include "platform/core/AnsiString.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Tools.h"

// The range, widened at both ends to whole steps.
struct TBarScale {
  double Step = 2;
  // Whole numbers of steps above and below zero, which may be too large for an integer.
  double Above = 0;
  double Below = 0;
  int MinorCount = 0;  // ticks between two major ones

  // 0 for a range that cannot be drawn.
  int Divisions() const;
  double Bottom() const { return -Below * Step; }
  double Top() const { return Above * Step; }
  // Of a major tick, counted from the bottom.
  AnsiString Label(int tick) const;
};

TBarScale Scale_Bar(double minimum, double maximum);

// Of all the scale's labels.
int WidestLabel(const TBarScale& scale, const TFont& font);
// The font itself where the widest label fits the width; else smaller, until it does or until its
// digits would be too short to read.
TFont FitLabelFont(const TBarScale& scale, const TFont& font, int width);
// The rows of their cells that the labels' glyphs cover, together.
TRect MeasureLabelInk(const TBarScale& scale, const TFont& font);

// Ticks along a row or a column. The major ones lie a whole number of pixels apart, so the last
// may stop short of the room there is.
class TBarTicks {
 public:
  // The scale must have a division.
  TBarTicks(const TBarScale& scale, int from, int to);

  int First() const { return FFirst; }
  int Last() const { return Major(FDivisions); }
  int Major(int tick) const { return FFirst + tick * FPitch; }
  int Pitch() const { return FPitch; }
  // `minor` counts from 1.
  int Minor(int tick, int minor) const;

 private:
  int FFirst;
  int FDivisions;
  int FPitch;
  int FMinorCount;
};

// Ticks between two columns, set in far enough for the labels at both ends to fit.
TBarTicks FitLyingTicks(const TBarScale& scale, const TFont& font, int left, int right);
