#include "simulator/SimulatedController.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace {

constexpr std::size_t kHeaderSize = 3;

// After this many milliseconds without a byte, the next one starts afresh. It is less than the
// pause that a host makes before it repeats a write.
constexpr std::uint32_t kPatience = 900;

}  // namespace

SimulatedBytes SimulatedController::GetReportDescriptor() const {
  SimulatedBytes descriptor{
      0x06, 0x00, 0xFF,  // usage page: the vendor's own
      0x09, 0x01,        // usage 1
      0xA1, 0x01,        // application collection
      0x15, 0x00,        // values from 0
      0x26, 0xFF, 0x00,  // to 255
      0x75, 0x08,        // in fields of 8 bits
  };
  const auto addReport = [&](std::uint8_t kind, std::size_t length) {
    if (length == 0) return;
    SimulatedBytes items{0x96, 0, 0, 0x09, 0x01, kind, 0x02};  // count, usage, variable data
    SimulatedMemory::SetWord(items, 1, static_cast<int>(length - 1));
    std::ranges::copy(items, std::back_inserter(descriptor));
  };
  addReport(0x81, FBridge.Lengths.Input);
  addReport(0x91, FBridge.Lengths.Output);
  addReport(0xB1, FBridge.Lengths.Feature);
  descriptor.push_back(0xC0);  // end of the collection
  return descriptor;
}

bool SimulatedController::GetFeature(std::span<std::uint8_t> report) const {
  if (!IsPlugged() || report.size() != FBridge.Lengths.Feature || report.size() < 3) return false;
  std::ranges::fill(report, 0);
  SimulatedMemory::SetWord(report, 1, FBridge.ModeWord);
  return true;
}

bool SimulatedController::SetFeature(std::span<const std::uint8_t> report) {
  constexpr std::array<std::uint8_t, 6> k57600Baud{0, 0x00, 0xE1, 0, 0, 3};
  const std::scoped_lock lock(FMutex);
  if (!FPlugged || report.size() != FBridge.Lengths.Feature) return false;
  if (OnFeature) OnFeature({report.begin(), report.end()});
  FBaudRateIsRight = std::ranges::mismatch(k57600Baud, report).in1 == k57600Baud.end();
  return true;
}

bool SimulatedController::WriteOutput(std::span<const std::uint8_t> report) {
  const std::scoped_lock lock(FMutex);
  if (!FPlugged || report.size() != FBridge.Lengths.Output || report.size() < kHeaderSize) {
    return false;
  }
  if (OnOutput) OnOutput({report.begin(), report.end()});
  const bool wellFormed =
      report[0] == 0 && report[1] == 0 && report[2] <= report.size() - kHeaderSize;
  const bool lineWorks = FPowered && (FBaudRateIsRight || FBridge.ModeWord != 0);
  if (wellFormed && lineWorks) Receive(report.subspan(kHeaderSize, report[2]));
  return true;
}

void SimulatedController::Receive(std::span<const std::uint8_t> bytes) {
  const std::uint32_t now = GetTickCount();
  if (now - FLastByteTick > kPatience) AbandonPartialInput();
  FLastByteTick = now;
  for (const std::uint8_t byte : bytes) {
    if (FPlugged) React(FInBootLoader ? FBootLoader.Receive(byte) : FFirmware.Receive(byte));
  }
}

void SimulatedController::React(const SimulatedReaction& reaction) {
  if (reaction.Frame && OnFrame) OnFrame(*reaction.Frame);
  Send(reaction.Answer);
  if (reaction.Unplug) Unplug();
  if (reaction.HandOver) {
    FInBootLoader = !FInBootLoader;
    if (FInBootLoader) Send(SimulatedBootLoader::GetGreeting());
  }
}

void SimulatedController::Send(std::span<const std::uint8_t> bytes) {
  if (FBridge.Lengths.Input <= kHeaderSize) return;
  const std::size_t room = std::min<std::size_t>(FBridge.Lengths.Input - kHeaderSize, 255);
  for (std::size_t sent = 0; sent < bytes.size(); sent += room) {
    THidReport report(FBridge.Lengths.Input, 0xEE);  // so that padding taken for data shows
    report[0] = 0;
    report[2] = static_cast<std::uint8_t>(std::min(room, bytes.size() - sent));
    std::copy_n(bytes.begin() + sent, report[2], report.begin() + kHeaderSize);
    FInput.Push(std::move(report));
  }
}

void SimulatedController::AbandonPartialInput() {
  FFirmware.Abandon();
  FBootLoader.Abandon();
}

void SimulatedController::Unplug() {
  FPlugged = false;
  FBaudRateIsRight = false;
  AbandonPartialInput();
  FInput.EndSession();
}

SimulatedMemory SimulatedController::GetMemory() const {
  const std::scoped_lock lock(FMutex);
  return FMemory;
}

void SimulatedController::EditMemory(const std::function<void(SimulatedMemory&)>& edit) {
  const std::scoped_lock lock(FMutex);
  edit(FMemory);
}

bool SimulatedController::IsPlugged() const {
  const std::scoped_lock lock(FMutex);
  return FPlugged;
}

void SimulatedController::SetPlugged(bool plugged) {
  const std::scoped_lock lock(FMutex);
  if (!plugged) Unplug();
  FPlugged = plugged;
}

void SimulatedController::SetPowered(bool powered) {
  const std::scoped_lock lock(FMutex);
  if (!powered) AbandonPartialInput();
  FPowered = powered;
}

void SimulatedController::AddFault(const SimulatedFault& fault) {
  const std::scoped_lock lock(FMutex);
  FFaults.Add(fault);
}

void SimulatedController::ClearFaults() {
  const std::scoped_lock lock(FMutex);
  FFaults.Clear();
}

int SimulatedController::GetFaultCount() const {
  const std::scoped_lock lock(FMutex);
  return FFaults.GetHitCount();
}
