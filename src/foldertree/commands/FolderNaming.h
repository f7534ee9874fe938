// Renaming items of the folder tree, and making new folders to be named.
#pragma once

#include "foldertree/model/FolderModel.h"

class TFolderNaming {
 public:
  explicit TFolderNaming(TFolderModel& model) : FModel(model), FItems(model.Items) {}

  bool EditSelected();
  // A mapped folder gets only a new caption. Answers the item's name afterwards: the old one
  // unless the rename took place.
  AnsiString Rename(const TNodeRef& node, const AnsiString& text);
  // Follows a rename on the disk, wherever the folder shows.
  void Repath(const TNodeRef& node, AnsiString newPath);
  bool AddFolder(const TNodeRef& parent, const AnsiString& name);

 private:
  TFolderTreeError CheckName(const TTreeNode& node, const AnsiString& name) const;
  bool RenameOnDisk(const TNodeRef& node, const AnsiString& name);
  void Move(const TNodeRef& node, const AnsiString& newPath);
  void ShowNewFolderIn(const TNodeRef& parent);

  TFolderModel& FModel;
  const TFolderItems& FItems;
};
