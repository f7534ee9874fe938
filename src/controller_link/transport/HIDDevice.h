// A serial byte stream carried in the reports of a USB HID device. While the device is open, a
// thread gathers its input reports and a system-wide lock keeps everyone else away from it.
#pragma once

#include "controller_link/transport/ComDevice.h"
#include "controller_link/transport/HidEnumeration.h"
#include "controller_link/transport/ReceiveRing.h"
#include "platform/core/SystemLock.h"
#include "platform/core/WorkerThread.h"

// The name of the lock that marks the device at `path` as open.
AnsiString MakeDeviceMutexName(const AnsiString& path);

// For one thread at a time. The bus must outlive it.
class HIDDevice : public ComDevice {
 public:
  explicit HIDDevice(THidBus& bus = GetUsbBus()) : FBus(bus) {}
  ~HIDDevice() override { HIDDevice::Close(); }

  DeviceResult Open(const AnsiString& path, std::uint32_t baudRate) override;
  DeviceResult Close() override;
  DeviceResult SetBaudRate(std::uint32_t baudRate) override;
  DeviceResult Write(std::span<const std::uint8_t> bytes) override;
  DeviceResult Read(std::span<std::uint8_t> destination) override;
  DeviceResult WriteByte(std::uint8_t byte) override { return Write({&byte, 1}); }
  DeviceResult ReadByte(std::uint8_t& destination) override { return Read({&destination, 1}); }
  std::size_t BytesAvailable() override;
  DeviceResult Purge() override;

  DeviceResult ReservedOp8() override { return drOk; }
  DeviceResult ReservedOp9() override { return drOk; }
  DeviceResult ReservedOp10() override { return drOk; }
  DeviceResult ReservedOp11() override { return drOk; }
  DeviceResult ReservedOp13() override { return drOk; }

  // Sends the baud rate again, which a device that has fallen silent may have forgotten. Virtual,
  // like the operations above, so that a device shared between threads can guard it as well.
  virtual DeviceResult Reinitialise();
  // When the ring runs empty, shortens `destination` to the bytes that were copied.
  virtual DeviceResult CopyFromRing(std::span<std::uint8_t>& destination);

 private:
  DeviceResult Attach(const AnsiString& path, std::uint32_t baudRate);
  DeviceResult TakeSystemLock(const AnsiString& path);
  std::int16_t ReadModeWord();
  DeviceResult StartInputThread();
  void InputThreadProc(std::size_t reportLength, bool watchSilence, const std::stop_token& stop);
  void ReinitialiseIfDue();
  DeviceResult PrepareTransfer(DeviceResult whenGone);

  THidBus& FBus;
  TSystemLock FSystemLock;
  std::unique_ptr<THidConnection> FConnection;
  THidReportLengths FLengths;
  std::int16_t FModeWord = -1;  // 0 when the device takes a baud rate
  std::atomic<bool> FReinitialiseDue = false;
  ReceiveRing FRing;
  TWorkerThread FInputThread;
};
