/*
 * Checks the global game tables: how they are sized, cleared, filled, freed and read back. The
 * tables take their bounds from global counts such as unit_count, side_count and nation_count, so
 * a test sets those first, then calls the create function, then reads the table. Index 0 exists
 * beside the numbered entries, which start at 1. The counted grid tests use one shared global grid
 * and compare its change count before and after an action. Globals outlive a test, so a test
 * either sets up what it needs or puts values back at its end.
 */
#include "game/data/tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/data/game_state.h"
#include "platform/runtime/data_file_error.h"

namespace {

// A unit as CountUnitsPerSide sees it.
struct CountedUnit {
  // The order matters: the case rows below fill these by position, so {1, 8, 0, 10, 1} is side 1,
  // strength 8, class 0, full strength 10, core mark 1.
  int16_t side, strength, clss, full_strength, core;
};

// The counts must be set before CreateUnitTables, which sizes the tables from them. Fields not
// copied from the list keep the zero that creation gives them.
void MakeUnits(const std::vector<CountedUnit>& units, int sides) {
  side_count = static_cast<int16_t>(sides);
  unit_field_max = 65;
  unit_count = static_cast<int16_t>(units.size());
  CreateUnitTables();
  for (size_t i = 0; i < units.size(); ++i) {
    // List entry 0 becomes unit 1; row 0 of the table belongs to no unit and stays zero.
    const int u = static_cast<int>(i) + 1;
    unit_table(u, UnitField::side) = units[i].side;
    unit_table(u, UnitField::strength) = units[i].strength;
    unit_table(u, UnitField::clss) = units[i].clss;
    unit_table(u, UnitField::full_strength) = units[i].full_strength;
    unit_table(u, UnitField::core) = units[i].core;
  }
}

TEST(UnitTables, CountUnitsPerSideCountsOnlyLiveLineUnits) {
  struct Case {
    const char* what;
    std::vector<CountedUnit> units;
    int core1, aux1, core2, aux2;
  };
  // The rows sit on both sides of a limit where there is one: class 14 counts and 15 does not; of
  // two core units with full strength 4 and 5 only the second counts, so core1 is 1.
  const Case cases[] = {
      {"no units", {}, 0, 0, 0, 0},
      {"one core and one auxiliary", {{1, 8, 0, 10, 1}, {2, 8, 0, 10, 0}}, 1, 0, 0, 1},
      {"any non-zero core mark is core", {{1, 8, 0, 10, 5}}, 1, 0, 0, 0},
      {"class 15 and above are not line units", {{1, 8, 15, 10, 1}, {1, 8, 20, 10, 0}}, 0, 0, 0, 0},
      {"class 14 is", {{2, 8, 14, 10, 1}}, 0, 0, 1, 0},
      {"full strength 4 or less is not counted", {{1, 8, 0, 4, 1}, {1, 8, 0, 5, 1}}, 1, 0, 0, 0},
      {"a destroyed unit is not counted", {{1, 0, 0, 10, 1}, {1, -2, 0, 10, 0}}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Nothing here resets the side counts between cases, so the expected numbers hold only if
    // CountUnitsPerSide starts from zero on each call.
    MakeUnits(c.units, 2);
    CountUnitsPerSide();
    EXPECT_EQ(SideRecord.core_used(1), c.core1) << c.what;
    EXPECT_EQ(SideRecord.aux_used(1), c.aux1) << c.what;
    EXPECT_EQ(SideRecord.core_used(2), c.core2) << c.what;
    EXPECT_EQ(SideRecord.aux_used(2), c.aux2) << c.what;
    EXPECT_EQ(SideRecord.core_used(0), 0) << c.what;
  }
}

TEST(UnitTables, CountUnitsPerSideStopsAtTheLargestByteInsteadOfWrapping) {
  // 300 core units on one side pass what a byte holds; a wrapping count would end at 300 - 256 =
  // 44 instead of 255.
  MakeUnits(std::vector<CountedUnit>(300, {1, 8, 0, 10, 1}), 1);
  CountUnitsPerSide();
  EXPECT_EQ(SideRecord.core_used(1), 255);
}

TEST(UnitTables, CreatedTablesHoldIndexZeroAndAreCleared) {
  unit_field_max = 65;
  unit_count = 3;
  CreateUnitTables();
  // These marks go into the first pair of tables, at places that also exist in the second, so a
  // create that kept old contents would show below.
  unit_table(2, UnitField::strength) = 7;
  unit_equipment(75, 3) = 9;
  unit_count = 4;
  CreateUnitTables();
  EXPECT_EQ(unit_table.Upper(1), 4);
  EXPECT_EQ(unit_table.Upper(2), 65);
  // The unit is the second index here, unlike in unit_table, so it is the second bound that
  // follows unit_count.
  EXPECT_EQ(unit_equipment.Upper(1), 75);
  EXPECT_EQ(unit_equipment.Upper(2), 4);
  for (int f = 0; f <= 65; ++f) EXPECT_EQ(unit_table(0, f), 0);
  EXPECT_EQ(unit_table(2, UnitField::strength), 0);
  EXPECT_EQ(unit_equipment(75, 3), 0);
}

TEST(UnitTables, RecordFieldsFollowTheFileOrder) {
  struct Case {
    int number;
    // A pointer to member lets one loop set a field by name and read it by number.
    int16_t UnitRecord::*field;
  };
  const Case cases[] = {{0, &UnitRecord::next_unit},  {3, &UnitRecord::strength},
                        {9, &UnitRecord::uRec},       {16, &UnitRecord::attack_dir1},
                        {21, &UnitRecord::attack_dir6}, {31, &UnitRecord::clss},
                        {45, &UnitRecord::surface_or_air}, {55, &UnitRecord::trans2},
                        {60, &UnitRecord::passenger_type_copy}, {65, &UnitRecord::reserved65}};
  for (const Case& c : cases) {
    UnitRecord record;
    record.*c.field = 1234;
    EXPECT_EQ(record.Field(c.number), 1234) << "field " << c.number;
  }
  // Both pairs lie 30 apart: word 1 is field 31 and word 30 is field 60, by the numbers in the
  // table above.
  EXPECT_EQ(UnitFieldOfEquipmentWord(1), UnitField::clss);
  EXPECT_EQ(UnitFieldOfEquipmentWord(30), UnitField::passenger_type_copy);
  UnitRecord record;
  // 65 is the last field, so 66 and -1 are the nearest numbers outside the range.
  EXPECT_THROW(record.Field(66), std::out_of_range);
  EXPECT_THROW(record.Field(-1), std::out_of_range);
}

TEST(UnitTables, RecordRoundTripThroughTheUnitTable) {
  unit_field_max = 65;
  unit_count = 2;
  CreateUnitTables();
  UnitRecord written;
  // Each field gets its own value, field 0 -3000 and field 2 -2800, so two swapped fields cannot
  // go unnoticed.
  for (int f = 0; f < kUnitFieldCount; ++f) written.Field(f) = static_cast<int16_t>(f * 100 - 3000);
  WriteUnitRecord(2, written);
  EXPECT_EQ(unit_table(2, UnitField::mapy), 2 * 100 - 3000);
  const UnitRecord read = ReadUnitRecord(2);
  for (int f = 0; f < kUnitFieldCount; ++f) EXPECT_EQ(read.Field(f), written.Field(f));
  // Unit 1 was never written, so a value here would mean the write reached the wrong row.
  EXPECT_EQ(ReadUnitRecord(1).strength, 0);
}

TEST(GameTableLifetime, FreeGameArraysFreesTheLargeTablesAndMayRunTwice) {
  nation_count = 3;
  side_count = 2;
  map_max_x = 4;
  map_max_y = 5;
  unit_count = 2;
  unit_field_max = 65;
  CreateUnitTables();
  CreateNationsFileArrays();
  NationRecord.name(2) = "Belmark";
  maze.Redim(map_max_x, map_max_y);
  terrain_map.Redim(map_max_x, map_max_y, kTerrainLayerMax);
  recon_map.Redim(1, map_max_x, map_max_y);
  objectives.Redim(3, 5);
  supply_map.Redim(map_max_x, map_max_y);

  FreeGameArrays();
  EXPECT_TRUE(unit_table.empty());
  EXPECT_TRUE(unit_equipment.empty());
  EXPECT_TRUE(maze.empty());
  EXPECT_TRUE(terrain_map.empty());
  EXPECT_TRUE(recon_map.empty());
  EXPECT_TRUE(objectives.empty());
  EXPECT_TRUE(NationRecord.production_points.empty());
  // The tables a later game creates again keep their values until then.
  EXPECT_EQ(NationRecord.name(2), "Belmark");
  EXPECT_FALSE(supply_map.empty());
  // The second call meets tables that are already empty.
  EXPECT_NO_THROW(FreeGameArrays());

  EraseAllGameTables();
  EXPECT_TRUE(NationRecord.name.empty());
  EXPECT_TRUE(supply_map.empty());
}

// Every way to change a counted grid grows its count, a change to the same value too; reading it,
// whole or by cell, does not; the kept searches being forgotten start it again.
TEST(GameTableLifetime, ACountedGridCountsEveryChangeAndNoRead) {
  CountedTable<uint8_t>& grid = control_map;
  using Grid = CountedTable<uint8_t>;
  // Each change made to a grid of `rank` dimensions.
  // (the cell a change of one cell tells, nullptr for a change that reaches further)
  const struct {
    const char* change;
    int rank;
    // The lambdas capture nothing, so they convert to plain function pointers and work on the grid
    // passed in.
    void (*make)(Grid&);
    // The address is turned into an offset from data() below, the form in which the grid reports a
    // changed cell.
    const uint8_t* (*cell)(const Grid&) = nullptr;
  } changes[] = {
      {"a cell", 3, [](Grid& g) { g.Cell(1, 2, 0) = 4; }, [](const Grid& g) { return &g(1, 2, 0); }},
      {"a cell to the value it holds", 3, [](Grid& g) { g.Cell(1, 2, 0) = g(1, 2, 0); },
       [](const Grid& g) { return &g(1, 2, 0); }},
      {"a cell of one dimension", 1, [](Grid& g) { g.Cell(1) = 1; }, [](const Grid& g) { return &g(1); }},
      {"a cell of two", 2, [](Grid& g) { g.Cell(1, 1) = 1; }, [](const Grid& g) { return &g(1, 1); }},
      {"the raw elements", 3, [](Grid& g) { g.MutableData()[0] = 1; }},
      {"the table to change whole", 3, [](Grid& g) { g.Mutable()(0, 0, 1) = 2; }},
      {"every element", 3, [](Grid& g) { g.Fill(3); }},
      {"a new shape kept", 3, [](Grid& g) { g.RedimPreserve(3, 2, 1); }},
      {"a new shape", 3, [](Grid& g) { g.Redim(3, 2, 1); }},
      {"a copy put in its place", 3, [](Grid& g) { g = VbTable<uint8_t>(3, 2, 1); }},
      {"a table moved in", 3, [](Grid& g) { g = VbTable<uint8_t>(3, 2); }},
      {"an erase", 3, [](Grid& g) { g.Erase(); }},
  };
  for (const auto& c : changes) {
    if (c.rank == 1) grid.Redim(3);
    else if (c.rank == 2) grid.Redim(3, 2);
    else grid.Redim(3, 2, 1);
    // Taken after the Redim, which is itself a change and would otherwise hide one that failed to
    // count.
    const uint64_t before = grid.Changes();
    c.make(grid);
    EXPECT_GT(grid.Changes(), before) << c.change;
    std::vector<size_t> told;
    EXPECT_EQ(grid.ForEachCellChangedSince(before, [&](size_t at) { told.push_back(at); }), c.cell != nullptr)
        << c.change;
    if (c.cell != nullptr) {
      EXPECT_EQ(told, std::vector<size_t>{static_cast<size_t>(c.cell(grid) - grid.data())}) << c.change;
    }
  }
  // The fresh shape is all zeros, so the sum of the reads below must be 0.
  grid.Redim(3, 2, 1);
  const uint64_t before = grid.Changes();
  const Grid& read = grid;
  int sum = grid(1, 2, 0) + read(0, 0, 1) + grid.Table()(2, 1, 0);
  for (size_t at = 0; at < grid.size(); ++at) sum += grid.data()[at];
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(grid.Changes(), before);
  ForgetKeptSearches();
  EXPECT_EQ(grid.Changes(), 0u);
}

// The cells changed one by one since a count are told in the order they were changed, none when the count
// stands; a count from before a change of more than a cell, or too far back, is told nothing.
TEST(GameTableLifetime, ACountedGridTellsTheCellsChangedSinceACount) {
  CountedTable<uint8_t>& grid = control_map;
  grid.Redim(9, 9, 0);
  const uint64_t start = grid.Changes();
  auto told_since = [&](uint64_t since) {
    std::vector<size_t> told;
    // SIZE_MAX stands for a refusal, which keeps it apart from an empty list, meaning that nothing
    // changed.
    if (!grid.ForEachCellChangedSince(since, [&](size_t at) { told.push_back(at); })) told.assign(1, SIZE_MAX);
    return told;
  };
  EXPECT_EQ(told_since(start), std::vector<size_t>{});
  grid.Cell(3, 4, 0) = 1;
  grid.Cell(0, 0, 0) = 2;
  grid.Cell(3, 4, 0) = 3;
  const size_t a = static_cast<size_t>(&grid(3, 4, 0) - grid.data()), b = 0;
  // A cell changed twice is told twice; repeats are not merged.
  EXPECT_EQ(told_since(start), (std::vector<size_t>{a, b, a}));
  // One cell change adds one to the count, so start + 2 skips the first two and leaves the third.
  EXPECT_EQ(told_since(start + 2), std::vector<size_t>{a});
  EXPECT_EQ(told_since(grid.Changes() + 1), std::vector<size_t>{SIZE_MAX});  // a count it never reached
  grid.MutableData()[5] = 1;
  const uint64_t after_whole = grid.Changes();
  grid.Cell(1, 1, 0) = 1;
  EXPECT_EQ(told_since(start), std::vector<size_t>{SIZE_MAX});
  EXPECT_EQ(told_since(after_whole).size(), 1u);
  // x and y both run from 0 to 9, within the bounds, while the 1000 writes go far past the 256
  // changes the grid can tell.
  for (int n = 0; n < 1000; ++n) grid.Cell(n % 10, n / 100, 0) = 1;
  EXPECT_EQ(told_since(after_whole), std::vector<size_t>{SIZE_MAX});
  EXPECT_EQ(told_since(grid.Changes() - 3).size(), 3u);
  // As far back as it tells, and one change further.
  EXPECT_EQ(told_since(grid.Changes() - 256).size(), 256u);
  EXPECT_EQ(told_since(grid.Changes() - 257), std::vector<size_t>{SIZE_MAX});
  ForgetKeptSearches();
  // The count is back at 0, so 0 is the present count and not one too far back.
  EXPECT_EQ(told_since(0), std::vector<size_t>{});
}

TEST(NationTables, ProductionPointsOfTheCurrentNation) {
  nation_count = 2;
  CreateNationsFileArrays();
  // The two ends of the range are written, so nation 1 between them must still be 0 afterwards.
  // 100000 would not fit in 16 bits.
  for (int nation : {0, 2}) {
    current_nation = static_cast<int16_t>(nation);
    SetNationProductionPoints(100000 + nation);
    EXPECT_EQ(GetNationProductionPoints(), 100000 + nation);
    SetNationProductionPoints(GetNationProductionPoints());
    EXPECT_EQ(NationRecord.production_points(nation), 100000 + nation);
  }
  EXPECT_EQ(NationRecord.production_points(1), 0);
  current_nation = 0;
}

TEST(NationTables, ANationCountPastAByteIsRefusedWithTheFileNamed) {
  SetNationCount(255, "nations.txt");
  EXPECT_EQ(nation_count, 255);
  try {
    SetNationCount(300, "/game/default/nations/nations.txt");
    // Reached only if the call above does not throw.
    FAIL() << "300 nations were taken";
  } catch (const DataFileError& error) {
    EXPECT_NE(std::string(error.what()).find("/game/default/nations/nations.txt"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("300"), std::string::npos);
  }
  // The refused count leaves the earlier one in force.
  EXPECT_EQ(nation_count, 255);
}

TEST(SideTables, TransportRecordsAreRecreatedEmpty) {
  side_count = 2;
  CreateSideArrays();
  // A mark in the old table; after side_count grows, the recreated one must have row 3 and no
  // trace of the 5.
  SideRecord.air_transport_record(2, 30) = 5;
  side_count = 3;
  CreateTransportRecords();
  EXPECT_EQ(SideRecord.air_transport_record.Upper(1), 3);
  EXPECT_EQ(SideRecord.naval_transport_record.Upper(2), 30);
  for (int s = 0; s <= 3; ++s)
    for (int k = 0; k <= 30; ++k) {
      EXPECT_EQ(SideRecord.air_transport_record(s, k), 0);
      EXPECT_EQ(SideRecord.naval_transport_record(s, k), 0);
    }
}

TEST(SideTables, ABattleKeepsItsStocksAndUnitCountsPerSide) {
  struct Case {
    int16_t type;
    int stock_upper;        // fuel and ammunition stocks run 0 to this
    bool counts_made;       // the counts of units in play are made anew
  };
  // Two sides and eight nations.
  for (const Case& c : {Case{0, 2, true}, Case{1, 8, false}}) {
    // Without this the second pass would still find the unit counts made by the first, and their
    // upper bound would be 2 rather than the -1 of an empty table.
    EraseAllGameTables();
    scenario_type = c.type;
    side_count = 2;
    nation_count = 8;
    CreateSideArrays();
    CreateOrderOfBattleNationArrays();
    EXPECT_EQ(NationRecord.fuel_stock.Upper(), c.stock_upper) << c.type;
    EXPECT_EQ(NationRecord.ammo_stock.Upper(), c.stock_upper) << c.type;
    EXPECT_EQ(SideRecord.core_used.Upper(), c.counts_made ? 2 : -1) << c.type;
    EXPECT_EQ(SideRecord.aux_used.Upper(), c.counts_made ? 2 : -1) << c.type;
    EXPECT_EQ(SideRecord.name(0), "N-A") << c.type;
    EXPECT_EQ(SideRecord.name(2), "") << c.type;
  }
  scenario_type = 0;
  side_count = 0;
  nation_count = 0;
  EraseAllGameTables();
}

}  // namespace
