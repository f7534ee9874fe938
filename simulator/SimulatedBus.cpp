#include "simulator/SimulatedBus.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kReportDelay{1};  // one USB frame

class SimulatedConnection final : public THidConnection {
 public:
  SimulatedConnection(SimulatedController& controller, SimulatedBus::Pace pace)
      : FController(controller),
        FPipe(controller.GetInputPipe()),
        FSession(FPipe.GetSession()),
        FInLockstep(pace == SimulatedBus::Pace::Lockstep) {}

  THidAttributes GetAttributes() const override { return FController.GetBridge().Attributes; }
  THidReportLengths GetReportLengths() const override { return FController.GetBridge().Lengths; }

  bool GetFeature(std::span<std::uint8_t> report) override {
    return IsAlive() && FController.GetFeature(report);
  }

  bool SetFeature(std::span<const std::uint8_t> report) override {
    return IsAlive() && FController.SetFeature(report);
  }

  bool WriteOutput(std::span<const std::uint8_t> report) override {
    if (!IsAlive() || !FController.WriteOutput(report)) return false;
    if (FInLockstep) FPipe.WaitUntilDrained(FSession);
    return true;
  }

  THidInput ReadInput(THidReport& report, std::chrono::milliseconds timeout,
                      const std::stop_token& stop) override {
    if (FInLockstep) return FPipe.Take(report, FSession, std::nullopt, stop);
    const THidInput input = FPipe.Take(report, FSession, timeout, stop);
    if (input == THidInput::Received) std::this_thread::sleep_for(kReportDelay);
    return input;
  }

 private:
  // Plugging the cable in again doesn't revive an old connection.
  bool IsAlive() const { return FPipe.GetSession() == FSession; }

  SimulatedController& FController;
  InputPipe& FPipe;
  const InputPipe::Session FSession;
  const bool FInLockstep;
};

}  // namespace

AnsiString SimulatedBus::Attach(SimulatedController& controller) {
  std::random_device entropy;
  FPorts.push_back({fmt::format("simulated:{:08x}{:08x}", entropy(), entropy()), &controller});
  return FPorts.back().Path;
}

std::optional<THidListing> SimulatedBus::List() {
  THidListing listing;
  for (const Port& port : FPorts) {
    if (port.Controller->IsPlugged()) listing.Paths.push_back(port.Path);
  }
  return listing;
}

std::unique_ptr<THidConnection> SimulatedBus::Open(const AnsiString& path) {
  const auto port = std::ranges::find(FPorts, path, &Port::Path);
  if (port == FPorts.end() || !port->Controller->IsPlugged()) return nullptr;
  return std::make_unique<SimulatedConnection>(*port->Controller, FPace);
}
