#include "controller_link/image/DeviceImage.h"

#include <algorithm>

namespace {

std::vector<ModuleSlot> GetSlotRange(int first, int count) {
  std::vector<ModuleSlot> slots;
  for (int number = first; number < first + count; ++number) {
    slots.push_back({number / kSlotCount, number % kSlotCount});
  }
  return slots;
}

}  // namespace

std::vector<ModuleSlot> GetModuleSlots(int module) {
  return GetSlotRange(module * kSlotCount, kSlotCount);
}

std::vector<ModuleSlot> GetAllSlots() { return GetSlotRange(0, kModuleCount * kSlotCount); }

int DeviceImage::GetColumnsPerMap() const {
  return GetMapCount() > 0 ? kSlotCount / GetMapCount() : 0;
}

std::vector<ModuleSlot> DeviceImage::GetMapColumns(int module, int map) const {
  const int count = GetColumnsPerMap();
  std::vector<ModuleSlot> columns = GetModuleSlots(module);
  std::erase_if(columns,
                [&](ModuleSlot column) { return count == 0 || column.Index / count != map; });
  return columns;
}

std::vector<ModuleSlot> DeviceImage::GetMapColumns(int map) const {
  std::vector<ModuleSlot> columns;
  for (const int module : GetPresentModules()) {
    const std::vector<ModuleSlot> ofModule = GetMapColumns(module, map);
    columns.insert(columns.end(), ofModule.begin(), ofModule.end());
  }
  return columns;
}

std::vector<int> DeviceImage::GetPresentModules() const {
  std::vector<int> modules;
  for (int module = 0; module < kModuleCount; ++module) {
    const auto exists = [this](ModuleSlot input) { return HasInput(input); };
    if (std::ranges::any_of(GetModuleSlots(module), exists)) modules.push_back(module);
  }
  return modules;
}

std::vector<ModuleSlot> DeviceImage::GetInputsOfType(int type) const {
  std::vector<ModuleSlot> inputs = GetAllSlots();
  std::erase_if(
      inputs, [&](ModuleSlot input) { return Inputs[input].Get(InputDescriptor::kType) != type; });
  return inputs;
}

std::vector<ModuleSlot> DeviceImage::GetInputsOfType(int type, int module) const {
  std::vector<ModuleSlot> inputs = GetInputsOfType(type);
  std::erase_if(inputs, [&](ModuleSlot input) { return input.Module != module; });
  return inputs;
}

TableLayout DeviceImage::FindDataMode() const {
  if (GetMapCount() == 0) return TableLayout::Other;
  bool onePerType = true;
  bool onePerInput = true;
  for (int module = 0; module < kModuleCount; ++module) {
    const std::vector<ModuleSlot> columns = GetMapColumns(module, GetSelectedMap());
    for (int type = 1; type < kTypeCount; ++type) {
      const auto inputs = std::ssize(GetInputsOfType(type, module));
      if (inputs == 0) continue;
      const auto tables = std::ranges::count(columns, type, [this](ModuleSlot column) -> int {
        return Tables[column].Get(TableDescriptor::kType);
      });
      if (tables > 1) onePerType = false;
      if (tables != inputs) onePerInput = false;
    }
  }
  if (onePerType) return TableLayout::OnePerType;
  return onePerInput ? TableLayout::OnePerInput : TableLayout::Other;
}

void DeviceImage::ForgetConnection() {
  Configured = false;
  Valid = false;
  Tables = {};
  Inputs = {};
  LiveInputs = {};
}
