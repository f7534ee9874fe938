/*
 * Sets up the sectored model of TStandAloneDial through the traits and flags given to the base
 * constructor, then republishes the base's properties with its own defaults and its own names for
 * the modes.
 */
#include "gauges/dial/KVGaugeTwo.h"

#include "gauges/dial/PublishDial.h"

TKVGaugeTwo::TKVGaugeTwo(TComponent* owner)
    : TStandAloneDial(owner,
                      {.Traits = {.Steps = kCoarseDialSteps,
                                  .Face = TDialFaceStyle::Sectored,
                                  .Pixels = kPixels,
                                  .MarkerRedrawsAll = true,
                                  .TickColorWaitsInDesigner = true,
                                  .ReadoutSwitchDrawsWhileLoading = true},
                       .InitialSize = 200,
                       .PushesOtherEnd = false,
                       .HoverSelects = false,
                       .PaintsAtOnce = false},
                      std::make_unique<TNeedleTwo>(owner)) {
  // Twice the usual 0.075: a resize area of 200 gives labels 30 high instead of 15.
  FSettings.LabelFont.Ratio = 0.15;
}

const TClassInfo& TKVGaugeTwo::Class() {
  static const TClassInfo info = []() -> TClassInfo {
    Publish<TKVGaugeTwo> table("TKVGaugeTwo", TStandAloneDial::Class());
    table.Default("BorderSize", 0).Default("ColorSelectOff", clTeal);
    DeclareDefault(table, clBlack,
                   {"ColorBackground", "ColorHiCaution", "ColorHiDanger", "ColorTickMarks",
                    "ColorAlarmOn", "ColorGrip", "MarkerColor", "ColorCaption"});
    TClassInfo published = table;
    // Only the names change. gm2Full and gm2Half equal gmFull and gmHalf, so the names must keep
    // that order.
    published.Amend("Mode", [](TProperty& mode) { mode.Members = {"gm2Full", "gm2Half"}; });
    return published;
  }();
  return info;
}
