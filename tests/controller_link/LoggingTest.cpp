#include <condition_variable>
#include <thread>

#include "LinkBench.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

void StartEngine(SimulatedMemory& memory) { memory.EngineRunning = true; }

bool PollUntil(Zentrac& link, const std::function<bool()>& condition) {
  return Eventually([&] { return link.Update() == drOk && condition(); });
}

TEST(Recording, KeepsTheSamplesWithinItsWindowEvenAcrossTheWrap) {
  for (const std::uint32_t start : {5000U, 0xFFFFFFF0U, 0x7FFFFFF0U}) {
    TestClock clock;
    ChannelList channels;
    DataLog log;
    const auto collect = [&](std::initializer_list<int> times) {
      for (const int time : times) log.Queue({{ckThrottle, start + time, 1}});
      log.Collect(channels);
    };
    EXPECT_EQ(log.StartRecording(), drNotLogging);
    log.Start([](const std::stop_token& stop) {
      std::mutex mutex;
      std::unique_lock lock(mutex);
      std::condition_variable_any().wait(lock, stop, [] { return false; });
    });
    collect({-900});

    clock.SetTickCount(start);
    EXPECT_EQ(log.StartRecording(), drOk);
    collect({-1, 0, 1, 50});
    EXPECT_FALSE(log.IsRecordingComplete());
    clock.Advance(100ms);
    EXPECT_EQ(log.StopRecording(), drOk);
    EXPECT_EQ(log.StopRecording(), drNotRecording);
    collect({-1, 99, 100, 101});
    EXPECT_TRUE(log.IsRecordingComplete());
    EXPECT_THAT(log.GetRecordedSamples(),
                ElementsAre(FieldsAre(1, 1, 1), FieldsAre(1, 50, 1), FieldsAre(1, 99, 1)));
  }
}

bool SameSamples(std::span<const LogSample> a, std::span<const LogSample> b) {
  return std::ranges::equal(a, b, [](const LogSample& x, const LogSample& y) {
    return x.Channel == y.Channel && x.Time == y.Time && x.Value == y.Value;
  });
}

int CountStatusReads(LinkBench& bench) {
  return static_cast<int>(std::ranges::count(bench.TakeCommands(), 32));
}

TEST(Recording, OutlastsALostConnectionUntilTheHostMovesOn) {
  ConnectedBench bench({}, StartEngine);
  Zentrac3Usb& link = bench.Link;
  ASSERT_EQ(link.StartLogging(), drOk);
  ASSERT_EQ(link.StartRecording(), drOk);
  ASSERT_TRUE(PollUntil(link, [&] { return link.GetRecordedSamples().size() >= 40; }));
  const std::vector<LogSample> before = link.GetRecordedSamples();

  bench.Controller.SetPlugged(false);
  ASSERT_TRUE(Eventually([&] { return !link.IsOpen(); }));
  EXPECT_EQ(link.Update(), drNotConnected);
  const std::vector<LogSample> kept = link.GetRecordedSamples();
  ASSERT_GE(kept.size(), before.size());
  EXPECT_TRUE(SameSamples(before, std::span(kept).first(before.size())));
  EXPECT_FALSE(link.IsRecording());
  EXPECT_TRUE(link.IsRecordingComplete());
  EXPECT_EQ(link.Update(), drNotConnected);
  bench.Controller.SetPlugged(true);
  ASSERT_EQ(link.Connect(bench.Path), drOk);
  EXPECT_TRUE(SameSamples(link.GetRecordedSamples(), kept));

  // Logging again adds nothing to the recording that the loss ended.
  bench.ForgetTraffic();
  ASSERT_EQ(link.StartLogging(), drOk);
  int statusReads = 0;  // the second begins after the first read's samples are queued
  ASSERT_TRUE(Eventually([&] { return (statusReads += CountStatusReads(bench)) >= 2; }));
  EXPECT_EQ(link.Update(), drOk);
  EXPECT_TRUE(SameSamples(link.GetRecordedSamples(), kept));
  EXPECT_EQ(link.StopRecording(), drNotRecording);
  ASSERT_EQ(link.StopLogging(), drOk);

  ASSERT_EQ(link.StartLogging(), drOk);
  ASSERT_EQ(link.StartRecording(), drOk);
  EXPECT_THAT(link.GetRecordedSamples(), IsEmpty());
  ASSERT_TRUE(PollUntil(link, [&] { return !link.GetRecordedSamples().empty(); }));
  link.Disconnect();
  EXPECT_THAT(link.GetRecordedSamples(), IsEmpty());
}

TEST(Logging, RecordsEveryChannelOfEveryRead) {
  ConnectedBench bench({}, StartEngine);
  Zentrac3Usb& link = bench.Link;
  ASSERT_EQ(link.StartLogging(), drOk);
  ASSERT_EQ(link.StartRecording(), drOk);
  EXPECT_EQ(link.StartLogging(), drOk);
  ASSERT_TRUE(PollUntil(link, [&] { return link.GetRecordedSamples().size() >= 40; }));

  const std::vector<LogSample>& samples = link.GetRecordedSamples();
  ASSERT_EQ(samples.size() % 4, 0U);
  for (std::size_t i = 4; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i].Channel, i % 4 + 1);
    EXPECT_GT(samples[i].Time, samples[i - 4].Time);
    // The throttle moves by one percent with each read, so none can be missing or repeated.
    if (i % 4 == 0) {
      EXPECT_NEAR(std::abs(samples[i].Value - samples[i - 4].Value), 1, 0.001);
    }
  }
  EXPECT_EQ(link.GetChannelValue(ckDuty), samples.back().Value);

  link.Disconnect();
  EXPECT_FALSE(link.IsLogging());
  EXPECT_THAT(link.GetRecordedSamples(), IsEmpty());
}

TEST(Logging, EndsAfterSixFailedReadsInARowAndLosesNoSample) {
  ConnectedBench bench;
  std::atomic<bool> recording = false;
  bench.Clock.OnSleep = [&](auto) { recording.wait(false); };
  // A read of a live input has three attempts.
  bench.Controller.AddFault({.Kind = FaultKind::WrongEcho, .Command = 34, .After = 1, .Count = 15});
  bench.Controller.AddFault(
      {.Kind = FaultKind::WrongEcho, .Command = 34, .After = 17, .Count = 18});
  ASSERT_EQ(bench.Link.StartLogging(), drOk);
  ASSERT_TRUE(Eventually([&] { return !bench.Clock.TakeSleeps().empty(); }));
  EXPECT_EQ(bench.Link.StartRecording(), drOk);
  recording = true;
  recording.notify_all();
  ASSERT_TRUE(Eventually([&] { return !bench.Link.IsLogging(); }));

  EXPECT_EQ(bench.Link.Update(), drOk);
  AnsiString reads;
  for (const LogSample& sample : bench.Link.GetRecordedSamples()) {
    if (sample.Channel == ckEngineSpeed) reads += sample.Value == kInfinity ? 'x' : '.';
  }
  EXPECT_EQ(reads, "xxxxx.xxxxxx");
}

TEST(Logging, StoppingCutsAPauseShortAndGivesUpTheRetries) {
  // A pause between attempts would last for ever, were it not for the request to stop.
  struct StalledClock : TClock {
    std::uint32_t GetTickCount() override { return 0; }
    void Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) override {
      if (duration != 1000ms) return;
      Stalled = true;
      EXPECT_TRUE(Eventually([&] { return stop.stop_requested(); }));
    }
    std::atomic<bool> Stalled = false;
  } clock;
  ConnectedBench bench;
  ReplaceClock(&clock);  // until the bench puts the real one back
  bench.Controller.EditMemory(&SimulatedMemory::AnnounceChange);
  bench.Controller.AddFault({.Kind = FaultKind::WrongEcho, .Command = 56});
  ASSERT_EQ(bench.Link.StartLogging(), drOk);
  ASSERT_TRUE(Eventually([&] { return clock.Stalled.load(); }));

  // Meanwhile the host neither waits nor sees half a configuration.
  EXPECT_EQ(bench.Link.Update(), drOk);
  EXPECT_EQ(bench.Link.GetModelCode(), 140);
  EXPECT_EQ(bench.Link.StopLogging(), drOk);
  EXPECT_THAT(bench.TakeCommands(), Contains(56).Times(1));
}

// A call that waited for nothing would be back long before the logging thread goes on.
TEST(Logging, TheHostsUseOfTheByteStreamNeverLandsWithinAnExchange) {
  const std::pair<const char*, std::function<void(Zentrac3Usb&)>> calls[] = {
      {"Purge", [](Zentrac3Usb& link) { link.Purge(); }},
      {"Read",
       [](Zentrac3Usb& link) {
         std::uint8_t byte = 0;
         link.ReadByte(byte);
       }},
      {"Write",
       [](Zentrac3Usb& link) {
         link.Write(std::array<std::uint8_t, 4>{32, 0, 0, 32});
       }},
      {"Close", [](Zentrac3Usb& link) { link.Close(); }},
      {"CopyFromRing",
       [](Zentrac3Usb& link) {
         std::array<std::uint8_t, 1> bytes{};
         std::span<std::uint8_t> destination = bytes;
         static_cast<HIDDevice&>(link).CopyFromRing(destination);
       }},
      {"Reinitialise", [](Zentrac3Usb& link) { static_cast<HIDDevice&>(link).Reinitialise(); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    ConnectedBench bench;
    enum Stage { kStarting, kWithinAnExchange, kCallReturned };
    std::atomic<Stage> stage = kStarting;
    std::atomic<bool> landedWithin = false;
    const std::thread::id host = std::this_thread::get_id();
    // The millisecond after an echo, before the data of the exchange.
    bench.Clock.OnSleep = [&](std::chrono::milliseconds duration) {
      if (std::this_thread::get_id() == host || duration != 1ms || stage != kStarting) return;
      stage = kWithinAnExchange;
      stage.notify_all();
      const auto end = std::chrono::steady_clock::now() + 200ms;
      while (stage != kCallReturned && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
      }
      landedWithin = stage == kCallReturned;
    };
    ASSERT_EQ(bench.Link.StartLogging(), drOk);
    stage.wait(kStarting);
    call(bench.Link);
    stage = kCallReturned;
    EXPECT_EQ(bench.Link.StopLogging(), drOk);
    EXPECT_FALSE(landedWithin);
  }
}

// A host's handler that runs within a turn, here the first report of an upload, may start the
// logging thread and then disconnect. The thread is waiting for its first turn then.
TEST(Logging, EndsWhenAskedEvenWhileItWaitsForItsTurn) {
  ConnectedBench bench;
  Zentrac3Usb& link = bench.Link;
  const FirmwareProgress progress = [&](int, int) {
    if (link.IsLogging()) return;
    ASSERT_EQ(link.StartLogging(), drOk);
    std::this_thread::sleep_for(50ms);  // for the thread to be waiting
    link.Disconnect();
  };
  EXPECT_EQ(link.UploadFirmware({"S00600004844521B"}, progress), drNotConnected);
  EXPECT_FALSE(link.IsLogging());
  EXPECT_FALSE(link.IsOpen());
}

// As above, with a third thread that waits for a turn meanwhile: the logging thread, asked to stop,
// must not let that one go first, since it waits for the handler, which waits for the thread.
TEST(Logging, EndsWhenAskedEvenWhileAnotherThreadWaitsForATurn) {
  const std::pair<const char*, std::function<void(Zentrac3Usb&)>> others[] = {
      {"SetSurgefeed", [](Zentrac3Usb& link) { link.SetSurgefeed(true); }},
      {"ReadByte",
       [](Zentrac3Usb& link) {
         std::uint8_t byte = 0;
         link.ReadByte(byte);
       }},
  };
  const std::pair<const char*, std::function<void(Zentrac3Usb&)>> stops[] = {
      {"StopLogging", [](Zentrac3Usb& link) { link.StopLogging(); }},
      {"Disconnect", [](Zentrac3Usb& link) { link.Disconnect(); }},
  };
  for (const auto& [otherName, other] : others) {
    for (const auto& [stopName, stop] : stops) {
      SCOPED_TRACE(Message() << otherName << ", " << stopName);
      ConnectedBench bench;
      Zentrac3Usb& link = bench.Link;
      std::jthread otherThread;
      bool handled = false;
      const FirmwareProgress progress = [&](int, int) {
        if (std::exchange(handled, true)) return;
        ASSERT_EQ(link.StartLogging(), drOk);
        otherThread = std::jthread([&] { other(link); });
        std::this_thread::sleep_for(50ms);  // for both threads to be waiting
        stop(link);
        EXPECT_FALSE(link.IsLogging());
      };
      link.UploadFirmware({"S00600004844521B"}, progress);
      otherThread.join();
      EXPECT_TRUE(handled);
    }
  }
}

TEST(Logging, TheHostMayCarryOnMeanwhileAndTheCableMayBePulled) {
  ConnectedBench bench({.MapCount = 2, .InputTypes = {{1, 1}, {2}}, .AddonSlot = 1}, StartEngine);
  Zentrac3Usb& link = bench.Link;
  for (int round = 0; round < 5; ++round) {
    ASSERT_EQ(link.StartLogging(), drOk);
    ASSERT_EQ(link.StartRecording(), drOk);
    for (int step = 0; step < 10; ++step) {
      bench.Controller.EditMemory(&SimulatedMemory::AnnounceChange);
      const std::size_t recorded = link.GetRecordedSamples().size();
      ASSERT_TRUE(PollUntil(link, [&] {
        EXPECT_EQ(link.GetSerialNumber(1), "SIMULA000002");
        EXPECT_THAT(link.GetChannels(), SizeIs(9));
        EXPECT_THAT(link.GetInputChannels(1), SizeIs(2));
        return link.GetRecordedSamples().size() > recorded;
      }));
      // Notes get a single attempt, which any interleaving would spoil.
      EXPECT_EQ(link.WriteMapNotes(1, "logging"), drOk);
      EXPECT_EQ(link.SetSurgefeed(step % 2 == 0), drOk);
      EXPECT_EQ(link.IsSurgefeedEnabled(), step % 2 == 0);
    }
    EXPECT_THAT(link.GetRecordedSamples(), Each(Field(&LogSample::Value, Ne(kInfinity))));

    bench.Controller.SetPlugged(false);
    ASSERT_TRUE(Eventually([&] { return !link.GetDeviceName().empty() && link.Update() != drOk; }));
    EXPECT_FALSE(link.IsLogging());
    bench.Controller.SetPlugged(true);
    ASSERT_EQ(link.Connect(bench.Path), drOk);
  }
}

// However logging ends, it takes its recording with it: a later logging adds nothing to it.
TEST(Recording, EndsWithTheLogging) {
  const std::pair<const char*, std::function<void(ConnectedBench&)>> ends[] = {
      {"power lost", [](ConnectedBench& bench) { bench.Controller.SetPowered(false); }},
      {"stopped", [](ConnectedBench& bench) { bench.Link.StopLogging(); }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    ConnectedBench bench({}, StartEngine);
    Zentrac3Usb& link = bench.Link;
    ASSERT_EQ(link.StartLogging(), drOk);
    ASSERT_EQ(link.StartRecording(), drOk);
    ASSERT_TRUE(PollUntil(link, [&] { return !link.GetRecordedSamples().empty(); }));
    end(bench);
    ASSERT_TRUE(Eventually([&] { return !link.IsLogging(); }));
    EXPECT_FALSE(link.IsRecording());  // before a poll has collected the last samples
    link.Update();
    EXPECT_FALSE(link.IsRecording());
    EXPECT_TRUE(link.IsRecordingComplete());
    const std::size_t recorded = link.GetRecordedSamples().size();

    bench.Controller.SetPowered(true);
    ASSERT_EQ(link.StartLogging(), drOk);
    int statusReads = 0;
    ASSERT_TRUE(Eventually([&] { return (statusReads += CountStatusReads(bench)) >= 2; }));
    EXPECT_EQ(link.Update(), drOk);
    EXPECT_THAT(link.GetRecordedSamples(), SizeIs(recorded));
    EXPECT_EQ(link.StopRecording(), drNotRecording);
  }
}

// The thread reads the status with every pass, and so the lock as the controller reports it.
TEST(Logging, LeavesTheLockAsTheControllerReportsIt) {
  const auto lockedForGood = [](SimulatedMemory& memory) {
    memory.Status[9] = 1;  // with a password that nobody knows
    memory.LockValue = {1, 2, 3, 4};
    for (auto& table : memory.Tables) table.fill(150);
  };
  ConnectedBench without({}, lockedForGood);
  ASSERT_TRUE(without.Link.IsLocked());
  ASSERT_EQ(without.Link.ResetMaps(2), drOk);

  ConnectedBench bench({}, lockedForGood);
  Zentrac3Usb& link = bench.Link;
  const SimulatedMemory untouched = bench.GetMemory();
  ASSERT_EQ(link.StartLogging(), drOk);
  int statusReads = 0;
  ASSERT_TRUE(Eventually([&] { return (statusReads += CountStatusReads(bench)) >= 2; }));
  EXPECT_EQ(link.Update(), drOk);
  EXPECT_TRUE(link.IsLocked());
  ZTTable fuel(1);
  EXPECT_EQ(link.ReadTable(0, fuel), drLocked);
  EXPECT_EQ(link.WriteTable(0, fuel), drLocked);
  EXPECT_EQ(link.Lock("other"), drLocked);
  EXPECT_EQ(link.Unlock("other"), drBadAck);
  EXPECT_TRUE(bench.GetMemory() == untouched);

  EXPECT_EQ(link.ResetMaps(2), drOk);
  EXPECT_TRUE(PollUntil(link, [&] { return !link.IsLocked(); }));
  EXPECT_EQ(link.StopLogging(), drOk);
  EXPECT_TRUE(bench.GetMemory() == without.GetMemory());
}

// The host is given the link for one thread, yet two that start and stop it must neither hang nor
// be left with a thread that runs on.
TEST(Logging, TwoThreadsMayStartAndStopItAtOnce) {
  ConnectedBench bench;
  Zentrac3Usb& link = bench.Link;
  const auto startAndStop = [&] {
    for (int round = 0; round < 200; ++round) {
      EXPECT_EQ(link.StartLogging(), drOk);
      EXPECT_EQ(link.StopLogging(), drOk);
    }
  };
  std::jthread other(startAndStop);
  startAndStop();
  other.join();
  EXPECT_FALSE(link.IsLogging());
}

}  // namespace
