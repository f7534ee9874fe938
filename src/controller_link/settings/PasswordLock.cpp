#include "controller_link/settings/PasswordLock.h"

using namespace commands;

std::uint32_t ComputeLockValue(std::string_view password, const LockConstants& constants) {
  std::uint32_t seed = constants.Start;
  for (const char character : password) seed *= static_cast<std::int8_t>(character);

  std::uint64_t state = seed * constants.Multiplier + constants.Increment;  // wraps at 32 bits
  std::uint32_t value = constants.Start;
  for (std::size_t i = 0; i < password.size(); ++i) {
    state = state * constants.Multiplier + constants.Increment;
    value ^= state >> 32 & 0x7FFFFFFF;
  }
  return value;
}

DeviceResult PasswordLock::LockDevice(std::uint8_t argument, std::uint32_t value) {
  return FMemory.State.Locked ? drLocked : Send(kLock, argument, value);
}

DeviceResult PasswordLock::UnlockDevice(std::uint8_t argument, std::uint32_t value) {
  if (!FMemory.State.Locked) return drNotLocked;
  return Send(value == 0 ? kUnlockWithZero : kUnlock, argument, value);
}

DeviceResult PasswordLock::Send(const WriteCommand<LockValueBlock>& command, std::uint8_t argument,
                                std::uint32_t value) {
  LockValueBlock block;
  block.Set(LockValueBlock::kValue, value);
  return FMemory.Protocol.Write(command, argument, block);
}
