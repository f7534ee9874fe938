// Gives a control class the four colours of a gradient face with 3-D edges.
#pragma once

#include "controls/skin/Skin.h"
#include "platform/ui/model/Publish.h"

template <class Base>
class TSkinned : public Base {
 public:
  using Base::Base;

  // Offers the four colours.
  static const TClassInfo& Class() {
    using T = TSkinned;
    constexpr TSkinColors kUsual;
    static const TClassInfo info =
        Publish<T>("TSkinned", Base::Class())
            .OfferTheRest()
            .Property("ColorFace", &T::GetColorFace, &T::SetColorFace, kUsual.Face)
            .Property("ColorGrad", &T::GetColorGrad, &T::SetColorGrad, kUsual.Grad)
            .Property("ColorDark", &T::GetColorDark, &T::SetColorDark, kUsual.Dark)
            .Property("ColorLight", &T::GetColorLight, &T::SetColorLight, kUsual.Light);
    return info;
  }

  TColor GetColorFace() const { return FColors.Face; }
  void SetColorFace(TColor color) { Restyle(FColors.Face, color); }
  TColor GetColorGrad() const { return FColors.Grad; }
  void SetColorGrad(TColor color) { Restyle(FColors.Grad, color); }
  TColor GetColorDark() const { return FColors.Dark; }
  void SetColorDark(TColor color) { Restyle(FColors.Dark, color); }
  TColor GetColorLight() const { return FColors.Light; }
  void SetColorLight(TColor color) { Restyle(FColors.Light, color); }

 protected:
  // A control that keeps its background in a bitmap draws it anew here.
  virtual void SkinChanged() { this->Invalidate(); }

  // Stores a property that the background depends on.
  template <class Value>
  void Restyle(Value& field, const Value& value) {
    if (Change(field, value)) SkinChanged();
  }

  TSkinColors FColors;
};
