#include "controller_link/tables/MapWriter.h"

#include "controller_link/protocol/CodePage.h"
#include "controller_link/settings/ControllerSettings.h"
#include "controller_link/settings/MapNotes.h"
#include "platform/core/Clock.h"

using namespace std::chrono_literals;

DeviceResult MapWriter::WriteMap(int number, ZTMap& map) {
  if (DeviceResult failure = FTables.CheckMap(number)) return failure;
  const std::optional<MapPlan> plan = PlanMap(map, FImage, number);
  if (!plan) return drMapMismatch;
  if (DeviceResult failure = CheckTables(map, *plan)) return failure;
  if (!ToControllerText(map.Notes)) return drOutOfRange;

  const bool wantsNotice = FImage.GetModelCode() == 108 || FImage.GetModelCode() == 125;
  if (wantsNotice) {
    if (DeviceResult failure = FMemory.FetchSettings()) return failure;
  }
  const bool givesNotice = wantsNotice && !FImage.Settings[0].HasFeature(Feature::MapWriting);

  DeviceResult result = givesNotice ? FMemory.StoreFeature(Feature::MapWriting, true) : drOk;
  if (result == drOk) result = WriteContents(number, map, *plan);
  map.Number = static_cast<std::uint8_t>(number);
  if (givesNotice) {
    Sleep(10ms);
    KeepFirstFailure(result, FMemory.StoreFeature(Feature::MapWriting, false));
  }
  return result;
}

DeviceResult MapWriter::WriteContents(int number, const ZTMap& map, const MapPlan& plan) {
  DeviceResult result = WriteTables(number, plan);
  if (result == drOk) result = MapNotes(FMemory).Write(number, map.Notes);
  // Should this read fail, the next operation that needs the image repeats it.
  if (FImage.DataMode != map.Layout) FMemory.ReadConfiguration();
  if (result != drOk || map.GetTables().empty()) return result;
  return ControllerSettings(FMemory).SetThrottlePoints(map.GetTables()[0]->GetThrottlePoints());
}

// The throttle points of the first table become the controller's. Where they are its own already,
// they pass as they are.
DeviceResult MapWriter::CheckTables(const ZTMap& map, const MapPlan& plan) {
  for (const ModulePlan& module : plan.Modules) {
    for (const TablePlacement& placement : module.Columns) {
      if (!placement.Table) continue;
      if (DeviceResult failure = FTables.CheckTable(*placement.Table)) return failure;
    }
  }
  if (map.GetTables().empty()) return drOk;
  return ControllerSettings(FMemory).CheckThrottlePoints(map.GetTables()[0]->GetThrottlePoints());
}

DeviceResult MapWriter::WriteTables(int number, const MapPlan& plan) {
  const Pacing pacing =
      plan.Layout == TableLayout::OnePerType ? Pacing{100ms, 10ms, 50ms} : Pacing{50ms, 50ms, 0ms};
  for (const ModulePlan& module : plan.Modules) {
    const std::vector<ModuleSlot> columns = FImage.GetMapColumns(module.Module, number);
    for (int position = 0; position < std::ssize(columns); ++position) {
      const TablePlacement* placement =
          position < std::ssize(module.Columns) ? &module.Columns[position] : nullptr;
      const DeviceResult result =
          placement && placement->Table
              ? WriteColumn(columns[position], position, *placement, plan.AsRead, pacing)
              : ClearColumn(columns[position], plan.AsRead, pacing);
      if (result != drOk) return result;
    }
  }
  return drOk;
}

DeviceResult MapWriter::WriteColumn(ModuleSlot column, int position,
                                    const TablePlacement& placement, bool asRead,
                                    const Pacing& pacing) {
  if (DeviceResult failure = FTables.WriteTableAt(column, *placement.Table)) return failure;
  Sleep(pacing.AfterTable);
  for (const ModuleSlot input : placement.Inputs) {
    InputDescriptor descriptor = FImage.Inputs[input];
    if (!asRead) descriptor.Set(InputDescriptor::kColumn, position);
    if (DeviceResult failure = FMemory.StoreInputDescriptor(input, descriptor)) return failure;
    Sleep(pacing.AfterInput);
  }
  return drOk;
}

// A map as read keeps a column that held no table as it is.
DeviceResult MapWriter::ClearColumn(ModuleSlot column, bool asRead, const Pacing& pacing) {
  TableDescriptor descriptor = FImage.Tables[column];
  if (!asRead) descriptor.Set(TableDescriptor::kType, 0);
  if (DeviceResult failure = FMemory.StoreTableDescriptor(column, descriptor)) return failure;
  if (pacing.AfterClearing > 0ms) Sleep(pacing.AfterClearing);
  return drOk;
}
