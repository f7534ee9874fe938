// The controller's commands. Each is a row of data, and CommandChannel exchanges any of them. The
// attempts and waits are part of the protocol: a controller may rely on them.
#pragma once

#include <chrono>

#include "controller_link/protocol/Blocks.h"

// What a command is about. Each addressing uses only the members that it names.
struct CommandTarget {
  CommandTarget(int module = 0) : Slot{module} {}
  CommandTarget(ModuleSlot slot, int row = 0) : Slot(slot), Row(row) {}

  ModuleSlot Slot;
  int Row = 0;
};

// How the target becomes the frame's two arguments.
enum class CommandAddress { None, Module, GuardedModule, Slot, GuardedSlot, SlotAndRow };

struct CommandRule {
  using Wait = std::chrono::milliseconds;

  std::uint8_t Code = 0;
  CommandAddress Address = CommandAddress::None;
  int Attempts = 1;
  Wait Pause{};  // before each further attempt
  Wait BeforeData{};
  Wait BeforeAck{};
  Wait AfterAck{};
  Wait AfterAckOfOtherModule{};  // while the controller passes the block on
  bool MayBeMissing = false;     // from some models, which refuse the command: drNotSupported
};

// The block's type fixes the length of the data, and the command's type its direction.
template <class Block>
struct ReadCommand {
  CommandRule Rule;
};

template <class Block>
struct WriteCommand {
  CommandRule Rule;
};

namespace commands {

using namespace std::chrono_literals;
using enum CommandAddress;

// clang-format off
constexpr ReadCommand<AddonDirectory>       kReadAddonDirectory  {{.Code = 4}};
constexpr ReadCommand<TableImage>           kReadTableImage      {{.Code = 16, .Address = Slot}};
constexpr WriteCommand<TableImage>          kWriteTableImage     {{.Code = 17, .Address = Slot, .Attempts = 3, .Pause = 1000ms}};
constexpr ReadCommand<TableRow>             kReadTableRow        {{.Code = 18, .Address = SlotAndRow, .Attempts = 5, .Pause = 5ms}};
constexpr ReadCommand<NotesBlock>           kReadNotes           {{.Code = 20, .Attempts = 5, .Pause = 5ms}};
constexpr ReadCommand<NotesBlock>           kReadNotesToChange   {{.Code = 20, .BeforeData = 10ms, .AfterAck = 100ms}};
constexpr WriteCommand<NotesBlock>          kWriteNotes          {{.Code = 21, .BeforeAck = 10ms}};
constexpr ReadCommand<StatusBlock>          kReadStatus          {{.Code = 32, .Attempts = 3, .Pause = 5ms}};
constexpr WriteCommand<StatusBlock>         kWriteStatus         {{.Code = 33}};
constexpr ReadCommand<LiveInput>            kReadLiveInput       {{.Code = 34, .Address = Slot, .Attempts = 3, .Pause = 50ms}};
constexpr ReadCommand<StatusBlock>          kReadStatusAlternate {{.Code = 36, .Attempts = 3, .Pause = 5ms}};
constexpr ReadCommand<ModuleInfo>           kReadModuleInfo      {{.Code = 48, .Address = Module, .Attempts = 5, .Pause = 5ms}};
constexpr ReadCommand<ThrottleCalibration>  kReadCalibration     {{.Code = 50, .Attempts = 5, .Pause = 5ms}};
constexpr WriteCommand<ThrottleCalibration> kWriteCalibration    {{.Code = 51}};
constexpr ReadCommand<TableDescriptor>      kReadTableDescriptor {{.Code = 52, .Address = Slot, .Attempts = 5, .Pause = 10ms}};
constexpr WriteCommand<TableDescriptor>     kWriteTableDescriptor{{.Code = 53, .Address = Slot, .Attempts = 4, .Pause = 1000ms, .BeforeAck = 1ms, .AfterAckOfOtherModule = 10ms}};
constexpr ReadCommand<InputDescriptor>      kReadInputDescriptor {{.Code = 54, .Address = Slot, .Attempts = 5, .Pause = 10ms}};
constexpr WriteCommand<InputDescriptor>     kWriteInputDescriptor{{.Code = 55, .Address = GuardedSlot, .Attempts = 4, .Pause = 1000ms, .AfterAckOfOtherModule = 10ms}};
constexpr ReadCommand<SettingsPage>         kReadSettingsPage    {{.Code = 56, .Address = Module, .Attempts = 4, .Pause = 1000ms}};
constexpr WriteCommand<SettingsPage>        kWriteSettingsPage   {{.Code = 57, .Address = Module, .Attempts = 4, .Pause = 1000ms, .AfterAckOfOtherModule = 10ms}};
constexpr ReadCommand<ModulePage>           kReadModulePage      {{.Code = 58, .Address = Module}};
constexpr WriteCommand<ModulePage>          kWriteModulePage     {{.Code = 59, .Address = GuardedModule, .AfterAck = 100ms}};
constexpr ReadCommand<ModuleBlock>          kReadModuleBlock     {{.Code = 60, .Address = Module, .Attempts = 5, .Pause = 10ms}};
constexpr WriteCommand<ModuleBlock>         kWriteModuleBlock    {{.Code = 61, .Address = Module}};
constexpr ReadCommand<ExtendedBlock>        kReadExtendedBlock   {{.Code = 64, .MayBeMissing = true}};
constexpr WriteCommand<ExtendedBlock>       kWriteExtendedBlock  {{.Code = 65, .MayBeMissing = true}};
constexpr ReadCommand<AddonLive>            kReadAddonLive       {{.Code = 66, .AfterAck = 10ms}};
constexpr ReadCommand<AddonInfo>            kReadAddonInfo       {{.Code = 68, .Address = Module}};
constexpr WriteCommand<LockValueBlock>      kLock                {{.Code = 82, .Address = Module}};
constexpr WriteCommand<LockValueBlock>      kUnlock              {{.Code = 84, .Address = Module}};
constexpr WriteCommand<LockValueBlock>      kUnlockWithZero      {{.Code = 84, .Address = Module, .BeforeAck = 100ms}};
constexpr ReadCommand<AuxBlock>             kReadAuxBlock        {{.Code = 88}};
constexpr WriteCommand<AuxBlock>            kWriteAuxBlock       {{.Code = 89}};
// clang-format on

}  // namespace commands
