/*
 * Measures seven-segment glyphs for a given height and draws them once into small bitmaps.
 * MeasureGlyphs derives strokes, lean and spacing from the height in whole pixels; MeasureWidth
 * adds these up for a text, so a read-out can be sized before any glyph exists. The constructor
 * draws the digits, the minus and the point, and the Put methods only copy them. Another height or
 * colour needs a new object, which Matches detects.
 */
#include "gauges/readout/SingleDigit.h"

#include "common/Rounding.h"
#include "platform/core/Text.h"

namespace {

// One bit for each lit segment, the top one in bit 0.
constexpr std::array<unsigned, 10> kSegmentMask{63, 6, 91, 79, 102, 109, 125, 7, 127, 111};
// Indexes into the segments as MeasureGlyphs lists them. The mask bits follow the same order, so
// neither list can be rearranged alone.
constexpr int kBottomSegment = 3;
constexpr int kMiddleSegment = 6;

// How far the digits, which lean by ten degrees, move sideways over that height.
int SlantOver(int height) {
  constexpr double kSineOfLean = 0.17364817766693035;
  return AddHalfAndTruncate(2 * height * kSineOfLean) / 2;
}

}  // namespace

TGlyphMetrics MeasureGlyphs(int height) {
  const int line = height / 14;
  const int digitHeight = 13 * height / 16 - line;
  // Two uprights and six line widths make up the digit's height. At height 20 the line is 1 and
  // the digit 15, so an upright is 4: the bars lie on rows 1, 7 and 13, the posts on 2 to 6 and 8
  // to 12.
  int upright = (digitHeight - 6 * line) / 2;
  int across = 4 * upright / 3;
  const int uprightSlant = SlantOver(upright);
  const int jointSlant = SlantOver(line);
  const int halfSlant = uprightSlant + jointSlant;
  const int gap = std::max(across / 6 - halfSlant, 0);
  const int digitWidth = 2 * halfSlant + across + 4 * line + gap;
  const int minusWidth = 3 * across / 4 + 2 * line;

  // A line of width 0 still takes a pixel. The strokes make room for that inside the same box, or
  // the right and the lower ones would be cut off and an 8 would read as an F.
  if (line == 0) {
    // At height 10 the digit has rows 0 to 7. Uprights of 4 would put the bottom bar on row 8,
    // while 3 puts it on row 6. The widths above are already fixed, so the box stays the same.
    upright = (digitHeight - 1) / 2;
    across = std::max(across - 2, 0);
  }

  const auto bar = [&](TPoint left) { return TGlyphMetrics::Segment{left, left + TPoint{across}}; };
  const auto post = [&](TPoint top) {
    return TGlyphMetrics::Segment{top, top + TPoint{-uprightSlant, upright}};
  };
  // Turns the bottom and the left segments round, so that the outline runs clockwise. With a line
  // of 0, each segment then begins on the very pixel where the one before it ends.
  const auto reversed = [](TGlyphMetrics::Segment segment) {
    return TGlyphMetrics::Segment{segment.To, segment.From};
  };

  const int top = 2 * (line + halfSlant) + gap;  // where the top segment begins
  const TPoint upperLeft{top - line, 2 * line};
  const TPoint upperRight{top + across + line, 2 * line};
  const TPoint down{-halfSlant - jointSlant, upright + 2 * line};
  return {.LineW = line,
          .Border = (height - digitHeight) / 2,
          .DigitWidth = digitWidth,
          .DigitHeight = digitHeight,
          .MinusWidth = minusWidth,
          .PointWidth = 2 * std::max(line, 1),
          .Segments = {bar({top, line}), post(upperRight), post(upperRight + down),
                       reversed(bar({top - 2 * halfSlant, 5 * line + 2 * upright})),
                       reversed(post(upperLeft + down)), reversed(post(upperLeft)),
                       bar({top - halfSlant, 3 * line + upright})}};
}

SingleDigit::SingleDigit(int height, TColor background, TColor lit)
    : FHeight(height), FBackground(background), FLit(lit), FMetrics(MeasureGlyphs(height)) {
  for (int digit = 0; digit < 10; ++digit) BuildDigit(digit);
  BuildMinus();
  BuildPoint();
}

bool SingleDigit::Matches(int height, TColor background, TColor lit) const {
  return height == FHeight && background == FBackground && lit == FLit;
}

int MeasureWidth(const TGlyphMetrics& metrics, std::string_view text, bool withMinus) {
  // At height 20, 99.9 takes 2 * 2 for the borders, 3 * 9 for the digits and 2 for the point, 33
  // in all, and 5 more with a minus. Other characters take no room.
  int width = 2 * metrics.Border + (withMinus ? metrics.MinusWidth : 0);
  for (char character : text) {
    if (IsDecimalDigit(character)) width = ClampedSum(width, metrics.DigitWidth);
    if (character == kDecimalSeparator) width = ClampedSum(width, metrics.PointWidth);
  }
  return width;
}

void SingleDigit::PutMinusBmp(TCanvas* canvas, int x, int y) const {
  canvas->Draw({x, y}, FMinusBmp);
}

void SingleDigit::PutDigitBmp(TCanvas* canvas, int& x, int y, int digit) const {
  // On entry x is the glyph's right edge and on return its left, ready for the character before
  // it.
  x = ClampedDifference(x, FMetrics.DigitWidth);
  canvas->Draw({x, y}, FDigitBmp.at(digit));
}

void SingleDigit::PutPointBmp(TCanvas* canvas, int& x, int y) const {
  x = ClampedDifference(x, FMetrics.PointWidth);
  canvas->Draw({x, y}, FPointBmp);
}

// Answers the canvas of a blank glyph, ready to draw segments.
TCanvas* SingleDigit::StartGlyph(TBitmap& glyph, int width) const {
  glyph.SetSize({width, FMetrics.DigitHeight});
  TCanvas* canvas = glyph.GetCanvas();
  canvas->SetColors(FBackground);
  canvas->FillRect(glyph.GetRect());
  canvas->SetColors(FLit);
  canvas->Pen.Width = FMetrics.LineW;
  return canvas;
}

void SingleDigit::BuildDigit(int digit) {
  TCanvas* canvas = StartGlyph(FDigitBmp[digit], FMetrics.DigitWidth);
  unsigned mask = kSegmentMask[digit];
  for (const TGlyphMetrics::Segment& segment : FMetrics.Segments) {
    // The lowest bit belongs to the current segment; the shift brings up the next one's.
    if (mask & 1) canvas->Line(segment.From, segment.To);
    mask >>= 1;
  }
}

void SingleDigit::BuildMinus() {
  const int y = FMetrics.Segments[kMiddleSegment].From.Y;
  StartGlyph(FMinusBmp, FMetrics.MinusWidth)
      ->Line({FMetrics.LineW, y}, {FMetrics.MinusWidth - FMetrics.LineW, y});
}

void SingleDigit::BuildPoint() {
  TCanvas* canvas = StartGlyph(FPointBmp, FMetrics.PointWidth);
  const int line = FMetrics.LineW;
  const int y = FMetrics.Segments[kBottomSegment].From.Y;
  // A disc needs a line of at least 2, reached at height 28; below that the point is a single
  // pixel. The thin pen keeps the outline from swelling the disc.
  if (line > 1) {
    canvas->Pen.Width = 1;
    canvas->Ellipse({line / 2, y - line / 2, 3 * line / 2 + 1, y + line / 2 + 1});
  } else {
    canvas->SetPixel({line, y}, FLit);
  }
}
