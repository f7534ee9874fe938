/*
 * Sets up one model of TStandAloneDial by passing its traits and behaviour flags to the base
 * constructor, then adds its own default values to the property table inherited from that base.
 */
#include "gauges/dial/Gauge.h"

#include "gauges/dial/PublishDial.h"

RGauge::RGauge(TComponent* owner)
    : TStandAloneDial(owner,
                      {.Traits = {.Pixels = kPixels},
                       .InitialSize = 320,
                       .PushesOtherEnd = true,
                       .HoverSelects = true,
                       .PaintsAtOnce = true},
                      std::make_unique<TNeedle>(owner)) {
  // Written straight to the settings, so the marker setter does not run during construction.
  FSettings.ShowMarker = true;
}

const TClassInfo& RGauge::Class() {
  static const TClassInfo info = []() -> TClassInfo {
    // The table starts from a copy of the base's, so the defaults below apply to this class and
    // leave TStandAloneDial's own table as it was.
    Publish<RGauge> table("RGauge", TStandAloneDial::Class());
    table.Default("MaximumValue", 8.0)
        .Default("BorderSize", 5)
        .Default("ColorBackground", clSilver)
        .Default("ColorHiCaution", clYellow)
        .Default("ColorCaption", clBackground)
        .Default("ColorSelectOff", clGray);
    DeclareDefault(table, clRed, {"ColorHiDanger", "ColorAlarmOn"});
    DeclareDefault(table, clWhite, {"ColorTickMarks", "ColorGrip", "MarkerColor"});
    return table;
  }();
  return info;
}
