#include "platform/ui/Form.h"

#include <QApplication>
#include <QScopeGuard>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/Keyboard.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

Qt::WindowFlags FlagsOf(TFormBorderStyle style, TBorderIcons icons) {
  Qt::WindowFlags flags = style == bsDialog ? Qt::Dialog : Qt::Window;
  if (style == bsNone) return flags | Qt::FramelessWindowHint;

  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style == bsDialog) return flags;
  flags.setFlag(Qt::WindowMinimizeButtonHint, icons.Contains(biMinimize));
  return flags.setFlag(Qt::WindowMaximizeButtonHint, icons.Contains(biMaximize));
}

}  // namespace

TForm::TForm(TComponent* owner) : TCustomControl(owner) {
  ControlStyle.Include(csAcceptsControls);
  Hide();
  SetSize({320, 240});
  SetColor(clBtnFace);
  SetParentFont(false);
}

// The controls go while their form is still a form: some store their settings as they die.
TForm::~TForm() {
  BeginDestruction();
  DestroyComponents();
}

const TClassInfo& TForm::Class() {
  static const TClassInfo info =
      Publish<TForm>("TForm", TCustomControl::Class())
          .Field("BorderIcons", &TForm::BorderIcons, {biSystemMenu, biMinimize, biMaximize})
          .Field("BorderStyle", &TForm::BorderStyle, bsSizeable)
          .Property("ClientWidth", &TForm::GetWidth, &TForm::SetWidth)
          .Property("ClientHeight", &TForm::GetHeight, &TForm::SetHeight)
          .StoredIf("Width", [](const TForm&) { return false; })
          .StoredIf("Height", [](const TForm&) { return false; })
          .Field("Position", &TForm::Position, poDesigned)
          .Republish({"Caption", "Color", "Constraints", "Font", "PopupMenu", "ShowHint"})
          .Republish(
              {"OnClick", "OnKeyDown", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"})
          .Field("OnClose", &TForm::OnClose)
          .Field("OnPaint", &TForm::OnPaint)
          .Field("OnShow", &TForm::OnShow);
  return info;
}

void TForm::Close() {
  if (FModal) return SetModalResult(mrCancel);
  if (!Fire(OnClose, this)) return;
  if (Application().GetMainForm() == this) Application().Terminate();
  Hide();
}

TModalResult TForm::ShowModal() {
  const TWeak<TForm> self = this;
  ReleaseCapture();
  Hide();
  FModalResult = mrNone;
  FModal = true;
  // Whatever a handler throws, the other forms must not stay blocked.
  const auto unblock = qScopeGuard([&] {
    if (!self) return;
    FModal = false;
    Hide();
  });
  Show();
  Application().RunWhile([&] { return self && FModalResult == mrNone && GetVisible(); });
  if (!self) return mrCancel;

  const TModalResult result = FModalResult == mrNone ? mrCancel : FModalResult;
  FModal = false;
  Close();
  return result;
}

void TForm::SetModalResult(TModalResult result) { FModalResult = result; }

void TForm::CMVisibleChanged() {
  const TWeak<TForm> self = this;
  const bool opening = GetVisible() && !GetParent();
  if (opening) PrepareWindow();
  // The form counts as visible by now, so its window has to appear even if the handler fails.
  if (self && GetVisible()) Guarded([this] { Fire(OnShow, this); });
  if (self) TCustomControl::CMVisibleChanged();
  if (self && opening && !GetNativeWindow()->GetWidget()->focusWidget()) {
    Keyboard().FocusNextTabStop(*this, true);
  }
}

void TForm::PrepareWindow() {
  const TWeak<TForm> self = this;
  if (Position == poScreenCenter) {
    const TPoint corner = Screen().GetWorkArea().Center() - GetClientRect().Center();
    SetBoundsRect(TRect::At(corner, GetClientSize()));
  }
  if (self) HandleNeeded();
  if (!self) return;
  QWidget* widget = GetNativeWindow()->GetWidget();
  widget->setWindowFlags(FlagsOf(BorderStyle, BorderIcons));
  widget->setWindowModality(FModal ? Qt::ApplicationModal : Qt::NonModal);
  widget->setWindowTitle(ToQt(GetCaption()));
  GetNativeWindow()->SetResizable(BorderStyle == bsSizeable);
}

void TForm::CMTextChanged() {
  if (HandleAllocated()) GetNativeWindow()->GetWidget()->setWindowTitle(ToQt(GetCaption()));
}

void TForm::Paint() { Fire(OnPaint, this); }

TForm* GetParentForm(TControl* control) {
  TWinControl* window = NearestWindow(control);
  return window ? dynamic_cast<TForm*>(window->GetRoot()) : nullptr;
}
