// Text on its way to a painter. Fonts and the lines set in them are kept, so measuring and drawing
// the same labels frame after frame is cheap. For the main thread only.
#pragma once

#include <optional>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Tools.h"

class QPainter;

struct TPlacedText {
  TPoint At;
  AnsiString Text;
  TFont Font;
  std::optional<TColor> Background;
  double ScaleX = 1;  // about At, for a stretched metafile
  double ScaleY = 1;
};

void PaintText(QPainter& painter, const TPlacedText& text);
