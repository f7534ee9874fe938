#include "simulator/SimulatedBootLoader.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

#include "controller_link/LinkSettings.h"

namespace {

bool BelongsAt(std::size_t position, std::uint8_t character) {
  if (position == 0) return character == 'S';
  return position == 1 ? std::isdigit(character) : std::isxdigit(character);
}

// The bytes after the type, the first of which counts the others.
SimulatedBytes Decode(const std::string& text) {
  SimulatedBytes bytes;
  for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

bool IsComplete(const std::string& text) {
  return text.size() >= 4 && text.size() == 4 + 2 * std::stoul(text.substr(2, 2), nullptr, 16);
}

}  // namespace

// Its words are set apart by NULs.
SimulatedBytes SimulatedBootLoader::GetGreeting() {
  const std::string text = "Ready: " + std::string(kLinkSettings.BootLoaderText) + " 1.0";
  SimulatedBytes greeting(text.begin(), text.end());
  std::ranges::replace(greeting, ' ', 0);
  return greeting;
}

SimulatedReaction SimulatedBootLoader::Receive(std::uint8_t byte) {
  if (!BelongsAt(FText.size(), byte)) FText.clear();
  if (!BelongsAt(FText.size(), byte)) {
    return {.Answer = byte == kLinkSettings.WakeByte ? GetGreeting() : SimulatedBytes()};
  }
  FText += static_cast<char>(byte);
  if (!IsComplete(FText)) return {};
  const std::string text = std::exchange(FText, {});
  return FinishRecord(text[1], Decode(text));
}

void SimulatedBootLoader::Abandon() { FText.clear(); }

SimulatedReaction SimulatedBootLoader::FinishRecord(char type, const SimulatedBytes& record) {
  if (type != '3') return {.HandOver = type >= '7'};
  switch (FFaults.Next(SimulatedFault::kFirmwareLine)) {
    case FaultKind::None: return Burn(record);
    case FaultKind::Unplug: return {.Unplug = true};
    case FaultKind::MissingAck: Burn(record); return {};
    case FaultKind::NoAnswer:
    case FaultKind::ShortAnswer: return {};
    default: return {.Answer = {'!'}};
  }
}

SimulatedReaction SimulatedBootLoader::Burn(const SimulatedBytes& record) {
  const bool sound =
      record.size() >= 6 && std::accumulate(record.begin(), record.end(), 1) % 256 == 0;
  if (!sound) return {.Answer = {'!'}};
  std::uint32_t address = 0;
  for (std::size_t i = 1; i <= 4; ++i) address = address * 256 + record[i];
  for (std::size_t i = 5; i + 1 < record.size(); ++i) FMemory.Flash[address++] = record[i];
  return {.Answer = {'.'}};
}
