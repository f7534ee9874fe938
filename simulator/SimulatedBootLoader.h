// The program that takes new firmware, as S-records without line ends. It burns and answers each S3
// record, and hands over to the firmware at a closing record.
#pragma once

#include <string>

#include "simulator/SimulatedFirmware.h"

class SimulatedBootLoader {
 public:
  SimulatedBootLoader(SimulatedMemory& memory, SimulatedFaults& faults)
      : FMemory(memory), FFaults(faults) {}

  static SimulatedBytes GetGreeting();

  SimulatedReaction Receive(std::uint8_t byte);
  // Forgets a record that has arrived only in part.
  void Abandon();

 private:
  SimulatedReaction FinishRecord(char type, const SimulatedBytes& record);
  SimulatedReaction Burn(const SimulatedBytes& record);

  SimulatedMemory& FMemory;
  SimulatedFaults& FFaults;
  std::string FText;
};
