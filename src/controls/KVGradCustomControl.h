// The base of see-through controls that can have a skinned background. It paints nothing itself.
#pragma once

#include "controls/skin/BevelledControl.h"
#include "controls/skin/Skinned.h"

class TKVGradCustomControl : public TSkinned<TBevelledControl> {
 public:
  using TSkinned::TSkinned;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  TColor GetColorBorder() const { return FColors.Border; }
  void SetColorBorder(TColor color) { Restyle(FColors.Border, color); }
  GradKind GetGradKind() const { return FGradKind; }
  void SetGradKind(GradKind kind) { Restyle(FGradKind, kind); }
  BorderKind GetBorderKind() const { return FBorderKind; }
  void SetBorderKind(BorderKind kind) { Restyle(FBorderKind, kind); }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool transparent) { Restyle(FTransparent, transparent); }

  // Paints the background, unless the control is transparent. Does not size the bitmap.
  void BuildBmp(TBitmap* bitmap) const;

 protected:
  void CreateParams(TCreateParams& params) override { params.Transparent = true; }

 private:
  GradKind FGradKind = GradKind::gVertical;
  BorderKind FBorderKind = BorderKind::bNone;
  bool FTransparent = true;
};
