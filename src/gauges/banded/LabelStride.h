// Thins out the labels of evenly spaced ticks, so that none covers another.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/graphics/Canvas.h"

// Between the glyphs of two labels.
constexpr int kLabelSpace = 3;

// Every how many ticks a label goes, when ticks lie `pitch` pixels apart and a label with the room
// that it keeps free takes `extent` of them. A pitch of no pixels leaves room for one label only.
int LabelStride(double pitch, int extent);

// Which of the `divisions` + 1 ticks of a scale get labels, given whether the labels of two ticks
// stand apart: both ends, and between them every n-th tick from the low end, for the smallest n at
// which each label that shows stands apart from the next; one too close to the high end gives way
// to it. Where a stride that divides the divisions shows as many, it is taken, so that the labels
// stay evenly spaced. Where even the ends meet, the low end alone.
std::vector<bool> PickLabels(int divisions, const std::function<bool(int lower, int upper)>& apart);

// The rows of their cells that the labels' glyphs cover, together, and the columns that any covers.
TRect MeasureLabelsInk(const TFont& font, std::span<const AnsiString> labels);
// What a label's glyphs cover, from its cell's top-left corner: its own columns, and `rows`.
TRect LabelInk(const TFont& font, const AnsiString& label, const TRect& rows);
// Draws the label with its cell at `at`, cut to its glyphs, so that its background covers nothing
// that a neighbour or anything else beside it shows.
void DrawLabel(TCanvas* canvas, TPoint at, const AnsiString& label, const TRect& rows);
