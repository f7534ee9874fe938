// Popup menus. Their items are read each time a menu opens.
#pragma once

#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/ui/model/Component.h"

class TMenuItem;

// What a menu and a submenu have in common. It lists its items; their owners hold them.
class TMenuItemList : public TComponent {
 public:
  using TComponent::TComponent;

  std::vector<TMenuItem*> GetItems() const;
  void Add(TMenuItem* item);
  // Creates an item that this list owns.
  TMenuItem* Add(const AnsiString& caption, TNotifyEvent onClick = {});

 protected:
  bool InsertChild(TComponent* child) override;
  std::vector<TComponent*> GetChildren() const override;

 private:
  std::vector<TWeak<TMenuItem>> FItems;
};

class TMenuItem : public TMenuItemList {
 public:
  using TMenuItemList::TMenuItemList;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Does nothing while the item is disabled.
  void Click();
  // The item's place in its menu, or -1.
  int GetMenuIndex() const;
  // Sets Checked. A radio item takes the check from the other radio items of its menu.
  void Check();

  AnsiString Caption;  // "-" is a separator, and "&" marks the access key
  bool Checked = false;
  bool RadioItem = false;  // the check shows as a dot
  bool Enabled = true;
  bool Visible = true;
  TNotifyEvent OnClick;

 private:
  friend class TMenuItemList;

  TWeak<TMenuItemList> FMenu;
};

class TPopupMenu : public TMenuItemList {
 public:
  using TMenuItemList::TMenuItemList;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Fires OnPopup, opens the menu at the screen point and returns; the chosen item is clicked
  // later.
  void Popup(TPoint position);

  TWeak<TComponent> PopupComponent;  // the control whose right click last opened the menu
  TNotifyEvent OnPopup;
};
