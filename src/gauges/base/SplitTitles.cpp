/*
 * Splits a title by recursion: text that fits becomes a line, a lone word is cut into chunks, and
 * other text is parted at a blank, with the pieces going through Split again. Lengths are counted
 * in characters and not bytes, so no cut falls inside a character. Shortening is a separate search
 * over the number of characters kept.
 */
#include "gauges/base/SplitTitles.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace {

// What follows a break is cut to this many characters, which also bounds the recursion.
constexpr int kMaxRest = 999;

int CountCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count) {
  // Stops at the first byte of the character after the last one wanted. For a count of 2, "abcd"
  // ends before the c; a shorter text is kept whole.
  const auto end = std::ranges::find_if(
      text, [&count](char byte) { return StartsCharacter(byte) && count-- == 0; });
  return {text.begin(), end};
}

// Meant for a dividend of at least 1: 7 by 3 gives 3, and 6 by 3 gives 2.
int DivideRoundingUp(int dividend, int divisor) { return (dividend - 1) / divisor + 1; }

struct TSplitter {
  int Width;
  const TTextWidth& TextWidth;
  TStringList Lines;

  void Split(std::string_view text) {
    // The width is tested first because SplitWord divides by it. Empty text becomes one empty
    // line.
    if (Width <= 0 || TextWidth(text) <= Width || CountCharacters(text) <= 1) {
      Lines.emplace_back(text);
    } else if (text.find(' ') == std::string_view::npos) {
      SplitWord(text);
    } else {
      SplitAtBlank(text);
    }
  }

  void SplitWord(std::string_view word) {
    const int length = CountCharacters(word);
    // The word is wider than the line, so there are at least two chunks and the recursion ends.
    // Ten characters measuring 250 at a width of 100 make 3 chunks, of 4, 4 and 2.
    const int chunks = std::min(length, DivideRoundingUp(TextWidth(word), Width));
    for (int i = 0; i < chunks; ++i) {
      const std::string_view chunk = FirstCharacters(word, DivideRoundingUp(length, chunks));
      Split(chunk);
      word.remove_prefix(chunk.size());
    }
  }

  // The first word always goes on the line; others join it while it stays narrower than the width.
  void SplitAtBlank(std::string_view text) {
    std::size_t blank = text.find(' ');
    for (std::size_t next; (next = text.find(' ', blank + 1)) != std::string_view::npos;) {
      if (TextWidth(text.substr(0, next)) >= Width) break;
      blank = next;
    }
    // The first word alone may still be too wide, so this part is split again too. The blank
    // itself is dropped.
    Split(text.substr(0, blank));
    Split(FirstCharacters(text.substr(blank + 1), kMaxRest));
  }
};

}  // namespace

TStringList SplitTitles(std::string_view text, int width, const TTextWidth& textWidth) {
  TSplitter splitter{.Width = width, .TextWidth = textWidth};
  splitter.Split(text);
  // A member of a local object is not moved implicitly, so without the move the lines would be
  // copied.
  return std::move(splitter.Lines);
}

AnsiString ShortenTitle(std::string_view text, int width, const TTextWidth& textWidth) {
  if (textWidth(text) <= width) return AnsiString(text);
  const auto shortened = [&](int characters) {
    // Blanks before the ellipsis are dropped, so "ab" and "ab " shorten alike.
    std::string_view kept = FirstCharacters(text, characters);
    while (kept.ends_with(' ')) kept.remove_suffix(1);
    return AnsiString(kept) + "\u2026";
  };
  // The most characters that fit, found by halving: the width grows with each one.
  int fits = 0;
  // The whole text is known not to fit, so the search starts one character below it.
  for (int low = 1, high = CountCharacters(text) - 1; low <= high;) {
    const int middle = low + (high - low) / 2;
    if (textWidth(shortened(middle)) <= width) {
      fits = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return fits > 0 ? shortened(fits) : AnsiString();
}
