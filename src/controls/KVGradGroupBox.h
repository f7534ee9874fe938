// A container whose window is cut to a caption tab over a framed body.
#pragma once

#include "controls/skin/Skin.h"
#include "platform/ui/WinControl.h"

// Paints from two skins, one for the body and one for the tab. Each colour or gradient setter
// hands the one skin field it changes to Restyle, which asks for a repaint when the value differs
// and draws nothing itself. The two Build methods take the bitmap to draw on from their caller and
// leave the control unchanged.
class TKVGradGroupBox : public TCustomControl {
 public:
  explicit TKVGradGroupBox(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  TColor GetColorBackgroundFace() const { return FBody.Colors.Face; }
  void SetColorBackgroundFace(TColor color) { Restyle(FBody.Colors.Face, color); }
  TColor GetColorBackgroundGrad() const { return FBody.Colors.Grad; }
  void SetColorBackgroundGrad(TColor color) { Restyle(FBody.Colors.Grad, color); }
  TColor GetBoarderColor() const { return FBody.Colors.Border; }
  void SetBoarderColor(TColor color) { Restyle(FBody.Colors.Border, color); }
  GradKind GetGradKind() const { return FBody.Fill; }
  void SetGradKind(GradKind kind) { Restyle(FBody.Fill, kind); }

  TColor GetColorCaptionFace() const { return FTab.Colors.Face; }
  void SetColorCaptionFace(TColor color) { Restyle(FTab.Colors.Face, color); }
  TColor GetColorCaptionGrad() const { return FTab.Colors.Grad; }
  void SetColorCaptionGrad(TColor color) { Restyle(FTab.Colors.Grad, color); }
  TColor GetCaptionBoarderColor() const { return FTab.Colors.Border; }
  void SetCaptionBoarderColor(TColor color) { Restyle(FTab.Colors.Border, color); }
  GradKind GetCaptionGradKind() const { return FTab.Fill; }
  void SetCaptionGradKind(GradKind kind) { Restyle(FTab.Fill, kind); }

  void BuildBmpBackground(TBitmap* bitmap) const;
  void BuildBmpCaption(TBitmap* bitmap) const;
  // The body and the tab as they were last painted.
  TRegion BuildRgn() const;

 protected:
  void Paint() override;
  // Erases nothing, which avoids flicker before Paint; so Paint has to cover whatever part of the
  // window is shown.
  void WMEraseBkgnd() override {}
  void CMTextChanged() override { Invalidate(); }

 private:
  // Both skins start from this one value, so the body and the tab look alike until a setter
  // changes one of them.
  static constexpr TSkin kInitialSkin{
      .Colors = {.Face = clBtnShadow, .Grad = clBtnFace, .Border = clWhite},
      .Border = BorderKind::bSolid};

  // The field has to be a reference into FBody or FTab, as a copy would leave the skin as it was.
  template <class Value>
  void Restyle(Value& field, Value value) {
    if (Change(field, value)) Invalidate();
  }

  TSkin FBody = kInitialSkin;
  TSkin FTab = kInitialSkin;
  TBitmap FBmpBackground;
  TBitmap FBmpCaption;
};
