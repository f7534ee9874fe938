// Exchanges commands over a byte stream. An exchange is a four-byte frame, its echo, a block of
// data in one direction or the other, and an acknowledgement.
#pragma once

#include <functional>

#include "controller_link/protocol/Commands.h"
#include "controller_link/transport/ComDevice.h"

class CommandChannel {
 public:
  explicit CommandChannel(ComDevice& device) : FDevice(device) {}

  // A block that arrived whole is in `block` even when its acknowledgement then failed.
  template <class Block>
  DeviceResult Read(const ReadCommand<Block>& command, CommandTarget target, Block& block) {
    return Exchange(command.Rule, target, [&] { return FDevice.Read(block.Bytes); });
  }

  template <class Block>
  DeviceResult Write(const WriteCommand<Block>& command, CommandTarget target, const Block& block) {
    return Exchange(command.Rule, target, [&] { return FDevice.Write(block.Bytes); });
  }

  // Leaves `cached` as it was unless the whole exchange succeeds.
  template <class Block>
  DeviceResult Fetch(const ReadCommand<Block>& command, CommandTarget target, Block& cached) {
    Block block;
    const DeviceResult result = Read(command, target, block);
    if (result == drOk) cached = block;
    return result;
  }

  // Gives `cached` the block once the controller has accepted it.
  template <class Block>
  DeviceResult Store(const WriteCommand<Block>& command, CommandTarget target, const Block& block,
                     Block& cached) {
    const DeviceResult result = Write(command, target, block);
    if (result == drOk) cached = block;
    return result;
  }

  // Sends the frame and checks its echo.
  DeviceResult SendCommand(std::uint8_t code, std::uint8_t argument1, std::uint8_t argument2);
  DeviceResult ReadAck();

 private:
  using DataPhase = std::function<DeviceResult()>;

  DeviceResult Exchange(const CommandRule& rule, CommandTarget target, const DataPhase& transfer);
  DeviceResult Attempt(const CommandRule& rule, CommandTarget target, const DataPhase& transfer);
  DeviceResult SendFrame(std::uint8_t code, std::uint8_t argument1, std::uint8_t argument2,
                         bool mayBeMissing);
  DeviceResult ReadEcho(std::uint8_t code, bool mayBeMissing);

  ComDevice& FDevice;
};
