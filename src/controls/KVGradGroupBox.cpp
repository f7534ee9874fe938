#include "controls/KVGradGroupBox.h"

#include "controls/skin/UsualProperties.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr TPoint kBodyOrigin{0, 5};
constexpr TPoint kTabOrigin{5, 0};
constexpr int kCaptionMargin = 5;

}  // namespace

TKVGradGroupBox::TKVGradGroupBox(TComponent* owner) : TCustomControl(owner) {
  ControlStyle.Include(csAcceptsControls);
  SetSize({200, 200});
  SetFont({.Color = clWhite});
}

const TClassInfo& TKVGradGroupBox::Class() {
  using T = TKVGradGroupBox;
  static const TClassInfo info = WithUsualProperties(
      Publish<T>("TKVGradGroupBox", TCustomControl::Class())
          .Property("BackgroundColorFace", &T::GetColorBackgroundFace, &T::SetColorBackgroundFace,
                    clBtnShadow)
          .Property("BackgroundColorGrad", &T::GetColorBackgroundGrad, &T::SetColorBackgroundGrad,
                    clBackground)
          .Property("BackgroundBoarderColor", &T::GetBoarderColor, &T::SetBoarderColor, clWhite)
          .Property("BackgroundGradientKind", &T::GetGradKind, &T::SetGradKind, GradKind::gVertical)
          .Property("CaptionColorFace", &T::GetColorCaptionFace, &T::SetColorCaptionFace,
                    clBtnShadow)
          .Property("CaptionColorGrad", &T::GetColorCaptionGrad, &T::SetColorCaptionGrad,
                    clBackground)
          .Property("CaptionBoarderColor", &T::GetCaptionBoarderColor, &T::SetCaptionBoarderColor,
                    clWhite)
          .Property("CaptionGradientKind", &T::GetCaptionGradKind, &T::SetCaptionGradKind,
                    GradKind::gVertical)
          .Republish({"AlignDisabled", "Caption"}));
  return info;
}

void TKVGradGroupBox::Paint() {
  if (GetWidth() <= 0) return;
  BuildBmpBackground(&FBmpBackground);
  BuildBmpCaption(&FBmpCaption);
  SetWindowRegion(BuildRgn());
  GetCanvas()->Draw(kBodyOrigin, FBmpBackground);
  GetCanvas()->Draw(kTabOrigin, FBmpCaption);
}

void TKVGradGroupBox::BuildBmpBackground(TBitmap* bitmap) const {
  bitmap->SetSize({GetWidth(), GetHeight() - kBodyOrigin.Y});
  DrawSkin(bitmap->GetCanvas(), bitmap->GetRect(), FBody, {});
}

void TKVGradGroupBox::BuildBmpCaption(TBitmap* bitmap) const {
  const TSize text = MeasureText(GetFont(), GetCaption());
  bitmap->SetSize({ClampedSum(text.Width, 2 * kCaptionMargin), text.Height});
  TCanvas* canvas = bitmap->GetCanvas();
  DrawSkin(canvas, bitmap->GetRect(), FTab, {});
  canvas->Font = GetFont();
  canvas->Brush.SetStyle(bsClear);
  canvas->TextOut({kCaptionMargin, 0}, GetCaption());
}

TRegion TKVGradGroupBox::BuildRgn() const {
  return TRegion(FBmpBackground.GetRect().Offset(kBodyOrigin)) |
         TRegion(FBmpCaption.GetRect().Offset(kTabOrigin));
}
