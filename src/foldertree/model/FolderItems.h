// The folder tree's items, and how to find one by its path.
//
// Any call that selects, expands or deletes runs the host's handlers, which may delete items or the
// whole tree. So the tree's helpers hold items by TNodeRef across such calls, and touch the view
// only while they hold a living item or have just tested it.
#pragma once

#include <optional>

#include "foldertree/KVTreeView.h"

using TNodeRef = TWeak<TTreeNode>;

// A mapped folder itself, as against what lies below one. Its icon tells.
bool IsMapping(const TTreeNode* node);
// The mapped folder that the item is or lies in.
TTreeNode* MappingAround(TTreeNode* node);
// The child folder that is the path or holds it. Of drives, the one with the longest mount point.
TTreeNode* ChildTowards(const TTreeNode* parent, const AnsiString& path);
TTreeNode* ChildWithPath(const TTreeNode* parent, const AnsiString& path);

// Where an item stands, in terms that outlast a refresh.
struct TFolderPlace {
  AnsiString Path;
  std::optional<AnsiString> MapName;  // none below a drive
};
TFolderPlace PlaceOf(TTreeNode* node);

class TFolderItems {
 public:
  TFolderItems(TKVTreeView* view, std::shared_ptr<TTreeNodes> nodes)
      : FView(view), FNodes(std::move(nodes)) {}

  TKVTreeView* GetView() const { return FView; }
  TTreeNodes& GetNodes() const { return *FNodes; }
  TTreeNode* GetRoot() const { return FNodes->GetFirstNode(); }
  bool IsRoot(const TTreeNode* node) const { return node && node == GetRoot(); }

  // The root's first children.
  std::vector<TNodeRef> GetMappings() const;
  TTreeNode* MappingNamed(const AnsiString& name) const;

  // A path that isn't absolute starts with a mapped folder's caption.
  TTreeNode* NodeAtPath(const AnsiString& path) const;
  TTreeNode* NodeAtMappedPath(const AnsiString& path, const AnsiString& mapName) const;
  TTreeNode* NodeAt(const TFolderPlace& place) const;
  // Where the way to the place starts: its mapped folder if that holds the path, else the root.
  // Null when there is no mapped folder of its name.
  TTreeNode* StartTowards(const TFolderPlace& place) const;

  // Beeps, and fires OnError.
  void ReportError(TFolderTreeError error) const;

 private:
  TWeak<TKVTreeView> FView;
  std::shared_ptr<TTreeNodes> FNodes;
};
