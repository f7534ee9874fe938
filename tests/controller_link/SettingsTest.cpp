#include <cmath>

#include "LinkBench.h"
#include "controller_link/settings/PasswordLock.h"

using namespace testing;

namespace {

std::vector<int> GetRawValues(const SimulatedMemory& memory) {
  std::vector<int> values;
  for (int i = 0; i < 9; ++i) values.push_back(GetWord(memory.Calibration, 2 * i));
  return values;
}

TEST(Settings, SelectingAMap) {
  ConnectedBench bench({.MapCount = 2});
  EXPECT_EQ(bench.Link.SelectMap(2), drBadMap);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_EQ(bench.Link.SelectMap(1), drOk);
  EXPECT_EQ(bench.Link.GetSelectedMap(), 1);
  EXPECT_EQ(bench.Link.Update(), drOk);
  EXPECT_EQ(bench.Link.GetActiveMap(), 1);
}

TEST(Settings, StatusValuesNeedAValidImageAndRefuseWhatTheByteCantHold) {
  ConnectedBench bench;
  std::array<int, 3> values{};
  EXPECT_EQ(bench.Link.SetStatusValues(-100, 5, 155), drOk);
  auto status = bench.GetMemory().Status;
  EXPECT_THAT(std::vector(&status[6], &status[9]), ElementsAre(0, 105, 255));
  EXPECT_EQ(bench.Link.GetStatusValues(values[0], values[1], values[2]), drOk);
  EXPECT_THAT(values, ElementsAre(-100, 5, 155));

  bench.ForgetTraffic();
  for (const std::array<int, 3> wrong : {std::array{-101, 0, 0}, {0, 156, 0}, {0, 0, -128}}) {
    EXPECT_EQ(bench.Link.SetStatusValues(wrong[0], wrong[1], wrong[2]), drOutOfRange);
  }
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());

  bench.Link.Disconnect();
  EXPECT_EQ(bench.Link.GetStatusValues(values[0], values[1], values[2]), drConfigInvalid);
  EXPECT_EQ(bench.Link.SetStatusValues(0, 0, 0), drConfigInvalid);
}

// Whatever the controller holds, the values read from it go back without changing a byte.
TEST(Settings, StatusValuesReadAreWrittenBackUnchanged) {
  for (const int stored : {0, 1, 99, 100, 101, 227, 228, 254, 255}) {
    ConnectedBench bench({}, [&](SimulatedMemory& memory) {
      memory.Status[6] = stored;
      memory.Status[7] = 255 - stored;
      memory.Status[8] = stored / 2;
    });
    const SimulatedMemory before = bench.GetMemory();
    std::array<int, 3> values{};
    ASSERT_EQ(bench.Link.GetStatusValues(values[0], values[1], values[2]), drOk);
    EXPECT_EQ(bench.Link.SetStatusValues(values[0], values[1], values[2]), drOk);
    EXPECT_TRUE(bench.GetMemory() == before) << stored;
  }
}

TEST(Settings, ThePercentageIsBoundedAndStoredFalling) {
  const struct {
    float Given;
    int Word;
    float Back;
    int Signed;
  } cases[] = {{50, 16380, 50, -7},      {150, 0, 100, 155},        {-5, 32760, 0, -100},
               {1, 32432, 1.0012F, 127}, {0.5F, 32596, 0.5006F, 0}, {99.999F, 0, 100, 1}};
  ConnectedBench bench;
  for (const auto& row : cases) {
    EXPECT_EQ(bench.Link.SetPercentSetting(row.Given, 200, row.Signed), drOk);
    const auto page = bench.GetMemory().Settings[0];
    EXPECT_THAT(std::tuple(GetWord(page, 12), page[14], page[15]),
                FieldsAre(row.Word, 200, row.Signed + 100));

    std::tuple<float, std::uint8_t, int> back;
    EXPECT_EQ(bench.Link.GetPercentSetting(get<0>(back), get<1>(back), get<2>(back)), drOk);
    EXPECT_THAT(back, FieldsAre(FloatNear(row.Back, 0.0001), 200, row.Signed));
  }

  bench.ForgetTraffic();
  for (const float percent : {NAN, INFINITY, -INFINITY}) {
    EXPECT_EQ(bench.Link.SetPercentSetting(percent, 1, 1), drOutOfRange);
  }
  for (const int wrong : {-101, 156, -128}) {
    EXPECT_EQ(bench.Link.SetPercentSetting(1, 1, wrong), drOutOfRange);
  }
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
}

// Every word that the percentage can be stored in, those above 0 % that read as below it included,
// and the signed setting at both ends of its byte.
TEST(Settings, ThePercentageReadIsWrittenBackUnchanged) {
  ConnectedBench bench;
  for (int word = 0; word <= UINT16_MAX; ++word) {
    bench.Controller.EditMemory([&](SimulatedMemory& memory) {
      SetWord(memory.Settings[0], 12, word);
      memory.Settings[0][14] = word % 256;
      memory.Settings[0][15] = word % 2 == 0 ? 255 : 0;
    });
    const SimulatedMemory before = bench.GetMemory();
    std::tuple<float, std::uint8_t, int> read;
    ASSERT_EQ(bench.Link.SetSurgefeed(false), drOk);  // reads the page, and writes it back as it is
    ASSERT_EQ(bench.Link.GetPercentSetting(get<0>(read), get<1>(read), get<2>(read)), drOk);
    ASSERT_EQ(bench.Link.SetPercentSetting(get<0>(read), get<1>(read), get<2>(read)), drOk);
    ASSERT_TRUE(bench.GetMemory() == before) << word;
  }
}

TEST(Settings, ThePairIsCopiedToTheFirstModuleIfThereIsOne) {
  ConnectedBench bench({.InputTypes = {{1}, {2}}},
                       [](SimulatedMemory& memory) { memory.Settings[0][16] = 0x06; });
  SimulatedMemory expected = bench.GetMemory();
  for (const int module : {0, 1}) {
    SetWord(expected.Settings[module], 10, -300);
    SetWord(expected.Settings[module], 8, 400);
  }
  expected.Settings[1][16] = 0xA2;
  EXPECT_EQ(bench.Link.SetSettingsPair(-300, 400), drOk);
  EXPECT_TRUE(bench.GetMemory() == expected);
  std::pair<std::int16_t, std::int16_t> pair;
  EXPECT_EQ(bench.Link.GetSettingsPair(pair.first, pair.second), drOk);
  EXPECT_THAT(pair, Pair(-300, 400));

  EXPECT_EQ(ConnectedBench().Link.SetSettingsPair(1, 2), drOk);
}

TEST(Settings, TheAuxFeatureReachesTheModulesWithATrimInput) {
  ConnectedBench bench({.InputTypes = {{1}, {2}, {3}, {3, 2}}},
                       [](SimulatedMemory& memory) { SetWord(memory.Settings[1], 16, 0x1217); });
  const auto features = [&] {
    std::vector<int> words;
    for (const auto& page : bench.GetMemory().Settings) words.push_back(GetWord(page, 16));
    return words;
  };
  EXPECT_EQ(bench.Link.SetAuxFeature(true), drOk);
  EXPECT_TRUE(bench.Link.IsAuxFeatureEnabled());
  EXPECT_THAT(features(), ElementsAre(0x02, 0x12A2, 0xA0, 0xA2));

  bench.ForgetTraffic();
  EXPECT_EQ(bench.Link.SetAuxFeature(true), drOk);
  EXPECT_THAT(bench.TakeCommands(), ElementsAre(56, 56, 56));

  bench.Controller.AddFault({.Kind = FaultKind::WrongEcho, .Command = 56, .After = 1, .Count = 4});
  EXPECT_EQ(bench.Link.SetAuxFeature(false), drBadEcho);
  EXPECT_THAT(features(), ElementsAre(0, 0x12A2, 0xA0, 0xA0));
}

TEST(Settings, CalibrationSpreadsTheSensorsRangeOverThePoints) {
  ConnectedBench bench;
  const auto rawValues = [&] { return GetRawValues(bench.GetMemory()); };
  EXPECT_EQ(bench.Link.SetThrottleCalibration(200, 1210), drOk);  // a sensor that falls
  EXPECT_THAT(rawValues(), ElementsAre(1210, 1190, 1160, 1109, 1008, 806, 604, 402, 200));
  EXPECT_EQ(bench.Link.SetThrottlePoints(std::array{0, 1}), drOk);
  EXPECT_THAT(rawValues(), ElementsAre(1210, 1200, 1160, 1109, 1008, 806, 604, 402, 200));

  std::pair<std::int16_t, std::uint16_t> ends;
  EXPECT_EQ(bench.Link.GetThrottleCalibration(ends.first, ends.second), drOk);
  EXPECT_THAT(ends, Pair(200, 1210));
  // The interface gives the open end as a signed word.
  EXPECT_EQ(bench.Link.SetThrottleCalibration(65535, 0), drOk);
  EXPECT_EQ(bench.Link.GetThrottleCalibration(ends.first, ends.second), drOk);
  EXPECT_THAT(ends, Pair(-1, 0));
  const auto calibration = bench.GetMemory().Calibration;
  EXPECT_EQ(bench.Link.SetThrottleCalibration(ends.first, ends.second), drOk);
  EXPECT_EQ(bench.GetMemory().Calibration, calibration);
  bench.Controller.SetPowered(false);
  bench.Link.Update();
  EXPECT_EQ(bench.Link.GetThrottleCalibration(ends.first, ends.second), drNotConfigured);
}

// A map's throttle points are the percentages at which the calibration gives the sensor's readings.
TEST(Settings, WritingAMapAgainLeavesTheCalibrationAsTheFirstTime) {
  const struct {
    std::uint16_t Open;
    std::uint16_t Closed;
  } sensors[] = {{900, 100}, {905, 100}, {137, 1020}};
  for (const auto& sensor : sensors) {
    SCOPED_TRACE(sensor.Open);
    ConnectedBench bench;
    ASSERT_EQ(bench.Link.SetThrottleCalibration(sensor.Open, sensor.Closed), drOk);
    ZTMap map;
    ZTTable& table = *map.AddTable(1);
    table.SetThrottlePoints({0, 3, 6, 12, 25, 45, 65, 80, 90});
    table.InsertRpmColumn(1000);
    ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
    const SimulatedMemory first = bench.GetMemory();
    EXPECT_THAT(std::vector(&first.Calibration[18], &first.Calibration[27]),
                ElementsAre(0, 3, 6, 12, 25, 45, 65, 80, 90));
    for (int again = 0; again < 3; ++again) ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
    EXPECT_EQ(bench.GetMemory().Calibration, first.Calibration);
    if (sensor.Open != 900) continue;

    EXPECT_THAT(GetRawValues(first), ElementsAre(100, 124, 148, 196, 300, 460, 620, 740, 820));
    std::pair<std::int16_t, std::uint16_t> ends;
    EXPECT_EQ(bench.Link.GetThrottleCalibration(ends.first, ends.second), drOk);
    EXPECT_THAT(ends, Pair(900, 100));
    ASSERT_EQ(bench.Link.SetThrottleCalibration(ends.first, ends.second), drOk);
    EXPECT_EQ(bench.GetMemory().Calibration, first.Calibration);
  }
}

// Points that don't reach from 0 to 100 put the ends beyond the readings, which are whole numbers.
TEST(Settings, TheSensorsEndsReadBackAsTheyWereWritten) {
  const std::vector<int> pointSets[] = {{0, 3, 6, 12, 25, 45, 65, 80, 90},
                                        {10, 20, 30, 40, 50, 60, 70, 80, 90},
                                        {30, 40, 45, 50, 55, 60, 65, 70, 75}};
  const std::pair<std::uint16_t, std::uint16_t> sensors[] = {
      {905, 100}, {1000, 3}, {137, 1020}, {65535, 0}, {0, 65535}, {40000, 39990}};
  for (const std::vector<int>& points : pointSets) {
    ConnectedBench bench;
    ASSERT_EQ(bench.Link.SetThrottlePoints(points), drOk);
    for (const auto& [open, closed] : sensors) {
      SCOPED_TRACE(PrintToString(std::tuple(points, open, closed)));
      ASSERT_EQ(bench.Link.SetThrottleCalibration(open, closed), drOk);
      const SimulatedMemory written = bench.GetMemory();
      std::pair<std::int16_t, std::uint16_t> ends;
      ASSERT_EQ(bench.Link.GetThrottleCalibration(ends.first, ends.second), drOk);
      EXPECT_EQ(static_cast<std::uint16_t>(ends.first), open);
      EXPECT_EQ(ends.second, closed);
      ASSERT_EQ(bench.Link.SetThrottleCalibration(ends.first, ends.second), drOk);
      EXPECT_EQ(bench.GetMemory().Calibration, written.Calibration);
    }
  }
}

// Percentages that were never set give no range, and the first and last readings are the ends.
TEST(Settings, PointsWithoutARangeKeepTheSensorsEnds) {
  ConnectedBench bench({},
                       [](SimulatedMemory& memory) { std::fill_n(&memory.Calibration[18], 9, 0); });
  std::pair<std::int16_t, std::uint16_t> ends;
  EXPECT_EQ(bench.Link.GetThrottleCalibration(ends.first, ends.second), drOk);
  EXPECT_THAT(ends, Pair(900, 100));

  ZTMap map;
  map.AddTable(1)->InsertRpmColumn(1000);
  ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
  EXPECT_THAT(GetRawValues(bench.GetMemory()),
              ElementsAre(100, 116, 140, 180, 260, 420, 580, 740, 900));
}

// Whatever the stored points, a calibration that is taken leaves the throttle with a range.
TEST(Settings, ACalibrationGivesTheThrottleARangeOrIsRefused) {
  const struct {
    std::vector<std::uint8_t> Points;
    int Open, Closed;
    std::vector<int> RawValues;  // none when refused
  } cases[] = {
      {std::vector<std::uint8_t>(9, 0), 900, 100, {100, 100, 100, 100, 100, 100, 100, 100, 900}},
      {std::vector<std::uint8_t>(9, 44), 900, 100, {100, 452, 452, 452, 452, 452, 452, 452, 900}},
      {std::vector<std::uint8_t>(9, 44), 100, 900, {900, 548, 548, 548, 548, 548, 548, 548, 100}},
      {{0, 2, 5, 10, 20, 40, 60, 80, 100}, 500, 500, {}},
      {std::vector<std::uint8_t>(9, 0), 500, 500, {}},
      {{10, 12, 15, 20, 25, 30, 35, 38, 40}, 101, 100, {}},  // every reading rounds alike
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(PrintToString(row.Points) + PrintToString(std::pair(row.Open, row.Closed)));
    ConnectedBench bench({}, [&](SimulatedMemory& memory) {
      std::ranges::copy(row.Points, &memory.Calibration[18]);
    });
    const SimulatedMemory before = bench.GetMemory();
    const DeviceResult result = bench.Link.SetThrottleCalibration(row.Open, row.Closed);
    if (row.RawValues.empty()) {
      EXPECT_EQ(result, drOutOfRange);
      EXPECT_THAT(bench.TakeFrames(), IsEmpty());
      EXPECT_TRUE(bench.GetMemory() == before);
      continue;
    }
    ASSERT_EQ(result, drOk);
    EXPECT_EQ(GetRawValues(bench.GetMemory()), row.RawValues);
    bench.Controller.EditMemory([](SimulatedMemory& memory) { SetWord(memory.Status, 0, 500); });
    ASSERT_EQ(bench.Link.Update(), drOk);
    EXPECT_FLOAT_EQ(bench.Link.ComputeChannelValue(1), 50);
    std::pair<std::int16_t, std::uint16_t> ends;
    EXPECT_EQ(bench.Link.GetThrottleCalibration(ends.first, ends.second), drOk);
    EXPECT_THAT(ends, Pair(row.Open, row.Closed));
  }
}

// A controller whose readings are all alike has no range, and neither is one given; but what was
// read goes back as it was.
TEST(Settings, ACalibrationWithoutARangeThatWasReadIsWrittenBackUnchanged) {
  for (const int reading : {0, 500, 65535}) {
    SCOPED_TRACE(reading);
    ConnectedBench bench({}, [&](SimulatedMemory& memory) {
      for (int point = 0; point < 9; ++point) SetWord(memory.Calibration, 2 * point, reading);
    });
    const SimulatedMemory before = bench.GetMemory();
    std::int16_t open = 0;
    std::uint16_t closed = 0;
    ASSERT_EQ(bench.Link.GetThrottleCalibration(open, closed), drOk);
    EXPECT_EQ(bench.Link.SetThrottleCalibration(open, closed), drOk);
    EXPECT_TRUE(bench.GetMemory() == before);
  }
}

TEST(Settings, ThrottlePointsOutOfOrderOrRangeAreRefused) {
  ConnectedBench bench;
  const SimulatedMemory before = bench.GetMemory();
  const std::vector<int> refused[] = {{0, 300},
                                      {-1},
                                      {0, 5, 3},
                                      {0, 2, 5, 10, 20, 40, 60, 80, 80},
                                      {0, 2, 5, 10, 20, 40, 60, 80, 101}};
  for (const std::vector<int>& points : refused) {
    SCOPED_TRACE(PrintToString(points));
    EXPECT_EQ(bench.Link.SetThrottlePoints(points), drOutOfRange);
    if (points.size() < 9) continue;
    ZTMap map;
    map.AddTable(1)->SetThrottlePoints(points);
    EXPECT_EQ(bench.Link.WriteMap(0, map), drOutOfRange);
  }
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_TRUE(bench.GetMemory() == before);
}

TEST(Settings, InputValuesAreStoredInHalvesAndNeverWrap) {
  ConnectedBench bench({.InputTypes = {{2, 1}, {1, 1, 1}}});
  EXPECT_FALSE(bench.Link.SetInputValue(2, 0, 1));
  EXPECT_FALSE(bench.Link.SetInputValue(1, 4, 1));
  const float values[] = {-2.3F, NAN, 70, -70};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(bench.Link.SetInputValue(1, i, values[i]));
  // One value that can't be stored keeps the others back too.
  const SimulatedMemory before = bench.GetMemory();
  bench.ForgetTraffic();
  EXPECT_EQ(bench.Link.StoreInputValues(), drOutOfRange);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_TRUE(bench.GetMemory() == before);

  EXPECT_TRUE(bench.Link.SetInputValue(1, 1, 0));
  EXPECT_EQ(bench.Link.StoreInputValues(), drOk);
  const auto inputs = bench.GetMemory().InputDescriptors;
  EXPECT_THAT(std::vector({inputs[0][2], inputs[1][2], inputs[8][2], inputs[9][2], inputs[10][2]}),
              ElementsAre(128, 123, 128, 255, 0));

  bench.Link.Disconnect();
  EXPECT_EQ(bench.Link.StoreInputValues(), drNotConfigured);
}

TEST(Notes, EachMapHasItsOwnPart) {
  ConnectedBench bench({.MapCount = 3}, [](SimulatedMemory& memory) { memory.Notes.fill('.'); });
  AnsiString text;
  const auto stored = [&] {
    const auto notes = bench.GetMemory().Notes;
    return AnsiString(notes.begin(), notes.end());
  };
  const AnsiString other(256, '.');
  EXPECT_EQ(bench.Link.WriteMapNotes(1, AnsiString(300, 'x')), drOk);
  EXPECT_EQ(stored(), other + AnsiString(256, 'x') + other);
  EXPECT_EQ(bench.Link.ReadMapNotes(1, text), drOk);
  EXPECT_EQ(text, AnsiString(256, 'x'));

  EXPECT_EQ(bench.Link.WriteMapNotes(1, "ab"), drOk);
  EXPECT_EQ(stored(), other + "ab" + AnsiString(254, '\0') + other);
  EXPECT_EQ(bench.Link.ReadMapNotes(1, text), drOk);
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(bench.Link.ReadMapNotes(3, text), drBadMap);
  EXPECT_EQ(bench.Link.WriteMapNotes(3, text), drBadMap);
}

// Other programs read the controller's notes one byte a character, in the Windows code page.
TEST(Notes, TravelInTheControllersCodePage) {
  ConnectedBench bench({.MapCount = 3});
  const auto slot = [&] {
    const auto block = bench.GetMemory().Notes;
    return AnsiString(block.begin() + 256, block.begin() + 512);
  };
  // With U+0081, which the code page leaves unassigned, so that every byte comes back.
  const AnsiString notes =
      "Dr\xC3\xBCse \xE2\x82\xAC"
      "5 \xE2\x80\x94 \xC2\x81";
  AnsiString text;
  EXPECT_EQ(bench.Link.WriteMapNotes(1, notes), drOk);
  EXPECT_EQ(slot().substr(0, 13), AnsiString("Dr\xFCse \x80"
                                             "5 \x97 \x81") +
                                      '\0');
  EXPECT_EQ(bench.Link.ReadMapNotes(1, text), drOk);
  EXPECT_EQ(text, notes);

  // A cut at the end of the slot falls between two characters.
  AnsiString accents = "a";
  for (int i = 0; i < 300; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(bench.Link.WriteMapNotes(1, accents), drOk);
  EXPECT_EQ(slot(), "a" + AnsiString(255, '\xE9'));
  EXPECT_EQ(bench.Link.ReadMapNotes(1, text), drOk);
  EXPECT_EQ(text, accents.substr(0, 1 + 2 * 255));

  // Characters that the code page lacks, and text that is not UTF-8, are written nowhere.
  bench.ForgetTraffic();
  const SimulatedMemory before = bench.GetMemory();
  for (const char* refused : {"\xC4\x81", "\xE2\x84\x96", "\xF0\x9F\x99\x82", "\xC2\x80", "\xE9",
                              "\xC3", "\xC0\xAE", "\xED\xA0\x80"}) {
    EXPECT_EQ(bench.Link.WriteMapNotes(0, AnsiString("ok ") + refused), drOutOfRange) << refused;
  }
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_TRUE(bench.GetMemory() == before);
}

// A NUL would end the note there, and take every character of a password out of its lock value.
TEST(Text, WithANulIsRefusedBeforeAnythingIsSent) {
  ConnectedBench bench({.MapCount = 3});
  Zentrac3Usb& link = bench.Link;
  ASSERT_EQ(link.Lock("pw"), drOk);
  ASSERT_EQ(link.Update(), drOk);
  const SimulatedMemory before = bench.GetMemory();
  bench.ForgetTraffic();
  using namespace std::string_literals;
  for (const AnsiString& text : {"ab\0cd"s, "pw\0"s, "\0"s, "\0pw"s}) {
    SCOPED_TRACE(text.size());
    EXPECT_EQ(link.WriteMapNotes(1, text), drOutOfRange);
    EXPECT_EQ(link.Unlock(text), drOutOfRange);
  }
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_TRUE(bench.GetMemory() == before);

  ASSERT_EQ(link.Unlock("pw"), drOk);
  ASSERT_EQ(link.Update(), drOk);
  bench.ForgetTraffic();
  EXPECT_EQ(link.Lock("pw\0"s), drOutOfRange);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
}

// The expected values were worked out apart from this code, with integers of unlimited size.
TEST(Password, ItsValueFollowsTheSharedFormula) {
  const LockConstants constants{0x9E3779B1, 0xC2B2AE35, 0x1235};
  EXPECT_EQ(ComputeLockValue("", constants), constants.Start);
  EXPECT_EQ(ComputeLockValue("secret", constants), 0xBC8EB73DU);
  EXPECT_EQ(ComputeLockValue("gr\xFCn", constants), 0xDDB30D66U);
}

TEST(Password, IsTakenInTheControllersCodePage) {
  ConnectedBench bench;
  const auto sent = [&] {
    const auto value = bench.GetMemory().LockValue;
    return GetWord(value, 0) + 0x10000U * GetWord(value, 2);
  };
  EXPECT_EQ(bench.Link.Lock("gr\xC3\xBCn"), drOk);
  EXPECT_EQ(sent(), ComputeLockValue("gr\xFCn"));
  bench.Link.Update();
  EXPECT_EQ(bench.Link.Unlock("gr\xC3\xBCn"), drOk);
  bench.Link.Update();

  bench.ForgetTraffic();
  EXPECT_EQ(bench.Link.Lock("\xC4\x81"), drOutOfRange);
  EXPECT_EQ(bench.Link.Lock("gr\xFCn"), drOutOfRange);  // not UTF-8
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_FALSE(bench.GetMemory().IsLocked());
}

TEST(Password, ItsValueMayBeGivenDirectly) {
  ConnectedBench bench;
  Zentrac3Usb& link = bench.Link;
  EXPECT_EQ(link.UnlockDevice(0, 0x12345678), drNotLocked);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_EQ(link.LockDevice(0, 0x12345678), drOk);
  EXPECT_THAT(bench.TakeFrames(), ElementsAre(SimulatedFrame{82, 0, 0, 82}));
  EXPECT_THAT(bench.GetMemory().LockValue, ElementsAre(0x78, 0x56, 0x34, 0x12));

  link.Update();
  EXPECT_EQ(link.LockDevice(0, 1), drLocked);
  EXPECT_EQ(link.UnlockDevice(0, 0x12345679), drBadAck);
  EXPECT_EQ(link.UnlockDevice(0, 0x12345678), drOk);
  link.Update();
  EXPECT_FALSE(link.IsLocked());
}

TEST(Password, LocksAndUnlocksWithTheNextPoll) {
  ConnectedBench bench;
  Zentrac3Usb& link = bench.Link;
  EXPECT_EQ(link.Unlock("secret"), drNotLocked);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_EQ(link.Lock("secret"), drOk);
  const auto sent = bench.GetMemory().LockValue;
  EXPECT_EQ(GetWord(sent, 0) + 0x10000U * GetWord(sent, 2), ComputeLockValue("secret"));
  EXPECT_FALSE(link.IsLocked());

  link.Update();
  EXPECT_EQ(link.Lock("other"), drLocked);
  EXPECT_EQ(link.Unlock("other"), drBadAck);
  EXPECT_EQ(link.Unlock("secret"), drOk);
  link.Update();
  EXPECT_FALSE(link.IsLocked());
}

TEST(RawBlocks, PassUnchanged) {
  ConnectedBench bench({.InputTypes = {{1}, {2}}});
  Zentrac3Usb& link = bench.Link;
  SimulatedBytes aux(128, 0x3C), back(128), wrongSize(64);
  EXPECT_EQ(link.ReadAuxBlock(wrongSize), drBadLength);
  EXPECT_EQ(link.WriteAuxBlock(wrongSize), drBadLength);
  const SimulatedMemory before = bench.GetMemory();
  SettingsPage settings;
  ModulePage modulePage;
  ModuleBlock block;
  EXPECT_EQ(link.ReadSettingsPage(4, settings), drOutOfRange);
  EXPECT_EQ(link.WriteSettingsPage(4, settings), drOutOfRange);
  EXPECT_EQ(link.WriteSettingsPage(255, settings), drOutOfRange);
  EXPECT_EQ(link.ReadModulePage(4, modulePage), drOutOfRange);
  EXPECT_EQ(link.WriteModulePage(4, {}), drOutOfRange);
  EXPECT_EQ(link.ReadModuleBlock(4, block), drOutOfRange);
  EXPECT_EQ(link.WriteModuleBlock(4, {}), drOutOfRange);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_TRUE(bench.GetMemory() == before);

  SimulatedMemory expected = bench.GetMemory();
  EXPECT_EQ(link.ReadSettingsPage(1, settings), drOk);
  settings.Bytes[14] = 0x5A;
  expected.Settings[1][14] = 0x5A;
  EXPECT_EQ(link.WriteSettingsPage(1, settings), drOk);
  EXPECT_TRUE(bench.GetMemory() == expected);
  EXPECT_EQ(link.WriteAuxBlock(aux), drOk);
  EXPECT_EQ(link.ReadAuxBlock(back), drOk);
  EXPECT_EQ(back, aux);

  ModulePage page;
  EXPECT_EQ(link.ReadModulePage(1, page), drOk);
  page.Bytes[0] = 'Z';
  EXPECT_EQ(link.WriteModulePage(1, page), drOk);
  EXPECT_EQ(bench.GetMemory().ModulePages[1], page.Bytes);
  EXPECT_THAT(link.GetSerialNumber(1), StartsWith("Z"));
}

// A page that is read and written back leaves the controller's limits as they were.
TEST(RawBlocks, LimitsWithAWrongChecksumReadAsZerosAndAreKeptByAWriteBack) {
  for (const int checksum : {0x0063, 0x0064}) {
    SCOPED_TRACE(checksum);
    ConnectedBench bench({}, [&](SimulatedMemory& memory) {
      memory.ModulePages[0][75] = 9;
      memory.ModulePages[0][110] = memory.ModulePages[0][111] = 0xFF;  // no lock record
      SetLimits(memory, checksum);
    });
    Zentrac3Usb& link = bench.Link;
    auto stored = bench.GetMemory().ModulePages[0];
    auto shown = stored;
    if (checksum != 0x0063) std::fill_n(shown.begin() + 76, 34, 0);
    ModulePage page;
    EXPECT_EQ(link.ReadModulePage(0, page), drOk);
    EXPECT_EQ(page.Bytes, shown);

    page.Bytes[0] = stored[0] = 'Z';
    EXPECT_EQ(link.WriteModulePage(0, page), drOk);
    EXPECT_EQ(bench.GetMemory().ModulePages[0], stored);
    EXPECT_EQ(link.GetImage().ModulePages[0].Bytes, page.Bytes);

    // Limits that the host gives, none at all included, go as they are.
    page.Set(ModulePage::kLimitsChecksum, 0xFFFF);
    EXPECT_EQ(link.WriteModulePage(0, page), drOk);
    EXPECT_EQ(bench.GetMemory().ModulePages[0], page.Bytes);
  }
}

// A write that fails tells nothing new of what the controller holds.
TEST(RawBlocks, LimitsWithAWrongChecksumAreKeptByAWriteThatIsTriedAgain) {
  for (const FaultKind fault : {FaultKind::MissingAck, FaultKind::WriteRefused,
                                FaultKind::WrongEcho, FaultKind::ShortAnswer}) {
    SCOPED_TRACE(static_cast<int>(fault));
    ConnectedBench bench({}, [](SimulatedMemory& memory) { SetLimits(memory, 0x0064); });
    Zentrac3Usb& link = bench.Link;
    auto expected = bench.GetMemory().ModulePages[0];
    ModulePage page;
    ASSERT_EQ(link.ReadModulePage(0, page), drOk);
    page.Bytes[0] = expected[0] = 'Z';
    bench.Controller.AddFault({.Kind = fault, .Command = 59, .Count = 1});
    EXPECT_NE(link.WriteModulePage(0, page), drOk);
    EXPECT_EQ(link.WriteModulePage(0, page), drOk);
    EXPECT_EQ(bench.GetMemory().ModulePages[0], expected);
  }
}

// The page may have landed although its write failed, and then what the link held is out of date.
TEST(RawBlocks, LimitsSetAsideAfterAFailedWriteGoBackAsTheControllerHoldsThem) {
  for (const FaultKind fault : {FaultKind::MissingAck, FaultKind::WriteRefused}) {
    SCOPED_TRACE(static_cast<int>(fault));
    ConnectedBench bench({}, [](SimulatedMemory& memory) { SetLimits(memory, 0x0064); });
    Zentrac3Usb& link = bench.Link;
    ModulePage page;
    ASSERT_EQ(link.ReadModulePage(0, page), drOk);
    page.Set(ModulePage::kMinimumTenths[0], -150);
    page.Set(ModulePage::kMaximumTenths[7], 100);
    page.Set(ModulePage::kLimitsChecksum, static_cast<std::uint16_t>(~(-150 + 100)));
    bench.Controller.AddFault({.Kind = fault, .Command = 59, .Count = 1});
    EXPECT_NE(link.WriteModulePage(0, page), drOk);
    auto expected = bench.GetMemory().ModulePages[0];

    ModulePage shown = link.GetImage().ModulePages[0];
    shown.Bytes[0] = expected[0] = 'Z';
    EXPECT_EQ(link.WriteModulePage(0, shown), drOk);
    EXPECT_EQ(bench.GetMemory().ModulePages[0], expected);
    EXPECT_THAT(bench.TakeCommands(), ElementsAre(58, 59, 58, 59));
  }
}

TEST(RawBlocks, AnExtendedBlockWithAWrongChecksumReadsAsTheDefaults) {
  ConnectedBench bench;
  ExtendedBlock block;
  EXPECT_EQ(bench.Link.ReadExtendedBlock(block), drOk);
  for (std::size_t i = 0; i < 172; ++i) {
    EXPECT_EQ(block.Bytes[i], i < 128 || (i >= 142 && i <= 155) ? 128 : i == 128) << i;
  }

  block.Bytes[169] = 5;
  EXPECT_EQ(bench.Link.WriteExtendedBlock(block), drOk);
  EXPECT_EQ(GetWord(bench.GetMemory().Extended, 170), 0xFFFF - (142 * 128 + 1 + 5));
  EXPECT_EQ(bench.Link.ReadExtendedBlock(block), drOk);
  EXPECT_EQ(block.Bytes[169], 5);
}

}  // namespace
