#include "controls/KVGradCustomControl.h"

#include "controls/skin/UsualProperties.h"

const TClassInfo& TKVGradCustomControl::Class() {
  using T = TKVGradCustomControl;
  static const TClassInfo info = WithUsualProperties(
      Publish<T>("TKVGradCustomControl", TSkinned::Class())
          .Republish({"ColorFace", "ColorGrad", "ColorDark", "ColorLight"})
          .Property("ColorBorder", &T::GetColorBorder, &T::SetColorBorder, clWhite)
          .Property("GradientKind", &T::GetGradKind, &T::SetGradKind, GradKind::gVertical)
          .Property("BorderKind", &T::GetBorderKind, &T::SetBorderKind, BorderKind::bNone)
          .Property("Transparent", &T::GetTransparent, &T::SetTransparent, true)
          .Republish({"AlignDisabled", "Caption"}));
  return info;
}

void TKVGradCustomControl::BuildBmp(TBitmap* bitmap) const {
  if (FTransparent) return;
  DrawSkin(bitmap->GetCanvas(), GetClientRect(), {FColors, FGradKind, FBorderKind}, GetBevels());
}
