#include "rungraph/Palette.h"

#include <array>
#include <fstream>
#include <optional>
#include <string_view>

namespace {

constexpr int kMaxEntries = 256;
constexpr int kHeaderSize = 24;
constexpr int kEntrySize = 4;
constexpr int kVersion = 0x0300;

std::optional<TPalette> ReadPalette(const std::filesystem::path& path) {
  std::array<char, kHeaderSize + kMaxEntries * kEntrySize> file{};
  // Asks for all 1048 bytes at once, so a shorter file is refused even if its count is small;
  // bytes beyond that are ignored.
  if (!std::ifstream(path, std::ios::binary).read(file.data(), file.size())) return std::nullopt;

  const auto tag = [&](int at) { return std::string_view(&file[at], 4); };
  const auto byte = [&](int at) { return static_cast<std::uint8_t>(file[at]); };
  // Low byte first: 00 01 gives 256.
  const auto word = [&](int at) { return byte(at) | byte(at + 1) << 8; };
  const int count = word(22);
  if (tag(0) != "RIFF" || tag(8) != "PAL " || tag(12) != "data") return std::nullopt;
  // The upper bound keeps the loop below inside the buffer.
  if (word(20) != kVersion || count < 1 || count > kMaxEntries) return std::nullopt;

  TPalette palette;
  for (int at = kHeaderSize; at < kHeaderSize + count * kEntrySize; at += kEntrySize) {
    palette.push_back({byte(at), byte(at + 1), byte(at + 2), byte(at + 3)});
  }
  return palette;
}

TPalette ColorCube() {
  // The mask doubles as the top level, so it must be all ones: for i = 182 the levels 5, 5 and 2
  // become 182, 182 and 170.
  const auto level = [](int bits, int highest) {
    return static_cast<std::uint8_t>((bits & highest) * 255 / highest);
  };
  TPalette cube;
  for (int i = 0; i < kMaxEntries; ++i) {
    cube.push_back({level(i >> 5, 7), level(i >> 2, 7), level(i, 3)});
  }
  return cube;
}

}  // namespace

TPalette LoadPalette(const std::filesystem::path& path) {
  return ReadPalette(path).value_or(ColorCube());
}
