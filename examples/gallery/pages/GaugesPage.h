// A dashboard of every gauge, fed by a timer with the readings of a make-believe engine.
#pragma once

#include <vector>

#include "gauges/bar/KVBar.h"
#include "gauges/bar/KVMultiBar.h"
#include "gauges/dial/Gauge.h"
#include "gauges/dial/KVGauge.h"
#include "gauges/dial/KVGaugeTwo.h"
#include "gauges/ellipse/KVEllipseBar.h"
#include "gauges/trend/KVTrend.h"
#include "gauges/trend/KVTrendLite.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

// When the samples are taken of the history with which a chart opens: every fifth of a second of
// its window, but never more than one sample for each of its pixel columns.
std::vector<double> GetHistoryTimes(const TKVCustomTrend& chart);

class TGaugesPage : public TForm {
 public:
  explicit TGaugesPage(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

 private:
  struct Readings;

  static Readings ReadEngine(double seconds);
  void FeedTimer(TObject* sender);
  void ShowReadings(const Readings& engine);
  void RecordReadings(const Readings& engine);

  RGauge* Tachometer = nullptr;
  TKVGaugeTwo* Speedometer = nullptr;
  TKVGauge* OilPressure = nullptr;
  TKVGauge* Coolant = nullptr;
  TKVEllipseBar* Load = nullptr;
  TKVEllipseBar* Mixture = nullptr;
  TKVBar* Duty = nullptr;
  TKVBar* Throttle = nullptr;
  TKVMultiBar* Injectors = nullptr;
  TKVTrend* EngineTrend = nullptr;
  TKVTrendLite* FuelTrend = nullptr;
  TTimer* Feed = nullptr;
  double FSeconds = 0;
};
