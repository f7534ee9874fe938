/*
 * Turns mouse presses and keys into changes of the focus and of the marks on sibling items. Marks
 * belong to the children of one parent, so CanJoin decides whether an item can be added or the
 * selection starts over. For most keys the view moves the focus itself when passOn is called, and
 * the marks are then fitted to where it landed. A plain press on a selected item is settled later,
 * by LeftRelease, unless DragStarted has come in between.
 */
#include "foldertree/commands/SelectionInput.h"

#include <utility>

bool TSelectionInput::LeftPress(const TWMMouse& message) {
  FNarrowOnRelease = false;
  const TNodeRef hit = FItems.GetView()->GetNodeAt(message.Position);
  switch (FItems.GetView()->GetHitTestInfoAt(message.Position)) {
    case htOnItem: return PressItem(*hit, message.Keys);
    case htOnButton: PressButton(*hit); return true;
    default:
      // The item is tested after the focus has been taken, since that can run handlers that remove
      // it.
      if (!TakeFocus() || !hit) return true;
      StartOverAt(*hit);
      FSelection.SetFocused(hit);
      return false;
  }
}

bool TSelectionInput::PressItem(TTreeNode& hit, TShiftState keys) {
  // Read before anything changes, as the steps below alter what counts as selected.
  const bool wasSelected = TFolderSelection::Includes(&hit);
  const bool plain = !keys.Contains(ssCtrl) && !keys.Contains(ssShift);
  if (plain ? !wasSelected : !CanJoin(hit)) {
    StartOverAt(hit);
    return true;
  }
  if (!FSelection.GetParent()) FSelection.SetAnchor(&hit);
  if (plain) {
    FSelection.AnchorAt(&hit);
    FNarrowOnRelease = true;
  } else if (!keys.Contains(ssCtrl)) {
    // Reached with Shift alone; when Ctrl is held as well, the press toggles the one item instead.
    FSelection.MarkFromAnchorTo(hit);
  } else if (wasSelected) {
    FSelection.SetBothLayers(&hit, false);
    // The view does not get this press, which would give the item the focus it has just lost.
    return false;
  } else {
    // The focus is about to pass to the pressed item, and without a mark of its own the earlier
    // one would drop out of the selection.
    FSelection.Mark(FSelection.GetFocused(), true);
    FSelection.AnchorAt(&hit);
  }
  ChooseDragCursor();
  return true;
}

void TSelectionInput::PressButton(TTreeNode& hit) {
  FSelection.ClearMarksBelow(&hit);
  // The selection's parent must not stay at an item whose children have just lost their marks, so
  // it moves one level up.
  if (FSelection.GetParent() == &hit) FSelection.SetParent(hit.GetParent());
}

void TSelectionInput::LeftRelease() {
  TTreeNode* const focused = FSelection.GetFocused();
  if (!std::exchange(FNarrowOnRelease, false) || !focused) return;
  FSelection.ClearMarksExcept(focused);
  FSelection.SetBothLayers(focused, true);
  FItems.GetView()->SetDragCursor(crDrag);
}

void TSelectionInput::RightPress(TPoint position) {
  const TNodeRef hit = FItems.GetView()->GetNodeAt(position);
  if (!TakeFocus() || !hit || TFolderSelection::Includes(hit)) return;
  StartOverAt(*hit);
  FSelection.SetFocused(hit);
}

bool TSelectionInput::TakeFocus() const {
  FItems.GetView()->SetFocus();
  // Asked for again, because taking the focus can run a handler that destroys the view.
  return FItems.GetView() && FItems.GetView()->Focused();
}

void TSelectionInput::KeyDown(const TWMKey& message, const TPassOn& passOn) {
  switch (const TKey key = message.Key) {
    case vkSpace: message.Shift.Contains(ssCtrl) ? ToggleFocused() : FollowFocus(passOn); break;
    case vkUp:
    case vkDown: MoveFocus(key, message.Shift, passOn); break;
    case vkLeft:
      FollowFocus([&] {
        passOn();
        // Done after the view has had the key, when the focus may have moved up to the parent and
        // the marks lie below it.
        FSelection.ClearMarksBelow(FSelection.GetFocused());
      });
      break;
    case vkRight:
      FSelection.ClearMarks();
      FollowFocus(passOn);
      break;
    default: FollowFocus(passOn);
  }
}

void TSelectionInput::FollowFocus(const TPassOn& passOn) {
  const TNodeRef before = FSelection.GetFocused();
  passOn();
  if (TTreeNode* const focused = FSelection.GetFocused(); focused != before) KeepOnly(focused);
}

void TSelectionInput::ToggleFocused() {
  TTreeNode* const focused = FSelection.GetFocused();
  if (!focused) return;
  const bool joins = CanJoin(*focused);
  if (!joins) FSelection.ClearMarks();
  // An item that can join is toggled; one under another parent is always selected, as the marks it
  // could not join have been cleared.
  FSelection.SetBothLayers(focused, !joins || !TFolderSelection::Includes(focused));
  FSelection.AnchorAt(focused);
}

void TSelectionInput::MoveFocus(TKey key, TShiftState keys, const TPassOn& passOn) {
  TTreeNode* const from = FSelection.GetFocused();
  if (!from) return;
  if (!FSelection.GetParent()) FSelection.AnchorAt(from);
  if (keys.Contains(ssCtrl) && !keys.Contains(ssShift)) {
    // The view does not get the key here, as it would select the item it moves to.
    return MoveFocusOnly(key == vkUp ? from->GetPrevVisible() : from->GetNextVisible());
  }
  passOn();
  TTreeNode* const to = FSelection.GetFocused();
  if (to && keys.Contains(ssShift) && CanJoin(*to)) {
    FSelection.MarkFromAnchorTo(*to);
  } else {
    KeepOnly(to);
  }
}

void TSelectionInput::MoveFocusOnly(const TNodeRef& target) {
  if (!target) return;
  const bool wasSelected = TFolderSelection::Includes(target);
  FSelection.SetFocused(target);
  if (!target || !CanJoin(*target)) return KeepOnly(target);
  FSelection.SetParent(target->GetParent());
  // Setting the focus also selects, so an item that was not selected before is deselected again
  // and merely carries the focus.
  if (!wasSelected) FSelection.SetBothLayers(target, false);
}

bool TSelectionInput::CanJoin(const TTreeNode& node) const {
  return !FSelection.GetParent() || node.GetParent() == FSelection.GetParent();
}

void TSelectionInput::StartOverAt(TTreeNode& node) {
  FSelection.ClearMarks();
  FSelection.AnchorAt(&node);
  FItems.GetView()->SetDragCursor(crDrag);
}

void TSelectionInput::KeepOnly(TTreeNode* node) {
  if (!node) return;
  FSelection.ClearMarksExcept(node);
  FSelection.AnchorAt(node);
}

void TSelectionInput::ChooseDragCursor() {
  FItems.GetView()->SetDragCursor(FSelection.GetSelectedPaths().size() > 1 ? crMultiDrag : crDrag);
}
