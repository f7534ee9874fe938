// The layout of every block that a command reads or writes.
#pragma once

#include <optional>

#include "controller_link/protocol/MemoryBlock.h"
#include "platform/core/AnsiString.h"

constexpr int kModuleCount = 4;  // the controller itself is module 0
constexpr int kSlotCount = 8;    // each module has this many inputs, and as many table columns
constexpr int kTypeCount = 8;    // of inputs and of tables, where type 0 means none

constexpr bool IsTableType(int type) { return type > 0 && type < kTypeCount; }

constexpr int kThrottlePointCount = 9;
constexpr int kFirstRpm = 500;  // RPM point p is this plus p steps
constexpr int kDefaultRpmStep = 250;
constexpr int kRpmPointCount = 80;
constexpr int kTableRowCount = 79;  // the last RPM point has no row of its own

// The two types of inputs and tables that have channels and rules of their own.
constexpr int kFuelType = 1;
constexpr int kTrimType = 2;

// An input or a table column of a module.
struct ModuleSlot {
  int Module = 0;
  int Index = 0;

  constexpr bool IsValid() const {
    return Module >= 0 && Module < kModuleCount && Index >= 0 && Index < kSlotCount;
  }
  constexpr int GetNumber() const { return Module * kSlotCount + Index; }
};

// Small signed settings are stored with this added.
constexpr int kSignedSettingBias = 100;

struct StatusBlock : MemoryBlock<StatusBlock, 12> {
  static constexpr Word kRawThrottle{0};
  static constexpr Byte kSelectedMap{2};
  static constexpr Byte kSelectionRequest{3};
  static constexpr Byte kActiveMapComplement{4};
  static constexpr Byte kValues{6};  // three, biased
  static constexpr Byte kFlags{9};
  static constexpr SignedWord kStatusWord{10};

  bool IsLocked() const { return HasBits(kFlags, 0x01); }
  bool HasConfigurationChanged() const { return HasBits(kFlags, 0x10); }
  std::int16_t GetStatusWord() const { return HasBits(kFlags, 0x04) ? Get(kStatusWord) : 0; }
  std::uint8_t GetActiveMap() const { return ~Get(kActiveMapComplement) & 0x07; }
};

enum class Feature : std::uint16_t {
  Auxiliary = 0x0002,
  Surgefeed = 0x0004,
  MapWriting = 0x0040,  // models 108 and 125 want it on while a map is written
  Model118 = 0x0080,    // always on in that model
  Model175 = 0x0200,    // switched on in that model after a firmware update
};

struct SettingsPage : MemoryBlock<SettingsPage, 18> {
  static constexpr Byte kMapCount{0};
  static constexpr Word kRpmThresholdLow{2};
  static constexpr Word kRpmThresholdHigh{4};
  static constexpr Word kRpmStep{6};
  static constexpr SignedWord kPairSecond{8};
  static constexpr SignedWord kPairFirst{10};
  static constexpr Word kPercent{12};
  static constexpr Byte kByteSetting{14};
  static constexpr Byte kSignedSetting{15};  // biased
  static constexpr Word kFeatures{16};
  static constexpr Byte kLowFeatures{16};

  bool HasFeature(Feature feature) const {
    return HasBits(kFeatures, static_cast<std::uint16_t>(feature));
  }
  void SetFeature(Feature feature, bool on) {
    SetBits(kFeatures, static_cast<std::uint16_t>(feature), on);
  }
};

struct ModuleInfo : MemoryBlock<ModuleInfo, 40> {
  static constexpr LongWord kIdentity{0};
  static constexpr Byte kInputMap{4};  // only module 0 has one, for the inputs of all modules

  std::uint32_t GetModuleType() const { return Get(kIdentity) >> 28; }
  std::uint32_t GetFirmwareVersion() const { return Get(kIdentity) & 0x0FFFFFFF; }
  bool HasInput(ModuleSlot input) const { return Get(kInputMap[input.GetNumber()]) != 0; }
};

struct ThrottleCalibration : MemoryBlock<ThrottleCalibration, 28> {
  static constexpr Word kRawValues{0};  // one for each throttle point
  static constexpr Byte kPercentages{18};

  std::vector<int> GetThrottlePoints() const;
  // The sensor's reading at a percentage, as the points give it: between two of them on the line
  // that joins them, and beyond the first or the last on the line through those two. Where the
  // first and the last are alike, the first reading is that of 0 % and the last that of 100 %.
  double GetRawAt(double percent) const;
};

// Fixes the fuel in the low-throttle, low-RPM corner of every fuel table.
struct LockRecord : MemoryBlock<LockRecord, 10> {
  static constexpr std::uint16_t kPresent = 0xA5A5;

  static constexpr Word kMarker{0};
  static constexpr SignedByte kValueA{2};
  static constexpr Byte kThrottleLimit{3};
  static constexpr Word kRpmLimit{4};
  static constexpr SignedByte kValueB{6};
  static constexpr Byte kThrottleThreshold{7};
  static constexpr Word kRpmThreshold{8};

  bool IsPresent() const { return Get(kMarker) == kPresent; }
  bool IsBlank() const { return Get(kMarker) == 0 || Get(kMarker) == 0xFFFF; }
};

struct ValueLimits {
  float Minimum = 0;
  float Maximum = 0;
};

struct ModulePage : MemoryBlock<ModulePage, 128> {
  static constexpr Word kSerialNumber{6};
  static constexpr Word kSerialDigit{8};
  static constexpr Word kModelCode{14};
  static constexpr Word kModel118First{36};   // two words, both 1 in that model
  static constexpr Word kModel118Second{52};  // two words, both 41 in that model
  static constexpr Word kRpmLimit{68};
  static constexpr Byte kModelDefaults{71};        // two bytes, written after a firmware update
  static constexpr Byte kCommonDefaults{74};       // likewise
  static constexpr SignedWord kMinimumTenths{76};  // by table type
  static constexpr SignedWord kMaximumTenths{92};
  static constexpr Word kLimitsChecksum{108};
  static constexpr Byte kLockRecord{110};

  AnsiString GetSerialNumber() const;
  LockRecord GetLockRecord() const;
  // Nothing when the page sets no limits for that type of table.
  std::optional<ValueLimits> GetLimits(int type) const;
  // The checksum of the limits is right.
  bool HasSoundLimits() const;
  void DiscardLimitsIfCorrupt();
  // Limits and checksum all zero, as DiscardLimitsIfCorrupt leaves them.
  bool AreLimitsSetAside() const;
  // Limits and checksum, unchanged.
  void CopyLimitsFrom(const ModulePage& other);
};

struct TableDescriptor : MemoryBlock<TableDescriptor, 38> {
  static constexpr Byte kType{0};
  static constexpr Byte kMinimumByte{1};
  static constexpr Byte kMaximumByte{2};
  static constexpr Byte kTypeSpecific{3};
  static constexpr Word kScaleWord{4};  // twentieths
  static constexpr SignedWord kOffset{6};
  static constexpr Byte kRpmBitmap{8};  // the highest points come first

  double GetScale() const { return Get(kScaleWord) * 0.05; }
  bool HasRpmPoint(int point) const { return HasBits(GetBitmapByte(point), 1 << point % 8); }
  void SetRpmPoint(int point, bool on) { SetBits(GetBitmapByte(point), 1 << point % 8, on); }

 private:
  static Byte GetBitmapByte(int point) { return kRpmBitmap[(kRpmPointCount - 1 - point) / 8]; }
};

struct InputDescriptor : MemoryBlock<InputDescriptor, 16> {
  static constexpr int kZeroValue = 128;

  static constexpr Byte kType{0};
  static constexpr Byte kColumn{1};  // counted from the first column of a map
  static constexpr Byte kValue{2};   // halves, plus kZeroValue
};

struct LiveInput : MemoryBlock<LiveInput, 10> {
  static constexpr Byte kCellInUse{1};
  static constexpr Word kRpm{2};
  static constexpr Word kMeasured{4};  // three
};

struct AddonLive : MemoryBlock<AddonLive, 16> {
  static constexpr Byte kAnalog{4};  // 0 to 63 for 0 to 5
  static constexpr Word kWordValue{8};
  static constexpr Byte kByteValue{10};
};

struct AddonDirectory : MemoryBlock<AddonDirectory, 24> {
  // The slot of the first add-on that the directory names.
  std::optional<int> FindAddonSlot() const;
};

struct ExtendedBlock : MemoryBlock<ExtendedBlock, 172> {
  static constexpr Byte kFlags{140};
  static constexpr std::uint8_t kSeveralMaps = 0x01;
  static constexpr Word kChecksum{170};

  static ExtendedBlock MakeDefault();
  std::uint16_t ComputeChecksum() const;
};

struct TableRow : MemoryBlock<TableRow, kThrottlePointCount> {};

struct TableImage : MemoryBlock<TableImage, kTableRowCount * kThrottlePointCount> {
  static constexpr Byte GetCell(int row, int throttlePoint) {
    return Byte{0}[row * kThrottlePointCount + throttlePoint];
  }
};

struct LockValueBlock : MemoryBlock<LockValueBlock, 4> {
  static constexpr LongWord kValue{0};
};

// These are only carried.
struct AddonInfo : MemoryBlock<AddonInfo, 14> {};
struct AuxBlock : MemoryBlock<AuxBlock, 128> {};
struct ModuleBlock : MemoryBlock<ModuleBlock, 128> {};
struct NotesBlock : MemoryBlock<NotesBlock, 768> {};
