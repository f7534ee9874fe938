// Writes a whole map: its tables, which input uses which, its notes and its throttle points.
#pragma once

#include "controller_link/tables/MapPlan.h"
#include "controller_link/tables/TableStore.h"

class MapWriter {
 public:
  explicit MapWriter(ControllerMemory& memory)
      : FMemory(memory), FImage(memory.Image), FTables(memory) {}

  // A map that is refused is not begun. A failure on the way leaves the tables written so far.
  DeviceResult WriteMap(int number, ZTMap& map);

 private:
  struct Pacing {
    std::chrono::milliseconds AfterTable;
    std::chrono::milliseconds AfterInput;
    std::chrono::milliseconds AfterClearing;
  };

  DeviceResult CheckTables(const ZTMap& map, const MapPlan& plan);
  DeviceResult WriteContents(int number, const ZTMap& map, const MapPlan& plan);
  DeviceResult WriteTables(int number, const MapPlan& plan);
  DeviceResult WriteColumn(ModuleSlot column, int position, const TablePlacement& placement,
                           bool asRead, const Pacing& pacing);
  DeviceResult ClearColumn(ModuleSlot column, bool asRead, const Pacing& pacing);

  ControllerMemory& FMemory;
  const DeviceImage& FImage;
  TableStore FTables;
};
