/*
 * Wraps the gear dialog in a component that builds a new selector for each Execute, lends it the
 * runs and texts, and takes over its choices when it is confirmed.
 */
#include "rungraph/gears/GearCheck.h"

#include "platform/ui/model/Publish.h"

TGearCheck::TGearCheck(TComponent* owner) : TComponent(owner) {
  const TGearTexts defaults;
  Texts = {defaults.Title, defaults.Gear, defaults.GearRatio, defaults.Drum, defaults.OK};
}

const TClassInfo& TGearCheck::Class() {
  static const TClassInfo info = Publish<TGearCheck>("TGearCheck", TComponent::Class());
  return info;
}

bool TGearCheck::Execute() {
  FChoices.clear();
  TGearSelector selector(this);
  selector.MarkAsPart();
  selector.Runs = Runs;
  if (Texts.size() == 5) selector.Texts = {Texts[0], Texts[1], Texts[2], Texts[3], Texts[4]};

  // The modal loop can run code that destroys this component, so FChoices is written only while
  // alive still holds.
  const TWeak alive(this);
  try {
    if (selector.ShowModal() != mrOk || !alive) return false;
    FChoices = selector.GetChoices();
    return true;
  } catch (const std::exception&) {
    return false;  // as good as cancelled: every gear stays
  }
}
