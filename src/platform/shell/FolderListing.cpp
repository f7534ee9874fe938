#include "platform/shell/FolderListing.h"

#include <fcntl.h>

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/shell/HiddenFiles.h"
#include "platform/shell/files/DiskAccess.h"

namespace {

std::chrono::system_clock::time_point ToTimePoint(const timespec& time) {
  using namespace std::chrono;
  // A file can carry any date, and the clock's count ends in the 23rd century.
  constexpr std::int64_t kLimit = duration_cast<seconds>(system_clock::duration::max()).count() - 1;
  return system_clock::time_point(seconds(std::clamp<std::int64_t>(time.tv_sec, -kLimit, kLimit))) +
         duration_cast<system_clock::duration>(nanoseconds(time.tv_nsec));
}

TFindData Describe(int folder, const dirent& entry) {
  TFindData data{.Name = entry.d_name, .IsDirectory = entry.d_type == DT_DIR};
  struct stat status;
  if (fstatat(folder, entry.d_name, &status, 0) == 0) {
    data.IsDirectory = S_ISDIR(status.st_mode);
    data.Size = status.st_size;
    data.LastWriteTime = ToTimePoint(status.st_mtim);
  }
  return data;
}

}  // namespace

std::vector<TFindData> ListFolder(const AnsiString& path) {
  disk::TFolderReader reader(path);
  const THiddenNames hidden(path);
  std::vector<TFindData> entries;
  while (const dirent* entry = reader.Next()) {
    entries.push_back(Describe(reader.GetDescriptor(), *entry));
    entries.back().IsHidden = hidden.Hides(entries.back().Name);
  }
  std::ranges::sort(entries, [](const TFindData& a, const TFindData& b) {
    const int order = CompareText(a.Name, b.Name);
    return order != 0 ? order < 0 : a.Name < b.Name;
  });
  return entries;
}

bool FolderHasEntries(const AnsiString& path) {
  return disk::TFolderReader(path).Next() != nullptr;
}

bool DirectoryExists(const AnsiString& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool EntryExists(const AnsiString& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

bool CreateDir(const AnsiString& path) { return mkdir(path.c_str(), ACCESSPERMS) == 0; }
