/*
 * Turns each mouse move over the main map into what the player reads about the hex below: its
 * description, the range from the active unit, the unit there, a fire estimate and the pointer's
 * shape. picture1_MouseMove drives it all: it finds the hex, fills the labels from the text
 * builders, then uses HoveredUnitAndTarget and HoverFireReach to decide whether to assess a shot.
 * Results also travel through globals: ReadBombDamage leaves its value in bomb_damage and
 * ComputeRangeAndLos in los_hindrance, so each must be read before another call replaces it.
 * Stacks count as empty on hexes that recon_map does not mark as seen.
 */
#include "game/commands/hex_read_out.h"

#include <algorithm>
#include <cmath>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_phase.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/map_set.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/debug_switches.h"
#include "game/dialogs/debug_window.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/line_of_sight.h"
#include "platform/forms/constants.h"

// The hex of the last move, kept so that the facing and range captions are rewritten only when the
// pointer enters another hex.
int16_t hover_x = 0;
int16_t hover_y = 0;

namespace {

constexpr char kCR = '\r';
// Terrain kinds with capacities of their own.
constexpr int kSea = 0;
constexpr int kCity = 5;
constexpr int kAirfield = 6;
constexpr int kPort = 14;
// Unit classes with rules of their own in the estimate.
constexpr int kInfantry = 0;
constexpr int kFighter = 8;
constexpr int kTacticalBomber = 9;
constexpr int kLevelBomber = 10;
constexpr int kSubmarine = 11;
constexpr int kAirMode = MoveMode::air;
constexpr int kNavalMode = MoveMode::naval;
constexpr int kTorpedoMission = 5;
// The same number as kBlocked with another meaning: this one is an entry of class_ranges, the
// other a value of los_hindrance.
constexpr int kCannotFire = 255;
constexpr int kBlocked = 255;
// Damage is shown only above this, so from 200 up, the level at which the engineers' repair still
// leaves a hex's links closed.
constexpr int kDamageShown = 199;
constexpr int kDebugWindowOpen = 11;
constexpr int kLongHeld = 2;

int16_t F(int u, int field) { return unit_table(u, field); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
std::string Plain(int value) { return std::to_string(value); }

// The number of dimensions is tested before the bounds, so a table not yet dimensioned, or of
// another shape, counts as out of range. In2 and In3 work the same way.
template <class Table>
bool In1(const Table& table, int i) {
  return table.Dimensions() == 1 && i >= 0 && i <= table.Upper();
}
template <class Table>
bool In2(const Table& table, int a, int b) {
  return table.Dimensions() == 2 && a >= 0 && b >= 0 && a <= table.Upper(1) && b <= table.Upper(2);
}
template <class Table>
bool In3(const Table& table, int a, int b, int c) {
  return table.Dimensions() == 3 && a >= 0 && b >= 0 && c >= 0 && a <= table.Upper(1) && b <= table.Upper(2) &&
         c <= table.Upper(3);
}

// Only the value 1 counts as seen; any other value, or a hex outside the table, does not.
bool Seen(int x, int y) { return In3(recon_map, 1, x, y) && recon_map(1, x, y) == 1; }
bool Own(int u) { return IsUnit(u) && F(u, UnitField::side) == current_side; }
// Outside the table the answer is 0, which the hex description reads as neither at war nor allied.
int Matrix(const VbTable<uint8_t>& table, int a, int b) { return In2(table, a, b) ? table(a, b) : 0; }
std::string NationName(int n) { return In1(NationRecord.name, n) ? NationRecord.name(n) : std::string(); }
// Returns -1 for an unknown nation, where 0 could be taken for a side's number.
int NationSide(int n) { return In1(NationRecord.side, n) ? NationRecord.side(n) : -1; }
template <class T>
int At(const VbTable<T>& table, int i) {
  return In1(table, i) ? static_cast<int>(table(i)) : 0;
}
int ObjectiveWord(int o, int field) { return In2(objectives, o, field) ? objectives(o, field) : 0; }

// The world hex of map hex (x, y) in a sectored world.
void WorldHexOf(int x, int y, int& wc, int& wr) {
  wc = WorldColumnOfWindowColumn(x);
  wr = WorldRowOfWindowRow(y);
}

// The rail moves left to the hex's controller.
std::string RailMovesLeft(int controller) {
  // With 10 points and 4 moves used this gives "6". A controller outside the tables gives "0".
  return Plain(At(NationRecord.rail_points, controller) - At(NationRecord.rail_moves_used, controller));
}

}  // namespace

// Facings run clockwise from 1 = SE to 6 = NE. Entry 0 is blank, and a value outside 1 to 6 also
// gives an empty word.
std::string FacingWord(int16_t vca) {
  static const char* const kWords[] = {"", "SE", "S", "SW", "NW", "N", "NE"};
  return vca >= 1 && vca <= 6 ? kWords[vca] : "";
}

// Builds three lines parted by carriage returns: position and name, transport or rail stocks, then
// the controller with the elevation. It is not a pure reader: at a port it may raise the side's
// naval_transport_owned, and it overwrites bomb_damage when the hex has a controller.
std::string HexDescriptionText(int16_t x, int16_t y, int16_t objective) {
  if (!OnMap(x, y)) return {};
  const int controller = control_map(x, y, 0);
  const int terrain = terrain_map(x, y, 0);
  std::string text;
  if (world_sectors >= 2) {
    int wc = 0, wr = 0;
    WorldHexOf(x, y, wc, wr);
    text = "(" + Plain(x) + "," + Plain(y) + ")" + " [" + Plain(wc) + "," + Plain(wr) + " ] " + NationName(controller);
    // The controller's name and the hex's name are two words.
    if (controller != 0) text += ' ';
  } else {
    text = "(" + Plain(x) + "," + Plain(y) + " ) ";
  }
  const std::string name = LookUpHexName(x, y);
  // A hex without a name of its own shows its terrain's name, or nothing when the terrain is
  // outside the table.
  text += name.empty() ? (In1(terrain_names, terrain) ? terrain_names(terrain) : std::string()) : name;
  text += kCR;

  auto& sides = SideRecord;
  // With 3 transports owned and 5 in use, the owned figure is raised to 5 in the table itself, so
  // the line reads 0 left rather than -2.
  if (terrain == kPort) {
    // Transports in use never exceed those owned: what a side uses it has.
    if (In1(sides.naval_transport_owned, current_side) && In1(sides.naval_transport_used, current_side) &&
        sides.naval_transport_owned(current_side) < sides.naval_transport_used(current_side))
      sides.naval_transport_owned(current_side) = sides.naval_transport_used(current_side);
    if (Naval_Transport == 0)
      text += "NvTr: " + Plain(At(sides.naval_transport_owned, current_side) - At(sides.naval_transport_used, current_side));
    if (Rail_Movement_Rule == 0) text += " RR: " + RailMovesLeft(controller);
  } else if (terrain == kAirfield) {
    text += "AirTr: " + Plain(At(sides.air_transport_owned, current_side) - At(sides.air_transport_used, current_side));
    if (Prestige_Production > 0 && NationSide(controller) == current_side)
      text += " Fuel: " + Plain(At(NationRecord.fuel_stock, controller));
  } else if (terrain == kCity && Rail_Movement_Rule == 0) {
    text += "RR: " + RailMovesLeft(controller);
  }
  // The break is added even when no stock was written, which keeps the controller and elevation on
  // the third line.
  text += kCR;

  // Controller 0 means nobody holds the hex: name, relation and damage are skipped and only the
  // elevation is shown.
  if (controller != 0) {
    text += NationName(controller);
    if (New_Unit_Placement == 1) {
      const int owner = ObjectiveWord(objective, ObjectiveField::owner);
      const int home = ObjectiveWord(objective, ObjectiveField::home_nation);
      text += owner == home ? " (H)" : " [ " + NationName(home) + " ] (Conq)";
    }
    // War and alliance come from separate tables, and "Neutral" needs both to be 0. When a
    // nation's entry with itself in the alliance table is 1, its own hexes get no relation word.
    if (nation_count >= current_nation) {
      const int war = Matrix(war_matrix, current_nation, controller);
      const int allied = Matrix(alliance_matrix, current_nation, controller);
      if (war == 1) text += " Enemy";
      if (allied == 1 && controller != current_nation) text += " Allied";
      if (war == 0 && allied == 0) text += " Neutral";
    }
    ReadBombDamage(x, y);
    if (bomb_damage > kDamageShown) text += " Damage " + Plain(bomb_damage);
    // The elevation follows on the same line: a space keeps "Enemy" and "Elev:" two words.
    text += ' ';
  }
  // Elevations are stored with 127 added, so that a byte can hold heights below zero: 130 reads as
  // 3 and 120 as -7.
  text += "Elev: " + Plain(elevation_map(x, y) - 127);
  return text;
}

std::string DebugHexText(int16_t x, int16_t y) {
  if (!OnMap(x, y)) return {};
  std::string text(1, kCR);
  text += "Road Hexsides: ";
  for (int side = 1; side <= 6; ++side) text += Plain(terrain_map(x, y, side));
  text += kCR;
  text += "Maze: " + Plain(In2(maze, x, y) ? maze(x, y) : 0) + ":";
  // Testing index 6 covers the whole loop, since the lower sides are then in range too. These are
  // the links kept from the map file, to compare with the current ones on the first line.
  if (IsUnit(cur_unit) && In3(original_terrain_map, x, y, 6))
    for (int side = 1; side <= 6; ++side) text += (side > 1 ? "," : "") + Plain(original_terrain_map(x, y, side));
  text += kCR;
  if (Supply_Rules > 1) text += "supply map:" + Plain(In2(supply_map, x, y) ? supply_map(x, y) : 0) + kCR;
  text += "LM(" + Plain(In2(land_mass, x, y) ? land_mass(x, y) : 0) + ")" + kCR;
  // Both searches also hand back the airfield or carrier they found, but only the distances are
  // printed.
  if (airfield_count > 0) {
    int16_t airfield = 0, carrier = 0;
    const int16_t to_airfield = NearestOwnAirfield(x, y, airfield);
    const int16_t to_carrier = NearestCarrierWithRoom(current_side, x, y, carrier);
    text += " air field prox: " + Plain(to_airfield) + kCR + "cv prox " + Plain(to_carrier) + kCR;
  }
  text += "Recon Value " + Plain(In3(recon_map, 1, x, y) ? recon_map(1, x, y) : 0) + kCR + kCR;
  text += " ground ZoC:" + Plain(In3(zoc_map, 0, x, y) ? zoc_map(0, x, y) : 0) + kCR;
  text += " air ZoC:" + Plain(In3(zoc_map, 1, x, y) ? zoc_map(1, x, y) : 0) + kCR;
  ReadBombDamage(x, y);
  if (bomb_damage != 0) text += "Bomb Damage: " + Plain(bomb_damage);
  text += kCR;
  return text;
}

std::string DebugObjectiveText(int16_t o, int16_t x, int16_t y) {
  static const char* const kKinds[] = {"no value", "Secondary", "Primary", "Oil Resource"};
  // A kind outside 1 to 3, or a hex off the map, is printed as "no value".
  const int kind = OnMap(x, y) ? control_map(x, y, 1) : 0;
  const int owner = ObjectiveWord(o, ObjectiveField::owner), home = ObjectiveWord(o, ObjectiveField::home_nation);
  const int side = ObjectiveWord(o, ObjectiveField::owner_side);
  std::string text(1, kCR);
  text += "Objective Info" + std::string("Obj #: ") + Plain(o) + kCR;
  text += std::string(kind >= 1 && kind <= 3 ? kKinds[kind] : kKinds[0]) + kCR;
  text += "Owner " + NationName(owner) + kCR;
  text += "side " + (In1(SideRecord.name, side) ? SideRecord.name(side) : std::string()) + kCR;
  text += (owner == home ? "Home Nation " + NationName(home) : std::string("Controlled Territory: Not home Nation hex.")) + kCR;
  text += "Controlled " + Plain(ObjectiveWord(o, ObjectiveField::turns_held)) + " turns." + kCR;
  const int status = At(obj_status, o);
  if (scenario_type != 2) text += "ObjStatus " + Plain(status) + kCR + "ObjPSS " + Plain(At(obj_pss, o)) + kCR;
  // Both 0 and 255 mark an objective that gives no supply; any other status counts as a source.
  text += Plain(status) + (status != 0 && status != 255 ? ": Valid supply source." : ": Not a Valid Supply source.") + kCR;
  if (scenario_type == 2) {
    int wc = 0, wr = 0;
    WorldHexOf(x, y, wc, wr);
    // The index read for the hex may lie outside the table, so each coordinate is checked and
    // falls back to 0.
    const int16_t index = ReadWorldObjectiveIndex(x, y);
    const int column = In2(world_objective_xy, index, 0) ? world_objective_xy(index, 0) : 0;
    const int row = In2(world_objective_xy, index, 1) ? world_objective_xy(index, 1) : 0;
    text += "mObx # " + Plain(index) + "(" + Plain(column) + "," + Plain(row) + ")";
  }
  return text;
}

// Picks the unit to describe (u) and the one to aim at (t). With both stacks filled, t is the one
// not of the current side if exactly one is; otherwise the shown layer decides. u follows the
// layer alone: with cur_layer_air at -1, an own aircraft over an enemy ground unit gives u =
// aircraft and t = ground unit. With one stack filled both get that unit, and with none both are
// 0.
void HoveredUnitAndTarget(int16_t g, int16_t a, int16_t& u, int16_t& t) {
  u = t = 0;
  if (g > 0 && a > 0) {
    if (Own(a) && !Own(g)) t = g;
    else if (Own(g) && !Own(a)) t = a;
    else t = cur_layer_air == 0 ? g : a;
    u = cur_layer_air == -1 ? a : g;
    return;
  }
  t = g > 0 ? g : a;
  u = t;
}

// Gives the greatest distance at which firer may shoot at target. -1 means no shot, since no
// distance is as small as that. The rules run in order and a later one replaces the result of an
// earlier one.
int16_t HoverFireReach(int16_t firer, int16_t target, int16_t x, int16_t y) {
  if (!IsUnit(firer) || !IsUnit(target)) return -1;
  const int clss = F(firer, UnitField::clss), weapon_range = F(firer, UnitField::weapon_range);
  const int table = In2(class_ranges, clss, F(target, UnitField::clss)) ? class_ranges(clss, F(target, UnitField::clss))
                                                                        : kCannotFire;
  // The longer of the class table and the unit's own range counts: a table value of 1 and a weapon
  // range of 3 give 3. A table value of 255 forbids the shot whatever the weapon range.
  int r = table == kCannotFire ? -1 : std::max(table, weapon_range);
  if (r >= 0) {
    // Infantry whose equipment word 2 is above 0 reaches twice as far, so 1 becomes 2.
    if (clss == kInfantry && unit_equipment(2, firer) > 0) r *= 2;
    // On this mission the normal range is dropped: 1 hex against a naval target, no shot at
    // anything else.
    if (F(firer, UnitField::mission) == kTorpedoMission) r = F(target, UnitField::move_mode) == kNavalMode ? 1 : -1;
  }
  if (clss == kTacticalBomber && F(target, UnitField::surface_or_air) != 0) r = -1;
  // A submarine on a hex that is not sea, such as a port, is judged by the firer's weapon range
  // alone, or 1 when that is 0.
  if (F(target, UnitField::clss) == kSubmarine && OnMap(x, y) && terrain_map(x, y, 0) != kSea)
    r = weapon_range == 0 ? 1 : weapon_range;
  // A firer that has already moved gets a reach of 1, in place of any longer range.
  return static_cast<int16_t>(F(firer, UnitField::moved) > 0 ? 1 : r);
}

void MainMapWindow::PrintHexName(const std::string& name, float x, float y) {
  // The name keeps the picture's ink, with a pale edge round every letter, so that it reads over the
  // dark tiles (mountain, forest, sea) as over the light ones.
  const int32_t ink = Picture1->ForeColor();
  Picture1->SetForeColor(vbWhite);
  constexpr float kEdge[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
  // Eight white copies, each shifted by one pixel, make the edge. The name in its own ink must
  // come last or they would cover it, and the ink was saved above because the colour belongs to
  // the whole picture.
  for (const auto& [dx, dy] : kEdge) {
    Picture1->SetCurrentX(x + dx);
    Picture1->SetCurrentY(y + dy);
    Picture1->Print(name);
  }
  Picture1->SetForeColor(ink);
  Picture1->SetCurrentX(x);
  Picture1->SetCurrentY(y);
  Picture1->Print(name);
}

void MainMapWindow::picture1_MouseMove(int, int, float x, float y) {
  // The map does not answer the pointer while the computer plays or fire is being resolved: this
  // handler changes cur_unit and los_hindrance and can call ResolveFire itself.
  if (computer_busy == -1 || ai_phase == kFireInProgressPhase) return;
  if (cur_unit > unit_count) cur_unit = 0;
  // The pointer is relative to the visible part of the map, while PixelToHex is given whole-map
  // pixels: with view_left 10 and a column step of 45, 450 is added.
  x += static_cast<float>(view_left * column_step);
  y += static_cast<float>(view_top * row_step);
  // The first move over the map of a new game, once deployed, starts turn 1.
  if (StartFirstTurn() && (!Loaded() || computer_busy == -1)) return;
  // Before a map is loaded the tables read below have no cells.
  if (map_max_x < 0 || ground_stack.empty()) return;

  int16_t col = 0, row = 0;
  PixelToHex(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)), col, row);
  if (!OnMap(col, row)) return;
  const std::string name = LookUpHexName(col, row);
  // hex_pixel holds whole-map positions, so the scroll offset added above is taken off again for
  // drawing.
  if (show_hex_names == -1 && !name.empty())
    PrintHexName(name, static_cast<float>(hex_pixel(col, row, 0) - view_left * column_step),
                 static_cast<float>(hex_pixel(col, row, 1) - view_top * row_step));
  if (Weather_Rules == 1 && In2(weather_map, col, row) && In1(weather_state_names, weather_map(col, row)))
    Label1->SetCaption(weather_state_names(weather_map(col, row)));

  // Tested again, now for negative values too, because starting the first turn may have changed
  // the active unit. It may still be 0; the reads below then take row 0 of the unit table, and the
  // fire checks further down test IsUnit first.
  if (cur_unit < 0 || cur_unit > unit_count) cur_unit = 0;
  const int16_t active = cur_unit;
  const int16_t ux = F(active, UnitField::mapx), uy = F(active, UnitField::mapy);
  const int dist = HexDistance(ux, uy, col, row);

  // An aircraft's range label turns yellow over hexes from which it could not fly back.
  if (F(active, UnitField::move_mode) == kAirMode) {
    // With fuel 20 the label keeps its normal colour up to 10 hexes, half the fuel being needed
    // for the way back, and is yellow from 11 to 20. Beyond that the colour stays as it was.
    const int fuel = F(active, UnitField::fuel);
    if (dist <= fuel / 2) Label10->SetForeColor(Label2->ForeColor());
    else if (dist <= fuel) Label10->SetForeColor(vbYellow);
  }
  if (col != hover_x || row != hover_y) {
    Label2->SetCaption("Unit Facing:" + FacingWord(F(active, UnitField::vca)));
    Label10->SetCaption("Range: " + Plain(dist) + " hexes." + " Maze:" + Plain(In2(maze, col, row) ? maze(col, row) : 0));
    hover_x = col;
    hover_y = row;
  }

  // On an unseen hex both stacks are taken as empty, so neither the labels nor the fire estimate
  // give away a hidden unit.
  const bool seen = Seen(col, row);
  const int16_t g = seen ? ground_stack(col, row) : int16_t{0};
  const int16_t a = seen ? air_stack(col, row) : int16_t{0};

  const int16_t objective = control_map(col, row, 1) != 0 ? FindObjectiveAt(col, row) : int16_t{0};
  // More than 2 turns, so an objective turns yellow from the third turn it is held.
  const bool long_held = control_map(col, row, 1) != 0 && ObjectiveWord(objective, ObjectiveField::turns_held) > kLongHeld;
  Label3->SetForeColor(long_held ? vbYellow : Label1->ForeColor());
  Label3->SetCaption(HexDescriptionText(col, row, objective));

  if (command_state == 414) {
    // Choosing a fire mission's target: the spotter's range and sight to the hex.
    ComputeRangeAndLos(ux, uy, col, row);
    return;
  }
  if (debug_mode == kDebugWindowOpen) {
    DebugWindow& debug = *Form11;
    debug.Label3->SetCaption(DebugHexText(col, row));
    if (control_map(col, row, 1) != 0) debug.Label12->SetCaption(DebugObjectiveText(FindObjectiveAt(col, row), col, row));
    debug.Show();
  }

  int16_t u = 0, t = 0;
  HoveredUnitAndTarget(g, a, u, t);
  if (IsUnit(u)) {
    // The window's copy on the map shows only where it stands whole under the window's text, which
    // ShowUnitInfoWindow finds; shown first, it flashed at its last place, cut at the picture's edge.
    if (unit_info_shown == -1) {
      ShowUnitInfoWindow(u);
    } else {
      Label9->SetVisible(unit_info_shown != 0);
    }
    uLabel4(u);
    // The passenger panel is redrawn only when another unit comes under the pointer, not on every
    // move within its hex.
    if (u != hover_unit) {
      Label4->Refresh();
      Show_Passengers(u);
    }
    hover_unit = u;
  }
  if (IsUnit(t)) {
    const int order = F(t, UnitField::order);
    if (order >= 1 && order <= 9) Label8->SetCaption(ReadUnitName(t));
    else if (order == 11) Label8->SetCaption("Defending");
    else if (order == 12)
      Label8->SetCaption("Attacking ( " + Plain(F(t, UnitField::order_x)) + " , " + Plain(F(t, UnitField::order_y)) + " )");
    else if (order > 10) Label8->SetCaption("");
  }

  bool estimate = false;
  // An estimate needs an enemy that has been spotted and an active unit with ammunition that has
  // not fired yet.
  if (IsUnit(active) && IsUnit(t) && F(active, UnitField::side) != F(t, UnitField::side) &&
      F(t, UnitField::spotted) >= 1 && F(active, UnitField::fired) == 0 && F(active, UnitField::ammo) > 0) {
    // Range is tested first and the line of sight only when it passes. A reach of -1 fails for
    // every distance.
    if (dist <= HoverFireReach(active, t, col, row)) {
      ComputeRangeAndLos(ux, uy, F(t, UnitField::mapx), F(t, UnitField::mapy));
      estimate = los_hindrance < kBlocked;
    }
    if (estimate) {
      // Mode assess asks ResolveFire for an estimate of the shot, not the shot itself.
      int16_t firer = active, target = t, mode = FireMode::assess;
      ResolveFire(firer, target, mode);
      // The window may have been closed during the call, and its controls must not be touched
      // after that.
      if (!Loaded()) return;
      if (F(active, UnitField::clss) == kFighter && a > 0) Show_Stack(col, row);
    }
  }
  // A bomber standing over a river hex with a link open and no ground unit in it can aim at the
  // crossing itself, so the crosshair appears without any enemy unit. Terrain 2, 11 and 12 are the
  // river kinds of IsRiverTerrain.
  if (IsUnit(active) && F(active, UnitField::clss) == kLevelBomber && F(active, UnitField::mission) != kTorpedoMission &&
      F(active, UnitField::ammo) > 0 && F(active, UnitField::fired) == 0 && ux == col && uy == row &&
      ground_stack(col, row) == 0) {
    const int terrain = terrain_map(col, row, 0);
    bool link = false;
    for (int side = 1; side <= 6; ++side) link = link || terrain_map(col, row, side) == 1;
    if ((terrain == 2 || terrain == 11 || terrain == 12) && link) estimate = true;
  }

  int pointer = vbArrow;
  if (estimate) {
    // Cleared so that a value left by an earlier call cannot block the crosshair. Only classes 0
    // to 3 and 5 firing beyond the next hex have their sight worked out again; for the others 0
    // stands and the crosshair is shown.
    los_hindrance = 0;
    const int clss = F(active, UnitField::clss);
    if (dist > 1 && ((clss >= 0 && clss <= 3) || clss == 5)) ComputeRangeAndLos(ux, uy, col, row);
    if (los_hindrance < kBlocked) pointer = vbCrosshair;
  }
  Picture1->SetMousePointer(pointer);
}
