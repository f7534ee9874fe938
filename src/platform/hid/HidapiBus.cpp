/*
 * Lists and opens one vendor's devices through hidapi. List and Open both enumerate afresh under
 * one lock, and Open accepts only a path found by that enumeration. An opened device has two
 * handles, one for input reports and one for feature and output reports. Its report descriptor is
 * parsed once, on opening, for the report lengths and for whether reports are numbered, which
 * ReadOnce needs to put an id byte in front of every report.
 */
#include "platform/hid/HidapiBus.h"

#include <fcntl.h>
#include <hidapi.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/hid/ReportDescriptor.h"

namespace {

using namespace std::chrono_literals;

// hidapi can't be woken from a read, so a long wait is made of short ones. Each wakes the
// processor, which is most of what an idle program costs.
constexpr std::chrono::milliseconds kReadSlice = 100ms;

// hidapi keeps the error of its last listing or opening in a global.
std::mutex libraryMutex;

using DeviceHandle = std::unique_ptr<hid_device, decltype(&hid_close)>;

struct TVendorDevices {
  std::map<AnsiString, THidAttributes> ByPath;  // hidapi lists a path once for each of its usages
  TStringList Errors;
};

// An empty list counts as an error to hidapi, which only its text tells from a real one.
bool HasListingFailed() { return std::wcsstr(hid_error(nullptr), L"udev") != nullptr; }

std::optional<TVendorDevices> FindDevices(std::uint16_t vendorId) {
  if (hid_init() != 0) return std::nullopt;
  const std::unique_ptr<hid_device_info, decltype(&hid_free_enumeration)> list(
      hid_enumerate(vendorId, 0), hid_free_enumeration);
  if (!list && HasListingFailed()) return std::nullopt;

  TVendorDevices devices;
  for (const hid_device_info* info = list.get(); info; info = info->next) {
    if (info->vendor_id != vendorId) continue;  // to hidapi, the id 0 means any
    if (info->path) {
      devices.ByPath[info->path] = {info->vendor_id, info->product_id};
    } else {
      // Without a path there is nothing to open or to key the entry by, so only the system's text
      // for a missing device is kept.
      devices.Errors.push_back(std::generic_category().message(ENODEV));
    }
  }
  return devices;
}

#if HID_API_VERSION >= HID_API_MAKE_VERSION(0, 14, 0)
THidReport ReadDescriptor(hid_device* device, const AnsiString&) {
  THidReport descriptor(HID_API_MAX_REPORT_DESCRIPTOR_SIZE);
  const int size = hid_get_report_descriptor(device, descriptor.data(), descriptor.size());
  // A failure is reported as -1 and becomes an empty descriptor.
  descriptor.resize(std::max(size, 0));
  return descriptor;
}
#else
// Reads the kernel's own copy: for /dev/hidraw3 that is
// /sys/class/hidraw/hidraw3/device/report_descriptor. A file that can't be opened gives an empty
// descriptor.
THidReport ReadDescriptor(hid_device*, const AnsiString& path) {
  const std::filesystem::path node = std::filesystem::path(path).filename();
  std::ifstream file("/sys/class/hidraw" / node / "device/report_descriptor", std::ios::binary);
  THidReport descriptor;
  // An unformatted read, because `>>` would drop bytes that happen to be whitespace.
  for (char byte; file.get(byte);) descriptor.push_back(static_cast<std::uint8_t>(byte));
  return descriptor;
}
#endif

// hidapi only returns null for a failed opening, so the node is opened directly to get the reason
// from errno.
bool LacksPermission(const AnsiString& path) {
  const int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (file < 0) return errno == EACCES || errno == EPERM;
  close(file);
  return false;
}

// Reading has a handle of its own, because a hidapi handle is not safe to share between threads.
class THidapiConnection final : public THidConnection {
 public:
  THidapiConnection(DeviceHandle reader, DeviceHandle writer, THidAttributes attributes,
                    THidReportLayout layout)
      : FReader(std::move(reader)),
        FWriter(std::move(writer)),
        FAttributes(attributes),
        FLayout(layout) {}

  THidAttributes GetAttributes() const override { return FAttributes; }
  THidReportLengths GetReportLengths() const override { return FLayout.Lengths; }

  bool GetFeature(std::span<std::uint8_t> report) override {
    return hid_get_feature_report(FWriter.get(), report.data(), report.size()) > 0;
  }

  bool SetFeature(std::span<const std::uint8_t> report) override {
    return hid_send_feature_report(FWriter.get(), report.data(), report.size()) > 0;
  }

  bool WriteOutput(std::span<const std::uint8_t> report) override {
    // The signed size matters: hidapi returns -1 on failure, which would pass for a huge number in
    // an unsigned comparison. A partial write counts as a failure.
    return hid_write(FWriter.get(), report.data(), report.size()) >= std::ssize(report);
  }

  THidInput ReadInput(THidReport& report, std::chrono::milliseconds timeout,
                      const std::stop_token& stop) override {
    THidInput input = THidInput::TimedOut;
    // A timeout of 250 ms is waited out as 100, 100 and 50, and a stop is noticed after one slice
    // at most. With a timeout of zero or less nothing is read. A slice cut short by a signal still
    // counts in full.
    for (; input == THidInput::TimedOut && timeout > 0ms && !stop.stop_requested();
         timeout -= kReadSlice) {
      input = ReadOnce(report, std::min(timeout, kReadSlice));
    }
    return input;
  }

 private:
  THidInput ReadOnce(THidReport& report, std::chrono::milliseconds timeout) {
    // hidapi delivers an id byte only from devices that number their reports. For the others the
    // data goes in from index 1, and the zero at index 0 serves as the id: 8 bytes read make a
    // report of 9.
    const std::size_t missingId = FLayout.Numbered ? 0 : 1;
    // At least 2, so that hidapi has room for one byte even when the device declares no input
    // reports and the id byte is added here.
    report.assign(std::max<std::size_t>(FLayout.Lengths.Input, 2), 0);
    // hidapi returns -1 for an interrupted wait as well as for a lost device. Clearing errno keeps
    // an old EINTR from hiding a real failure.
    errno = 0;
    const int size = hid_read_timeout(FReader.get(), report.data() + missingId,
                                      report.size() - missingId, static_cast<int>(timeout.count()));
    if (size < 0 && errno != EINTR) return THidInput::Failed;
    if (size <= 0) return THidInput::TimedOut;
    report.resize(missingId + size);
    return THidInput::Received;
  }

  const DeviceHandle FReader;
  const DeviceHandle FWriter;
  const THidAttributes FAttributes;
  const THidReportLayout FLayout;
};

}  // namespace

std::optional<THidListing> THidapiBus::List() {
  // An empty listing, not nullopt, which would mean that the system could not tell.
  if (!FVendorId) return THidListing{};
  const std::scoped_lock lock(libraryMutex);
  const std::optional<TVendorDevices> devices = FindDevices(*FVendorId);
  if (!devices) return std::nullopt;

  THidListing listing{.Errors = devices->Errors};
  for (const auto& [path, attributes] : devices->ByPath) listing.Paths.push_back(path);
  return listing;
}

// Another vendor's device is not even opened.
std::unique_ptr<THidConnection> THidapiBus::Open(const AnsiString& path) {
  if (!FVendorId) return nullptr;
  const std::scoped_lock lock(libraryMutex);
  const std::optional<TVendorDevices> devices = FindDevices(*FVendorId);
  if (!devices || !devices->ByPath.contains(path)) return nullptr;

  // The lock is still held, since opening writes hidapi's global error too. If just one handle
  // opens, it is closed again on return.
  DeviceHandle reader(hid_open_path(path.c_str()), hid_close);
  DeviceHandle writer(hid_open_path(path.c_str()), hid_close);
  if (!reader || !writer) {
    if (LacksPermission(path)) ExplainRefusal(path);
    return nullptr;
  }
  const std::optional<THidReportLayout> layout =
      ParseReportDescriptor(ReadDescriptor(reader.get(), path));
  // Without a layout the report lengths and the place of the id byte are unknown, so the device
  // counts as one that can't be opened.
  if (!layout) return nullptr;
  return std::make_unique<THidapiConnection>(std::move(reader), std::move(writer),
                                             devices->ByPath.at(path), *layout);
}

// Once for each device, since a host tries again every second.
void THidapiBus::ExplainRefusal(const AnsiString& path) {
  // insert reports whether the path was new. Open still holds libraryMutex here, so two threads
  // calling it can't change the set at once.
  if (!FExplained.insert(path).second) return;
  std::fprintf(stderr,
               "No permission to open %s: install the udev rule (see the README), then plug the "
               "controller in again.\n",
               path.c_str());
}
