#include "platform/shell/FileOperation.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/shell/HiddenFiles.h"
#include "platform/shell/Paths.h"
#include "platform/shell/Volumes.h"
#include "platform/shell/files/EntryCopier.h"
#include "platform/shell/files/Trash.h"

namespace {

using disk::TExisting;

constexpr size_t kFailuresShown = 8;

struct TCancelled {};

// The entry's absolute path, with links followed on the way to it but not at its end.
AnsiString Locate(const AnsiString& given) {
  const AnsiString path = DelSlash(given);
  const AnsiString name = ExtractFileName(path);
  if (name.empty() || name == "." || name == ".." || path.find('\0') != AnsiString::npos) {
    disk::Fail(given, "This names no file or folder");
  }
  return AddSlash(disk::ResolveLinks(ExtractFilePath(path) + ".")) + name;
}

// By identity and not by name, since a folder can be mounted in a second place.
bool LiesInside(const AnsiString& path, const struct stat& folder) {
  for (std::filesystem::path above = path; above.has_relative_path();) {
    above = above.parent_path();
    if (disk::IsSameEntry(disk::GetStatus(above), folder)) return true;
  }
  return false;
}

// Directly, as a second name of it, or as a link to it.
bool LeadsTo(const AnsiString& path, const struct stat& entry) {
  struct stat followed;
  return disk::IsSameEntry(disk::GetStatus(path), entry) ||
         (stat(path.c_str(), &followed) == 0 && disk::IsSameEntry(followed, entry));
}

bool IsFolder(const AnsiString& path) {
  const std::optional<struct stat> status = disk::FindStatus(path);
  return status && disk::IsFolder(*status);
}

// On a file system that ignores case, the new name seems taken by the entry itself. Each lookup
// may give a name an identity of its own (exFAT through FUSE does), so the folder's names tell: the
// new one isn't among them, and the old one is the only one that it can stand for.
bool ChangesOnlyCase(const AnsiString& from, const AnsiString& to) {
  const AnsiString oldName = ExtractFileName(from);
  const AnsiString newName = ExtractFileName(to);
  if (ExtractFilePath(from) != ExtractFilePath(to) || oldName == newName ||
      !SameText(oldName, newName)) {
    return false;
  }
  const TStringList names = disk::NamesIn(ExtractFilePath(from));
  return std::ranges::binary_search(names, oldName) &&
         std::ranges::count_if(
             names, [&](const AnsiString& name) { return SameText(name, newName); }) == 1;
}

class TOperationRun {
 public:
  TOperationRun(const TFileOperation& operation, TFileOperationUser& user)
      : FOperation(operation), FUser(user) {}

  bool Run() {
    bool complete = false;
    try {
      complete = !FOperation.From.empty() && (FOperation.Kind != FO_DELETE || ConfirmDeletion()) &&
                 ForEach(FOperation.From, [this](const AnsiString& path) { return Handle(path); });
    } catch (const TCancelled&) {
      // What has been done stays done, and what has failed is still reported.
    }
    ReportFailures();
    return complete;
  }

 private:
  // Each step answers false for an entry that was left out, and throws for one that failed.
  bool ForEach(const TStringList& entries, const std::function<bool(const AnsiString&)>& step) {
    bool complete = true;
    for (const AnsiString& entry : entries) {
      try {
        if (!step(entry)) complete = false;
      } catch (const Exception& failure) {
        FFailures.emplace_back(failure.what());
        complete = false;
      }
    }
    return complete;
  }

  bool Handle(const AnsiString& given) {
    const AnsiString from = Locate(given);
    if (RemovesSources()) RefuseDrives(from);
    const bool hidden = IsListedAsHidden(from);
    if (FOperation.Kind == FO_DELETE) {
      if (!Delete(from)) return false;
    } else {
      const AnsiString to = TargetFor(from);
      const bool merges = FOperation.Kind != FO_RENAME && IsFolder(to);
      if (!Transfer(from, to)) return false;
      // A folder that merged into another leaves that one as shown or hidden as it was. All else
      // is as the source was, whatever line of its name the list there held.
      if (!merges && IsListedAsHidden(to) != hidden && !SetListedAsHidden(to, hidden)) {
        disk::Fail(to, hidden ? "It arrived, but it could not be hidden there"
                              : "It arrived, but it could not be shown there");
      }
    }
    if (hidden && RemovesSources()) SetListedAsHidden(from, false);
    return true;
  }

  bool RemovesSources() const { return FOperation.Kind != FO_COPY; }

  void RefuseDrives(const AnsiString& path) const {
    for (const TVolume& volume : FVolumes) {
      if (IsWithin(volume.MountPoint, path)) disk::Fail(path, "A drive is mounted there");
    }
  }

  AnsiString TargetFor(const AnsiString& from) const {
    if (FOperation.Kind == FO_RENAME) return Locate(FOperation.To);
    return AddSlash(disk::ResolveLinks(FOperation.To)) + ExtractFileName(from);
  }

  bool Transfer(const AnsiString& from, const AnsiString& to) {
    ShowProgress(from);
    const struct stat source = disk::GetStatus(from);
    if (LiesInside(to, source)) disk::Fail(from, "A folder cannot go into itself");

    const std::optional<struct stat> target = disk::FindStatus(to);
    if (!target) return Place(from, to, TExisting::Keep);
    if (FOperation.Kind == FO_RENAME && ChangesOnlyCase(from, to)) {
      return Place(from, to, TExisting::Replace);
    }
    if (LeadsTo(from, *target)) disk::Fail(from, "The source and the destination are the same");
    if (disk::IsFolder(source) != disk::IsFolder(*target)) {
      disk::Fail(to, "A file and a folder cannot replace each other");
    }
    if (!disk::IsFolder(source)) {
      return Confirm(fmt::format("\"{}\" already exists. Replace it?", to), "Replace File") &&
             Place(from, to, TExisting::Replace);
    }
    if (FOperation.Kind == FO_RENAME) disk::Fail(to, "A folder of this name already exists");
    if (RemovesSources() && disk::IsMountPoint(from)) disk::Fail(from, "Something is mounted here");
    if (LiesInside(from, *target)) disk::Fail(from, "A folder cannot replace one that holds it");
    return Confirm(fmt::format("The folder \"{}\" already exists. Merge the two?", to),
                   "Merge Folders") &&
           Merge(from, to);
  }

  bool Place(const AnsiString& from, const AnsiString& to, TExisting existing) {
    if (RemovesSources() && disk::Rename(from, to, existing)) return true;
    const auto progress = [this](const AnsiString& path, std::int64_t done, std::int64_t size) {
      ShowProgress(path, done, size);
    };
    disk::TEntryCopier copier(progress, RemovesSources());
    copier.Copy(from, to, existing);
    if (RemovesSources()) copier.RemoveOriginals();
    return true;
  }

  bool Merge(const AnsiString& from, const AnsiString& to) {
    TStringList names = disk::NamesIn(from);
    // A list that is a link or a folder hides nothing, and goes like any other entry.
    if (HasHiddenList(from)) std::erase(names, ".hidden");
    const THiddenListMerge lists = MergeHiddenLists(from, to, names);
    bool complete = false;
    try {
      complete = ForEach(names, [&](const AnsiString& name) {
        return Transfer(AddSlash(from) + name, AddSlash(to) + name);
      });
    } catch (const TCancelled&) {
      SettleHiddenLists(lists);
      throw;
    }
    complete = SettleHiddenLists(lists) && complete;
    if (complete && RemovesSources()) {
      if (HasHiddenList(from)) disk::Remove(HiddenListOf(from));  // it may name nothing there
      disk::Remove(from);
    }
    return complete;
  }

  // The merged folder hides what either folder hid, without a question. Where the lists can't be
  // kept true, nothing goes, since what the source hides would arrive shown.
  THiddenListMerge MergeHiddenLists(const AnsiString& from, const AnsiString& to,
                                    const TStringList& names) const {
    try {
      return THiddenListMerge(from, to, names, RemovesSources());
    } catch (const Exception& failure) {
      throw Exception(fmt::format(
          "\"{}\": Nothing in it was {}, since the entries that it hides would arrive shown. {}",
          from, RemovesSources() ? "moved" : "copied", failure.what()));
    }
  }

  bool SettleHiddenLists(const THiddenListMerge& lists) {
    try {
      lists.Settle();
      return true;
    } catch (const Exception& failure) {
      FFailures.push_back(
          fmt::format("What arrived may not be shown or hidden as it was. {}", failure.what()));
      return false;
    }
  }

  bool ConfirmDeletion() {
    const TStringList& paths = FOperation.From;
    const AnsiString what =
        paths.size() == 1 ? '"' + paths.front() + '"' : fmt::format("these {} items", paths.size());
    return Confirm(fmt::format("Move {} to the trash?", what), "Delete");
  }

  bool Delete(const AnsiString& path) {
    ShowProgress(path);
    disk::GetStatus(path);  // a vanished entry is a failure, not one that the trash refuses
    if (disk::MoveToTrash(path)) return true;
    if (!Confirm(fmt::format("\"{}\" cannot be moved to the trash. Delete it for good?", path),
                 "Delete for Good")) {
      return false;
    }
    Erase(path);
    return true;
  }

  void Erase(const AnsiString& path) {
    ShowProgress(path);
    if (disk::IsFolder(disk::GetStatus(path))) {
      if (disk::IsMountPoint(path)) disk::Fail(path, "Something is mounted here");
      for (const AnsiString& name : disk::NamesIn(path)) Erase(AddSlash(path) + name);
    }
    disk::Remove(path);
  }

  bool Confirm(const AnsiString& question, const AnsiString& caption) {
    const TModalResult answer = FUser.Ask(question, caption);
    if (answer != mrYes && answer != mrNo) throw TCancelled{};
    return answer == mrYes;
  }

  void ShowProgress(const AnsiString& path, std::int64_t done = 0, std::int64_t size = 0) {
    if (!FUser.ShowProgress(path, done, size)) throw TCancelled{};
  }

  void ReportFailures() {
    if (FFailures.empty()) return;
    if (const size_t count = FFailures.size(); count > kFailuresShown) {
      FFailures.resize(kFailuresShown);
      FFailures.push_back(fmt::format("... and {} more.", count - kFailuresShown));
    }
    FUser.ShowFailure(fmt::to_string(fmt::join(FFailures, "\n")));
  }

  const TFileOperation& FOperation;
  TFileOperationUser& FUser;
  const std::vector<TVolume> FVolumes = GetVolumes();
  TStringList FFailures;
};

}  // namespace

bool RunFileOperation(const TFileOperation& operation, TFileOperationUser& user) {
  return TOperationRun(operation, user).Run();
}
