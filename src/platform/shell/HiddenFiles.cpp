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

  const std::optional<struct stat> old = disk::FindStatus(list);
  disk::WriteWholeFile(list, text, old ? old->st_mode & ACCESSPERMS : DEFFILEMODE,
                       disk::TExisting::Replace);
}

}  // namespace

AnsiString HiddenListOf(const AnsiString& folder) { return AddSlash(folder) + ".hidden"; }

void AddHiddenList(const AnsiString& from, const AnsiString& to) {
  const AnsiString list = HiddenListOf(to);
  TStringList lines = ReadLines(list);
  bool added = false;
  for (AnsiString& line : ReadLines(HiddenListOf(from))) {
    if (std::ranges::find(lines, line) != lines.end()) continue;
    lines.push_back(std::move(line));
    added = true;
  }
  if (added) WriteLines(list, lines);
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
