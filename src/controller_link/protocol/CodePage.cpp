#include "controller_link/protocol/CodePage.h"

#include <algorithm>
#include <array>

namespace {

// The characters of the bytes from 0x80 to 0x9F. Every other byte is the character of its number.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecialCharacters{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t GetCharacter(std::uint8_t byte) {
  const bool isSpecial = byte >= kFirstSpecial && byte < kFirstSpecial + kSpecialCharacters.size();
  return isSpecial ? kSpecialCharacters[byte - kFirstSpecial] : byte;
}

std::optional<std::uint8_t> GetByte(char32_t character) {
  if (character > 0xFF) {
    const auto found = std::ranges::find(kSpecialCharacters, character);
    if (found == kSpecialCharacters.end()) return std::nullopt;
    return static_cast<std::uint8_t>(kFirstSpecial + (found - kSpecialCharacters.begin()));
  }
  const auto byte = static_cast<std::uint8_t>(character);
  return GetCharacter(byte) == character ? std::optional(byte) : std::nullopt;
}

// Takes one character off the front of the text; nothing for a malformed or overlong sequence.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 0 || lead > 0xF4 || std::ssize(text) < length) return std::nullopt;
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kShortest[length] || character > 0x10FFFF || isSurrogate) return std::nullopt;
  text.remove_prefix(length);
  return character;
}

void AppendUtf8(AnsiString& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | character >> 6);
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | character >> 12);
    text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

}  // namespace

std::optional<std::string> ToCodePage(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const std::optional<char32_t> character = TakeCharacter(text);
    const std::optional<std::uint8_t> byte = character ? GetByte(*character) : std::nullopt;
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::optional<std::string> ToControllerText(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  return ToCodePage(text);
}

AnsiString FromCodePage(std::string_view bytes) {
  AnsiString text;
  for (const char byte : bytes) AppendUtf8(text, GetCharacter(static_cast<std::uint8_t>(byte)));
  return text;
}
