// Probes for tests that look at pictures, and readable forms of the graphics values in failures.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"

void PrintTo(TColor color, std::ostream* out);
void PrintTo(TPoint point, std::ostream* out);
void PrintTo(TSize size, std::ostream* out);
void PrintTo(const TRect& rect, std::ostream* out);
void PrintTo(const TRegion& region, std::ostream* out);
void PrintTo(const TBitmap& bitmap, std::ostream* out);

// These look at the whole bitmap unless given an area, and take system colours too.
int CountPixels(const TBitmap& bitmap, TColor color, std::optional<TRect> area = {});
// The smallest rectangle round the pixels of a colour; (0, 0, 0, 0) when there are none.
TRect BoundsOfColor(const TBitmap& bitmap, TColor color, std::optional<TRect> area = {});
// The same for all other pixels. This finds text, whose edges are blended.
TRect BoundsOfInk(const TBitmap& bitmap, TColor background, std::optional<TRect> area = {});

// The inked stretches of an area, each as the bounds of its ink, from left to right or, across
// rows, from the top down. A blank of `gap` or more columns or rows parts two stretches.
enum class TStretch { Columns, Rows };
std::vector<TRect> InkStretches(const TBitmap& bitmap, TColor background, const TRect& area,
                                int gap, TStretch along = TStretch::Columns);

// A row of characters for each row of pixels: '.' white, '#' black, 'r', 'g' and 'b' for clRed,
// clLime and clBlue, ' ' see-through and '?' anything else.
using Sketch = std::vector<std::string>;
Sketch SketchOf(const TBitmap& bitmap);
