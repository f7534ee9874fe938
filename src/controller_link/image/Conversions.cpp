#include "controller_link/image/Conversions.h"

#include <algorithm>

#include "common/Numbers.h"
#include "common/Rounding.h"

std::uint8_t ValueToByte(float value, const TableDescriptor& descriptor) {
  const auto byte =
      static_cast<float>(descriptor.GetScale() * value + descriptor.Get(TableDescriptor::kOffset));
  return static_cast<std::uint8_t>(std::clamp(AddHalfAndTruncate(byte), 1, 254));
}

float ByteToValue(std::uint8_t byte, const TableDescriptor& descriptor) {
  const double scale = descriptor.GetScale();
  if (scale == 0) return 0;
  return static_cast<float>((byte - descriptor.Get(TableDescriptor::kOffset)) / scale);
}

float InterpolateFloat(float x, float x1, float x2, float y1, float y2) {
  return static_cast<float>(Interpolate(x, x1, x2, y1, y2));
}

std::int32_t RoundToInt(double value) {
  return ValidFloat(value) ? Round(value) : static_cast<std::int32_t>(0x80000001);
}
