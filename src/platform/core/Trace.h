// Debugger traces. They are silent unless QT_LOGGING_RULES holds "surgefeed.debug=true".
#pragma once

#include <string_view>

void OutputDebugString(std::string_view text);
