#include "simulator/SimulatedFirmware.h"

#include <algorithm>
#include <utility>

#include "controller_link/LinkSettings.h"

namespace {

enum Command : std::uint8_t {
  kGetAddonDirectory = 4,
  kGetTable = 16,
  kPutTable = 17,
  kGetTableRow = 18,
  kGetNotes = 20,
  kPutNotes = 21,
  kGetStatus = 32,
  kPutStatus = 33,
  kGetLiveInput = 34,
  kGetStatusAlternate = 36,
  kGetModuleInfo = 48,
  kGetCalibration = 50,
  kPutCalibration = 51,
  kGetTableDescriptor = 52,
  kPutTableDescriptor = 53,
  kGetInputDescriptor = 54,
  kPutInputDescriptor = 55,
  kGetSettings = 56,
  kPutSettings = 57,
  kGetModulePage = 58,
  kPutModulePage = 59,
  kGetModuleBlock = 60,
  kPutModuleBlock = 61,
  kGetExtended = 64,
  kPutExtended = 65,
  kGetAddonLive = 66,
  kGetAddonInfo = 68,
  kLock = 82,
  kUnlock = 84,
  kGetAux = 88,
  kPutAux = 89,
};

constexpr std::uint8_t kYes = 0xFF;
constexpr std::uint8_t kNo = 0x00;

using Place = std::span<std::uint8_t>;

bool IsWrite(int command) { return command % 2 == 1 || command == kLock || command == kUnlock; }

}  // namespace

SimulatedReaction SimulatedFirmware::Receive(std::uint8_t byte) {
  FReceived.push_back(byte);
  if (FReceived.size() < (FWrite ? FWrite->Place.size() : 4)) return {};

  const SimulatedBytes bytes = std::exchange(FReceived, {});
  if (FWrite) return {.Answer = FinishWrite(*std::exchange(FWrite, std::nullopt), bytes)};
  const SimulatedFrame frame{bytes[0], bytes[1], bytes[2], bytes[3]};
  if (frame == kLinkSettings.WakeSequence) return {.HandOver = true};

  SimulatedReaction reaction = Begin(frame);
  reaction.Frame = frame;
  return reaction;
}

void SimulatedFirmware::Abandon() {
  FReceived.clear();
  FWrite.reset();
}

// A damaged frame gets no answer. One that is unknown, or for something that isn't there, is
// refused.
SimulatedReaction SimulatedFirmware::Begin(const SimulatedFrame& frame) {
  const FaultKind fault = FFaults.Next(frame[0]);
  if (fault == FaultKind::Unplug) return {.Unplug = true};
  if (fault == FaultKind::Garbage) return {.Answer = FFaults.MakeGarbage()};
  if (fault == FaultKind::WrongEcho)
    return {.Answer = {static_cast<std::uint8_t>(~frame[0]), kYes}};
  if (fault == FaultKind::NoAnswer || (frame[0] ^ frame[1] ^ frame[2]) != frame[3]) return {};

  std::optional<Transfer> transfer = Locate(frame);
  if (!transfer) return {.Answer = {kNo}};
  transfer->Fault = fault;
  if (!transfer->IsWrite) return {.Answer = AnswerRead(*transfer)};
  if (fault == FaultKind::ShortAnswer) return {.Answer = {frame[0]}};
  FWrite = transfer;
  return {.Answer = {frame[0], kYes}};
}

std::optional<SimulatedFirmware::Transfer> SimulatedFirmware::Locate(const SimulatedFrame& frame) {
  const auto [command, argument1, argument2, check] = frame;
  Place place = LocateCommon(command, argument1, argument2);
  if (place.empty() && argument2 == 0) place = LocateInModule(command, argument1);
  if (place.empty()) place = LocateInSlot(command, argument1, argument2);
  if (place.empty()) return std::nullopt;
  return Transfer{command, place, IsWrite(command)};
}

Place SimulatedFirmware::LocateCommon(int command, int argument1, int argument2) {
  switch (command) {
    case kGetStatus:
    case kGetStatusAlternate: return command == FMemory.StatusCommand ? FMemory.Status : Place();
    case kPutStatus: return FMemory.Status;
    case kGetCalibration:
    case kPutCalibration: return FMemory.Calibration;
    case kGetNotes:
    case kPutNotes: return FMemory.Notes;
    case kGetExtended:
    case kPutExtended: return FMemory.HasExtendedBlock ? FMemory.Extended : Place();
    case kGetAux:
    case kPutAux: return FMemory.Aux;
    case kLock:
    case kUnlock: return FMemory.LockValue;
    case kGetAddonDirectory: return FMemory.AddonDirectory;
    case kGetAddonLive: return FMemory.AddonSlot ? FMemory.AddonLive : Place();
    case kGetAddonInfo: return FMemory.AddonSlot == argument1 + 1 ? FMemory.AddonInfo : Place();
    case kPutModulePage: {
      const auto module = static_cast<std::uint8_t>(argument1 - kLinkSettings.PageGuardOffset);
      return argument2 == kLinkSettings.PageGuard ? LocateInModule(kGetModulePage, module)
                                                  : Place();
    }
    default: return {};
  }
}

Place SimulatedFirmware::LocateInModule(int command, int module) {
  if (!FMemory.HasModule(module)) return {};
  switch (command) {
    case kGetModuleInfo: return FMemory.ModuleInfo[module];
    case kGetModulePage: return FMemory.ModulePages[module];
    case kGetSettings:
    case kPutSettings: return FMemory.Settings[module];
    case kGetModuleBlock:
    case kPutModuleBlock: return FMemory.ModuleBlocks[module];
    default: return {};
  }
}

Place SimulatedFirmware::LocateInSlot(int command, int slot, int argument2) {
  if (!FMemory.HasModule(slot / 8)) return {};
  switch (command) {
    case kGetTable:
    case kPutTable: return FMemory.IsLocked() ? Place() : FMemory.Tables[slot];
    case kGetTableRow:
      if (FMemory.IsLocked() || argument2 > 78) return {};
      return Place(FMemory.Tables[slot]).subspan(argument2 * 9, 9);
    case kGetTableDescriptor:
    case kPutTableDescriptor: return FMemory.TableDescriptors[slot];
    case kGetInputDescriptor: return FMemory.InputDescriptors[slot];
    case kPutInputDescriptor:
      return (slot ^ argument2) == kLinkSettings.InputGuard ? FMemory.InputDescriptors[slot]
                                                            : Place();
    case kGetLiveInput: return FMemory.LiveInputs[slot];
    default: return {};
  }
}

SimulatedBytes SimulatedFirmware::AnswerRead(const Transfer& read) {
  if (read.Command == FMemory.StatusCommand && FMemory.EngineRunning) FMemory.RunEngine();
  if (read.Command == kGetModuleInfo) FMemory.Status[9] &= ~0x10;

  SimulatedBytes answer(2 + read.Place.size() + 1, kYes);
  answer[0] = read.Command;
  const Place data = Place(answer).subspan(2, read.Place.size());
  std::ranges::copy(read.Place, data.begin());
  if (read.Fault == FaultKind::CorruptData) FFaults.Corrupt(data);
  if (read.Fault == FaultKind::MissingAck) answer.pop_back();
  if (read.Fault == FaultKind::ShortAnswer) answer.resize(2 + data.size() / 2);
  return answer;
}

SimulatedBytes SimulatedFirmware::FinishWrite(const Transfer& write, const SimulatedBytes& data) {
  if (write.Fault == FaultKind::WriteRefused || !Store(write, data)) return {kNo};
  if (write.Fault == FaultKind::MissingAck) return {};
  return {kYes};
}

bool SimulatedFirmware::Store(const Transfer& write, const SimulatedBytes& data) {
  if (write.Command == kUnlock) return Unlock(data);
  if (write.Command == kPutStatus) {
    StoreStatus(data);
    return true;
  }
  if (write.Command == kLock) {
    if (FMemory.IsLocked()) return false;
    FMemory.Status[9] |= 0x01;
  }
  std::ranges::copy(data, write.Place.begin());
  return true;
}

// The sensor reading and the flags are the controller's own.
void SimulatedFirmware::StoreStatus(const SimulatedBytes& data) {
  std::copy_n(data.begin() + 6, 3, FMemory.Status.begin() + 6);
  if (data[3] != 255) return;
  FMemory.Status[2] = data[2];
  FMemory.Status[4] = static_cast<std::uint8_t>(~data[2]);
}

// Zero opens any lock, at the price of the tables that it guarded.
bool SimulatedFirmware::Unlock(const SimulatedBytes& value) {
  if (!std::ranges::equal(value, FMemory.LockValue)) {
    if (value != SimulatedBytes(4, 0)) return false;
    for (auto& table : FMemory.Tables) table.fill(100);
  }
  FMemory.Status[9] &= ~0x01;
  FMemory.LockValue = {};
  return true;
}
