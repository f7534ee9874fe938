#include "controller_link/firmware/ZTIIIUsbEncoder.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <random>
#include <span>

#include "controller_link/firmware/HexText.h"
#include "controller_link/protocol/CodePage.h"

namespace {

constexpr std::size_t kMinKeySize = 7;

// The last parameter serves only seeding from a single number, which is not used here.
using Mt11213a = std::mersenne_twister_engine<std::uint32_t, 32, 351, 175, 19, 0xE4BD75F5, 11,
                                              0xFFFFFFFF, 7, 0x655E5280, 15, 0xFFD58000, 17, 0>;

// A seed sequence that fills the engine's state as the files' generator does.
struct TwisterSeed {
  using result_type = std::uint32_t;

  template <class Iterator>
  void generate(Iterator first, Iterator last) {
    std::generate(first, last, [this] { return State = State * 29943829 - 1; });
  }

  std::uint32_t State;
};

std::uint32_t FoldKey(std::span<const std::uint8_t> key, std::uint32_t factor) {
  std::uint32_t seed = 0;
  for (const std::uint8_t byte : key) seed = seed * factor + byte;
  return seed;
}

// The lines after the first "<name>", up to "<\name>" or the end of the file.
std::optional<std::span<const AnsiString>> FindSection(const TStringList& lines,
                                                       const AnsiString& name) {
  const auto start = std::ranges::find(lines, "<" + name + ">");
  if (start == lines.end()) return std::nullopt;
  return std::span(start + 1, std::find(start, lines.end(), "<\\" + name + ">"));
}

}  // namespace

ZTIIIUsbEncoder::ZTIIIUsbEncoder(const AnsiString& keyLine, const ScramblerData& scrambler)
    : FKey(ParseHexBytes(keyLine).value_or(std::vector<std::uint8_t>())),
      FTables(scrambler.BaseTable),
      FIndexStart(scrambler.IndexStart) {
  if (std::ranges::count(FKey, 0) == std::ssize(FKey)) return;
  TwisterSeed seed{FoldKey(FKey, scrambler.SeedFactor)};
  Mt11213a generator(seed);
  for (std::uint8_t& entry : FTables) entry ^= static_cast<std::uint8_t>(generator() >> 8);
}

int ZTIIIUsbEncoder::DecodeFirmwareFile(const TStringList& fileLines, TStringList& outputLines) {
  outputLines.clear();
  const auto notes = FindSection(fileLines, "NOTES");
  FNotes = notes ? FromCodePage(fmt::to_string(fmt::join(*notes, "\r\n"))) : "";

  const auto data = FindSection(fileLines, "DATA");
  if (!data || FKey.size() < kMinKeySize) return 1;
  FIndex = static_cast<std::uint8_t>(~(FKey[2] - FIndexStart + FKey[6]));
  for (const AnsiString& line : *data) {
    const auto bytes = ParseHexBytes(line);
    if (!bytes) return 1;
    AnsiString& output = outputLines.emplace_back();
    for (const std::uint8_t byte : *bytes) output += Descramble(byte);
  }
  return 0;
}

char ZTIIIUsbEncoder::Descramble(std::uint8_t byte) {
  const auto entry = [this](int table) { return FTables[table * 256 + FIndex]; };
  byte += entry(3);
  byte ^= entry(2);
  byte -= entry(1);
  byte ^= entry(0);
  FIndex += byte;
  return static_cast<char>(byte);
}
