#include "controller_link/protocol/Blocks.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "common/Numbers.h"
#include "controller_link/protocol/CodePage.h"

std::vector<int> ThrottleCalibration::GetThrottlePoints() const {
  const auto first = Bytes.begin() + kPercentages.Offset;
  return {first, first + kThrottlePointCount};
}

double ThrottleCalibration::GetRawAt(double percent) const {
  const auto line = [this, percent](int from, int to) {
    return Interpolate(percent, Get(kPercentages[from]), Get(kPercentages[to]),
                       Get(kRawValues[from]), Get(kRawValues[to]));
  };
  for (int point = 0; point + 1 < kThrottlePointCount; ++point) {
    const int lower = Get(kPercentages[point]);
    const int upper = Get(kPercentages[point + 1]);
    if (lower < upper && lower <= percent && percent <= upper) return line(point, point + 1);
  }
  constexpr int last = kThrottlePointCount - 1;
  // Percentages that were never set give no range: the first point is closed, the last fully open.
  if (Get(kPercentages[0]) == Get(kPercentages[last])) {
    return Interpolate(percent, 0, 100, Get(kRawValues[0]), Get(kRawValues[last]));
  }
  return line(0, last);
}

AnsiString ModulePage::GetSerialNumber() const {
  const std::string bytes(Bytes.begin(), std::find(Bytes.begin(), Bytes.begin() + 6, 0));
  if (bytes.empty()) return {};
  // Padded by the code page's bytes, which are its characters.
  return AnsiString(6 - bytes.size(), ' ') + FromCodePage(bytes) +
         fmt::format("{}{:05}", Get(kSerialDigit), Get(kSerialNumber));
}

LockRecord ModulePage::GetLockRecord() const {
  LockRecord record;
  std::copy_n(Bytes.begin() + kLockRecord.Offset, LockRecord::kSize, record.Bytes.begin());
  return record;
}

std::optional<ValueLimits> ModulePage::GetLimits(int type) const {
  if (type >= kTypeCount) return std::nullopt;
  const int minimum = Get(kMinimumTenths[type]);
  const int maximum = Get(kMaximumTenths[type]);
  if (minimum == 0 && maximum == 0) return std::nullopt;
  return ValueLimits{static_cast<float>(minimum * 0.1), static_cast<float>(maximum * 0.1)};
}

bool ModulePage::HasSoundLimits() const {
  int sum = 0;
  for (int type = 0; type < kTypeCount; ++type) {
    sum += Get(kMinimumTenths[type]) + Get(kMaximumTenths[type]);
  }
  return Get(kLimitsChecksum) == static_cast<std::uint16_t>(~sum);
}

void ModulePage::DiscardLimitsIfCorrupt() {
  if (HasSoundLimits()) return;
  std::fill(Bytes.begin() + kMinimumTenths.Offset, Bytes.begin() + kLockRecord.Offset, 0);
}

bool ModulePage::AreLimitsSetAside() const {
  return std::all_of(Bytes.begin() + kMinimumTenths.Offset, Bytes.begin() + kLockRecord.Offset,
                     [](std::uint8_t byte) { return byte == 0; });
}

void ModulePage::CopyLimitsFrom(const ModulePage& other) {
  std::copy(other.Bytes.begin() + kMinimumTenths.Offset, other.Bytes.begin() + kLockRecord.Offset,
            Bytes.begin() + kMinimumTenths.Offset);
}

std::optional<int> AddonDirectory::FindAddonSlot() const {
  constexpr int kEntriesInUse = 4;
  constexpr int kAddonKind = 4;
  for (int entry = 0; entry < kEntriesInUse; ++entry) {
    const std::uint8_t head = Bytes[2 * entry];
    if (head >> 3 == kAddonKind) return head & 0x07;
  }
  return std::nullopt;
}

ExtendedBlock ExtendedBlock::MakeDefault() {
  ExtendedBlock block;
  std::fill_n(block.Bytes.begin(), 128, 128);
  block.Set(Word{128}, 1);
  std::fill_n(block.Bytes.begin() + 142, 14, 128);
  return block;
}

std::uint16_t ExtendedBlock::ComputeChecksum() const {
  const int sum = std::accumulate(Bytes.begin(), Bytes.begin() + kChecksum.Offset, 0);
  return static_cast<std::uint16_t>(~sum);
}
