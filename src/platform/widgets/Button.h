// A push button.
#pragma once

#include "platform/ui/ModalResult.h"
#include "platform/ui/WinControl.h"

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Enter clicks a form's default button.
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool isDefault);

  void Click() override;

  TModalResult ModalResult = mrNone;  // what a click gives the form

 protected:
  std::unique_ptr<TNativeWindow> CreateNativeWindow() override;
  void CreateWnd() override { FillWidget(); }
  void CMTextChanged() override { FillWidget(); }
  void CMFontChanged() override { FillWidget(); }
  bool CMDialogKey(TKey key) override;

 private:
  void FillWidget();

  bool FDefault = false;
};
