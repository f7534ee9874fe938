#include "controller_link/tables/ZTTable.h"

#include <algorithm>
#include <bit>

#include "common/Rounding.h"
#include "controller_link/image/Conversions.h"

ZTTable::ZTTable(std::uint16_t type) : Type(type) {
  SetThrottlePoints({0, 2, 5, 10, 20, 40, 60, 80, 100});
  if (GetBaseType() == kFuelType || GetBaseType() == 3) {
    Minimum = -99;
    Maximum = 100;
  } else if (GetBaseType() == kTrimType) {
    Minimum = -10;
    Maximum = 10;
  }
}

ZTTable& ZTTable::operator=(const ZTTable& other) {
  Assign(other);
  return *this;
}

bool ZTTable::Assign(const ZTTable& other) {
  Lock = other.Lock;
  Type = other.Type;
  Scale = other.Scale;
  Offset = other.Offset;
  Minimum = other.Minimum;
  Maximum = other.Maximum;
  FRpmPoints = other.FRpmPoints;
  FThrottlePoints = other.FThrottlePoints;
  FValues = other.FValues;
  FColumnFlags.assign(FRpmPoints.size(), 0);
  FSource = other.FSource;
  return true;
}

bool ZTTable::HasSameContents(const ZTTable& other) const {
  // Compared as stored, so that a NaN limit equals itself.
  const auto same = [](float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  };
  return Lock == other.Lock && GetBaseType() == other.GetBaseType() && Name == other.Name &&
         same(Scale, other.Scale) && same(Offset, other.Offset) && same(Minimum, other.Minimum) &&
         same(Maximum, other.Maximum) && FRpmPoints == other.FRpmPoints &&
         FThrottlePoints == other.FThrottlePoints && FValues == other.FValues;
}

bool ZTTable::SetShape(const ZTTable& other) {
  FRpmPoints = other.FRpmPoints;
  FThrottlePoints = other.FThrottlePoints;
  FColumnFlags.assign(FRpmPoints.size(), 0);
  return Fill(0);
}

bool ZTTable::Fill(int value) {
  FValues.assign(FThrottlePoints.size(), std::vector(FRpmPoints.size(), value));
  return true;
}

void ZTTable::SetThrottlePoints(const std::vector<int>& percentages) {
  FThrottlePoints = percentages;
  FValues.resize(FThrottlePoints.size(), std::vector(FRpmPoints.size(), 0));
}

bool ZTTable::HasRpm(int rpm) const { return std::ranges::binary_search(FRpmPoints, rpm); }

bool ZTTable::InsertRpmColumn(int rpm) {
  if (HasRpm(rpm)) return false;
  const auto column =
      static_cast<int>(std::ranges::lower_bound(FRpmPoints, rpm) - FRpmPoints.begin());
  for (int row = 0; row < GetRowCount(); ++row) {
    FValues[row].insert(FValues[row].begin() + column, GetValueBetweenColumns(row, column, rpm));
  }
  FRpmPoints.insert(FRpmPoints.begin() + column, rpm);
  FColumnFlags.insert(FColumnFlags.begin() + column, 0);
  return true;
}

int ZTTable::GetValueBetweenColumns(int row, int nextColumn, int rpm) const {
  const std::vector<int>& values = FValues[row];
  if (values.empty()) return 0;
  if (nextColumn == 0) return values.front();
  if (nextColumn == GetColumnCount()) return values.back();
  return Truncate(Interpolate(rpm, FRpmPoints[nextColumn - 1], FRpmPoints[nextColumn],
                              values[nextColumn - 1], values[nextColumn]));
}

bool ZTTable::FillRpmSteps(int step) {
  if (FRpmPoints.empty() || step < 1) return true;
  for (std::int64_t rpm = FRpmPoints.front(); rpm < FRpmPoints.back(); rpm += step) {
    InsertRpmColumn(static_cast<int>(rpm));
  }
  return true;
}

float ZTTable::Interpolate(float x, float x1, float x2, float y1, float y2) {
  return InterpolateFloat(x, x1, x2, y1, y2);
}
