// The folder tree's selection has two layers: the view's one item with the focus, and marks on any
// number of items. An item counts as selected when it is highlighted by either. Commands act on the
// selected children of one item, the selection parent.
#pragma once

#include <unordered_map>

#include "foldertree/model/FolderItems.h"

class TFolderSelection {
 public:
  explicit TFolderSelection(const TFolderItems& items) : FItems(items) {}

  static bool Includes(const TTreeNode* node);
  TTreeNode* GetFocused() const { return FItems.GetNodes().GetSelected(); }
  void SetFocused(TTreeNode* node) { FItems.GetNodes().SetSelected(node); }
  TTreeNode* GetParent() const { return FParent; }
  void SetParent(TTreeNode* parent) { FParent = parent; }
  void SetAnchor(TTreeNode* anchor) { FAnchor = anchor; }
  bool IsAbsent() const { return !FParent && !GetFocused(); }

  // What commands act on. Without a selection parent, that is the focused item if it is selected.
  std::vector<TNodeRef> GetNodes() const;
  TTreeNode* GetSingle() const;
  TStringList SelPaths() const;
  // The marked paths in the order of their marking, and then the focused item's.
  TStringList GetSelectedPaths() const;

  // Makes the item the anchor of ranges, and its parent the selection parent.
  void AnchorAt(TTreeNode* node);
  // Anchors at the item and gives it the focus. Nothing for no item.
  void Choose(TTreeNode* node);
  // Marks the siblings from the anchor to the item, and no others.
  void MarkFromAnchorTo(TTreeNode& node);

  // All of these go through the view's virtual operations, which end in StoreMark.
  void Mark(TTreeNode* node, bool select, bool redraw = true);
  void SetBothLayers(TTreeNode* node, bool select);
  void MarkRange(TTreeNode* from, TTreeNode* to, bool select, bool siblingsOnly);
  void MarkOutside(TTreeNode* from, TTreeNode* to, bool select);
  void ClearMarks();
  void ClearMarksExcept(TTreeNode* node);
  void ClearMarksBelow(TTreeNode* node);
  void ClearSiblings();
  // Leaves no item with the focus, and takes the mark off the one that had it.
  void DropFocus();

  // Answers whether the mark changed.
  bool StoreMark(TTreeNode& node, bool select);
  void ForgetPathOf(const TTreeNode& node) { FPaths.erase(DataOf(&node).Path); }
  void ForgetPaths() { FPaths.clear(); }

  TNodeRef CutParent;  // of the items that are drawn as cut

 private:
  const TFolderItems& FItems;
  TNodeRef FParent;
  TNodeRef FAnchor;
  std::unordered_map<AnsiString, std::uint64_t> FPaths;  // each with its place in the order
  std::uint64_t FPathsAdded = 0;
};
