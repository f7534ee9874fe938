// Cut, copy, paste, delete and hide, on the folder tree's selection. The clipboard is the tree's
// own, not the desktop's.
#pragma once

#include "foldertree/model/FolderModel.h"

class TFileCommands {
 public:
  explicit TFileCommands(TFolderModel& model) : FModel(model), FSelection(model.Selection) {}

  bool Cut();
  bool Copy();
  // Empties the clipboard only when all of it has been pasted.
  bool Paste();
  bool Delete();

  bool IsAnyHidden() const;
  bool SetHidden(bool hide);

 private:
  void DimSelection();
  void UpdateMappingsAfterDeleting(const TStringList& paths);
  void ReturnTo(const TNodeRef& folder, const TFolderPlace& place);
  void ShowAsHidden(TTreeNode& node, bool hidden);

  TFolderModel& FModel;
  TFolderSelection& FSelection;
  TStringList FClipboardPaths;
  bool FCutPending = false;
};
