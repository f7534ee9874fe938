/*
 * Draws gradient and bevels into a bitmap that is kept between paints and copied to the canvas by
 * Paint. SkinChanged redraws the bitmap at once, whereas Paint does so when the client area's size
 * no longer matches.
 */
#include "controls/KVGradPanel.h"

#include "controls/skin/UsualProperties.h"

TKVGradPanel::TKVGradPanel(TComponent* owner) : TSkinned(owner) { SetSize({100, 100}); }

const TClassInfo& TKVGradPanel::Class() {
  using T = TKVGradPanel;
  // The bevels are loaded before the colours, whose setters draw them.
  static const TClassInfo info = WithUsualProperties(
      Publish<T>("TKVGradPanel", TSkinned::Class())
          .Republish({"Alignment", "BevelInner", "BevelOuter", "BevelWidth", "Locked"})
          .Republish({"ColorFace", "ColorGrad", "ColorDark", "ColorLight"})
          .Property("GradientDirection", &T::GetGradDir, &T::SetGradDir, GradDir::gVertical));
  return info;
}

void TKVGradPanel::SetGradDir(GradDir direction) {
  FGradDir = direction;
  SkinChanged();
}

// Invalidate just asks for a later paint, which then finds the bitmap already redrawn.
void TKVGradPanel::SkinChanged() {
  BuildBmp(&FBmp);
  Invalidate();
}

void TKVGradPanel::BuildBmp(TBitmap* bitmap) const {
  bitmap->SetSize(GetClientSize());
  // The bevels are read at the time of drawing and become part of the bitmap.
  DrawSkin(bitmap->GetCanvas(), bitmap->GetRect(), {FColors, ToGradKind(FGradDir)},
           {GetBevelOuter(), GetBevelInner(), GetBevelWidth()});
}

void TKVGradPanel::Paint() {
  if (FBmp.GetSize() != GetClientSize()) BuildBmp(&FBmp);
  GetCanvas()->Draw({}, FBmp);
}
