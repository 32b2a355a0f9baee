#include "game/commands/engineering_builds.h"

#include <algorithm>
#include <exception>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/map_set.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/tile_types.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/purchase/new_unit_placement.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/bomb_damage_repair.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kAirfieldTerrain = 6;
constexpr int kSecondaryObjective = 1;
constexpr int kEngineerWord = 35;
constexpr int kDefendOrder = 11;
// Damage from this value up keeps a hex's links cut.
constexpr int kLinksCutDamage = 200;

int16_t F(int u, int field) { return unit_table(u, field); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }

int16_t ObjectEquipment(int16_t kind) {
  switch (kind) {
    case BuildKind::bridge: return generic_build1;
    case BuildKind::obstacle: return generic_build2;
    case BuildKind::engineer_mines: return generic_build3;
    case BuildKind::sea_mines: return generic_build4;
    default: return 0;
  }
}

// The links the map file gives a hex are read again before they are reopened: the game keeps them only
// from the last repair pass on, so a bridge or a repair before the first pass would find none. A map
// file that cannot be read, or that no longer has the loaded map's size, leaves them as they were.
void ReadMapLinks() {
  const std::string path = GamePath((scenario_type == 2 ? "\\world\\" : scenario_folder) + map_file);
  if (map_file.empty() || !FileExists(path)) return;
  const int16_t kept_x = map_max_x, kept_y = map_max_y, kept_version = map_version;
  VbTable<uint8_t> kept = original_terrain_map;
  try {
    ReloadMapHexLayers();
  } catch (const std::exception&) {
    original_terrain_map = std::move(kept);
    map_max_x = kept_x;
    map_max_y = kept_y;
    map_version = kept_version;
    return;
  }
  if (map_max_x != kept_x || map_max_y != kept_y) original_terrain_map = std::move(kept);
  map_max_x = kept_x;
  map_max_y = kept_y;
  map_version = kept_version;
}

int16_t ReopenLinks(int16_t x, int16_t y) {
  ReadMapLinks();
  int16_t count = 0;
  RestoreHexLinks(x, y, count);
  return count;
}

// Adds a row for a new objective at (x, y) held by `nation`, with the tables kept beside the rows.
void AddObjectiveRow(int16_t x, int16_t y, int16_t nation) {
  const int row = objective_count + 1;
  objectives.RedimPreserve(row, 5);
  objectives(row, ObjectiveField::x) = x;
  objectives(row, ObjectiveField::y) = y;
  objectives(row, ObjectiveField::owner) = nation;
  objectives(row, ObjectiveField::owner_side) = nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : 0;
  objectives(row, ObjectiveField::home_nation) = nation;
  objectives(row, ObjectiveField::turns_held) = 0;
  objective_count = static_cast<int16_t>(row);
  if (obj_status.Dimensions() == 1 && obj_status.Upper() < row) obj_status.RedimPreserve(row);
  if (obj_pss.Dimensions() == 1 && obj_pss.Upper() < row) obj_pss.RedimPreserve(row);
}

}  // namespace

bool IsRiverTerrain(int kind) { return kind == 2 || kind == 11 || kind == 12; }

bool HexHasAnyLink(int16_t x, int16_t y) {
  if (!OnMap(x, y)) return false;
  for (int d = 1; d <= 6; ++d)
    if (terrain_map(x, y, d) != 0) return true;
  return false;
}

bool HexHasBridgeObject(int16_t x, int16_t y) {
  if (!OnMap(x, y)) return false;
  return AnyUnitInChain(ground_stack(x, y), [](int u) {
    return unit_equipment(kEngineerWord, u) == 1 && F(u, UnitField::full_strength) == 1;
  });
}

void BuildEngineeringObject(int16_t kind) {
  if (kind == BuildKind::airfield) {
    BuildAirfieldHere();
    return;
  }
  const int16_t u = cur_unit;
  if (!IsUnit(u)) return;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  const int16_t e = ObjectEquipment(kind);
  if (kind == BuildKind::bridge && ReopenLinks(x, y) > 0 && OnMap(x, y))
    control_map.Cell(x, y, 0) = static_cast<uint8_t>(F(u, UnitField::nation));
  if (kind == BuildKind::sea_mines) unit_table(u, UnitField::ammo) = static_cast<int16_t>(std::max(F(u, UnitField::ammo) - 5, 0));
  if (kind == BuildKind::engineer_mines) unit_table(u, UnitField::ammo) = ClampToInt16(F(u, UnitField::ammo) - 1);

  if (new_unit.Upper() < unit_field_max) new_unit.Redim(unit_field_max);
  if (new_transport.Upper() < unit_field_max) new_transport.Redim(unit_field_max);
  for (int f = 0; f <= unit_field_max; ++f) new_unit(f) = F(u, f);
  for (int f = 0; f <= 30; ++f) new_transport(f) = 0;
  new_unit(UnitField::strength) = 1;
  new_unit(UnitField::uRec) = e;
  new_unit(UnitField::exp) = 0;
  new_unit(UnitField::full_strength) = 1;
  new_unit(UnitField::order) = kDefendOrder;
  new_unit(UnitField::trans1) = 0;
  new_unit(UnitField::surface_or_air) = 0;
  new_unit(UnitField::reserved61) = kind == BuildKind::bridge ? 1 : 0;
  new_unit(UnitField::tech) = 0;
  // The object is a thing of its own: it rides nothing, carries nothing and answers to no one, or the
  // builder's passengers and command would be shared with a bridge or a minefield.
  for (int link : {UnitField::next_unit, UnitField::trans2, UnitField::mounted_on, UnitField::carrier, UnitField::cmdr})
    new_unit(link) = 0;
  new_unit_name = "Mine";
  Form1->PutNewUnitDown(x, y);

  const int16_t object = cur_unit;
  ReequipUnit(object, e);
  WriteUnitName(object, equipment_name);
  if (kind == BuildKind::bridge) unit_equipment(kEngineerWord, object) = 1;

  cur_unit = u;
  UnlinkUnitFromHex(u);
  PlaceUnitInHex(x, y, u);
  show_range_buffer = 0;
  unit_table(u, UnitField::moved) = 1;
  unit_table(u, UnitField::fired) = 1;
  if (computer_busy == 0) {
    Form1->RedrawBuffers();
    Form1->Show_Stack(click_x, click_y);
  }
}

void BuildAirfieldHere() {
  const int16_t u = cur_unit;
  if (!IsUnit(u)) return;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (!OnMap(x, y)) return;
  dialog_answer = kAirfieldTerrain;
  FindHexDataIndex();
  const int16_t tile = dialog_answer;
  terrain_map.Cell(x, y, 0) = kAirfieldTerrain;
  const int16_t nation = F(u, UnitField::nation);
  control_map.Cell(x, y, 0) = static_cast<uint8_t>(nation);
  if (control_map(x, y, 1) == 0) {
    control_map.Cell(x, y, 1) = kSecondaryObjective;
    // An objective kind without its row would be an objective nothing else knows: the reports, the
    // production and the capture of hexes read the rows.
    if (FindObjectiveAt(x, y) == 0) AddObjectiveRow(x, y, nation);
  }
  tile_map(x, y) = tile;
  BuildAirfieldTable();
  ListSideAirfields();
  Form1->RedrawBuffers();
  unit_table(u, UnitField::moved) = 1;
  unit_table(u, UnitField::fired) = 1;
}

void RepairDamageAt(int16_t u) {
  if (!IsUnit(u)) return;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (!OnMap(x, y)) return;
  ReadBombDamage(x, y);
  int roll = 0;
  for (int die = 0; die < 8; ++die) roll += static_cast<int>(Int(Rnd() * 6)) + 1;
  const int damage = std::max(bomb_damage - roll, 0);
  WriteBombDamage(x, y, static_cast<uint8_t>(damage));
  if (damage < kLinksCutDamage) ReopenLinks(x, y);
}

void BlowUpBridgesAt(int16_t u) {
  if (!IsUnit(u)) return;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (!OnMap(x, y)) return;
  for (int d = 1; d <= 6; ++d) terrain_map.Cell(x, y, d) = 0;
  Form1->Explosion(x, y);
}
