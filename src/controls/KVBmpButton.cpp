#include "controls/KVBmpButton.h"

#include "controls/skin/Skin.h"
#include "platform/ui/model/Publish.h"

TKVBmpButton::TKVBmpButton(TComponent* owner) : TCustomControl(owner) {
  for (TBitmap& glyph : FGlyphs) glyph.SetTransparent(true);
  SetSize({25, 25});
}

const TClassInfo& TKVBmpButton::Class() {
  using T = TKVBmpButton;
  static const TClassInfo info =
      Publish<T>("TKVBmpButton", TCustomControl::Class())
          .Field("AutoSize", &T::AutoSize, true)
          .Property("GlyphUp", &T::GetGlyphUp, &T::SetGlyphUp)
          .Property("GlyphDown", &T::GetGlyphDown, &T::SetGlyphDown)
          .Property("GlyphOver", &T::GetGlyphOver, &T::SetGlyphOver)
          .Republish({"OnClick", "Action", "Align", "Anchors", "ShowHint", "Visible", "Enabled"});
  return info;
}

void TKVBmpButton::Loaded() {
  FLoadedBounds = GetBoundsRect();
  TCustomControl::Loaded();
}

void TKVBmpButton::SetGlyph(State state, const TBitmap& glyph) {
  FGlyphs[state] = glyph;
  FGlyphs[state].SetTransparent(true);
  // No glyph is no size to take: a form file holds the empty glyphs too.
  if (state == kUp && AutoSize && !glyph.IsEmpty()) SetSize(glyph.GetSize());
  if (state == FState) RepaintOverParent();
}

void TKVBmpButton::Paint() {
  const TBitmap& glyph = FGlyphs[GetEnabled() ? FState : kUp];
  if (glyph.IsEmpty()) {
    DrawOutline(GetCanvas(), GetClientRect(), clBlack);
  } else {
    GetCanvas()->Draw({}, glyph);
  }
}

void TKVBmpButton::RepaintOverParent() {
  Invalidate();
  if (!IsShowing()) return;
  const TWeak<TControl> alive(this);
  if (TWinControl* parent = GetParent()) {
    parent->InvalidateRect(FLoadedBounds.value_or(GetBoundsRect()));
    parent->Update();
  }
  if (alive) Update();
}

void TKVBmpButton::ShowState(State state) {
  FState = state;
  RepaintOverParent();
}

void TKVBmpButton::WMMouseMove(const TWMMouse&) {
  FMouseInside = true;
  if (FState == kUp && GetEnabled()) ShowState(kOver);
}

void TKVBmpButton::CMMouseLeave() {
  if (!GetEnabled()) return;
  FMouseInside = false;
  ShowState(kUp);
}

void TKVBmpButton::WMLButtonDown(const TWMMouse&) { ShowState(kDown); }

// Any release over the button is a click, wherever the press was.
void TKVBmpButton::WMLButtonUp(const TWMMouse&) {
  ReleaseCapture();
  FState = FMouseInside ? kOver : kUp;
  const TWeak<TControl> alive(this);
  Click();
  if (alive) RepaintOverParent();
}
