// The machine's real HID devices, reached through hidapi and the hidraw driver.
#pragma once

#include <set>

#include "platform/hid/HidBus.h"

class THidapiBus final : public THidBus {
 public:
  explicit THidapiBus(std::optional<std::uint16_t> vendorId) : FVendorId(vendorId) {}

  std::optional<std::uint16_t> GetVendorId() const override { return FVendorId; }
  std::optional<THidListing> List() override;
  std::unique_ptr<THidConnection> Open(const AnsiString& path) override;

 private:
  void ExplainRefusal(const AnsiString& path);

  const std::optional<std::uint16_t> FVendorId;
  std::set<AnsiString> FExplained;
};
