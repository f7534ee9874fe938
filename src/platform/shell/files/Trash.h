// The desktop's trash, in the freedesktop.org layout: the user's own for what lies on its file
// system, and one at the top of each other drive.
//
// QFile::moveToTrash will not do. In Qt 6.4 it never returns when it cannot create an entry's
// record (a long name, a full disk), answers true when it could not write it, and leaves the
// recorded path unescaped.
#pragma once

#include "platform/core/AnsiString.h"

namespace disk {

// False, with the entry left where it was, when no trash will take it together with the record by
// which it can be restored. The path is absolute, and leads through no link.
bool MoveToTrash(const AnsiString& path);

}  // namespace disk
