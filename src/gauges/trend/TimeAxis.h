// The time axis of the trend charts: its step, and the window that scrolls with the newest sample.
// Arithmetic only.
#pragma once

// Rounds a real number to the precision in which a chart keeps it.
using TPrecision = double (*)(double);
inline double DoublePrecision(double value) { return value; }
inline double SinglePrecision(double value) { return static_cast<float>(value); }

struct TTimeAxis {
  double Step = 10;
  int Divisions = 6;  // 0 for an axis that cannot be drawn
  double Seconds = 60;
};

// The axis for a window of at least this length: a whole number of round steps, and a length that
// this gives again.
TTimeAxis Scale_Line(double seconds, TPrecision narrow);

struct TTimeWindow {
  TTimeAxis Axis;
  double Start = 0;
  double FirstLabel = 0;  // the first multiple of the step at or after the start
  double LastLabel = 0;   // one axis length later, and so beyond the window's end or on it
};

// The window that ends `padding` after `newest`, but never starts before 0.
TTimeWindow PlaceTimeWindow(const TTimeAxis& axis, double newest, double padding,
                            TPrecision narrow);
