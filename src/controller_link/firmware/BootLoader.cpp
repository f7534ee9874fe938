#include "controller_link/firmware/BootLoader.h"

#include <algorithm>

#include "controller_link/LinkSettings.h"
#include "platform/core/Clock.h"

using namespace std::chrono_literals;

DeviceResult BootLoader::Upload(const TStringList& lines, bool firmwareIsRunning,
                                const FirmwareProgress& progress) {
  const auto count = static_cast<int>(lines.size());
  if (progress) progress(count, 0);
  if (!FDevice.IsOpen()) return drNotConnected;
  if (DeviceResult failure = Wake(firmwareIsRunning)) return failure;
  Sleep(100ms);
  if (DeviceResult failure = ReadIdentification()) return failure;
  FAnswered = true;

  for (int index = 0; index < count; ++index) {
    if (DeviceResult failure = SendLine(lines[index])) return failure;
    if (IsClosingRecord(lines[index])) FHandedOver = true;
    const bool accepted = !lines[index].starts_with("S3") || IsLineAccepted();
    if (progress) progress(count, index);
    if (!accepted) return drLineNotAcked;
  }
  return drOk;
}

// The record that ends a file, after which the boot loader starts the firmware.
bool BootLoader::IsClosingRecord(const AnsiString& line) {
  return line.starts_with("S7") || line.starts_with("S8") || line.starts_with("S9");
}

DeviceResult BootLoader::Wake(bool firmwareIsRunning) {
  return firmwareIsRunning ? WriteInPieces(kLinkSettings.WakeSequence, 1)
                           : FDevice.WriteByte(kLinkSettings.WakeByte);
}

DeviceResult BootLoader::ReadIdentification() {
  constexpr std::size_t kShortestGreeting = 11;
  std::vector<std::uint8_t> bytes(FDevice.BytesAvailable());
  if (bytes.size() < kShortestGreeting || FDevice.Read(bytes) != drOk) return drNoBootloader;
  AnsiString greeting(bytes.begin(), bytes.end());
  std::ranges::replace(greeting, '\0', ' ');
  return greeting.find(kLinkSettings.BootLoaderText) != AnsiString::npos ? drOk : drNoBootloader;
}

DeviceResult BootLoader::SendLine(const AnsiString& line) {
  FDevice.Purge();
  return WriteInPieces(std::vector<std::uint8_t>(line.begin(), line.end()), 8);
}

DeviceResult BootLoader::WriteInPieces(std::span<const std::uint8_t> bytes, std::size_t pieceSize) {
  for (std::size_t start = 0; start < bytes.size(); start += pieceSize) {
    const std::span piece = bytes.subspan(start, std::min(pieceSize, bytes.size() - start));
    if (DeviceResult failure = FDevice.Write(piece)) return failure;
  }
  return drOk;
}

bool BootLoader::IsLineAccepted() {
  constexpr int kTries = 10;
  std::uint8_t answer = 0;
  for (int tries = 0; tries < kTries; ++tries) {
    if (FDevice.ReadByte(answer) == drOk) return answer == '.';
  }
  return false;
}
