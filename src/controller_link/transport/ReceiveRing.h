// The bytes that have arrived and not yet been read. One thread appends while another takes,
// without a lock: each moves only its own index.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

class ReceiveRing {
 public:
  // The writer's side. Bytes that don't fit are dropped, so unread ones are never overwritten.
  void Append(std::span<const std::uint8_t> bytes);

  // The reader's side.
  std::size_t GetCount() const;
  // Answers how many bytes it copied.
  std::size_t Take(std::span<std::uint8_t> destination);
  void Discard();

 private:
  static constexpr std::size_t kSize = 2048;  // one place stays free, to tell full from empty

  std::array<std::uint8_t, kSize> FBytes{};
  std::atomic<std::size_t> FReadIndex = 0;
  std::atomic<std::size_t> FWriteIndex = 0;
};
