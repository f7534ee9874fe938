// One line of text on a gradient strip. It starts transparent, which hides the strip.
#pragma once

#include "controls/skin/Skin.h"
#include "platform/widgets/Label.h"

class TKVGradLabel : public TCustomLabel {
 public:
  explicit TKVGradLabel(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  TColor GetColorFace() const { return FColors.Face; }
  void SetColorFace(TColor color);
  TColor GetColorGrad() const { return FColors.Grad; }
  void SetColorGrad(TColor color);
  GradDir GetGradDir() const { return FGradDir; }
  void SetGradDir(GradDir direction);
  // Places the text only; unlike a plain label's, it has no say in how AutoSize moves the edges.
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);

  void BuildBmp(TBitmap* bitmap) const;

 protected:
  void Paint() override;

 private:
  void Rebuild();

  TBitmap FBmp;
  TSkinColors FColors;
  GradDir FGradDir = GradDir::gHorizontal;
  TAlignment FAlignment = taLeftJustify;
};
