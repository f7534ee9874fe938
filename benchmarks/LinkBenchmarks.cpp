#include <benchmark/benchmark.h>

#include "controller_link/Zentrac3Usb.h"
#include "simulator/SimulatedBus.h"

namespace {

// Goal: the processor time of all threads, the simulator's work included, is at most 0.05 of the
// wall time. Waiting for the controller must cost nothing.
void LinkToggle(benchmark::State& state) {
  SimulatedController controller;
  SimulatedBus bus(SimulatedBus::Pace::RealTime);
  Zentrac3Usb link(bus);
  link.Connect(bus.Attach(controller));
  for ([[maybe_unused]] auto iteration : state) {
    if (link.SetSurgefeed(!link.IsSurgefeedEnabled()) != drOk) {
      state.SkipWithError("The controller did not take the change.");
      break;
    }
  }
}
BENCHMARK(LinkToggle)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
