/*
 * Turns a number into seven-segment digits on a bitmap. Resize and Rescale fit a changed size,
 * limit or pattern into a glyph height and announce it through OnChange. The owner answers with
 * Draw7Seg, which rebuilds the glyphs if they no longer match, sizes the bitmap and renders.
 * SetDispVal skips that path and renders at once, without OnChange.
 */
#include "gauges/readout/DigitalDisp.h"

#include <algorithm>
#include <cmath>

#include "common/Rounding.h"
#include "platform/core/Text.h"
#include "platform/ui/model/Publish.h"

namespace {

// NaN never equals itself, so once stored it would notify the owner for ever.
bool ChangeNumber(double& field, double value) {
  return !std::isnan(value) && Change(field, value);
}

}  // namespace

const TClassInfo& DigitalDisp::Class() {
  using Self = DigitalDisp;
  static const TClassInfo info =
      Publish<Self>("DigitalDisp")
          .Property("ColorBkgnd", &Self::GetColorBkgnd, &Self::SetBkgndClr, clNavy)
          .Property("ColorDigit", &Self::GetColorDigit, &Self::SetDigitClr, clAqua)
          .Property("ColorBorder", &Self::GetColorBorder, &Self::SetOutlnClr, clNavy)
          .Property("Height", &Self::GetHeight, &Self::SetFFracHeight, 0);
  return info;
}

int DigitalDisp::GetReadableHeight() {
  static const int height = [] {
    int glyphs = 1;
    // Steps up pixel by pixel: at 9 a digit is 7 pixels high and at 10 it is 8, so the answer is
    // 10.
    while (glyphs < kMaxGlyphHeight && MeasureGlyphs(glyphs).DigitHeight < kReadableDigitHeight) {
      ++glyphs;
    }
    return glyphs;
  }();
  return height;
}

void DigitalDisp::SetFFracHeight(double fractionOfSize) {
  if (ChangeNumber(FFracHeight, fractionOfSize)) Resize();
}

void DigitalDisp::SetSize(double size) {
  if (ChangeNumber(FSize, size)) Resize();
}

void DigitalDisp::Resize() {
  FFullHeight = std::clamp(AddHalfAndTruncate(FSize * FFracHeight), 0, kMaxGlyphHeight);
  Rescale();
}

void DigitalDisp::SetMaxWidth(int pixels) {
  if (Change(FMaxWidth, pixels)) Rescale();
}

void DigitalDisp::SetMaxHeight(int pixels) {
  if (Change(FMaxHeight, pixels)) Rescale();
}

int DigitalDisp::GetReadableWidth() const {
  const int height = std::min({GetReadableHeight(), FFullHeight, std::max(FMaxHeight, 0)});
  return MeasureWidth(MeasureGlyphs(height), GetWidestText(), FMinVal < 0);
}

void DigitalDisp::Rescale() {
  FGlyphHeight = std::clamp(FMaxHeight, 0, FFullHeight);
  // INT_MAX means no limit, and then nothing needs measuring. Otherwise the height drops until the
  // widest text fits, or reaches 0.
  if (FMaxWidth < INT_MAX) {
    const AnsiString widest = GetWidestText();
    while (FGlyphHeight > 0 &&
           MeasureWidth(MeasureGlyphs(FGlyphHeight), widest, FMinVal < 0) > FMaxWidth) {
      --FGlyphHeight;
    }
  }
  // Fires even when the height is unchanged, since new limits or a new pattern can alter the
  // width.
  Fire(OnChange, this);
}

AnsiString DigitalDisp::GetWidestText() const {
  // Magnitudes only, since the sign's room is counted apart: limits of -5 and 100 give 5.0 and
  // 100.0, and the longer is taken.
  const AnsiString lowest = FormatFloat(FFormatStr, std::abs(FMinVal));
  const AnsiString highest = FormatFloat(FFormatStr, std::abs(FMaxVal));
  return highest.size() > lowest.size() ? highest : lowest;
}

void DigitalDisp::SetMinVal(double value) {
  if (!ChangeNumber(FMinVal, value)) return;
  if (FDispVal < FMinVal) FDispVal = FMinVal;
  Rescale();
}

void DigitalDisp::SetMaxVal(double value) {
  if (!ChangeNumber(FMaxVal, value)) return;
  if (FDispVal > FMaxVal) FDispVal = FMaxVal;
  Rescale();
}

void DigitalDisp::SetFormatStr(const AnsiString& pattern) {
  if (Change(FFormatStr, pattern)) Rescale();
}

void DigitalDisp::SetBkgndClr(TColor color) {
  if (Change(FColorBkgnd, color)) Fire(OnChange, this);
}

void DigitalDisp::SetDigitClr(TColor color) {
  if (Change(FColorDigit, color)) Fire(OnChange, this);
}

void DigitalDisp::SetOutlnClr(TColor color) {
  if (Change(FColorBorder, color)) Fire(OnChange, this);
}

void DigitalDisp::SetDispVal(double value) {
  if (value == FDispVal) return;
  // NaN fails both comparisons and std::min then returns its first argument, so NaN is stored;
  // with the arguments swapped it would become FMaxVal.
  FDispVal = value < FMinVal ? FMinVal : std::min(value, FMaxVal);
  FDigits ? Display(FBmp.GetCanvas()) : Draw7Seg();
}

TRect DigitalDisp::GetBounds() const {
  return TRect::At(FCenter - TPoint{FBmpWidth / 2, FGlyphHeight / 2}, {FBmpWidth, FGlyphHeight});
}

void DigitalDisp::Draw7Seg() {
  if (!FDigits || !FDigits->Matches(FGlyphHeight, FColorBkgnd, FColorDigit)) {
    FDigits.emplace(FGlyphHeight, FColorBkgnd, FColorDigit);
  }
  // Measured from the limits and not from the value, so the width holds still while the value
  // changes.
  FBmpWidth = FDigits->CalcWidth(GetWidestText(), FMinVal < 0);
  FBmp.SetSize({FBmpWidth, FGlyphHeight});
  Display(FBmp.GetCanvas());
}

void DigitalDisp::CopyBmp(TCanvas* canvas) const { canvas->Draw(GetBounds().TopLeft(), FBmp); }

void DigitalDisp::Display(TCanvas* canvas) {
  if (!FDigits) return;
  TCanvas* frame = FBmp.GetCanvas();
  frame->Brush.SetColor(FColorBkgnd);
  frame->Pen = {.Color = FColorBorder, .Width = FDigits->LineW()};
  frame->Rectangle({0, 0, FBmpWidth, FGlyphHeight});

  const int margin = FDigits->Border();
  // The sign stands at the left edge, however few the digits.
  if (FDispVal < 0) FDigits->PutMinusBmp(canvas, margin, margin);

  const AnsiString text = FormatFloat(FFormatStr, std::abs(FDispVal));
  // The Put calls move x left by what they draw. At glyph height 20, with limits 0 and 99.9, the
  // bitmap is 33 wide: 12.5 starts from 31 and its characters land at 22, 20, 11 and 2, the last
  // being the margin.
  int x = FBmpWidth - margin;
  for (auto character = text.rbegin(); character != text.rend(); ++character) {
    if (IsDecimalDigit(*character)) FDigits->PutDigitBmp(canvas, x, margin, *character - '0');
    if (*character == kDecimalSeparator) FDigits->PutPointBmp(canvas, x, margin);
  }
}
