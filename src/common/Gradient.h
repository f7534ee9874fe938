// Straight gradients, as bands of one colour each.
#pragma once

#include "platform/graphics/Canvas.h"

// One band for each level of the channel that changes most, from `from` at the left or the top to
// one level short of `to`. Equal colours give no bands, so nothing is drawn. The brush is left in
// the last band's colour.
void GradientFillHorz(TCanvas* canvas, TRect rect, TColor from, TColor to);
void GradientFillVert(TCanvas* canvas, TRect rect, TColor from, TColor to);
