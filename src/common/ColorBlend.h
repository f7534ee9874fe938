// Mixes colours, system colours included.
#pragma once

#include "platform/graphics/Color.h"

// `from` at a share of 0 and `to` at 1, each channel rounded to the nearest. A share outside that
// range counts as its nearer end, and NaN as 0.
TColor BlendColor(TColor from, TColor to, double share);
