#include <cmath>

#include "LinkBench.h"

using namespace testing;

namespace {

std::vector<int> GetChannelIds(const Zentrac& link) {
  std::vector<int> ids;
  while (const ChannelId id = link.GetChannelId(ids.size())) ids.push_back(id);
  return ids;
}

TEST(Configuration, DecidesTheChannelsTheDataModeAndWhatAPollReads) {
  const struct {
    SimulatedModel Model;
    std::vector<int> Channels;
    TableLayout Mode;
    std::vector<int> LiveInputs;
  } cases[] = {
      {{}, {1, 2, 3, 4}, TableLayout::OnePerType, {0}},
      {{.InputTypes = {{1, 1, 2}, {2}}}, {1, 2, 3, 4, 16, 272}, TableLayout::OnePerType, {0, 2}},
      {{.InputTypes = {{1, 1}}, .TablePerInput = true},
       {1, 2, 3, 259, 4, 260},
       TableLayout::OnePerInput,
       {0, 1}},
      {{.MapCount = 3, .InputTypes = {{1, 1, 1}}, .TablePerInput = true, .AddonSlot = 1},
       {1, 2, 3, 259, 515, 4, 260, 516, 6, 7, 9, 8},
       TableLayout::Other,
       {0, 1, 2}},
      {{.MapCount = 0}, {1, 2}, TableLayout::Other, {0}},
  };
  for (const auto& row : cases) {
    ConnectedBench bench(row.Model);
    EXPECT_EQ(GetChannelIds(bench.Link), row.Channels);
    EXPECT_EQ(bench.Link.GetImage().DataMode, row.Mode);

    EXPECT_EQ(bench.Link.Update(), drOk);
    std::vector<int> liveInputs;
    for (const SimulatedFrame& frame : bench.TakeFrames()) {
      if (frame[0] == 34) liveInputs.push_back(frame[1]);
    }
    EXPECT_EQ(liveInputs, row.LiveInputs);
  }
}

TEST(Configuration, AnswersQuestionsAboutTheController) {
  ConnectedBench bench({.MapCount = 4, .InputTypes = {{1}, {2}}}, [](SimulatedMemory& memory) {
    memory.ModulePages[0] = {'A', 'B', '1', '2', '3', '4', 42, 0, 7, 0, 0, 0, 0, 0, 140};
    memory.ModulePages[1] = {'X', 'Y', 0, 'Z', 0, 0, 0xFF, 0xFF, 12};
    memory.Status = {0, 0, 2, 0, 0x0A, 0, 0, 0, 0, 0x05, 0xFE, 0xFF};
    memory.InputDescriptors[0][2] = 121;
  });
  const Zentrac3Usb& link = bench.Link;
  EXPECT_EQ(link.GetSerialNumber(0), "AB1234700042");
  EXPECT_EQ(link.GetSerialNumber(1), "    XY1265535");
  EXPECT_EQ(link.GetSerialNumber(2) + link.GetSerialNumber(4), "");
  EXPECT_EQ(link.GetModelCode(), 140);
  EXPECT_EQ(link.GetModuleType(1), 2U);
  EXPECT_EQ(link.GetFirmwareVersion(1), 0x2000105U);
  EXPECT_EQ(link.GetModuleType(4) + link.GetFirmwareVersion(4), 0U);
  EXPECT_EQ(link.GetMapCount(), 4);
  EXPECT_EQ(link.GetSelectedMap(), 2);
  EXPECT_EQ(link.GetActiveMap(), 5);
  EXPECT_EQ(link.GetRpmThresholdLow(), 4000);
  EXPECT_EQ(link.GetRpmThresholdHigh(), 8000);
  EXPECT_TRUE(link.IsLocked());
  EXPECT_EQ(link.GetStatusWord(), -2);
  EXPECT_THAT(link.GetInputChannels(1), ElementsAre(FieldsAre(1, 0, -3.5F, true)));
  EXPECT_THAT(link.GetInputChannels(2), ElementsAre(FieldsAre(2, 0, 0.0F, false)));

  bench.Controller.EditMemory([](SimulatedMemory& memory) { memory.Status[9] = 0; });
  EXPECT_EQ(bench.Link.Update(), drOk);
  EXPECT_FALSE(link.IsLocked());
  EXPECT_EQ(link.GetStatusWord(), 0);
}

// Its text is in the controller's code page, and is padded by characters.
TEST(Configuration, TheSerialNumberIsReadInTheControllersCodePage) {
  ConnectedBench bench({.InputTypes = {{1}, {2}}}, [](SimulatedMemory& memory) {
    memory.ModulePages[0] = {'N', 0xB0, '1', 0x80, 0, 'x', 3, 0, 2, 0, 0, 0, 0, 0, 140};
    memory.ModulePages[1] = {0xC9, 0x9D, 'Z', 'z', '0', '9', 0x39, 0x30, 1};
  });
  const AnsiString degree = "\xC2\xB0", euro = "\xE2\x82\xAC";
  EXPECT_EQ(bench.Link.GetSerialNumber(0), "  N" + degree + "1" + euro + "200003");
  EXPECT_EQ(bench.Link.GetSerialNumber(1), "\xC3\x89\xC2\x9DZz09112345");
}

TEST(Configuration, NeedsALockRecordThatIsPresentOrBlank) {
  for (const int marker : {0, 0xFFFF, 0xA5A5, 0x1234}) {
    LinkBench bench({},
                    [&](SimulatedMemory& memory) { SetWord(memory.ModulePages[0], 110, marker); });
    EXPECT_EQ(bench.Link.Connect(bench.Path), drOk);
    EXPECT_EQ(bench.Link.ReadConfiguration(), marker == 0x1234 ? drBadLockRecord : drOk);
    EXPECT_EQ(bench.Link.IsConfigured(), marker != 0x1234);
    EXPECT_EQ(bench.Link.GetLockRecord().Get(LockRecord::kMarker), marker == 0xA5A5 ? marker : 0);
  }
}

TEST(Configuration, CorrectsWhatCertainModelsMustHaveAndNothingElse) {
  const struct {
    std::uint16_t Model;
    int Features;
  } cases[] = {{108, 0x0104}, {118, 0x01C4}, {125, 0x0144}};
  for (const auto& row : cases) {
    LinkBench bench({.ModelCode = row.Model},
                    [](SimulatedMemory& memory) { SetWord(memory.Settings[0], 16, 0x0144); });
    SimulatedMemory expected = bench.GetMemory();
    SetWord(expected.Settings[0], 16, row.Features);
    if (row.Model == 118) {
      auto& page = expected.ModulePages[0];
      page[36] = page[38] = 1;
      page[52] = page[54] = 41;
    }
    bench.Link.Connect(bench.Path);
    EXPECT_TRUE(bench.GetMemory() == expected) << row.Model;

    bench.ForgetTraffic();
    bench.Link.Connect(bench.Path);
    EXPECT_THAT(bench.TakeCommands(), Each(Not(AnyOf(57, 59))));
  }
}

// The page goes back as the controller sent it, not as the image shows it.
TEST(Configuration, TheCorrectionOfAModel118KeepsLimitsWhoseChecksumIsWrong) {
  LinkBench bench({.ModelCode = 118}, [](SimulatedMemory& memory) { SetLimits(memory, 0x0064); });
  SimulatedMemory expected = bench.GetMemory();
  auto& page = expected.ModulePages[0];
  page[36] = page[38] = 1;
  page[52] = page[54] = 41;
  expected.Settings[0][16] = 0x80;
  ASSERT_EQ(bench.Link.Connect(bench.Path), drOk);
  EXPECT_THAT(bench.TakeCommands(), Contains(59));
  EXPECT_TRUE(bench.GetMemory() == expected);

  const ModulePage image = bench.Link.GetImage().ModulePages[0];
  EXPECT_THAT(std::vector(image.Bytes.begin() + 76, image.Bytes.begin() + 110), Each(0));
  EXPECT_EQ(image.Get(ModulePage::kModel118Second), 41);
  EXPECT_FALSE(image.GetLimits(0).has_value());
}

// The image shows them set aside, as the controller still holds them.
TEST(Configuration, AfterARefusedCorrectionAWriteBackKeepsLimitsWhoseChecksumIsWrong) {
  LinkBench bench({.ModelCode = 118}, [](SimulatedMemory& memory) { SetLimits(memory, 0x0064); });
  bench.Controller.AddFault({.Kind = FaultKind::WriteRefused, .Command = 59, .Count = 1});
  ASSERT_EQ(bench.Link.Connect(bench.Path), drOk);
  const SimulatedMemory expected = bench.GetMemory();
  EXPECT_EQ(bench.Link.WriteModulePage(0, bench.Link.GetImage().ModulePages[0]), drOk);
  EXPECT_TRUE(bench.GetMemory() == expected);
}

// As a real controller may, where the build carries other page guards than the controller's own.
// Only the correction is owed; what was read stays in use.
TEST(Configuration, ACorrectionThatIsAlwaysRefusedCostsOneMoreWriteAndNothingElse) {
  for (const std::uint8_t command : {59, 57}) {
    SCOPED_TRACE(+command);
    LinkBench bench({.ModelCode = 118});
    bench.Controller.AddFault({.Kind = FaultKind::WriteRefused, .Command = command});
    // The correction that is not refused is made.
    SimulatedMemory expected = bench.GetMemory();
    if (command == 59) expected.Settings[0][16] = 0x80;
    auto& page = expected.ModulePages[0];
    if (command == 57) page[36] = page[38] = 1, page[52] = page[54] = 41;
    ASSERT_EQ(bench.Link.Connect(bench.Path), drOk);
    EXPECT_TRUE(bench.Link.IsConfigured());
    int first = 0, second = 0, third = 0;
    EXPECT_EQ(bench.Link.GetStatusValues(first, second, third), drOk);

    const std::vector<int> ordinary{32, 54, 34};
    std::vector<int> retried{32, 54};
    retried.insert(retried.end(), command == 57 ? 4 : 1, command);
    retried.push_back(34);
    for (const std::vector<int>& poll : {retried, ordinary, ordinary}) {
      bench.ForgetTraffic();
      EXPECT_EQ(bench.Link.Update(), drOk);
      EXPECT_EQ(bench.TakeCommands(), poll);
    }
    EXPECT_TRUE(bench.GetMemory() == expected);
    const DeviceImage image = bench.Link.GetImage();
    EXPECT_TRUE(image.Valid);
    EXPECT_EQ(image.ModulePages[0].Bytes, expected.ModulePages[0]);
    EXPECT_EQ(image.Settings[0].Bytes, expected.Settings[0]);
    EXPECT_EQ(GetChannelIds(bench.Link), std::vector({1, 2, 3, 4}));
    EXPECT_EQ(bench.Link.GetStatusValues(first, second, third), drOk);

    bench.ForgetTraffic();
    ASSERT_EQ(bench.Link.Connect(bench.Path), drOk);
    EXPECT_THAT(bench.TakeCommands(), Contains(command));
  }
}

// Even one that lost only its acknowledgement, after which the image may be wrong.
TEST(Configuration, ACorrectionThatFailsIsTriedAgainAtTheNextPoll) {
  const struct {
    std::uint16_t Model;
    std::uint8_t Command;
  } cases[] = {{118, 59}, {118, 57}, {108, 57}};
  for (const auto& row : cases) {
    for (const FaultKind fault : {FaultKind::MissingAck, FaultKind::WriteRefused}) {
      SCOPED_TRACE(Message() << row.Model << ", command " << +row.Command);
      LinkBench bench({.ModelCode = row.Model},
                      [](SimulatedMemory& memory) { SetWord(memory.Settings[0], 16, 0x0040); });
      const int attempts = row.Command == 57 ? 4 : 1;
      bench.Controller.AddFault({.Kind = fault, .Command = row.Command, .Count = attempts});
      ASSERT_EQ(bench.Link.Connect(bench.Path), drOk);
      EXPECT_TRUE(bench.Link.IsConfigured());
      EXPECT_TRUE(bench.Link.GetImage().Valid);

      bench.ForgetTraffic();
      EXPECT_EQ(bench.Link.Update(), drOk);
      EXPECT_THAT(bench.TakeCommands(), AllOf(Contains(row.Command), Not(Contains(58))));
      const DeviceImage image = bench.Link.GetImage();
      const SimulatedMemory memory = bench.GetMemory();
      EXPECT_TRUE(image.Valid);
      EXPECT_EQ(image.Settings[0].Bytes, memory.Settings[0]);
      EXPECT_EQ(image.ModulePages[0].Bytes, memory.ModulePages[0]);
      EXPECT_EQ(GetWord(memory.Settings[0], 16), row.Model == 118 ? 0x00C0 : 0);
      EXPECT_EQ(memory.ModulePages[0][52], row.Model == 118 ? 41 : 0);
    }
  }
}

// A host may open another controller through the byte stream. What the first one refused is not
// written to that one, where it would carry the first one's serial number and lock record.
TEST(Configuration, ACorrectionOwedToOneControllerIsNotMadeOnAnother) {
  SimulatedController other({.ModelCode = 118});  // outlives the link
  LinkBench bench({.ModelCode = 118},
                  [](SimulatedMemory& memory) { memory.ModulePages[0][0] = 'A'; });
  other.EditMemory([](SimulatedMemory& memory) {
    memory.EngineRunning = false;
    memory.ModulePages[0][0] = 'B';
  });
  const AnsiString otherPath = bench.Bus.Attach(other);
  bench.Controller.AddFault({.Kind = FaultKind::WriteRefused, .Command = 59, .Count = 1});
  ASSERT_EQ(bench.Link.Connect(bench.Path), drOk);

  const SimulatedMemory before = other.GetMemory();
  ASSERT_EQ(bench.Link.Open(otherPath, 57600), drOk);
  EXPECT_EQ(bench.Link.Update(), drOk);
  EXPECT_TRUE(other.GetMemory() == before);

  ASSERT_EQ(bench.Link.Connect(bench.Path), drOk);
  EXPECT_EQ(bench.GetMemory().ModulePages[0][52], 41);
  EXPECT_EQ(bench.GetMemory().ModulePages[0][0], 'A');
}

TEST(Configuration, FailsWithAnyReadThatItDependsOn) {
  const std::vector optional{4, 57, 59, 60, 68};
  for (const std::uint8_t command : {4, 32, 48, 50, 52, 54, 56, 57, 58, 59, 60, 68}) {
    LinkBench bench({.ModelCode = 118, .AddonSlot = 1});
    bench.Controller.AddFault({.Kind = FaultKind::WrongEcho, .Command = command});
    EXPECT_EQ(bench.Link.Connect(bench.Path), drOk);
    EXPECT_EQ(bench.Link.IsConfigured(), std::ranges::count(optional, command) == 1) << +command;
  }
}

TEST(Poll, ReadsTheConfigurationAgainOnlyWhenItHasChanged) {
  ConnectedBench bench({.InputTypes = {{1, 1, 1, 1, 1, 1, 1, 1}, {2}}});
  EXPECT_EQ(bench.Link.Update(), drOk);
  EXPECT_THAT(bench.TakeCommands(), ElementsAre(32, 54, 34, 34));

  bench.Controller.EditMemory([](SimulatedMemory& memory) {
    memory.SetSurgefeed(true);
    memory.ModuleInfo[0][4 + 8] = 0;  // the second module is taken away
    memory.AnnounceChange();
  });
  EXPECT_EQ(bench.Link.Update(), drOk);
  EXPECT_TRUE(bench.Link.IsSurgefeedEnabled());
  EXPECT_THAT(GetChannelIds(bench.Link), ElementsAre(1, 2, 3, 4));

  bench.Controller.EditMemory([](SimulatedMemory& memory) {  // this time unannounced
    memory.SetSurgefeed(false);
    for (int input = 0; input < 8; ++input) memory.InputDescriptors[input][2] = 130;
  });
  EXPECT_EQ(bench.Link.Update(), drOk);
  EXPECT_FALSE(bench.Link.IsSurgefeedEnabled());
}

TEST(Poll, FollowsARunningEngine) {
  ConnectedBench bench({}, [](SimulatedMemory& memory) { memory.EngineRunning = true; });
  bench.Link.Update();
  const float throttle = bench.Link.GetChannelValue(ckThrottle);
  const float rpm = bench.Link.GetChannelValue(ckEngineSpeed);
  bench.Link.Update();
  EXPECT_FLOAT_EQ(bench.Link.GetChannelValue(ckThrottle), throttle + 1);
  EXPECT_FLOAT_EQ(bench.Link.GetChannelValue(ckEngineSpeed), rpm + 100);
  EXPECT_EQ(bench.Link.GetChannelValue(ckMapNumber), kInfinity);  // not in the list
}

TEST(Channels, HaveTheirValues) {
  using Memory = SimulatedMemory;
  const auto asIs = [](Memory&) {};
  const auto raw = [](int value) { return [=](Memory& m) { SetWord(m.Status, 0, value); }; };
  const auto live = [](int offset, int value) {
    return [=](Memory& m) { SetWord(m.LiveInputs[0], offset, value); };
  };
  const struct {
    ChannelId Id;
    LinkBench::Preparation Change;
    float Value;
  } cases[] = {
      {1, raw(500), 50},
      {1, raw(50), 0},
      {1, raw(1000), 100},
      {1, raw(0), kInfinity},
      {1, [](Memory& m) { SetWord(m.Calibration, 16, 100); }, kInfinity},
      {1,
       [](Memory& m) {
         m.Calibration[26] = 90;  // the last point, whose reading is that of 90 %
         SetWord(m.Calibration, 16, 820);
         SetWord(m.Status, 0, 820);
       },
       90},
      {241, raw(50), 50},
      {2, live(2, 573), 573},
      {2, live(2, 572), -kInfinity},
      {3, asIs, 5},          // by the table of the selected map
      {3 + 256, asIs, -10},  // the second fuel input
      {3 + 512, asIs, -kInfinity},
      {3, [](Memory& m) { m.InputDescriptors[0][1] = 4; }, -kInfinity},
      {3, [](Memory& m) { m.Status[2] = 200; }, -kInfinity},
      {3, [](Memory& m) { SetWord(m.TableDescriptors[4], 4, 0); }, -kInfinity},
      {4, asIs, 25},
      {4, live(8, 10), 100},
      {4, live(8, 0), -kInfinity},
      {242, asIs, 30},
      {243, asIs, 50},
      {244, asIs, 200},
      {16, asIs, 3},
      {17, asIs, 1.5},
      {18, asIs, 2.5},
      {18, [](Memory& m) { SetWord(m.TableDescriptors[12], 4, 0); }, -kInfinity},
      {6, asIs, 2},
      {7, asIs, 9},
      {8, asIs, 5},
      {9, asIs, 258},
      {5, asIs, kInfinity},
  };
  const SimulatedModel model{
      .MapCount = 2, .InputTypes = {{1, 1}, {2}}, .TablePerInput = true, .AddonSlot = 1};
  for (const auto& row : cases) {
    ConnectedBench bench(model, [&](Memory& m) {
      m.Status[2] = 1;
      SetWord(m.TableDescriptors[4], 4, 40);
      m.LiveInputs[0] = {0, 110, 0, 0, 30, 0, 50, 0, 200, 0};
      m.LiveInputs[1] = {0, 90};
      m.LiveInputs[8] = {0, 103, 0, 0, 150, 0, 250, 0};
      m.AddonLive = {0, 0, 0, 0, 63, 0, 0, 0, 2, 1, 9};
      row.Change(m);
    });
    EXPECT_EQ(bench.Link.Update(), drOk);
    EXPECT_FLOAT_EQ(bench.Link.ComputeChannelValue(row.Id), row.Value) << row.Id;
    bench.Link.Disconnect();
    EXPECT_EQ(bench.Link.ComputeChannelValue(row.Id), kInfinity);
  }
}

TEST(Conversions, StayWithinTheirRanges) {
  TableDescriptor descriptor;
  descriptor.Set(TableDescriptor::kOffset, 100);
  EXPECT_EQ(Zentrac::ByteToValue(110, descriptor), 0);
  descriptor.Set(TableDescriptor::kScaleWord, 20);
  const std::pair<float, int> bytes[] = {{10, 110},  {10.5, 111},      {-200, 1},
                                         {300, 254}, {kInfinity, 254}, {NAN, 1}};
  for (const auto& [value, byte] : bytes) EXPECT_EQ(Zentrac::ValueToByte(value, descriptor), byte);
  EXPECT_EQ(Zentrac::RoundToInt(-2.5), -3);
  EXPECT_EQ(Zentrac::RoundToInt(2.5), 3);
  EXPECT_EQ(Zentrac::RoundToInt(kInfinity), -0x7FFFFFFF);
}

}  // namespace
