#include "controller_link/tables/TableConversion.h"

#include <algorithm>

#include "common/Rounding.h"
#include "controller_link/image/Conversions.h"

namespace {

// The height at `rpm` of the line through the points, which is level beyond its two ends.
template <class Height>
float SampleAt(int rpm, const std::vector<int>& points, Height heightAt) {
  const auto next = static_cast<int>(std::ranges::lower_bound(points, rpm) - points.begin());
  if (next == 0) return heightAt(0);
  if (next == std::ssize(points)) return heightAt(next - 1);
  return InterpolateFloat(rpm, points[next], points[next - 1], heightAt(next), heightAt(next - 1));
}

std::vector<int> GetRowSpeeds(int rpmStep) {
  std::vector<int> speeds;
  for (int row = 0; row < kTableRowCount; ++row) speeds.push_back(kFirstRpm + row * rpmStep);
  return speeds;
}

// Interpolates between device bytes, not between values.
int GetByteAt(const ZTTable& table, const TableDescriptor& descriptor, int throttlePoint, int rpm) {
  if (table.GetColumnCount() == 0) return Truncate(table.Offset);
  return Truncate(SampleAt(rpm, table.GetRpmPoints(), [&](int column) {
    return ValueToByte(table.GetValue(throttlePoint, column), descriptor);
  }));
}

}  // namespace

DeviceResult TableToImage(const ZTTable& table, const TableDescriptor& descriptor, int rpmStep,
                          TableImage& image) {
  if (table.GetRowCount() != kThrottlePointCount) return drBadLength;
  const int lowest = descriptor.Get(TableDescriptor::kMinimumByte);
  const int highest = descriptor.Get(TableDescriptor::kMaximumByte);
  const std::vector<int> speeds = GetRowSpeeds(rpmStep);
  for (int row = 0; row < kTableRowCount; ++row) {
    for (int point = 0; point < kThrottlePointCount; ++point) {
      const int byte = GetByteAt(table, descriptor, point, speeds[row]);
      // Not std::clamp, as a host may have crossed the limits.
      image.Set(TableImage::GetCell(row, point), std::min(std::max(byte, lowest), highest));
    }
  }
  return drOk;
}

DeviceResult ImageToTable(const TableImage& image, const TableDescriptor& descriptor, int rpmStep,
                          ZTTable& table) {
  if (table.GetRowCount() != kThrottlePointCount) return drBadLength;
  const std::vector<int> speeds = GetRowSpeeds(rpmStep);
  for (int column = 0; column < table.GetColumnCount(); ++column) {
    for (int point = 0; point < kThrottlePointCount; ++point) {
      const float value = SampleAt(table.GetRpmPoints()[column], speeds, [&](int row) {
        return ByteToValue(image.Get(TableImage::GetCell(row, point)), descriptor);
      });
      table.SetValue(point, column, RoundToInt(value));
    }
  }
  return drOk;
}
