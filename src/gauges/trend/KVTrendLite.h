// The smaller strip chart, made for the layout editor: up to 10 lines and 2000 samples in single
// precision, inside the grips of an ordinary gauge.
#pragma once

#include "gauges/trend/KVCustomTrend.h"

class TKVTrendLite : public TKVCustomTrend {
 public:
  explicit TKVTrendLite(TComponent* owner);
  // The copy has no titles, which the editor's CopyGauge gives it.
  TKVTrendLite(TComponent* owner, const TKVTrendLite& source);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Draws nothing: the value shows with the next time stamp. An average is always over the whole
  // history, whatever Averaging holds.
  void SetCurValue(int index, double value) override;
  // Also empties the chart.
  void ReInit() override;

 protected:
  void DrawPicture() override;
};
