// How the mouse and the keys change the folder tree's selection.
#pragma once

#include "foldertree/model/FolderModel.h"

class TSelectionInput {
 public:
  using TPassOn = std::function<void()>;

  explicit TSelectionInput(TFolderModel& model)
      : FItems(model.Items), FSelection(model.Selection) {}

  // Answers whether the view should get the press too.
  bool LeftPress(const TWMMouse& message);
  void LeftRelease();
  void DragStarted() { FNarrowOnRelease = false; }
  void RightPress(TPoint position);
  // Lets the view have the key at the right moment, or not at all.
  void KeyDown(const TWMKey& message, const TPassOn& passOn);
  // Wherever the view moves the focus by itself, as it does for typing, the focused item alone
  // stays selected, as after a plain arrow.
  void FollowFocus(const TPassOn& passOn);

 private:
  bool PressItem(TTreeNode& hit, TShiftState keys);
  void PressButton(TTreeNode& hit);
  bool TakeFocus() const;
  void ToggleFocused();
  void MoveFocus(TKey key, TShiftState keys, const TPassOn& passOn);
  void MoveFocusOnly(const TNodeRef& target);

  bool CanJoin(const TTreeNode& node) const;
  void StartOverAt(TTreeNode& node);
  void KeepOnly(TTreeNode* node);
  void ChooseDragCursor();

  const TFolderItems& FItems;
  TFolderSelection& FSelection;
  // A press on a selected item keeps the others, which may be about to be dragged with it.
  bool FNarrowOnRelease = false;
};
