#include "controls/KVGradButton.h"

#include <utility>

#include "platform/ui/Form.h"
#include "platform/ui/model/Publish.h"

namespace {

using Look = TKVGradButton::Look;

struct TLookDefaults {
  Look Which;
  const char* Name;
  TSkinColors Colors;
};

// Down swaps the gradient and the edges of Up, which makes it look sunken.
constexpr TLookDefaults kLooks[] = {
    {Look::Up,
     "Up",
     {.Face = clGradientInactiveCaption,
      .Grad = clActiveCaption,
      .Dark = cl3DDkShadow,
      .Light = clGradientActiveCaption}},
    {Look::Down,
     "Down",
     {.Face = clActiveCaption,
      .Grad = clGradientInactiveCaption,
      .Dark = clGradientActiveCaption,
      .Light = cl3DDkShadow}},
    {Look::Over,
     "Over",
     {.Face = clBtnFace,
      .Grad = clActiveCaption,
      .Dark = cl3DDkShadow,
      .Light = clGradientActiveCaption}},
    {Look::Disabled,
     "Disabled",
     {.Face = clGradientInactiveCaption,
      .Grad = clInactiveCaption,
      .Dark = clGradientInactiveCaption,
      .Light = clInactiveCaption,
      .Border = clInactiveBorder,
      .Text = clInactiveCaptionText}},
};

constexpr TNamedRole kRoles[] = {{"Border", &TSkinColors::Border}, {"Dark", &TSkinColors::Dark},
                                 {"Face", &TSkinColors::Face},     {"Grad", &TSkinColors::Grad},
                                 {"Light", &TSkinColors::Light},   {"Text", &TSkinColors::Text}};

}  // namespace

AnsiString StripAccelChars(AnsiString text) {
  std::erase(text, '&');
  return text;
}

TKVGradButton::TKVGradButton(TComponent* owner) : TCustomControl(owner) {
  for (const TLookDefaults& look : kLooks) FFaces[Index(look.Which)].Colors = look.Colors;
  SetSize({100, 25});
  SetTabStop(true);
}

const TClassInfo& TKVGradButton::Class() {
  using T = TKVGradButton;
  static const TClassInfo info = []() -> TClassInfo {
    Publish<T> table("TKVGradButton", TCustomControl::Class());
    for (const TLookDefaults& defaults : kLooks) {
      for (const TNamedRole& named : kRoles) {
        const Look look = defaults.Which;
        const TColorRole role = named.Role;
        table.Property(
            AnsiString("Color") + defaults.Name + named.Name,
            [=](const T& button) { return button.GetColors(look).*role; },
            [=](T& button, TColor color) { button.Recolor(look, role, color); },
            defaults.Colors.*role);
      }
    }
    return table.Property("ColorFocusRect", &T::GetColorFocusRect, &T::SetColorFocusRect, clBlack)
        .Field("ModalResult", &T::ModalResult, mrNone)
        .Republish({"Action", "Align", "Anchors", "BiDiMode", "Caption", "Constraints",
                    "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode",
                    "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                    "Visible"})
        .Republish({"OnClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter",
                    "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                    "OnMouseUp", "OnStartDock", "OnStartDrag"});
  }();
  return info;
}

void TKVGradButton::Recolor(Look look, TColorRole role, TColor color) {
  Face& face = FFaces[Index(look)];
  if (!Change(face.Colors.*role, color)) return;
  face.Stale = true;
  if (look == GetShownLook()) ShowChange();
}

void TKVGradButton::SetColorFocusRect(TColor color) {
  if (Change(FColorFocusRect, color)) RebuildLooks();
}

// Each look is drawn anew when it is next shown.
void TKVGradButton::RebuildLooks() {
  for (Face& face : FFaces) face.Stale = true;
  ShowChange();
}

void TKVGradButton::ShowChange() { HandleAllocated() ? Paint() : Invalidate(); }

void TKVGradButton::Paint() {
  if (GetClientSize().IsEmpty()) return;
  const Look look = GetShownLook();
  Face& face = FFaces[Index(look)];
  if (face.Stale || face.Picture.GetSize() != GetClientSize()) BuildBmp(look, &face.Picture);
  face.Stale = false;
  GetCanvas()->Draw({}, face.Picture);
}

void TKVGradButton::BuildBmp(Look look, TBitmap* bitmap) const {
  const Colors& colors = GetColors(look);
  bitmap->SetSize(GetClientSize());
  TCanvas* canvas = bitmap->GetCanvas();
  DrawFace(canvas, bitmap->GetRect(), GradKind::gVertical, colors);
  DrawOutline(canvas, bitmap->GetRect(), colors.Border);
  DrawFrame3D(canvas, ExpandRect(bitmap->GetRect(), -1), colors.Dark, colors.Light);
  DrawCaption(bitmap, StripAccelChars(GetCaption()), colors.Grad, colors.Text);
  if (FFocused && look != Look::Disabled) DrawFocusRect(bitmap);
}

void TKVGradButton::DrawCaption(TBitmap* bitmap, const AnsiString& text, TColor shadow,
                                TColor textColor) const {
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->Font = GetFont();
  const TRect box = bitmap->GetRect();
  const TSize extent = canvas->TextExtent(text);
  const TPoint at = box.Center() - TPoint{extent.Width / 2, extent.Height / 2};
  DrawShadowedCaption(canvas, box, at, text, shadow, textColor);
  canvas->Brush.SetStyle(bsSolid);
}

void TKVGradButton::DrawFocusRect(TBitmap* bitmap) const {
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->SetColors(FColorFocusRect);
  canvas->Brush.SetStyle(bsClear);
  canvas->RoundRect(ExpandRect(bitmap->GetRect(), -3), {5, 5});
  canvas->Brush.SetStyle(bsSolid);
}

void TKVGradButton::Click() {
  if (!GetEnabled()) return;
  if (TForm* form = GetParentForm(this)) form->SetModalResult(ModalResult);
  TCustomControl::Click();
}

// The left column and the top row count as outside.
bool TKVGradButton::IsInside(TPoint point) const {
  return TRect{1, 1, GetWidth(), GetHeight()}.Contains(point);
}

void TKVGradButton::SetState(ButtonState state) {
  if (Change(FState, state)) Paint();
}

void TKVGradButton::MouseDown(TMouseButton button, TShiftState shift, TPoint position) {
  const TWeak<TControl> alive(this);
  TCustomControl::MouseDown(button, shift, position);
  if (!alive || !GetEnabled() || button != mbLeft) return;
  FPressed = true;
  SetState(bstDown);
}

void TKVGradButton::MouseMove(TShiftState shift, TPoint position) {
  const TWeak<TControl> alive(this);
  TCustomControl::MouseMove(shift, position);
  if (!alive || !GetEnabled()) return;
  const ButtonState inside = FPressed ? bstDown : bstOver;
  SetState(IsInside(position) ? inside : bstUp);
}

void TKVGradButton::MouseUp(TMouseButton button, TShiftState shift, TPoint position) {
  const TWeak<TControl> alive(this);
  TCustomControl::MouseUp(button, shift, position);
  if (!alive || button != mbLeft) return;
  // A press ends even if the button has been disabled meanwhile, as its own click may do.
  const bool wasPressed = std::exchange(FPressed, false);
  if (wasPressed || GetEnabled()) SetState(IsInside(position) ? bstOver : bstUp);
}

void TKVGradButton::CMMouseLeave() {
  if (GetEnabled()) SetState(bstUp);
}

void TKVGradButton::WMSetFocus() {
  FFocused = true;
  RebuildLooks();
}

void TKVGradButton::WMKillFocus() {
  FFocused = false;
  RebuildLooks();
}
