/*
 * Finds a step by walking a ladder of round numbers, on which each rung is the next of 1, 2, 5
 * times a power of ten. FindRoundStep picks a direction, then moves while Improves reports a
 * smaller Error. DrawableDivisions turns the resulting count into an integer.
 */
#include "gauges/banded/RoundStep.h"

#include <array>
#include <cmath>

#include "common/Rounding.h"

namespace {

constexpr double kWantedDivisions = 5;
constexpr int kMaxDivisions = 32;
constexpr int kFirstRung = 1;

// Rung 0 is 1, rung 1 is 2, rung -1 is 0.5.
TRoundStep StepAt(int rung) {
  constexpr std::array kDigits{1, 2, 5};
  // The remainder of a negative rung is negative, hence the added 3. Rung -4 gives place 2 and
  // exponent -2, so 5 / 100 = 0.05.
  const int place = (rung % 3 + 3) % 3;
  const int exponent = (rung - place) / 3;
  const int digit = kDigits[place];
  // Dividing gives the nearest double to 0.2; multiplying by 0.1 would not.
  const double power = std::pow(10.0, std::abs(exponent));
  return {digit, exponent < 0 ? digit / power : digit * power};
}

double Error(double span, int rung, TPartDivision counting) {
  double divisions = span / StepAt(rung).Size;
  // The small allowance keeps a quotient just above 5 through rounding from counting as 6.
  if (counting == TPartDivision::AsWhole) divisions = std::ceil(divisions - 0.00001);
  return std::abs(divisions - kWantedDivisions);
}

bool Improves(double span, int rung, int direction, TPartDivision counting) {
  return Error(span, rung + direction, counting) < Error(span, rung, counting);
}

}  // namespace

TRoundStep FindRoundStep(double span, TPartDivision counting) {
  int rung = kFirstRung;
  // A span of 30 has 15 divisions at step 2, 6 at step 5 and 3 at step 10, so the walk stops at 5.
  for (int direction : {+1, -1}) {
    if (!Improves(span, rung, direction, TPartDivision::AsFraction)) continue;
    while (Improves(span, rung, direction, counting)) rung += direction;
    break;
  }
  return StepAt(rung);
}

int DrawableDivisions(double divisions) {
  // The range is tested before the conversion, so NaN and huge values never reach Truncate.
  return divisions > 0 && divisions <= kMaxDivisions ? Truncate(divisions) : 0;
}
