#include "controller_link/transport/HIDDevice.h"

#include <algorithm>

#include "common/Rounding.h"
#include "platform/core/Clock.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kSettleTime = 100ms;
constexpr auto kSilenceTime = 100ms;
constexpr auto kPollInterval = 10ms;

// An input or output report is its id, an unused byte, the size of its payload and the payload.
constexpr std::size_t kPayloadSizeOffset = 2;
constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kMaxPayloadSize = 255;

constexpr std::size_t kBaudReportLength = 6;

THidReport MakeBaudReport(std::uint32_t baudRate, std::size_t length) {
  const auto byte = [=](int i) { return static_cast<std::uint8_t>(baudRate >> 8 * i); };
  THidReport report{0, byte(0), byte(1), byte(2), byte(3), 3};
  report.resize(length);
  return report;
}

THidReport MakeOutputReport(std::span<const std::uint8_t> payload, std::size_t length) {
  THidReport report(length);
  report[kPayloadSizeOffset] = static_cast<std::uint8_t>(payload.size());
  std::ranges::copy(payload, report.begin() + kHeaderSize);
  return report;
}

// Empty for a report that claims more than it holds.
std::span<const std::uint8_t> GetPayload(const THidReport& report) {
  if (report.size() < kHeaderSize) return {};
  const std::size_t size = report[kPayloadSizeOffset];
  if (size > report.size() - kHeaderSize) return {};
  return std::span(report).subspan(kHeaderSize, size);
}

// A slow line gets less in each report, so that the device's buffer can drain between two.
std::size_t GetChunkSize(std::size_t reportLength, std::uint32_t baudRate) {
  constexpr std::uint32_t kFullSpeed = 19200;
  const std::size_t room = reportLength - kHeaderSize;
  return std::clamp<std::size_t>(room * std::min(baudRate, kFullSpeed) / kFullSpeed, 1,
                                 kMaxPayloadSize);
}

// A read waits one poll more than this.
int GetPollBudget(std::size_t count, std::uint32_t baudRate) {
  const std::size_t polls = (2 * count + 10) / 10;
  const double slowness = baudRate != 0 ? 57600.0 / baudRate : 1;
  return Truncate(slowness * static_cast<double>(polls));
}

}  // namespace

AnsiString MakeDeviceMutexName(const AnsiString& path) {
  AnsiString name = path;
  std::erase(name, '\\');
  return "Global\\" + name;
}

DeviceResult HIDDevice::Open(const AnsiString& path, std::uint32_t baudRate) {
  Close();
  const DeviceResult result = Attach(path, baudRate);
  Sleep(kSettleTime);
  if (result == drOk) {
    SetPath(path);
  } else {
    Close();
  }
  return result;
}

DeviceResult HIDDevice::Attach(const AnsiString& path, std::uint32_t baudRate) {
  if (path.empty()) return drNoPath;
  if (DeviceResult failure = TakeSystemLock(path)) return failure;
  FConnection = FBus.Open(path);
  if (!FConnection) return drNoHandle;
  if (FConnection->GetAttributes().VendorId != FBus.GetVendorId()) return drWrongVendor;

  FLengths = FConnection->GetReportLengths();
  FModeWord = ReadModeWord();
  if (FModeWord == 0) SetBaudRate(baudRate);
  return StartInputThread();
}

DeviceResult HIDDevice::TakeSystemLock(const AnsiString& path) {
  const TSystemLock::Outcome outcome = FSystemLock.TryTake(MakeDeviceMutexName(path));
  if (outcome == TSystemLock::Outcome::Taken) return drOk;
  return outcome == TSystemLock::Outcome::HeldElsewhere ? drDeviceInUse : drNoHandle;
}

std::int16_t HIDDevice::ReadModeWord() {
  if (FLengths.Feature == kBaudReportLength) return 0;
  THidReport report(FLengths.Feature);
  if (report.size() <= 2 || !FConnection->GetFeature(report)) return -1;
  return static_cast<std::int16_t>(report[1] | report[2] << 8);
}

DeviceResult HIDDevice::StartInputThread() {
  FOpen = true;  // before the thread starts, because it clears the flag when the device goes
  const auto body = [this, length = FLengths.Input, mode = FModeWord](const std::stop_token& stop) {
    InputThreadProc(length, mode == 0, stop);
  };
  if (FInputThread.Start(body)) return drOk;
  FOpen = false;
  Sleep(1000ms);
  return drThreadFailure;
}

void HIDDevice::InputThreadProc(std::size_t reportLength, bool watchSilence,
                                const std::stop_token& stop) {
  THidReport report;
  while (!stop.stop_requested()) {
    const THidInput input = FConnection->ReadInput(report, kSilenceTime, stop);
    if (input == THidInput::Failed) break;
    if (input == THidInput::TimedOut) {
      if (watchSilence) FReinitialiseDue = true;
    } else if (report.size() == reportLength) {
      FReinitialiseDue = false;
      FRing.Append(GetPayload(report));
    }
  }
  FReinitialiseDue = false;
  FOpen = false;
}

DeviceResult HIDDevice::Close() {
  FOpen = false;
  FInputThread.Stop();
  FConnection.reset();
  FSystemLock.Release();
  FRing.Discard();
  SetPath({});
  return drOk;
}

DeviceResult HIDDevice::SetBaudRate(std::uint32_t baudRate) {
  if (!FConnection) return drNotOpen;
  if (baudRate == 0) return drOk;
  // A device that missed the report stays silent, and so gets it again.
  if (FLengths.Feature > 0) FConnection->SetFeature(MakeBaudReport(baudRate, FLengths.Feature));
  FBaudRate = baudRate;
  return drOk;
}

DeviceResult HIDDevice::Reinitialise() {
  if (FConnection) {
    FLengths = FConnection->GetReportLengths();
    SetBaudRate(FBaudRate);
  }
  Sleep(kSettleTime);
  FReinitialiseDue = false;  // only now, or this wait would count as the next silence
  return drOk;
}

void HIDDevice::ReinitialiseIfDue() {
  if (FReinitialiseDue) Reinitialise();
}

DeviceResult HIDDevice::PrepareTransfer(DeviceResult whenGone) {
  if (!FConnection) return drNoHandle;
  if (!IsOpen()) {
    Close();
    return whenGone;
  }
  ReinitialiseIfDue();
  return drOk;
}

DeviceResult HIDDevice::Write(std::span<const std::uint8_t> bytes) {
  if (DeviceResult failure = PrepareTransfer(drWriteFailed)) return failure;
  if (FLengths.Output <= kHeaderSize) return drWriteFailed;

  const std::size_t chunkSize = GetChunkSize(FLengths.Output, FBaudRate);
  while (!bytes.empty()) {
    const std::span chunk = bytes.first(std::min(chunkSize, bytes.size()));
    if (!FConnection->WriteOutput(MakeOutputReport(chunk, FLengths.Output))) return drWriteFailed;
    bytes = bytes.subspan(chunk.size());
  }
  return drOk;
}

DeviceResult HIDDevice::Read(std::span<std::uint8_t> destination) {
  if (DeviceResult failure = PrepareTransfer(drReadTimeout)) return failure;

  const int budget = GetPollBudget(destination.size(), FBaudRate);
  for (int poll = 0; BytesAvailable() < destination.size(); ++poll) {
    if (poll > budget) return drReadTimeout;
    Sleep(kPollInterval);
  }
  return CopyFromRing(destination);
}

DeviceResult HIDDevice::CopyFromRing(std::span<std::uint8_t>& destination) {
  const std::size_t count = FRing.Take(destination);
  if (count == destination.size()) return drOk;
  destination = destination.first(count);
  return drRingEmpty;
}

std::size_t HIDDevice::BytesAvailable() {
  ReinitialiseIfDue();
  return FRing.GetCount();
}

DeviceResult HIDDevice::Purge() {
  FRing.Discard();
  return drOk;
}
