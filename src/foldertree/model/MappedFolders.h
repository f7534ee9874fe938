// The folders that the user has pinned under the root. Each change is saved at once, under the
// view's RegistryKey: their number as "Maps", and each as "MapName<n>" and "MapPath<n>", counted
// from the last on the screen.
#pragma once

#include "foldertree/model/FolderSelection.h"

class TMappedFolders {
 public:
  TMappedFolders(const TFolderItems& items, TFolderSelection& selection)
      : FItems(items), FSelection(selection) {}

  bool MapSelected();
  bool MapNode(TTreeNode* node);
  TFolderTreeError MapPath(const AnsiString& path, const AnsiString& name);
  // The folder on the disk stays.
  void Unmap(TTreeNode& mapping);
  // After a move into `folder`: each mapped folder that has arrived there is found at its new
  // path, also after a restart. One that is still in its old place, or gone, is left as it is.
  void FollowMove(const TStringList& sources, const AnsiString& folder);

  void SaveMaps() const;
  // Skips the entries that are incomplete or whose folder is gone.
  void RestoreMaps();

 private:
  bool AddPath(const AnsiString& given, const AnsiString& name);
  TTreeNode* Add(const AnsiString& name, NodeData data, bool hasChildren);

  const TFolderItems& FItems;
  TFolderSelection& FSelection;
};
