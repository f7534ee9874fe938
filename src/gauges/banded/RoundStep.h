// Chooses the step of a scale from the series 1, 2, 5 times a power of ten.
#pragma once

struct TRoundStep {
  int Digit = 2;  // 1, 2 or 5
  double Size = 2;
};

// How a division that the span only partly fills is counted while the search walks the series.
enum class TPartDivision { AsFraction, AsWhole };

// Starts at 2 and walks up or down for as long as that brings the number of divisions strictly
// closer to five. A span that is empty or no number stays at 2.
TRoundStep FindRoundStep(double span, TPartDivision counting);

// The number of divisions that a scale can be drawn with: 0 for what is negative, no number, or
// more than the search ever yields for a finite span.
int DrawableDivisions(double divisions);
