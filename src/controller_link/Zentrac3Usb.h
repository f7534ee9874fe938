// The "RE3 DIR" controller on USB. It keeps the connection, and hands every other operation to the
// collaborator for that topic.
#pragma once

#include "controller_link/Zentrac.h"
#include "controller_link/image/ControllerMemory.h"
#include "controller_link/transport/HIDDevice.h"

class Zentrac3Usb final : public Zentrac, public HIDDevice {
 public:
  // The bus must outlive the controller object.
  explicit Zentrac3Usb(THidBus& bus = GetUsbBus()) : HIDDevice(bus) {}
  ~Zentrac3Usb() override { Disconnect(); }

  DeviceResult Connect(const AnsiString& path) override;
  // A controller that has gone is disconnected and its recording ended, but what was recorded
  // stays.
  DeviceResult Update() override;
  DeviceResult Disconnect() override;
  DeviceResult ReadConfiguration() override;
  DeviceResult ReadLiveData();
  AnsiString GetDeviceName() const override { return GetName(); }

  // The byte stream, for a host that speaks to the device itself. Each call takes a turn, and so
  // never lands within an exchange of the logging thread.
  DeviceResult Open(const AnsiString& path, std::uint32_t baudRate) override;
  DeviceResult Close() override;
  DeviceResult SetBaudRate(std::uint32_t baudRate) override;
  DeviceResult Write(std::span<const std::uint8_t> bytes) override;
  DeviceResult Read(std::span<std::uint8_t> destination) override;
  std::size_t BytesAvailable() override;
  DeviceResult Purge() override;
  DeviceResult Reinitialise() override;
  DeviceResult CopyFromRing(std::span<std::uint8_t>& destination) override;

  bool IsSurgefeedEnabled() const override;
  // Writes the settings page even when the feature is as wanted already.
  DeviceResult SetSurgefeed(bool on);
  // The marker is LockRecord::kPresent on a controller that carries a lock record, and otherwise 0.
  LockRecord GetLockRecord() const { return GetImage().Lock; }

  std::uint8_t GetActiveMap() const override;
  std::uint16_t GetRpmThresholdLow() const override;
  std::uint16_t GetRpmThresholdHigh() const override;
  bool IsAuxFeatureEnabled() const override;

  DeviceResult StartLogging() override;
  DeviceResult StopLogging() override;
  DeviceResult StartRecording() override { return FLog.StartRecording(); }
  DeviceResult StopRecording() override { return FLog.StopRecording(); }

  DeviceResult WriteTable(std::uint8_t map, ZTTable& table) override;
  DeviceResult ReadTable(std::uint8_t map, ZTTable& table) override;
  DeviceResult WriteTableAt(std::uint8_t module, std::uint8_t column, ZTTable& table);
  DeviceResult ReadTableAt(std::uint8_t module, std::uint8_t column, ZTTable& table);
  DeviceResult WriteMap(std::uint8_t number, ZTMap& map) override;
  DeviceResult ReadMap(std::uint8_t number, ZTMap& map) override;
  DeviceResult WriteMapNotes(std::uint8_t map, const AnsiString& text) override;
  DeviceResult ReadMapNotes(std::uint8_t map, AnsiString& text) override;
  DeviceResult SelectMap(std::uint8_t map) override;
  DeviceResult ResetMaps(std::uint8_t count) override;
  DeviceResult ResetToSingleMap() override { return ResetMaps(1); }

  DeviceResult GetThrottleCalibration(std::int16_t& open, std::uint16_t& closed) override;
  DeviceResult SetThrottleCalibration(std::uint16_t open, std::uint16_t closed) override;
  DeviceResult SetThrottlePoints(std::span<const int> percentages);
  DeviceResult GetStatusValues(int& first, int& second, int& third) const override;
  DeviceResult SetStatusValues(int first, int second, int third) override;
  DeviceResult GetPercentSetting(float& percent, std::uint8_t& byteSetting,
                                 int& signedSetting) const override;
  DeviceResult SetPercentSetting(float percent, std::uint8_t byteSetting,
                                 int signedSetting) override;
  DeviceResult GetSettingsPair(std::int16_t& first, std::int16_t& second) const override;
  DeviceResult SetSettingsPair(std::int16_t first, std::int16_t second) override;
  DeviceResult SetAuxFeature(bool on) override;
  DeviceResult StoreInputValues() override;
  DeviceResult SetLightBar(int) override { return drOk; }  // this model has none

  // A password that the controller's code page can't spell, or one with a NUL, is refused with
  // drOutOfRange.
  DeviceResult Lock(const AnsiString& password) override;
  DeviceResult Unlock(const AnsiString& password) override;
  // For a host that holds the value of a password itself.
  DeviceResult LockDevice(std::uint8_t argument, std::uint32_t value);
  DeviceResult UnlockDevice(std::uint8_t argument, std::uint32_t value);

  // Pages and blocks of a module beyond the fourth are refused with drOutOfRange.
  DeviceResult ReadSettingsPage(std::uint8_t module, SettingsPage& page);
  DeviceResult WriteSettingsPage(std::uint8_t module, const SettingsPage& page);
  // Value limits whose checksum is wrong read as zeros.
  DeviceResult ReadModulePage(std::uint8_t module, ModulePage& page) override;
  // The caller keeps the page's checksum right. Limits that a read gave as zeros go back as the
  // controller holds them.
  DeviceResult WriteModulePage(std::uint8_t module, const ModulePage& page) override;
  DeviceResult ReadModuleInfo(std::uint8_t module, ModuleInfo& info) override;
  DeviceResult ReadModuleBlock(std::uint8_t module, ModuleBlock& block);
  DeviceResult WriteModuleBlock(std::uint8_t module, const ModuleBlock& block);
  DeviceResult ReadExtendedBlock(ExtendedBlock& block);
  DeviceResult WriteExtendedBlock(const ExtendedBlock& block);
  DeviceResult ReadAuxBlock(std::span<std::uint8_t> destination) override;
  DeviceResult WriteAuxBlock(std::span<const std::uint8_t> source) override;

  bool CanUpdateFirmware() const override;
  DeviceResult UpdateFirmwareFromFile(const AnsiString& path,
                                      const FirmwareProgress& progress) override;
  // Ends logging first, since the boot loader would take its commands for firmware. A list without
  // lines is refused with drDecodeFailed. When the boot loader has answered and has not been sent a
  // closing record, the upload failed or not, the controller reads as not configured.
  DeviceResult UploadFirmware(const TStringList& lines, const FirmwareProgress& progress) override;
  DeviceResult ResetAfterFirmwareUpdate() override;

  void ReservedOp24() override {}
  DeviceResult ReservedOp25() override { return drOk; }

 private:
  // Takes a turn for as long as it exists, which for a temporary is the rest of the statement:
  // `TableStore(TakeTurn()).ReadTable(...)` runs undisturbed by the logging thread.
  class MemoryAccess {
   public:
    explicit MemoryAccess(ControllerMemory& memory) : FTurn(memory.State), FMemory(memory) {}
    operator ControllerMemory&() const { return FMemory; }
    ControllerMemory* operator->() const { return &FMemory; }

   private:
    const ControllerState::Turn FTurn;
    ControllerMemory& FMemory;
  };

  MemoryAccess TakeTurn() { return MemoryAccess(FMemory); }

  template <class Operation>
  auto InTurn(const Operation& operation) {
    const ControllerState::Turn turn(FState);
    return operation();
  }

  // Leaves the recorded samples for the host to read.
  DeviceResult CloseConnection();

  ControllerMemory FMemory{*this, FState};
};
