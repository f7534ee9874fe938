#include "platform/shell/files/DiskAccess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/shell/Paths.h"

namespace disk {

namespace {

[[noreturn]] void FailWith(int error, const AnsiString& path) {
  Fail(path, std::generic_category().message(error));
}

int RenameUnlessTaken(const AnsiString& from, const AnsiString& to) {
  const int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (result == 0 || (errno != EINVAL && errno != ENOSYS)) return result;
  // Not every file system can refuse by itself.
  if (FindStatus(to)) FailWith(EEXIST, to);
  return rename(from.c_str(), to.c_str());
}

// Elsewhere, not permitted means what it says: a folder whose sticky bit guards another's entry.
bool IsThroughFuse(const AnsiString& folder) {
  struct statfs status;
  return statfs(folder.c_str(), &status) == 0 && status.f_type == FUSE_SUPER_MAGIC;
}

// A folder that nothing may be added to refuses every name.
bool TakesNoNewEntries(const AnsiString& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  int flags = 0;
  const bool known = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  close(descriptor);
  return known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

// The entry that a name was taken for, on a drive that doesn't tell case apart.
std::optional<AnsiString> FindNameDifferingInCase(const AnsiString& path) {
  const AnsiString name = ExtractFileName(path);
  TFolderReader reader(ExtractFilePath(path));
  while (const dirent* entry = reader.Next()) {
    if (entry->d_name != name && SameText(entry->d_name, name)) return AnsiString(entry->d_name);
  }
  return std::nullopt;
}

// Whatever became of the file in it.
void RemoveProbe(const AnsiString& folder) {
  std::remove((folder + "/kept").c_str());
  std::remove(folder.c_str());
}

// One FAT driver through FUSE empties a folder as it renames it, even within its parent, while it
// still answers for the names inside. So on a drive through FUSE a folder of its own, holding one
// file, is renamed first, and listed. Where that can't be tried, the drive is taken to keep what
// its folders hold.
bool EmptiesFoldersOnRename(const AnsiString& folder) {
  const AnsiString made = UnusedPathIn(folder);
  if (mkdir(made.c_str(), S_IRWXU) != 0) return false;
  const int file = open((made + "/kept").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file < 0) {
    RemoveProbe(made);
    return false;
  }
  close(file);
  const AnsiString renamed = UnusedPathIn(folder);
  if (rename(made.c_str(), renamed.c_str()) != 0) {
    RemoveProbe(made);
    return false;
  }
  const bool empties = TFolderReader(renamed).Next() == nullptr;
  RemoveProbe(renamed);
  return empties;
}

bool HoldsAnything(const struct stat& status, const AnsiString& folder) {
  if (!IsFolder(status)) return false;
  TFolderReader reader(folder);
  return reader.Next() != nullptr;
}

}  // namespace

void Fail(const AnsiString& path, std::string_view reason) {
  throw Exception('"' + path + "\": " + AnsiString(reason) + '.');
}

void Check(bool succeeded, const AnsiString& path) {
  if (!succeeded) FailWith(errno, path);
}

// The kernel's FAT drivers call a name that they can't hold invalid, and a FAT driver through FUSE
// calls it not permitted. Through FUSE, exFAT answers as if the folder it goes into were missing.
void FailToMake(int error, const AnsiString& path, const AnsiString& shownAs) {
  const AnsiString folder = ExtractFilePath(path);
  if (error == EINVAL || (error == ENOENT && FindStatus(folder)) ||
      (error == EPERM && IsThroughFuse(folder) && !TakesNoNewEntries(folder))) {
    Fail(shownAs, "The drive does not take this name");
  }
  if (error == EEXIST) {
    if (const std::optional<AnsiString> other = FindNameDifferingInCase(path)) {
      Fail(shownAs, fmt::format("The drive takes this name for that of \"{}\", which differs "
                                "from it only in case",
                                ExtractFilePath(shownAs) + *other));
    }
  }
  FailWith(error, shownAs);
}

std::optional<struct stat> FindStatus(const AnsiString& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) == 0) return status;
  Check(errno == ENOENT, path);
  return std::nullopt;
}

struct stat GetStatus(const AnsiString& path) {
  const std::optional<struct stat> status = FindStatus(path);
  if (!status) FailWith(ENOENT, path);
  return *status;
}

bool IsMountPoint(const AnsiString& folder) {
  struct statx status;
  if (statx(AT_FDCWD, folder.c_str(), AT_SYMLINK_NOFOLLOW, 0, &status) == 0 &&
      (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0) {
    return true;
  }
  // All that an older kernel tells.
  return GetStatus(folder).st_dev != GetStatus(ExtractFilePath(folder)).st_dev;
}

AnsiString ResolveLinks(const AnsiString& path) {
  std::error_code error;
  AnsiString resolved = std::filesystem::canonical(path, error);
  if (error) Fail(path, error.message());
  return resolved;
}

TStringList NamesIn(const AnsiString& folder) {
  TFolderReader reader(folder);
  TStringList names;
  while (const dirent* entry = reader.Next()) names.emplace_back(entry->d_name);
  if (reader.GetError() != 0) FailWith(reader.GetError(), folder);
  std::ranges::sort(names);
  return names;
}

AnsiString UnusedPathIn(const AnsiString& folder) {
  std::random_device random;
  AnsiString path;
  do {
    path = fmt::format("{}.partial-{:08x}{:08x}", folder, random(), random());
  } while (FindStatus(path));
  return path;
}

bool Rename(const AnsiString& from, const AnsiString& to, TExisting existing,
            const AnsiString& shownAs) {
  const AnsiString folder = ExtractFilePath(to);
  const std::optional<struct stat> source = FindStatus(from);
  const std::optional<struct stat> into = FindStatus(folder);
  if (source && into && source->st_dev == into->st_dev && HoldsAnything(*source, from) &&
      IsThroughFuse(folder) && EmptiesFoldersOnRename(folder)) {
    Fail(shownAs.empty() ? from : shownAs,
         "The drive would empty the folder as it took its name there, so it was left out");
  }
  const int result = existing == TExisting::Replace ? rename(from.c_str(), to.c_str())
                                                    : RenameUnlessTaken(from, to);
  if (result == 0 || errno == EXDEV) return result == 0;
  const int error = errno;
  if (error == ENOENT) GetStatus(from);  // the entry itself may have gone
  FailToMake(error, to, to);
}

void Remove(const AnsiString& path) { Check(std::remove(path.c_str()) == 0, path); }

void CopyOwner(const struct stat& original, const AnsiString& path) {
  if (lchown(path.c_str(), original.st_uid, original.st_gid) != 0) {
    lchown(path.c_str(), -1, original.st_gid);
  }
}

void FlushFileSystem(const AnsiString& folder) {
  const TFolderReader reader(folder);
  if (reader.GetError() != 0) FailWith(reader.GetError(), folder);
  Check(syncfs(reader.GetDescriptor()) == 0, folder);
}

TFolderReader::TFolderReader(const AnsiString& path)
    : FFolder(opendir(path.c_str()), closedir), FError(FFolder ? 0 : errno) {}

const dirent* TFolderReader::Next() {
  while (FError == 0) {
    errno = 0;
    const dirent* entry = readdir(FFolder.get());
    if (!entry) {
      FError = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") return entry;
  }
  return nullptr;
}

TFile::TFile(int descriptor, const AnsiString& name) : FDescriptor(descriptor) {
  Check(descriptor >= 0, name);
  FName = name;
}

// Without O_NONBLOCK, opening a pipe would wait for a writer.
TFile::TFile(const AnsiString& path)
    : TFile(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC), path) {
  struct stat status;
  Check(fstat(FDescriptor, &status) == 0, path);
  if (!S_ISREG(status.st_mode)) Fail(path, "Not an ordinary file");
}

TFile TFile::Create(const AnsiString& path, mode_t mode, const AnsiString& shownAs) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (descriptor < 0) FailToMake(errno, path, shownAs);
  return TFile(descriptor, shownAs);
}

TFile::~TFile() { close(FDescriptor); }

std::string_view TFile::Read(std::span<char> buffer) const {
  const ssize_t count = TEMP_FAILURE_RETRY(read(FDescriptor, buffer.data(), buffer.size()));
  Check(count >= 0, FName);
  return {buffer.data(), static_cast<size_t>(count)};
}

void TFile::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(FDescriptor, bytes.data(), bytes.size()));
    Check(count > 0, FName);
    bytes.remove_prefix(count);
  }
}

// EINVAL: the file system has no such operation.
void TFile::Flush() const { Check(fsync(FDescriptor) == 0 || errno == EINVAL, FName); }

}  // namespace disk
