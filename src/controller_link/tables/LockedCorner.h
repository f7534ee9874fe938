// What a controller's lock record does to tables. It fixes the values in the corner of low throttle
// and low engine speed of every fuel table, and hides them from the host.
#pragma once

#include "controller_link/DeviceResult.h"
#include "controller_link/image/DeviceImage.h"
#include "controller_link/tables/ZTTable.h"

// Refuses a table that could move the corner, or that belongs to another lock record.
DeviceResult CheckTableAgainstLock(const ZTTable& table, const DeviceImage& image);

// Both do nothing unless the record is present and the table is for fuel.
void FixLockedCorner(ZTTable& table, const LockRecord& record);
void HideLockedCorner(ZTTable& table, const LockRecord& record);
