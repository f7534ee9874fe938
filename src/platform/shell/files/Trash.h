// The desktop's trash.
#pragma once

#include "platform/core/AnsiString.h"

namespace disk {

// False, with the entry left where it was, when no trash will take it. The path is absolute.
bool MoveToTrash(const AnsiString& path);

}  // namespace disk
