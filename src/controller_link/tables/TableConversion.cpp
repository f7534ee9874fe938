#include "controller_link/tables/TableConversion.h"

#include <algorithm>
#include <cstdlib>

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

// Not std::clamp, as a host may have crossed the limits.
int KeepWithinLimits(int byte, const TableDescriptor& descriptor) {
  const int lowest = descriptor.Get(TableDescriptor::kMinimumByte);
  const int highest = descriptor.Get(TableDescriptor::kMaximumByte);
  return std::min(std::max(byte, lowest), highest);
}

// A cell beyond the limits stops at them before the rows around it are drawn from it, so that those
// rows are what its column reads back as.
int GetCellByte(int value, const TableDescriptor& descriptor) {
  return KeepWithinLimits(ValueToByte(static_cast<float>(value), descriptor), descriptor);
}

// Interpolates between device bytes, not between values.
int GetByteAt(const ZTTable& table, const TableDescriptor& descriptor, int throttlePoint, int rpm) {
  if (table.GetColumnCount() == 0) return Truncate(table.Offset);
  return Truncate(SampleAt(rpm, table.GetRpmPoints(), [&](int column) {
    return GetCellByte(table.GetValue(throttlePoint, column), descriptor);
  }));
}

// A break point beyond the last row (the last RPM point, or an RPM limit past it) reads as the last
// row, yet is written as the far end of the line from the break point before it, which holds every
// row in between. Of the values that the controller can hold, it takes the first whose line gives
// back those rows as they are stored, or comes nearest to that; so that after one round trip, none
// changes anything.
void FitColumnBeyondTheRows(const TableImage& image, const TableDescriptor& descriptor,
                            const std::vector<int>& speeds, ZTTable& table) {
  const std::vector<int>& points = table.GetRpmPoints();
  const auto beyond = std::ranges::upper_bound(points, speeds.back());
  if (beyond == points.begin() || beyond == points.end() || descriptor.GetScale() == 0) return;
  const auto column = static_cast<int>(beyond - points.begin());
  const int nearRpm = points[column - 1];
  const int farRpm = points[column];
  const auto firstRow =
      static_cast<int>(std::ranges::upper_bound(speeds, nearRpm) - speeds.begin());

  for (int point = 0; point < kThrottlePointCount; ++point) {
    const int nearByte = GetCellByte(table.GetValue(point, column - 1), descriptor);
    const auto countMisses = [&](int value) {
      const int farByte = GetCellByte(value, descriptor);
      int misses = 0;
      for (int row = firstRow; row < kTableRowCount; ++row) {
        const float byte = InterpolateFloat(speeds[row], farRpm, nearRpm, farByte, nearByte);
        misses += std::abs(KeepWithinLimits(Truncate(byte), descriptor) -
                           image.Get(TableImage::GetCell(row, point)));
      }
      return misses;
    };
    int best = table.GetValue(point, column);
    int fewest = countMisses(best);
    for (int byte = 1; byte <= 254 && fewest > 0; ++byte) {
      const int value =
          RoundToInt((byte - descriptor.Get(TableDescriptor::kOffset)) / descriptor.GetScale());
      const int misses = countMisses(value);
      if (misses >= fewest) continue;
      best = value;
      fewest = misses;
    }
    table.SetValue(point, column, best);
  }
}

}  // namespace

DeviceResult TableToImage(const ZTTable& table, const TableDescriptor& descriptor, int rpmStep,
                          TableImage& image) {
  if (table.GetRowCount() != kThrottlePointCount) return drBadLength;
  const std::vector<int> speeds = GetRowSpeeds(rpmStep);
  for (int row = 0; row < kTableRowCount; ++row) {
    for (int point = 0; point < kThrottlePointCount; ++point) {
      const int byte = GetByteAt(table, descriptor, point, speeds[row]);
      image.Set(TableImage::GetCell(row, point), KeepWithinLimits(byte, descriptor));
    }
  }
  return drOk;
}

DeviceResult ImageToTable(const TableImage& image, const TableDescriptor& descriptor, int rpmStep,
                          ZTTable& table) {
  if (table.GetRowCount() != kThrottlePointCount) return drBadLength;
  const std::vector<int> speeds = GetRowSpeeds(rpmStep);
  for (int column = 0; column < table.GetColumnCount(); ++column) {
    const int rpm = table.GetRpmPoints()[column];
    const auto row = std::ranges::find(speeds, rpm);
    for (int point = 0; point < kThrottlePointCount; ++point) {
      const float value = SampleAt(rpm, speeds, [&](int row) {
        return ByteToValue(image.Get(TableImage::GetCell(row, point)), descriptor);
      });
      int cell = RoundToInt(value);
      // A byte at a limit that no whole value gives is given by the value beyond it, which the
      // limit stops: the nearest value would be written one step inside.
      if (row != speeds.end() && descriptor.GetScale() != 0) {
        const int stored =
            image.Get(TableImage::GetCell(static_cast<int>(row - speeds.begin()), point));
        const int other = cell + (value > cell ? 1 : -1);
        if (GetCellByte(cell, descriptor) != stored && GetCellByte(other, descriptor) == stored) {
          cell = other;
        }
      }
      table.SetValue(point, column, cell);
    }
  }
  FitColumnBeyondTheRows(image, descriptor, speeds, table);
  return drOk;
}
