#include "controller_link/protocol/ControllerProtocol.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/WorkerThread.h"

using namespace commands;

namespace {

constexpr auto kAddonPause = 50ms;
constexpr int kAddonSlotCount = 4;

const ReadCommand<StatusBlock>& GetStatusCommand(bool alternate) {
  return alternate ? kReadStatusAlternate : kReadStatus;
}

}  // namespace

DeviceResult ControllerProtocol::ReadStatus(StatusBlock& status) {
  DeviceResult result = Fetch(GetStatusCommand(FUsesAlternateStatus), {}, status);
  if (result == drOk || !SleepUnlessStopped(kReadStatus.Rule.Pause)) return result;

  result = Fetch(GetStatusCommand(!FUsesAlternateStatus), {}, status);
  if (result == drOk) FUsesAlternateStatus = !FUsesAlternateStatus;
  return result;
}

DeviceResult ControllerProtocol::ReadTableRows(ModuleSlot column, TableImage& image) {
  for (int index = 0; index < kTableRowCount; ++index) {
    TableRow row;
    if (DeviceResult failure = Read(kReadTableRow, {column, index}, row)) return failure;
    std::ranges::copy(row.Bytes, image.Bytes.begin() + TableImage::GetCell(index, 0).Offset);
  }
  return drOk;
}

DeviceResult ControllerProtocol::ReadAddonDirectory(AddonDirectory& directory) {
  if (Read(kReadAddonDirectory, {}, directory) == drOk) return drOk;
  Sleep(kAddonPause);
  return Read(kReadAddonDirectory, {}, directory);
}

DeviceResult ControllerProtocol::ReadAddonInfo(AddonInfo& info) {
  AddonDirectory directory;
  if (DeviceResult failure = ReadAddonDirectory(directory)) return failure;
  if (const std::optional<int> slot = directory.FindAddonSlot()) {
    return Fetch(kReadAddonInfo, *slot - 1, info);
  }

  DeviceResult result = drOk;
  for (int index = 0; index < kAddonSlotCount; ++index) {
    Sleep(kAddonPause);
    result = Fetch(kReadAddonInfo, index, info);
    if (result == drOk) break;
  }
  return result;
}

DeviceResult ControllerProtocol::ReadExtendedBlock(ExtendedBlock& block) {
  if (DeviceResult failure = Read(kReadExtendedBlock, {}, block)) return failure;
  if (block.Get(ExtendedBlock::kChecksum) != block.ComputeChecksum()) {
    block = ExtendedBlock::MakeDefault();
  }
  return drOk;
}

DeviceResult ControllerProtocol::WriteExtendedBlock(ExtendedBlock block) {
  block.Set(ExtendedBlock::kChecksum, block.ComputeChecksum());
  return Write(kWriteExtendedBlock, {}, block);
}
