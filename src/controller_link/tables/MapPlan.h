// Decides, before anything is written, which of a map's tables go to which module and serve which
// of its inputs.
#pragma once

#include "controller_link/tables/ZTMap.h"

struct TablePlacement {
  ZTTable* Table = nullptr;
  std::vector<ModuleSlot> Inputs;
};

struct ModulePlan {
  int Module = 0;
  std::vector<TablePlacement> Columns;  // from the map's first column on
};

struct MapPlan {
  TableLayout Layout = TableLayout::OnePerType;
  std::vector<ModulePlan> Modules;
};

// For the map of that number. Nothing when the fuel tables don't suit the inputs, or a module's
// tables overflow its columns.
std::optional<MapPlan> PlanMap(const ZTMap& map, const DeviceImage& image, int number);
