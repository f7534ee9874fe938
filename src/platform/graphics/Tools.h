// What a canvas draws with: pen, brush and font. All three are plain values.
#pragma once

#include <array>

#include "platform/core/AnsiString.h"
#include "platform/core/Set.h"
#include "platform/graphics/Color.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmNotXor };

constexpr auto EnumNames(TPenStyle) {
  return std::array{"psSolid",      "psDash",  "psDot",        "psDashDot",
                    "psDashDotDot", "psClear", "psInsideFrame"};
}

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // 0 and less draw as 1
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;

  bool operator==(const TPen&) const = default;
};

enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

class TBrush {
 public:
  TBrush() = default;
  explicit TBrush(TColor color, TBrushStyle style = bsSolid) : FColor(color), FStyle(style) {}

  TColor GetColor() const { return FColor; }
  TBrushStyle GetStyle() const { return FStyle; }

  // Giving a clear brush a colour makes it solid.
  void SetColor(TColor color) {
    FColor = color;
    if (FStyle == bsClear) FStyle = bsSolid;
  }
  void SetStyle(TBrushStyle style) { FStyle = style; }

  bool operator==(const TBrush&) const = default;

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

constexpr auto EnumNames(TFontStyle) {
  return std::array{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
}

struct TFont {
  AnsiString Name = "MS Sans Serif";
  int Height = -11;  // pixels: negative is the characters' height, positive the cell's
  TFontStyles Style;
  TColor Color = clWindowText;
  int Orientation = 0;  // tenths of a degree, counter-clockwise about the text's start point

  // Points at 96 pixels to the inch, rounded to the nearest: Size = -Height x 72 / 96.
  int GetSize() const;
  void SetSize(int points);

  bool operator==(const TFont&) const = default;
};
