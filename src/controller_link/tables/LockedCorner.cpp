#include "controller_link/tables/LockedCorner.h"

namespace {

TableLock GetTableLock(const LockRecord& record) {
  return {record.Get(LockRecord::kMarker), record.Get(LockRecord::kThrottleLimit),
          record.Get(LockRecord::kRpmLimit)};
}

bool HasCorner(const ZTTable& table, const LockRecord& record) {
  return record.IsPresent() && table.GetBaseType() == kFuelType;
}

template <class ValueAt>
void FillCorner(ZTTable& table, const TableLock& lock, ValueAt valueAt) {
  for (int row = 0; row < table.GetRowCount(); ++row) {
    for (int column = 0; column < table.GetColumnCount(); ++column) {
      const int throttle = table.GetThrottlePoints()[row];
      const int rpm = table.GetRpmPoints()[column];
      if (throttle > lock.ThrottleLimit || rpm > lock.RpmLimit) continue;
      table.SetValue(row, column, valueAt(throttle, rpm));
    }
  }
}

}  // namespace

DeviceResult CheckTableAgainstLock(const ZTTable& table, const DeviceImage& image) {
  const bool underLock = image.Lock.IsPresent() || table.Lock.Marker == LockRecord::kPresent;
  if (underLock && table.GetThrottlePoints() != image.Calibration.GetThrottlePoints()) {
    return drLockShape;
  }
  const bool isForeign = table.GetBaseType() == kFuelType && table.Lock != GetTableLock(image.Lock);
  return isForeign ? drLockMismatch : drOk;
}

void FixLockedCorner(ZTTable& table, const LockRecord& record) {
  if (!HasCorner(table, record)) return;
  FillCorner(table, GetTableLock(record), [&](int throttle, int rpm) {
    const bool beyondThresholds = throttle <= record.Get(LockRecord::kThrottleThreshold) &&
                                  rpm >= record.Get(LockRecord::kRpmThreshold);
    return record.Get(beyondThresholds ? LockRecord::kValueB : LockRecord::kValueA);
  });
}

void HideLockedCorner(ZTTable& table, const LockRecord& record) {
  if (!HasCorner(table, record)) return;
  table.Lock = GetTableLock(record);
  FillCorner(table, table.Lock, [](int, int) { return 0; });
}
