/*
 * Resolves system colours to plain ones and converts colours to and from text, all from one
 * constant table searched from top to bottom. ColorToString falls back to hexadecimal when the
 * table has no name, and StringToColor reads both forms, so a colour written by the one comes back
 * unchanged through the other.
 */
#include "platform/graphics/Color.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Text.h"

namespace {

struct TNamedColor {
  std::string_view Name;
  TColor Color;
  // Takes the value of Color when a row leaves it out, so Color has to be declared first.
  TColor Rgb = Color;
};

constexpr TNamedColor kColors[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clBackground", clBackground, RGB(58, 110, 165)},
    {"clActiveCaption", clActiveCaption, RGB(10, 36, 106)},
    {"clInactiveCaption", clInactiveCaption, clGray},
    {"clWindow", clWindow, clWhite},
    {"clWindowText", clWindowText, clBlack},
    {"clCaptionText", clCaptionText, clWhite},
    {"clInactiveBorder", clInactiveBorder, RGB(212, 208, 200)},
    {"clHighlight", clHighlight, RGB(10, 36, 106)},
    {"clHighlightText", clHighlightText, clWhite},
    {"clBtnFace", clBtnFace, RGB(212, 208, 200)},
    {"clBtnShadow", clBtnShadow, clGray},
    {"clGrayText", clGrayText, clGray},
    {"clBtnText", clBtnText, clBlack},
    {"clInactiveCaptionText", clInactiveCaptionText, RGB(212, 208, 200)},
    {"clBtnHighlight", clBtnHighlight, clWhite},
    {"cl3DDkShadow", cl3DDkShadow, RGB(64, 64, 64)},
    {"clGradientActiveCaption", clGradientActiveCaption, RGB(166, 202, 240)},
    {"clGradientInactiveCaption", clGradientInactiveCaption, clSilver},
    {"clNone", clNone, clWhite},
};

// The member pointer picks the column to search. Matching is exact, so names are case-sensitive;
// null means no row matched.
template <class Key>
const TNamedColor* Find(Key key, Key TNamedColor::*column) {
  const TNamedColor* found = std::ranges::find(kColors, key, column);
  return found == std::end(kColors) ? nullptr : found;
}

}  // namespace

TColor ColorToRGB(TColor color) {
  constexpr std::uint32_t kSystemBit = 0x80000000;
  // Drops the top byte of a colour that is not a system one: clNone, 0x1FFFFFFF, becomes white
  // without a look at the table.
  if (!(color & kSystemBit)) return static_cast<TColor>(color & clWhite);
  const TNamedColor* system = Find(color, &TNamedColor::Color);
  // A system colour missing from the table, such as 0x80000004, becomes black.
  return system ? system->Rgb : clBlack;
}

std::optional<std::string_view> ColorToName(TColor color) {
  const TNamedColor* found = Find(color, &TNamedColor::Color);
  return found ? std::optional(found->Name) : std::nullopt;
}

std::optional<TColor> NameToColor(std::string_view name) {
  const TNamedColor* found = Find(name, &TNamedColor::Name);
  return found ? std::optional(found->Color) : std::nullopt;
}

AnsiString ColorToString(TColor color) {
  const std::optional<std::string_view> name = ColorToName(color);
  // The digits run blue, green, red: RGB(1, 2, 3) is written "$00030201".
  return name ? AnsiString(*name) : Format("$%08X", color);
}

std::optional<TColor> StringToColor(std::string_view text) {
  if (!text.starts_with('$')) return NameToColor(text);
  std::uint32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
  // The number has to reach the end of the text and fit 32 bits. "$FF" gives clRed; "$", "$12G"
  // and nine significant digits give nothing.
  return error == std::errc() && stop == end ? std::optional(TColor{value}) : std::nullopt;
}
