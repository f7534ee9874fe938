#include <set>

#include "LinkBench.h"
#include "controller_link/LinkSettings.h"
#include "controller_link/protocol/CodePage.h"

using namespace testing;
using namespace commands;

namespace {

// The protocol on its own, over the bench's stream.
struct ProtocolBench : LinkBench {
  explicit ProtocolBench(const SimulatedModel& model = {.InputTypes = {{1}, {2}}, .AddonSlot = 2},
                         const Preparation& prepare = {})
      : LinkBench(model, prepare) {
    EXPECT_EQ(Link.Open(Path, 57600), drOk);
    ForgetTraffic();
  }

  ControllerProtocol Protocol{Link};
};

using Exchange = std::function<DeviceResult(ControllerProtocol&)>;

template <class Block>
Exchange Use(const ReadCommand<Block>& command, CommandTarget target = {}) {
  return [=](ControllerProtocol& protocol) {
    Block block;
    return protocol.Read(command, target, block);
  };
}

template <class Block>
Exchange Use(const WriteCommand<Block>& command, CommandTarget target = {}) {
  return [=](ControllerProtocol& protocol) { return protocol.Write(command, target, Block{}); };
}

TEST(Protocol, EveryCommandHasItsFrameAttemptsAndWaits) {
  const ModuleSlot slot{1, 3};
  const struct {
    Exchange Run;
    std::array<int, 3> Head;
    std::size_t Attempts;
    int Pause;
    std::vector<int> Waits;  // of an exchange that succeeds, after the frame's own millisecond
  } rules[] = {
      {Use(kReadAddonDirectory), {4}, 1},
      {Use(kReadTableImage, slot), {16, 11}, 1},
      {Use(kWriteTableImage, slot), {17, 11}, 3, 1000},
      {Use(kReadTableRow, {slot, 78}), {18, 11, 78}, 5, 5},
      {Use(kReadNotes), {20}, 5, 5},
      {Use(kReadNotesToChange), {20}, 1, 0, {10, 100}},
      {Use(kWriteNotes), {21}, 1, 0, {10}},
      {Use(kWriteStatus), {33}, 1},
      {Use(kReadLiveInput, slot), {34, 11}, 3, 50},
      {Use(kReadModuleInfo, 1), {48, 1}, 5, 5},
      {Use(kReadCalibration), {50}, 5, 5},
      {Use(kWriteCalibration), {51}, 1},
      {Use(kReadTableDescriptor, slot), {52, 11}, 5, 10},
      {Use(kWriteTableDescriptor, slot), {53, 11}, 4, 1000, {1, 10}},
      {Use(kWriteTableDescriptor, ModuleSlot{0, 3}), {53, 3}, 4, 1000, {1}},
      {Use(kReadInputDescriptor, slot), {54, 11}, 5, 10},
      {Use(kWriteInputDescriptor, slot), {55, 11, 11 ^ kLinkSettings.InputGuard}, 4, 1000, {10}},
      {Use(kReadSettingsPage, 1), {56, 1}, 4, 1000},
      {Use(kWriteSettingsPage, 0), {57, 0}, 4, 1000},
      {Use(kWriteSettingsPage, 1), {57, 1}, 4, 1000, {10}},
      {Use(kReadModulePage, 1), {58, 1}, 1},
      {Use(kWriteModulePage, 1),
       {59, (1 + kLinkSettings.PageGuardOffset) % 256, kLinkSettings.PageGuard},
       1,
       0,
       {100}},
      {Use(kReadModuleBlock, 1), {60, 1}, 5, 10},
      {Use(kWriteModuleBlock, 1), {61, 1}, 1},
      {Use(kReadExtendedBlock), {64}, 1},
      {Use(kWriteExtendedBlock), {65}, 1},
      {Use(kReadAddonLive), {66}, 1, 0, {10}},
      {Use(kReadAddonInfo, 1), {68, 1}, 1},
      {Use(kLock), {82}, 1},
      {Use(kUnlock), {84}, 1},
      {Use(kUnlockWithZero), {84}, 1, 0, {100}},
      {Use(kReadAuxBlock), {88}, 1},
      {Use(kWriteAuxBlock), {89}, 1},
  };
  for (const auto& rule : rules) {
    const auto [code, first, second] = rule.Head;
    SCOPED_TRACE(code);
    ProtocolBench bench;
    const auto frame = ElementsAre(code, first, second, code ^ first ^ second);
    EXPECT_EQ(rule.Run(bench.Protocol), drOk);
    EXPECT_THAT(bench.TakeFrames(), ElementsAre(frame));
    std::vector<int> sleeps = rule.Waits;
    sleeps.insert(sleeps.begin(), 1);
    EXPECT_EQ(bench.Clock.TakeSleeps(), sleeps);

    bench.Controller.AddFault({.Kind = FaultKind::WrongEcho});
    EXPECT_EQ(rule.Run(bench.Protocol), drBadEcho);
    EXPECT_THAT(bench.TakeFrames(), AllOf(SizeIs(rule.Attempts), Each(frame)));
    EXPECT_EQ(bench.TakePauses(), std::vector(rule.Attempts - 1, rule.Pause));
  }
}

TEST(Protocol, EachFaultHasItsCodeAndSpoilsNoLaterExchange) {
  const struct {
    FaultKind Fault;
    Exchange Run;
    DeviceResult Result;
    std::size_t Polls;
  } cases[] = {
      {FaultKind::NoAnswer, Use(kReadAuxBlock), drReadTimeout, 5 * 2},
      {FaultKind::WrongEcho, Use(kReadAuxBlock), drBadEcho, 0},
      {FaultKind::Garbage, Use(kReadAuxBlock), drBadEcho, 0},
      {FaultKind::ShortAnswer, Use(kReadAuxBlock), drReadTimeout, 27},
      {FaultKind::ShortAnswer, Use(kWriteAuxBlock), drReadTimeout, 2},
      {FaultKind::MissingAck, Use(kReadAuxBlock), drBadAck, 2},
      {FaultKind::WriteRefused, Use(kWriteAuxBlock), drBadAck, 0},
  };
  for (const auto& row : cases) {
    ProtocolBench bench;
    bench.Controller.AddFault({.Kind = row.Fault, .Count = 1});
    EXPECT_EQ(row.Run(bench.Protocol), row.Result);
    EXPECT_EQ(bench.TakePauses(), std::vector(row.Polls, 10));
    EXPECT_EQ(row.Run(bench.Protocol), drOk);
  }
}

TEST(Protocol, TheByteAfterTheEchoMustBeAllOnes) {
  ProtocolBench bench;
  bench.Controller.SetPowered(false);
  bench.Controller.OnOutput = [&](const THidReport&) {
    THidReport answer{0, 0, 2, 56, 0xFE};
    answer.resize(64);
    bench.Controller.GetInputPipe().Push(answer);
  };
  EXPECT_EQ(bench.Protocol.SendCommand(56, 0, 0), drBadEcho);
}

TEST(Protocol, TheLastAttemptDecides) {
  ProtocolBench bench;
  SettingsPage page;
  bench.Controller.AddFault({.Kind = FaultKind::WrongEcho, .Count = 3});
  bench.Controller.AddFault({.Kind = FaultKind::MissingAck, .After = 3, .Count = 4});
  EXPECT_EQ(bench.Protocol.Read(kReadSettingsPage, 0, page), drBadAck);
  EXPECT_EQ(page.Bytes, bench.GetMemory().Settings[0]);
  EXPECT_EQ(bench.Protocol.Read(kReadSettingsPage, 0, page), drOk);
  EXPECT_THAT(bench.TakeFrames(), SizeIs(8));
}

TEST(Protocol, TheStatusCommandThatWorkedIsTriedFirst) {
  ProtocolBench bench({.StatusCommand = 36});
  StatusBlock status;
  EXPECT_EQ(bench.Protocol.ReadStatus(status), drOk);
  EXPECT_THAT(bench.TakeCommands(), ElementsAre(32, 32, 32, 36));
  EXPECT_THAT(bench.TakePauses(), ElementsAre(5, 5, 5));

  bench.Controller.AddFault({.Kind = FaultKind::WrongEcho, .Count = 6});
  EXPECT_EQ(bench.Protocol.ReadStatus(status), drBadEcho);
  EXPECT_EQ(bench.Protocol.ReadStatus(status), drOk);
  EXPECT_THAT(bench.TakeCommands(), ElementsAre(36, 36, 36, 32, 32, 32, 36));
  EXPECT_EQ(bench.TakePauses(), std::vector(5, 5));
}

TEST(Protocol, AnAddonThatTheDirectoryOmitsIsSearchedFor) {
  ProtocolBench bench({.AddonSlot = 3}, [](SimulatedMemory& memory) {
    memory.AddonDirectory = {};
    memory.AddonDirectory[8] = 0x21;  // only the first four entries count
  });
  bench.Controller.AddFault({.Kind = FaultKind::WrongEcho, .Count = 1});
  AddonInfo info;
  EXPECT_EQ(bench.Protocol.ReadAddonInfo(info), drOk);
  EXPECT_EQ(info.Bytes, bench.GetMemory().AddonInfo);
  EXPECT_THAT(bench.TakeCommands(), ElementsAre(4, 4, 68, 68, 68));
  EXPECT_EQ(bench.TakePauses(), std::vector(4, 50));
}

// Each byte that the controller may hold is a character of its own, and comes back as that byte.
TEST(CodePage, EveryByteComesBack) {
  std::set<AnsiString> characters;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string bytes(1, static_cast<char>(byte));
    const AnsiString text = FromCodePage(bytes);
    characters.insert(text);
    EXPECT_EQ(ToCodePage(text), bytes) << byte;
  }
  EXPECT_EQ(characters.size(), 256U);
}

}  // namespace
