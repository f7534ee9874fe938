/*
 * Converts font sizes between points and pixel heights, and colours to Qt's: 8 points becomes
 * Height -11, which reads back as 8.
 */
#include "platform/graphics/Tools.h"

#include <cmath>

#include "platform/graphics/QtGraphics.h"

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72;

}  // namespace

int TFont::GetSize() const { return ClampToInt(-std::llround(Height / kPixelsPerPoint)); }

void TFont::SetSize(int points) { Height = ClampToInt(-std::llround(points * kPixelsPerPoint)); }

QColor ToQt(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}
