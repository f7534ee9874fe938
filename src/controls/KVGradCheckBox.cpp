#include "controls/KVGradCheckBox.h"

namespace {

// Whatever the font or the control's height.
constexpr int kBoxMargin = 5;
constexpr int kBoxSide = 15;
constexpr TPoint kCaptionIndent{25, 6};

}  // namespace

TKVGradCheckBox::TKVGradCheckBox(TComponent* owner) : TKVGradCustomControl(owner) {
  SetSize({120, 25});
}

const TClassInfo& TKVGradCheckBox::Class() {
  using T = TKVGradCheckBox;
  static const TClassInfo info = Publish<T>("TKVGradCheckBox", TKVGradCustomControl::Class())
                                     .Property("Checked", &T::GetChecked, &T::SetChecked, false)
                                     .Property("Layout", &T::GetLayout, &T::SetLayout, cbLeft)
                                     .Property("State", &T::GetState, &T::SetState, cbUnchecked);
  return info;
}

void TKVGradCheckBox::SetChecked(bool checked) {
  if (checked != FChecked) SetState(checked ? cbChecked : cbUnchecked);
}

void TKVGradCheckBox::SetState(CheckBoxState state) {
  if (!Change(FState, state)) return;
  if (state != cbGrayed) FChecked = state == cbChecked;
  Invalidate();
}

void TKVGradCheckBox::SetLayout(CheckBoxLayout layout) {
  if (Change(FLayout, layout)) Invalidate();
}

void TKVGradCheckBox::Click() {
  if (FState != cbGrayed) SetChecked(!FChecked);
  TKVGradCustomControl::Click();
}

void TKVGradCheckBox::BuildBmp(TBitmap* bitmap) const {
  if (GetTransparent()) return;
  bitmap->SetSize(GetClientSize());
  TKVGradCustomControl::BuildBmp(bitmap);
}

void TKVGradCheckBox::WMPaint() {
  TKVGradCustomControl::WMPaint();
  BuildBmp(&FBmp);
  if (!GetTransparent()) GetCanvas()->Draw({}, FBmp);
  DrawCaption();
  DrawBox();
}

void TKVGradCheckBox::DrawCaption() {
  TCanvas* canvas = GetCanvas();
  canvas->Brush.SetStyle(bsClear);
  canvas->Font = GetFont();
  TPoint at = kCaptionIndent;
  if (FLayout == cbRight) at.X = GetWidth() - (canvas->TextWidth(GetCaption()) + at.X);
  canvas->TextOut(at, GetCaption());
}

void TKVGradCheckBox::DrawBox() {
  const int left = FLayout == cbRight ? GetWidth() - kBoxMargin - kBoxSide : kBoxMargin;
  const TRect box = TRect::At({left, kBoxMargin}, {kBoxSide, kBoxSide});
  TCanvas* canvas = GetCanvas();
  canvas->Brush = TBrush(clWhite);
  canvas->Pen = {.Color = FState == cbGrayed ? clGray : clBlack};
  canvas->Rectangle(box);
  if (FChecked) {
    const TRect cross = TRect::At(box.TopLeft() + TPoint{2, 2}, {10, 10});
    const int from = FLayout == cbRight ? cross.Right : cross.Left;
    const int to = FLayout == cbRight ? cross.Left : cross.Right;
    canvas->Pen.Width = 2;
    canvas->Line({from, cross.Top}, {to, cross.Bottom});
    canvas->Line({from, cross.Bottom}, {to, cross.Top});
  }
  canvas->Pen = {};
}
