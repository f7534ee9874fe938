// Text as the controller and every other program for it keep it: the Windows ANSI code page 1252,
// one byte a character. Inside the program, text is UTF-8.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/AnsiString.h"

// Nothing when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> ToCodePage(std::string_view text);
// The same for a note or a password, which the controller and the programs for it end at a NUL:
// nothing for text that holds one.
std::optional<std::string> ToControllerText(std::string_view text);
// Every byte is a character: the five that the code page leaves unassigned stand for the control
// characters of the same number, as on Windows, so that they come back as they were.
AnsiString FromCodePage(std::string_view bytes);
