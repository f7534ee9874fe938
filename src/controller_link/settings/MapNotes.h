// The maps' notes, which share one block in equal parts.
#pragma once

#include "controller_link/image/ControllerMemory.h"

class MapNotes {
 public:
  explicit MapNotes(ControllerMemory& memory) : FMemory(memory) {}

  DeviceResult Read(int map, AnsiString& text);
  // Drops what doesn't fit the map's part. A character that the controller's code page lacks, or a
  // NUL, is refused with drOutOfRange, and nothing is written.
  DeviceResult Write(int map, const AnsiString& text);

 private:
  std::span<std::uint8_t> GetPart(NotesBlock& block, int map) const;

  ControllerMemory& FMemory;
};
