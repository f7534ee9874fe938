/*
 * Makes a simulated controller look like a Linux hidraw device. umockdev supplies the device tree
 * and brings ioctls and writes to TestBed's handlers, which pass them to the controller. Input
 * reports go the other way through a pseudo terminal: the node's path links to its slave side, and
 * the write handler feeds its master side. Plug and Unplug create and remove the terminal and the
 * links, while the test bed lasts as long as the object.
 */
#include "support/hidraw/HidrawNode.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <umockdev.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUsbDevice = "/devices/usb1/1-1";

// In umockdev's record format. The descriptor has its collection twice, as on a device with two
// usages, which makes hidapi list the node twice.
std::string DescribeDevices(const SimulatedController& controller, const std::string& node) {
  const THidAttributes ids = controller.GetBridge().Attributes;
  return fmt::format(R"(P: {usb}/1-1:1.0/hid/hidraw/{node}
E: DEVNAME=/dev/{node}
E: SUBSYSTEM=hidraw
L: device=../../../hid

P: {usb}/1-1:1.0/hid
E: SUBSYSTEM=hid
E: HID_ID=0003:{vendor:08X}:{product:08X}
E: HID_NAME=Simulated controller
E: HID_UNIQ=1
H: report_descriptor={descriptor:02X}0902A101C0

P: {usb}/1-1:1.0
E: SUBSYSTEM=usb
E: DEVTYPE=usb_interface
A: bInterfaceNumber=00

P: {usb}
E: SUBSYSTEM=usb
E: DEVTYPE=usb_device
)",
                     fmt::arg("usb", kUsbDevice), fmt::arg("node", node),
                     fmt::arg("vendor", ids.VendorId), fmt::arg("product", ids.ProductId),
                     fmt::arg("descriptor", fmt::join(controller.GetReportDescriptor(), "")));
}

void Check(GError*& error) {
  if (!error) return;
  // Copied first, since g_clear_error frees the message. It also resets the caller's pointer to
  // null, so the same variable can serve the next call.
  const std::string message = error->message;
  g_clear_error(&error);
  throw std::runtime_error("umockdev: " + message);
}

int OpenRawTerminal() {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios mode{};
  // Reports are binary. Without raw mode the terminal could turn a 0x0D into 0x0A, take 0x03 for
  // an interrupt, or hold bytes back until a line ends.
  cfmakeraw(&mode);
  if (unlockpt(terminal) != 0 || tcsetattr(terminal, TCSANOW, &mode) != 0) {
    throw std::system_error(errno, std::generic_category(), "terminal");
  }
  return terminal;
}

void Complete(UMockdevIoctlClient* client, bool succeeded, std::size_t size) {
  // A failure reaches the client as a result of -1 with errno ENODEV, like a call on a device that
  // is gone.
  umockdev_ioctl_client_complete(client, succeeded ? static_cast<glong>(size) : -1,
                                 succeeded ? 0 : ENODEV);
}

}  // namespace

// Requests and writes come to the handlers, on umockdev's thread. Input reports go through the
// terminal that stands for the node, so that poll() works on it.
struct HidrawNode::TestBed {
  static gboolean HandleRequest(UMockdevIoctlBase*, UMockdevIoctlClient* client, TestBed* bed) {
    const gulong request = umockdev_ioctl_client_get_request(client);
    const std::size_t size = _IOC_SIZE(request);
    if (_IOC_TYPE(request) != 'H') return FALSE;
    // The argument is an address in the client's memory. Resolving it gives a local copy of as
    // many bytes as the request code states, and completing the request carries changes back to
    // the client.
    g_autoptr(UMockdevIoctlData) data =
        umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, size, nullptr);
    const std::span<std::uint8_t> bytes(data->data, size);

    // Feature requests have their length inside the code, so there is no single constant to
    // compare with. The code is rebuilt from the size just taken out of it.
    if (request == HIDIOCSFEATURE(size)) {
      Complete(client, bed->Controller.SetFeature(bytes), size);
    } else if (request == HIDIOCGFEATURE(size)) {
      Complete(client, bed->Controller.GetFeature(bytes), size);
    } else {
      Complete(client, bed->Describe(request, bytes), 0);
    }
    return TRUE;
  }

  static gboolean HandleWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, TestBed* bed) {
    const UMockdevIoctlData* data = umockdev_ioctl_client_get_arg(client);
    const std::span<const std::uint8_t> report(data->data, data->data_len);
    // The controller's answers are put into the terminal before the write completes, so a client
    // that polls right after its write finds them there.
    const bool written = bed->Controller.WriteOutput(report) && bed->PassInputOn();
    Complete(client, written, report.size());
    return TRUE;
  }

  bool Describe(gulong request, std::span<std::uint8_t> answer) const {
    const SimulatedBytes bytes = Controller.GetReportDescriptor();
    hidraw_report_descriptor descriptor{.size = static_cast<std::uint32_t>(bytes.size())};
    std::ranges::copy(bytes, descriptor.value);
    if (request != HIDIOCGRDESCSIZE && request != HIDIOCGRDESC) return false;
    // The size in the request decides how much is copied: HIDIOCGRDESCSIZE gets just the 4-byte
    // size, HIDIOCGRDESC the whole structure.
    std::memcpy(answer.data(), &descriptor, answer.size());  // the size comes first
    return true;
  }

  // As the kernel does, without the id byte.
  bool PassInputOn() {
    while (const std::optional<THidReport> report = Controller.TakeInput()) {
      // While unplugged, Terminal is -1 and the write fails, which HandleWrite reports to the
      // client as an error.
      if (write(Terminal, report->data() + 1, report->size() - 1) < 0) return false;
    }
    return true;
  }

  fs::path Locate(const std::string& path) const {
    g_autofree gchar* root = umockdev_testbed_get_root_dir(Bed);
    return root + path;
  }

  SimulatedController& Controller;
  const std::string Node = fmt::format("hidraw{}", getpid());
  const AnsiString Path = "/dev/" + Node;
  const std::string ClassEntry = "/sys/class/hidraw/" + Node;
  UMockdevTestbed* const Bed = umockdev_testbed_new();
  UMockdevIoctlBase* const Handler = umockdev_ioctl_base_new();
  // Atomic because the handlers read it on umockdev's thread while Plug and Unplug change it on
  // the caller's. It is -1 while unplugged.
  std::atomic<int> Terminal = -1;
};

HidrawNode::HidrawNode(SimulatedController& controller) : FBed(new TestBed{controller}) {
  g_signal_connect(FBed->Handler, "handle-ioctl", G_CALLBACK(TestBed::HandleRequest), FBed.get());
  g_signal_connect(FBed->Handler, "handle-write", G_CALLBACK(TestBed::HandleWrite), FBed.get());
  GError* error = nullptr;
  umockdev_testbed_add_from_string(FBed->Bed, DescribeDevices(controller, FBed->Node).c_str(),
                                   &error);
  Check(error);
  umockdev_testbed_attach_ioctl(FBed->Bed, GetPath().c_str(), FBed->Handler, &error);
  Check(error);
  fs::create_directories(FBed->Locate("/dev"));
  // Adding the description made this link already, and create_symlink in Plug throws when its
  // target name exists.
  fs::remove(FBed->Locate(FBed->ClassEntry));
  Plug();
}

HidrawNode::~HidrawNode() {
  // A test may have left the node unplugged, and Unplug must not run twice in a row.
  if (FBed->Terminal >= 0) Unplug();
  umockdev_testbed_detach_ioctl(FBed->Bed, GetPath().c_str(), nullptr);
  g_object_unref(FBed->Bed);
  g_object_unref(FBed->Handler);
}

const AnsiString& HidrawNode::GetPath() const { return FBed->Path; }

// umockdev can't make a node a second time, so the two links by which one is found are ours.
void HidrawNode::Plug() {
  FBed->Controller.SetPlugged(true);
  FBed->Terminal = OpenRawTerminal();
  fs::create_symlink(ptsname(FBed->Terminal), FBed->Locate(GetPath()));
  // Made last, and removed first in Unplug, so that whoever finds the node through its class entry
  // also finds a path to open.
  fs::create_symlink(fmt::format("../..{}/1-1:1.0/hid/hidraw/{}", kUsbDevice, FBed->Node),
                     FBed->Locate(FBed->ClassEntry));
}

void HidrawNode::Unplug() {
  fs::remove(FBed->Locate(FBed->ClassEntry));
  fs::remove(FBed->Locate(GetPath()));
  FBed->Controller.SetPlugged(false);
  // The member becomes -1 before the descriptor is closed, so later writes don't use a number that
  // may by then belong to another file.
  close(FBed->Terminal.exchange(-1));
}
