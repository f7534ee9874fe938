// An entry in the making. It is built under a hidden name beside its target and takes the target's
// name in one step, so the target is never seen half written. Uncommitted, it is removed.
#pragma once

#include "platform/shell/files/DiskAccess.h"

namespace disk {

class TStagedEntry {
 public:
  explicit TStagedEntry(const AnsiString& target);
  TStagedEntry(const TStagedEntry&) = delete;
  TStagedEntry& operator=(const TStagedEntry&) = delete;
  ~TStagedEntry();

  // Where to build it. Nothing is there yet.
  const AnsiString& GetPath() const { return FPath; }
  void Commit(TExisting existing) const;

 private:
  AnsiString FTarget;
  AnsiString FPath;
};

// The file appears complete and on the disk, or not at all.
void WriteWholeFile(const AnsiString& path, std::string_view bytes, mode_t mode,
                    TExisting existing);

}  // namespace disk
