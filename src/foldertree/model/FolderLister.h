// Makes the items for the computer, its drives and, as they are expanded, what folders hold.
#pragma once

#include "foldertree/model/FolderItems.h"
#include "platform/shell/Volumes.h"

class TFolderLister {
 public:
  explicit TFolderLister(const TFolderItems& items) : FItems(items) {}

  // Replaces all items.
  void AddRoot();
  void AddDrives();
  // Lists the folder unless that has been done. False when its medium has been taken out.
  bool PrepareExpansion(TNodeRef node);

 private:
  void AddSubs(const TNodeRef& parent);
  void AddEntry(TTreeNode& parent, AnsiString path, TFindData entry);
  bool ShowsFile(const TNodeRef& parent, const AnsiString& path) const;
  bool ValidRunFile(const AnsiString& path) const;
  void Sort(TTreeNode& parent) const;

  const TFolderItems& FItems;
  std::vector<TVolume> FDrives;  // as they were when their items were made
};
