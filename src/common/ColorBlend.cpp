/*
 * Resolves both colours to plain RGB first, then mixes channel by channel: half way from 0 to 255
 * gives 128.
 */
#include "common/ColorBlend.h"

#include <algorithm>

#include "common/Rounding.h"

TColor BlendColor(TColor from, TColor to, double share) {
  share = share > 0 ? std::min(share, 1.0) : 0;
  from = ColorToRGB(from);
  to = ColorToRGB(to);
  const auto mix = [&](auto channel) {
    return AddHalfAndTruncate(channel(from) + (channel(to) - channel(from)) * share);
  };
  return RGB(mix(GetRValue), mix(GetGValue), mix(GetBValue));
}
