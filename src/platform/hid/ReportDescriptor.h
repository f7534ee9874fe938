// Works out the sizes of a device's reports from its HID report descriptor.
#pragma once

#include "platform/hid/HidBus.h"

struct THidReportLayout {
  THidReportLengths Lengths;  // of the longest report of each kind
  bool Numbered = false;      // the device itself sends the id byte
};

// Any bytes are safe. Nothing for a descriptor that is cut short or declares an impossible report.
std::optional<THidReportLayout> ParseReportDescriptor(std::span<const std::uint8_t> descriptor);
