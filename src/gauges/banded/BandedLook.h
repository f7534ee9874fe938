// The fonts, colours and colour bands that the bars and the trend charts are drawn with.
#pragma once

#include <array>

#include "platform/graphics/Tools.h"

struct TBandedLook {
  TFont LabelValueFont{.Name = "Times New Roman", .Color = clWhite};
  TFont TitleFont{.Name = "Times New Roman", .Color = clWhite};
  TColor ColorBorder = clBlack;
  TColor ColorInside = clBlack;
  TColor ColorTickMarks = clWhite;
  TColor ColorNeedle = clWhite;
  int NeedleSize = 1;

  // Band 0 begins at the low end of the scale, and band i + 1 at threshold i. A threshold that is
  // not above the low end is switched off.
  std::array<double, 3> Thresholds{};
  std::array<TColor, 4> BandColors{clGreen, clYellow, clRed, clRed};
};
