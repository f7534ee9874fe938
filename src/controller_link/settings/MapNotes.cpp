#include "controller_link/settings/MapNotes.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "controller_link/protocol/CodePage.h"

using namespace commands;

DeviceResult MapNotes::Read(int map, AnsiString& text) {
  if (map >= FMemory.Image.GetMapCount()) return drBadMap;
  NotesBlock block;
  if (DeviceResult failure = FMemory.Protocol.Read(kReadNotes, {}, block)) return failure;
  const std::span part = GetPart(block, map);
  text = FromCodePage(AnsiString(part.begin(), std::ranges::find(part, 0)));
  return drOk;
}

DeviceResult MapNotes::Write(int map, const AnsiString& text) {
  if (map >= FMemory.Image.GetMapCount()) return drBadMap;
  const std::optional<std::string> bytes = ToControllerText(text);
  if (!bytes) return drOutOfRange;
  NotesBlock block;
  if (DeviceResult failure = FMemory.Protocol.Read(kReadNotesToChange, {}, block)) return failure;
  const std::span part = GetPart(block, map);
  // One byte a character, so that a cut never splits one.
  const std::string_view given = std::string_view(*bytes).substr(0, part.size());
  const auto end = std::ranges::find(part, 0);
  // Notes as the controller holds them keep whatever lies past their end.
  if (!std::ranges::equal(given, std::span(part.begin(), end), std::equal_to(),
                          [](char byte) { return static_cast<std::uint8_t>(byte); })) {
    std::ranges::fill(part, 0);
    std::ranges::copy(given, part.begin());
  }
  return FMemory.Protocol.Write(kWriteNotes, {}, block);
}

std::span<std::uint8_t> MapNotes::GetPart(NotesBlock& block, int map) const {
  const std::size_t size = NotesBlock::kSize / FMemory.Image.GetMapCount();
  return std::span(block.Bytes).subspan(map * size, size);
}
