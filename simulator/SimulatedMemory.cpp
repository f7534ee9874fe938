#include "simulator/SimulatedMemory.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kRpmLimit = 12000;
constexpr int kRpmStep = 250;
constexpr int kClosedThrottle = 100;
constexpr int kRawPerPercent = 8;
constexpr std::array<int, 9> kThrottlePoints{0, 2, 5, 10, 20, 40, 60, 80, 100};

constexpr auto& SetWord = SimulatedMemory::SetWord;

void FitIdentity(SimulatedMemory& memory, const SimulatedModel& model, int module) {
  const std::uint32_t identity = model.FirmwareVersion | (module + 1U) << 28;
  SetWord(memory.ModuleInfo[module], 0, static_cast<int>(identity & 0xFFFF));
  SetWord(memory.ModuleInfo[module], 2, static_cast<int>(identity >> 16));

  auto& page = memory.ModulePages[module];
  std::ranges::copy(std::string_view("SIMULA"), page.begin());
  SetWord(page, 6, 1 + module);
  SetWord(page, 14, model.ModelCode);
  SetWord(page, 68, kRpmLimit);
  SetWord(page, 108, 0xFFFF);  // the checksum of no limits
}

void FitSettings(std::span<std::uint8_t> page, int mapCount, int features) {
  page[0] = static_cast<std::uint8_t>(mapCount);
  SetWord(page, 2, kRpmLimit / 3);
  SetWord(page, 4, kRpmLimit * 2 / 3);
  SetWord(page, 6, kRpmStep);
  SetWord(page, 12, 32760);
  page[15] = 100;
  SetWord(page, 16, features);
}

void FitTable(SimulatedMemory& memory, int slot, int type) {
  auto& descriptor = memory.TableDescriptors[slot];
  descriptor = {static_cast<std::uint8_t>(type), 1, 200};
  SetWord(descriptor, 4, 20);
  SetWord(descriptor, 6, 100);
  std::fill_n(descriptor.begin() + 12, 6, 0x44);  // a break point at every full thousand
  memory.Tables[slot].fill(100);
}

void FitInputs(SimulatedMemory& memory, const SimulatedModel& model, int module) {
  std::vector<int> columnTypes;
  int slot = module * 8;
  for (const int type : model.InputTypes[module]) {
    auto column = model.TablePerInput ? columnTypes.end() : std::ranges::find(columnTypes, type);
    if (column == columnTypes.end()) column = columnTypes.insert(column, type);
    memory.ModuleInfo[0][4 + slot] = 1;
    memory.InputDescriptors[slot++] = {static_cast<std::uint8_t>(type),
                                       static_cast<std::uint8_t>(column - columnTypes.begin()),
                                       128};
  }
  for (int map = 0; map < model.MapCount; ++map) {
    const int width = 8 / model.MapCount;
    for (int column = 0; column < width && column < std::ssize(columnTypes); ++column) {
      FitTable(memory, module * 8 + map * width + column, columnTypes[column]);
    }
  }
}

std::uint8_t LookUpCell(const SimulatedMemory& memory, int slot, int throttle, int rpm) {
  const int width = 8 / std::max<int>(memory.Settings[0][0], 1);
  const int column = (memory.InputDescriptors[slot][1] + width * memory.Status[2]) % 8;
  const auto point = std::ranges::upper_bound(kThrottlePoints, throttle) - kThrottlePoints.begin();
  return memory.Tables[slot / 8 * 8 + column][(rpm - 500) / kRpmStep * 9 + point - 1];
}

}  // namespace

SimulatedMemory::SimulatedMemory(const SimulatedModel& model)
    : AddonSlot(model.AddonSlot),
      StatusCommand(model.StatusCommand),
      HasExtendedBlock(model.ExtendedBlock) {
  Status = {0, 0, 0, 0, 0xFF, 0, 100, 100, 100};
  for (std::size_t point = 0; point < kThrottlePoints.size(); ++point) {
    SetWord(Calibration, 2 * point, kClosedThrottle + kRawPerPercent * kThrottlePoints[point]);
    Calibration[18 + point] = static_cast<std::uint8_t>(kThrottlePoints[point]);
  }
  for (int module = 0; module < std::ssize(model.InputTypes); ++module) {
    FitIdentity(*this, model, module);
    FitSettings(Settings[module], model.MapCount, module == 0 ? 0 : 0xA0);
    FitInputs(*this, model, module);
  }
  if (AddonSlot) {
    AddonDirectory[2] = static_cast<std::uint8_t>(0x20 + *AddonSlot);
    std::ranges::copy(std::string_view("Add-on"), AddonInfo.begin());
  }
  RunEngine();
}

int SimulatedMemory::GetWord(std::span<const std::uint8_t> block, std::size_t offset) {
  return block[offset] + 256 * block[offset + 1];
}

void SimulatedMemory::SetWord(std::span<std::uint8_t> block, std::size_t offset, int value) {
  block[offset] = static_cast<std::uint8_t>(value);
  block[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void SimulatedMemory::SetSurgefeed(bool on) {
  Settings[0][16] = (Settings[0][16] & ~0x04) | (on ? 0x04 : 0);
}

bool SimulatedMemory::HasModule(int module) const {
  if (module < 0 || module > 3) return false;
  const auto inputs = std::span(ModuleInfo[0]).subspan(4 + module * 8, 8);
  return module == 0 || std::ranges::count(inputs, 0) < 8;
}

void SimulatedMemory::AddLockRecord() {
  const std::span record = std::span(ModulePages[0]).subspan(110);
  SetWord(record, 0, 0xA5A5);
  record[2] = 7;
  record[3] = 10;
  SetWord(record, 4, 3000);
  record[6] = static_cast<std::uint8_t>(-4);
  record[7] = 2;
  SetWord(record, 8, 2000);
}

// The throttle sweeps from shut to wide open and back, one percent at a time.
void SimulatedMemory::RunEngine() {
  const int throttle = 100 - std::abs(static_cast<int>(EngineTime++ % 200) - 100);
  const int rpm = 1200 + 100 * throttle;
  SetWord(Status, 0, kClosedThrottle + kRawPerPercent * throttle);
  for (int slot = 0; slot < 32; ++slot) {
    auto& live = LiveInputs[slot];
    const int pulse = 1500 + 20 * throttle;  // microseconds
    live[1] = LookUpCell(*this, slot, throttle, rpm);
    SetWord(live, 2, rpm);
    SetWord(live, 4, pulse);
    SetWord(live, 6, pulse * live[1] / 100);
    SetWord(live, 8, 60'000'000 / rpm);
  }
  AddonLive[4] = static_cast<std::uint8_t>(throttle * 63 / 100);
  SetWord(AddonLive, 8, rpm / 50);
  AddonLive[10] = static_cast<std::uint8_t>(1 + throttle / 20);
}
