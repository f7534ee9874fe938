#include "platform/hid/ReportDescriptor.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::uint64_t kMaxReportBits = 16384 * 8;  // the kernel's own limit

// An item's prefix byte, without the two bits that give the size of its data.
enum ItemTag : std::uint8_t {
  kInput = 0x80,
  kOutput = 0x90,
  kFeature = 0xB0,
  kReportSize = 0x74,
  kReportId = 0x84,
  kReportCount = 0x94,
  kPush = 0xA4,
  kPop = 0xB4,
};
constexpr std::uint8_t kLongItemPrefix = 0xFE;

struct TItem {
  std::uint8_t Tag = 0;
  std::uint32_t Value = 0;
};

std::optional<TItem> TakeItem(std::span<const std::uint8_t>& rest) {
  constexpr std::size_t kDataSizes[] = {0, 1, 2, 4};
  const std::uint8_t prefix = rest[0];
  std::size_t size = kDataSizes[prefix & 3];
  if (prefix == kLongItemPrefix && rest.size() > 1) size += rest[1];
  if (rest.size() <= size) return std::nullopt;

  TItem item{.Tag = static_cast<std::uint8_t>(prefix & 0xFC)};
  for (std::size_t i = size; i > 0; --i) item.Value = item.Value << 8 | rest[i];
  rest = rest.subspan(1 + size);
  return item;
}

// Adds up the fields of each report.
class TReportMeter {
 public:
  bool Apply(const TItem& item) {
    switch (item.Tag) {
      case kInput:
      case kOutput:
      case kFeature: return AddFields(item.Tag);
      case kReportSize: FState.FieldBits = item.Value; break;
      case kReportCount: FState.FieldCount = item.Value; break;
      case kReportId:
        FState.ReportId = item.Value;
        FNumbered = true;
        break;
      case kPush: FSaved.push_back(FState); break;
      case kPop:
        if (FSaved.empty()) return false;
        FState = FSaved.back();
        FSaved.pop_back();
        break;
      default: break;
    }
    return true;
  }

  THidReportLayout GetLayout() const {
    return {{GetLength(kInput), GetLength(kOutput), GetLength(kFeature)}, FNumbered};
  }

 private:
  struct State {
    std::uint64_t FieldBits = 0;
    std::uint64_t FieldCount = 0;
    std::uint32_t ReportId = 0;
  };

  bool AddFields(std::uint8_t kind) {
    std::uint64_t& bits = FBits[{kind, FState.ReportId}];
    bits += FState.FieldBits * FState.FieldCount;
    return bits <= kMaxReportBits;
  }

  std::size_t GetLength(ItemTag kind) const {
    std::size_t length = 0;
    for (const auto& [report, bits] : FBits) {
      if (report.first == kind) length = std::max<std::size_t>(length, 1 + (bits + 7) / 8);
    }
    return length;
  }

  State FState;
  std::vector<State> FSaved;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint64_t> FBits;  // by kind and report id
  bool FNumbered = false;
};

}  // namespace

std::optional<THidReportLayout> ParseReportDescriptor(std::span<const std::uint8_t> descriptor) {
  TReportMeter meter;
  while (!descriptor.empty()) {
    const std::optional<TItem> item = TakeItem(descriptor);
    if (!item || !meter.Apply(*item)) return std::nullopt;
  }
  return meter.GetLayout();
}
