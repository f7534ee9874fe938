#include <benchmark/benchmark.h>

#include "gauges/dial/Gauge.h"
#include "gauges/dial/KVGauge.h"
#include "platform/ui/Form.h"

namespace {

// From a new value to the finished picture in the control's surface.
template <class Dial>
void TimeNewValues(benchmark::State& state) {
  TForm form(nullptr);
  Dial* dial = form.Create<Dial>();
  dial->SetSize({320, 320});
  dial->SetMaxValue(100);
  dial->SetParent(&form);
  form.Show();

  int value = 0;
  for ([[maybe_unused]] auto iteration : state) {
    value = (value + 37) % 101;
    dial->SetValue(value);
    dial->Update();
  }
}

// Goal: at most 10 times FrameCopy.
void DialValue(benchmark::State& state) { TimeNewValues<TKVGauge>(state); }
BENCHMARK(DialValue);

// Goal: at most 1.1 times DialValue.
void StandAloneDialValue(benchmark::State& state) { TimeNewValues<RGauge>(state); }
BENCHMARK(StandAloneDialValue);

}  // namespace
