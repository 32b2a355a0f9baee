#pragma once
// A small world for the hex searches, the threat assessment, the reach test, the supply flood and the
// objective searches: a 12 x 10 map seen whole with a sea coast and a port in the west, a river with a
// crossing in the middle, a city, an airfield, objectives of each kind on both sides and units of both
// sides, all standing off the map until a test puts them down. Header-only.

#include <cstdint>
#include <vector>

#include "game/computer/city_lists.h"
#include "game/data/reference_files.h"
#include "game/mapview/map_view.h"
#include "game/movement/route_field.h"
#include "game/turns/airfield_lists.h"
#include "tests/support/sight_and_reach_world.h"

// The units of the search world: ours are nation 1 (side 1), the ally nation 2 (side 1), the enemy
// nation 3 (side 2).
namespace SearchUnit {
enum : int16_t {
  infantry = 1,         // ours, class 0, strength 5, on foot (move mode 3), move rate 3
  engineer = 2,         // allied, class 0, strength 4, with assault boats
  tank = 3,             // enemy, class 2, strength 6, tracked, move rate 4, hard target
  artillery = 4,        // enemy, class 4, strength 3, weapon range 5, soft attack 4
  naval_transport = 5,  // ours, class 17, naval, empty
  fighter = 6,          // enemy, class 8, air, fuel 20
  train = 7,            // ours, class 15, rail, empty
  depot = 8,            // ours, class 18
  count = 8
};
}

// Map features of the search world.
namespace SearchMap {
inline constexpr int kColumns = 12, kRows = 10;
inline constexpr int kSeaColumns = 2;     // columns 0 and 1 are sea
inline constexpr int kPortX = 2, kPortY = 5;
inline constexpr int kRiverX = 6;         // a river (kind 12) down column 6
inline constexpr int kCityX = 4, kCityY = 3;
inline constexpr int kAirfieldX = 9, kAirfieldY = 2;
inline constexpr int kEnemyCityX = 10, kEnemyCityY = 7;
}

// Objective rows: 1 our city (primary), 2 our port (secondary), 3 the enemy airfield (oil), 4 the enemy
// city (primary). Ours are listed in `own_objectives`, the enemy's in `hostile_objectives`.
inline void SetSearchObjectives() {
  using namespace SearchMap;
  struct Row { int x, y, owner, kind; };
  const std::vector<Row> rows = {{kCityX, kCityY, 1, 2}, {kPortX, kPortY, 1, 1}, {kAirfieldX, kAirfieldY, 3, 3},
                                 {kEnemyCityX, kEnemyCityY, 3, 2}};
  objective_count = static_cast<int16_t>(rows.size());
  objectives.Redim(objective_count, 5);
  for (int i = 1; i <= objective_count; ++i) {
    const Row& r = rows[static_cast<size_t>(i - 1)];
    objectives(i, ObjectiveField::x) = static_cast<int16_t>(r.x);
    objectives(i, ObjectiveField::y) = static_cast<int16_t>(r.y);
    objectives(i, ObjectiveField::owner) = static_cast<int16_t>(r.owner);
    objectives(i, ObjectiveField::owner_side) = static_cast<int16_t>(NationRecord.side(r.owner));
    objectives(i, ObjectiveField::home_nation) = static_cast<int16_t>(r.owner);
    objectives(i, ObjectiveField::turns_held) = 5;
    control_map.Cell(r.x, r.y, 0) = static_cast<uint8_t>(r.owner);
    control_map.Cell(r.x, r.y, 1) = static_cast<uint8_t>(r.kind);
  }
  own_objectives.Redim(2);
  own_objectives(1) = 1;
  own_objectives(2) = 2;
  own_objective_count = 2;
  hostile_objectives.Redim(2);
  hostile_objectives(1) = 3;
  hostile_objectives(2) = 4;
  hostile_objective_count = 2;
}

// The move mode of units on foot, which burn no fuel.
inline constexpr int kLegMode = 3;

// Builds the search world with the side of nation 1 to move and no current unit.
inline void MakeSearchWorld() {
  using namespace SearchMap;
  MakeSightAndReachWorld(kColumns, kRows,
                         {{0, 5, 1, 1, 0}, {0, 4, 2, 1, 0}, {0, 6, 3, 2, 2}, {0, 3, 3, 2, 4}, {0, 2, 1, 1, 17},
                          {1, 4, 3, 2, 8}, {0, 2, 1, 1, 15}, {0, 1, 1, 1, 18}});
  SeeWholeMap();
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kSeaColumns; ++x) {
      terrain_map.Cell(x, y, 0) = Terrain::sea;
      land_mass(x, y) = 0;
    }
    terrain_map.Cell(kRiverX, y, 0) = Terrain::river_c;
  }
  terrain_map.Cell(kPortX, kPortY, 0) = Terrain::port;
  terrain_map.Cell(kCityX, kCityY, 0) = Terrain::city;
  terrain_map.Cell(kAirfieldX, kAirfieldY, 0) = Terrain::airfield;
  terrain_map.Cell(kEnemyCityX, kEnemyCityY, 0) = Terrain::city;
  class_ranges.Redim(20, 20);
  auto mover = [](int u, int mode, int rate, int fuel, int range) {
    SetUnitFields(u, {{UnitField::move_mode, mode}, {UnitField::move_rate, rate}, {UnitField::fuel, fuel},
                      {UnitField::max_fuel, fuel}, {UnitField::weapon_range, range}, {UnitField::ammo, 5},
                      {UnitField::spotted, 1}, {UnitField::full_strength, unit_table(u, UnitField::strength)}});
  };
  mover(SearchUnit::infantry, kLegMode, 3, 0, 1);
  mover(SearchUnit::engineer, kLegMode, 3, 0, 1);
  mover(SearchUnit::tank, Mode::tracked, 4, 20, 1);
  mover(SearchUnit::artillery, Mode::wheeled, 2, 20, 5);
  mover(SearchUnit::naval_transport, Mode::naval, 6, 20, 0);
  mover(SearchUnit::fighter, Mode::air, 10, 20, 1);
  mover(SearchUnit::train, Mode::rail, 20, 20, 0);
  mover(SearchUnit::depot, 3, 0, 0, 0);
  SetEquipmentWords(SearchUnit::infantry, {{2, 3}, {9, 0}, {22, 10}});
  SetEquipmentWords(SearchUnit::engineer, {{2, 2}, {9, 0}, {22, 12}, {35, 4}});
  SetEquipmentWords(SearchUnit::tank, {{2, 2}, {3, 5}, {4, 1}, {5, 2}, {9, 1}, {22, 30}});
  SetEquipmentWords(SearchUnit::artillery, {{2, 4}, {9, 0}, {22, 20}});
  SetEquipmentWords(SearchUnit::naval_transport, {{9, 3}, {22, 15}});
  SetEquipmentWords(SearchUnit::fighter, {{2, 1}, {4, 6}, {9, 2}, {22, 40}});
  SetEquipmentWords(SearchUnit::train, {{9, 1}, {22, 8}});
  SetEquipmentWords(SearchUnit::depot, {{9, 0}, {22, 5}});
  // Unit field 32 mirrors the equipment's soft attack; fields 33 to 35 hold other things (morale state,
  // order hex) and must not be read as attacks.
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::soft_attack) = unit_equipment(2, u);
  SetSearchObjectives();
  side_airfields.Erase();
  airfield_count = 0;
  supply_map.Redim(map_max_x, map_max_y);
  StartRouteField(MazeKind::none);
  range_limit = 0;
  cur_unit = 0;
  cur_layer_air = 0;
  dialog_answer = 0;
  New_Unit_Placement = 0;
}
