// A colour is 0x00BBGGRR, or a system colour with the high byte set. The system colours come from a
// fixed table, so that a picture is the same on every desktop.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/AnsiString.h"

enum TColor : std::uint32_t {
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,

  clBackground = 0x80000001,
  clActiveCaption = 0x80000002,
  clInactiveCaption = 0x80000003,
  clWindow = 0x80000005,
  clWindowText = 0x80000008,
  clCaptionText = 0x80000009,
  clInactiveBorder = 0x8000000B,
  clHighlight = 0x8000000D,
  clHighlightText = 0x8000000E,
  clBtnFace = 0x8000000F,
  clBtnShadow = 0x80000010,
  clGrayText = 0x80000011,
  clBtnText = 0x80000012,
  clInactiveCaptionText = 0x80000013,
  clBtnHighlight = 0x80000014,
  cl3DDkShadow = 0x80000015,
  clGradientActiveCaption = 0x8000001B,
  clGradientInactiveCaption = 0x8000001C,

  clNone = 0x1FFFFFFF,  // what a pixel outside a canvas reads as
};

// Each channel is taken modulo 256.
constexpr TColor RGB(int red, int green, int blue) {
  return static_cast<TColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

// The raw bytes: a system colour has to go through ColorToRGB first.
constexpr int GetRValue(TColor color) { return static_cast<int>(color & 0xFF); }
constexpr int GetGValue(TColor color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int GetBValue(TColor color) { return static_cast<int>(color >> 16 & 0xFF); }

// Always answers a plain 0x00BBGGRR.
TColor ColorToRGB(TColor color);

// The names of the constants above, as form files spell them.
std::optional<std::string_view> ColorToName(TColor color);
std::optional<TColor> NameToColor(std::string_view name);

// The name, or "$" and eight hexadecimal digits for a colour without one.
AnsiString ColorToString(TColor color);
std::optional<TColor> StringToColor(std::string_view text);
