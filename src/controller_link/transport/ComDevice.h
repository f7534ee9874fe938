// A device that carries a stream of bytes in both directions.
#pragma once

#include <atomic>
#include <mutex>
#include <span>

#include "controller_link/DeviceResult.h"
#include "platform/core/AnsiString.h"

class ComDevice {
 public:
  virtual ~ComDevice() = default;

  // Any thread may ask these two.
  bool IsOpen() const { return FOpen; }
  AnsiString GetName() const;

  // 0 while none has been set.
  std::uint32_t GetBaudRate() const { return FBaudRate; }

  virtual DeviceResult Open(const AnsiString& path, std::uint32_t baudRate) = 0;
  virtual DeviceResult Close() = 0;
  virtual DeviceResult SetBaudRate(std::uint32_t baudRate) = 0;
  virtual DeviceResult Write(std::span<const std::uint8_t> bytes) = 0;
  // Fills all of `destination`, or takes nothing from the stream.
  virtual DeviceResult Read(std::span<std::uint8_t> destination) = 0;
  virtual DeviceResult WriteByte(std::uint8_t byte) = 0;
  virtual DeviceResult ReadByte(std::uint8_t& destination) = 0;
  virtual std::size_t BytesAvailable() = 0;
  // Discards what has arrived and not been read.
  virtual DeviceResult Purge() = 0;

  virtual DeviceResult ReservedOp8() = 0;
  virtual DeviceResult ReservedOp9() = 0;
  virtual DeviceResult ReservedOp10() = 0;
  virtual DeviceResult ReservedOp11() = 0;
  virtual DeviceResult ReservedOp13() = 0;

 protected:
  // The path of the open device, or empty for none.
  void SetPath(const AnsiString& path);

  std::atomic<bool> FOpen = false;
  std::uint32_t FBaudRate = 0;

 private:
  mutable std::mutex FPathMutex;
  AnsiString FPath;
};
