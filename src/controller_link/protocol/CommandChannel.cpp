#include "controller_link/protocol/CommandChannel.h"

#include "controller_link/LinkSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/WorkerThread.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kAck = 0xFF;
constexpr std::uint8_t kRefusal = 0x00;  // in place of the echo, for a command that can't be done
constexpr int kEchoTries = 5;

std::pair<int, int> GetArguments(CommandAddress address, CommandTarget target) {
  const int module = target.Slot.Module;
  const int slot = target.Slot.GetNumber();
  switch (address) {
    case CommandAddress::None: break;
    case CommandAddress::Module: return {module, 0};
    case CommandAddress::GuardedModule:
      return {module + kLinkSettings.PageGuardOffset, kLinkSettings.PageGuard};
    case CommandAddress::Slot: return {slot, 0};
    case CommandAddress::GuardedSlot: return {slot, slot ^ kLinkSettings.InputGuard};
    case CommandAddress::SlotAndRow: return {slot, target.Row};
  }
  return {0, 0};
}

void Wait(std::chrono::milliseconds duration) {
  if (duration > 0ms) Sleep(duration);
}

}  // namespace

// A thread that is asked to stop gives up its retries, but never an exchange that is going well:
// the controller would take the next frame for the rest of it.
DeviceResult CommandChannel::Exchange(const CommandRule& rule, CommandTarget target,
                                      const DataPhase& transfer) {
  DeviceResult result = Attempt(rule, target, transfer);
  for (int attempt = 1; result != drOk && attempt < rule.Attempts; ++attempt) {
    if (!SleepUnlessStopped(rule.Pause)) break;
    result = Attempt(rule, target, transfer);
  }
  return result;
}

DeviceResult CommandChannel::Attempt(const CommandRule& rule, CommandTarget target,
                                     const DataPhase& transfer) {
  const auto [argument1, argument2] = GetArguments(rule.Address, target);
  if (DeviceResult failure = SendFrame(rule.Code, argument1, argument2, rule.MayBeMissing)) {
    return failure;
  }
  Wait(rule.BeforeData);
  if (DeviceResult failure = transfer()) return failure;
  Wait(rule.BeforeAck);
  if (DeviceResult failure = ReadAck()) return failure;
  Wait(rule.AfterAck);
  if (target.Slot.Module != 0) Wait(rule.AfterAckOfOtherModule);
  return drOk;
}

DeviceResult CommandChannel::SendCommand(std::uint8_t code, std::uint8_t argument1,
                                         std::uint8_t argument2) {
  return SendFrame(code, argument1, argument2, false);
}

DeviceResult CommandChannel::SendFrame(std::uint8_t code, std::uint8_t argument1,
                                       std::uint8_t argument2, bool mayBeMissing) {
  const std::uint8_t check = code ^ argument1 ^ argument2;
  FDevice.Purge();
  DeviceResult result = FDevice.Write(std::array{code, argument1, argument2, check});
  if (result == drOk) result = ReadEcho(code, mayBeMissing);
  Sleep(1ms);
  return result;
}

// A refusal tells a model that lacks the command from a line that garbled the echo.
DeviceResult CommandChannel::ReadEcho(std::uint8_t code, bool mayBeMissing) {
  std::uint8_t byte = 0;
  DeviceResult result = FDevice.ReadByte(byte);
  for (int tries = 1; result != drOk && tries < kEchoTries; ++tries)
    result = FDevice.ReadByte(byte);
  if (result != drOk) return result;
  if (byte != code) return mayBeMissing && byte == kRefusal ? drNotSupported : drBadEcho;

  if (DeviceResult failure = FDevice.ReadByte(byte)) return failure;
  return byte == kAck ? drOk : drBadEcho;
}

DeviceResult CommandChannel::ReadAck() {
  std::uint8_t byte = 0;
  return FDevice.ReadByte(byte) == drOk && byte == kAck ? drOk : drBadAck;
}
