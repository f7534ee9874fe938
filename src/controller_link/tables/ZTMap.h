// One map of the controller as a host edits it: its tables by type, and its notes.
#pragma once

#include <memory>

#include "controller_link/image/DeviceImage.h"
#include "controller_link/tables/ZTTable.h"

class ZTMap {
 public:
  // The map owns the new table. Null for a type whose low byte is not 1 to 7.
  ZTTable* AddTable(std::uint16_t type);
  void Clear();
  void RebuildAllTables();

  // The tables of a type from 1 to 7, in the order they were added; for 0, all of them by type.
  const std::vector<ZTTable*>& GetTables(int type = 0) const { return FLists[type]; }

  AnsiString Notes;
  std::uint32_t ModelCode = 0;
  std::uint16_t RpmStep = 0;
  TableLayout Layout = TableLayout::OnePerType;
  std::uint8_t Number = 0;
  std::array<std::uint8_t, kTypeCount> InputCounts{};  // of the controller it was read from

 private:
  std::vector<std::unique_ptr<ZTTable>> FOwned;
  std::array<std::vector<ZTTable*>, kTypeCount> FLists;
};
