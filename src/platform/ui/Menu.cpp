/*
 * Builds a Qt menu from the item objects at the moment it opens and drops it on closing, so a
 * change to an item shows the next time. Popup lets OnPopup adjust the items first, then Fill
 * walks the tree, recursing through AddEntry for submenus. A choice travels back through a posted
 * call to Click. Lists and items refer to each other weakly, so either may be destroyed first.
 */
#include "platform/ui/Menu.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Application.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

void Fill(QMenu& menu, const TMenuItemList& list);

// A caption of "-" wins over child items, and an item with children becomes a submenu whose own
// click is not connected. The returned action lets Fill set the enabled state in one place.
QAction* AddEntry(QMenu& menu, TMenuItem& item) {
  if (item.Caption == "-") return menu.addSeparator();
  if (!item.GetItems().empty()) {
    QMenu* submenu = menu.addMenu(ToQt(item.Caption));
    Fill(*submenu, item);
    return submenu->menuAction();
  }
  QAction* action = menu.addAction(ToQt(item.Caption));
  action->setCheckable(item.Checked);
  action->setChecked(item.Checked);
  // Qt draws a dot for an action in an exclusive group. A group for each item gives the look while
  // Check keeps the items exclusive; the menu owns the group.
  if (item.RadioItem) action->setActionGroup(new QActionGroup(&menu));
  // The item may be destroyed while the menu is open or before the posted call runs, hence the
  // weak reference and the late test.
  QObject::connect(action, &QAction::triggered, [item = TWeak(&item)] {
    Application().Post([item] {
      if (item) item->Click();
    });
  });
  return action;
}

void Fill(QMenu& menu, const TMenuItemList& list) {
  for (TMenuItem* item : list.GetItems()) {
    if (item->Visible) AddEntry(menu, *item)->setEnabled(item->Enabled);
  }
}

// The window in front hears when a menu opens and closes.
void AnnounceMenuLoop(QMenu& menu) {
  const TNativeWindow* window = TNativeWindow::Around(menu.parentWidget());
  if (!window) return;
  const TWeak<TWinControl> form = &window->GetControl();
  QObject::connect(&menu, &QMenu::aboutToHide, [form] {
    if (form) Guarded([&] { form->Dispatch(TNotice::ExitMenuLoop); });
  });
  form->Dispatch(TNotice::EnterMenuLoop);
}

}  // namespace

std::vector<TMenuItem*> TMenuItemList::GetItems() const {
  std::vector<TMenuItem*> items(FItems.begin(), FItems.end());
  std::erase(items, nullptr);
  return items;
}

void TMenuItemList::Add(TMenuItem* item) {
  // Destroyed items leave null entries behind. GetItems skips them in its copy, and this removes
  // them from the list itself.
  std::erase(FItems, nullptr);
  FItems.emplace_back(item);
  item->FMenu = this;
}

TMenuItem* TMenuItemList::Add(const AnsiString& caption, TNotifyEvent onClick) {
  TMenuItem* item = Create<TMenuItem>();
  item->Caption = caption;
  item->OnClick = std::move(onClick);
  Add(item);
  return item;
}

bool TMenuItemList::InsertChild(TComponent* child) {
  auto* item = dynamic_cast<TMenuItem*>(child);
  if (item) Add(item);
  return item != nullptr;
}

std::vector<TComponent*> TMenuItemList::GetChildren() const {
  const std::vector<TMenuItem*> items = GetItems();
  return {items.begin(), items.end()};
}

const TClassInfo& TMenuItem::Class() {
  static const TClassInfo info = Publish<TMenuItem>("TMenuItem", TComponent::Class())
                                     .Field("Caption", &TMenuItem::Caption, "")
                                     .Field("Checked", &TMenuItem::Checked, false)
                                     .Field("Enabled", &TMenuItem::Enabled, true)
                                     .Field("RadioItem", &TMenuItem::RadioItem, false)
                                     .Field("Visible", &TMenuItem::Visible, true)
                                     .Field("OnClick", &TMenuItem::OnClick);
  return info;
}

void TMenuItem::Click() {
  if (Enabled) Fire(OnClick, this);
}

int TMenuItem::GetMenuIndex() const {
  if (!FMenu) return -1;
  const std::vector<TMenuItem*> items = FMenu->GetItems();
  return static_cast<int>(std::ranges::find(items, this) - items.begin());
}

void TMenuItem::Check() {
  if (RadioItem && FMenu) {
    // With radio items A (checked) and B and a checked plain item C, B.Check() clears A, leaves C
    // alone and then checks B.
    for (TMenuItem* item : FMenu->GetItems()) item->Checked = item->Checked && !item->RadioItem;
  }
  Checked = true;
}

const TClassInfo& TPopupMenu::Class() {
  RegisterClasses<TMenuItem>();
  static const TClassInfo info =
      Publish<TPopupMenu>("TPopupMenu", TComponent::Class()).Field("OnPopup", &TPopupMenu::OnPopup);
  return info;
}

void TPopupMenu::Popup(TPoint position) {
  if (!Fire(OnPopup, this)) return;
  auto menu = std::make_unique<QMenu>(QApplication::activeWindow());
  Fill(*menu, *this);
  // Leaving before the announcement means no EnterMenuLoop goes out without a menu whose closing
  // sends ExitMenuLoop.
  if (menu->isEmpty()) return;

  ReleaseCapture();
  AnnounceMenuLoop(*menu);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // popup() returns at once, so the menu must outlive this call: Qt deletes it on close.
  menu.release()->popup(ToQt(position));
}
