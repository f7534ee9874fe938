// The values that belong to the controller's maker. They are fixed when the product is built: see
// LinkSettings.cmake.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

struct LockConstants {
  std::uint32_t Start;
  std::uint32_t Multiplier;
  std::uint32_t Increment;
};

struct ScramblerData {
  std::array<std::uint8_t, 1024> BaseTable;
  std::uint8_t IndexStart;
  std::uint32_t SeedFactor;
};

struct LinkSettings {
  std::optional<std::uint16_t> VendorId;
  std::uint8_t InputGuard;
  std::uint8_t PageGuardOffset;
  std::uint8_t PageGuard;
  LockConstants Lock;
  ScramblerData Scrambler;
  std::array<std::uint8_t, 4> WakeSequence;
  std::uint8_t WakeByte;
  std::string_view BootLoaderText;
};

extern const LinkSettings kLinkSettings;
