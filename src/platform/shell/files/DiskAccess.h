// The system calls that file operations are made of. Unless it says otherwise, none follows a link
// at the end of its path, and each throws Exception, with a text for the user, when it fails.
#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/AnsiString.h"

namespace disk {

[[noreturn]] void Fail(const AnsiString& path, std::string_view reason);
// Fails with the system's reason for the call just made.
void Check(bool succeeded, const AnsiString& path);
// Fails for an entry that could not be made at `path`, and names it `shownAs`. Where the drive
// refuses the name, that is the reason given.
[[noreturn]] void FailToMake(int error, const AnsiString& path, const AnsiString& shownAs);

// None when there is no such entry.
std::optional<struct stat> FindStatus(const AnsiString& path);
struct stat GetStatus(const AnsiString& path);
inline bool IsFolder(const struct stat& status) { return S_ISDIR(status.st_mode); }
inline bool IsSameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether what this folder shows is mounted on it, be that another file system or a folder from
// elsewhere on the same one.
bool IsMountPoint(const AnsiString& folder);

// The absolute path, with every link in it followed.
AnsiString ResolveLinks(const AnsiString& path);

// All of a folder's names, sorted.
TStringList NamesIn(const AnsiString& folder);

// A path in the folder (given with its separator) that nothing has, for an entry in the making.
AnsiString UnusedPathIn(const AnsiString& folder);

enum class TExisting { Keep, Replace };
// In one step. False, with nothing changed, when the two lie on different file systems. Fails,
// with nothing changed, for a folder that holds something on a drive that would empty it, and
// names the entry `shownAs` where one is given.
bool Rename(const AnsiString& from, const AnsiString& to, TExisting existing,
            const AnsiString& shownAs = {});

// A file, a link or an empty folder.
void Remove(const AnsiString& path);

// Gives the entry the owner and group of another as far as the caller may: only the superuser
// gives an entry away, and a user can give it a group that they belong to. A refusal is no failure.
void CopyOwner(const struct stat& original, const AnsiString& path);

// Returns once all that was written to the folder's file system is on the disk.
void FlushFileSystem(const AnsiString& folder);

// Reads the entries of a folder, or of a link to one, except "." and "..". Never throws.
class TFolderReader {
 public:
  explicit TFolderReader(const AnsiString& path);

  // Null at the end, and after an error.
  const dirent* Next();
  int GetError() const { return FError; }
  int GetDescriptor() const { return dirfd(FFolder.get()); }

 private:
  std::unique_ptr<DIR, int (*)(DIR*)> FFolder;
  int FError;
};

// An open regular file.
class TFile {
 public:
  static TFile Open(const AnsiString& path) { return TFile(path); }
  // Fails when the name is taken. Failures are reported under `shownAs`.
  static TFile Create(const AnsiString& path, mode_t mode, const AnsiString& shownAs);
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  ~TFile();

  // Empty at the end of the file.
  std::string_view Read(std::span<char> buffer) const;
  void Write(std::string_view bytes) const;
  // A full disk or a lost connection may show only here.
  void Flush() const;

 private:
  TFile(int descriptor, const AnsiString& name);
  explicit TFile(const AnsiString& path);

  int FDescriptor;
  AnsiString FName;
};

}  // namespace disk
