// Points, sizes and rectangles in whole pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Sums and differences of coordinates stop at the integer limits instead of overflowing.
constexpr int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
// Widening one operand makes the whole sum 64-bit, where two ints cannot overflow: 2147483647 + 1
// comes out as 2147483647.
constexpr int ClampedSum(int a, int b) { return ClampToInt(std::int64_t{a} + b); }
constexpr int ClampedDifference(int a, int b) { return ClampToInt(std::int64_t{a} - b); }

struct TPoint {
  int X = 0;
  int Y = 0;

  constexpr TPoint operator+(TPoint other) const {
    return {ClampedSum(X, other.X), ClampedSum(Y, other.Y)};
  }
  constexpr TPoint operator-(TPoint other) const {
    return {ClampedDifference(X, other.X), ClampedDifference(Y, other.Y)};
  }
  constexpr bool operator==(const TPoint&) const = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;

  constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  constexpr bool operator==(const TSize&) const = default;
};

// The left and top edges are inside, the right and bottom edges outside.
struct TRect {
  // Nothing keeps the edges in order. From Left 10 to Right 4 the Width is -6, and the rectangle
  // is empty and contains no point until it is normalized.
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  // The far edges are clamped, so a rectangle close to the integer limit comes out smaller than
  // the size asked for.
  static constexpr TRect At(TPoint origin, TSize size) {
    return {origin.X, origin.Y, ClampedSum(origin.X, size.Width),
            ClampedSum(origin.Y, size.Height)};
  }

  constexpr int Width() const { return ClampedDifference(Right, Left); }
  constexpr int Height() const { return ClampedDifference(Bottom, Top); }
  constexpr TSize Size() const { return {Width(), Height()}; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  // An odd size rounds down: the centre of 0 to 5 is 2.
  constexpr TPoint Center() const { return TopLeft() + TPoint{Width() / 2, Height() / 2}; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

  constexpr bool Contains(TPoint point) const {
    return Left <= point.X && point.X < Right && Top <= point.Y && point.Y < Bottom;
  }
  // Rectangles that only share an edge do not intersect: 0 to 5 and 5 to 9 meet in 5 to 5, which
  // is empty.
  constexpr bool Intersects(const TRect& other) const { return !Intersected(other).IsEmpty(); }

  // Rectangles that lie apart give reversed edges: 0 to 5 and 8 to 9 give 8 to 5. Test the result
  // with IsEmpty before any Normalized, which would turn it into a real rectangle from 5 to 8.
  constexpr TRect Intersected(const TRect& other) const {
    return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
            std::min(Bottom, other.Bottom)};
  }
  constexpr TRect Offset(TPoint by) const {
    return {ClampedSum(Left, by.X), ClampedSum(Top, by.Y), ClampedSum(Right, by.X),
            ClampedSum(Bottom, by.Y)};
  }
  // Grows on every side; a negative amount shrinks.
  constexpr TRect Inflated(int dx, int dy) const {
    // Shrinking by more than half the size reverses the edges, so 0 to 4 inflated by -3 is 3 to 1,
    // which is empty.
    return {ClampedDifference(Left, dx), ClampedDifference(Top, dy), ClampedSum(Right, dx),
            ClampedSum(Bottom, dy)};
  }
  constexpr TRect Normalized() const {
    return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right),
            std::max(Top, Bottom)};
  }

  constexpr bool operator==(const TRect&) const = default;
};
