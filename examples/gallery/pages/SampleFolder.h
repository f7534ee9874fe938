// A temporary folder of sample runs for the folder tree to work on. The user can move real files in
// among them, so it is removed only if it is still exactly as it was made.
#pragma once

#include <filesystem>
#include <map>

#include "platform/core/AnsiString.h"

class TSampleFolder {
 public:
  TSampleFolder();
  TSampleFolder(const TSampleFolder&) = delete;
  TSampleFolder& operator=(const TSampleFolder&) = delete;
  ~TSampleFolder();

  AnsiString PathOf(const AnsiString& name) const { return FPath / name; }

 private:
  bool IsUntouched() const;

  std::filesystem::path FPath;
  // All that was made, each folder after what it holds.
  std::map<std::filesystem::path, std::filesystem::file_time_type, std::greater<>> FDates;
};
