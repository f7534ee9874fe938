// A top-level window. A descendant reads its form file first thing in its constructor, with
// ReadFormResource; a form starts hidden.
#pragma once

#include <array>

#include "platform/ui/ModalResult.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/model/FormFile.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
constexpr auto EnumNames(TFormBorderStyle) {
  return std::array{"bsNone", "bsSingle", "bsSizeable", "bsDialog"};
}

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = TSet<TBorderIcon>;
constexpr auto EnumNames(TBorderIcon) {
  return std::array{"biSystemMenu", "biMinimize", "biMaximize"};
}

enum TPosition { poDesigned, poScreenCenter };
constexpr auto EnumNames(TPosition) { return std::array{"poDesigned", "poScreenCenter"}; }

class TForm : public TCustomControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Hides the form. Closing the main form ends the message loop, and a modal one answers mrCancel.
  void Close();
  // Shows the form, with all others blocked, until ModalResult is set to something.
  TModalResult ShowModal();
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result);

  // These three are read each time the form is shown.
  TFormBorderStyle BorderStyle = bsSizeable;
  TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition Position = poDesigned;

  TNotifyEvent OnShow;
  TNotifyEvent OnPaint;
  TNotifyEvent OnClose;

 protected:
  void Paint() override;
  void CMVisibleChanged() override;
  void CMTextChanged() override;

 private:
  bool StandsAlone() const override { return true; }
  void PrepareWindow();

  TModalResult FModalResult = mrNone;
  bool FModal = false;
};

// The top-level form that holds the control, if any.
TForm* GetParentForm(TControl* control);
