#include "gauges/trend/TimeAxis.h"

#include <algorithm>
#include <cmath>

#include "gauges/banded/RoundStep.h"

namespace {

// Keeps a length that is six steps but for its rounding error from becoming seven.
constexpr double kRoundingSlack = 1e-6;

// Rounding up once may give a length that would itself be rounded up again.
constexpr int kMaxRoundings = 8;

TTimeAxis RoundUpToSteps(double seconds, TPrecision narrow) {
  seconds = narrow(seconds);
  const double step = FindRoundStep(seconds, TPartDivision::AsWhole).Size;
  const int divisions = DrawableDivisions(std::ceil(seconds / step * (1 - kRoundingSlack)));
  return {
      .Step = narrow(step), .Divisions = divisions, .Seconds = narrow(narrow(step) * divisions)};
}

bool operator==(const TTimeAxis& one, const TTimeAxis& other) {
  return one.Step == other.Step && one.Divisions == other.Divisions && one.Seconds == other.Seconds;
}

}  // namespace

// The length is rounded up until it stays as it is, so that it is what a form file gives back.
TTimeAxis Scale_Line(double seconds, TPrecision narrow) {
  TTimeAxis axis = RoundUpToSteps(seconds, narrow);
  for (int rounding = 1; rounding < kMaxRoundings && axis.Divisions > 0; ++rounding) {
    const TTimeAxis again = RoundUpToSteps(axis.Seconds, narrow);
    if (again == axis) break;
    axis = again;
  }
  return axis;
}

TTimeWindow PlaceTimeWindow(const TTimeAxis& axis, double newest, double padding,
                            TPrecision narrow) {
  const double start = narrow(std::max(0.0, newest - axis.Seconds + padding));
  double steps = std::floor(start / axis.Step);
  if (narrow(steps * axis.Step) < start) ++steps;
  return {.Axis = axis,
          .Start = start,
          .FirstLabel = narrow(steps * axis.Step),
          .LastLabel = narrow((steps + axis.Divisions) * axis.Step)};
}
