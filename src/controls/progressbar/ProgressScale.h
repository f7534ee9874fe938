// Where a progress bar's values lie on its bar, and which value lies under a point. Arithmetic
// only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/Geometry.h"

enum TKVBarOrientation : std::uint8_t { kvboHorz, kvboVert };
constexpr auto EnumNames(TKVBarOrientation) { return std::array{"kvboHorz", "kvboVert"}; }

// Halves go away from zero.
int RoundHalfAway(float value);

struct TProgressScale {
  struct Tick {
    TPoint From;
    TPoint To;

    bool operator==(const Tick&) const = default;
  };

  TRect Bar;
  TKVBarOrientation Orientation = kvboHorz;
  int Min = 0;  // always below Max
  int Max = 100;

  // Cut at the scale's ends; none when the two values are equal.
  std::optional<TRect> GetBand(int start, int stop) const;
  // A value outside the scale puts the caret outside the bar.
  TRect GetCaret(int value) const;
  // At the multiples of a positive frequency, except a Min above 0. Never many more than the bar
  // has pixels.
  std::vector<Tick> GetTicks(int frequency) const;

  // These two need a bar that is not empty.
  double GetValueAt(TPoint point) const;
  int GetDraggedValue(TPoint point) const;

 private:
  bool IsVertical() const { return Orientation == kvboVert; }
  double GetSpan() const { return static_cast<double>(Max) - Min; }
  double GetShareOf(std::int64_t value) const;
  Tick GetTick(std::int64_t value) const;
};
