#include "platform/ui/Layout.h"

#include <algorithm>

namespace {

int Limit(int length, int least, int most) {
  if (most > 0) length = std::min(length, most);
  return std::max({length, least, 0});
}

// Moves the two edges of one axis. With neither anchored, the control keeps to the middle.
void FollowAxis(int& low, int& high, bool lowAnchored, bool highAnchored, int growth) {
  const int shift = highAnchored ? growth : lowAnchored ? 0 : growth / 2;
  high = ClampedSum(high, shift);
  if (!lowAnchored) low = ClampedSum(low, shift);
}

}  // namespace

TSize TSizeConstraints::Apply(TSize size) const {
  return {Limit(size.Width, MinWidth, MaxWidth), Limit(size.Height, MinHeight, MaxHeight)};
}

TRect TakeAligned(TRect& freeSpace, TAlign align, TSize size) {
  TRect taken = freeSpace;
  switch (align) {
    case alTop: freeSpace.Top = taken.Bottom = ClampedSum(taken.Top, size.Height); break;
    case alLeft: freeSpace.Left = taken.Right = ClampedSum(taken.Left, size.Width); break;
    case alBottom:
      freeSpace.Bottom = taken.Top = ClampedDifference(taken.Bottom, size.Height);
      break;
    case alRight: freeSpace.Right = taken.Left = ClampedDifference(taken.Right, size.Width); break;
    case alNone:
    case alClient: break;
  }
  return taken;
}

TRect FollowAnchors(const TRect& bounds, TAnchors anchors, TSize growth) {
  TRect moved = bounds;
  FollowAxis(moved.Left, moved.Right, anchors.Contains(akLeft), anchors.Contains(akRight),
             growth.Width);
  FollowAxis(moved.Top, moved.Bottom, anchors.Contains(akTop), anchors.Contains(akBottom),
             growth.Height);
  return moved;
}

int AlignedLeft(TAlignment alignment, int left, int right, int width) {
  const int spare = ClampedDifference(ClampedDifference(right, left), width);
  if (alignment == taLeftJustify) return left;
  return ClampedSum(left, alignment == taCenter ? spare / 2 : spare);
}
