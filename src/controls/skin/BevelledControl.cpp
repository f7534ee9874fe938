#include "controls/skin/BevelledControl.h"

#include "platform/ui/model/Publish.h"

const TClassInfo& TBevelledControl::Class() {
  using T = TBevelledControl;
  constexpr TBevels kUsual;
  static const TClassInfo info =
      Publish<T>("TBevelledControl", TCustomControl::Class())
          .OfferTheRest()
          .Property("BevelInner", &T::GetBevelInner, &T::SetBevelInner, kUsual.Inner)
          .Property("BevelOuter", &T::GetBevelOuter, &T::SetBevelOuter, kUsual.Outer)
          .Property("BevelWidth", &T::GetBevelWidth, &T::SetBevelWidth, kUsual.Width);
  return info;
}

void TBevelledControl::SetBevelInner(TBevelCut cut) {
  if (Change(FBevels.Inner, cut)) BevelsChanged();
}

void TBevelledControl::SetBevelOuter(TBevelCut cut) {
  if (Change(FBevels.Outer, cut)) BevelsChanged();
}

void TBevelledControl::SetBevelWidth(int width) {
  if (width >= 1 && Change(FBevels.Width, width)) BevelsChanged();
}
