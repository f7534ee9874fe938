#include "platform/shell/HiddenFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "platform/core/Exception.h"
#include "platform/shell/FolderListing.h"
#include "platform/shell/Paths.h"
#include "platform/shell/files/DiskAccess.h"
#include "platform/shell/files/StagedEntry.h"

namespace {

// Throws for a list that is there but cannot be read whole, so that it is never written over.
TStringList ReadLines(const AnsiString& list) {
  if (!disk::FindStatus(list)) return {};
  const disk::TFile file = disk::TFile::Open(list);
  std::stringstream text;
  std::array<char, 4096> buffer;
  for (std::string_view chunk; !(chunk = file.Read(buffer)).empty();) text << chunk;

  TStringList lines;
  for (AnsiString line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

void WriteLines(const AnsiString& list, const TStringList& lines) {
  if (lines.empty()) return disk::Check(unlink(list.c_str()) == 0, list);
  AnsiString text;
  for (const AnsiString& line : lines) text += line + '\n';

  // A list that others share stays theirs, and as writable as it was, whoever changes it.
  const std::optional<struct stat> old = disk::FindStatus(list);
  disk::WriteWholeFile(list, text, old ? old->st_mode & ACCESSPERMS : DEFFILEMODE,
                       disk::TExisting::Replace);
  if (old) {
    disk::CopyOwner(*old, list);
    chmod(list.c_str(), old->st_mode & ACCESSPERMS);
  }
}

bool IsListed(const TStringList& lines, const AnsiString& name) {
  return std::ranges::find(lines, name) != lines.end();
}

}  // namespace

AnsiString HiddenListOf(const AnsiString& folder) { return AddSlash(folder) + ".hidden"; }

bool HasHiddenList(const AnsiString& folder) {
  const std::optional<struct stat> list = disk::FindStatus(HiddenListOf(folder));
  return list && S_ISREG(list->st_mode);
}

THiddenListMerge::THiddenListMerge(const AnsiString& from, const AnsiString& to,
                                   const TStringList& names, bool move)
    : FFrom(from), FTo(to), FMove(move) {
  const TStringList lines = HasHiddenList(from) ? ReadLines(HiddenListOf(from)) : TStringList();
  const THiddenNames targetHides(to);
  TStringList arriving;
  for (const AnsiString& name : names) {
    const bool hidden = IsListed(lines, name);
    if (!hidden && !targetHides.Lists(name)) continue;
    if (hidden) FSourceHidden.push_back(name);
    const std::optional<struct stat> target = disk::FindStatus(AddSlash(to) + name);
    // A folder merges into the target's, which stays as shown or hidden as it was.
    if (target && disk::IsFolder(*target)) continue;
    if (!hidden) {
      FShown.push_back({name, target});
      continue;
    }
    FHidden.push_back({name, target});
    if (!target) arriving.push_back(name);
  }
  if (FHidden.empty()) return;

  const AnsiString list = HiddenListOf(to);
  TStringList targetLines = ReadLines(list);
  for (AnsiString& name : arriving) {
    if (IsListed(targetLines, name)) continue;
    targetLines.push_back(name);
    FListedAhead.push_back(std::move(name));
  }
  if (!FListedAhead.empty()) WriteLines(list, targetLines);
}

// A replaced file has been replaced by another entry, be it the source's own or a copy of it.
bool THiddenListMerge::HasArrived(const THiddenEntry& entry) const {
  const std::optional<struct stat> now = disk::FindStatus(AddSlash(FTo) + entry.Name);
  return now && !(entry.Replaced && disk::IsSameEntry(*entry.Replaced, *now));
}

void THiddenListMerge::Settle() const {
  // The target first: when it fails, the source still tells what was hidden.
  SettleTarget();
  if (FMove) SettleSource();
}

void THiddenListMerge::SettleTarget() const {
  if (FHidden.empty() && FShown.empty()) return;
  const AnsiString list = HiddenListOf(FTo);
  TStringList lines = ReadLines(list);
  bool changed = false;
  for (const THiddenEntry& entry : FHidden) {
    const bool arrived = HasArrived(entry);
    if (arrived && !IsListed(lines, entry.Name)) {
      lines.push_back(entry.Name);
      changed = true;
    } else if (!arrived && IsListed(FListedAhead, entry.Name)) {
      changed |= std::erase(lines, entry.Name) > 0;
    }
  }
  for (const THiddenEntry& entry : FShown) {
    if (HasArrived(entry)) changed |= std::erase(lines, entry.Name) > 0;
  }
  if (changed) WriteLines(list, lines);
}

void THiddenListMerge::SettleSource() const {
  TStringList gone;
  for (const AnsiString& name : FSourceHidden) {
    if (!disk::FindStatus(AddSlash(FFrom) + name)) gone.push_back(name);
  }
  if (gone.empty()) return;
  const AnsiString list = HiddenListOf(FFrom);
  TStringList lines = ReadLines(list);
  const size_t before = lines.size();
  std::erase_if(lines, [&](const AnsiString& line) { return IsListed(gone, line); });
  if (lines.size() != before) WriteLines(list, lines);
}

THiddenNames::THiddenNames(const AnsiString& folder) {
  try {
    for (AnsiString& line : ReadLines(HiddenListOf(folder))) FListed.insert(std::move(line));
  } catch (const Exception&) {
    // A list that cannot be read hides nothing.
  }
}

bool IsListedAsHidden(const AnsiString& path) {
  return THiddenNames(ExtractFilePath(path)).Lists(ExtractFileName(path));
}

bool SetListedAsHidden(const AnsiString& path, bool listed) {
  const AnsiString name = ExtractFileName(path);
  if (name.empty() || name.find('\n') != AnsiString::npos) return !listed;
  try {
    const AnsiString list = HiddenListOf(ExtractFilePath(path));
    TStringList lines = ReadLines(list);
    const bool wasListed = std::erase(lines, name) > 0;
    if (listed) lines.push_back(name);
    if (listed != wasListed) WriteLines(list, lines);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool IsHidden(const AnsiString& path) {
  return EntryExists(path) && THiddenNames(ExtractFilePath(path)).Hides(ExtractFileName(path));
}

bool SetHidden(const AnsiString& path, bool hidden) {
  if (!EntryExists(path)) return false;
  return ExtractFileName(path).starts_with('.') ? hidden : SetListedAsHidden(path, hidden);
}
