// All text of the system is UTF-8.
#pragma once

#include <string>
#include <vector>

using AnsiString = std::string;
using TStringList = std::vector<AnsiString>;
