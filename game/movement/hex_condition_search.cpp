// The hex condition search: the game's general local search. Given a centre, a number of rings and a
// numbered condition it walks the rings (step-then-visit) and finds, counts or scores the hexes that meet
// the condition. Each condition is a small rule of its own; some first look at the centre hex.
//
// Words used below: "top" is the first unit of the hex's chain in the layer cur_layer_air selects, the
// "ground top" the first of its ground chain; S is the hex's stack strength (SumStackStrengthInHex) and a
// unit "fits" when cur_unit's strength plus S stays within stack_limit; "record" moves x, y to the hex;
// the "direction value" is the walk direction less one (6 for direction 1), which on ring 1 is the
// direction from the centre toward the hex. Allied and at war compare with current_nation unless said.
//
//  0  a free hex cur_unit can enter                 1  hostile tops around, counted (air over the centre too)
//  2  free land without a zone of control           3  maze 1
//  4  a river crossing (terrain 12) with room       5  dry land off rivers where the own moved units leave room
//  6  an allied empty unmoved naval transport       7  allied tops that are no depot, counted
//  20-37  an allied unit of class (code - 20)       40 sea or port: empty, else the weakest allied stack
//  41 an allied stack with room (the strongest one in a zone of control)
//  42 the score of a position                       43 as 2, with unmoved allied stacks counted as free
//  44 maze within range_limit                       45 embarkation hexes (ports and sea, or transports), marked
//  46 objectives above kind 1, counted              47 a rail transport of the side
//  48 empty rail transports of the side, marked     49 the free hex with the most own worth around
//  50 an objective without ground units             51 next to own artillery and near the enemy
//  52 away from the enemy                           53 dry land off rivers furthest from the enemy
//  54 land a foot unit can enter                    55 land the unit may enter (marked for the computer)
//  56 the highest maze value on a free hex          57 an airfield (x, y stay)
//  60 a hex where an aircraft is safe near its base 61 empty sea
//  62 the nearest hex free of enemy aircraft and anti-aircraft fire
//  63 enemy ground tops around                      64 land hexes as 55, counted
//  65 own weakened units that moved, counted        66 free land, a river only out of a zone or with artillery
//  67 land hexes, counted                           69 a free dry hex off rivers (x, y stay)
// Any other code examines nothing.

#include <algorithm>

#include "game/computer/unit_finders.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"
#include "game/movement/threat_assessment.h"

namespace {

constexpr int kSea = 0, kAirfield = 6, kPort = 14;
constexpr int kArtilleryClass = 4, kNavalTransportClass = 17, kRailTransportClass = 15, kDepotClass = 18;
constexpr int kAirMode = MoveMode::air, kNavalMode = MoveMode::naval, kRailMode = MoveMode::rail;
constexpr int kSafeFireLimit = 32000;

int Field(int u, int f) { return unit_table(u, f); }
bool IsRiver(int t) { return t == 2 || t == 11 || t == 12; }
// None of sea and the river kinds, and below the excluded kinds 15 and up.
bool DryLand(int t) { return t != kSea && !IsRiver(t) && t < 15; }
bool AlliedUnit(int u, int nation) { return Allied(Field(u, UnitField::nation), nation) == 1; }
bool HostileUnit(int u) { return AtWar(Field(u, UnitField::nation), current_nation) == 1; }
bool OfCurrentSide(int u) { return Field(u, UnitField::side) == current_side; }

int Terrain(int x, int y) { return terrain_map(x, y, 0); }
int GroundTop(int x, int y) { return IsGameUnit(ground_stack(x, y)) ? ground_stack(x, y) : 0; }
int Top(int x, int y) {
  const int head = cur_layer_air != 0 ? air_stack(x, y) : ground_stack(x, y);
  return IsGameUnit(head) ? head : 0;
}
int StackSum(int x, int y) {
  int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
  int sum = 0;
  SumStackStrengthInHex(sx, sy, sum);
  return sum;
}
bool Fits(int s) { return Field(cur_unit, UnitField::strength) + s <= stack_limit; }
int GroundZone(int x, int y) { return ZoneAt(0, x, y); }

int MazeAt(int x, int y) {
  return maze.Dimensions() == 2 && x <= maze.Upper(1) && y <= maze.Upper(2) ? maze(x, y) : 0;
}
// Marks (x, y) in `maze`. The marks are no route: the field is tagged so that no move walks them.
void MarkMaze(int x, int y) {
  if (maze.Dimensions() != 2 || maze.Upper(1) != map_max_x || maze.Upper(2) != map_max_y)
    StartRouteField(MazeKind::none);
  maze(x, y) = 1;
  maze_kind = MazeKind::none;
}

// The first unit of the chain from `head` that `wanted` accepts, 0 when none.
template <class Wanted>
int FirstInChain(int head, Wanted&& wanted) {
  int found = 0;
  AnyUnitInChain(head, [&](int u) {
    if (!wanted(u)) return false;
    found = u;
    return true;
  });
  return found;
}

bool EmptyRailTransportOfSide(int u) {
  return Field(u, UnitField::move_mode) == kRailMode && Field(u, UnitField::clss) == kRailTransportClass &&
         Field(u, UnitField::side) == current_side && Field(u, UnitField::trans2) == 0;
}

// The land test of codes 55 and 64: land a foot unit can enter that is not blocked by a stack without
// room or of another side, nor (while the computer moves) by a neutral's control.
bool LandUnitMayEnter(int hx, int hy) {
  if (MoveCost(Terrain(hx, hy), 0, 0) == kImpassableCost) return false;
  const int top = GroundTop(hx, hy);
  if (top != 0 && !(OfCurrentSide(top) && Field(cur_unit, UnitField::strength) + StackSum(hx, hy) < stack_limit))
    return false;
  const int controller = control_map(hx, hy, 0);
  if (computer_busy == -1 && controller != 0 && Allied(controller, current_nation) == 0 &&
      AtWar(controller, current_nation) == 0)
    return false;
  return true;
}

// One search: its arguments, its locals and the rule of each code.
class Search {
 public:
  Search(int16_t& x, int16_t& y, int16_t radius, int16_t code, int16_t& out, int16_t& result)
      : x_(x), y_(y), radius_(radius), code_(code), out_(out), result_(result) {}

  void Run() {
    result_ = 0;
    if (!CentreStep()) return;
    if (code_ == 62) best_ = map_max_x + map_max_y;
    for (int r = 1; r <= radius_; ++r) {
      // The walk reads the centre again at every ring: a hex recorded without ending the search moves it.
      int16_t hx = x_, hy = static_cast<int16_t>(y_ - r);
      for (int16_t d = 1; d <= 6; ++d)
        for (int step = 0; step < r; ++step) {
          StepToNeighbourHex(hx, hy, d);
          if (!OnMap(hx, hy)) continue;
          if (Examine(hx, hy, d, r)) {
            EndStep();
            return;
          }
        }
    }
    EndStep();
  }

 private:
  int16_t& x_;
  int16_t& y_;
  const int radius_;
  const int code_;
  int16_t& out_;
  int16_t& result_;
  int count_ = 0;
  int best_ = 0;
  int16_t saved_x_ = 0, saved_y_ = 0;
  bool lock_ = false;
  int airfield_distance_ = 0;  // D0 of code 60

  void Record(int hx, int hy) {
    x_ = static_cast<int16_t>(hx);
    y_ = static_cast<int16_t>(hy);
  }
  void Save(int hx, int hy) {
    saved_x_ = static_cast<int16_t>(hx);
    saved_y_ = static_cast<int16_t>(hy);
  }
  static int16_t DirectionValue(int d) { return static_cast<int16_t>(d + 5 > 6 ? d - 1 : d + 5); }
  int16_t DirectionFromCentre(int hx, int hy) const {
    int16_t direction = 0;
    GetHexDirection(x_, y_, static_cast<int16_t>(hx), static_cast<int16_t>(hy), direction);
    return direction;
  }
  void AddToResult(int n) { result_ = static_cast<int16_t>(std::clamp(result_ + n, -32768, 32767)); }

  // The centre step; false when it ends the search.
  bool CentreStep() {
    const bool on_map = OnMap(x_, y_);
    const int cur_nation = Field(cur_unit, UnitField::nation);
    switch (code_) {
      case 1:
        if (on_map && IsGameUnit(cur_unit) && Field(cur_unit, UnitField::surface_or_air) == 1)
          AnyUnitInChain(air_stack(x_, y_), [&](int u) {
            if (AtWar(Field(u, UnitField::nation), cur_nation) == 1) ++count_;
            return false;
          });
        break;
      case 6: {
        if (!on_map) break;
        const int u = FirstInChain(ground_stack(x_, y_), [&](int v) {
          return Field(v, UnitField::clss) == kNavalTransportClass && AlliedUnit(v, cur_nation) &&
                 Field(v, UnitField::mounted_on) == 0 && Field(v, UnitField::moved) == 0 && Field(v, UnitField::trans2) == 0;
        });
        if (u != 0) {
          out_ = static_cast<int16_t>(u);
          result_ = 1;
          MarkMaze(x_, y_);
        }
        break;
      }
      case 42:
        if (on_map && control_map(x_, y_, 0) != 0) result_ = 2;
        break;
      case 45:
        StartRouteField(MazeKind::none);
        break;
      case 47:
        if (!on_map) break;
        AnyUnitInChain(ground_stack(x_, y_), [&](int u) {
          if (EmptyRailTransportOfSide(u)) result_ = static_cast<int16_t>(u);
          return false;
        });
        if (result_ > 0) return false;
        break;
      case 48:
        if (on_map && FirstInChain(ground_stack(x_, y_), EmptyRailTransportOfSide) != 0) MarkMaze(x_, y_);
        break;
      case 53: {
        int16_t ex = x_, ey = y_, distance = 0, radius = 12, unit = 0;
        FindEnemyAtOrNearHex(ex, ey, distance, radius, unit);
        best_ = distance;
        break;
      }
      case 56:
        best_ = on_map ? MazeAt(x_, y_) : 0;
        break;
      case 57:
        if (on_map && Terrain(x_, y_) == kAirfield) {
          result_ = 1;
          return false;
        }
        break;
      case 60: {
        int16_t airfield = 0;
        airfield_distance_ = NearestOwnAirfield(x_, y_, airfield);
        break;
      }
      case 40:
        best_ = 255;
        break;
      default:
        break;
    }
    return true;
  }

  void EndStep() {
    if (code_ == 1) result_ = static_cast<int16_t>(count_);
    if ((code_ == 51 || code_ == 52) && result_ > 0) Record(saved_x_, saved_y_);
  }

  // Examines one ring hex; true when the search stops.
  bool Examine(int hx, int hy, int d, int r) {
    const int terrain = Terrain(hx, hy);
    const int cur_nation = Field(cur_unit, UnitField::nation);
    switch (code_) {
      case 0: {
        if (Top(hx, hy) != 0) return false;
        const int mode = Field(cur_unit, UnitField::move_mode);
        bool enters = false;
        if (mode == kAirMode)
          enters = true;
        else if (mode == kNavalMode)
          enters = terrain == kSea || terrain == kPort;
        else
          enters = MoveCost(terrain, mode, 0) != kImpassableCost;
        if (!enters) return false;
        result_ = 1;
        Record(hx, hy);
        return true;
      }
      case 1:
      case 63: {
        // 63 looks at the ground stack whatever layer is active.
        const int top = code_ == 63 ? GroundTop(hx, hy) : Top(hx, hy);
        if (top == 0 || !HostileUnit(top)) return false;
        result_ = 1;
        ++count_;
        out_ = DirectionValue(d);
        Record(hx, hy);
        return false;
      }
      case 2:
      case 43: {
        if (terrain == kSea || IsRiver(terrain)) return false;
        const int top = Top(hx, hy);
        bool free = top == 0 || (AlliedUnit(top, current_nation) && Fits(StackSum(hx, hy)));
        if (code_ == 43 && !free && top != 0 && AlliedUnit(top, current_nation) && Field(top, UnitField::moved) == 0)
          free = true;
        if (!free || ZoneAt(Field(cur_unit, UnitField::surface_or_air), hx, hy) != 0) return false;
        out_ = DirectionFromCentre(hx, hy);
        result_ = 1;
        Record(hx, hy);
        return true;
      }
      case 3:
        if (MazeAt(hx, hy) != 1) return false;
        result_ = 1;
        Record(hx, hy);
        return true;
      case 4: {
        // The hex's own ground condition, read into a local: the map's, saved with the game, stays.
        const int condition = GroundConditionAt(hx, hy);
        if (terrain != 12 || MoveCost(12, Field(cur_unit, UnitField::move_mode), condition) == kImpassableCost)
          return false;
        // Each hex is judged by its own stack: one of another side leaves no room at all.
        const int top = GroundTop(hx, hy);
        const int s = top != 0 && !OfCurrentSide(top) ? 255 : StackSum(hx, hy);
        if (!Fits(s)) return false;
        result_ = 1;
        Record(hx, hy);
        return true;
      }
      case 5: {
        if (!DryLand(terrain) || GroundZone(hx, hy) != 0 || HasAdjacentRiverHex(static_cast<int16_t>(hx), static_cast<int16_t>(hy)) != 0)
          return false;
        // Each hex is judged by the strength of its own units that have moved.
        int s = 0;
        AnyUnitInChain(ground_stack(hx, hy), [&](int u) {
          if (Field(u, UnitField::moved) == 1) s += Field(u, UnitField::strength);
          return false;
        });
        if (!Fits(s)) return false;
        result_ = 1;
        Record(hx, hy);
        out_ = DirectionValue(d);
        const int top = GroundTop(hx, hy);
        return top != 0 && OfCurrentSide(top);
      }
      case 6: {
        auto transport = [&](int nation) {
          return [nation](int u) {
            return Field(u, UnitField::clss) == kNavalTransportClass && AlliedUnit(u, nation) &&
                   Field(u, UnitField::trans2) == 0 && Field(u, UnitField::moved) == 0;
          };
        };
        int u = FirstInChain(ground_stack(hx, hy), transport(cur_nation));
        if (u == 0 && result_ == 0) u = FirstInChain(air_stack(hx, hy), transport(current_nation));
        if (u == 0) return false;
        out_ = static_cast<int16_t>(u);
        result_ = 1;
        return false;
      }
      case 7: {
        const int top = GroundTop(hx, hy);
        if (top != 0 && AlliedUnit(top, current_nation) && Field(top, UnitField::clss) != kDepotClass) AddToResult(1);
        return false;
      }
      case 40: {
        if (terrain != kPort && terrain != kSea) return false;
        const int top = GroundTop(hx, hy);
        if (top == 0) {
          result_ = 1;
          Record(hx, hy);
          out_ = DirectionValue(d);
          return true;
        }
        const int s = StackSum(hx, hy);
        if (AlliedUnit(top, current_nation) && s < best_) {
          best_ = s;
          result_ = 1;
          Record(hx, hy);
          out_ = DirectionValue(d);
        }
        return false;
      }
      case 41: {
        if (terrain == kSea) return false;
        const int top = Top(hx, hy);
        if (top == 0 || !AlliedUnit(top, current_nation)) return false;
        const int s = StackSum(hx, hy);
        if (!Fits(s) || (GroundZone(hx, hy) != 0 && s <= best_)) return false;
        out_ = DirectionFromCentre(hx, hy);
        result_ = static_cast<int16_t>(top);
        Record(hx, hy);
        best_ = s;
        return false;
      }
      case 42:
        ScorePosition(hx, hy, terrain);
        return false;
      case 44: {
        const int v = MazeAt(hx, hy);
        if (v < 0 || v > range_limit) return false;
        result_ = 1;
        Record(hx, hy);
        return true;
      }
      case 45:
        if (Naval_Transport == 0) {
          if (terrain == kPort || (terrain == kSea && GroundTop(hx, hy) == 0)) {
            MarkMaze(hx, hy);
            result_ = 1;
          }
        } else if (Naval_Transport == 1) {
          auto transport = [](int u) {
            return Field(u, UnitField::clss) == kNavalTransportClass && AlliedUnit(u, current_nation) &&
                   Field(u, UnitField::trans2) == 0 && Field(u, UnitField::moved) == 0;
          };
          int u = FirstInChain(ground_stack(hx, hy), transport);
          if (u == 0 && MazeAt(hx, hy) == 0) u = FirstInChain(air_stack(hx, hy), transport);
          if (u != 0) {
            out_ = static_cast<int16_t>(u);
            result_ = 1;
            MarkMaze(hx, hy);
          }
        }
        return false;
      case 46:
        if (control_map(hx, hy, 1) > 1) AddToResult(1);
        return false;
      case 47:
        // Unlike the centre, a ring hex offers a rail transport of the side whether or not it is loaded.
        AnyUnitInChain(ground_stack(hx, hy), [&](int u) {
          if (Field(u, UnitField::move_mode) == kRailMode && Field(u, UnitField::clss) == kRailTransportClass &&
              Field(u, UnitField::side) == current_side)
            result_ = static_cast<int16_t>(u);
          return false;
        });
        return result_ >= 1;
      case 48:
        if (FirstInChain(ground_stack(hx, hy), EmptyRailTransportOfSide) != 0) MarkMaze(hx, hy);
        return false;
      case 49: {
        const int top = Top(hx, hy);
        const bool empty = top == 0 || (OfCurrentSide(top) && Naval_Air_Rules == 1);
        if (!empty) return false;
        const int v = SumFriendlyValueAround(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
        if (v < best_) return false;
        best_ = v;
        result_ = 1;
        Record(hx, hy);
        return false;
      }
      case 50:
        if (control_map(hx, hy, 1) == 0 || GroundTop(hx, hy) != 0) return false;
        result_ = 1;
        Record(hx, hy);
        return true;
      case 51:
        NextToArtillery(hx, hy, terrain);
        return false;
      case 52:
        return AwayFromEnemy(hx, hy, terrain, d);
      case 53: {
        if (!DryLand(terrain) || GroundZone(hx, hy) != 0 || HasAdjacentRiverHex(static_cast<int16_t>(hx), static_cast<int16_t>(hy)) != 0)
          return false;
        if (GroundTop(hx, hy) != 0) {
          const int held = OnMap(x_, y_) ? GroundTop(x_, y_) : 0;
          if (held == 0 || !OfCurrentSide(held) || Field(held, UnitField::moved) != 0) return false;
        } else {
          int16_t ex = static_cast<int16_t>(hx), ey = static_cast<int16_t>(hy), distance = 0, radius = 12, unit = 0;
          FindEnemyAtOrNearHex(ex, ey, distance, radius, unit);
          if (distance < best_) return false;
          best_ = distance;
        }
        result_ = 1;
        Record(hx, hy);
        return false;
      }
      case 54: {
        const int cost = MoveCost(terrain, MoveMode::tracked, 0);
        if (terrain == kSea || cost == kImpassableCost) return false;
        result_ = 1;
        Record(hx, hy);
        return cost != kAllRemainingCost;
      }
      case 55:
        if (!LandUnitMayEnter(hx, hy)) return false;
        result_ = 1;
        Record(hx, hy);
        if (control_map(hx, hy, 1) != 0 && computer_busy == -1) return true;
        if (computer_busy == 0) MarkMaze(hx, hy);
        return r > 1;
      case 56: {
        const int v = MazeAt(hx, hy);
        if (GroundTop(hx, hy) != 0 || v <= best_) return false;
        Record(hx, hy);
        best_ = v;
        if (v > 0) result_ = 1;
        return false;
      }
      case 57:
        if (terrain != kAirfield) return false;
        result_ = 1;
        return true;
      case 60:
        return SafeForAircraft(hx, hy);
      case 61:
        if (terrain != kSea || GroundTop(hx, hy) != 0) return false;
        result_ = 1;
        Record(hx, hy);
        out_ = DirectionValue(d);
        return true;
      case 62: {
        if (AnyUnitInChain(air_stack(hx, hy), HostileUnit)) return false;
        if (EnemyFireAgainstUnitAt(static_cast<int16_t>(hx), static_cast<int16_t>(hy), cur_unit, 6) != 0) return false;
        const int distance = HexDistance(hx, hy, Field(cur_unit, UnitField::mapx), Field(cur_unit, UnitField::mapy));
        if (distance > best_) return false;
        best_ = distance;
        result_ = 1;
        Record(hx, hy);
        return false;
      }
      case 64:
        if (LandUnitMayEnter(hx, hy)) AddToResult(1);
        return false;
      case 65:
        AnyUnitInChain(ground_stack(hx, hy), [&](int u) {
          const int nation = Field(u, UnitField::nation);
          if (nation >= 0 && nation <= NationRecord.side.Upper() && NationRecord.side(nation) == current_side &&
              Field(u, UnitField::full_strength) > 5 && Field(u, UnitField::strength) < 10 && Field(u, UnitField::moved) > 0)
            AddToResult(1);
          return false;
        });
        return false;
      case 66: {
        if (terrain == kSea || GroundTop(hx, hy) != 0) return false;
        bool allowed = !IsRiver(terrain) || GroundZone(hx, hy) == 0;
        if (!allowed) {
          int16_t count = 0, unit = 0;
          FindFriendlyUnitOfClassNear(static_cast<int16_t>(hx), static_cast<int16_t>(hy), 1, kArtilleryClass, count, unit);
          allowed = unit != 0;
        }
        if (!allowed) return false;
        result_ = 1;
        Record(hx, hy);
        return result_ >= 1;
      }
      case 67:
        if (terrain != kSea) AddToResult(1);
        return false;
      case 69:
        if (!DryLand(terrain) || GroundTop(hx, hy) != 0) return false;
        result_ = 1;
        return true;
      default:
        if (code_ >= 20 && code_ <= 37) {
          const int wanted = code_ - 20;
          const int u = FirstInChain(ground_stack(hx, hy), [&](int v) {
            return Field(v, UnitField::clss) == wanted && AlliedUnit(v, cur_nation);
          });
          if (u != 0) result_ = static_cast<int16_t>(u);
        }
        return false;
    }
  }

  // Code 42: how good a position the centre is, from what stands around it.
  void ScorePosition(int hx, int hy, int terrain) {
    int f = GroundTop(hx, hy);
    if (f != 0 && f == cur_unit) f = Field(f, UnitField::next_unit);
    if (!IsGameUnit(f)) f = 0;
    const bool zone = GroundZone(hx, hy) != 0;
    int score = 0;
    if (f == 0) {
      if (terrain != kSea) score -= 1;
      if (zone) score -= 12;
    } else if (AlliedUnit(f, current_nation)) {
      if (zone) score += Field(f, UnitField::moved) == 1 ? 4 : 1;
      if (f != cur_unit) {
        score += Field(f, UnitField::cmdr) == cur_unit ? 11 : 1;
        if (Field(f, UnitField::moved) > 0) score += 1;
        if (Field(f, UnitField::fired) > 0) score += 1;
        if (OnMap(x_, y_) && IsRiver(Terrain(x_, y_))) score -= 1;
        if (IsRiver(terrain)) score += 1;
      }
    } else {
      score -= 12;
    }
    AddToResult(score);
  }

  // Code 51: next to own artillery, as near the enemy as can be.
  void NextToArtillery(int hx, int hy, int terrain) {
    if (terrain == kSea || IsRiver(terrain) || terrain == 15 || terrain == 16 || GroundTop(hx, hy) != 0) return;
    int16_t distance = 0, max_distance = 1, artillery_class = kArtilleryClass, artillery = 0;
    FindNearestFriendOfClass(static_cast<int16_t>(hx), static_cast<int16_t>(hy), distance, max_distance, artillery_class,
                             artillery);
    const bool beside_artillery = distance == 1 && artillery != 0;
    int16_t ex = static_cast<int16_t>(hx), ey = static_cast<int16_t>(hy), enemy = 0, radius = 12, unit = 0;
    FindEnemyAtOrNearHex(ex, ey, enemy, radius, unit);
    if (enemy == -1) {
      Save(hx, hy);
      best_ = 12;
      result_ = 1;
      return;
    }
    if (lock_) return;
    if (enemy < best_ || best_ == 0) {
      Save(hx, hy);
      best_ = enemy;
      result_ = 1;
    }
    if (beside_artillery) {
      Save(hx, hy);
      best_ = enemy;
      result_ = 1;
      lock_ = true;
    }
  }

  // Code 52: away from the enemy, or beside own artillery; true when the search stops.
  bool AwayFromEnemy(int hx, int hy, int terrain, int d) {
    if (terrain == kSea || IsRiver(terrain) || terrain == 15 || terrain == 16 || GroundTop(hx, hy) != 0) return false;
    const int16_t kept_unit = cur_unit;
    cur_unit = 0;
    int16_t count = 0, artillery = 0;
    FindFriendlyUnitOfClassNear(static_cast<int16_t>(hx), static_cast<int16_t>(hy), 1, kArtilleryClass, count, artillery);
    cur_unit = kept_unit;
    if (artillery != 0) {
      Save(hx, hy);
      result_ = 1;
      out_ = static_cast<int16_t>(d);
      return true;
    }
    int16_t ex = static_cast<int16_t>(hx), ey = static_cast<int16_t>(hy), enemy = 0, radius = 26, unit = 0;
    FindEnemyAtOrNearHex(ex, ey, enemy, radius, unit);
    if (enemy >= 0 && enemy < best_) return false;
    if (control_map(hx, hy, 1) < control_map(saved_x_, saved_y_, 1)) return false;
    Save(hx, hy);
    best_ = enemy;
    result_ = 1;
    out_ = static_cast<int16_t>(d);
    return enemy == -1;
  }

  // Code 60: a hex where an aircraft is safe from anti-aircraft fire near its base.
  bool SafeForAircraft(int hx, int hy) {
    int base = airfield_distance_;
    if (base <= 2) {
      int16_t airfield = 0;
      base = NearestOwnAirfield(static_cast<int16_t>(hx), static_cast<int16_t>(hy), airfield);
    }
    const int fire = EnemyFireAgainstUnitAt(static_cast<int16_t>(hx), static_cast<int16_t>(hy), cur_unit, 5);
    if (air_stack(hx, hy) == 0 && fire == 0) {
      result_ = 1;
      Record(hx, hy);
      return base < 2;
    }
    if (fire <= kSafeFireLimit) {
      Record(hx, hy);
      result_ = static_cast<int16_t>(fire > 0 ? fire : 1);
    }
    return false;
  }
};

}  // namespace

void FindHexByCondition(int16_t& x, int16_t& y, int16_t radius, int16_t condition, int16_t& value,
                        int16_t& found) {
  Search(x, y, radius, condition, value, found).Run();
}
