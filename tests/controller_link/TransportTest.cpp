#include <pthread.h>

#include "LinkBench.h"
#include "platform/core/Alert.h"

using namespace testing;

namespace {

// A byte stream to a bridge with nothing behind it, so that the test says what arrives.
struct StreamBench {
  explicit StreamBench(const SimulatedBridge& bridge = {}) : Controller({}, bridge) {
    Controller.SetPowered(false);
    Controller.OnFeature = [this](const THidReport& report) { Features.push_back(report); };
    Controller.OnOutput = [this](const THidReport& report) { Outputs.push_back(report); };
  }

  void Open(std::uint32_t baudRate = 57600) {
    EXPECT_EQ(Device.Open(Path, baudRate), drOk);
    EXPECT_THAT(Clock.TakeSleeps(), ElementsAre(100));
  }

  // An empty report stands for a silence.
  void Deliver(const THidReport& report) {
    InputPipe& pipe = Controller.GetInputPipe();
    pipe.Push(report);
    pipe.WaitUntilDrained(pipe.GetSession());
  }

  void DeliverBytes(const SimulatedBytes& bytes) {
    for (std::size_t sent = 0; sent < bytes.size(); sent += 61) {
      THidReport report(64, 0xEE);
      report[2] = std::min<std::size_t>(61, bytes.size() - sent);
      std::copy_n(bytes.begin() + sent, report[2], report.begin() + 3);
      Deliver(report);
    }
  }

  SimulatedBytes Read(std::size_t count) {
    SimulatedBytes bytes(count);
    EXPECT_EQ(Device.Read(bytes), drOk);
    return bytes;
  }

  std::vector<THidReport> Features, Outputs;
  TestClock Clock;
  SimulatedController Controller;
  SimulatedBus Bus;
  const AnsiString Path = Bus.Attach(Controller);
  HIDDevice Device{Bus};
};

struct AlertLog {
  ~AlertLog() { SetAlertHandler(Previous); }

  TStringList Alerts;
  TAlertHandler Previous =
      SetAlertHandler([this](const AnsiString& text, const AnsiString& caption) {
        Alerts.push_back(caption + "|" + text);
      });
};

// No thread can be made while it exists, since none could have a stack this large.
class ThreadFamine {
 public:
  ThreadFamine() {
    pthread_getattr_default_np(&FAttributes);
    pthread_attr_getstacksize(&FAttributes, &FUsualSize);
    SetStackSize(std::size_t{1} << 60);
  }
  ~ThreadFamine() {
    SetStackSize(FUsualSize);
    pthread_attr_destroy(&FAttributes);
  }

 private:
  void SetStackSize(std::size_t size) {
    pthread_attr_setstacksize(&FAttributes, size);
    pthread_setattr_default_np(&FAttributes);
  }

  pthread_attr_t FAttributes;
  std::size_t FUsualSize = 0;
};

SimulatedBytes Counting(std::size_t count) {
  SimulatedBytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = i % 251;
  return bytes;
}

TEST(HidStream, SendsTheBaudRateOnlyToADeviceThatTakesOne) {
  const struct {
    std::size_t FeatureLength;
    std::int16_t Mode;
    std::vector<THidReport> Sent;
  } cases[] = {
      {6, 5, {{0, 0x00, 0xE1, 0, 0, 3}}},
      {8, 0, {{0, 0x00, 0xE1, 0, 0, 3, 0, 0}}},
      {8, 0x100, {}},
      {2, 0, {}},
      {0, 0, {}},
  };
  for (const auto& row : cases) {
    StreamBench bench({.Lengths = {64, 64, row.FeatureLength}, .ModeWord = row.Mode});
    bench.Open();
    EXPECT_EQ(bench.Features, row.Sent);
    EXPECT_EQ(bench.Device.GetBaudRate(), row.Sent.empty() ? 0U : 57600U);
  }
}

TEST(HidStream, PutsLessInEachReportOnASlowLine) {
  const struct {
    std::size_t ReportLength;
    std::uint32_t BaudRate;
    std::size_t Chunk;
  } cases[] = {{64, 57600, 61}, {64, 19200, 61}, {64, 9600, 30},
               {64, 0, 1},      {8, 300, 1},     {1025, 57600, 255}};
  const SimulatedBytes bytes = Counting(300);
  for (const auto& row : cases) {
    StreamBench bench({.Lengths = {64, row.ReportLength, 6}});
    bench.Open(row.BaudRate);
    EXPECT_EQ(bench.Device.Write(bytes), drOk);

    SimulatedBytes received;
    for (const THidReport& report : bench.Outputs) {
      EXPECT_EQ(report[2], std::min(row.Chunk, bytes.size() - received.size()));
      std::copy_n(report.begin() + 3, report[2], std::back_inserter(received));
    }
    EXPECT_EQ(received, bytes);
  }
}

TEST(HidStream, ReportsTooShortToCarryAnythingEndInResultCodes) {
  for (std::size_t length = 0; length <= 3; ++length) {
    StreamBench bench({.Lengths = {length, length, length}});
    bench.Open();
    bench.Deliver(THidReport(length, 0xFF));
    std::uint8_t byte = 0;
    EXPECT_EQ(bench.Device.WriteByte(1), drWriteFailed);
    EXPECT_EQ(bench.Device.ReadByte(byte), drReadTimeout);
  }
}

TEST(HidStream, AReadWaitsOutItsBudgetAndThenTakesNothing) {
  const struct {
    std::uint32_t BaudRate;
    std::size_t Count;
    std::size_t Polls;
  } cases[] = {{57600, 1, 2},     {57600, 18, 5}, {57600, 768, 155},
               {115200, 128, 14}, {9600, 12, 19}, {0, 12, 4}};
  for (const auto& row : cases) {
    StreamBench bench;
    bench.Open(row.BaudRate);
    bench.DeliverBytes(Counting(row.Count - 1));
    SimulatedBytes bytes(row.Count);
    EXPECT_EQ(bench.Device.Read(bytes), drReadTimeout);
    EXPECT_EQ(bench.Clock.TakeSleeps(), std::vector(row.Polls, 10));
    EXPECT_EQ(bench.Device.BytesAvailable(), row.Count - 1);
  }
}

TEST(HidStream, BytesThatComeDuringTheLastPollAreInTime) {
  StreamBench bench;
  bench.Open();
  int polls = 0;
  bench.Clock.OnSleep = [&](auto) {
    if (++polls == 5) bench.DeliverBytes(Counting(18));
  };
  EXPECT_EQ(bench.Read(18), Counting(18));
}

TEST(HidStream, DropsAReportThatClaimsTooMuchOrIsCutShort) {
  StreamBench bench;
  bench.Open();
  bench.Deliver(THidReport(64, 62));
  bench.Deliver(THidReport(63, 1));
  EXPECT_EQ(bench.Device.BytesAvailable(), 0U);
  bench.Deliver(THidReport(64, 61));
  EXPECT_EQ(bench.Device.BytesAvailable(), 61U);
  bench.Device.Purge();
  EXPECT_EQ(bench.Device.BytesAvailable(), 0U);
}

TEST(HidStream, TheRingKeepsOrderAcrossItsWrapAndDropsNewBytesWhenFull) {
  StreamBench bench;
  bench.Open();
  bench.DeliverBytes(Counting(1500));
  EXPECT_EQ(bench.Read(1500), Counting(1500));
  bench.DeliverBytes(Counting(2500));

  SimulatedBytes bytes(3000);
  std::span<std::uint8_t> destination(bytes);
  EXPECT_EQ(bench.Device.CopyFromRing(destination), drRingEmpty);
  EXPECT_EQ(SimulatedBytes(destination.begin(), destination.end()), Counting(2047));
}

TEST(HidStream, SendsTheBaudRateAgainAfterASilence) {
  StreamBench bench;
  bench.Open();
  bench.Deliver({});
  EXPECT_EQ(bench.Device.WriteByte(1), drOk);
  EXPECT_EQ(bench.Device.WriteByte(2), drOk);
  EXPECT_THAT(bench.Features, SizeIs(2));
  EXPECT_THAT(bench.Clock.TakeSleeps(), ElementsAre(100));

  bench.Deliver({});
  bench.DeliverBytes({7});  // which ends the silence
  EXPECT_THAT(bench.Read(1), ElementsAre(7));
  EXPECT_THAT(bench.Features, SizeIs(2));

  StreamBench fixedRate({.Lengths = {64, 64, 8}, .ModeWord = 1});
  fixedRate.Open();
  fixedRate.Deliver({});
  EXPECT_EQ(fixedRate.Device.WriteByte(1), drOk);
  EXPECT_THAT(fixedRate.Clock.TakeSleeps(), IsEmpty());
}

TEST(HidStream, TheWaitAfterTheBaudRateIsNotAnotherSilence) {
  StreamBench bench;
  bench.Open();
  bench.Deliver({});
  bench.Clock.OnSleep = [&](std::chrono::milliseconds) { bench.Deliver({}); };
  EXPECT_EQ(bench.Device.WriteByte(1), drOk);
  EXPECT_EQ(bench.Device.WriteByte(2), drOk);
  EXPECT_THAT(bench.Clock.TakeSleeps(), ElementsAre(100));
}

TEST(HidStream, TheFirstUseAfterUnpluggingClosesIt) {
  for (const bool reads : {true, false}) {
    StreamBench bench;
    bench.Open();
    bench.Controller.SetPlugged(false);
    ASSERT_TRUE(Eventually([&] { return !bench.Device.IsOpen(); }));

    std::uint8_t byte = 0;
    const auto use = [&] {
      return reads ? bench.Device.ReadByte(byte) : bench.Device.WriteByte(1);
    };
    EXPECT_EQ(use(), reads ? drReadTimeout : drWriteFailed);
    EXPECT_EQ(bench.Device.GetName(), "No Device Connected");
    EXPECT_EQ(use(), drNoHandle);
    EXPECT_EQ(bench.Device.SetBaudRate(9600), drNotOpen);
  }
}

TEST(HidStream, AFailedOpenLeavesItClosedAndHoldsNoLock) {
  StreamBench bench;
  SimulatedController stranger({}, {.Attributes = {.VendorId = 0x1234}});
  stranger.OnFeature = [](const THidReport&) { FAIL() << "wrote to a stranger's device"; };
  const std::pair<AnsiString, DeviceResult> cases[] = {
      {"", drNoPath}, {bench.Path + "?", drNoHandle}, {bench.Bus.Attach(stranger), drWrongVendor}};
  for (const auto& [path, result] : cases) {
    EXPECT_EQ(bench.Device.Open(bench.Path, 57600), drOk);
    EXPECT_EQ(bench.Device.Open(path, 57600), result);
    EXPECT_FALSE(bench.Device.IsOpen());
    EXPECT_EQ(HIDDevice(bench.Bus).Open(path, 57600), result);
  }
  EXPECT_EQ(MakeDeviceMutexName(R"(\\?\hid#1)"), R"(Global\?hid#1)");
}

TEST(HidStream, TellsTheUserWhenTheSystemRefusesAThread) {
  ConnectedBench bench;
  const AlertLog log;
  const ThreadFamine famine;
  EXPECT_EQ(bench.Link.StartLogging(), drThreadFailure);
  EXPECT_FALSE(bench.Link.IsLogging());
  EXPECT_EQ(bench.Link.Connect(bench.Path), drThreadFailure);
  EXPECT_FALSE(bench.Link.IsOpen());
  EXPECT_THAT(bench.Clock.TakeSleeps(), ElementsAre(1000, 100));
  EXPECT_THAT(log.Alerts, AllOf(SizeIs(2), Each(MatchesRegex("CreateThread Failure\\|.+"))));
}

TEST(Enumeration, KeepsTheMakersDevicesOfTheWantedFamily) {
  SimulatedBus bus;
  EXPECT_THAT(EnumerateHidDevices(kAnyProduct, bus), IsEmpty());
  SimulatedController low({}, {.Attributes = {kSimulatedVendorId, 0x00FF}});
  SimulatedController stranger({}, {.Attributes = {0x1234, 0x0001}});
  SimulatedController high({}, {.Attributes = {kSimulatedVendorId, 0x8101}});
  const TStringList paths{bus.Attach(low), bus.Attach(stranger), bus.Attach(high)};

  const auto lowEntry = FieldsAre(0x00FF, kSimulatedVendorId, paths[0]);
  const auto highEntry = FieldsAre(0x8101, kSimulatedVendorId, paths[2]);
  EXPECT_THAT(EnumerateHidDevices(0, bus), ElementsAre(lowEntry));
  EXPECT_THAT(EnumerateHidDevices(static_cast<std::int16_t>(0x8100), bus), ElementsAre(highEntry));
  EXPECT_THAT(EnumerateHidDevices(kAnyProduct, bus), ElementsAre(lowEntry, highEntry));
}

TEST(Enumeration, ShowsTheSystemsFailures) {
  struct TroubledBus : THidBus {
    std::optional<std::uint16_t> GetVendorId() const override { return Real.GetVendorId(); }
    std::optional<THidListing> List() override { return Listing; }
    std::unique_ptr<THidConnection> Open(const AnsiString& path) override {
      return Real.Open(path);
    }

    SimulatedBus Real;
    std::optional<THidListing> Listing;
  } bus;
  SimulatedController controller;
  const AlertLog log;
  EXPECT_THAT(EnumerateHidDevices(0, bus), IsEmpty());
  bus.Listing = {.Paths = {"gone", bus.Real.Attach(controller)}, .Errors = {"No such device"}};
  EXPECT_THAT(EnumerateHidDevices(0, bus), SizeIs(1));
  EXPECT_THAT(log.Alerts,
              ElementsAre("SetupDiGetClassDevs Failure|SetupDiGetClassDevs: PnpHandle Failure",
                          "EnumInterface Failure|No such device"));
}

}  // namespace
