#include "simulator/SimulatedFaults.h"

FaultKind SimulatedFaults::Next(std::uint8_t command) {
  FaultKind kind = FaultKind::None;
  for (SimulatedFault& fault : FFaults) {
    if (fault.Count == 0 || fault.Command.value_or(command) != command) continue;
    if (fault.After > 0) {
      --fault.After;
      continue;
    }
    if (fault.Count != SimulatedFault::kAlways) --fault.Count;
    if (kind == FaultKind::None) kind = fault.Kind;
  }
  if (kind != FaultKind::None) ++FHitCount;
  return kind;
}

SimulatedBytes SimulatedFaults::MakeGarbage() {
  // Now and then it is more than a host can hold.
  SimulatedBytes garbage(1 + FNoise() % (FNoise() % 16 == 0 ? 3000 : 40));
  for (std::uint8_t& byte : garbage) byte = static_cast<std::uint8_t>(FNoise());
  return garbage;
}

// Small numbers are favoured, because as counts, types and columns they get past the first checks.
void SimulatedFaults::Corrupt(std::span<std::uint8_t> data) {
  for (std::uint8_t& byte : data) {
    if (FNoise() % 4 == 0) byte = static_cast<std::uint8_t>(FNoise() % (FNoise() % 2 ? 10 : 256));
  }
}
