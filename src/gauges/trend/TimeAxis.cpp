#include "gauges/trend/TimeAxis.h"

#include <algorithm>
#include <cmath>

#include "gauges/banded/RoundStep.h"

namespace {

// Keeps a length that is six steps but for its rounding error from becoming seven.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

TTimeAxis Scale_Line(double seconds, TPrecision narrow) {
  seconds = narrow(seconds);
  const double step = FindRoundStep(seconds, TPartDivision::AsWhole).Size;
  const int divisions = DrawableDivisions(std::ceil(seconds / step * (1 - kRoundingSlack)));
  return {
      .Step = narrow(step), .Divisions = divisions, .Seconds = narrow(narrow(step) * divisions)};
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
