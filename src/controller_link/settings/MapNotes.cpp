#include "controller_link/settings/MapNotes.h"

#include <algorithm>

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
  std::ranges::fill(part, 0);
  // One byte a character, so that a cut never splits one.
  std::copy_n(bytes->begin(), std::min(bytes->size(), part.size()), part.begin());
  return FMemory.Protocol.Write(kWriteNotes, {}, block);
}

std::span<std::uint8_t> MapNotes::GetPart(NotesBlock& block, int map) const {
  const std::size_t size = NotesBlock::kSize / FMemory.Image.GetMapCount();
  return std::span(block.Bytes).subspan(map * size, size);
}
