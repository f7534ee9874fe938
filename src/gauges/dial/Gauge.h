// The stand-alone dial with caution and danger bands and upright labels.
#pragma once

#include "gauges/dial/StandAloneDial.h"

class RGauge : public TStandAloneDial {
 public:
  explicit RGauge(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }
};
