// Decides, before anything is written, which of a map's tables go to which module and serve which
// of its inputs.
#pragma once

#include "controller_link/tables/ZTMap.h"

struct TablePlacement {
  ZTTable* Table = nullptr;  // none: the column is cleared, or kept as it is in a map as read
  std::vector<ModuleSlot> Inputs;
};

struct ModulePlan {
  int Module = 0;
  std::vector<TablePlacement> Columns;  // from the map's first column on
};

struct MapPlan {
  TableLayout Layout = TableLayout::OnePerType;
  // The map is laid out as it was read: each table goes back to its own column, and the inputs
  // and unused columns keep their bytes.
  bool AsRead = false;
  std::vector<ModulePlan> Modules;
};

// For the map of that number. Nothing when the fuel tables don't suit the inputs, or a module's
// tables overflow its columns.
std::optional<MapPlan> PlanMap(const ZTMap& map, const DeviceImage& image, int number);
