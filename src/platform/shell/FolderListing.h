// What folders hold. For browsing, a link to a folder counts as a folder.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/core/AnsiString.h"

struct TFindData {
  AnsiString Name;
  bool IsDirectory = false;
  bool IsHidden = false;
  std::int64_t Size = 0;
  std::chrono::system_clock::time_point LastWriteTime;
};

// By name, whatever its case, and without "." and "..". Empty for a folder that cannot be read.
std::vector<TFindData> ListFolder(const AnsiString& path);
// Whatever their kind, and hidden or not.
bool FolderHasEntries(const AnsiString& path);

bool DirectoryExists(const AnsiString& path);
// Also true for a link that leads nowhere.
bool EntryExists(const AnsiString& path);

// False when the name is taken.
bool CreateDir(const AnsiString& path);
