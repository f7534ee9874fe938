// An entry is hidden when its name begins with a dot, or is a line of its folder's ".hidden" file.
// Hiding and unhiding edit that file and never rename.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/core/AnsiString.h"

// The hidden names of one folder, read once.
class THiddenNames {
 public:
  explicit THiddenNames(const AnsiString& folder);

  bool Lists(const AnsiString& name) const { return FListed.contains(name); }
  bool Hides(const AnsiString& name) const { return name.starts_with('.') || Lists(name); }

 private:
  std::unordered_set<AnsiString> FListed;
};

// False for an entry that doesn't exist.
bool IsHidden(const AnsiString& path);
// Answers whether the entry exists and now is as asked. A name with a dot cannot be unhidden.
bool SetHidden(const AnsiString& path, bool hidden);

// Where the folder keeps its list.
AnsiString HiddenListOf(const AnsiString& folder);
// Whether the folder's list is an ordinary file. One that is a link or a folder hides nothing.
bool HasHiddenList(const AnsiString& folder);

// Keeps the lists of two folders true while one is merged into the other: the target comes to list
// the hidden entries that arrive from the source and no longer lists the shown ones, and after a
// move the source lists those that stayed. An entry that the target showed and kept is never
// hidden, and a line of the source's list that names nothing there goes nowhere.
class THiddenListMerge {
 public:
  // Before anything moves, the target's list takes the lines of the hidden entries that may arrive
  // under a name that it doesn't hold yet, so that what has arrived stays hidden however the merge
  // ends. Throws Exception when a list can't be read whole, or the target's can't be written.
  THiddenListMerge(const AnsiString& from, const AnsiString& to, const TStringList& names,
                   bool move);
  // Once the merge has ended, in whatever way. Throws Exception when a list can't be written.
  void Settle() const;

 private:
  struct THiddenEntry {
    AnsiString Name;
    std::optional<struct stat> Replaced;  // what the target held under the name, if anything
  };

  bool HasArrived(const THiddenEntry& entry) const;
  void SettleTarget() const;
  void SettleSource() const;

  AnsiString FFrom;
  AnsiString FTo;
  bool FMove;
  TStringList FSourceHidden;          // the hidden entries of the source
  std::vector<THiddenEntry> FHidden;  // those of them that may arrive, not merging into a folder
  std::vector<THiddenEntry> FShown;   // shown ones that may arrive under a line of the target's
  TStringList FListedAhead;           // the lines that the target's list took beforehand
};

// The line alone, whether or not there is such an entry. Setting answers whether it was stored.
bool IsListedAsHidden(const AnsiString& path);
bool SetListedAsHidden(const AnsiString& path, bool listed);
