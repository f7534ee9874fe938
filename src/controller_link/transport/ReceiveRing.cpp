#include "controller_link/transport/ReceiveRing.h"

#include <algorithm>

void ReceiveRing::Append(std::span<const std::uint8_t> bytes) {
  const std::size_t start = FWriteIndex;
  const std::size_t count = std::min(bytes.size(), kSize - 1 - GetCount());
  for (std::size_t i = 0; i < count; ++i) FBytes[(start + i) % kSize] = bytes[i];
  FWriteIndex = (start + count) % kSize;
}

std::size_t ReceiveRing::GetCount() const { return (FWriteIndex + kSize - FReadIndex) % kSize; }

std::size_t ReceiveRing::Take(std::span<std::uint8_t> destination) {
  const std::size_t start = FReadIndex;
  const std::size_t count = std::min(destination.size(), GetCount());
  for (std::size_t i = 0; i < count; ++i) destination[i] = FBytes[(start + i) % kSize];
  FReadIndex = (start + count) % kSize;
  return count;
}

void ReceiveRing::Discard() { FReadIndex = FWriteIndex.load(); }
