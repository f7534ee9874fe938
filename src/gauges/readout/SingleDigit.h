// The glyphs of a seven-segment read-out at one height: ten slanted digits, a minus and a point.
#pragma once

#include <array>
#include <string_view>

#include "platform/graphics/Bitmap.h"

// The measurements that follow from a read-out's height, in pixels.
struct TGlyphMetrics {
  struct Segment {
    TPoint From;
    TPoint To;
  };

  int LineW = 0;
  int Border = 0;  // above, left and right of the glyphs
  int DigitWidth = 0;
  int DigitHeight = 0;
  int MinusWidth = 0;
  int PointWidth = 0;
  std::array<Segment, 7> Segments;  // clockwise from the top, then the middle one
};

TGlyphMetrics MeasureGlyphs(int height);

// The width of a read-out of the text, with both margins. Only digits and the decimal separator
// take room.
int MeasureWidth(const TGlyphMetrics& metrics, std::string_view text, bool withMinus);

class SingleDigit {
 public:
  SingleDigit(int height, TColor background, TColor lit);

  bool Matches(int height, TColor background, TColor lit) const;

  int Border() const { return FMetrics.Border; }
  int LineW() const { return FMetrics.LineW; }
  int Width() const { return FMetrics.DigitWidth; }
  int CalcWidth(std::string_view text, bool withMinus) const {
    return MeasureWidth(FMetrics, text, withMinus);
  }

  void PutMinusBmp(TCanvas* canvas, int x, int y) const;
  // Numbers are written from the right: these two draw left of `x` and move it there.
  void PutDigitBmp(TCanvas* canvas, int& x, int y, int digit) const;
  void PutPointBmp(TCanvas* canvas, int& x, int y) const;

 private:
  TCanvas* StartGlyph(TBitmap& glyph, int width) const;
  void BuildDigit(int digit);
  void BuildMinus();
  void BuildPoint();

  int FHeight;
  TColor FBackground;
  TColor FLit;
  TGlyphMetrics FMetrics;
  std::array<TBitmap, 10> FDigitBmp;
  TBitmap FMinusBmp;
  TBitmap FPointBmp;
};

using Digit7Seg = SingleDigit;
using Digit7SegTwo = SingleDigit;
