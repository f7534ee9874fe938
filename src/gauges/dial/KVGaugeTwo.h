// The stand-alone dial with a coarser scale, large labels along its rim and a danger sector.
#pragma once

#include "gauges/dial/StandAloneDial.h"

using TGaugeModeTypeTwo = TGaugeModeType;
constexpr TGaugeModeTypeTwo gm2Full = gmFull;
constexpr TGaugeModeTypeTwo gm2Half = gmHalf;

class TKVGaugeTwo : public TStandAloneDial {
 public:
  explicit TKVGaugeTwo(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }
};
