/*
 * Wraps a QPushButton whose clicks come in two ways: from the widget's clicked signal, and from
 * Enter through CMDialogKey. Both end in Click, which hands ModalResult to the form. Caption, font
 * and default state live in the control, and FillWidget copies them to the widget.
 */
#include "platform/widgets/Button.h"

#include <QPushButton>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Form.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  ControlStyle = {};  // the widget decides what is a click
  SetSize({75, 25});
  SetTabStop(true);
}

const TClassInfo& TButton::Class() {
  static const TClassInfo info =
      Publish<TButton>("TButton", TWinControl::Class())
          .Republish({"Anchors", "Caption", "Enabled", "Font", "ParentFont", "TabOrder", "Visible",
                      "OnClick"})
          .Property("Default", &TButton::GetDefault, &TButton::SetDefault, false)
          .Field("ModalResult", &TButton::ModalResult, mrNone);
  return info;
}

void TButton::SetDefault(bool isDefault) {
  if (Change(FDefault, isDefault)) FillWidget();
}

void TButton::Click() {
  TForm* form = GetParentForm(this);
  // The result is set before the inherited Click, so whatever that runs finds it already in place.
  if (form && ModalResult != mrNone) form->SetModalResult(ModalResult);
  TWinControl::Click();
}

bool TButton::CMDialogKey(TKey key) {
  if (key != vkReturn || !FDefault || !CanFocus()) return false;
  Click();
  return true;
}

std::unique_ptr<TNativeWindow> TButton::CreateNativeWindow() {
  auto button = std::make_unique<QPushButton>();
  // The connection holds the button weakly, so a signal that comes after its end does nothing.
  QObject::connect(button.get(), &QPushButton::clicked, [self = TWeak(this)] {
    if (self) Guarded([&] { self->Click(); });
  });
  return std::make_unique<TNativeWindow>(*this, std::move(button));
}

void TButton::FillWidget() {
  // Changes made before the widget exists aren't lost: CreateWnd calls this again and copies the
  // state as it is then.
  if (!HandleAllocated()) return;
  auto* button = static_cast<QPushButton*>(GetNativeWindow()->GetWidget());
  button->setText(ToQt(GetCaption()));
  button->setFont(ToQt(GetFont()));
  button->setDefault(FDefault);
}
