#include "controller_link/firmware/FirmwareFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "controller_link/firmware/HexText.h"
#include "controller_link/firmware/ZTIIIUsbEncoder.h"
#include "platform/core/Text.h"

namespace {

// A line may end in a carriage return, a line feed or both.
std::optional<TStringList> ReadLines(const AnsiString& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  TStringList lines(1);
  for (char character; file.get(character);) {
    if (character == '\r' && file.peek() == '\n') continue;
    if (character == '\r' || character == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += character;
    }
  }
  if (!file.eof() || file.bad()) return std::nullopt;
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

bool IsSRecord(std::string_view line) {
  return line.size() >= 2 && line[0] == 'S' && IsDecimalDigit(line[1]);
}

std::size_t GetAddressSize(std::string_view record) {
  constexpr std::size_t kAddressSizes[] = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};
  return kAddressSizes[record[1] - '0'];
}

// After its type come a count of the remaining bytes, an address, the data and a checksum.
bool IsSoundSRecord(std::string_view line) {
  const auto bytes = ParseHexBytes(line.substr(2));
  if (!bytes || line.size() % 2 != 0 || bytes->size() < GetAddressSize(line) + 2) return false;
  const auto sum = static_cast<std::uint8_t>(std::accumulate(bytes->begin(), bytes->end(), 0U));
  return bytes->front() == bytes->size() - 1 && sum == 0xFF;
}

// Of a sound record: S1, S2 and S3 carry data, the others a header, a count or the start address.
bool HoldsData(std::string_view record) {
  const bool isData = IsSRecord(record) && record[1] >= '1' && record[1] <= '3';
  return isData && record.size() / 2 - 1 > GetAddressSize(record) + 2;
}

// A file that brings nothing to store would wake the boot loader for nothing.
bool IsSoundFirmware(const TStringList& lines) {
  const auto isDamaged = [](std::string_view line) {
    return IsSRecord(line) && !IsSoundSRecord(line);
  };
  return std::ranges::any_of(lines, HoldsData) && std::ranges::none_of(lines, isDamaged);
}

// Blanks and tabs at the end of a record are no part of it.
void TrimRecords(TStringList& lines) {
  for (AnsiString& line : lines) {
    if (IsSRecord(line)) line.erase(line.find_last_not_of(" \t") + 1);
  }
}

bool IsText(std::string_view line) {
  return std::ranges::all_of(line, [](char character) {
    return (character >= ' ' && character <= '~') || (character >= '\t' && character <= '\r');
  });
}

// A descrambler that has lost its place can find it again by chance. The records after that point
// are sound, and only the noise before it shows that some are missing.
bool Descramble(const TStringList& file, TStringList& lines) {
  return !file.empty() && ZTIIIUsbEncoder(file.front()).DecodeFirmwareFile(file, lines) == 0 &&
         std::ranges::all_of(lines, IsText);
}

}  // namespace

DeviceResult LoadFirmwareFile(const AnsiString& path, TStringList& lines) {
  const std::optional<TStringList> file = ReadLines(path);
  if (!file) return drFileMissing;
  if (!path.ends_with(".dfu")) {
    lines = *file;
  } else if (!Descramble(*file, lines)) {
    return drDecodeFailed;
  }
  TrimRecords(lines);
  return IsSoundFirmware(lines) ? drOk : drDecodeFailed;
}
