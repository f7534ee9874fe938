// The colours that the run graph asks for on a display with no more than 256.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct TPaletteEntry {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Flags = 0;

  bool operator==(const TPaletteEntry&) const = default;
};

using TPalette = std::vector<TPaletteEntry>;

// The entries of a RIFF palette file. A missing, short or foreign file gives a 3-3-2 colour cube.
TPalette LoadPalette(const std::filesystem::path& path);
