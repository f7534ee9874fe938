// Everything that a simulated controller stores, as the plain bytes of docs/protocol.md.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

using SimulatedBytes = std::vector<std::uint8_t>;

// What a controller is fitted with.
struct SimulatedModel {
  std::uint16_t ModelCode = 140;
  std::uint32_t FirmwareVersion = 0x2000105;
  int MapCount = 1;
  std::vector<std::vector<int>> InputTypes = {{1}};  // for each module
  bool TablePerInput = false;                        // otherwise the inputs of a type share one
  std::optional<int> AddonSlot;                      // 1 to 4
  std::uint8_t StatusCommand = 32;                   // or 36
  bool ExtendedBlock = true;                         // otherwise commands 64 and 65 are refused
};

struct SimulatedMemory {
  template <std::size_t kSize>
  using Block = std::array<std::uint8_t, kSize>;

  // A working controller with neutral tables.
  explicit SimulatedMemory(const SimulatedModel& model = {});

  static int GetWord(std::span<const std::uint8_t> block, std::size_t offset);
  static void SetWord(std::span<std::uint8_t> block, std::size_t offset, int value);

  bool IsSurgefeedOn() const { return (Settings[0][16] & 0x04) != 0; }
  void SetSurgefeed(bool on);
  bool IsLocked() const { return (Status[9] & 0x01) != 0; }
  bool HasModule(int module) const;
  // Makes the status say so until a host has read the configuration again.
  void AnnounceChange() { Status[9] |= 0x10; }
  // A record that fixes the fuel up to 10 % throttle and 3000 RPM: to -4 up to 2 % from 2000 RPM
  // on, and to 7 elsewhere.
  void AddLockRecord();
  // Moves the throttle, the engine speed and all that follows from them on by a moment.
  void RunEngine();

  bool operator==(const SimulatedMemory&) const = default;

  Block<12> Status{};
  Block<28> Calibration{};
  Block<768> Notes{};
  Block<172> Extended{};
  Block<128> Aux{};
  Block<4> LockValue{};

  // By module.
  std::array<Block<18>, 4> Settings{};
  std::array<Block<40>, 4> ModuleInfo{};
  std::array<Block<128>, 4> ModulePages{};
  std::array<Block<128>, 4> ModuleBlocks{};

  // By module * 8 + column or input.
  std::array<Block<711>, 32> Tables{};
  std::array<Block<38>, 32> TableDescriptors{};
  std::array<Block<16>, 32> InputDescriptors{};
  std::array<Block<10>, 32> LiveInputs{};

  Block<24> AddonDirectory{};
  Block<14> AddonInfo{};
  Block<16> AddonLive{};
  std::optional<int> AddonSlot;

  std::uint8_t StatusCommand = 32;
  bool HasExtendedBlock = true;
  bool EngineRunning = true;  // otherwise the live values stay as they are
  unsigned EngineTime = 0;
  std::map<std::uint32_t, std::uint8_t> Flash;  // what the boot loader has received, by address
};
