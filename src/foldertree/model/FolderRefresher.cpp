/*
 * Throws items away, lets them be listed anew and opens again what was open before.
 * RefreshFromNode does the central work: it notes the expanded items, deletes the children or
 * reloads the whole tree, then expands from its notes. The other refreshes choose the items to
 * hand to it. ExpandTo walks down from a mapped folder or the root towards a place, and selects
 * where it got to.
 */
#include "foldertree/model/FolderRefresher.h"

#include <set>

#include "platform/shell/Paths.h"

namespace {

// Which items were expanded. One in a mapped folder goes by its captions, since the same path may
// also show below its drive and in other mapped folders.
class TExpansionMemory {
 public:
  // Stops at a collapsed item, so what was expanded below one is not remembered.
  void Save(const TTreeNode& node) {
    if (!node.GetExpanded()) return;
    FExpanded.insert(KeyOf(node));
    for (int i = 0; i < node.GetCount(); ++i) Save(*node.GetItem(i));
  }

  // The item must be alive on entry. Each match uses up one key, so the walk can end as soon as
  // none are left.
  void Restore(const TNodeRef& node) {
    const auto saved = FExpanded.find(KeyOf(*node));
    if (saved == FExpanded.end()) return;
    FExpanded.erase(saved);
    node->SetHasChildren(true);
    node->Expand();
    // Expanding a child may delete items, so the parent and its count are read again on each turn.
    for (int i = 0; node && i < node->GetCount() && !FExpanded.empty(); ++i) {
      Restore(node->GetItem(i));
    }
  }

 private:
  using TKey = std::pair<bool, AnsiString>;

  static TKey KeyOf(const TTreeNode& node) {
    const NodeData& data = DataOf(&node);
    return {data.IsMapped, data.IsMapped ? CaptionPath(node) : data.Path};
  }

  static AnsiString CaptionPath(const TTreeNode& node) {
    const TTreeNode* parent = node.GetParent();
    return parent ? AddSlash(CaptionPath(*parent)) + node.GetText() : AnsiString();
  }

  std::multiset<TKey> FExpanded;
};

}  // namespace

void TFolderRefresher::ReLoad() {
  FSelection.ForgetPaths();
  // The root comes first, since mapped folders and drives are both added below it.
  FLister.AddRoot();
  FMaps.RestoreMaps();
  FLister.AddDrives();
}

void TFolderRefresher::Refresh() {
  // Noted before the refresh, which may delete the focused item.
  const TFolderPlace place = PlaceOf(FSelection.GetFocused());
  RefreshFromNode(FItems.GetRoot());
  if (!FSelection.GetFocused()) FSelection.Choose(FItems.NodeAt(place));
}

void TFolderRefresher::RefreshFromNode(TNodeRef node) {
  if (!node) return;
  FSelection.SetParent(nullptr);
  FSelection.CutParent = nullptr;
  FSelection.ForgetPaths();

  TExpansionMemory memory;
  memory.Save(*node);
  if (FItems.IsRoot(node)) {
    ReLoad();
    // Reloading has deleted the old root, so the reference must be set to the new one.
    node = FItems.GetRoot();
  } else {
    node->DeleteChildren();
  }
  if (node) memory.Restore(node);
  if (node && !node->GetExpanded()) node->SetHasChildren(FolderHasEntries(DataOf(node).Path));
}

// With path /a/b, a mapping of /a/b/c lies inside and is refreshed whole, while a mapping of /a is
// refreshed only from its item for /a/b. Where that item has not been listed, there is nothing to
// refresh.
void TFolderRefresher::RefreshFromPath(AnsiString path) {
  RefreshFromNode(FItems.NodeAtPath(path));
  for (const TNodeRef& mapping : FItems.GetMappings()) {
    if (IsWithin(DataOf(mapping).Path, path)) {
      RefreshFromNode(mapping);
    } else if (IsWithin(path, DataOf(mapping).Path)) {
      RefreshFromNode(FItems.NodeAtMappedPath(path, mapping->GetText()));
    }
  }
}

// An empty path collapses the tree and selects the root. The root also serves when the way has no
// start, or when the item reached was deleted meanwhile.
TTreeNode* TFolderRefresher::ExpandTo(TFolderPlace place) {
  if (place.Path.empty()) CollapseAll();
  TNodeRef reached = place.Path.empty() ? nullptr : ExpandAlong(place);
  if (!reached) reached = FItems.GetRoot();
  FSelection.DropFocus();
  FSelection.ClearMarks();
  FSelection.Choose(reached);
  return reached;
}

TTreeNode* TFolderRefresher::ExpandAlong(const TFolderPlace& place) {
  TNodeRef reached;
  for (TNodeRef next = FItems.StartTowards(place); next;) {
    reached = next;
    reached->Expand();
    next = reached ? ChildTowards(reached, place.Path) : nullptr;
  }
  return reached;
}

void TFolderRefresher::CollapseAll() {
  const TNodeRef root = FItems.GetRoot();
  for (int i = 0; root && i < root->GetCount(); ++i) root->GetItem(i)->Collapse();
}
