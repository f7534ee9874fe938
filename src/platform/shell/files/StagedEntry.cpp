#include "platform/shell/files/StagedEntry.h"

#include <cstdio>

#include "platform/shell/Paths.h"

namespace disk {

namespace {

void Discard(const AnsiString& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return;
  if (IsFolder(status)) {
    chmod(path.c_str(), S_IRWXU);  // the copy of a read-only folder is read-only
    TFolderReader reader(path);
    while (const dirent* entry = reader.Next()) Discard(AddSlash(path) + entry->d_name);
  }
  std::remove(path.c_str());
}

}  // namespace

TStagedEntry::TStagedEntry(const AnsiString& target)
    : FTarget(target), FPath(UnusedPathIn(ExtractFilePath(target))) {}

TStagedEntry::~TStagedEntry() { Discard(FPath); }

void TStagedEntry::Commit(TExisting existing) const {
  if (!Rename(FPath, FTarget, existing, FTarget)) Fail(FTarget, "It cannot be replaced");
}

void WriteWholeFile(const AnsiString& path, std::string_view bytes, mode_t mode,
                    TExisting existing) {
  const TStagedEntry staged(path);
  {
    // Closed first: some network drives will not rename an open file.
    const TFile file = TFile::Create(staged.GetPath(), mode, path);
    file.Write(bytes);
    file.Flush();
  }
  staged.Commit(existing);
}

}  // namespace disk
