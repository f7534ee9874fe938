#include "LinkBench.h"
#include "controller_link/tables/TableConversion.h"

using namespace testing;

namespace {

using Cells = std::vector<std::vector<int>>;

Cells GetCells(const ZTTable& table) {
  Cells cells(table.GetRowCount());
  for (int row = 0; row < table.GetRowCount(); ++row) {
    for (int column = 0; column < table.GetColumnCount(); ++column) {
      cells[row].push_back(table.GetValue(row, column));
    }
  }
  return cells;
}

// Every row holds the given values, by engine speed.
ZTTable MakeTable(std::uint16_t type, const std::map<int, int>& columns) {
  ZTTable table(type);
  for (const auto& [rpm, value] : columns) {
    table.InsertRpmColumn(rpm);
    for (int row = 0; row < 9; ++row) table.SetValue(row, table.GetColumnCount() - 1, value);
  }
  return table;
}

// No two of its tables are alike.
ZTMap MakeMap(const std::vector<int>& types) {
  ZTMap map;
  map.Notes = "Race fuel";
  int seed = 0;
  for (const int type : types) {
    ZTTable& table = *map.AddTable(type);
    table.SetThrottlePoints({0, 3, 6, 12, 25, 45, 65, 85, 100});
    ++seed;
    for (const int rpm : {500, 1000 + 250 * seed, 9000, 20000}) table.InsertRpmColumn(rpm);
    for (int cell = 0; cell < 36; ++cell) table.SetValue(cell / 4, cell % 4, cell * seed % 21 - 10);
  }
  return map;
}

TEST(Table, ANewColumnIsMadeFromItsNeighbours) {
  ZTTable table = MakeTable(1, {{1000, -10}, {3000, -31}});
  EXPECT_FALSE(table.InsertRpmColumn(3000));
  for (const int rpm : {2000, 500, 4000}) EXPECT_TRUE(table.InsertRpmColumn(rpm));
  EXPECT_THAT(table.GetRpmPoints(), ElementsAre(500, 1000, 2000, 3000, 4000));
  EXPECT_THAT(GetCells(table), Each(ElementsAre(-10, -10, -20, -31, -31)));
}

TEST(Table, FillsInStepsBetweenItsEnds) {
  ZTTable table = MakeTable(1, {{500, 0}, {1500, 40}});
  for (const int step : {0, -250, std::numeric_limits<int>::max()}) table.FillRpmSteps(step);
  EXPECT_EQ(table.GetColumnCount(), 2);
  table.FillRpmSteps(250);
  EXPECT_THAT(table.GetRpmPoints(), ElementsAre(500, 750, 1000, 1250, 1500));
  EXPECT_THAT(GetCells(table), Each(ElementsAre(0, 10, 20, 30, 40)));
}

TEST(Map, ListsItsTablesByType) {
  ZTMap map;
  const ZTTable* trim = map.AddTable(2);
  const ZTTable* first = map.AddTable(1);
  const ZTTable* second = map.AddTable(0x0101);
  for (const int type : {0, 8, 0x0100}) EXPECT_EQ(map.AddTable(type), nullptr);
  EXPECT_THAT(map.GetTables(), ElementsAre(first, second, trim));
  map.Clear();
  EXPECT_THAT(map.GetTables(), IsEmpty());
}

TEST(TableTransfer, WritesTheImageAndThenItsDescriptor) {
  ConnectedBench bench({.MapCount = 2}, [](SimulatedMemory& memory) {
    SetWord(memory.Settings[0], 6, 500);
    memory.TableDescriptors[4][37] = 0x77;
  });
  ZTTable table = MakeTable(1, {{1000, 10}, {3000, 30}, {3100, 30}, {40000, 30}});
  table.SetValue(8, 1, 300);
  ASSERT_EQ(bench.Link.WriteTable(1, table), drOk);
  EXPECT_THAT(bench.TakeCommands(), ElementsAre(17, 53));
  EXPECT_THAT(bench.TakePauses(), ElementsAre(50));

  const SimulatedMemory memory = bench.GetMemory();
  const std::pair<int, int> rows[] = {{0, 110}, {1, 110}, {3, 120}, {5, 130}, {78, 130}};
  for (const auto& [row, byte] : rows) EXPECT_EQ(memory.Tables[4][row * 9], byte) << row;
  EXPECT_EQ(memory.Tables[4][3 * 9 + 8], 155);  // halfway to 200, where the cell stops
  EXPECT_EQ(memory.Tables[4][5 * 9 + 8], 200);  // the table's maximum
  SimulatedMemory::Block<38> descriptor{1, 1, 200, 0, 20, 0, 100, 0, 0x80};  // point 79
  descriptor[17] = 0x22;                                                     // points 1 and 5
  descriptor[37] = 0x77;
  EXPECT_EQ(memory.TableDescriptors[4], descriptor);
}

TEST(TableTransfer, TheControllersLimitsHoldOverTheTablesOwn) {
  ConnectedBench bench({}, [](SimulatedMemory& memory) {
    SetWord(memory.ModulePages[0], 78, -50);
    SetWord(memory.ModulePages[0], 94, 150);
    SetWord(memory.ModulePages[0], 108, ~100);
  });
  ZTTable table = MakeTable(1, {{500, -20}, {750, 7}, {1000, 20}});
  table.Scale = 2;
  table.Offset = 50;
  ASSERT_EQ(bench.Link.WriteTable(0, table), drOk);
  ZTTable back(1);
  ASSERT_EQ(bench.Link.ReadTable(0, back), drOk);
  EXPECT_THAT(GetCells(back), Each(ElementsAre(-5, 7, 15)));
  for (const ZTTable* each : {&table, &back}) {
    EXPECT_THAT(std::vector({each->Scale, each->Offset, each->Minimum, each->Maximum}),
                ElementsAre(2, 50, -5, 15));
  }
}

// Unless said otherwise, every row is a break point, so that a table holds the whole image.
TEST(TableTransfer, ARoundTripChangesNothingOrOnlyTheFirstTime) {
  const struct {
    int ScaleWord;
    int Offset;
    bool Exact;  // whole values tell every byte apart
    int Lowest = 1, Highest = 254;
    bool Sparse = false;  // a break point every 2000 RPM at a step of 500, and one at 40,000
  } cases[] = {{20, 100, true},
               {19, 100, true},
               {10, 90, true},
               {13, 100, true},
               {21, 100, false},
               {40, 60, false},
               {333, 127, false},
               {20, 100, true, 0, 255},
               {333, 127, false, 0, 255},
               {271, 90, false, 125, 200},  // limits that no whole value gives
               {20, 100, false, 1, 254, true},
               {45, 80, false, 60, 190, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(PrintToString(std::tuple(row.ScaleWord, row.Lowest, row.Highest, row.Sparse)));
    ConnectedBench bench({}, [&](SimulatedMemory& memory) {
      auto& descriptor = memory.TableDescriptors[0];
      descriptor[1] = static_cast<std::uint8_t>(row.Lowest);
      descriptor[2] = static_cast<std::uint8_t>(row.Highest);
      SetWord(descriptor, 4, row.ScaleWord);
      SetWord(descriptor, 6, row.Offset);
      std::fill_n(descriptor.begin() + 8, 10, row.Sparse ? 0x22 : 0xFF);
      if (row.Sparse) {
        descriptor[8] |= 0x80;  // point 79
        SetWord(memory.Settings[0], 6, 500);
      }
      std::minstd_rand random(row.ScaleWord);
      for (std::uint8_t& byte : memory.Tables[0]) byte = 1 + random() % 254;
    });
    const auto roundTrip = [&] {
      ZTTable table(1);
      EXPECT_EQ(bench.Link.ReadTable(0, table), drOk);
      EXPECT_EQ(bench.Link.WriteTable(0, table), drOk);
      return bench.GetMemory();
    };
    const SimulatedMemory original = bench.GetMemory();
    const SimulatedMemory first = roundTrip();
    if (row.Exact) {
      EXPECT_TRUE(first == original);
    }
    EXPECT_TRUE(roundTrip() == first);
    EXPECT_TRUE(roundTrip() == first);
  }
}

TEST(TableTransfer, ValuesTheControllerCannotHoldAreRefused) {
  const auto with = [](auto change) {
    ZTTable table = MakeTable(1, {{1000, 10}});
    change(table);
    return table;
  };
  const ZTTable refused[] = {
      with([](ZTTable& t) { t.Maximum = NAN; }),
      with([](ZTTable& t) { t.Minimum = NAN; }),
      with([](ZTTable& t) { t.Minimum = kInfinity; }),
      with([](ZTTable& t) { t.Maximum = -kInfinity; }),
      with([](ZTTable& t) { t.Scale = 0.01F; }),
      with([](ZTTable& t) { t.Scale = -1; }),
      with([](ZTTable& t) { t.Scale = NAN; }),
      with([](ZTTable& t) { t.Scale = 5000; }),
      with([](ZTTable& t) { t.Scale = kInfinity; }),
      with([](ZTTable& t) { t.Offset = NAN; }),
      with([](ZTTable& t) { t.Offset = 40000; }),
      with([](ZTTable& t) { t.Scale = 0; }),  // a cell that is not 0 can't be stored without one
  };
  ConnectedBench bench;
  const SimulatedMemory before = bench.GetMemory();
  for (const ZTTable& original : refused) {
    ZTTable table = original;
    EXPECT_EQ(bench.Link.WriteTable(0, table), drOutOfRange);
    ZTMap map;
    map.AddTable(1)->Assign(table);
    EXPECT_EQ(bench.Link.WriteMap(0, map), drOutOfRange);
  }
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_TRUE(bench.GetMemory() == before);

  // No limits at all, and the smallest scale there is.
  ZTTable unlimited = with([](ZTTable& t) {
    t.Minimum = -kInfinity;
    t.Maximum = kInfinity;
    t.Scale = 0.05F;
    t.Fill(3000);
  });
  ASSERT_EQ(bench.Link.WriteTable(0, unlimited), drOk);
  SimulatedMemory expected = before;
  expected.Tables[0].fill(250);
  expected.TableDescriptors[0] = {1, 1, 254, 0, 1, 0, 100};
  expected.TableDescriptors[0][17] = 0x04;  // the break point at 1000 RPM
  EXPECT_TRUE(bench.GetMemory() == expected);
}

TEST(TableTransfer, ATableWithoutColumnsIsNeutralAndComesBackWithTheUsualOnes) {
  ConnectedBench bench({}, [](SimulatedMemory& memory) { memory.Tables[0].fill(7); });
  ZTTable table(1);
  ASSERT_EQ(bench.Link.WriteTable(0, table), drOk);
  EXPECT_THAT(bench.GetMemory().Tables[0], Each(100));
  ASSERT_EQ(bench.Link.ReadTable(0, table), drOk);
  EXPECT_EQ(table.GetColumnCount(), (12000 - 500) / 250 + 1);
  EXPECT_THAT(GetCells(table), Each(Each(0)));
  EXPECT_EQ(table.Minimum, -99);
}

TEST(TableTransfer, FallsBackOnReadingRowByRow) {
  ConnectedBench bench;
  ZTMap map = MakeMap({1});
  ASSERT_EQ(bench.Link.WriteTable(0, *map.GetTables()[0]), drOk);
  bench.Controller.AddFault({.Kind = FaultKind::ShortAnswer, .Command = 16});
  ZTTable table(1);
  ASSERT_EQ(bench.Link.ReadTable(0, table), drOk);
  EXPECT_EQ(GetCells(table), GetCells(*map.GetTables()[0]));

  bench.ForgetTraffic();
  bench.Controller.AddFault({.Kind = FaultKind::WrongEcho, .Command = 18, .After = 2});
  EXPECT_EQ(bench.Link.ReadTable(0, table), drBadEcho);
  EXPECT_THAT(bench.TakeCommands(), ElementsAre(16, 18, 18, 18, 18, 18, 18, 18));
}

TEST(TableTransfer, ATableGoesBackToWhereItCameFrom) {
  ConnectedBench bench({.MapCount = 2, .InputTypes = {{1, 1}}, .TablePerInput = true});
  SimulatedMemory expected = bench.GetMemory();
  ZTTable table(0x0101);
  ASSERT_EQ(bench.Link.ReadTable(1, table), drOk);
  table.Fill(9);
  ASSERT_EQ(bench.Link.WriteTable(1, table), drOk);
  expected.Tables[5].fill(109);
  EXPECT_TRUE(bench.GetMemory() == expected);
}

// Module 0 has one fuel table in each map, module 1 two.
TEST(TableTransfer, ASingleTableIsNumberedAsInItsMap) {
  ConnectedBench bench({.MapCount = 2, .InputTypes = {{1}, {1, 1}}, .TablePerInput = true},
                       [](SimulatedMemory& memory) {
                         for (int slot = 0; slot < 32; ++slot) memory.Tables[slot].fill(100 + slot);
                       });
  ZTMap map;
  ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
  ASSERT_THAT(map.GetTables(1), SizeIs(3));
  for (int instance = 0; instance < 3; ++instance) {
    SCOPED_TRACE(instance);
    ZTTable single(static_cast<std::uint16_t>(1 | instance << 8));
    ASSERT_EQ(bench.Link.ReadTable(0, single), drOk);
    EXPECT_EQ(GetCells(single), GetCells(*map.GetTables(1)[instance]));
    EXPECT_EQ(single.Type, map.GetTables(1)[instance]->Type);
  }

  SimulatedMemory expected = bench.GetMemory();
  ZTTable& third = *map.GetTables(1)[2];
  third.Fill(-7);
  ASSERT_EQ(bench.Link.WriteTable(0, third), drOk);
  expected.Tables[9].fill(93);  // module 1, column 1
  EXPECT_TRUE(bench.GetMemory() == expected);

  ZTTable fourth(0x0301);
  EXPECT_EQ(bench.Link.ReadTable(0, fourth), drOutOfRange);
}

// Where the first map has its trim table, this one has its second fuel table.
TEST(TableTransfer, ATableIsLookedForAmongItsMapsTablesOfItsType) {
  ConnectedBench bench({.MapCount = 2, .InputTypes = {{1, 1, 2}}});
  ZTMap separate = MakeMap({1, 1, 2}), fuelOnly = MakeMap({1});
  ASSERT_EQ(bench.Link.WriteMap(1, separate), drOk);
  ZTTable trim(2);
  ASSERT_EQ(bench.Link.ReadTable(1, trim), drOk);
  EXPECT_EQ(GetCells(trim), GetCells(*separate.GetTables(2)[0]));
  SimulatedMemory expected = bench.GetMemory();
  trim.Fill(4);
  ASSERT_EQ(bench.Link.WriteTable(1, trim), drOk);
  expected.Tables[6].fill(104);
  EXPECT_TRUE(bench.GetMemory() == expected);

  // Now the map has no trim table, and the column that held one is empty.
  ASSERT_EQ(bench.Link.WriteMap(1, fuelOnly), drOk);
  const SimulatedMemory before = bench.GetMemory();
  bench.ForgetTraffic();
  EXPECT_EQ(bench.Link.ReadTable(1, trim), drOutOfRange);
  EXPECT_EQ(bench.Link.WriteTable(1, trim), drOutOfRange);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  EXPECT_TRUE(bench.GetMemory() == before);
}

TEST(TableTransfer, RefusalsSendNothing) {
  ConnectedBench bench({.MapCount = 2});
  Zentrac3Usb& link = bench.Link;
  ZTTable fuel(1), trim(2), inOtherMap(0x0101), misshapen(1), foreign(1), untyped, unknown(8);
  misshapen.SetThrottlePoints({0, 100});
  foreign.Lock = {0xA5A5, 10, 3000};
  EXPECT_EQ(link.ReadTable(2, fuel), drBadMap);
  EXPECT_EQ(link.ReadTable(0, trim), drOutOfRange);
  EXPECT_EQ(link.ReadTable(0, inOtherMap), drOutOfRange);
  EXPECT_EQ(link.ReadTable(1, inOtherMap), drOutOfRange);
  EXPECT_EQ(link.WriteTable(0, inOtherMap), drOutOfRange);
  EXPECT_EQ(link.ReadTableAt(4, 0, fuel), drOutOfRange);
  EXPECT_EQ(link.ReadTableAt(0, 8, fuel), drOutOfRange);
  EXPECT_EQ(link.WriteTableAt(0, 8, fuel), drOutOfRange);
  EXPECT_EQ(link.WriteTable(0, misshapen), drBadLength);
  EXPECT_EQ(link.WriteTable(0, foreign), drLockMismatch);
  for (ZTTable* table : {&untyped, &unknown}) {
    EXPECT_EQ(link.ReadTable(0, *table), drOutOfRange);
    EXPECT_EQ(link.WriteTable(0, *table), drOutOfRange);
    EXPECT_EQ(link.WriteTableAt(0, 1, *table), drOutOfRange);
  }
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());

  const std::pair<LinkBench::Preparation, DeviceResult> controllers[] = {
      {[](SimulatedMemory& memory) { memory.Status[9] = 1; }, drLocked},
      {[](SimulatedMemory& memory) { memory.Settings[0][0] = 0; }, drBadMap},
      {[](SimulatedMemory& memory) { memory.Settings[0][0] = 9; }, drBadMap},
      {[](SimulatedMemory& memory) { SetWord(memory.Settings[0], 6, 0); }, drNoRpmAxis},
  };
  for (const auto& [prepare, result] : controllers) {
    ConnectedBench other({}, prepare);
    ZTMap map = MakeMap({1});
    EXPECT_THAT(std::vector({other.Link.ReadTable(0, fuel), other.Link.WriteTable(0, fuel),
                             other.Link.ReadMap(0, map), other.Link.WriteMap(0, map)}),
                Each(result));
    EXPECT_THAT(other.TakeFrames(), IsEmpty());
  }
}

TEST(TableTransfer, ALockRecordFixesAndHidesTheCorner) {
  ConnectedBench bench({}, &SimulatedMemory::AddLockRecord);
  ZTTable table = MakeTable(1, {{1000, 20}, {2000, 20}, {3000, 20}, {4000, 20}});
  EXPECT_EQ(bench.Link.WriteTable(0, table), drLockMismatch);
  table.Lock = {0xA5A5, 10, 3000};
  ZTTable shifted = table;
  shifted.SetThrottlePoints({0, 2, 5, 11, 20, 40, 60, 80, 100});
  EXPECT_EQ(bench.Link.WriteTable(0, shifted), drLockShape);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());

  ASSERT_EQ(bench.Link.WriteTable(0, table), drOk);
  const auto image = bench.GetMemory().Tables[0];
  const auto atRpm = [&](int rpm) {
    return std::vector(&image[(rpm - 500) / 250 * 9], &image[(rpm - 500) / 250 * 9 + 5]);
  };
  EXPECT_THAT(atRpm(1000), ElementsAre(107, 107, 107, 107, 120));
  EXPECT_THAT(atRpm(2000), ElementsAre(96, 96, 107, 107, 120));
  EXPECT_THAT(atRpm(3000), ElementsAre(96, 96, 107, 107, 120));
  EXPECT_THAT(atRpm(4000), Each(120));

  ZTTable back(1);
  ASSERT_EQ(bench.Link.ReadTable(0, back), drOk);
  EXPECT_EQ(back.Lock, table.Lock);
  EXPECT_THAT(GetCells(back)[3], ElementsAre(0, 0, 0, 20));
  EXPECT_THAT(GetCells(back)[4], Each(20));
}

TEST(MapTransfer, AMapComesBackAsWrittenAndLeavesTheOthersAlone) {
  const struct {
    std::vector<std::vector<int>> Inputs;
    std::vector<int> Tables;
    TableLayout Layout;
    std::map<int, int> InputColumns;  // by slot
  } cases[] = {
      {{{2, 1, 1}}, {1, 2}, TableLayout::OnePerType, {{0, 1}, {1, 0}, {2, 0}}},
      {{{1, 1, 2}}, {1, 1, 2}, TableLayout::OnePerInput, {{0, 0}, {1, 1}, {2, 2}}},
      {{{1, 1}, {3, 2}}, {1, 2, 3}, TableLayout::OnePerType, {{1, 0}, {8, 1}, {9, 0}}},
      {{{1, 1}, {2, 2}}, {1, 1, 2, 2}, TableLayout::OnePerInput, {{1, 1}, {8, 0}, {9, 1}}},
      {{{1, 1}, {}, {2, 1}}, {1, 1, 1, 2}, TableLayout::OnePerInput, {{1, 1}, {16, 1}, {17, 0}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(PrintToString(row.Inputs));
    ConnectedBench bench({.MapCount = 2, .InputTypes = row.Inputs}, [](SimulatedMemory& memory) {
      memory.Notes.fill('n');
      memory.TableDescriptors[7][0] = 5;  // a leftover, which has to go
    });
    const SimulatedMemory before = bench.GetMemory();
    ZTMap map = MakeMap(row.Tables), back;
    ASSERT_EQ(bench.Link.WriteMap(1, map), drOk);
    ASSERT_EQ(bench.Link.ReadMap(1, back), drOk);

    ASSERT_EQ(back.GetTables().size(), row.Tables.size());
    for (std::size_t i = 0; i < row.Tables.size(); ++i) {
      const ZTTable &written = *map.GetTables()[i], &read = *back.GetTables()[i];
      EXPECT_EQ(read.GetBaseType(), row.Tables[i]);
      EXPECT_EQ(read.GetInstance(), std::count(&row.Tables[0], &row.Tables[i], row.Tables[i]));
      EXPECT_EQ(read.GetRpmPoints(), written.GetRpmPoints());
      EXPECT_EQ(read.GetThrottlePoints(), written.GetThrottlePoints());
      EXPECT_EQ(GetCells(read), GetCells(written));
    }
    EXPECT_THAT(std::tie(back.Notes, back.Number, back.Layout, back.ModelCode, back.RpmStep),
                FieldsAre("Race fuel", 1, row.Layout, 140, 250));

    const SimulatedMemory after = bench.GetMemory();
    for (const auto& [slot, column] : row.InputColumns) {
      EXPECT_EQ(after.InputDescriptors[slot][1], column) << slot;
    }
    for (int slot = 0; slot < 32; ++slot) {
      if (slot % 8 >= 4) continue;
      EXPECT_EQ(after.Tables[slot], before.Tables[slot]);
      EXPECT_EQ(after.TableDescriptors[slot], before.TableDescriptors[slot]);
    }
    EXPECT_EQ(std::ranges::count(after.Notes, 'n'), 384);
  }
}

TEST(MapTransfer, KeepsItsOrderAndPace) {
  ConnectedBench bench({.ModelCode = 125, .MapCount = 2, .InputTypes = {{1, 1}}});
  ZTMap shared = MakeMap({1});
  ASSERT_EQ(bench.Link.WriteMap(0, shared), drOk);
  EXPECT_THAT(bench.TakeCommands(),
              ElementsAre(56, 57, 17, 53, 55, 55, 53, 53, 53, 20, 21, 51, 57));
  EXPECT_THAT(bench.TakePauses(), ElementsAre(50, 100, 10, 10, 50, 50, 50, 10, 100, 10, 10));

  ZTMap separate = MakeMap({1, 1});
  ASSERT_EQ(bench.Link.WriteMap(0, separate), drOk);
  EXPECT_THAT(bench.TakePauses(), ElementsAre(50, 50, 50, 50, 50, 50, 10, 100, 10, 10));
  separate.Layout = TableLayout::OnePerInput;
  ASSERT_EQ(bench.Link.WriteMap(0, separate), drOk);
  EXPECT_EQ(bench.Link.GetImage().DataMode, TableLayout::OnePerInput);
}

TEST(MapTransfer, TheWritingBitIsOnOnlyMeanwhileEvenAfterAFailure) {
  ConnectedBench bench({.ModelCode = 108});
  int featuresMeanwhile = 0;
  bench.Clock.OnSleep = [&](std::chrono::milliseconds duration) {
    if (duration.count() == 1000) featuresMeanwhile = bench.GetMemory().Settings[0][16];
  };
  bench.Controller.AddFault({.Kind = FaultKind::WriteRefused, .Command = 17});
  ZTMap map = MakeMap({1});
  EXPECT_EQ(bench.Link.WriteMap(0, map), drBadAck);
  EXPECT_EQ(featuresMeanwhile, 0x40);
  EXPECT_EQ(bench.GetMemory().Settings[0][16], 0);
}

TEST(MapTransfer, AMapThatCannotBeWrittenWholeIsNotBegun) {
  ConnectedBench bench({.MapCount = 4, .InputTypes = {{1, 1}, {2, 3, 4}}});
  ZTMap tooManyForTheInputs = MakeMap({1, 1, 1});
  ZTMap tooManyForTheColumns = MakeMap({1, 2, 3, 4});
  ZTMap misshapen = MakeMap({1, 2});
  misshapen.GetTables(2)[0]->SetThrottlePoints({});
  EXPECT_EQ(bench.Link.WriteMap(0, tooManyForTheInputs), drMapMismatch);
  EXPECT_EQ(bench.Link.WriteMap(0, tooManyForTheColumns), drMapMismatch);
  EXPECT_EQ(bench.Link.WriteMap(0, misshapen), drBadLength);
  // Notes with a NUL, or with a character that the controller's code page lacks.
  for (const AnsiString& notes : {AnsiString("Race\0fuel", 9), AnsiString("\u2603")}) {
    ZTMap unwritable = MakeMap({1, 2});
    unwritable.Notes = notes;
    EXPECT_EQ(bench.Link.WriteMap(0, unwritable), drOutOfRange);
  }
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
}

TEST(MapTransfer, AMapWithoutATrimTableGetsANeutralOneOrKeepsItsOwn) {
  ConnectedBench bench;
  ZTMap map;
  ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
  ASSERT_THAT(map.GetTables(2), SizeIs(1));
  EXPECT_EQ(map.GetTables(2)[0]->GetRpmPoints(), map.GetTables(1)[0]->GetRpmPoints());
  EXPECT_THAT(GetCells(*map.GetTables(2)[0]), Each(Each(0)));
  EXPECT_THAT(map.InputCounts, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0));

  map.GetTables(2)[0]->Fill(3);
  ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
  ASSERT_THAT(map.GetTables(), SizeIs(2));
  EXPECT_THAT(GetCells(*map.GetTables(2)[0]), Each(Each(3)));
}

// The controller's own throttle points, and a table without a scale, are the controller's business:
// a map read from it goes back as it came.
LinkBench::Preparation WithRandomCells(int lowest, int highest) {
  return [=](SimulatedMemory& memory) {
    std::minstd_rand random(5);
    for (auto& image : memory.Tables) {
      for (std::uint8_t& byte : image) byte = lowest + random() % (highest - lowest + 1);
    }
    for (auto& descriptor : memory.TableDescriptors) {
      descriptor[1] = 0;
      descriptor[2] = 255;
    }
  };
}

// The columns then follow from the rows and the RPM limit. The cells are random, so that a column
// at every step would not be enough to give them back.
LinkBench::Preparation WithoutBreakPoints(int rpmStep) {
  return [=](SimulatedMemory& memory) {
    WithRandomCells(1, 254)(memory);
    SetWord(memory.Settings[0], 6, rpmStep);
    for (auto& descriptor : memory.TableDescriptors) std::fill_n(&descriptor[8], 10, 0);
  };
}

TEST(MapTransfer, AMapThatWasReadIsWrittenBackUnchanged) {
  const auto withPoints = [](std::vector<std::uint8_t> points) {
    return
        [points](SimulatedMemory& memory) { std::ranges::copy(points, &memory.Calibration[18]); };
  };
  const auto unscaled = [](SimulatedMemory& memory) {
    SetWord(memory.TableDescriptors[0], 4, 0);
    std::minstd_rand random(3);
    for (std::uint8_t& byte : memory.Tables[0]) byte = random() % 256;
  };
  const std::pair<const char*, LinkBench::Preparation> controllers[] = {
      {"points never set", withPoints(std::vector<std::uint8_t>(9, 0))},
      {"points erased", withPoints(std::vector<std::uint8_t>(9, 255))},
      {"points left at 44", withPoints(std::vector<std::uint8_t>(9, 44))},
      {"two points alike", withPoints({0, 2, 5, 5, 20, 40, 60, 80, 100})},
      {"no scale", unscaled},
      {"limit bytes 0 and 255",
       [](SimulatedMemory& memory) {
         memory.TableDescriptors[0][1] = 0;
         memory.TableDescriptors[0][2] = 255;
       }},
      {"rows between break points off their line", WithRandomCells(1, 254)},
      {"cells at 0 and 255", WithRandomCells(0, 255)},
      {"a scale word above 20, where some bytes have no whole value",
       [](SimulatedMemory& memory) {
         WithRandomCells(1, 254)(memory);
         SetWord(memory.TableDescriptors[0], 4, 37);
       }},
      {"a type-specific byte", [](SimulatedMemory& memory) { memory.TableDescriptors[0][3] = 10; }},
      {"notes with bytes past their end",
       [](SimulatedMemory& memory) {
         const char notes[] = "Dyno day\0old 98 RON";
         std::ranges::copy(notes, memory.Notes.begin());
       }},
      {"no break points", WithoutBreakPoints(500)},
      {"no break points at a step of 100", WithoutBreakPoints(100)},
      {"no break points at a step of 333 and a limit off the rows",
       [](SimulatedMemory& memory) {
         WithoutBreakPoints(333)(memory);
         SetWord(memory.ModulePages[0], 68, 12345);
       }},
  };
  for (const auto& [name, prepare] : controllers) {
    SCOPED_TRACE(name);
    ConnectedBench bench({.InputTypes = {{1, 1}}, .TablePerInput = true}, prepare);
    const SimulatedMemory before = bench.GetMemory();
    ZTMap map;
    ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
    ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
    EXPECT_TRUE(bench.GetMemory() == before);
  }

  // Only a host's change is held to what the controller can take.
  const std::function<void(ZTTable&)> changes[] = {
      [](ZTTable& table) { table.SetValue(4, 2, 1); },
      [](ZTTable& table) {
        table.SetThrottlePoints({0, 2, 5, 5, 20, 40, 60, 80, 100});
      },
  };
  ConnectedBench bench({}, unscaled);
  for (const auto& change : changes) {
    ZTMap map;
    ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
    bench.ForgetTraffic();
    change(*map.GetTables(1)[0]);
    EXPECT_EQ(bench.Link.WriteMap(0, map), drOutOfRange);
    EXPECT_THAT(bench.TakeFrames(), IsEmpty());
  }
}

// A changed table is encoded anew, yet keeps the type-specific byte and the break points as stored;
// the tables beside it stay the controller's own.
TEST(MapTransfer, AChangedTableIsEncodedAndItsNeighboursStayAsTheyWere) {
  ConnectedBench bench({.InputTypes = {{1, 2}}}, [](SimulatedMemory& memory) {
    WithoutBreakPoints(500)(memory);
    memory.TableDescriptors[1][3] = 10;
  });
  const SimulatedMemory before = bench.GetMemory();
  for (const int changed : {kFuelType, kTrimType}) {
    SCOPED_TRACE(changed);
    const int slot = changed - 1;
    const int other = 1 - slot;
    ZTMap map;
    ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
    ZTTable& table = *map.GetTables(changed)[0];
    table.SetValue(4, 2, table.GetValue(4, 2) + 1);
    ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);

    const SimulatedMemory after = bench.GetMemory();
    EXPECT_EQ(after.Tables[other], before.Tables[other]);
    EXPECT_EQ(after.TableDescriptors[other], before.TableDescriptors[other]);
    EXPECT_EQ(after.TableDescriptors[slot], before.TableDescriptors[slot]);
    TableDescriptor descriptor;
    descriptor.Bytes = before.TableDescriptors[slot];
    TableImage image;
    ASSERT_EQ(TableToImage(table, descriptor, 500, image), drOk);
    EXPECT_EQ(after.Tables[slot], image.Bytes);
    EXPECT_NE(after.Tables[slot], before.Tables[slot]);
    bench.Controller.EditMemory([&](SimulatedMemory& memory) { memory = before; });
  }
}

// With one fuel table, each module's own trim table goes back to it, and an edit of any is kept.
TEST(MapTransfer, EachModuleGetsItsOwnTableOfASharedType) {
  ConnectedBench bench({.InputTypes = {{1}, {2}, {2}}}, WithRandomCells(1, 254));
  const SimulatedMemory before = bench.GetMemory();
  ZTMap map;
  ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
  ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
  EXPECT_TRUE(bench.GetMemory() == before);

  ZTTable& second = *map.GetTables(kTrimType)[1];
  second.SetValue(0, 0, second.GetValue(0, 0) + 1);
  ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
  const SimulatedMemory after = bench.GetMemory();
  EXPECT_EQ(after.Tables[8], before.Tables[8]);
  EXPECT_NE(after.Tables[16], before.Tables[16]);
  ZTTable reread(kTrimType | 1 << 8);
  ASSERT_EQ(bench.Link.ReadTable(0, reread), drOk);
  EXPECT_EQ(reread.GetValue(0, 0), second.GetValue(0, 0));
}

// The stored bytes stand for the table only in the column they came from.
TEST(MapTransfer, ATableWrittenElsewhereIsEncoded) {
  ConnectedBench bench({.MapCount = 2}, WithRandomCells(1, 254));
  ZTTable table(kFuelType);
  ASSERT_EQ(bench.Link.ReadTable(0, table), drOk);
  ASSERT_EQ(bench.Link.WriteTable(1, table), drOk);
  const SimulatedMemory after = bench.GetMemory();
  TableDescriptor descriptor;
  descriptor.Bytes = after.TableDescriptors[4];
  TableImage image;
  ASSERT_EQ(TableToImage(table, descriptor, bench.Link.GetImage().RpmStep, image), drOk);
  EXPECT_EQ(after.Tables[4], image.Bytes);
  EXPECT_NE(after.Tables[4], after.Tables[0]);
}

// Shared tables on several modules: as many as the inputs of none of their types, yet as many as
// the map's columns hold.
TEST(MapTransfer, TablesSharedOnSeveralModulesGoBackWhereTheyLie) {
  const SimulatedModel models[] = {
      {.MapCount = 4, .InputTypes = {{2, 1, 2}, {2}, {2, 1}}},
      {.InputTypes = {{1, 1}, {2}, {1, 2}}},
  };
  for (const SimulatedModel& model : models) {
    SCOPED_TRACE(PrintToString(model.InputTypes));
    ConnectedBench bench(model, [](SimulatedMemory& memory) {
      for (int slot = 0; slot < 32; ++slot) memory.Tables[slot].fill(60 + 3 * slot);
    });
    ZTMap read, again;
    ASSERT_EQ(bench.Link.ReadMap(0, read), drOk);
    ASSERT_EQ(bench.Link.WriteMap(0, read), drOk);
    ASSERT_EQ(bench.Link.ReadMap(0, again), drOk);
    ASSERT_EQ(again.GetTables().size(), read.GetTables().size());
    for (std::size_t i = 0; i < read.GetTables().size(); ++i) {
      EXPECT_EQ(again.GetTables()[i]->Type, read.GetTables()[i]->Type);
      EXPECT_EQ(GetCells(*again.GetTables()[i]), GetCells(*read.GetTables()[i]));
    }
    const SimulatedMemory written = bench.GetMemory();
    ASSERT_EQ(bench.Link.WriteMap(0, again), drOk);
    EXPECT_TRUE(bench.GetMemory() == written);
  }
}

// Under a lock record the points can't be changed at all, so those the controller has must do.
TEST(MapTransfer, UnderALockAMapIsSavedWithTheStoredPointsWhateverTheyAre) {
  ConnectedBench bench({}, [](SimulatedMemory& memory) {
    memory.AddLockRecord();
    std::fill_n(&memory.Calibration[18], 9, 0);
  });
  const SimulatedMemory::Block<28> calibration = bench.GetMemory().Calibration;
  ZTMap map;
  ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
  map.GetTables(1)[0]->Fill(12);
  ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
  EXPECT_EQ(bench.GetMemory().Tables[0][78 * 9], 112);
  const SimulatedMemory written = bench.GetMemory();
  ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
  ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
  EXPECT_TRUE(bench.GetMemory() == written);
  EXPECT_EQ(written.Calibration, calibration);
}

TEST(MapReset, DividesTheColumnsAndNeutralisesEverything) {
  ConnectedBench bench({.MapCount = 4, .InputTypes = {{2, 1, 2}, {3}}},
                       [](SimulatedMemory& memory) {
                         for (auto& table : memory.Tables) table.fill(150);
                         memory.InputDescriptors[1] = {1, 5, 140, 9};
                         memory.Status[2] = 3;
                         memory.Status[9] = 1;  // locked, with a password that nobody knows
                         memory.LockValue = {1, 2, 3, 4};
                         SetWord(memory.Settings[0], 6, 100);
                         SetWord(memory.ModulePages[0], 68, 10000);
                       });
  ASSERT_EQ(bench.Link.ResetMaps(2), drOk);

  const SimulatedMemory memory = bench.GetMemory();
  EXPECT_FALSE(memory.IsLocked());
  EXPECT_THAT(std::vector({memory.Settings[0][0], memory.Settings[1][0], memory.Status[2]}),
              ElementsAre(2, 2, 0));
  EXPECT_THAT(std::vector({GetWord(memory.Settings[0], 2), GetWord(memory.Settings[0], 4),
                           GetWord(memory.Settings[0], 6)}),
              ElementsAre(3333, 6666, 250));
  const SimulatedBytes heads[] = {{0, 1, 254, 0}, {1, 1, 200, 0}, {2, 90, 110, 10}, {3, 1, 254, 0}};
  const int types[] = {2, 1, 0, 0, 2, 1, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0};
  for (int slot = 0; slot < 16; ++slot) {
    SimulatedMemory::Block<38> descriptor{0, 0, 0, 0, 20, 0, 100, 0};
    std::ranges::copy(heads[types[slot]], descriptor.begin());
    std::fill_n(descriptor.begin() + 8, 10, 0xFF);
    EXPECT_EQ(memory.TableDescriptors[slot], descriptor) << slot;
  }
  EXPECT_EQ(memory.InputDescriptors[1], (SimulatedMemory::Block<16>{1, 1, 128}));
  EXPECT_EQ(memory.InputDescriptors[2], (SimulatedMemory::Block<16>{2, 0, 128}));
  EXPECT_EQ(memory.Extended[140], 1);

  EXPECT_EQ(bench.Link.Update(), drOk);
  bench.Controller.EditMemory([](SimulatedMemory& later) { later.Tables[8].fill(150); });
  ASSERT_EQ(bench.Link.ResetToSingleMap(), drOk);
  EXPECT_THAT(bench.GetMemory().Tables[8], Each(100));
  EXPECT_EQ(bench.GetMemory().Extended[140], 0);

  bench.ForgetTraffic();
  for (const int count : {0, 9}) EXPECT_EQ(bench.Link.ResetMaps(count), drBadMap);
  EXPECT_THAT(bench.TakeFrames(), IsEmpty());
}

TEST(MapReset, AFailedReadOfTheExtendedBlockIsReported) {
  for (const FaultKind fault : {FaultKind::NoAnswer, FaultKind::MissingAck}) {
    ConnectedBench bench;
    bench.Controller.AddFault({.Kind = fault, .Command = 64, .Count = 1});
    EXPECT_NE(bench.Link.ResetMaps(2), drOk);
    EXPECT_EQ(bench.GetMemory().Extended[140], 0);
    const std::vector<int> commands = bench.TakeCommands();
    EXPECT_THAT(std::vector(commands.end() - 4, commands.end()), ElementsAre(64, 32, 33, 32));
  }

  ConnectedBench without({.ExtendedBlock = false});
  ASSERT_EQ(without.Link.ResetMaps(2), drOk);
  EXPECT_EQ(without.GetMemory().Settings[0][0], 2);
  const std::vector<int> commands = without.TakeCommands();
  EXPECT_THAT(commands, Contains(64));
  EXPECT_THAT(commands, Not(Contains(65)));
  ExtendedBlock block;
  EXPECT_EQ(without.Link.ReadExtendedBlock(block), drNotSupported);
}

}  // namespace

// Four maps with the last one selected, divided into two: wherever the reset breaks off, the
// controller is left on a map that it still has, and the link says which.
TEST(MapReset, AFailureAtAnyStepLeavesTheControllerOnAMapItHas) {
  const auto onMapThree = [](SimulatedMemory& memory) {
    memory.Status[2] = 3;
    memory.Status[4] = static_cast<std::uint8_t>(~3);
  };
  const SimulatedModel model{.MapCount = 4, .InputTypes = {{1, 2}, {1}}};
  ConnectedBench clean(model, onMapThree);
  ASSERT_EQ(clean.Link.ResetMaps(2), drOk);
  const int exchanges = static_cast<int>(clean.TakeFrames().size());
  ASSERT_GT(exchanges, 40);

  int failures = 0;
  for (const FaultKind kind :
       {FaultKind::NoAnswer, FaultKind::WrongEcho, FaultKind::MissingAck, FaultKind::ShortAnswer,
        FaultKind::Garbage, FaultKind::WriteRefused}) {
    for (int exchange = 0; exchange < exchanges; ++exchange) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " at " << exchange);
      ConnectedBench bench(model, onMapThree);
      bench.Controller.AddFault({.Kind = kind, .After = exchange, .Count = 1});
      failures += bench.Link.ResetMaps(2) != drOk;
      const SimulatedMemory memory = bench.GetMemory();
      EXPECT_LT(memory.Status[2], memory.Settings[0][0]);
      EXPECT_EQ(bench.Link.GetActiveMap(), ~memory.Status[4] & 0x07);
    }
  }
  EXPECT_GT(failures, 0);
}

// A map laid out as it was read goes back column for column, its inputs as they point, whatever
// order the controller keeps them in; a host that changes the layout gets one by type.
TEST(MapTransfer, AMapLaidOutAsItWasReadKeepsItsColumnsAndInputs) {
  const auto swapColumns = [](SimulatedMemory& memory) {
    WithRandomCells(1, 254)(memory);
    std::swap(memory.TableDescriptors[0], memory.TableDescriptors[1]);
    std::swap(memory.Tables[0], memory.Tables[1]);
    memory.InputDescriptors[0][1] = 1;
    memory.InputDescriptors[1][1] = 0;
  };
  const std::pair<const char*, LinkBench::Preparation> controllers[] = {
      {"types out of order", swapColumns},
      {"inputs crossed over tables of one type",
       [](SimulatedMemory& memory) {
         WithRandomCells(1, 254)(memory);
         memory.InputDescriptors[0][1] = 1;
         memory.InputDescriptors[1][1] = 0;
       }},
      {"an input past the map's columns",
       [](SimulatedMemory& memory) {
         WithRandomCells(1, 254)(memory);
         memory.InputDescriptors[1][1] = 6;
       }},
      {"a column of an unknown type",
       [](SimulatedMemory& memory) {
         WithRandomCells(1, 254)(memory);
         memory.TableDescriptors[3][0] = 9;
       }},
  };
  const SimulatedModel models[] = {
      {.MapCount = 2, .InputTypes = {{1, 2}}},
      {.MapCount = 2, .InputTypes = {{1, 1}, {1, 2}}, .TablePerInput = true},
  };
  for (const SimulatedModel& model : models) {
    for (const auto& [name, prepare] : controllers) {
      SCOPED_TRACE(PrintToString(model.InputTypes) + name);
      ConnectedBench bench(model, prepare);
      const SimulatedMemory before = bench.GetMemory();
      ZTMap map;
      ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
      ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
      EXPECT_TRUE(bench.GetMemory() == before);

      // An edit stays in its own column.
      ZTTable& fuel = *map.GetTables(kFuelType).back();
      fuel.SetValue(0, 0, fuel.GetValue(0, 0) + 1);
      ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
      ZTMap again;
      ASSERT_EQ(bench.Link.ReadMap(0, again), drOk);
      ASSERT_EQ(again.GetTables().size(), map.GetTables().size());
      for (std::size_t i = 0; i < map.GetTables().size(); ++i) {
        EXPECT_EQ(GetCells(*again.GetTables()[i]), GetCells(*map.GetTables()[i]));
      }
      EXPECT_EQ(bench.GetMemory().InputDescriptors, before.InputDescriptors);
    }
  }

  // A trim input but no trim column: the neutral trim table the read supplies takes no column of
  // the map's own; once changed, it is written, by type.
  {
    ConnectedBench bench({.MapCount = 2, .InputTypes = {{1}, {3, 3, 2}}},
                         [](SimulatedMemory& memory) {
                           WithRandomCells(1, 254)(memory);
                           memory.TableDescriptors[9][0] = 3;
                         });
    const SimulatedMemory before = bench.GetMemory();
    ZTMap map;
    ASSERT_EQ(bench.Link.ReadMap(0, map), drOk);
    ASSERT_EQ(map.GetTables(3).size(), 2U);
    ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
    EXPECT_TRUE(bench.GetMemory() == before);
    map.GetTables(kTrimType)[0]->SetValue(0, 0, 1);
    ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
    EXPECT_THAT(bench.GetMemory().TableDescriptors[8][0], kTrimType);
  }

  // Without its trim table the map is laid out by type: the fuel table first, its input pointed
  // at it, the rest of the columns cleared.
  ConnectedBench bench({.MapCount = 2, .InputTypes = {{1, 2}}}, swapColumns);
  ZTMap read;
  ASSERT_EQ(bench.Link.ReadMap(0, read), drOk);
  ZTMap map;
  map.InputCounts = read.InputCounts;
  map.AddTable(kFuelType)->Assign(*read.GetTables(kFuelType)[0]);
  ASSERT_EQ(bench.Link.WriteMap(0, map), drOk);
  const SimulatedMemory after = bench.GetMemory();
  EXPECT_EQ(after.TableDescriptors[0][0], kFuelType);
  EXPECT_EQ(after.TableDescriptors[1][0], 0);
  EXPECT_EQ(after.InputDescriptors[0][1], 0);
}
