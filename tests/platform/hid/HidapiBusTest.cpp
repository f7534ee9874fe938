/*
 * Runs the HID bus against a simulated controller behind a simulated hidraw node. Each test finds
 * the node by its path, opens it and passes reports through the connection, while the controller
 * at the other end answers or hands over what reached it. Unplugging the node, stopping a read and
 * taking away permissions bring about the failures.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "platform/hid/HidapiBus.h"
#include "support/hidraw/HidrawNode.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

// The order of the members matters: the node is built on the controller, so the controller comes
// first and is destroyed after it.
struct HidapiBus : Test {
  SimulatedController Controller{
      {}, {.Lengths = {.Input = 33, .Output = 17, .Feature = 9}, .ModeWord = 0x0102}};
  HidrawNode Node{Controller};
  THidapiBus Bus{kSimulatedVendorId};
  THidReport Report;
};

TEST_F(HidapiBus, ListsEachOfTheVendorsDevicesOnce) {
  EXPECT_THAT(Bus.List().value().Paths, ElementsAre(Node.GetPath()));
  Node.Unplug();
  EXPECT_THAT(Bus.List().value().Paths, IsEmpty());
  Node.Plug();
  EXPECT_THAT(Bus.List().value().Paths, ElementsAre(Node.GetPath()));
  EXPECT_TRUE(Bus.Open(Node.GetPath()));
}

TEST_F(HidapiBus, LeavesAStrangersDeviceAlone) {
  // No vendor, zero and a stranger's number must all match nothing. Zero needs care because hidapi
  // itself takes it as any vendor.
  for (const std::optional<std::uint16_t> vendor :
       {std::optional<std::uint16_t>(), {0}, {0x1234}}) {
    THidapiBus bus(vendor);
    EXPECT_THAT(bus.List().value().Paths, IsEmpty());
    EXPECT_FALSE(bus.Open(Node.GetPath()));
  }
}

TEST_F(HidapiBus, CarriesEachKindOfReportWithItsIdByte) {
  const auto connection = Bus.Open(Node.GetPath());
  ASSERT_TRUE(connection);
  EXPECT_EQ(connection->GetAttributes().VendorId, kSimulatedVendorId);
  EXPECT_EQ(connection->GetAttributes().ProductId, Controller.GetBridge().Attributes.ProductId);
  EXPECT_EQ(connection->GetReportLengths(), Controller.GetBridge().Lengths);

  THidReport feature(9);
  EXPECT_TRUE(connection->GetFeature(feature));
  // Byte 0 is the report's ID. The mode word 0x0102 follows with its low byte first, as 2, 1.
  EXPECT_THAT(feature, ElementsAre(0, 2, 1, 0, 0, 0, 0, 0, 0));
  Controller.OnFeature = [&](const THidReport& report) { Report = report; };
  EXPECT_TRUE(connection->SetFeature(feature));
  EXPECT_EQ(Report, feature);

  // Nothing has been asked of the controller yet, so this read must come before the write below,
  // which brings a report.
  EXPECT_EQ(connection->ReadInput(Report, 30ms, {}), THidInput::TimedOut);
  THidReport readSettings{0, 0, 4, 56, 0, 0, 56};
  // Zeros fill the request up to the output length of 17.
  readSettings.resize(17);
  EXPECT_TRUE(connection->WriteOutput(readSettings));
  ASSERT_EQ(connection->ReadInput(Report, 1min, {}), THidInput::Received);
  ASSERT_THAT(Report, SizeIs(33));
  EXPECT_THAT(std::vector(Report.begin(), Report.begin() + 5), ElementsAre(0, _, 21, 56, 0xFF));
}

TEST_F(HidapiBus, AReadEndsWhenAskedToAndFailsWhenTheDeviceGoes) {
  const auto connection = Bus.Open(Node.GetPath());
  ASSERT_TRUE(connection);
  // The thread is a temporary, so it is asked to stop and joined at the end of this statement.
  // That ends the read of 24 hours, and the report buffer is free again afterwards.
  std::jthread([&](const std::stop_token& stop) {
    EXPECT_EQ(connection->ReadInput(Report, 24h, stop), THidInput::TimedOut);
  });

  Node.Unplug();
  // The minute is only a limit: a lost device has to end the read as a failure, not as a timeout.
  EXPECT_EQ(connection->ReadInput(Report, 1min, {}), THidInput::Failed);
  EXPECT_FALSE(connection->WriteOutput(THidReport(17)));
}

TEST_F(HidapiBus, PointsToTheUdevRuleOnceWhenPermissionIsLacking) {
  namespace fs = std::filesystem;
  const fs::path bed = std::getenv("UMOCKDEV_DIR");
  fs::permissions(bed, fs::perms::all);
  fs::permissions(bed / ("ioctl" + Node.GetPath()), fs::perms::all);  // umockdev's socket
  // The leading slash is cut off because joining an absolute path would discard the folder before
  // it.
  fs::permissions(bed / Node.GetPath().substr(1), fs::perms::none);

  constexpr uid_t kNobody = 65534;
  const bool isRoot = geteuid() == 0;
  internal::CaptureStderr();
  // The superuser may open a file whatever its mode, so the test acts as another user for the two
  // attempts. Only the effective user changes, which allows the way back.
  ASSERT_TRUE(!isRoot || seteuid(kNobody) == 0);
  EXPECT_FALSE(Bus.Open(Node.GetPath()));
  EXPECT_FALSE(Bus.Open(Node.GetPath()));
  ASSERT_TRUE(!isRoot || seteuid(0) == 0);
  // The pattern allows one line break, at the end, so two refused attempts must give a single
  // line.
  EXPECT_THAT(internal::GetCapturedStderr(), MatchesRegex("[^\n]*hidraw[^\n]*udev rule[^\n]*\n"));
}

}  // namespace
