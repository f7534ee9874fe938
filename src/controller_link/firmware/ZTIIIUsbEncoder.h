// Descrambles a ".dfu" firmware file: a key line, optional notes, and a section of scrambled lines.
#pragma once

#include <vector>

#include "controller_link/LinkSettings.h"
#include "platform/core/AnsiString.h"

class ZTIIIUsbEncoder {
 public:
  explicit ZTIIIUsbEncoder(const AnsiString& keyLine,
                           const ScramblerData& scrambler = kLinkSettings.Scrambler);

  // Answers 0, or 1 for a file without a data section, with a key of fewer than seven bytes, or
  // with a key or data that is not hexadecimal.
  int DecodeFirmwareFile(const TStringList& fileLines, TStringList& outputLines);
  // Of the file decoded last, whose bytes are those of the controller's code page.
  const AnsiString& GetNotes() const { return FNotes; }

 private:
  char Descramble(std::uint8_t byte);

  AnsiString FNotes;
  std::vector<std::uint8_t> FKey;
  std::array<std::uint8_t, 1024> FTables;  // four of 256 entries
  std::uint8_t FIndexStart;
  std::uint8_t FIndex = 0;
};
