/*
 * Answers the mouse, the keyboard and the host's calls for a tree of items, and decides what gets
 * selected, toggled, renamed or dragged. Where a point lies and where a key leads is asked of
 * TTreeWidget, which shares FItems with the view; the answer then becomes a change to a node. Much
 * of this fires events, and a handler may destroy a node or the view itself. Hence the TWeak
 * locals: they are tested after a call that can run handlers, before the node or view is used
 * again.
 */
#include "platform/widgets/tree/TreeView.h"

#include <QApplication>
#include <QScrollBar>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"
#include "platform/widgets/tree/TreeWidget.h"

namespace {

// Adds the horizontal and vertical distances: with a start distance of 10, a move of 6 across and
// 4 down is enough.
bool IsDragDistance(TPoint from, TPoint to) {
  return ToQt(to - from).manhattanLength() >= QApplication::startDragDistance();
}

void Toggle(TTreeNode* node) { node->GetExpanded() ? node->Collapse() : node->Expand(); }

bool HasRange(const QScrollBar* bar) { return bar->minimum() != bar->maximum(); }

}  // namespace

TCustomTreeView::TCustomTreeView(TComponent* owner) : TWinControl(owner) {
  SetSize({121, 97});
  SetTabStop(true);
  SetColor(clWindow);
}

// The widget and holders of ShareItems() may keep the list alive longer than the view, so the list
// has to be told that its view is going.
TCustomTreeView::~TCustomTreeView() { FItems->LoseView(); }

const TClassInfo& TCustomTreeView::Class() {
  using T = TCustomTreeView;
  static const TClassInfo info =
      Publish<T>("TCustomTreeView", TWinControl::Class())
          .OfferTheRest()
          .Property("HideSelection", &T::GetHideSelection, &T::SetHideSelection, true)
          .Property("ShowButtons", &T::GetShowButtons, &T::SetShowButtons, true)
          .Field("ReadOnly", &T::ReadOnly, false)
          .Field("RightClickSelect", &T::RightClickSelect, false)
          .Field("OnChanging", &T::OnChanging)
          .Field("OnChange", &T::OnChange)
          .Field("OnExpanding", &T::OnExpanding)
          .Field("OnExpanded", &T::OnExpanded)
          .Field("OnDeletion", &T::OnDeletion)
          .Field("OnEditing", &T::OnEditing)
          .Field("OnEdited", &T::OnEdited);
  return info;
}

std::unique_ptr<TNativeWindow> TCustomTreeView::CreateNativeWindow() {
  // The widget gets its own share of the items, not a pointer to the view. FindWidget() relies on
  // the widget made here being a TTreeWidget.
  return std::make_unique<TNativeWindow>(*this, std::make_unique<TTreeWidget>(FItems));
}

TTreeWidget* TCustomTreeView::FindWidget() const {
  // Null until the window exists. It never creates one, so setters may run before that; the widget
  // reads their values when it is built.
  return HandleAllocated() ? static_cast<TTreeWidget*>(GetNativeWindow()->GetWidget()) : nullptr;
}

void TCustomTreeView::InvalidateItems() {
  if (TTreeWidget* widget = FindWidget()) widget->InvalidateRows();
}

void TCustomTreeView::SetImages(TImageList* images) {
  FImages = images;
  InvalidateItems();
}

void TCustomTreeView::SetShowButtons(bool show) {
  // Repaints only if the value really changed.
  if (::Change(FShowButtons, show)) InvalidateItems();
}

void TCustomTreeView::SetHideSelection(bool hide) {
  if (::Change(FHideSelection, hide)) InvalidateItems();
}

void TCustomTreeView::CMFontChanged() {
  // A font can change the row height, so a mere repaint would not do: Restyle() lays the rows out
  // anew.
  if (TTreeWidget* widget = FindWidget()) widget->Restyle();
}

void TCustomTreeView::CMColorChanged() {
  if (TTreeWidget* widget = FindWidget()) widget->Restyle();
}

TTreeNode* TCustomTreeView::GetNodeAt(TPoint point) const {
  TTreeWidget* widget = FindWidget();
  return widget ? widget->NodeAt(point) : nullptr;
}

// Tests from right to left, so each comparison may assume that the earlier ones failed. For an
// item at level 1 with images, unscrolled, the button spans 19 to 38 and the icon starts at 38: x
// = 40 is on the item, 25 on the button, 10 on the indent. An item without children has an empty
// button, so 25 counts as indent there.
TTreeHit TCustomTreeView::GetHitTestInfoAt(TPoint point) const {
  const TTreeNode* node = GetNodeAt(point);
  if (!node) return htNowhere;
  const TTreeRow row = FindWidget()->ClientRowOf(*node);
  if (point.X >= row.Label.Right) return htOnRight;
  if (point.X >= row.Icon.Left) return htOnItem;
  return row.Button.Contains(point) ? htOnButton : htOnIndent;
}

TRect TCustomTreeView::DisplayRect(const TTreeNode* node, bool textOnly) const {
  TTreeWidget* widget = FindWidget();
  if (!widget || !node) return {};
  const TTreeRow row = widget->ClientRowOf(*node);
  return textOnly ? row.Label : row.Line;
}

bool TCustomTreeView::HasHorizontalScrollRange() const {
  return FindWidget() && HasRange(FindWidget()->ScrollBar(Qt::Horizontal));
}

bool TCustomTreeView::HasVerticalScrollRange() const {
  return FindWidget() && HasRange(FindWidget()->ScrollBar(Qt::Vertical));
}

void TCustomTreeView::ScrollBy(int columns, int lines) {
  TTreeWidget* widget = FindWidget();
  if (!widget) return;
  // The 64-bit count keeps a large count times the step from overflowing before it is clamped. Qt
  // then holds the value within the bar's range.
  const auto step = [](QScrollBar* bar, std::int64_t count) {
    bar->setValue(ClampToInt(bar->value() + count * bar->singleStep()));
  };
  step(widget->ScrollBar(Qt::Horizontal), columns);
  step(widget->ScrollBar(Qt::Vertical), lines);
}

void TCustomTreeView::ScrollTo(TTreeNode* node) {
  if (TTreeWidget* widget = FindWidget()) widget->Reveal(node);
}

bool TCustomTreeView::EditText(TTreeNode* node) {
  const TWeak wanted(node);
  EndEdit(false);
  // Ending the previous edit and asking CanEdit() can both run handlers, so the node is checked
  // before and after the question. A view that is not showing never asks.
  if (!wanted || !IsShowing() || !CanEdit(node) || !wanted) return false;
  node->MakeVisible();
  if (!wanted) return false;
  FindWidget()->OpenEditor(node);
  return true;
}

bool TCustomTreeView::IsEditing() const { return FindWidget() && FindWidget()->GetEditedNode(); }

void TCustomTreeView::EndEdit(bool cancel) {
  if (!IsEditing()) return;
  // Taken first, because CloseEditor() forgets the node. Closing comes before Edit(), so a handler
  // of OnEdited finds no edit in progress and may begin another.
  const TWeak node = FindWidget()->GetEditedNode();
  const std::optional<AnsiString> text = FindWidget()->CloseEditor();
  if (node) Edit(node, cancel ? std::nullopt : text);
}

// The flag starts as true, so a handler that leaves it alone consents.
bool TCustomTreeView::Allows(const TTVAllowEvent& event, TTreeNode* node) {
  bool allow = true;
  return Fire(event, this, node, allow) && allow;
}

void TCustomTreeView::Change(TTreeNode* node) { Fire(OnChange, this, node); }
void TCustomTreeView::Delete(TTreeNode* node) { Fire(OnDeletion, this, node); }
bool TCustomTreeView::CanEdit(TTreeNode* node) { return !ReadOnly && Allows(OnEditing, node); }

void TCustomTreeView::Edit(TTreeNode* node, const std::optional<AnsiString>& text) {
  if (!text) return;
  const TWeak edited(node);
  // The handler gets a copy that it may alter; what it leaves there becomes the label.
  AnsiString accepted = *text;
  if (Fire(OnEdited, this, node, accepted) && edited) node->SetText(accepted);
}

TTreeItemLook TCustomTreeView::LookOf(TTreeNode* node) {
  TTreeItemLook look{GetFont().Color, GetColor()};
  // A drop target is highlighted whatever has the focus; a selected item loses its highlight
  // without the focus if FHideSelection is set. CNCustomDraw() comes last, so an override can
  // change either result.
  if (node->HasState(nsDropHilited) ||
      (node->HasState(nsSelected) && (!FHideSelection || Focused()))) {
    look = {clHighlightText, clHighlight};
  }
  CNCustomDraw(node, look);
  return look;
}

bool TCustomTreeView::DragDetect(TPoint pressedOnScreen) {
  const auto isHeld = [] { return Screen().GetShiftState().Contains(ssLeft); };
  Application().RunWhile(
      [&] { return isHeld() && !IsDragDistance(pressedOnScreen, Screen().GetCursorPos()); });
  // The loop ends by distance or by release. A button still held means that it was the distance,
  // hence a drag.
  return isHeld();
}

void TCustomTreeView::CNBeginDrag(TTreeNode*) {
  if (GetDragMode() == dmAutomatic) BeginDrag();
}

void TCustomTreeView::WMLButtonDown(const TWMMouse& message) {
  FPressedNode = nullptr;
  // A press that ends an edit does nothing else: it neither selects nor toggles.
  if (IsEditing()) return EndEdit(false);
  // Both are found before SetFocus() and the base version, whose handlers could move the rows
  // under the point.
  const TTreeHit hit = GetHitTestInfoAt(message.Position);
  const TWeak node = GetNodeAt(message.Position);
  const TWeak self(this);
  SetFocus();
  if (self) TWinControl::WMLButtonDown(message);
  if (!node) return;
  if (hit == htOnButton) Toggle(node);
  if (hit == htOnItem) {
    // Noted before selecting, since handlers run by the selection may destroy the view; its
    // members are not touched afterwards.
    FPressedNode = node;
    FPressedAt = message.Position;
    SetSelected(node);
  }
}

void TCustomTreeView::WMLButtonDblClk(const TWMMouse& message) {
  const TTreeHit hit = GetHitTestInfoAt(message.Position);
  const TWeak node = GetNodeAt(message.Position);
  // The second press of a double click must not start a drag.
  FPressedNode = nullptr;
  TWinControl::WMLButtonDblClk(message);
  if (node && (hit == htOnButton || hit == htOnItem)) Toggle(node);
}

void TCustomTreeView::WMLButtonUp(const TWMMouse& message) {
  FPressedNode = nullptr;
  TWinControl::WMLButtonUp(message);
}

void TCustomTreeView::WMMouseMove(const TWMMouse& message) {
  // The release may have gone elsewhere, so a move without the button also ends the press.
  if (!message.Keys.Contains(ssLeft)) FPressedNode = nullptr;
  if (FPressedNode && IsDragDistance(FPressedAt, message.Position)) {
    // Emptying the field first lets one press start one drag at most.
    return CNBeginDrag(std::exchange(FPressedNode, nullptr));
  }
  TWinControl::WMMouseMove(message);
}

void TCustomTreeView::WMRButtonDown(const TWMMouse& message) {
  const TWeak self(this);
  if (TTreeNode* node = RightClickSelect ? GetNodeAt(message.Position) : nullptr) SetSelected(node);
  if (self) TWinControl::WMRButtonDown(message);
}

void TCustomTreeView::CMWantSpecialKey(TCMWantSpecialKey& message) {
  // Claims the arrow keys, which Windows numbers in a row: Left, Up, Right, Down.
  message.Result = vkLeft <= message.Key && message.Key <= vkDown;
}

void TCustomTreeView::WMKeyDown(TWMKey& message) {
  const TWeak self(this);
  TWinControl::WMKeyDown(message);
  // The base version may have run a handler that destroyed the view or opened the editor; the key
  // must not move the selection then.
  if (self && FindWidget() && !IsEditing()) Navigate(message.Key);
}

// Left on an open item closes it, and on a closed one goes to its parent. Right opens a closed
// item, and on an open one goes to its first child. Minus and plus only close and open. For these
// keys NodeAfterKey() answers null, so the target stays null unless it is set here.
void TCustomTreeView::Navigate(TKey key) {
  TTreeNode* const selected = GetSelected();
  TTreeNode* target = FindWidget()->NodeAfterKey(key);
  if (selected && (key == vkLeft || key == vkSubtract)) {
    if (selected->GetExpanded()) return selected->Collapse();
    if (key == vkLeft) target = selected->GetParent();
  }
  if (selected && (key == vkRight || key == vkAdd)) {
    if (!selected->GetExpanded()) return selected->Expand();
    if (key == vkRight) target = selected->GetFirstChild();
  }
  if (target) SetSelected(target);
}

void TCustomTreeView::WMChar(TWMChar& message) {
  const TWeak self(this);
  TWinControl::WMChar(message);
  // Control characters and the space do not start a search.
  if (!self || !FindWidget() || IsEditing() || message.Character <= U' ') return;
  if (TTreeNode* found = FindWidget()->NodeAfterTyping(message.Character)) SetSelected(found);
}
