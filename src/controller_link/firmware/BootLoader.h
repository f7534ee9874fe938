// Sends firmware to the controller's boot loader, which speaks lines of text in place of commands.
#pragma once

#include <functional>

#include "controller_link/transport/ComDevice.h"

using FirmwareProgress = std::function<void(int lineCount, int lineSent)>;

class BootLoader {
 public:
  explicit BootLoader(ComDevice& device) : FDevice(device) {}

  // Stops at the first failure. `progress` may be empty.
  DeviceResult Upload(const TStringList& lines, bool firmwareIsRunning,
                      const FirmwareProgress& progress);
  // It has named itself, and so ran in place of the firmware.
  bool HasAnswered() const { return FAnswered; }
  // It has been sent the record that ends a file, and so runs the firmware again.
  bool HasHandedOver() const { return FHandedOver; }

 private:
  DeviceResult Wake(bool firmwareIsRunning);
  DeviceResult ReadIdentification();
  DeviceResult SendLine(const AnsiString& line);
  DeviceResult WriteInPieces(std::span<const std::uint8_t> bytes, std::size_t pieceSize);
  bool IsLineAccepted();
  static bool IsClosingRecord(const AnsiString& line);

  ComDevice& FDevice;
  bool FAnswered = false;
  bool FHandedOver = false;
};
