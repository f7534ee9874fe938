// Finds the maker's devices on a bus.
#pragma once

#include "platform/hid/HidBus.h"

struct HidDeviceEntry {
  std::uint16_t ProductId = 0;
  std::uint16_t VendorId = 0;
  AnsiString Path;
};

// Any other filter accepts the product ids that equal it once their low byte is cleared.
constexpr std::int16_t kAnyProduct = -1;

// The real bus, for the vendor id of the build settings. Without one it lists and opens nothing.
THidBus& GetUsbBus();

// Failures of the system are shown to the user, and the devices found in spite of them answered.
std::vector<HidDeviceEntry> EnumerateHidDevices(std::int16_t productFilter,
                                                THidBus& bus = GetUsbBus());

// Opens the entry's path, and fills in its ids when the device is the maker's and passes the
// filter.
bool ProbeHidDevice(HidDeviceEntry& entry, std::int16_t productFilter, THidBus& bus = GetUsbBus());
