/*
 * Keeps the tree: each parent owns its children, and a hidden top node holds the top items, so
 * that they too have an FParent to ask for siblings. Before rows are added, removed, sorted,
 * expanded or collapsed, RowsChanging withdraws them from the widget, because Qt's indexes point
 * at nodes. Calls to the view may run handlers that delete nodes or the view itself, so what is
 * used after them is first checked through a TWeak.
 */
#include "platform/widgets/tree/TreeNodes.h"

#include <algorithm>

#include "platform/core/Indexes.h"
#include "platform/widgets/tree/TreeView.h"
#include "platform/widgets/tree/TreeWidget.h"

TTreeNode::TTreeNode(TTreeNodes& owner, TTreeNode* parent, AnsiString text)
    : FOwner(owner), FParent(parent), FText(std::move(text)) {}

void TTreeNode::SetText(AnsiString text) {
  if (Change(FText, std::move(text))) FOwner.LookChanged();
}

void TTreeNode::SetImages(int normal, int selected) {
  FImageIndex = normal;
  FSelectedIndex = selected;
  FOwner.LookChanged();
}

void TTreeNode::SetState(TNodeState state, bool on) {
  if (HasState(state) == on) return;
  FStates.Set(state, on);
  FOwner.LookChanged();
}

void TTreeNode::SetHasChildren(bool promised) {
  if (Change(FPromisesChildren, promised)) FOwner.LookChanged();
}

TTreeNode* TTreeNode::GetItem(int index) const {
  return HasIndex(FChildren, index) ? FChildren[index].get() : nullptr;
}

TTreeNode* TTreeNode::GetNext() const {
  return FChildren.empty() ? GetNextOutside() : GetFirstChild();
}

TTreeNode* TTreeNode::GetNextOutside() const {
  for (const TTreeNode* node = this; node; node = node->GetParent()) {
    if (TTreeNode* sibling = node->GetNextSibling()) return sibling;
  }
  return nullptr;
}

// The item before is the last and deepest one below the previous sibling, or the parent if this is
// a first child.
TTreeNode* TTreeNode::GetPrev() const {
  TTreeNode* node = FParent->GetItem(FIndex - 1);
  if (!node) return GetParent();
  while (!node->FChildren.empty()) node = node->FChildren.back().get();
  return node;
}

// Like GetPrev, but enters only expanded items. Those have children, so back() has an item to
// give.
TTreeNode* TTreeNode::GetPrevVisible() const {
  TTreeNode* node = FParent->GetItem(FIndex - 1);
  if (!node) return GetParent();
  while (node->FExpanded) node = node->FChildren.back().get();
  return node;
}

int TTreeNode::GetLevel() const {
  int level = 0;
  for (const TTreeNode* above = GetParent(); above; above = above->GetParent()) ++level;
  return level;
}

int TTreeNode::GetAbsoluteIndex() const {
  int index = 0;
  for (const TTreeNode* before = GetPrev(); before; before = before->GetPrev()) ++index;
  return index;
}

bool TTreeNode::HasAsParent(const TTreeNode* ancestor) const {
  for (const TTreeNode* above = GetParent(); above; above = above->GetParent()) {
    if (above == ancestor) return true;
  }
  return false;
}

void TTreeNode::Expand() {
  if (FExpanded || !GetHasChildren()) return;
  const TWeak self(this);
  // The handler may add the promised children, refuse, or delete this item. A promise that is not
  // kept leaves the item collapsed.
  if (!FOwner.FView->CanExpand(this) || !self || FChildren.empty()) return;
  FOwner.RowsChanging();
  FExpanded = true;
  FOwner.FView->Expanded(this);
}

void TTreeNode::Collapse() {
  if (!FExpanded) return;
  FOwner.RowsChanging();
  FExpanded = false;
  if (FOwner.FSelected && FOwner.FSelected->HasAsParent(this)) FOwner.SetSelected(this);
}

void TTreeNode::MakeVisible() {
  const TWeak self(this);
  if (const TWeak parent = GetParent()) {
    parent->MakeVisible();
    if (parent) parent->Expand();
  }
  if (self) FOwner.FView->ScrollTo(this);
}

void TTreeNode::Delete() { FParent->DeleteChildren(FIndex, 1); }

void TTreeNode::DeleteChildren() {
  // Without children the call below returns at once, so a mere promise has to be withdrawn here.
  SetHasChildren(false);
  DeleteChildren(0, GetCount());
}

// The view is told of each item while the tree is still whole.
void TTreeNode::DeleteChildren(int first, int count) {
  if (count == 0) return;
  std::vector<TWeak<TTreeNode>> doomed;
  // The first item in tree order after the whole range, or null at the end of the tree, so the
  // loop covers everything below the doomed children too.
  const TTreeNode* const end = GetItem(first + count - 1)->GetNextOutside();
  for (TTreeNode* node = GetItem(first); node != end; node = node->GetNext()) {
    // An item already marked is not collected again when a handler deletes it too.
    if (!std::exchange(node->FDeleting, true)) doomed.emplace_back(node);
  }
  const TWeak self(this);
  for (const TWeak<TTreeNode>& node : doomed) {
    if (node) FOwner.FView->Delete(node);
  }
  if (!self || !FOwner.FView) return;

  FOwner.RowsChanging();
  const bool hadSelection = FOwner.FSelected;
  // Goes by the mark, not by position, since handlers may have added or removed children
  // meanwhile.
  std::erase_if(FChildren, [](const auto& child) { return child->FDeleting; });
  Renumber(0);
  if (FChildren.empty()) FExpanded = FPromisesChildren = false;
  // FSelected is weak and turns null with its item, however deep that lay.
  if (hadSelection && !FOwner.FSelected) FOwner.FView->Change(nullptr);
}

void TTreeNode::SortChildren(
    const std::function<bool(const TTreeNode&, const TTreeNode&)>& comesFirst) {
  const auto inOrder = [&](const auto& a, const auto& b) { return comesFirst(*a, *b); };
  if (std::ranges::is_sorted(FChildren, inOrder)) return;
  FOwner.RowsChanging();
  std::ranges::stable_sort(FChildren, inOrder);
  Renumber(0);
}

void TTreeNode::Renumber(int first) {
  for (int i = first; i < GetCount(); ++i) FChildren[i]->FIndex = i;
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, AnsiString text) {
  TTreeNode& holder = parent ? *parent : FTop;
  return Insert(holder, holder.GetCount(), std::move(text));
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, AnsiString text) {
  return Insert(parent ? *parent : FTop, 0, std::move(text));
}

TTreeNode* TTreeNodes::Insert(TTreeNode& parent, int index, AnsiString text) {
  RowsChanging();
  parent.FChildren.insert(parent.FChildren.begin() + index,
                          std::make_unique<TTreeNode>(*this, &parent, std::move(text)));
  // Positions have moved only from index on: inserting at 1 among three items turns the old 1 and
  // 2 into 2 and 3.
  parent.Renumber(index);
  return parent.GetItem(index);
}

void TTreeNodes::SetSelected(TTreeNode* node) {
  if (node == FSelected) {
    // The state can be taken away while the item stays selected; selecting it again brings the
    // highlight back.
    if (node) node->SetState(nsSelected, true);
    return;
  }
  const TWeak view(FView);
  const TWeak wanted(node);
  if (node && (!FView->CanChange(node) || !wanted)) return;
  if (node) node->MakeVisible();
  // The handlers run by MakeVisible may have deleted the view or the item, and then wanted is null
  // but node is not. When the selection is being cleared both are null, and the change goes on.
  if (!view || wanted != node) return;

  if (FSelected) FSelected->SetState(nsSelected, false);
  FSelected = node;
  if (node) node->SetState(nsSelected, true);
  LookChanged();
  FView->Change(node);
}

void TTreeNodes::RowsChanging() const {
  if (TTreeWidget* widget = FView ? FView->FindWidget() : nullptr) widget->WithdrawRows();
}

void TTreeNodes::LookChanged() const {
  if (FView) FView->InvalidateItems();
}

void TTreeNodes::LoseView() {
  // Needs FView to find the widget, so it comes before the pointer is cleared.
  RowsChanging();
  FView = nullptr;
  FTop.FChildren.clear();
}
