// A container on a gradient, with a panel's bevels in the skin's colours. It shows no caption.
#pragma once

#include "controls/skin/Skinned.h"

class TKVGradPanel : public TSkinned<TCustomPanel> {
 public:
  explicit TKVGradPanel(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  GradDir GetGradDir() const { return FGradDir; }
  void SetGradDir(GradDir direction);

  void BuildBmp(TBitmap* bitmap) const;

 protected:
  void Paint() override;
  void SkinChanged() override;

 private:
  // Drawn anew for a size, a colour or a direction only: other bevels show from the next of those.
  TBitmap FBmp;
  GradDir FGradDir = GradDir::gVertical;
};
