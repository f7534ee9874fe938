// Between the values that a host sees and the bytes that the controller stores.
#pragma once

#include "controller_link/protocol/Blocks.h"

// From 1 to 254, whatever the value.
std::uint8_t ValueToByte(float value, const TableDescriptor& descriptor);
// 0 under a descriptor without a scale.
float ByteToValue(std::uint8_t byte, const TableDescriptor& descriptor);

// Single precision, in which the tables' cells are worked out. y1 when x1 equals x2.
float InterpolateFloat(float x, float x1, float x2, float y1, float y2);
// Halves go away from zero. A value that is not finite gives 0x80000001.
std::int32_t RoundToInt(double value);
