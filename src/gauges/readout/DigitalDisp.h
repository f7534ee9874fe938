// A gauge's seven-segment read-out. It renders one number into a bitmap of its own, wide enough for
// any number within its limits, and the gauge copies that bitmap onto its face.
#pragma once

#include <climits>
#include <optional>

#include "gauges/readout/SingleDigit.h"
#include "platform/ui/model/Object.h"

// Digits shorter than this, in pixels, are hard to read; the gauges give other things up first.
constexpr int kReadableDigitHeight = 8;

class DigitalDisp : public TPersistent {
 public:
  // Bounds the memory of the glyphs, whatever the height and the size.
  static constexpr int kMaxGlyphHeight = 512;

  // The least height of a read-out whose digits can be read.
  static int GetReadableHeight();

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // A change of any of these fires OnChange, and shows once the owner has called Draw7Seg. The
  // numbers refuse NaN.
  double GetHeight() const { return FFracHeight; }
  void SetFFracHeight(double fractionOfSize);
  double GetSize() const { return FSize; }
  void SetSize(double size);
  double GetMinVal() const { return FMinVal; }
  void SetMinVal(double value);
  double GetMaxVal() const { return FMaxVal; }
  void SetMaxVal(double value);
  const AnsiString& GetFormatStr() const { return FFormatStr; }
  void SetFormatStr(const AnsiString& pattern);
  // The widest that the read-out may be. Its glyphs shrink until the longer of its limits fits, and
  // vanish where none would: it never shows part of a number.
  int GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int pixels);
  // The tallest that the read-out may be; the glyphs are no taller.
  int GetMaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int pixels);
  // How wide the read-out is when its glyphs are just readable, or as tall as they may be where
  // that is less.
  int GetReadableWidth() const;
  TColor GetColorBkgnd() const { return FColorBkgnd; }
  void SetBkgndClr(TColor color);
  TColor GetColorDigit() const { return FColorDigit; }
  void SetDigitClr(TColor color);
  TColor GetColorBorder() const { return FColorBorder; }
  void SetOutlnClr(TColor color);

  // Kept within the limits, and rendered at once. NaN shows no digits.
  double GetDispVal() const { return FDispVal; }
  void SetDispVal(double value);

  void SetFCenterX(int x) { FCenter.X = x; }
  void SetFCenterY(int y) { FCenter.Y = y; }
  int GetGlyphHeight() const { return FGlyphHeight; }
  int GetBmpWidth() const { return FBmpWidth; }
  // Where CopyBmp draws.
  TRect GetBounds() const;
  const TBitmap& GetBmp() const { return FBmp; }

  // Fits the glyphs and the bitmap to the settings, and renders.
  void Draw7Seg();
  // Renders with the glyphs of the last Draw7Seg: the frame on the read-out's own bitmap, and the
  // number on the canvas.
  void Display(TCanvas* canvas);
  void CopyBmp(TCanvas* canvas) const;

  TNotifyEvent OnChange;

 private:
  void Resize();
  // Fits the glyph height to the height and width allowed, and tells the owner.
  void Rescale();
  // The longer of the two limits, as the read-out writes it.
  AnsiString GetWidestText() const;

  TPoint FCenter;
  double FDispVal = 88.8;
  double FMinVal = 0;
  double FMaxVal = 99.9;
  double FSize = 0;
  double FFracHeight = 0;
  TColor FColorBkgnd = clNavy;
  TColor FColorDigit = clAqua;
  TColor FColorBorder = clNavy;
  AnsiString FFormatStr = "#0.0";
  int FMaxWidth = INT_MAX;
  int FMaxHeight = INT_MAX;
  int FFullHeight = 20;  // before it is fitted to the room allowed
  int FGlyphHeight = 20;
  int FBmpWidth = 100;
  std::optional<SingleDigit> FDigits;  // none until the first rendering
  TBitmap FBmp;
};

using TG7SegDisp = DigitalDisp;
using TG7SegDispTwo = DigitalDisp;
