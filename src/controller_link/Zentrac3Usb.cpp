/*
 * Carries out the controller's operations on one memory image, which the host's calls and the
 * logging thread use in turns. An operation takes a turn and works on the memory directly or hands
 * the turn to a helper for tables, notes, settings or the lock, while simple queries answer from a
 * copy of the image. The byte stream calls take a turn as well, also inside an operation that
 * already holds one, so turns must nest within a thread. Connect opens the device and fills the
 * image, Update refreshes it unless the logging thread does, and CloseConnection ends the log
 * before it drops the rest.
 */
#include "controller_link/Zentrac3Usb.h"

#include <algorithm>

#include "controller_link/firmware/FirmwareDefaults.h"
#include "controller_link/firmware/FirmwareFile.h"
#include "controller_link/logging/LogThread.h"
#include "controller_link/protocol/CodePage.h"
#include "controller_link/settings/ControllerSettings.h"
#include "controller_link/settings/MapNotes.h"
#include "controller_link/settings/PasswordLock.h"
#include "controller_link/tables/MapReader.h"
#include "controller_link/tables/MapReset.h"
#include "controller_link/tables/MapWriter.h"

using namespace commands;

namespace {

constexpr std::uint32_t kBaudRate = 57600;
constexpr std::uint16_t kOpenedState = 4;
// The version has to lie beyond this one: 0x1000013 itself is refused, 0x1000014 is accepted.
constexpr std::uint32_t kLastVersionWithoutUpdates = 0x1000013;

}  // namespace

// The connection

DeviceResult Zentrac3Usb::Connect(const AnsiString& path) {
  // Ends any earlier connection first, so that its log and channels don't run on into the new one.
  // The turn taken next is held from the opening to the end of the first read, which keeps other
  // threads from talking to a device that is only half set up.
  CloseConnection();
  const MemoryAccess memory = TakeTurn();
  if (DeviceResult failure = Open(path, kBaudRate)) return failure;
  memory->Image.ConnectionState = kOpenedState;
  memory->ReadConfiguration();  // a controller without power is connected, but not configured
  return drOk;
}

// A lost device is noticed here: the closed stream leads to a full CloseConnection, which finishes
// the log and clears the channels, but the recorded samples stay for the host to fetch.
DeviceResult Zentrac3Usb::Update() {
  if (!IsOpen()) {
    CloseConnection();
    return drNotConnected;
  }
  // Done whether or not logging is on. While it is, the poll ends after this step and asks the
  // controller for nothing itself.
  FLog.Collect(FState.Channels);
  if (IsLogging()) return drOk;  // the logging thread keeps the flags as it reads the status

  const MemoryAccess memory = TakeTurn();
  // A failed read leaves before the next two steps, so channel values and flags aren't derived
  // from an incomplete reading.
  if (DeviceResult failure = memory->ReadLiveData()) return failure;
  FState.Channels.ComputeValues(memory->Image);
  FState.TakeOverFlags(memory->Image.Status);
  return drOk;
}

// Differs from a lost connection in that the recorded samples go too. They are cleared last, since
// closing still finishes the recording.
DeviceResult Zentrac3Usb::Disconnect() {
  const DeviceResult result = CloseConnection();
  FLog.ClearRecordedSamples();
  return result;
}

// Keeps the recording whole up to the end, for a host that learns of the loss only now.
DeviceResult Zentrac3Usb::CloseConnection() {
  // The order matters: the log needs the channels to finish, so they are cleared only afterwards.
  // The turn in the third step ends with its statement, and Close takes its own.
  FLog.Finish(FState.Channels);
  FState.Channels.ClearChannels();
  TakeTurn()->ForgetConnection();
  return Close();
}

DeviceResult Zentrac3Usb::ReadConfiguration() { return TakeTurn()->ReadConfiguration(); }

DeviceResult Zentrac3Usb::ReadLiveData() { return TakeTurn()->ReadLiveData(); }

DeviceResult Zentrac3Usb::StartLogging() {
  // The thread works with a plain pointer to this object and its members, so it must have ended
  // before the object is destroyed.
  return FLog.Start(
      [this](const std::stop_token& stop) { LogThreadProc(*this, FMemory, FLog, stop); });
}

// Answers drOk whether or not logging was on.
DeviceResult Zentrac3Usb::StopLogging() {
  FLog.StopLogThread();
  return drOk;
}

// The byte stream

DeviceResult Zentrac3Usb::Open(const AnsiString& path, std::uint32_t baudRate) {
  // A correction still owed belongs to the earlier connection. It is dropped in the same turn as
  // the opening, so that it can't be applied to the new device.
  return InTurn([&] {
    FMemory.ForgetOwedCorrection();
    return HIDDevice::Open(path, baudRate);
  });
}

DeviceResult Zentrac3Usb::Close() {
  return InTurn([&] { return HIDDevice::Close(); });
}

DeviceResult Zentrac3Usb::SetBaudRate(std::uint32_t baudRate) {
  return InTurn([&] { return HIDDevice::SetBaudRate(baudRate); });
}

// The turn covers this one call. Whoever needs a command and its answer kept together must hold a
// turn around both the Write and the Read.
DeviceResult Zentrac3Usb::Write(std::span<const std::uint8_t> bytes) {
  return InTurn([&] { return HIDDevice::Write(bytes); });
}

DeviceResult Zentrac3Usb::Read(std::span<std::uint8_t> destination) {
  return InTurn([&] { return HIDDevice::Read(destination); });
}

// Without a turn around it, the count may be out of date by the time the caller uses it.
std::size_t Zentrac3Usb::BytesAvailable() {
  return InTurn([&] { return HIDDevice::BytesAvailable(); });
}

DeviceResult Zentrac3Usb::Purge() {
  return InTurn([&] { return HIDDevice::Purge(); });
}

DeviceResult Zentrac3Usb::Reinitialise() {
  return InTurn([&] { return HIDDevice::Reinitialise(); });
}

DeviceResult Zentrac3Usb::CopyFromRing(std::span<std::uint8_t>& destination) {
  return InTurn([&] { return HIDDevice::CopyFromRing(destination); });
}

// Answers from the image

bool Zentrac3Usb::IsSurgefeedEnabled() const {
  return GetImage().Settings[0].HasFeature(Feature::Surgefeed);
}

bool Zentrac3Usb::IsAuxFeatureEnabled() const {
  return GetImage().Settings[0].HasFeature(Feature::Auxiliary);
}

std::uint8_t Zentrac3Usb::GetActiveMap() const { return GetImage().Status.GetActiveMap(); }

std::uint16_t Zentrac3Usb::GetRpmThresholdLow() const {
  return GetImage().Settings[0].Get(SettingsPage::kRpmThresholdLow);
}

std::uint16_t Zentrac3Usb::GetRpmThresholdHigh() const {
  return GetImage().Settings[0].Get(SettingsPage::kRpmThresholdHigh);
}

DeviceResult Zentrac3Usb::GetStatusValues(int& first, int& second, int& third) const {
  // One copy of the image serves all three values, so they come from the same state. An outdated
  // configuration is refused before the results are touched. A stored byte of 130 reads as 30, and
  // one of 70 as -30.
  const DeviceImage image = GetImage();
  if (!image.Valid) return drConfigInvalid;
  first = image.Status.Get(StatusBlock::kValues[0]) - kSignedSettingBias;
  second = image.Status.Get(StatusBlock::kValues[1]) - kSignedSettingBias;
  third = image.Status.Get(StatusBlock::kValues[2]) - kSignedSettingBias;
  return drOk;
}

DeviceResult Zentrac3Usb::GetPercentSetting(float& percent, std::uint8_t& byteSetting,
                                            int& signedSetting) const {
  // The page is copied once, so the three settings belong together. Only the last carries the
  // bias: a stored 90 reads as -10.
  const SettingsPage page = GetImage().Settings[0];
  percent = DecodePercentSetting(page);
  byteSetting = page.Get(SettingsPage::kByteSetting);
  signedSetting = page.Get(SettingsPage::kSignedSetting) - kSignedSettingBias;
  return drOk;
}

DeviceResult Zentrac3Usb::GetSettingsPair(std::int16_t& first, std::int16_t& second) const {
  const SettingsPage page = GetImage().Settings[0];
  first = page.Get(SettingsPage::kPairFirst);
  second = page.Get(SettingsPage::kPairSecond);
  return drOk;
}

// Tables and maps

DeviceResult Zentrac3Usb::WriteTable(std::uint8_t map, ZTTable& table) {
  // The turn is taken within the statement and lasts to its end, so no other thread's transfer
  // gets in between the parts of a table.
  return TableStore(TakeTurn()).WriteTable(map, table);
}

DeviceResult Zentrac3Usb::ReadTable(std::uint8_t map, ZTTable& table) {
  return TableStore(TakeTurn()).ReadTable(map, table);
}

// Names the table by its place, module and column, where WriteTable starts from a map number.
DeviceResult Zentrac3Usb::WriteTableAt(std::uint8_t module, std::uint8_t column, ZTTable& table) {
  return TableStore(TakeTurn()).WriteTableAt({module, column}, table);
}

DeviceResult Zentrac3Usb::ReadTableAt(std::uint8_t module, std::uint8_t column, ZTTable& table) {
  return TableStore(TakeTurn()).ReadTableAt({module, column}, table);
}

DeviceResult Zentrac3Usb::WriteMap(std::uint8_t number, ZTMap& map) {
  return MapWriter(TakeTurn()).WriteMap(number, map);
}

DeviceResult Zentrac3Usb::ReadMap(std::uint8_t number, ZTMap& map) {
  return MapReader(TakeTurn()).ReadMap(number, map);
}

DeviceResult Zentrac3Usb::WriteMapNotes(std::uint8_t map, const AnsiString& text) {
  return MapNotes(TakeTurn()).Write(map, text);
}

DeviceResult Zentrac3Usb::ReadMapNotes(std::uint8_t map, AnsiString& text) {
  return MapNotes(TakeTurn()).Read(map, text);
}

DeviceResult Zentrac3Usb::ResetMaps(std::uint8_t count) {
  return MapReset(TakeTurn(), count).Run();
}

// Settings

DeviceResult Zentrac3Usb::SetSurgefeed(bool on) {
  return ControllerSettings(TakeTurn()).SetSurgefeed(on);
}

DeviceResult Zentrac3Usb::SetAuxFeature(bool on) {
  return ControllerSettings(TakeTurn()).SetAuxFeature(on);
}

DeviceResult Zentrac3Usb::SelectMap(std::uint8_t map) {
  return ControllerSettings(TakeTurn()).SelectMap(map);
}

DeviceResult Zentrac3Usb::GetThrottleCalibration(std::int16_t& open, std::uint16_t& closed) {
  return ControllerSettings(TakeTurn()).GetThrottleCalibration(open, closed);
}

DeviceResult Zentrac3Usb::SetThrottleCalibration(std::uint16_t open, std::uint16_t closed) {
  return ControllerSettings(TakeTurn()).SetThrottleCalibration(open, closed);
}

DeviceResult Zentrac3Usb::SetThrottlePoints(std::span<const int> percentages) {
  return ControllerSettings(TakeTurn()).SetThrottlePoints(percentages);
}

DeviceResult Zentrac3Usb::SetStatusValues(int first, int second, int third) {
  return ControllerSettings(TakeTurn()).SetStatusValues({first, second, third});
}

DeviceResult Zentrac3Usb::SetPercentSetting(float percent, std::uint8_t byteSetting,
                                            int signedSetting) {
  return ControllerSettings(TakeTurn()).SetPercentSetting(percent, byteSetting, signedSetting);
}

DeviceResult Zentrac3Usb::SetSettingsPair(std::int16_t first, std::int16_t second) {
  return ControllerSettings(TakeTurn()).SetSettingsPair(first, second);
}

DeviceResult Zentrac3Usb::StoreInputValues() {
  return ControllerSettings(TakeTurn()).StoreInputValues();
}

DeviceResult Zentrac3Usb::Lock(const AnsiString& password) {
  // A password that can't be put into the controller's text gives no bytes; the answer is then
  // drOutOfRange, and nothing is sent.
  const std::optional<std::string> bytes = ToControllerText(password);
  return bytes ? LockDevice(0, ComputeLockValue(*bytes)) : drOutOfRange;
}

// Has to derive the value exactly as Lock does, or the right password would no longer open the
// lock.
DeviceResult Zentrac3Usb::Unlock(const AnsiString& password) {
  const std::optional<std::string> bytes = ToControllerText(password);
  return bytes ? UnlockDevice(0, ComputeLockValue(*bytes)) : drOutOfRange;
}

DeviceResult Zentrac3Usb::LockDevice(std::uint8_t argument, std::uint32_t value) {
  return PasswordLock(TakeTurn()).LockDevice(argument, value);
}

DeviceResult Zentrac3Usb::UnlockDevice(std::uint8_t argument, std::uint32_t value) {
  return PasswordLock(TakeTurn()).UnlockDevice(argument, value);
}

// Raw memory

DeviceResult Zentrac3Usb::ReadSettingsPage(std::uint8_t module, SettingsPage& page) {
  // Checked before the turn is taken, so a wrong module neither waits for the logging thread nor
  // sends anything.
  if (module >= kModuleCount) return drOutOfRange;
  return TakeTurn()->Protocol.Read(kReadSettingsPage, module, page);
}

// There is one page for each module; what a controller would make of a page beyond them is unknown.
DeviceResult Zentrac3Usb::WriteSettingsPage(std::uint8_t module, const SettingsPage& page) {
  if (module >= kModuleCount) return drOutOfRange;
  // Page 0 is the one that the getters above answer from, so it goes through the memory's own
  // StoreSettings. The pages of the other modules go straight to the protocol.
  if (module == 0) return TakeTurn()->StoreSettings(page);
  return TakeTurn()->Protocol.Write(kWriteSettingsPage, module, page);
}

DeviceResult Zentrac3Usb::ReadModulePage(std::uint8_t module, ModulePage& page) {
  if (module >= kModuleCount) return drOutOfRange;
  return TakeTurn()->FetchModulePage(module, page);
}

DeviceResult Zentrac3Usb::WriteModulePage(std::uint8_t module, const ModulePage& page) {
  return TakeTurn()->StoreModulePage(module, page);
}

DeviceResult Zentrac3Usb::ReadModuleInfo(std::uint8_t module, ModuleInfo& info) {
  return TakeTurn()->Protocol.Read(kReadModuleInfo, module, info);
}

DeviceResult Zentrac3Usb::ReadModuleBlock(std::uint8_t module, ModuleBlock& block) {
  // One turn spans the fetch and the copy, so no other thread can replace the block in between.
  // After a failure the caller's block is as it was.
  const MemoryAccess memory = TakeTurn();
  if (DeviceResult failure = memory->FetchModuleBlock(module)) return failure;
  block = memory->Image.ModuleBlocks[module];
  return drOk;
}

DeviceResult Zentrac3Usb::WriteModuleBlock(std::uint8_t module, const ModuleBlock& block) {
  return TakeTurn()->StoreModuleBlock(module, block);
}

DeviceResult Zentrac3Usb::ReadExtendedBlock(ExtendedBlock& block) {
  return TakeTurn()->Protocol.ReadExtendedBlock(block);
}

DeviceResult Zentrac3Usb::WriteExtendedBlock(const ExtendedBlock& block) {
  return TakeTurn()->Protocol.WriteExtendedBlock(block);
}

DeviceResult Zentrac3Usb::ReadAuxBlock(std::span<std::uint8_t> destination) {
  // The size must match exactly, since the copy below writes the whole block. Reading into a local
  // block first leaves the destination untouched when the read fails.
  if (destination.size() != AuxBlock::kSize) return drBadLength;
  AuxBlock block;
  if (DeviceResult failure = TakeTurn()->Protocol.Read(kReadAuxBlock, {}, block)) return failure;
  std::ranges::copy(block.Bytes, destination.begin());
  return drOk;
}

DeviceResult Zentrac3Usb::WriteAuxBlock(std::span<const std::uint8_t> source) {
  // Refused before anything is sent; an exact match means that the copy fills the whole block and
  // never runs past it.
  if (source.size() != AuxBlock::kSize) return drBadLength;
  AuxBlock block;
  std::ranges::copy(source, block.Bytes.begin());
  return TakeTurn()->Protocol.Write(kWriteAuxBlock, {}, block);
}

// Firmware

// A device that is open but not configured may be a boot loader waiting for firmware.
bool Zentrac3Usb::CanUpdateFirmware() const {
  // All three tests look at the same copy of the image. A lock record rules an update out,
  // whatever the version.
  const DeviceImage image = GetImage();
  if (image.Lock.IsPresent()) return false;
  if (!image.Configured) return IsOpen();
  return image.ModuleInfos[0].GetFirmwareVersion() > kLastVersionWithoutUpdates;
}

DeviceResult Zentrac3Usb::UpdateFirmwareFromFile(const AnsiString& path,
                                                 const FirmwareProgress& progress) {
  TStringList lines;
  // The whole file is loaded before the upload begins, so a file that can't be read or decoded
  // disturbs neither the logging nor the controller.
  if (DeviceResult failure = LoadFirmwareFile(path, lines)) return failure;
  return UploadFirmware(lines, progress);
}

DeviceResult Zentrac3Usb::UploadFirmware(const TStringList& lines,
                                         const FirmwareProgress& progress) {
  if (lines.empty()) return drDecodeFailed;  // it would leave the controller in its boot loader
  // Comes before the turn is taken: a logging thread that waits for the turn could not end while
  // this thread held it.
  FLog.StopLogThread();
  return InTurn([&] {
    BootLoader loader(*this);
    // The upload runs in a single turn, so no other traffic mixes with the firmware lines.
    // IsConfigured tells the loader whether the controller's normal program was last seen running.
    const DeviceResult result = loader.Upload(lines, IsConfigured(), progress);
    // An upload that breaks off, or ends without the closing record, leaves the boot loader running
    // until the next poll or connection finds otherwise. Meanwhile a retry wakes it as the one that
    // runs.
    if (loader.HasAnswered() && !loader.HasHandedOver()) FMemory.Image.Configured = false;
    return result;
  });
}

DeviceResult Zentrac3Usb::ResetAfterFirmwareUpdate() {
  return IsOpen() ? WriteFirmwareDefaults(TakeTurn()) : drNotConnected;
}
