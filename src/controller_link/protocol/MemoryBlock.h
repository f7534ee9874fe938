// A block of the controller's memory: its bytes exactly as they travel, with named views of the
// fields that we understand. The bytes that we don't are written back as they were read.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

// A little-endian number at a place in a block of the type Owner.
template <class Owner, class Number>
struct BlockField {
  std::size_t Offset;

  // For a run of fields, the one `index` places further on.
  constexpr BlockField operator[](std::size_t index) const {
    return {Offset + index * sizeof(Number)};
  }
};

template <class Self, std::size_t kLength>
struct MemoryBlock {
  using Byte = BlockField<Self, std::uint8_t>;
  using SignedByte = BlockField<Self, std::int8_t>;
  using Word = BlockField<Self, std::uint16_t>;
  using SignedWord = BlockField<Self, std::int16_t>;
  using LongWord = BlockField<Self, std::uint32_t>;

  static constexpr std::size_t kSize = kLength;

  template <class Number>
  constexpr Number Get(BlockField<Self, Number> field) const {
    std::uint32_t value = 0;
    for (std::size_t i = sizeof(Number); i > 0; --i)
      value = value << 8 | Bytes[field.Offset + i - 1];
    return static_cast<Number>(value);
  }

  // Stores as many low bits of `value` as the field has.
  template <class Number>
  constexpr void Set(BlockField<Self, Number> field, std::int64_t value) {
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
      Bytes[field.Offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
    }
  }

  template <class Number>
  constexpr bool HasBits(BlockField<Self, Number> field, std::type_identity_t<Number> mask) const {
    return (Get(field) & mask) != 0;
  }

  template <class Number>
  constexpr void SetBits(BlockField<Self, Number> field, std::type_identity_t<Number> mask,
                         bool on) {
    Set(field, on ? Get(field) | mask : Get(field) & ~mask);
  }

  constexpr bool operator==(const MemoryBlock&) const = default;

  std::array<std::uint8_t, kLength> Bytes{};
};
