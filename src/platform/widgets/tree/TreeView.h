// The base of tree views: items with icons that expand, are selected one at a time by mouse or
// keys, can be renamed in place and can start a drag.
#pragma once

#include <optional>

#include "platform/ui/WinControl.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/tree/TreeNodes.h"

class TTreeWidget;

// Where in an item's row a point lies. The item itself is its icon and its label.
enum TTreeHit { htNowhere, htOnIndent, htOnButton, htOnItem, htOnRight };

// How an item is about to be drawn.
struct TTreeItemLook {
  TColor TextColor = clWindowText;
  TColor Background = clWindow;
  AnsiString Note;  // stands 5 pixels to the right of the label, in the view's own colours
};

using TTVChangedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
using TTVAllowEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allow)>;
using TTVEditedEvent = std::function<void(TObject* sender, TTreeNode* node, AnsiString& text)>;

class TCustomTreeView : public TWinControl {
 public:
  explicit TCustomTreeView(TComponent* owner);
  ~TCustomTreeView() override;

  // Offers the properties and events below.
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Changes to the items reach the screen together, once the present event has been served.
  TTreeNodes* GetItems() const { return FItems.get(); }
  TTreeNode* GetSelected() const { return FItems->GetSelected(); }
  void SetSelected(TTreeNode* node) { FItems->SetSelected(node); }
  void InvalidateItems();

  const TImageList* GetImages() const { return FImages; }
  void SetImages(TImageList* images);
  bool GetShowButtons() const { return FShowButtons; }
  void SetShowButtons(bool show);
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool hide);

  // Geometry, in client coordinates. An item's row reaches across the whole view.
  TTreeNode* GetNodeAt(TPoint point) const;
  TTreeHit GetHitTestInfoAt(TPoint point) const;
  // Empty for an item under a collapsed one.
  TRect DisplayRect(const TTreeNode* node, bool textOnly) const;

  bool HasHorizontalScrollRange() const;
  bool HasVerticalScrollRange() const;
  void ScrollBy(int columns, int lines);

  // Opens an editor on the item's label. Enter, or the loss of the focus, accepts; Escape cancels.
  bool EditText(TTreeNode* node);
  bool IsEditing() const;
  void EndEdit(bool cancel);

  bool ReadOnly = false;
  bool RightClickSelect = false;

  TTVAllowEvent OnChanging;
  TTVChangedEvent OnChange;
  TTVAllowEvent OnExpanding;
  TTVChangedEvent OnExpanded;
  TTVChangedEvent OnDeletion;
  TTVAllowEvent OnEditing;
  TTVEditedEvent OnEdited;

 protected:
  // For helpers that must get through a handler which destroys the view.
  std::shared_ptr<TTreeNodes> ShareItems() const { return FItems; }
  // Serves events until the pressed mouse has moved far enough for a drag, or is released.
  static bool DragDetect(TPoint pressedOnScreen);

  // Each base version fires the event of its name.
  virtual void Change(TTreeNode* node);
  virtual void Delete(TTreeNode* node);
  virtual bool CanEdit(TTreeNode* node);
  // No text: editing was cancelled, or left the label as it was.
  virtual void Edit(TTreeNode* node, const std::optional<AnsiString>& text);

  virtual void CNCustomDraw([[maybe_unused]] TTreeNode* node,
                            [[maybe_unused]] TTreeItemLook& look) {}
  // The mouse, pressed on the item, has moved. The base version drags if DragMode is automatic.
  virtual void CNBeginDrag(TTreeNode* node);

  void WMLButtonDown(const TWMMouse& message) override;
  void WMLButtonDblClk(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;
  void WMMouseMove(const TWMMouse& message) override;
  void WMRButtonDown(const TWMMouse& message) override;
  void WMKeyDown(TWMKey& message) override;
  void WMChar(TWMChar& message) override;
  void CMWantSpecialKey(TCMWantSpecialKey& message) override;
  void CMFontChanged() override;
  void CMColorChanged() override;
  std::unique_ptr<TNativeWindow> CreateNativeWindow() override;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  friend class TTreeWidget;

  bool DragsOnPress() const override { return false; }

  bool Allows(const TTVAllowEvent& event, TTreeNode* node);
  bool CanChange(TTreeNode* node) { return Allows(OnChanging, node); }
  bool CanExpand(TTreeNode* node) { return Allows(OnExpanding, node); }
  void Expanded(TTreeNode* node) { Fire(OnExpanded, this, node); }
  void ScrollTo(TTreeNode* node);
  TTreeItemLook LookOf(TTreeNode* node);
  void Navigate(TKey key);
  TTreeWidget* FindWidget() const;

  std::shared_ptr<TTreeNodes> FItems = std::make_shared<TTreeNodes>(this);
  TWeak<TImageList> FImages;
  bool FShowButtons = true;
  bool FHideSelection = true;
  TWeak<TTreeNode> FPressedNode;  // until it starts a drag
  TPoint FPressedAt;
};
