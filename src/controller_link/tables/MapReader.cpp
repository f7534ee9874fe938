#include "controller_link/tables/MapReader.h"

#include "controller_link/settings/MapNotes.h"

namespace {

std::optional<ZTTable> CopyFirstTrimTable(const ZTMap& map) {
  const std::vector<ZTTable*>& tables = map.GetTables(kTrimType);
  return tables.empty() ? std::nullopt : std::optional(*tables.front());
}

// A host always has a trim table to edit beside the fuel tables: the one it had, or a neutral one.
void SupplyTrimTable(ZTMap& map, const std::optional<ZTTable>& earlier) {
  if (map.GetTables(kFuelType).empty() || !map.GetTables(kTrimType).empty()) return;
  ZTTable& trim = *map.AddTable(kTrimType);
  if (earlier) {
    trim.Assign(*earlier);
  } else {
    trim.SetShape(*map.GetTables(kFuelType).front());
  }
}

void NumberInstances(ZTMap& map) {
  for (int type = 1; type < kTypeCount; ++type) {
    int instance = 0;
    for (ZTTable* table : map.GetTables(type)) table->SetInstance(instance++);
  }
}

}  // namespace

DeviceResult MapReader::ReadMap(int number, ZTMap& map) {
  if (DeviceResult failure = FTables.CheckMap(number)) return failure;
  const std::optional<ZTTable> earlierTrim = CopyFirstTrimTable(map);
  map.Clear();
  map.ModelCode = FImage.GetModelCode();
  map.RpmStep = FImage.RpmStep;

  DeviceResult result = drOk;
  for (const ModuleSlot column : FImage.GetMapColumns(number)) {
    KeepFirstFailure(result, ReadColumn(column, map));
  }
  SupplyTrimTable(map, earlierTrim);
  NumberInstances(map);
  map.Layout = FindLayout(map);
  if (result != drOk) return result;

  for (int type = 1; type < kTypeCount; ++type) {
    map.InputCounts[type] = static_cast<std::uint8_t>(FImage.GetInputsOfType(type).size());
  }
  map.Number = static_cast<std::uint8_t>(number);
  return MapNotes(FMemory).Read(number, map.Notes);
}

DeviceResult MapReader::ReadColumn(ModuleSlot column, ZTMap& map) {
  if (DeviceResult failure = FMemory.FetchTableDescriptor(column)) return failure;
  ZTTable* table = map.AddTable(FImage.Tables[column].Get(TableDescriptor::kType));
  return table ? FTables.ReadTableAt(column, *table) : drOk;
}

TableLayout MapReader::FindLayout(const ZTMap& map) const {
  const auto hasOnePerInput = [&](int type) {
    return map.GetTables(type).size() == FImage.GetInputsOfType(type).size();
  };
  if (map.GetTables(kFuelType).size() == 1) return TableLayout::OnePerType;
  const bool trimFits = FImage.GetInputsOfType(kTrimType).empty() || hasOnePerInput(kTrimType);
  return hasOnePerInput(kFuelType) && trimFits ? TableLayout::OnePerInput : TableLayout::Other;
}
