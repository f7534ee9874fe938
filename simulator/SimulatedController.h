// A controller in software, as it appears on USB: a bridge that takes and gives HID reports, in
// front of the firmware and the boot loader. Put it on a SimulatedBus, or drive it report by
// report. Any thread may call it.
#pragma once

#include <functional>

#include "simulator/InputPipe.h"
#include "simulator/SimulatedBootLoader.h"

// Of our own invention, like the other placeholders.
constexpr std::uint16_t kSimulatedVendorId = 0xFEDC;

// The USB side of a controller.
struct SimulatedBridge {
  THidAttributes Attributes{kSimulatedVendorId, 0x0031};
  THidReportLengths Lengths{.Input = 64, .Output = 64, .Feature = 6};
  // What its feature report reads. With 0, no byte passes until the host has set 57600 baud.
  std::int16_t ModeWord = 0;
};

class SimulatedController {
 public:
  explicit SimulatedController(const SimulatedModel& model = {}, const SimulatedBridge& bridge = {})
      : FBridge(bridge), FMemory(model) {}

  // Reports. Each starts with the id byte 0, which the kernel leaves out of input reports. False
  // means that the controller is unplugged, or that the report has the wrong length.
  const SimulatedBridge& GetBridge() const { return FBridge; }
  SimulatedBytes GetReportDescriptor() const;
  bool GetFeature(std::span<std::uint8_t> report) const;
  bool SetFeature(std::span<const std::uint8_t> report);
  // Whatever answers it is ready for TakeInput on return.
  bool WriteOutput(std::span<const std::uint8_t> report);
  std::optional<THidReport> TakeInput() { return FInput.TryTake(); }
  InputPipe& GetInputPipe() { return FInput; }

  SimulatedMemory GetMemory() const;
  void EditMemory(const std::function<void(SimulatedMemory&)>& edit);

  bool IsPlugged() const;
  void SetPlugged(bool plugged);
  // The bridge lives on USB power, so without the vehicle's it still opens but nothing answers.
  void SetPowered(bool powered);
  void AddFault(const SimulatedFault& fault);
  void ClearFaults();
  // How many exchanges a fault has hit so far.
  int GetFaultCount() const;

  // For watching the traffic. They are fired on the sender's thread, and must not call back.
  std::function<void(const THidReport& report)> OnFeature;
  std::function<void(const THidReport& report)> OnOutput;
  std::function<void(const SimulatedFrame& frame)> OnFrame;

 private:
  void Receive(std::span<const std::uint8_t> bytes);
  void React(const SimulatedReaction& reaction);
  void Send(std::span<const std::uint8_t> bytes);
  void AbandonPartialInput();
  void Unplug();

  const SimulatedBridge FBridge;
  InputPipe FInput;

  mutable std::mutex FMutex;
  SimulatedMemory FMemory;
  SimulatedFaults FFaults;
  SimulatedFirmware FFirmware{FMemory, FFaults};
  SimulatedBootLoader FBootLoader{FMemory, FFaults};
  bool FPlugged = true;
  bool FPowered = true;
  bool FInBootLoader = false;
  bool FBaudRateIsRight = false;
  std::uint32_t FLastByteTick = 0;
};
