// Lists folders anew, keeping what was expanded, and opens the tree down to a given folder.
#pragma once

#include "foldertree/model/FolderLister.h"
#include "foldertree/model/MappedFolders.h"

class TFolderRefresher {
 public:
  TFolderRefresher(const TFolderItems& items, TFolderLister& lister, TMappedFolders& maps,
                   TFolderSelection& selection)
      : FItems(items), FLister(lister), FMaps(maps), FSelection(selection) {}

  void ReLoad();
  void Refresh();
  // Leaves no selection parent. The item itself stays, unless it is the root.
  void RefreshFromNode(TNodeRef node);
  // Wherever the folder shows: below its drive, and in each mapped folder.
  void RefreshFromPath(AnsiString path);

  // Selects the deepest folder on the way, and answers it.
  TTreeNode* ExpandTo(TFolderPlace place);

 private:
  TTreeNode* ExpandAlong(const TFolderPlace& place);
  void CollapseAll();

  const TFolderItems& FItems;
  TFolderLister& FLister;
  TMappedFolders& FMaps;
  TFolderSelection& FSelection;
};
