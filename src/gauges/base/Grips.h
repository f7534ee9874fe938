// The eight grips round a selected gauge: where they lie, what a drag on each does to the gauge's
// bounds, and the outline that they give its window.
#pragma once

#include <array>
#include <span>

#include "platform/graphics/Canvas.h"
#include "platform/ui/Input.h"

enum TGripShape : std::uint8_t { gsCircle, gsSquare };
constexpr auto EnumNames(TGripShape) { return std::array{"gsCircle", "gsSquare"}; }

// What the mouse is doing to a gauge. The eight in the middle also name the grips.
enum TTrackMode {
  tmNone,
  tmLeft,
  tmTop,
  tmRight,
  tmBottom,
  tmTopRight,
  tmTopLeft,
  tmBottomRight,
  tmBottomLeft,
  tmMove,
};

// The box of one grip.
TRect GripRect(TTrackMode grip, TSize gauge, int gripSize);

// The bounds that a drag asks for, given those at the press and the present ones.
TRect DraggedBounds(TTrackMode mode, const TRect& start, const TRect& current, TPoint by);

class TGrips {
 public:
  // No grips: nothing is ever hit.
  TGrips() = default;
  TGrips(TSize gauge, int gripSize, TGripShape shape);

  // The grip that a press at this point takes hold of, or tmNone.
  TTrackMode GripAt(TPoint point) const;
  TCursor CursorAt(TPoint point) const;

  // The body with the grips added. Where they overlap, on a tiny gauge, they cancel out.
  TRegion Outline(const TRect& body) const;
  void Fill(TCanvas* canvas) const;

 private:
  TTrackMode FirstHit(std::span<const TTrackMode> order, TPoint point) const;

  std::array<TRegion, tmMove> FRegions;  // by grip
};
