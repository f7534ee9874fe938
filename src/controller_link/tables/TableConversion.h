// Between a host's table, which has columns at engine speeds of its own choice, and the
// controller's image of it, which has a row at every RPM step. Only a table with nine throttle rows
// has an image.
#pragma once

#include "controller_link/DeviceResult.h"
#include "controller_link/protocol/Blocks.h"
#include "controller_link/tables/ZTTable.h"

// Keeps every byte within the descriptor's limits.
DeviceResult TableToImage(const ZTTable& table, const TableDescriptor& descriptor, int rpmStep,
                          TableImage& image);

// Fills the cells at the break points that the table already has. Values are rounded, as the bytes
// are when written, so that writing back what was read changes nothing where whole values can tell
// the bytes apart, and nothing after the first time where they can't.
DeviceResult ImageToTable(const TableImage& image, const TableDescriptor& descriptor, int rpmStep,
                          ZTTable& table);
