// The items of a tree view. Expanding, selecting and deleting run the host's handlers, which may
// delete any item: keep a TWeak to one across such a call.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/core/Set.h"
#include "platform/ui/model/Object.h"

class TCustomTreeView;
class TTreeNodes;

enum TNodeState {
  nsSelected,     // highlighted; the selected item has this until it is taken away
  nsCut,          // dimmed
  nsDropHilited,  // drawn as a drop target
};
using TNodeStates = TSet<TNodeState>;

class TTreeNode final : public TObject {
 public:
  // Items are made by TTreeNodes.
  TTreeNode(TTreeNodes& owner, TTreeNode* parent, AnsiString text);

  const AnsiString& GetText() const { return FText; }
  void SetText(AnsiString text);
  int GetImageIndex() const { return FImageIndex; }
  int GetSelectedIndex() const { return FSelectedIndex; }
  void SetImages(int normal, int selected);
  bool HasState(TNodeState state) const { return FStates.Contains(state); }
  void SetState(TNodeState state, bool on);
  // An item may promise children, and get them only when it is expanded.
  bool GetHasChildren() const { return FPromisesChildren || !FChildren.empty(); }
  void SetHasChildren(bool promised);

  // Each answers null when there is no such item.
  TTreeNode* GetParent() const { return FParent->FParent ? FParent : nullptr; }
  TTreeNode* GetItem(int index) const;
  TTreeNode* GetFirstChild() const { return GetItem(0); }
  TTreeNode* GetNextSibling() const { return FParent->GetItem(FIndex + 1); }
  // In tree order: an item, then all below it, then its next sibling.
  TTreeNode* GetNext() const;
  TTreeNode* GetPrev() const;
  TTreeNode* GetNextOutside() const;  // skips what is below this item
  TTreeNode* GetNextVisible() const { return FExpanded ? GetNext() : GetNextOutside(); }
  TTreeNode* GetPrevVisible() const;

  int GetCount() const { return static_cast<int>(FChildren.size()); }
  int GetIndex() const { return FIndex; }
  int GetLevel() const;
  int GetAbsoluteIndex() const;  // walks the tree
  bool HasAsParent(const TTreeNode* ancestor) const;

  // Only an item with children is ever expanded.
  bool GetExpanded() const { return FExpanded; }
  void Expand();
  void Collapse();  // takes over the selection from an item below
  // Expands the items above it, and scrolls it into view.
  void MakeVisible();

  void Delete();
  void DeleteChildren();
  void SortChildren(const std::function<bool(const TTreeNode&, const TTreeNode&)>& comesFirst);

  std::any Data;

 private:
  friend class TTreeNodes;

  void DeleteChildren(int first, int count);
  void Renumber(int first);

  TTreeNodes& FOwner;
  TTreeNode* FParent;  // for the top items, a holder that has none itself
  std::vector<std::unique_ptr<TTreeNode>> FChildren;
  AnsiString FText;
  int FIndex = 0;
  int FImageIndex = -1;
  int FSelectedIndex = -1;
  TNodeStates FStates;
  bool FPromisesChildren = false;
  bool FExpanded = false;
  bool FDeleting = false;
};

// Whoever shares this finds it empty once the view is gone: a living item has a living view.
class TTreeNodes {
 public:
  explicit TTreeNodes(TCustomTreeView* view) : FView(view) {}

  TCustomTreeView* GetView() const { return FView; }
  TTreeNode* GetFirstNode() const { return FTop.GetFirstChild(); }
  TTreeNode* GetItem(int index) const { return FTop.GetItem(index); }
  int GetTopCount() const { return FTop.GetCount(); }

  // A null parent adds a top item.
  TTreeNode* AddChild(TTreeNode* parent, AnsiString text);
  TTreeNode* AddChildFirst(TTreeNode* parent, AnsiString text);
  void Clear() { FTop.DeleteChildren(); }

  // The one item with the focus. Selecting makes it visible; deleting it leaves none selected.
  TTreeNode* GetSelected() const { return FSelected; }
  void SetSelected(TTreeNode* node);

 private:
  friend class TCustomTreeView;
  friend class TTreeNode;

  TTreeNode* Insert(TTreeNode& parent, int index, AnsiString text);
  void RowsChanging() const;
  void LookChanged() const;
  void LoseView();

  TCustomTreeView* FView;
  TTreeNode FTop{*this, nullptr, {}};
  TWeak<TTreeNode> FSelected;
};
