// Numbers as text, and texts compared. Whatever the locale, the decimal separator is a point.
// Halves round away from zero, a number that rounds to zero has no minus sign, and the numbers that
// aren't finite read "NAN", "INF" and "-INF".
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/AnsiString.h"

constexpr char kDecimalSeparator = '.';

using TFormatArgument = std::variant<std::int64_t, double, std::string_view>;

AnsiString FormatArguments(std::string_view pattern, std::span<const TFormatArgument> arguments);

template <class Value>
TFormatArgument ToFormatArgument(const Value& value) {
  if constexpr (std::floating_point<Value>) {
    return static_cast<double>(value);
  } else if constexpr (std::integral<Value> || std::is_enum_v<Value>) {
    return static_cast<std::int64_t>(value);
  } else {
    return std::string_view(value);
  }
}

// As printf, for d, u, x, e, f, g and s, except that "%f" gives two decimals. A directive that is
// malformed, or has no argument of its kind, stays in the text as it stands.
template <class... Values>
AnsiString Format(std::string_view pattern, const Values&... values) {
  return FormatArguments(
      pattern, std::array<TFormatArgument, sizeof...(Values)>{ToFormatArgument(values)...});
}

// In the pattern, 0 is a digit and # a digit that is left out when it is a needless zero; a comma
// groups thousands, and E+0 or E-0 asks for an exponent. Text before and after is kept. Semicolons
// part the patterns for positive, negative and zero values. An empty pattern is FloatToStr.
AnsiString FormatFloat(std::string_view pattern, double value);

// The shortest form of up to 15 significant digits: "0.3", "2500", "1E-7".
AnsiString FloatToStr(double value);

AnsiString IntToStr(std::int64_t value);

constexpr bool IsDecimalDigit(char character) { return character >= '0' && character <= '9'; }
// False for the second and later bytes of a character.
constexpr bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Without regard to case: negative when `a` sorts first, 0 when the two are the same.
int CompareText(std::string_view a, std::string_view b);
inline bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

// A NUL would end a message where it stands, so a message spells it as a form file does.
AnsiString SpellNuls(AnsiString text);
