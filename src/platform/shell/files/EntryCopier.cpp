#include "platform/shell/files/EntryCopier.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/shell/Paths.h"
#include "platform/shell/files/StagedEntry.h"

namespace disk {

namespace {

constexpr size_t kChunkSize = 256 * 1024;
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultAccessList = "system.posix_acl_default";

// Asks for the size first, and again when it has grown meanwhile. None when the call fails.
template <typename TCall>
std::optional<std::string> ReadWhole(TCall call) {
  for (ssize_t size; (size = call(nullptr, 0)) >= 0;) {
    if (size == 0) return std::string();  // a buffer of no size would ask for the size again
    std::string bytes(size, '\0');
    size = call(bytes.data(), bytes.size());
    if (size >= 0) {
      bytes.resize(size);
      return bytes;
    }
    if (errno != ERANGE) break;
  }
  return std::nullopt;
}

// None when they cannot be read.
std::vector<std::string> ListExtendedAttributes(const AnsiString& path) {
  const std::string names = ReadWhole([&](char* buffer, size_t size) {
                              return llistxattr(path.c_str(), buffer, size);
                            }).value_or("");
  std::vector<std::string> list;
  for (std::string_view rest = names; !rest.empty();) {
    const size_t end = std::min(rest.find('\0'), rest.size());
    if (end > 0) list.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return list;
}

// The access lists among them. Those that the copy took from the folder it was made in go, when
// asked, where the source has none.
void CopyExtendedAttributes(const AnsiString& from, const AnsiString& to, bool dropsInherited) {
  const std::vector<std::string> names = ListExtendedAttributes(from);
  for (const std::string& name : names) {
    const std::optional<std::string> value = ReadWhole([&](char* buffer, size_t size) {
      return lgetxattr(from.c_str(), name.c_str(), buffer, size);
    });
    if (value) {
      lsetxattr(to.c_str(), name.c_str(), value->data(), value->size(), 0);
    }
  }
  for (const char* inherited : {kAccessList, kDefaultAccessList}) {
    if (dropsInherited && std::ranges::find(names, inherited) == names.end()) {
      lremovexattr(to.c_str(), inherited);
    }
  }
}

// The sticky bit and a folder's set-group-ID bit only guard or group what is made in it. The
// set-ID bits of a program hand its owner's or group's powers to whoever runs it, so they stay only
// where the copy has the same owner and group as the original.
mode_t KeptMode(const struct stat& original, const AnsiString& copy) {
  mode_t kept = ACCESSPERMS | S_ISVTX;
  if (IsFolder(original)) kept |= S_ISGID;
  struct stat made;
  if (lstat(copy.c_str(), &made) == 0 && made.st_uid == original.st_uid &&
      made.st_gid == original.st_gid) {
    kept |= S_ISUID | S_ISGID;
  }
  return original.st_mode & kept;
}

// Many removable disks have no owners, permissions or extended attributes to set, so a refusal is
// no failure. A change of owner clears the set-ID bits, so it comes first; user attributes need
// write access, so they come before the permissions.
void CopyAttributes(const AnsiString& from, const struct stat& status, const AnsiString& to,
                    bool dropsInherited) {
  CopyOwner(status, to);
  CopyExtendedAttributes(from, to, dropsInherited);
  if (!S_ISLNK(status.st_mode)) chmod(to.c_str(), KeptMode(status, to));
  const std::array times{status.st_atim, status.st_mtim};
  utimensat(AT_FDCWD, to.c_str(), times.data(), AT_SYMLINK_NOFOLLOW);
}

// A folder that has gained an entry needs no test: it cannot be removed.
bool IsUnchanged(const struct stat& before, const struct stat& now) {
  return IsSameEntry(before, now) &&
         (IsFolder(now) ||
          (before.st_size == now.st_size && before.st_mtim.tv_sec == now.st_mtim.tv_sec &&
           before.st_mtim.tv_nsec == now.st_mtim.tv_nsec));
}

}  // namespace

void TEntryCopier::Copy(const AnsiString& from, const AnsiString& to, TExisting existing) {
  FSource = from;
  FTarget = to;
  const TStagedEntry staged(to);
  FStaged = staged.GetPath();
  CopyEntry(from, FStaged);
  staged.Commit(existing);
  CheckArrival();
}

// Some drives lose what a folder holds when it takes its new name, while they still answer for the
// names that they have just been asked about. So each name is looked for in its folder's list.
void TEntryCopier::CheckArrival() const {
  std::map<AnsiString, TStringList> namesByFolder;
  for (const Original& original : FOriginals) {
    const AnsiString copy = FTarget + original.Path.substr(FSource.size());
    const AnsiString folder = ExtractFilePath(copy);
    auto [names, isNew] = namesByFolder.try_emplace(folder);
    if (isNew) names->second = NamesIn(folder);
    const std::optional<struct stat> status =
        std::ranges::binary_search(names->second, ExtractFileName(copy)) ? FindStatus(copy)
                                                                         : std::nullopt;
    if (!status || (status->st_mode & S_IFMT) != (original.Status.st_mode & S_IFMT) ||
        (S_ISREG(status->st_mode) && status->st_size != original.Copied)) {
      Fail(copy, FForMove ? "It did not arrive whole, so the original was kept"
                          : "It did not arrive whole");
    }
  }
}

AnsiString TEntryCopier::ShownAs(const AnsiString& copy) const {
  return FTarget + copy.substr(FStaged.size());
}

void TEntryCopier::CopyEntry(const AnsiString& from, const AnsiString& to) {
  const struct stat status = GetStatus(from);
  FProgress(from, 0, status.st_size);
  std::int64_t copied = 0;
  switch (status.st_mode & S_IFMT) {
    case S_IFDIR: CopyFolder(from, to); break;
    case S_IFLNK: CopyLink(from, to); break;
    case S_IFREG: copied = CopyFile(from, to, status.st_size); break;
    default: Fail(from, "Devices, pipes and sockets cannot be copied");
  }
  CopyAttributes(from, status, to, FForMove);
  FOriginals.push_back({from, status, copied});
}

void TEntryCopier::CopyFolder(const AnsiString& from, const AnsiString& to) {
  if (mkdir(to.c_str(), S_IRWXU) != 0) FailToMake(errno, to, ShownAs(to));
  for (const AnsiString& name : NamesIn(from))
    CopyEntry(AddSlash(from) + name, AddSlash(to) + name);
}

void TEntryCopier::CopyLink(const AnsiString& from, const AnsiString& to) const {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(from, error);
  if (error) Fail(from, error.message());
  if (symlink(target.c_str(), to.c_str()) == 0) return;
  // Answered by FAT's own driver, and through FUSE.
  if (errno == EPERM || errno == ENOSYS) Fail(ShownAs(to), "The drive holds no links");
  FailToMake(errno, to, ShownAs(to));
}

std::int64_t TEntryCopier::CopyFile(const AnsiString& from, const AnsiString& to,
                                    std::int64_t size) {
  const TFile source = TFile::Open(from);
  const TFile copy = TFile::Create(to, S_IRUSR | S_IWUSR, ShownAs(to));
  FBuffer.resize(kChunkSize);
  std::int64_t done = 0;
  for (std::string_view chunk; !(chunk = source.Read(FBuffer)).empty();) {
    copy.Write(chunk);
    done += std::ssize(chunk);
    FProgress(from, done, size);
  }
  copy.Flush();
  return done;
}

void TEntryCopier::RemoveOriginals() const {
  for (const Original& original : FOriginals) {
    if (IsFolder(original.Status) && IsMountPoint(original.Path)) {
      Fail(original.Path, "Something is mounted here, so the original was kept");
    }
  }
  FlushFileSystem(ExtractFilePath(FTarget));
  for (const Original& original : FOriginals) {
    if (!IsUnchanged(original.Status, GetStatus(original.Path))) {
      Fail(original.Path, "It changed while it was being moved, so the original was kept");
    }
    Remove(original.Path);
  }
}

}  // namespace disk
