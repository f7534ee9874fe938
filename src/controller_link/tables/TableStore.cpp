#include "controller_link/tables/TableStore.h"

#include <climits>

#include "common/Numbers.h"
#include "common/Rounding.h"
#include "controller_link/image/Conversions.h"
#include "controller_link/tables/LockedCorner.h"
#include "controller_link/tables/TableConversion.h"
#include "platform/core/Clock.h"

using namespace commands;

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// The descriptor's words for a table's scale and offset. Nothing where a word can't hold the value,
// or where a scale word of 0 would store every value as the offset. A scale of exactly 0 is that
// of a table read under a word of 0, which is written back as it came.
std::optional<int> EncodeScale(float scale) {
  if (scale == 0) return 0;  // as read, for a table whose cells are all 0
  const int word = ValidFloat(scale) ? AddHalfAndTruncate(scale * 20.0) : 0;
  return word >= 1 && word <= UINT16_MAX ? std::optional(word) : std::nullopt;
}

std::optional<int> EncodeOffset(float offset) {
  const int word = ValidFloat(offset) ? Truncate(offset) : INT_MAX;
  return word >= INT16_MIN && word <= INT16_MAX ? std::optional(word) : std::nullopt;
}

// A table read under a scale word of 0 reads as zeros, whatever the controller holds.
bool IsUnscaled(const ZTTable& table) { return table.Scale == 0; }

bool HoldsOnlyZeros(const ZTTable& table) {
  for (int row = 0; row < table.GetRowCount(); ++row) {
    for (int column = 0; column < table.GetColumnCount(); ++column) {
      if (table.GetValue(row, column) != 0) return false;
    }
  }
  return true;
}

// A limit that reads as the byte stored keeps that byte, even one that no value gives (0 or 255).
// Without a scale, every limit reads as 0, and the stored byte stays.
int EncodeLimit(float limit, int stored, const TableDescriptor& descriptor) {
  if (descriptor.Get(TableDescriptor::kScaleWord) == 0) return stored;
  const bool asRead = limit == ByteToValue(static_cast<std::uint8_t>(stored), descriptor);
  return asRead ? stored : ValueToByte(limit, descriptor);
}

}  // namespace

DeviceResult TableStore::WriteTable(int map, ZTTable& table) {
  if (DeviceResult failure = CheckMap(map)) return failure;
  const std::optional<ModuleSlot> column = FindColumn(map, table);
  return column ? WriteTableAt(*column, table) : drOutOfRange;
}

DeviceResult TableStore::ReadTable(int map, ZTTable& table) {
  if (DeviceResult failure = CheckMap(map)) return failure;
  const std::optional<ModuleSlot> column = FindColumn(map, table);
  if (!column) return drOutOfRange;

  const int instance = table.GetInstance();
  if (DeviceResult failure = ReadTableAt(*column, table)) return failure;
  table.SetInstance(instance);  // so that it is written back to where it came from
  return drOk;
}

DeviceResult TableStore::WriteTableAt(ModuleSlot column, ZTTable& table) {
  if (DeviceResult failure = CheckColumn(column)) return failure;
  ImposeLimits(table);
  if (DeviceResult failure = CheckTable(table)) return failure;
  if (!IsUnscaled(table)) FixLockedCorner(table, FImage.Lock);

  const TableBytes bytes = GetTableBytes(column, table);
  if (bytes.Image) {
    if (DeviceResult failure = FMemory.Protocol.Write(kWriteTableImage, column, *bytes.Image))
      return failure;
    Sleep(50ms);
  }
  return FMemory.StoreTableDescriptor(column, bytes.Descriptor);
}

DeviceResult TableStore::ReadTableAt(ModuleSlot column, ZTTable& table) {
  if (DeviceResult failure = CheckColumn(column)) return failure;
  TableImage image;
  if (DeviceResult failure = ReadImage(column, image)) return failure;
  if (DeviceResult failure = FMemory.FetchTableDescriptor(column)) return failure;

  const TableDescriptor& descriptor = FImage.Tables[column];
  table.Assign(MakeBlankTable(descriptor));
  if (DeviceResult failure = ImageToTable(image, descriptor, FImage.RpmStep, table)) return failure;
  HideLockedCorner(table, FImage.Lock);

  auto source = std::make_shared<TableSource>(TableSource{.Column = column,
                                                          .RpmStep = FImage.RpmStep,
                                                          .RpmLimit = FImage.RpmLimit,
                                                          .Image = image,
                                                          .Descriptor = descriptor,
                                                          .AsRead = table});
  if (!IsUnscaled(table)) FixLockedCorner(source->AsRead, FImage.Lock);
  table.SetSource(std::move(source));
  return drOk;
}

TableBytes TableStore::GetTableBytes(ModuleSlot column, const ZTTable& table) const {
  if (IsAsRead(column, table)) {
    const TableSource& source = *table.GetSource();
    return {source.Descriptor, IsUnscaled(table) ? std::nullopt : std::optional(source.Image)};
  }
  TableBytes bytes{Describe(table, FImage.Tables[column])};
  if (!IsUnscaled(table)) {
    bytes.Image.emplace();
    TableToImage(table, bytes.Descriptor, FImage.RpmStep, *bytes.Image);
  }
  return bytes;
}

// Elsewhere, or under other rows, the same bytes would read as another table.
bool TableStore::IsAsRead(ModuleSlot column, const ZTTable& table) const {
  const TableSource* source = table.GetSource();
  return source && source->Column.GetNumber() == column.GetNumber() &&
         ReadsWithTheseRows(*source) && table.HasSameContents(source->AsRead);
}

bool TableStore::ReadsWithTheseRows(const TableSource& source) const {
  return source.RpmStep == FImage.RpmStep && source.RpmLimit == FImage.RpmLimit;
}

DeviceResult TableStore::CheckUnlocked() {
  if (DeviceResult failure = FMemory.EnsureConfiguration()) return failure;
  return FMemory.State.Locked ? drLocked : drOk;
}

DeviceResult TableStore::CheckMap(int map) {
  if (DeviceResult failure = CheckUnlocked()) return failure;
  if (map >= FImage.GetMapCount() || FImage.GetColumnsPerMap() == 0) return drBadMap;
  return FImage.RpmStep == 0 ? drNoRpmAxis : drOk;
}

DeviceResult TableStore::CheckColumn(ModuleSlot column) {
  if (DeviceResult failure = CheckUnlocked()) return failure;
  if (FImage.RpmStep == 0) return drNoRpmAxis;
  return column.IsValid() ? drOk : drOutOfRange;
}

DeviceResult TableStore::CheckTable(const ZTTable& table) const {
  if (DeviceResult failure = CheckTableAgainstLock(table, FImage)) return failure;
  if (!IsTableType(table.GetBaseType()) || !CanStoreValues(table)) return drOutOfRange;
  if (IsUnscaled(table) && !HoldsOnlyZeros(table)) return drOutOfRange;
  return table.GetRowCount() == kThrottlePointCount ? drOk : drBadLength;
}

// An infinite limit on its own side is none. The controller's own limits replace the table's. A
// table without a scale keeps the stored limits.
bool TableStore::CanStoreValues(const ZTTable& table) const {
  if (!EncodeOffset(table.Offset)) return false;
  if (IsUnscaled(table)) return true;
  if (!EncodeScale(table.Scale)) return false;
  if (FImage.ModulePages[0].GetLimits(table.GetBaseType())) return true;
  return table.Minimum < kNoLimit && table.Maximum > -kNoLimit;
}

// Instances are counted among the map's own columns, as a map that is read numbers them, so that
// a table goes back to where it came from and never into another map.
std::optional<ModuleSlot> TableStore::FindColumn(int map, const ZTTable& table) const {
  if (!IsTableType(table.GetBaseType())) return std::nullopt;
  int toSkip = table.GetInstance();
  for (const ModuleSlot column : FImage.GetMapColumns(map)) {
    const int type = FImage.Tables[column].Get(TableDescriptor::kType);
    if (type == table.GetBaseType() && toSkip-- == 0) return column;
  }
  return std::nullopt;
}

DeviceResult TableStore::ReadImage(ModuleSlot column, TableImage& image) {
  const DeviceResult whole = FMemory.Protocol.Read(kReadTableImage, column, image);
  Sleep(10ms);
  return whole == drOk ? drOk : FMemory.Protocol.ReadTableRows(column, image);
}

// The type-specific byte belongs to the column's table of that type, and stays with it. Break
// points as read keep the bitmap they were read from, which may hold none (the columns then come
// from the rows) or points that no row has.
TableDescriptor TableStore::Describe(const ZTTable& table, TableDescriptor descriptor) const {
  if (descriptor.Get(TableDescriptor::kType) != table.GetBaseType()) {
    descriptor.Set(TableDescriptor::kTypeSpecific, 0);
  }
  descriptor.Set(TableDescriptor::kType, table.GetBaseType());
  descriptor.Set(TableDescriptor::kScaleWord, EncodeScale(table.Scale).value_or(0));
  descriptor.Set(TableDescriptor::kOffset, EncodeOffset(table.Offset).value_or(0));
  for (const auto& [limit, byte] : {std::pair(table.Minimum, TableDescriptor::kMinimumByte),
                                    std::pair(table.Maximum, TableDescriptor::kMaximumByte)}) {
    descriptor.Set(byte, EncodeLimit(limit, descriptor.Get(byte), descriptor));
  }
  const TableSource* source = table.GetSource();
  const bool sameColumns = source && ReadsWithTheseRows(*source) &&
                           source->AsRead.GetRpmPoints() == table.GetRpmPoints();
  for (int point = 0; point < kRpmPointCount; ++point) {
    descriptor.SetRpmPoint(point, sameColumns ? source->Descriptor.HasRpmPoint(point)
                                              : table.HasRpm(FImage.GetRpm(point)));
  }
  return descriptor;
}

ZTTable TableStore::MakeBlankTable(const TableDescriptor& descriptor) const {
  ZTTable table;
  for (int point = 0; point < kRpmPointCount; ++point) {
    if (descriptor.HasRpmPoint(point)) table.InsertRpmColumn(FImage.GetRpm(point));
  }
  if (table.GetColumnCount() == 0) {
    table.InsertRpmColumn(FImage.GetRpmMinimum());
    table.InsertRpmColumn(FImage.RpmLimit);
    table.FillRpmSteps(kDefaultRpmStep);
  }
  table.SetThrottlePoints(FImage.Calibration.GetThrottlePoints());
  table.Type = descriptor.Get(TableDescriptor::kType);
  table.Scale = static_cast<float>(descriptor.GetScale());
  table.Offset = descriptor.Get(TableDescriptor::kOffset);
  if (!ImposeLimits(table) && table.Scale != 0) {
    table.Minimum = ByteToValue(descriptor.Get(TableDescriptor::kMinimumByte), descriptor);
    table.Maximum = ByteToValue(descriptor.Get(TableDescriptor::kMaximumByte), descriptor);
  }
  return table;
}

bool TableStore::ImposeLimits(ZTTable& table) const {
  const std::optional<ValueLimits> limits = FImage.ModulePages[0].GetLimits(table.GetBaseType());
  if (!limits) return false;
  table.Minimum = limits->Minimum;
  table.Maximum = limits->Maximum;
  return true;
}
