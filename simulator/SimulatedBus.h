// A HID bus with simulated controllers on it, for the vendor id kSimulatedVendorId.
#pragma once

#include "simulator/SimulatedController.h"

class SimulatedBus final : public THidBus {
 public:
  enum class Pace {
    // A write returns once the host's input thread has taken the answer, and a read never runs out
    // by itself. Nothing then depends on real time, so a test's clock may skip every wait.
    Lockstep,
    // Reports take a moment to arrive and silence is noticed, as on USB. Needs the real clock.
    RealTime,
  };

  explicit SimulatedBus(Pace pace = Pace::Lockstep) : FPace(pace) {}

  // The controller must stay until the bus is no longer used. Answers its path, which no other
  // process has, so that their system-wide locks don't meet.
  AnsiString Attach(SimulatedController& controller);

  std::optional<std::uint16_t> GetVendorId() const override { return kSimulatedVendorId; }
  // In the order they were attached, other vendors' too.
  std::optional<THidListing> List() override;
  std::unique_ptr<THidConnection> Open(const AnsiString& path) override;

 private:
  struct Port {
    AnsiString Path;
    SimulatedController* Controller;
  };

  const Pace FPace;
  std::vector<Port> FPorts;
};
