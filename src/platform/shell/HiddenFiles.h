// An entry is hidden when its name begins with a dot, or is a line of its folder's ".hidden" file.
// Hiding and unhiding edit that file and never rename.
#pragma once

#include <unordered_set>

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
// Adds to the list of one folder the names that another's holds. Throws Exception when either
// list cannot be read whole, or the new one cannot be stored.
void AddHiddenList(const AnsiString& from, const AnsiString& to);

// The line alone, whether or not there is such an entry. Setting answers whether it was stored.
bool IsListedAsHidden(const AnsiString& path);
bool SetListedAsHidden(const AnsiString& path, bool listed);
