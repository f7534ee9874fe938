// A self-painting control with an outer and an inner bevel, whose background is never erased.
#pragma once

#include "controls/skin/Skin.h"
#include "platform/ui/WinControl.h"

class TBevelledControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;

  // Offers the three properties below.
  static const TClassInfo& Class();

  const TBevels& GetBevels() const { return FBevels; }
  TBevelCut GetBevelInner() const { return FBevels.Inner; }
  void SetBevelInner(TBevelCut cut);
  TBevelCut GetBevelOuter() const { return FBevels.Outer; }
  void SetBevelOuter(TBevelCut cut);
  int GetBevelWidth() const { return FBevels.Width; }
  void SetBevelWidth(int width);  // refuses less than 1

 protected:
  virtual void BevelsChanged() { Invalidate(); }
  void WMEraseBkgnd() override {}

 private:
  TBevels FBevels;
};
