/*
 * Drives the link against a simulated controller through connecting, loss of power, unplugging and
 * switching Surgefeed. Link is the side under test, while Controller and GetMemory change or show
 * what the simulated device holds. A LinkBench leaves connecting to the test; a ConnectedBench
 * starts connected. TakeFrames hands over what was sent since it was last called, so each check
 * sees only its own traffic.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "LinkBench.h"

using namespace testing;

namespace {

TEST(Connection, ReadsTheConfigurationInOrder) {
  LinkBench bench({.InputTypes = {{1, 1}, {2}}, .AddonSlot = 3});
  ASSERT_EQ(bench.Link.Connect(bench.Path), drOk);

  // Pairs of a frame's first two bytes, the command and what follows it. The order counts, as the
  // whole lists are compared.
  std::vector<std::pair<int, int>> expected{{32, 0}, {58, 0}, {48, 0}, {48, 1}, {58, 1}, {50, 0},
                                            {56, 0}, {54, 0}, {54, 1}, {54, 8}, {60, 0}, {60, 1}};
  for (int column = 0; column < 16; ++column) expected.emplace_back(52, column);
  expected.insert(expected.end(), {{4, 0}, {68, 2}});
  std::vector<std::pair<int, int>> sent;
  for (const SimulatedFrame& frame : bench.TakeFrames()) sent.emplace_back(frame[0], frame[1]);
  EXPECT_EQ(sent, expected);
  EXPECT_THAT(bench.TakePauses(), ElementsAre(100, 10));
  EXPECT_TRUE(bench.Link.IsOpen());
  EXPECT_TRUE(bench.Link.IsConfigured());
  EXPECT_EQ(bench.Link.GetDeviceName(), bench.Path);
}

TEST(Connection, DisconnectForgetsTheChannelsAndFreesTheDevice) {
  ConnectedBench bench;
  Zentrac3Usb other(bench.Bus);
  EXPECT_EQ(other.Connect(bench.Path), drDeviceInUse);
  EXPECT_FALSE(other.IsOpen());

  EXPECT_EQ(bench.Link.Disconnect(), drOk);
  EXPECT_FALSE(bench.Link.IsConfigured());
  EXPECT_THAT(bench.Link.GetChannels(), IsEmpty());
  EXPECT_EQ(bench.Link.GetDeviceName(), "No Device Connected");
  EXPECT_EQ(bench.Link.Update(), drNotConnected);
  EXPECT_EQ(other.Connect(bench.Path), drOk);
}

TEST(Connection, ASecondProcessIsRefused) {
  LinkBench bench;
  int opened[2];
  ASSERT_EQ(pipe(opened), 0);
  const pid_t child = fork();  // while there is only one thread
  if (child == 0) {
    char signal = 0;
    // The child waits in read until the parent holds the device, so its own attempt surely comes
    // second. The result travels back as the exit status, and _exit skips the test framework's
    // cleanup in the copied process.
    _exit(read(opened[0], &signal, 1) == 1 ? bench.Link.Connect(bench.Path) : 255);
  }
  EXPECT_EQ(bench.Link.Connect(bench.Path), drOk);
  ASSERT_EQ(write(opened[1], "!", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), drDeviceInUse);
  for (const int end : opened) close(end);
}

TEST(Connection, AControllerWithoutPowerOpensAndIsConfiguredOncePowerComes) {
  LinkBench bench;
  bench.Controller.SetPowered(false);
  EXPECT_EQ(bench.Link.Connect(bench.Path), drOk);
  EXPECT_TRUE(bench.Link.IsOpen());
  EXPECT_FALSE(bench.Link.IsConfigured());
  EXPECT_EQ(bench.Link.Update(), drReadTimeout);

  bench.Controller.SetPowered(true);
  // Update reads the configuration itself once the controller answers, so no second Connect is
  // needed.
  EXPECT_EQ(bench.Link.Update(), drOk);
  EXPECT_TRUE(bench.Link.IsConfigured());
  EXPECT_THAT(bench.Link.GetChannels(), SizeIs(4));

  bench.Controller.SetPowered(false);
  EXPECT_EQ(bench.Link.Update(), drReadTimeout);
  EXPECT_FALSE(bench.Link.IsConfigured());
}

TEST(Connection, SurvivesUnpluggingAtEveryExchange) {
  const SimulatedModel model{.InputTypes = {{1}, {2}}, .AddonSlot = 1};
  bool unplugged = true;
  // Each round unplugs one exchange later than the last. The loop ends with the first round that
  // finishes before its fault is due, which is also the one round where the switch must succeed.
  for (int exchange = 0; unplugged; ++exchange) {
    SCOPED_TRACE(exchange);
    LinkBench bench(model);
    bench.Controller.AddFault({.Kind = FaultKind::Unplug, .After = exchange, .Count = 1});
    // The results of these two aren't checked, as the unplugging may fall into either; only the
    // switch after them has a known outcome.
    bench.Link.Connect(bench.Path);
    bench.Link.Update();
    const DeviceResult toggled = bench.Link.SetSurgefeed(true);
    unplugged = !bench.Controller.IsPlugged();
    EXPECT_EQ(toggled == drOk, !unplugged);
    EXPECT_EQ(bench.Link.IsSurgefeedEnabled(), !unplugged);
    if (!unplugged) break;

    // The link may notice the loss a little later, hence the wait.
    ASSERT_TRUE(Eventually([&] { return !bench.Link.IsOpen(); }));
    EXPECT_EQ(bench.Link.Update(), drNotConnected);
    EXPECT_FALSE(bench.Link.IsConfigured());
    bench.Controller.SetPlugged(true);
    EXPECT_EQ(bench.Link.Connect(bench.Path), drOk);
    EXPECT_EQ(bench.Link.Update(), drOk);
  }
}

TEST(Surgefeed, ChangesOneBitOfThePageAsTheControllerHasItNow) {
  ConnectedBench bench;
  // This changes the page behind the link's back, after it was read on connecting. A switch that
  // wrote back its cached copy would lose the 0x5A.
  bench.Controller.EditMemory([](SimulatedMemory& memory) {
    memory.Settings[0][1] = 0x5A;
    SetWord(memory.Settings[0], 16, 0xFFFB);
  });
  SimulatedMemory expected = bench.GetMemory();

  for (const bool on : {true, true, false}) {
    EXPECT_EQ(bench.Link.SetSurgefeed(on), drOk);
    // One read and one write each time, even when the feature is on already.
    EXPECT_THAT(bench.TakeFrames(),
                ElementsAre(SimulatedFrame{56, 0, 0, 56}, SimulatedFrame{57, 0, 0, 57}));
    // 0xFFFF and 0xFFFB differ in the bit 0x0004 alone.
    SetWord(expected.Settings[0], 16, on ? 0xFFFF : 0xFFFB);
    EXPECT_TRUE(bench.GetMemory() == expected);
    EXPECT_EQ(bench.Link.IsSurgefeedEnabled(), on);
  }
}

TEST(Surgefeed, WritesNothingWhenThePageCannotBeRead) {
  ConnectedBench bench;
  bench.Controller.AddFault({.Kind = FaultKind::NoAnswer, .Command = 56});
  EXPECT_EQ(bench.Link.SetSurgefeed(true), drReadTimeout);
  // Four attempts at the read, and no 57, which would be the write.
  EXPECT_THAT(bench.TakeCommands(), ElementsAre(56, 56, 56, 56));
}

TEST(Surgefeed, AfterAFailedWriteThePollShowsWhatTheControllerHas) {
  for (const FaultKind fault : {FaultKind::WriteRefused, FaultKind::MissingAck}) {
    ConnectedBench bench;
    bench.Controller.AddFault({.Kind = fault, .Command = 57});
    EXPECT_EQ(bench.Link.SetSurgefeed(true), drBadAck);
    EXPECT_FALSE(bench.Link.IsSurgefeedEnabled());

    EXPECT_EQ(bench.Link.Update(), drOk);
    // A refused write leaves the memory as it was, while one that only lacks its acknowledgement
    // has taken effect. The link reports both alike and learns the difference from the poll.
    EXPECT_EQ(bench.GetMemory().IsSurgefeedOn(), fault == FaultKind::MissingAck);
    EXPECT_EQ(bench.Link.IsSurgefeedEnabled(), fault == FaultKind::MissingAck);
  }
}

}  // namespace
