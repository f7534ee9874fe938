// The way to one vendor's USB HID devices, real or simulated. Every report that passes this
// interface starts with its report id byte, which is 0 on a device that doesn't number its reports.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "platform/core/AnsiString.h"

using THidReport = std::vector<std::uint8_t>;

struct THidAttributes {
  std::uint16_t VendorId = 0;
  std::uint16_t ProductId = 0;
};

// In bytes, the id byte included; 0 for a kind of report that the device doesn't have.
struct THidReportLengths {
  std::size_t Input = 0;
  std::size_t Output = 0;
  std::size_t Feature = 0;

  bool operator==(const THidReportLengths&) const = default;
};

enum class THidInput { Received, TimedOut, Failed };

// An open device. One thread may wait in ReadInput while another uses the rest.
class THidConnection {
 public:
  virtual ~THidConnection() = default;

  virtual THidAttributes GetAttributes() const = 0;
  virtual THidReportLengths GetReportLengths() const = 0;

  // The first byte of `report` names the report to fill it with.
  virtual bool GetFeature(std::span<std::uint8_t> report) = 0;
  virtual bool SetFeature(std::span<const std::uint8_t> report) = 0;
  virtual bool WriteOutput(std::span<const std::uint8_t> report) = 0;
  // Gives `report` the size of what arrived. A requested stop ends the wait as a time-out.
  virtual THidInput ReadInput(THidReport& report, std::chrono::milliseconds timeout,
                              const std::stop_token& stop) = 0;
};

struct THidListing {
  TStringList Paths;   // each one once
  TStringList Errors;  // the system's text for each device that could not be listed
};

class THidBus {
 public:
  virtual ~THidBus() = default;

  // The vendor whose devices the bus is for. Without one it lists and opens nothing.
  virtual std::optional<std::uint16_t> GetVendorId() const = 0;
  // Nothing when the system can't tell which devices are present.
  virtual std::optional<THidListing> List() = 0;
  // Null when the device can't be opened.
  virtual std::unique_ptr<THidConnection> Open(const AnsiString& path) = 0;
};
