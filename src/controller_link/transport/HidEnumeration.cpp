#include "controller_link/transport/HidEnumeration.h"

#include "controller_link/LinkSettings.h"
#include "platform/core/Alert.h"
#include "platform/hid/HidapiBus.h"

THidBus& GetUsbBus() {
  static THidapiBus bus(kLinkSettings.VendorId);
  return bus;
}

std::vector<HidDeviceEntry> EnumerateHidDevices(std::int16_t productFilter, THidBus& bus) {
  const std::optional<THidListing> listing = bus.List();
  if (!listing) {
    ShowAlert("SetupDiGetClassDevs: PnpHandle Failure", "SetupDiGetClassDevs Failure");
    return {};
  }
  for (const AnsiString& error : listing->Errors) ShowAlert(error, "EnumInterface Failure");

  std::vector<HidDeviceEntry> entries;
  for (const AnsiString& path : listing->Paths) {
    HidDeviceEntry entry{.Path = path};
    if (ProbeHidDevice(entry, productFilter, bus)) entries.push_back(entry);
  }
  return entries;
}

bool ProbeHidDevice(HidDeviceEntry& entry, std::int16_t productFilter, THidBus& bus) {
  const std::unique_ptr<THidConnection> connection = bus.Open(entry.Path);
  if (!connection) return false;

  const THidAttributes attributes = connection->GetAttributes();
  const auto family = static_cast<std::int16_t>(attributes.ProductId & 0xFF00);
  if (attributes.VendorId != bus.GetVendorId()) return false;
  if (productFilter != kAnyProduct && productFilter != family) return false;

  entry.ProductId = attributes.ProductId;
  entry.VendorId = attributes.VendorId;
  return true;
}
