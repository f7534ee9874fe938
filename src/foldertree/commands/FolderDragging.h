// Dragging the selection inside the folder tree: onto a folder to move it there, or to copy it with
// Ctrl held, and onto the root to map it. Near an edge the tree scrolls, and a folder opens when
// the mouse rests on it.
#pragma once

#include "foldertree/model/FolderModel.h"
#include "platform/ui/Timer.h"

class TFolderDragging {
 public:
  explicit TFolderDragging(TFolderModel& model);

  void Begin() { ScrollTimer.SetEnabled(true); }
  void HighlightDragged();
  bool CanDropOn(const TTreeNode* target) const;
  void DropOn(const TTreeNode* target);
  void End();
  void Tick();

  TTimer ScrollTimer{nullptr};

 private:
  TFolderModel& FModel;
  std::vector<TNodeRef> FHighlighted;
};
