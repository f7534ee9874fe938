#include "controller_link/tables/MapPlan.h"

namespace {

void PlaceOnePerType(const ZTMap& map, const DeviceImage& image, int type, ModulePlan& plan) {
  const std::vector<ModuleSlot> inputs = image.GetInputsOfType(type, plan.Module);
  if (inputs.empty() || map.GetTables(type).empty()) return;
  plan.Columns.push_back({map.GetTables(type).front(), inputs});
}

// Tables that match the controller's inputs in number are dealt out across the modules. Any other
// number of them goes, whole, to each module that has inputs enough.
void PlaceOnePerInput(const ZTMap& map, const DeviceImage& image, int type, ModulePlan& plan) {
  const std::vector<ZTTable*>& tables = map.GetTables(type);
  std::vector<ModuleSlot> inputs = image.GetInputsOfType(type);
  if (inputs.size() != tables.size()) inputs = image.GetInputsOfType(type, plan.Module);
  if (inputs.size() < tables.size()) return;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (inputs[i].Module == plan.Module) plan.Columns.push_back({tables[i], {inputs[i]}});
  }
}

}  // namespace

std::optional<MapPlan> PlanMap(const ZTMap& map, const DeviceImage& image) {
  const std::size_t fuelTables = map.GetTables(kFuelType).size();
  const bool shared = fuelTables == 1;
  if (!shared && fuelTables != image.GetInputsOfType(kFuelType).size()) return std::nullopt;

  MapPlan plan{.Layout = shared ? TableLayout::OnePerType : TableLayout::OnePerInput};
  const auto place = shared ? PlaceOnePerType : PlaceOnePerInput;
  for (const int module : image.GetPresentModules()) {
    ModulePlan modulePlan{.Module = module};
    for (int type = 1; type < kTypeCount; ++type) place(map, image, type, modulePlan);
    if (std::ssize(modulePlan.Columns) > image.GetColumnsPerMap()) return std::nullopt;
    plan.Modules.push_back(modulePlan);
  }
  return plan;
}
