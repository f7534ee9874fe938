// Where alignment, anchors and size constraints put a control. Arithmetic only.
#pragma once

#include <array>

#include "platform/core/Set.h"
#include "platform/graphics/Geometry.h"

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
constexpr auto EnumNames(TAlign) {
  return std::array{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
}

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
constexpr auto EnumNames(TAnchorKind) {
  return std::array{"akLeft", "akTop", "akRight", "akBottom"};
}

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
constexpr auto EnumNames(TAlignment) {
  return std::array{"taLeftJustify", "taRightJustify", "taCenter"};
}

// A limit of 0 or less is no limit.
struct TSizeConstraints {
  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = 0;
  int MaxHeight = 0;

  TSize Apply(TSize size) const;
  bool operator==(const TSizeConstraints&) const = default;
};

void ForEachPart(const TSizeConstraints&, auto visit) {
  visit("MinWidth", &TSizeConstraints::MinWidth);
  visit("MinHeight", &TSizeConstraints::MinHeight);
  visit("MaxWidth", &TSizeConstraints::MaxWidth);
  visit("MaxHeight", &TSizeConstraints::MaxHeight);
}

// Takes an aligned control's bounds off one side of the free space.
TRect TakeAligned(TRect& freeSpace, TAlign align, TSize size);

// The bounds of a control that had `bounds` when its parent was smaller by `growth`.
TRect FollowAnchors(const TRect& bounds, TAnchors anchors, TSize growth);

// Where something of that width starts when it is aligned between left and right.
int AlignedLeft(TAlignment alignment, int left, int right, int width);
