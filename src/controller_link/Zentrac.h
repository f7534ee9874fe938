// A Zentrac fuel-injection controller of any model, as a host program sees it. Operations block
// until the controller has answered, and never throw. They are for one thread of the host, which
// may go on using them while the logging thread runs.
#pragma once

#include "controller_link/firmware/BootLoader.h"
#include "controller_link/image/ControllerState.h"
#include "controller_link/image/Conversions.h"
#include "controller_link/logging/DataLog.h"
#include "controller_link/tables/ZTMap.h"

class Zentrac {
 public:
  virtual ~Zentrac() = default;

  // The connection. Connect succeeds once the device is open: IsConfigured tells whether a
  // controller answered there. Update is the host's regular poll.
  virtual DeviceResult Connect(const AnsiString& path) = 0;
  virtual DeviceResult Update() = 0;
  virtual DeviceResult Disconnect() = 0;
  virtual DeviceResult ReadConfiguration() { return drOk; }
  virtual AnsiString GetDeviceName() const { return {}; }

  // What is known from earlier reads. None of these sends anything or waits.
  DeviceImage GetImage() const { return FState.GetImage(); }
  bool IsConfigured() const { return GetImage().Configured; }
  bool IsLocked() const { return FState.Locked; }
  std::int16_t GetStatusWord() const { return FState.StatusWord; }
  std::uint8_t GetMapCount(std::uint8_t page = 0) const;
  std::uint8_t GetSelectedMap() const { return GetImage().GetSelectedMap(); }
  std::uint16_t GetModelCode() const { return GetImage().GetModelCode(); }
  std::uint32_t GetModuleType(std::uint8_t module) const;
  std::uint32_t GetFirmwareVersion(std::uint8_t module) const;
  virtual AnsiString GetSerialNumber(std::uint8_t module) const;
  virtual std::uint8_t GetActiveMap() const = 0;
  virtual std::uint16_t GetRpmThresholdLow() const = 0;
  virtual std::uint16_t GetRpmThresholdHigh() const = 0;
  virtual bool IsSurgefeedEnabled() const { return false; }
  virtual bool IsAuxFeatureEnabled() const { return false; }

  // Channels. GetChannelValue answers what the last poll stored, +infinity for an unknown id.
  std::vector<ChannelValue> GetChannels() const { return FState.Channels.GetChannels(); }
  ChannelId GetChannelId(std::size_t index) const;
  virtual float GetChannelValue(ChannelId id) const { return FState.Channels.GetValue(id); }
  float ComputeChannelValue(ChannelId id) const { return ::ComputeChannelValue(GetImage(), id); }
  void SetDataMode(TableLayout mode);

  // Inputs. A value that is set here reaches the controller with StoreInputValues.
  std::vector<InputChannel> GetInputChannels(int type) const;
  bool SetInputValue(int type, std::size_t index, float value);
  virtual DeviceResult StoreInputValues() = 0;

  // Logging. Each Update collects the samples taken since the one before.
  virtual DeviceResult StartLogging() { return drNotSupported; }
  virtual DeviceResult StopLogging() { return drNotSupported; }
  virtual DeviceResult StartRecording() { return drNotSupported; }
  virtual DeviceResult StopRecording() { return drNotSupported; }
  bool IsLogging() const { return FLog.IsLogging(); }
  bool IsRecording() const { return FLog.IsRecording(); }
  bool IsRecordingComplete() const { return FLog.IsRecordingComplete(); }
  // Until the host calls Disconnect or starts another recording. They outlast a lost connection.
  const std::vector<LogSample>& GetRecordedSamples() const { return FLog.GetRecordedSamples(); }
  void ClearRecordedSamples() { FLog.ClearRecordedSamples(); }

  // Tables and maps. A table that is written takes on the limits that the controller imposes.
  virtual DeviceResult WriteTable(std::uint8_t map, ZTTable& table) = 0;
  virtual DeviceResult ReadTable(std::uint8_t map, ZTTable& table) = 0;
  virtual DeviceResult WriteMap(std::uint8_t number, ZTMap& map) = 0;
  virtual DeviceResult ReadMap(std::uint8_t number, ZTMap& map) = 0;
  virtual DeviceResult WriteMapNotes(std::uint8_t map, const AnsiString& text) = 0;
  virtual DeviceResult ReadMapNotes(std::uint8_t map, AnsiString& text) = 0;
  virtual DeviceResult SelectMap(std::uint8_t map) = 0;
  // Erases every table.
  virtual DeviceResult ResetMaps(std::uint8_t count) = 0;
  virtual DeviceResult ResetToSingleMap() { return drNotSupported; }

  // Settings.
  virtual DeviceResult GetThrottleCalibration(std::int16_t& open, std::uint16_t& closed) = 0;
  virtual DeviceResult SetThrottleCalibration(std::uint16_t open, std::uint16_t closed) = 0;
  virtual DeviceResult GetStatusValues(int& first, int& second, int& third) const = 0;
  // Each of the three is stored plus 100 in a byte: -100 to 155, as they read.
  virtual DeviceResult SetStatusValues(int first, int second, int third) = 0;
  virtual DeviceResult GetPercentSetting(float&, std::uint8_t&, int&) const {
    return drNotSupported;
  }
  // The percentage is stored as its nearest step, the signed setting like a status value.
  virtual DeviceResult SetPercentSetting(float, std::uint8_t, int) { return drNotSupported; }
  virtual DeviceResult GetSettingsPair(std::int16_t&, std::int16_t&) const {
    return drNotSupported;
  }
  virtual DeviceResult SetSettingsPair(std::int16_t, std::int16_t) { return drNotSupported; }
  virtual DeviceResult SetAuxFeature(bool) { return drNotSupported; }
  virtual DeviceResult SetLightBar(int level) = 0;

  // The password lock. IsLocked follows with the next poll.
  virtual DeviceResult Lock(const AnsiString& password) = 0;
  virtual DeviceResult Unlock(const AnsiString& password) = 0;

  // Raw memory.
  virtual DeviceResult ReadModulePage(std::uint8_t module, ModulePage& page) = 0;
  virtual DeviceResult WriteModulePage(std::uint8_t module, const ModulePage& page) = 0;
  virtual DeviceResult ReadModuleInfo(std::uint8_t, ModuleInfo&) { return drNotSupported; }
  virtual DeviceResult ReadAuxBlock(std::span<std::uint8_t>) { return drNotSupported; }
  virtual DeviceResult WriteAuxBlock(std::span<const std::uint8_t>) { return drNotSupported; }

  // Firmware. After an upload, connect again and call ResetAfterFirmwareUpdate.
  virtual bool CanUpdateFirmware() const { return false; }
  virtual DeviceResult UpdateFirmwareFromFile(const AnsiString& path, const FirmwareProgress&);
  virtual DeviceResult UploadFirmware(const TStringList& lines, const FirmwareProgress&);
  virtual DeviceResult ResetAfterFirmwareUpdate() { return drOk; }

  virtual void ReservedOp24() = 0;
  virtual DeviceResult ReservedOp25() = 0;

  static constexpr auto& ValueToByte = ::ValueToByte;
  static constexpr auto& ByteToValue = ::ByteToValue;
  static constexpr auto& Interpolate = ::InterpolateFloat;
  static constexpr auto& RoundToInt = ::RoundToInt;

 protected:
  ControllerState FState;
  DataLog FLog;
};
