/*
 * Keeps the items and the chosen index in the control and copies them to a Qt group box whenever
 * either changes, so the control can be set up before it has a widget. SetItems goes through
 * SetItemIndex, which limits the index and then calls FillWidget. A click goes the other way: the
 * Qt button has already changed, so only FItemIndex is updated.
 */
#include "platform/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

// Qt would take an ampersand for an access key.
QString Literal(const AnsiString& text) { return ToQt(text).replace("&", "&&"); }

bool IsArrow(TKey key) { return vkLeft <= key && key <= vkDown; }

// The group has the focus as a whole, so its buttons take none.
class TRadioBox : public QGroupBox {
 public:
  TRadioBox() {
    FColumn.setContentsMargins(6, 0, 2, 0);
    FColumn.setSpacing(0);
    FColumn.setSizeConstraint(QLayout::SetNoConstraint);
  }

  void Show(const TStringList& items, int chosen) {
    const int count = static_cast<int>(items.size());
    while (Buttons.buttons().size() > count) delete Buttons.buttons().back();
    Buttons.setExclusive(false);  // so that none can be chosen
    for (int i = 0; i < count; ++i) {
      // Ids run from 0 without gaps, as buttons are added and removed at the end, so an id is also
      // the index of its item.
      if (!Buttons.button(i)) AddButton(i);
      Buttons.button(i)->setText(Literal(items[i]));
      Buttons.button(i)->setChecked(i == chosen);
    }
    Buttons.setExclusive(true);
  }

  QButtonGroup Buttons;

 private:
  void AddButton(int id) {
    auto* button = new QRadioButton(this);
    button->setFocusPolicy(Qt::NoFocus);
    FColumn.addWidget(button);
    Buttons.addButton(button, id);
  }

  QVBoxLayout FColumn{this};
};

}  // namespace

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner) {
  ControlStyle = {};
  SetSize({185, 105});
  SetTabStop(true);
}

const TClassInfo& TRadioGroup::Class() {
  using T = TRadioGroup;
  static const TClassInfo info =
      Publish<T>("TRadioGroup", TWinControl::Class())
          .Republish({"Anchors", "Caption", "Enabled", "Font", "ParentFont", "TabOrder", "Visible"})
          .Property("Items", &T::GetItems, &T::SetItems, {})
          .Property("ItemIndex", &T::GetItemIndex, &T::SetItemIndex, -1);
  return info;
}

void TRadioGroup::SetItems(const TStringList& items) {
  FItems = items;
  // Limits the old index anew to the new list: index 4 with three items left becomes 2.
  SetItemIndex(FItemIndex);
}

void TRadioGroup::SetItemIndex(int index) {
  // With no items the upper limit is -1 as well, so nothing is chosen.
  FItemIndex = std::clamp(index, -1, GetItemCount() - 1);
  FillWidget();
}

void TRadioGroup::CMWantSpecialKey(TCMWantSpecialKey& message) {
  message.Result = IsArrow(message.Key);
}

void TRadioGroup::KeyDown(TKey& key, TShiftState shift) {
  if (!IsArrow(key) || FItems.empty()) return TWinControl::KeyDown(key, shift);
  const int count = GetItemCount();
  const bool forwards = key == vkRight || key == vkDown;
  // With three items, right from 2 gives 3 % 3 = 0, and left from 0 gives 2. With none chosen,
  // left counts from 0 and gives 2, while right gives 0.
  SetItemIndex((forwards ? FItemIndex + 1 : std::max(FItemIndex, 0) + count - 1) % count);
  key = vkNone;
}

std::unique_ptr<TNativeWindow> TRadioGroup::CreateNativeWindow() {
  auto box = std::make_unique<TRadioBox>();
  QObject::connect(&box->Buttons, &QButtonGroup::idClicked, [group = TWeak(this)](int index) {
    if (!group) return;
    group->FItemIndex = index;
    Guarded([&] { group->SetFocus(); });
  });
  return std::make_unique<TNativeWindow>(*this, std::move(box));
}

void TRadioGroup::FillWidget() {
  if (!HandleAllocated()) return;
  auto* box = static_cast<TRadioBox*>(GetNativeWindow()->GetWidget());
  box->setTitle(Literal(GetCaption()));
  box->setFont(ToQt(GetFont()));
  box->Show(FItems, FItemIndex);
}
