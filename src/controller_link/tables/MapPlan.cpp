#include "controller_link/tables/MapPlan.h"

#include <algorithm>

namespace {

int CountModuleTables(const DeviceImage& image, int type, int module, int number) {
  const std::vector<ModuleSlot> columns = image.GetMapColumns(module, number);
  return static_cast<int>(std::ranges::count_if(columns, [&](ModuleSlot column) {
    return image.Tables[column].Get(TableDescriptor::kType) == type;
  }));
}

// On the modules before the last one given, or on all of them.
int CountTables(const DeviceImage& image, int type, int number, int endModule = kModuleCount) {
  int count = 0;
  for (const int module : image.GetPresentModules()) {
    if (module < endModule) count += CountModuleTables(image, type, module, number);
  }
  return count;
}

// The first table of the type serves each module, unless the map holds one for each module's
// column of that type, as a read gives them: then each module gets its own back, so that an edit of
// any of them is kept.
void PlaceOnePerType(const ZTMap& map, const DeviceImage& image, int type, int number,
                     ModulePlan& plan) {
  const std::vector<ModuleSlot> inputs = image.GetInputsOfType(type, plan.Module);
  const std::vector<ZTTable*>& tables = map.GetTables(type);
  if (inputs.empty() || tables.empty()) return;
  const bool asTheyLie = std::ssize(tables) == CountTables(image, type, number) &&
                         CountModuleTables(image, type, plan.Module, number) == 1;
  const int own = asTheyLie ? CountTables(image, type, number, plan.Module) : 0;
  plan.Columns.push_back({tables[own], inputs});
}

// Tables as many as the map's columns hold go back as a read gave them, module by module, each
// module's inputs of the type sharing them in order; the last serves the rest.
bool PlaceAsTheyLie(const std::vector<ZTTable*>& tables, const DeviceImage& image, int type,
                    int number, ModulePlan& plan) {
  if (std::ssize(tables) != CountTables(image, type, number)) return false;
  const int before = CountTables(image, type, number, plan.Module);
  const int share = CountModuleTables(image, type, plan.Module, number);
  const std::vector<ModuleSlot> inputs = image.GetInputsOfType(type, plan.Module);
  for (int i = 0; i < share; ++i) {
    TablePlacement placement{tables[before + i], {}};
    for (int input = 0; input < std::ssize(inputs); ++input) {
      if (std::min(input, share - 1) == i) placement.Inputs.push_back(inputs[input]);
    }
    plan.Columns.push_back(placement);
  }
  return true;
}

// Tables that match the controller's inputs in number are dealt out across the modules; those
// that match its tables in the map's columns go back where those are. Any other number of them
// goes, whole, to each module that has inputs enough.
void PlaceOnePerInput(const ZTMap& map, const DeviceImage& image, int type, int number,
                      ModulePlan& plan) {
  const std::vector<ZTTable*>& tables = map.GetTables(type);
  std::vector<ModuleSlot> inputs = image.GetInputsOfType(type);
  if (inputs.size() != tables.size()) {
    if (PlaceAsTheyLie(tables, image, type, number, plan)) return;
    inputs = image.GetInputsOfType(type, plan.Module);
  }
  if (inputs.size() < tables.size()) return;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (inputs[i].Module == plan.Module) plan.Columns.push_back({tables[i], {inputs[i]}});
  }
}

// The neutral trim table that a read supplies where the map's columns hold none, as it was given.
bool IsSuppliedTrimTable(const std::vector<ZTTable*>& tables, int type) {
  if (type != kTrimType || tables.size() != 1 || tables[0]->GetSource()) return false;
  const ZTTable& table = *tables[0];
  for (int row = 0; row < table.GetRowCount(); ++row) {
    for (int column = 0; column < table.GetColumnCount(); ++column) {
      if (table.GetValue(row, column) != 0) return false;
    }
  }
  return true;
}

// The map holds, type by type, as many tables as the map's columns hold, on a controller with the
// inputs it was read from. A type of which the map's columns hold none is allowed where the
// controller has no input of it, so that no layout would write it, or where it is the trim table a
// read supplied: written, it would take a column of the map's own tables.
bool IsLaidOutAsRead(const ZTMap& map, const DeviceImage& image, int number) {
  for (int type = 1; type < kTypeCount; ++type) {
    const std::size_t inputs = image.GetInputsOfType(type).size();
    if (map.InputCounts[type] != inputs) return false;
    const int columns = CountTables(image, type, number);
    const std::vector<ZTTable*>& tables = map.GetTables(type);
    if (std::ssize(tables) == columns) continue;
    if (columns != 0 || (inputs != 0 && !IsSuppliedTrimTable(tables, type))) return false;
  }
  return true;
}

// Each table back in the column it came from; each input with the column it points to when that
// holds a table of its type, else with the module's last such column, so that it is written with
// its own bytes as a layout by type would write it.
MapPlan PlanAsRead(const ZTMap& map, const DeviceImage& image, int number, TableLayout layout) {
  MapPlan plan{.Layout = layout, .AsRead = true};
  std::array<int, kTypeCount> next{};
  for (const int module : image.GetPresentModules()) {
    ModulePlan modulePlan{.Module = module};
    const std::vector<ModuleSlot> columns = image.GetMapColumns(module, number);
    for (const ModuleSlot column : columns) {
      const int type = image.Tables[column].Get(TableDescriptor::kType);
      const bool holds = type >= 1 && type < kTypeCount;
      modulePlan.Columns.push_back({holds ? map.GetTables(type)[next[type]++] : nullptr, {}});
    }
    const auto typeAt = [&](int position) {
      const ZTTable* table = modulePlan.Columns[position].Table;
      return table ? table->GetBaseType() : 0;
    };
    for (int type = 1; type < kTypeCount; ++type) {
      int last = -1;
      for (int position = 0; position < std::ssize(columns); ++position) {
        if (typeAt(position) == type) last = position;
      }
      if (last < 0) continue;
      for (const ModuleSlot input : image.GetInputsOfType(type, module)) {
        const int pointed = image.Inputs[input].Get(InputDescriptor::kColumn);
        const int position =
            pointed < std::ssize(columns) && typeAt(pointed) == type ? pointed : last;
        modulePlan.Columns[position].Inputs.push_back(input);
      }
    }
    plan.Modules.push_back(modulePlan);
  }
  return plan;
}

}  // namespace

std::optional<MapPlan> PlanMap(const ZTMap& map, const DeviceImage& image, int number) {
  const std::size_t fuelTables = map.GetTables(kFuelType).size();
  const bool shared = fuelTables == 1;
  const bool fitsInputs = fuelTables == image.GetInputsOfType(kFuelType).size();
  const bool fitsColumns =
      std::ssize(map.GetTables(kFuelType)) == CountTables(image, kFuelType, number);
  if (!shared && !fitsInputs && !fitsColumns) return std::nullopt;

  const TableLayout layout = shared ? TableLayout::OnePerType : TableLayout::OnePerInput;
  if (IsLaidOutAsRead(map, image, number)) return PlanAsRead(map, image, number, layout);

  MapPlan plan{.Layout = layout};
  const auto place = shared ? PlaceOnePerType : PlaceOnePerInput;
  for (const int module : image.GetPresentModules()) {
    ModulePlan modulePlan{.Module = module};
    for (int type = 1; type < kTypeCount; ++type) place(map, image, type, number, modulePlan);
    if (std::ssize(modulePlan.Columns) > image.GetColumnsPerMap()) return std::nullopt;
    plan.Modules.push_back(modulePlan);
  }
  return plan;
}
