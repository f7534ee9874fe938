// What can go wrong with a simulated controller's exchanges, and when.
#pragma once

#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "simulator/SimulatedMemory.h"

enum class FaultKind {
  None,
  NoAnswer,      // the command is not heard
  WrongEcho,     // and it is not carried out
  MissingAck,    // though it is carried out
  ShortAnswer,   // the answer breaks off, and a write is not carried out
  Garbage,       // noise comes in place of an answer
  CorruptData,   // a read is answered in good form, with some bytes changed
  WriteRefused,  // the data is taken, not stored, and not acknowledged; reads are spared
  Unplug,        // the cable is pulled as the command arrives
};

struct SimulatedFault {
  static constexpr int kAlways = std::numeric_limits<int>::max();
  // Counts as the command of each S3 line that the boot loader receives.
  static constexpr std::uint8_t kFirmwareLine = 'S';

  FaultKind Kind = FaultKind::None;
  std::optional<std::uint8_t> Command;  // the only one to be hit; otherwise any
  int After = 0;                        // this many such exchanges are spared first
  int Count = kAlways;                  // then this many are hit
};

class SimulatedFaults {
 public:
  void Add(const SimulatedFault& fault) { FFaults.push_back(fault); }
  void Clear() { FFaults.clear(); }

  // What befalls the exchange that is beginning.
  FaultKind Next(std::uint8_t command);
  int GetHitCount() const { return FHitCount; }

  // The noise is the same in every run.
  SimulatedBytes MakeGarbage();
  void Corrupt(std::span<std::uint8_t> data);

 private:
  std::vector<SimulatedFault> FFaults;
  int FHitCount = 0;
  std::minstd_rand FNoise;
};
