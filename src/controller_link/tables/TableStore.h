// Reads and writes the controller's tables one at a time.
#pragma once

#include "controller_link/image/ControllerMemory.h"
#include "controller_link/tables/ZTTable.h"

// What a write stores for a table: its descriptor, and its image unless it has no scale (its
// zeros then stand for whatever the controller holds, which stays as it is).
struct TableBytes {
  TableDescriptor Descriptor;
  std::optional<TableImage> Image;
};

class TableStore {
 public:
  explicit TableStore(ControllerMemory& memory) : FMemory(memory), FImage(memory.Image) {}

  // The table's type and instance say which one is meant.
  DeviceResult WriteTable(int map, ZTTable& table);
  DeviceResult ReadTable(int map, ZTTable& table);

  // The table takes on the limits and the locked corner that the controller imposes.
  DeviceResult WriteTableAt(ModuleSlot column, ZTTable& table);
  DeviceResult ReadTableAt(ModuleSlot column, ZTTable& table);

  // Whether the map's tables can be used now. Reads the configuration if need be.
  DeviceResult CheckMap(int map);
  // Whether the table is fit to be written: of a type, in nine rows, and with a scale, an offset
  // and limits that the controller can hold. Lock conditions come first.
  DeviceResult CheckTable(const ZTTable& table) const;

  // For a table that passed the checks, with the controller's limits and locked corner in it. A
  // table that is as it was read, going back to where it was read, gets the controller's own bytes.
  // Otherwise it is encoded, keeping of the stored descriptor what the table can't change.
  TableBytes GetTableBytes(ModuleSlot column, const ZTTable& table) const;

 private:
  DeviceResult CheckUnlocked();
  DeviceResult CheckColumn(ModuleSlot column);
  bool CanStoreValues(const ZTTable& table) const;
  std::optional<ModuleSlot> FindColumn(int map, const ZTTable& table) const;
  DeviceResult ReadImage(ModuleSlot column, TableImage& image);
  bool IsAsRead(ModuleSlot column, const ZTTable& table) const;
  bool ReadsWithTheseRows(const TableSource& source) const;
  TableDescriptor Describe(const ZTTable& table, TableDescriptor descriptor) const;
  ZTTable MakeBlankTable(const TableDescriptor& descriptor) const;
  bool ImposeLimits(ZTTable& table) const;

  ControllerMemory& FMemory;
  const DeviceImage& FImage;
};
