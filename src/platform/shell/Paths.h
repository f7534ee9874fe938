// Paths as text. Nothing here looks at the disk, and every comparison is exact.
#pragma once

#include <string_view>

#include "platform/core/AnsiString.h"

constexpr char kPathSeparator = '/';

// An empty text stays empty.
AnsiString AddSlash(AnsiString path);
// Removes one trailing separator.
AnsiString DelSlash(AnsiString path);

// What stands before the last name, with its separator, and that name.
AnsiString ExtractFilePath(const AnsiString& path);
AnsiString ExtractFileName(const AnsiString& path);

// Whether `path` is `folder` or lies inside it. Nothing lies in an empty path.
bool IsWithin(std::string_view path, std::string_view folder);

// Whether a new entry may be called this: one name, which leads nowhere else and can be shown.
bool IsPlainName(std::string_view name);
