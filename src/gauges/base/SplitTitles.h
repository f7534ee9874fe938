// Wraps a title at blanks, and shortens a title to the room it has.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/AnsiString.h"

using TTextWidth = std::function<int(std::string_view text)>;

// Breaks at blanks, and cuts a word that is too wide into chunks of equal length. What cannot be
// made to fit is left too wide.
TStringList SplitTitles(std::string_view text, int width, const TTextWidth& textWidth);

// The text when it fits the width; else as many of its first characters as fit before an ellipsis,
// and nothing when not even one does.
AnsiString ShortenTitle(std::string_view text, int width, const TTextWidth& textWidth);
