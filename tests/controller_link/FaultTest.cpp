// Every operation against every moment of failure, and against a controller that talks nonsense.
#include <cmath>
#include <set>

#include "LinkBench.h"

using namespace testing;

namespace {

// By default no exchange is ignored, so a failure anywhere in the operation must show in its
// result.
struct Operation {
  const char* Name;
  std::function<DeviceResult(Zentrac3Usb&)> Run;
  // The exchanges whose failure the operation is meant to put up with.
  std::function<bool(const SimulatedFrame&)> Ignores = [](const SimulatedFrame&) { return false; };
};

// A type given twice makes two tables of it. With kModel, {1, 2} is one table for each type, and
// {1, 1, 2, 2} has as many as the model lists inputs.
DeviceResult WriteNewMap(Zentrac3Usb& link, std::initializer_list<int> types) {
  ZTMap map;
  for (const int type : types) map.AddTable(type)->InsertRpmColumn(1000);
  return link.WriteMap(1, map);
}

// Both EveryExchange and the first Nonsense test go through this list, so an entry must succeed on
// a fresh kModel bench and be fit to run repeatedly on the same link.
const Operation kOperations[] = {
    {"SetSurgefeed", [](auto& link) { return link.SetSurgefeed(true); }},
    {"SetAuxFeature", [](auto& link) { return link.SetAuxFeature(true); }},
    {"SetPercentSetting", [](auto& link) { return link.SetPercentSetting(40, 1, 2); }},
    {"SetSettingsPair", [](auto& link) { return link.SetSettingsPair(3, 4); },
     [](const SimulatedFrame& frame) { return frame[1] == 1; }},
    {"SetStatusValues", [](auto& link) { return link.SetStatusValues(1, 2, 3); }},
    {"SelectMap", [](auto& link) { return link.SelectMap(1); }},
    {"SetThrottleCalibration", [](auto& link) { return link.SetThrottleCalibration(800, 90); }},
    {"SetThrottlePoints",
     [](auto& link) {
       return link.SetThrottlePoints(std::array{0, 3});
     }},
    {"StoreInputValues", [](auto& link) { return link.StoreInputValues(); }},
    {"WriteMapNotes", [](auto& link) { return link.WriteMapNotes(1, "notes"); }},
    {"WriteSettingsPage", [](auto& link) { return link.WriteSettingsPage(1, {}); }},
    {"WriteModulePage", [](auto& link) { return link.WriteModulePage(1, {}); }},
    {"WriteModuleBlock", [](auto& link) { return link.WriteModuleBlock(1, {}); }},
    {"WriteExtendedBlock", [](auto& link) { return link.WriteExtendedBlock({}); }},
    {"WriteAuxBlock", [](auto& link) { return link.WriteAuxBlock(SimulatedBytes(128)); }},
    {"Lock", [](auto& link) { return link.Lock("secret"); }},
    {"WriteTable",
     [](auto& link) {
       ZTTable table(2);
       return link.WriteTable(1, table);
     }},
    {"WriteMap, shared",
     [](auto& link) {
       return WriteNewMap(link, {1, 2});
     }},
    {"WriteMap, separate",
     [](auto& link) {
       return WriteNewMap(link, {1, 1, 2, 2});
     }},
    {"ReadMap",
     [](auto& link) {
       ZTMap map;
       return link.ReadMap(1, map);
     },
     [](const SimulatedFrame& frame) {
       return frame[0] == 16;
     }},  // it has the rows to fall back on
    {"ResetMaps", [](auto& link) { return link.ResetMaps(4); },
     [](const SimulatedFrame& frame) {
       return frame[0] == 32 || frame[0] == 33;
     }},  // it selects the first map once more, and the status it reads back is only for show
    {"ResetAfterFirmwareUpdate", [](auto& link) { return link.ResetAfterFirmwareUpdate(); }},
};

const SimulatedModel kModel{
    .ModelCode = 125, .MapCount = 2, .InputTypes = {{1, 1}, {2}, {2}}, .AddonSlot = 1};

// So that an exchange fails for good, and yet the ones after it succeed.
int CountAttempts(int command, const AnsiString& operation) {
  // How often the link tries a command before it gives up. One fault fewer and the last try would
  // succeed, hiding the failure; one more and the surplus would hit a later exchange. The count
  // must follow the link's own: a read with 56, for example, is tried four times.
  const std::map<int, int> attempts{{17, 3}, {32, 3}, {48, 5}, {52, 5}, {53, 4},
                                    {54, 5}, {55, 4}, {56, 4}, {57, 4}};
  // Only ReadMap repeats this command; the other operations send it once.
  if (command == 20) return operation == "ReadMap" ? 5 : 1;
  return attempts.contains(command) ? attempts.at(command) : 1;
}

// By its place in kOperations.
class EveryExchange : public TestWithParam<std::size_t> {};

// A run without faults first records which exchanges the operation makes. Then each of them is
// made to fail in turn, on a new bench, once with each kind of fault. The index is good for both
// runs because the operation sends the same frames up to the fault.
TEST_P(EveryExchange, ThatFailsIsReportedAndLeavesTheCacheTrue) {
  const Operation& operation = kOperations[GetParam()];
  const std::vector<SimulatedFrame> exchanges = [&] {
    ConnectedBench bench(kModel);
    EXPECT_EQ(operation.Run(bench.Link), drOk) << operation.Name;
    return bench.TakeFrames();
  }();
  ASSERT_THAT(exchanges, Not(IsEmpty()));

  for (int index = 0; index < std::ssize(exchanges); ++index) {
    const SimulatedFrame& frame = exchanges[index];
    for (const FaultKind fault : {FaultKind::WrongEcho, FaultKind::MissingAck}) {
      // The plus turns the command into an int, so that it prints as a number and not as a
      // character.
      SCOPED_TRACE(Message() << operation.Name << ", exchange " << index << ", command "
                             << +frame[0]);
      ConnectedBench bench(kModel);
      const int attempts = CountAttempts(frame[0], operation.Name);
      bench.Controller.AddFault({.Kind = fault, .After = index, .Count = attempts});
      // This cuts both ways: a failure must be reported, but one that the operation ignores must
      // still end in drOk.
      EXPECT_EQ(operation.Run(bench.Link) == drOk, operation.Ignores(frame));

      // Without an acknowledgement the link can't know, until it has polled.
      if (fault == FaultKind::MissingAck) {
        EXPECT_EQ(bench.Link.Update(), drOk);
      }
      // The image is what the link believes and the memory what the controller has. After a wrong
      // echo they must agree at once, without a poll to help.
      const DeviceImage image = bench.Link.GetImage();
      const SimulatedMemory memory = bench.GetMemory();
      EXPECT_EQ(image.Settings[0].Bytes, memory.Settings[0]);
      EXPECT_EQ(image.Calibration.Bytes, memory.Calibration);
      EXPECT_EQ(image.Status.Bytes[2], memory.Status[2]);
      EXPECT_EQ(image.Status.Bytes[6], memory.Status[6]);
      for (const ModuleSlot slot : GetAllSlots()) {
        EXPECT_EQ(image.Tables[slot].Bytes, memory.TableDescriptors[slot.GetNumber()]);
      }
    }
  }
}

// The range follows the size of the array, so a new operation gets its case without a change here.
INSTANTIATE_TEST_SUITE_P(Operations, EveryExchange, Range<std::size_t>(0, std::size(kOperations)));

// Its point is to end at all, and to do so without a report from the sanitizers.
TEST(Nonsense, EndsInResultCodesAndIsForgottenOnceItStops) {
  // Corrupt data stands here four times in six, so it makes up about two thirds of the faults.
  const FaultKind kinds[] = {FaultKind::CorruptData, FaultKind::CorruptData,
                             FaultKind::CorruptData, FaultKind::CorruptData,
                             FaultKind::Garbage,     FaultKind::ShortAnswer};
  // The seed is fixed, so a failure comes back in the next run.
  std::mt19937 random(2026);
  std::set<DeviceResult> results;
  ConnectedBench bench(kModel);
  const SimulatedMemory sound = bench.GetMemory();
  const auto restore = [&](SimulatedMemory& memory) { memory = sound; };

  // The loop counts faults instead of rounds. The count has to survive ClearFaults, since one
  // round arms at most 8 times 4, or 32.
  for (int round = 0; bench.Controller.GetFaultCount() < 4000; ++round) {
    // The operations write to the memory, so without this a round would start from the damage of
    // the one before.
    bench.Controller.EditMemory(restore);
    bench.Controller.ClearFaults();
    for (int burst = 0; burst < 8; ++burst) {
      // Up to 59 exchanges pass before a fault strikes, which spreads the faults over the calls
      // below.
      bench.Controller.AddFault({.Kind = kinds[random() % std::size(kinds)],
                                 .After = static_cast<int>(random() % 60),
                                 .Count = static_cast<int>(1 + random() % 4)});
    }
    results.insert(bench.Link.ReadConfiguration());
    // Successive rounds take successive operations, and start over after the last.
    results.insert(kOperations[round % std::size(kOperations)].Run(bench.Link));
    results.insert(bench.Link.Update());
    for (const ChannelValue& channel : bench.Link.GetChannels()) {
      EXPECT_FALSE(std::isnan(bench.Link.ComputeChannelValue(channel.Id)));
    }
  }
  // Other results may occur too, but these four must, which shows that the faults reached
  // different checks of the link.
  EXPECT_THAT(results, IsSupersetOf({drOk, drBadEcho, drReadTimeout, drBadLockRecord}));

  bench.Controller.EditMemory(restore);
  bench.Controller.ClearFaults();
  // The same link is used on purpose: nothing of the nonsense may remain in it once the memory is
  // sound and the faults are gone.
  EXPECT_EQ(bench.Link.ReadConfiguration(), drOk);
  EXPECT_THAT(bench.Link.GetChannels(), SizeIs(10));
}

// Here the nonsense is in the memory, so it is the same at every read and the link believes it.
TEST(Nonsense, InTheConfigurationIndexesNothingOutOfBounds) {
  std::mt19937 random(7);
  const auto scramble = [&](std::span<std::uint8_t> block) {
    // About three bytes in four are below 10 and the rest go up to 255, so numbers that could pass
    // as a count or an index mix with wild ones.
    for (std::uint8_t& byte : block) byte = random() % (random() % 4 == 0 ? 256 : 10);
  };
  for (int round = 0; round < 60; ++round) {
    ConnectedBench bench({.InputTypes = {{1, 1, 2}, {1, 2}}, .AddonSlot = 1},
                         [&](SimulatedMemory& memory) {
                           scramble(std::span(memory.Status).first(9));
                           scramble(std::span(memory.ModulePages[0]).first(110));
                           scramble(memory.Settings[0]);
                           scramble(memory.Calibration);
                           for (auto& block : memory.TableDescriptors) scramble(block);
                           for (auto& block : memory.InputDescriptors) scramble(block);
                           for (auto& block : memory.LiveInputs) scramble(block);
                           // A value from 0x20 to 0x27.
                           memory.AddonDirectory[0] = 0x20 + random() % 8;
                         });
    // The exchanges themselves are in order, so the update succeeds however odd the contents are.
    EXPECT_EQ(bench.Link.Update(), drOk);
    // Asks for 768 ids, whether or not the link has such a channel.
    for (int id = 0; id < 0x300; ++id) EXPECT_FALSE(std::isnan(bench.Link.ComputeChannelValue(id)));
    ZTMap map;
    // Only a map that could be read is written back. Neither result is checked further, as odd
    // contents may rightly be refused.
    if (bench.Link.ReadMap(0, map) == drOk) bench.Link.WriteMap(0, map);
    // From 1 to 8 maps in turn, so 60 rounds try each number at least seven times.
    EXPECT_EQ(bench.Link.ResetMaps(1 + round % 8), drOk);
  }
}

}  // namespace
