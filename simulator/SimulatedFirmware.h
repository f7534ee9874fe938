// The program that normally runs in the controller: it carries out commands on the memory.
#pragma once

#include "simulator/SimulatedFaults.h"

using SimulatedFrame = std::array<std::uint8_t, 4>;

// What a byte from the host brings about.
struct SimulatedReaction {
  SimulatedBytes Answer;
  std::optional<SimulatedFrame> Frame;  // the byte completed this one
  bool Unplug = false;
  bool HandOver = false;  // from the firmware to the boot loader, or back
};

class SimulatedFirmware {
 public:
  SimulatedFirmware(SimulatedMemory& memory, SimulatedFaults& faults)
      : FMemory(memory), FFaults(faults) {}

  SimulatedReaction Receive(std::uint8_t byte);
  // Forgets a frame or a block that has arrived only in part.
  void Abandon();

 private:
  struct Transfer {
    std::uint8_t Command = 0;
    std::span<std::uint8_t> Place;
    bool IsWrite = false;
    FaultKind Fault = FaultKind::None;
  };

  SimulatedReaction Begin(const SimulatedFrame& frame);
  std::optional<Transfer> Locate(const SimulatedFrame& frame);
  std::span<std::uint8_t> LocateCommon(int command, int argument1, int argument2);
  std::span<std::uint8_t> LocateInModule(int command, int module);
  std::span<std::uint8_t> LocateInSlot(int command, int slot, int argument2);
  SimulatedBytes AnswerRead(const Transfer& read);
  SimulatedBytes FinishWrite(const Transfer& write, const SimulatedBytes& data);
  bool Store(const Transfer& write, const SimulatedBytes& data);
  void StoreStatus(const SimulatedBytes& data);
  bool Unlock(const SimulatedBytes& value);

  SimulatedMemory& FMemory;
  SimulatedFaults& FFaults;
  SimulatedBytes FReceived;
  std::optional<Transfer> FWrite;  // whose data is arriving
};
