// Files for a test to work on, in a temporary folder. While it exists, the machine has no drives
// but the folders "C" and "E" (removable) inside it, and the home folder is a fresh one.
#pragma once

#include <sys/resource.h>

#include <map>
#include <memory>

#include "platform/shell/Volumes.h"
#include "support/TemporaryFolder.h"

// Relative paths and what they hold. A folder's path ends with "/", and needs to be named only when
// it is empty; a link holds "-> " and its target.
using Files = std::map<AnsiString, AnsiString>;

void MakeFiles(const std::filesystem::path& folder, const Files& files);
Files FilesIn(const std::filesystem::path& folder);

class Sandbox {
 public:
  Sandbox();
  ~Sandbox();

  // On drive C, and anywhere.
  AnsiString operator/(const AnsiString& relative) const { return Outer("C/" + relative); }
  AnsiString Outer(const AnsiString& relative) const { return FFolder.GetPath() / relative; }
  void Make(const Files& files) const { MakeFiles(Outer("C"), files); }
  Files List() const { return FilesIn(Outer("C")); }

  AnsiString GetTrash() const { return FHome.GetPath() / ".local/share/Trash"; }
  // Puts a file where the trash would be.
  void BlockTrash() const { MakeFiles(FHome.GetPath(), {{".local/share/Trash", ""}}); }

  // An empty folder, in memory, on another file system than drive C. Empty when the machine has no
  // other to give.
  AnsiString GetOtherFileSystem();
  // An empty exFAT drive, which takes no links and refuses names such as "a:b". Empty when the
  // machine can't mount one (it takes the superuser, a loop device and FUSE).
  AnsiString GetFatDrive();
  // An empty FAT drive through a FUSE driver that refuses such names as not permitted, and empties
  // a folder that takes a new name.
  AnsiString GetFuseFatDrive();
  // Whether the file system of the folder keeps user attributes; not every kernel's memory one
  // does.
  static bool KeepsUserAttributes(const AnsiString& folder);

  std::vector<TVolume> Drives;

 private:
  TemporaryHome FHome;
  TemporaryFolder FFolder;
  std::unique_ptr<TemporaryFolder> FOther;
  AnsiString FFat;
  AnsiString FFuseFat;
  TVolumeSource FPrevious;
};

// While it exists, a write that would make a file larger than this fails, even for the superuser.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();

 private:
  rlimit FPrevious;
};
