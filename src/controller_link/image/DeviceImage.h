// What the link knows of the controller's memory, as one value. Whatever the bytes in it are, its
// questions have safe answers.
#pragma once

#include "controller_link/protocol/Blocks.h"

// One block for each input or table column of each module.
template <class Block>
class SlotArray {
 public:
  Block& operator[](ModuleSlot slot) { return FBlocks[slot.GetNumber()]; }
  const Block& operator[](ModuleSlot slot) const { return FBlocks[slot.GetNumber()]; }

 private:
  std::array<Block, kModuleCount * kSlotCount> FBlocks;
};

// The slots of one module, and of all modules in order.
std::vector<ModuleSlot> GetModuleSlots(int module);
std::vector<ModuleSlot> GetAllSlots();

// How the tables of a map are shared out among the inputs.
enum class TableLayout : std::uint8_t { OnePerType = 0, OnePerInput = 1, Other = 2 };

struct DeviceImage {
  int GetMapCount() const { return Settings[0].Get(SettingsPage::kMapCount); }
  int GetSelectedMap() const { return Status.Get(StatusBlock::kSelectedMap); }
  int GetModelCode() const { return ModulePages[0].Get(ModulePage::kModelCode); }
  // The engine speed of a table's RPM point.
  int GetRpm(int point) const { return kFirstRpm + point * RpmStep; }
  int GetRpmMinimum() const { return GetRpm(0); }
  int GetRpmMaximum() const { return GetRpm(kRpmPointCount - 1); }

  // 0 when the controller claims no maps, or more than there are columns.
  int GetColumnsPerMap() const;
  // Those of the map's columns on a module that exist.
  std::vector<ModuleSlot> GetMapColumns(int module, int map) const;
  // On every present module, in order. A map's tables of a type are numbered in this order.
  std::vector<ModuleSlot> GetMapColumns(int map) const;

  // By the input map of module 0.
  bool HasInput(ModuleSlot input) const { return ModuleInfos[0].HasInput(input); }
  std::vector<int> GetPresentModules() const;
  // By the input descriptors, in order.
  std::vector<ModuleSlot> GetInputsOfType(int type) const;
  std::vector<ModuleSlot> GetInputsOfType(int type, int module) const;

  // The layout of the selected map.
  TableLayout FindDataMode() const;
  // Keeps the pages, which a host may still show.
  void ForgetConnection();

  bool Configured = false;         // the last read of the configuration or the status succeeded
  bool Valid = false;              // the image is believed to match the controller
  bool ConfigurationRead = false;  // such a read has been tried
  bool HasAddon = false;
  std::uint16_t ConnectionState = 0;  // 4 once a device has been opened
  TableLayout DataMode = TableLayout::OnePerType;
  std::uint16_t RpmStep = 0;
  std::uint16_t RpmLimit = 0;

  StatusBlock Status;
  ThrottleCalibration Calibration;
  LockRecord Lock;  // zeros unless present
  AddonInfo Addon;
  AddonLive AddonValues;
  std::array<SettingsPage, kModuleCount> Settings;
  std::array<ModulePage, kModuleCount> ModulePages;
  std::array<ModuleInfo, kModuleCount> ModuleInfos;
  std::array<ModuleBlock, kModuleCount> ModuleBlocks;
  SlotArray<TableDescriptor> Tables;
  SlotArray<InputDescriptor> Inputs;
  SlotArray<LiveInput> LiveInputs;
};
