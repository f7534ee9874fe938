// Locks the controller's tables away behind a password. The link learns whether the controller is
// locked only from its next status. Neither a password nor its value is ever kept or traced.
#pragma once

#include <string_view>

#include "controller_link/LinkSettings.h"
#include "controller_link/image/ControllerMemory.h"

// What travels in place of the password, whose bytes are those of the controller's code page. Every
// program for these controllers derives it this way.
std::uint32_t ComputeLockValue(std::string_view password,
                               const LockConstants& constants = kLinkSettings.Lock);

class PasswordLock {
 public:
  explicit PasswordLock(ControllerMemory& memory) : FMemory(memory) {}

  DeviceResult LockDevice(std::uint8_t argument, std::uint32_t value);
  DeviceResult UnlockDevice(std::uint8_t argument, std::uint32_t value);

 private:
  DeviceResult Send(const WriteCommand<LockValueBlock>& command, std::uint8_t argument,
                    std::uint32_t value);

  ControllerMemory& FMemory;
};
