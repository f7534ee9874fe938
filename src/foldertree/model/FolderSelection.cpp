/*
 * Works out which items a command acts on, and changes marks singly, by range or by exclusion.
 * With a selection parent, the selected items among its children count, and without one only the
 * focused item does. The anchor is the fixed end of a range of siblings. StoreMark keeps each
 * item's own mark and the remembered paths in step, and a rising number on each path lets the
 * order of marking be read back.
 */
#include "foldertree/model/FolderSelection.h"

#include <algorithm>

namespace {

void PutInTreeOrder(TTreeNode*& first, TTreeNode*& last) {
  if (first->GetAbsoluteIndex() > last->GetAbsoluteIndex()) std::swap(first, last);
}

}  // namespace

bool TFolderSelection::Includes(const TTreeNode* node) {
  return node && (node->HasState(nsSelected) || DataOf(node).IsSelected);
}

std::vector<TNodeRef> TFolderSelection::GetNodes() const {
  std::vector<TNodeRef> nodes;
  // A parent without selected children gives an empty list; the focused item is not used in its
  // place.
  if (FParent) {
    for (TTreeNode* child = FParent->GetFirstChild(); child; child = child->GetNextSibling()) {
      if (Includes(child)) nodes.emplace_back(child);
    }
  } else if (Includes(GetFocused())) {
    nodes.emplace_back(GetFocused());
  }
  return nodes;
}

// Null stands for several items as well as for none.
TTreeNode* TFolderSelection::GetSingle() const {
  const std::vector<TNodeRef> nodes = GetNodes();
  return nodes.size() == 1 ? nodes.front().Get() : nullptr;
}

TStringList TFolderSelection::SelPaths() const {
  TStringList paths;
  // Without a selection parent the focused item counts even if it is not highlighted, unlike in
  // GetNodes.
  for (const TNodeRef& node : FParent ? GetNodes() : std::vector<TNodeRef>{GetFocused()}) {
    if (!DataOf(node).Path.empty()) paths.push_back(DataOf(node).Path);
  }
  return paths;
}

TStringList TFolderSelection::GetSelectedPaths() const {
  std::vector<std::pair<std::uint64_t, const AnsiString*>> ordered;
  for (const auto& [path, place] : FPaths) ordered.emplace_back(place, &path);
  // The map has no order of its own. Pairs compare by place first, and no two paths share a place.
  std::ranges::sort(ordered);

  TStringList paths;
  for (const auto& entry : ordered) paths.push_back(*entry.second);
  const AnsiString& focused = DataOf(GetFocused()).Path;
  if (GetFocused() && !FPaths.contains(focused)) paths.push_back(focused);
  return paths;
}

// Needs an item. For the root, the selection parent becomes null.
void TFolderSelection::AnchorAt(TTreeNode* node) {
  FAnchor = node;
  FParent = node->GetParent();
}

void TFolderSelection::Choose(TTreeNode* node) {
  if (!node) return;
  AnchorAt(node);
  SetFocused(node);
}

void TFolderSelection::MarkFromAnchorTo(TTreeNode& node) {
  // An anchor left behind in another folder would get an item selected that cannot be seen.
  if (!FAnchor || FAnchor->GetParent() != node.GetParent()) FAnchor = &node;
  FParent = node.GetParent();
  ClearMarks();
  FItems.GetView()->SelectNodes(&node, FAnchor, true, true);
}

bool TFolderSelection::StoreMark(TTreeNode& node, bool select) {
  // Only the focused item may keep the view's own highlight. On another item it would still count
  // as selected after its mark was taken off.
  if (&node != GetFocused()) node.SetState(nsSelected, false);
  NodeData& data = EditDataOf(node);
  if (select) {
    // A path that is already there keeps its first place. Mark B, then A, unmark B and mark it
    // again, and the order is A, B.
    FPaths.try_emplace(data.Path, FPathsAdded++);
  } else {
    ForgetPathOf(node);
  }
  return Change(data.IsSelected, select);
}

void TFolderSelection::Mark(TTreeNode* node, bool select, bool redraw) {
  if (node) FItems.GetView()->SelectNode(node, select, redraw);
}

void TFolderSelection::SetBothLayers(TTreeNode* node, bool select) {
  if (node) node->SetState(nsSelected, select);
  Mark(node, select);
}

// Without `to`, the walk runs to the end of the tree, or covers `from` alone if siblingsOnly is
// set. Ends that lie in different folders reduce a siblings' range to the upper one.
void TFolderSelection::MarkRange(TTreeNode* from, TTreeNode* to, bool select, bool siblingsOnly) {
  if (!from) return;
  if (to) PutInTreeOrder(from, to);
  if (siblingsOnly && (!to || from->GetParent() != to->GetParent())) to = from;
  for (TTreeNode* node = from; node;
       node = siblingsOnly ? node->GetNextSibling() : node->GetNext()) {
    Mark(node, select);
    if (node == to) break;
  }
}

// The ends and what lies between them keep their marks. When the upper end is the first item,
// there is no part before it.
void TFolderSelection::MarkOutside(TTreeNode* from, TTreeNode* to, bool select) {
  if (!from || !to) return;
  PutInTreeOrder(from, to);
  TKVTreeView& view = *FItems.GetView();
  if (TTreeNode* before = from->GetPrev())
    view.SelectNodes(FItems.GetRoot(), before, select, false);
  if (TTreeNode* after = to->GetNext()) view.SelectNodes(after, nullptr, select, false);
}

void TFolderSelection::ClearMarks() {
  if (TKVTreeView* view = FItems.GetView()) view->SelectAll(false);
}

void TFolderSelection::ClearMarksExcept(TTreeNode* node) {
  if (node) FItems.GetView()->SelectAllExcept(node, node, false);
}

void TFolderSelection::ClearMarksBelow(TTreeNode* node) {
  if (!node) return;
  // Found before the walk starts. It is null when nothing follows the branch, and then the walk
  // ends with the tree.
  const TTreeNode* const end = node->GetNextOutside();
  for (node = node->GetNext(); node != end; node = node->GetNext()) Mark(node, false);
}

void TFolderSelection::ClearSiblings() {
  // Collected while FParent is still set, since GetNodes reads it.
  std::vector<TNodeRef> nodes = FParent ? GetNodes() : std::vector<TNodeRef>();
  nodes.emplace_back(FItems.GetRoot());
  for (const TNodeRef& node : nodes) SetBothLayers(node, false);
  FParent = nullptr;
}

void TFolderSelection::DropFocus() {
  // Must come before the focus is dropped, as the item is found by its focus.
  SetBothLayers(GetFocused(), false);
  SetFocused(nullptr);
}
