/*
 * Works out a round-stepped scale for a range, and lays its ticks on whole pixels. Scale_Bar fixes
 * the step and the ends, from which the labels follow; TBarTicks then spreads the divisions over
 * the given room. The font helpers measure the scale's labels, to shrink the font or to set the
 * end ticks inwards.
 */
#include "gauges/bar/BarScale.h"

#include <cmath>
#include <vector>

#include "common/Rounding.h"
#include "gauges/banded/LabelStride.h"
#include "gauges/banded/RoundStep.h"
#include "gauges/readout/DigitalDisp.h"
#include "platform/core/Text.h"
#include "platform/graphics/Canvas.h"

int TBarScale::Divisions() const { return DrawableDivisions(Above + Below); }

// The range -3 to 7 has step 2, Above 4 and Below 2, so its six divisions run from -4 to 8. A
// range above zero has a negative Below: 10 to 20 gives -5, and tick 0 reads 10.
AnsiString TBarScale::Label(int tick) const { return FloatToStr((tick - Below) * Step); }

TBarScale Scale_Bar(double minimum, double maximum) {
  const TRoundStep step = FindRoundStep(maximum - minimum, TPartDivision::AsFraction);
  // Three minor ticks cut a step of 2 into quarters; four cut a step of 1 or 5 into fifths.
  return {.Step = step.Size,
          .Above = std::ceil(maximum / step.Size),
          .Below = -std::floor(minimum / step.Size),
          .MinorCount = step.Digit == 2 ? 3 : 4};
}

int WidestLabel(const TBarScale& scale, const TFont& font) {
  int widest = 0;
  for (int tick = 0; tick <= scale.Divisions(); ++tick) {
    widest = std::max(widest, MeasureText(font, scale.Label(tick)).Width);
  }
  return widest;
}

TFont FitLabelFont(const TBarScale& scale, const TFont& font, int width) {
  const int widest = WidestLabel(scale, font);
  if (widest <= width) return font;
  // Text narrows about as its height shrinks; a few steps make up for what rounding leaves.
  constexpr int kSteps = 16;
  const int cell = MeasureText(font, "8").Height;
  TFont fitted = font;
  // A cell 20 high whose widest label takes 50 pixels starts at height 12 for a width of 30.
  fitted.Height =
      std::max(1, TruncateToPixel(cell * (std::max(width, 0) / static_cast<double>(widest))));
  for (int step = 0; step < kSteps && fitted.Height > 1 && WidestLabel(scale, fitted) > width;
       ++step) {
    --fitted.Height;
  }
  // Readable digits win over the width, so the result may still be too wide, but never taller than
  // the original cell.
  for (int step = 0; step < kSteps && fitted.Height < cell &&
                     MeasureInk(fitted, "8").Height() < kReadableDigitHeight;
       ++step) {
    ++fitted.Height;
  }
  return fitted;
}

TRect MeasureLabelInk(const TBarScale& scale, const TFont& font) {
  std::vector<AnsiString> labels;
  for (int tick = 0; tick <= scale.Divisions(); ++tick) labels.push_back(scale.Label(tick));
  return MeasureLabelsInk(font, labels);
}

// FPitch divides by FDivisions, which must therefore be declared before it. Six divisions over 100
// pixels get a pitch of 16, and the last tick lies 96 from the first.
TBarTicks::TBarTicks(const TBarScale& scale, int from, int to)
    : FFirst(from),
      FDivisions(scale.Divisions()),
      FPitch((to - from) / FDivisions),
      FMinorCount(scale.MinorCount) {}

int TBarTicks::Minor(int tick, int minor) const {
  // The 1.0 keeps the fraction until the end: a pitch of 18 with three minor ticks puts them at 4,
  // 9 and 13.
  return TruncateToPixel(minor * (FPitch / (FMinorCount + 1.0)) + Major(tick));
}

TBarTicks FitLyingTicks(const TBarScale& scale, const TFont& font, int left, int right) {
  const auto margin = [&](int tick) {
    // Half the end label, as it is centred on its tick, and half a digit to spare.
    return MeasureText(font, scale.Label(tick)).Width / 2 + MeasureText(font, "8").Width / 2;
  };
  return {scale, left + margin(0), right - margin(scale.Divisions())};
}
