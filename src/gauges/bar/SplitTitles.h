// Wraps the title of an upright bar.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/AnsiString.h"

using TTextWidth = std::function<int(std::string_view text)>;

// Breaks at blanks, and cuts a word that is too wide into chunks of equal length. What cannot be
// made to fit is left too wide.
TStringList SplitTitles(std::string_view text, int width, const TTextWidth& textWidth);
