// All that the folder tree shows and remembers, for its commands to work on.
#pragma once

#include "foldertree/model/FolderRefresher.h"

struct TFolderModel {
  TFolderModel(TKVTreeView* view, std::shared_ptr<TTreeNodes> nodes)
      : Items(view, std::move(nodes)) {}
  TFolderModel(const TFolderModel&) = delete;
  TFolderModel& operator=(const TFolderModel&) = delete;

  TFolderItems Items;
  TFolderLister Lister{Items};
  TFolderSelection Selection{Items};
  TMappedFolders Maps{Items, Selection};
  TFolderRefresher Refresher{Items, Lister, Maps, Selection};
};
