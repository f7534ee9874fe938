#include "controller_link/tables/ZTMap.h"

ZTTable* ZTMap::AddTable(std::uint16_t type) {
  const int baseType = type & 0xFF;
  if (!IsTableType(baseType)) return nullptr;
  ZTTable* table = FOwned.emplace_back(std::make_unique<ZTTable>(type)).get();
  FLists[baseType].push_back(table);
  RebuildAllTables();
  return table;
}

void ZTMap::Clear() {
  FLists = {};
  FOwned.clear();
  Layout = TableLayout::Other;
}

void ZTMap::RebuildAllTables() {
  std::vector<ZTTable*>& all = FLists[0];
  all.clear();
  for (int type = 1; type < kTypeCount; ++type) {
    all.insert(all.end(), FLists[type].begin(), FLists[type].end());
  }
}
