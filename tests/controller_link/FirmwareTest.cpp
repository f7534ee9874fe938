#include <fmt/ranges.h>

#include <fstream>

#include "LinkBench.h"
#include "controller_link/firmware/ZTIIIUsbEncoder.h"
#include "support/TemporaryFolder.h"

using namespace testing;

namespace {

const SimulatedBytes kKey{0x13, 0xA7, 0x5C, 0x00, 0xF1, 0x9B, 0xE4, 0x28};
const TStringList kRecords{"S00600004844521B", "S3090000100001020304DC", "S307000010040506D9",
                           "S70500001000EA"};

// MT11213A written out from its published recurrence, to check the library's engine against.
class PlainTwister {
 public:
  explicit PlainTwister(std::uint32_t seed) {
    for (int i = 0; i < 351; ++i) FWords.push_back(seed = seed * 29943829 - 1);
  }

  std::uint32_t Next() {
    const std::uint32_t* old = &FWords[FWords.size() - 351];
    const std::uint32_t joined = (old[0] & ~0x7FFFFU) | (old[1] & 0x7FFFF);
    std::uint32_t y = FWords.emplace_back(old[175] ^ joined >> 1 ^ (joined & 1) * 0xE4BD75F5);
    y ^= y >> 11;
    y ^= y << 7 & 0x655E5280;
    y ^= y << 15 & 0xFFD58000;
    return y ^ y >> 17;
  }

 private:
  std::vector<std::uint32_t> FWords;
};

// Makes a ".dfu" file, as the maker's tool would.
TStringList Scramble(const TStringList& lines, const SimulatedBytes& key = kKey,
                     const ScramblerData& scrambler = kLinkSettings.Scrambler) {
  auto tables = scrambler.BaseTable;
  if (key != SimulatedBytes(key.size(), 0)) {
    std::uint32_t seed = 0;
    for (const std::uint8_t byte : key) seed = seed * scrambler.SeedFactor + byte;
    PlainTwister twister(seed);
    for (std::uint8_t& entry : tables) entry ^= twister.Next() >> 8;
  }

  TStringList file{
      fmt::format("{:02X}", fmt::join(key, "")), "<NOTES>", "a", "b", "<\\NOTES>", "<DATA>"};
  std::uint8_t i = ~(key[2] - scrambler.IndexStart + key[6]);
  for (const AnsiString& line : lines) {
    file.emplace_back();
    for (const std::uint8_t plain : line) {
      const int byte =
          (((plain ^ tables[i]) + tables[256 + i]) ^ tables[512 + i]) - tables[768 + i];
      file.back() += fmt::format("{:02x}", byte & 0xFF);
      i += plain;
    }
  }
  file.push_back("<\\DATA>");
  return file;
}

TStringList Replace(TStringList lines, std::size_t index, const AnsiString& line) {
  lines.at(index) = line;
  return lines;
}

struct Firmware : Test, ConnectedBench {
  AnsiString Save(const AnsiString& name, const TStringList& lines, const char* lineEnd = "\r\n") {
    const AnsiString path = Folder.GetPath() / name;
    std::ofstream file(path, std::ios::binary);
    for (const AnsiString& line : lines) file << line << lineEnd;
    return path;
  }

  void WatchWrites() {
    Controller.OnOutput = [this](const THidReport& report) {
      Writes.emplace_back(report.begin() + 3, report.begin() + 3 + report[2]);
    };
  }

  TemporaryFolder Folder;
  TStringList Writes;
  std::vector<std::pair<int, int>> Progress;
  const FirmwareProgress Report = [this](int count, int line) {
    Progress.emplace_back(count, line);
  };
};

TEST(Descrambler, ReadsNotesAndData) {
  for (const SimulatedBytes& key : {kKey, SimulatedBytes(7, 0)}) {
    TStringList file = Scramble(kRecords, key), lines{"left over"};
    file[0] += "?";  // a last character without a partner is ignored
    ZTIIIUsbEncoder encoder(file[0]);
    file.push_back("not data");
    EXPECT_EQ(encoder.DecodeFirmwareFile(file, lines), 0);
    EXPECT_EQ(lines, kRecords);
    EXPECT_EQ(encoder.GetNotes(), "a\r\nb");

    file.resize(file.size() - 2);  // the data may run to the end of the file
    EXPECT_EQ(encoder.DecodeFirmwareFile(Replace(file, 1, "<notes>"), lines), 0);
    EXPECT_EQ(lines, kRecords);
    EXPECT_EQ(encoder.GetNotes(), "");
  }
}

TEST(Descrambler, ReadsTheNotesInTheControllersCodePage) {
  const TStringList file = Replace(Scramble(kRecords), 2, "caf\xE9 \x80\x81");
  ZTIIIUsbEncoder encoder(file[0]);
  TStringList lines;
  EXPECT_EQ(encoder.DecodeFirmwareFile(file, lines), 0);
  EXPECT_EQ(encoder.GetNotes(), "caf\xC3\xA9 \xE2\x82\xAC\xC2\x81\r\nb");
}

TEST_F(Firmware, AnImageArrivesByteForBytePlainOrScrambled) {
  std::minstd_rand random(7);
  AnsiString image(3001, 0);
  std::map<std::uint32_t, std::uint8_t> expected;
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = expected[0x8000 + i] = random();
  const AnsiString binary = Save("image.bin", {image}, ""), plain = binary + ".s37";
  const AnsiString convert =
      fmt::format("objcopy -I binary -O srec --srec-forceS3 --change-addresses 0x8000 '{}' '{}'",
                  binary, plain);
  ASSERT_EQ(std::system(convert.c_str()), 0);
  TStringList records;
  std::ifstream file(plain);
  for (AnsiString record; file >> record;) records.push_back(record);

  for (const AnsiString& path : {plain, Save("image.dfu", Scramble(records), "\n")}) {
    Controller.EditMemory([](SimulatedMemory& memory) { memory.Flash.clear(); });
    EXPECT_EQ(Link.UpdateFirmwareFromFile(path, {}), drOk);
    EXPECT_EQ(GetMemory().Flash, expected);
    EXPECT_EQ(Link.Update(), drOk);  // the new firmware runs
  }
}

TEST_F(Firmware, GoesInPiecesAfterTheWakeSequenceAndReportsEachLine) {
  WatchWrites();
  const AnsiString path = Save("lines.DFU", {"# comment", kRecords[1], "", kRecords[3]}, "\r");
  EXPECT_EQ(Link.UpdateFirmwareFromFile(path, Report), drOk);
  TStringList expected;
  for (const char byte : kLinkSettings.WakeSequence) expected.emplace_back(1, byte);
  expected.insert(expected.end(),
                  {"# commen", "t", "S3090000", "10000102", "0304DC", "S7050000", "1000EA"});
  EXPECT_EQ(Writes, expected);
  EXPECT_THAT(Progress, ElementsAre(Pair(4, 0), Pair(4, 0), Pair(4, 1), Pair(4, 2), Pair(4, 3)));
  EXPECT_THAT(Clock.TakeSleeps(), ElementsAre(100));
}

TEST_F(Firmware, ABadFileSendsNothing) {
  ScramblerData wrongScrambler = kLinkSettings.Scrambler;
  ++wrongScrambler.IndexStart;
  const TStringList scrambled = Scramble(kRecords);
  const std::pair<AnsiString, TStringList> files[] = {
      {"empty.s37", {}},
      {"empty.dfu", {}},
      {"short key.dfu", Replace(scrambled, 0, "0102030405060")},
      {"bad key.dfu", Replace(scrambled, 0, "0102030405060g")},
      {"bad data.dfu", Replace(scrambled, 8, "-1")},
      {"no data.dfu", Replace(scrambled, 5, "<DATA> ")},
      {"wrong scrambler.dfu", Scramble(kRecords, kKey, wrongScrambler)},
      {"noise.dfu", Scramble(Replace(kRecords, 1, "\x9D" + kRecords[1].substr(1)))},
      {"scrambled.DFU", scrambled},
      {"checksum.s37", Replace(kRecords, 2, "S307000010040506D8")},
      {"checksum.dfu", Scramble(Replace(kRecords, 2, "S307000010040506D8"))},
      {"count.s37", Replace(kRecords, 2, "S308000010040506D8")},
      {"odd.s37", Replace(kRecords, 2, kRecords[2] + "0")},
      {"no address.s37", Replace(kRecords, 2, "S301FE")},
      {"not hexadecimal.s37", Replace(kRecords, 2, "S3070000100405O6D9")},
      {"blank inside.s37", Replace(kRecords, 2, "S307000010 040506D9")},
      {"no data.s37", {kRecords[0], "S5030002FA", kRecords[3]}},
      {"only header and end.dfu", Scramble({kRecords[0], kRecords[3]})},
      {"empty record.s37", {kRecords[0], "S30500001000EA", kRecords[3]}},
  };
  WatchWrites();
  for (const auto& [name, lines] : files) {
    EXPECT_EQ(Link.UpdateFirmwareFromFile(Save(name, lines), Report), drDecodeFailed) << name;
  }
  EXPECT_EQ(Link.UpdateFirmwareFromFile(Folder.GetPath() / "missing", Report), drFileMissing);
  EXPECT_EQ(Link.UpdateFirmwareFromFile(Folder.GetPath(), Report), drFileMissing);
  EXPECT_THAT(Writes, IsEmpty());
}

// What a record has at its end beyond its checksum is not sent: the boot loader gets the records
// as a file without it would give them.
TEST_F(Firmware, BlanksAfterARecordAreLeftOut) {
  WatchWrites();
  const TStringList lines{kRecords[0] + " ", kRecords[1] + "\t \t", "# comment  ", kRecords[3]};
  EXPECT_EQ(Link.UpdateFirmwareFromFile(Save("blanks.s37", lines), {}), drOk);
  EXPECT_THAT(Writes, IsSupersetOf({"S0060000", "4844521B", "0304DC", "# commen", "t  "}));
  EXPECT_THAT(GetMemory().Flash, SizeIs(4));

  Writes.clear();
  EXPECT_EQ(Link.UpdateFirmwareFromFile(Save("blanks.dfu", Scramble(lines)), {}), drOk);
  EXPECT_THAT(Writes, IsSupersetOf({"S0060000", "4844521B", "0304DC"}));
}

TEST_F(Firmware, ALineThatIsNotAcceptedEndsTheUploadWhichCanBeRepeated) {
  for (const FaultKind fault : {FaultKind::WriteRefused, FaultKind::NoAnswer, FaultKind::Unplug}) {
    Progress.clear();
    Controller.AddFault(
        {.Kind = fault, .Command = SimulatedFault::kFirmwareLine, .After = 1, .Count = 1});
    EXPECT_EQ(Link.UploadFirmware(kRecords, Report), drLineNotAcked);
    EXPECT_THAT(Progress.back(), Pair(4, 2));
    if (fault == FaultKind::NoAnswer) {
      EXPECT_THAT(Clock.TakeSleeps(), Contains(10).Times(10 * 2));
    }

    Controller.SetPlugged(true);
    ASSERT_EQ(Link.Connect(Path), drOk);
    EXPECT_FALSE(Link.IsConfigured());
    EXPECT_TRUE(Link.CanUpdateFirmware());
    EXPECT_EQ(Link.UploadFirmware(kRecords, {}), drOk);
    EXPECT_THAT(GetMemory().Flash, SizeIs(6));
    ASSERT_EQ(Link.Connect(Path), drOk);
    ForgetTraffic();
  }
}

// The boot loader has named itself, so the link knows it runs in place of the firmware, and goes on
// running after an upload that broke off or had no closing record.
TEST_F(Firmware, AnUploadThatLeavesTheBootLoaderRunningCanBeCompletedAtOnce) {
  const TStringList unfinished(kRecords.begin(), kRecords.end() - 1);
  const struct {
    FaultKind Fault;
    const TStringList& Lines;
    DeviceResult Result;
  } cases[] = {{FaultKind::WriteRefused, kRecords, drLineNotAcked},
               {FaultKind::NoAnswer, kRecords, drLineNotAcked},
               {FaultKind::MissingAck, kRecords, drLineNotAcked},
               {FaultKind::Garbage, kRecords, drLineNotAcked},
               {FaultKind::None, unfinished, drOk}};
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.Fault));
    if (row.Fault != FaultKind::None) {
      Controller.AddFault(
          {.Kind = row.Fault, .Command = SimulatedFault::kFirmwareLine, .After = 1, .Count = 1});
    }
    EXPECT_EQ(Link.UploadFirmware(row.Lines, {}), row.Result);
    EXPECT_FALSE(Link.IsConfigured());
    EXPECT_TRUE(Link.CanUpdateFirmware());
    WatchWrites();
    EXPECT_EQ(Link.UploadFirmware(kRecords, {}), drOk);
    EXPECT_EQ(Writes.front(), AnsiString(1, static_cast<char>(kLinkSettings.WakeByte)));
    EXPECT_THAT(GetMemory().Flash, SizeIs(6));
    Controller.OnOutput = {};
    Writes.clear();
    ASSERT_EQ(Link.Update(), drOk);
    EXPECT_TRUE(Link.IsConfigured());
  }
  EXPECT_EQ(Link.UploadFirmware(kRecords, {}), drOk);
  EXPECT_TRUE(Link.IsConfigured());
}

TEST_F(Firmware, NoLinesAreRefusedBeforeAnythingIsSent) {
  WatchWrites();
  EXPECT_EQ(Link.UploadFirmware({}, Report), drDecodeFailed);
  EXPECT_THAT(Writes, IsEmpty());
  EXPECT_THAT(Progress, IsEmpty());
  EXPECT_TRUE(Link.IsConfigured());

  Controller.OnOutput = {};
  ASSERT_EQ(Link.StartLogging(), drOk);
  EXPECT_EQ(Link.UploadFirmware({}, Report), drDecodeFailed);
  EXPECT_TRUE(Link.IsLogging());
}

TEST_F(Firmware, NeedsABootLoaderThatNamesItself) {
  Controller.SetPowered(false);
  EXPECT_EQ(Link.UploadFirmware(kRecords, {}), drNoBootloader);
  Clock.OnSleep = [&](auto) {
    Controller.GetInputPipe().Push(THidReport(64, 61));
    Controller.GetInputPipe().WaitUntilDrained(Controller.GetInputPipe().GetSession());
  };
  EXPECT_EQ(Link.UploadFirmware(kRecords, {}), drNoBootloader);
  Link.Disconnect();
  EXPECT_EQ(Link.UploadFirmware(kRecords, {}), drNotConnected);
  EXPECT_EQ(Link.ResetAfterFirmwareUpdate(), drNotConnected);
}

TEST_F(Firmware, AnUploadEndsLogging) {
  ASSERT_EQ(Link.StartLogging(), drOk);
  EXPECT_EQ(Link.UploadFirmware(kRecords, {}), drOk);
  EXPECT_FALSE(Link.IsLogging());
}

TEST(FirmwareUpdate, IsOfferedForNewEnoughFirmwareWithoutALockRecord) {
  EXPECT_TRUE(ConnectedBench({.FirmwareVersion = 0x1000014}).Link.CanUpdateFirmware());
  EXPECT_FALSE(ConnectedBench({.FirmwareVersion = 0x1000013}).Link.CanUpdateFirmware());
  EXPECT_FALSE(ConnectedBench({}, &SimulatedMemory::AddLockRecord).Link.CanUpdateFirmware());
  EXPECT_FALSE(LinkBench().Link.CanUpdateFirmware());
}

TEST(FirmwareUpdate, IsFollowedByTheModelsDefaults) {
  const struct {
    std::uint16_t Model;
    SimulatedBytes Defaults;  // from byte 71 on
  } cases[] = {{108, {32, 2, 0, 155, 100}},
               {118, {32, 2, 0, 155, 100}},
               {125, {24, 2, 0, 155, 100}},
               {175, {0, 0, 0, 155, 100}}};
  for (const auto& row : cases) {
    // Limits whose checksum is wrong are no part of the defaults, and stay as they are.
    ConnectedBench bench({.ModelCode = row.Model, .FirmwareVersion = 0x2000000},
                         [](SimulatedMemory& memory) {
                           memory.ModuleBlocks[0].fill(9);
                           SetWord(memory.ModulePages[0], 76, 500);
                           SetWord(memory.ModulePages[0], 108, 0x0064);
                         });
    SimulatedMemory expected = bench.GetMemory();
    expected.ModuleBlocks[0] = {};
    std::ranges::copy(row.Defaults, expected.ModulePages[0].begin() + 71);
    if (row.Model == 175) expected.Settings[0][17] = 0x02;
    EXPECT_EQ(bench.Link.ResetAfterFirmwareUpdate(), drOk);
    EXPECT_TRUE(bench.GetMemory() == expected) << row.Model;
    EXPECT_EQ(bench.TakePauses(), std::vector(row.Model == 175 ? 6 : 5, 100));
  }

  ConnectedBench old({.FirmwareVersion = 0x1FFFFFF});
  EXPECT_EQ(old.Link.ResetAfterFirmwareUpdate(), drOk);
  EXPECT_THAT(old.TakeFrames(), IsEmpty());
}

}  // namespace
