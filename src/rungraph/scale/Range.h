// An interval of values along an axis.
#pragma once

#include <algorithm>

template <class Real>
struct TRange {
  Real Min = 0;
  Real Max = 100;

  static constexpr TRange Between(double min, double max) {
    return {static_cast<Real>(min), static_cast<Real>(max)};
  }
  static constexpr TRange Around(double center, double halfSpan) {
    return Between(center - halfSpan, center + halfSpan);
  }

  // Subtracts in double, so that a float range from -3e38 to 3e38 has a span of 6e38 instead of
  // overflowing.
  constexpr double Span() const { return static_cast<double>(Max) - Min; }
  constexpr double Center() const { return (static_cast<double>(Max) + Min) / 2; }
  constexpr bool Contains(double value) const { return Min <= value && value <= Max; }
  // The same without the ends.
  constexpr bool Surrounds(double value) const { return Min < value && value < Max; }
  // A range without a span is laid out as if it had one of 100.
  constexpr double PixelsPerUnit(int pixels) const { return pixels / (Span() == 0 ? 100 : Span()); }

  constexpr TRange Shifted(double by) const { return Between(Min + by, Max + by); }
  constexpr TRange Widened(double by) const { return Between(Min - by, Max + by); }
  constexpr TRange WithMargin(int percent) const { return Widened(percent * 0.01 * Span()); }
  // Grows about the centre: 5 to 5 with a span of 2 becomes 4 to 6. A range already wide enough is
  // returned as it is.
  constexpr TRange WithSpanOfAtLeast(double span) const {
    return Span() < span ? Around(Center(), span / 2) : *this;
  }
  // A range from infinity to -infinity is an empty start for gathering: united with another, it
  // gives that other one unchanged.
  constexpr TRange United(const TRange& other) const {
    return {std::min(Min, other.Min), std::max(Max, other.Max)};
  }

  // Lets a float range be passed where one of doubles is expected, without loss.
  constexpr operator TRange<double>() const { return {Min, Max}; }
  constexpr bool operator==(const TRange&) const = default;
};

using TAxisRange = TRange<float>;
