#include "game/turns/leader_phase.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/unit_tasks.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/fire/fire_missions.h"
#include "game/fire/fire_results.h"
#include "game/fire/small_arms_table.h"
#include "game/mapview/map_view.h"
#include "game/mapview/view_redraws.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/leader_check.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int16_t kInfantryClass = 0;
constexpr int16_t kLeaderClass = 20;
constexpr int kLegMoveMode = MoveMode::leg;
// Words of a unit's own equipment copy.
constexpr int kMoraleWord = 10;
constexpr int kMoveModeWord = 16;
constexpr int kMoveRateWord = 17;
constexpr int kIconWord = 23;
// The icon of a broken unit, which rallying gives back.
constexpr int16_t kBrokenIcon = 424;
// Infantry factors one foot leader commands.
constexpr int kFactorsPerLeader = 12;
// The most leaders the ladder's rows hold.
constexpr int kLadderRows = 6;
constexpr int16_t kPinned = 1, kBroken = 2, kBrokenDm = 3;
constexpr int16_t kOutOfCommand = 7;
constexpr int16_t kFinished = 9;
// A nation whose poor morale makes its units rally worse.
constexpr int kPoorMoraleNation = 10;

int16_t& Field(int u, int field) { return unit_table(u, field); }

int RollDie() { return static_cast<int>(Int(Rnd() * 6) + 1); }

// Shows a hex to a person who watches the map; the map follows no unit in instant mode.
void FollowHex(int x, int y) {
  if (!InstantMode()) ShowHexOnMaps(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// What the map draws of a unit besides its place: its marks, its status mark, its icon and its counter.
using DrawnFields = std::array<int16_t, 6>;
DrawnFields DrawnFieldsOf(int u) {
  return {Field(u, UnitField::moved), Field(u, UnitField::fired), Field(u, UnitField::ammo),
          Field(u, UnitField::morale_state), Field(u, UnitField::strength), unit_equipment(kIconWord, u)};
}

// Where the map showed unit u's hex (x, y) before the phase changed what it draws of the unit (`shown`),
// the hex is drawn again at once: a later show may not reach it.
void RedrawIfChanged(int u, int x, int y, const DrawnFields& shown) {
  if (DrawnFieldsOf(u) != shown && Form1.Loaded() && BackBuffersExist())
    RedrawHex(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// True when the side to move is played by a person, whose map shows the hexes the phase walks.
bool PersonPlaysSide() {
  return current_side >= 0 && current_side <= SideRecord.computer.Upper() && SideRecord.computer(current_side) == 0;
}

bool OnMapWithStrength(int u) { return Field(u, UnitField::status) >= 0 && Field(u, UnitField::strength) > 0; }

// The level a two-dice roll lifts a leader to (-1: the lowest moves to level 7).
int LevelOfRoll(int roll) {
  switch (roll) {
    case 2: return 6;
    case 3: return 5;
    case 4: return 4;
    case 5: return 3;
    case 6:
    case 7: return 2;
    case 8:
    case 9: return 1;
    case 10:
    case 11: return 0;
    default: return -1;
  }
}

// The nation's infantry unit on the map nearest hex (x, y), the first at the least distance; 0 when
// none lies closer than the map's width and height together.
int16_t NearestInfantry(int nation, int x, int y) {
  int best = map_max_x + map_max_y;
  int16_t found = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::nation) != nation || Field(u, UnitField::clss) != kInfantryClass || !OnMapWithStrength(u))
      continue;
    const int distance = HexDistance(x, y, Field(u, UnitField::mapx), Field(u, UnitField::mapy));
    if (distance < best) {
      best = distance;
      found = static_cast<int16_t>(u);
    }
  }
  return found;
}

// A world game's infantry of the nation waiting off the loaded window (in world coordinates): the
// first, or 0 when none waits there.
int16_t InfantryOffTheWindow(int nation) {
  if (scenario_type != 2) return 0;
  for (int u = 1; u <= unit_count; ++u)
    if (Field(u, UnitField::nation) == nation && Field(u, UnitField::clss) == kInfantryClass &&
        Field(u, UnitField::status) == -2 && Field(u, UnitField::strength) > 0 && Field(u, UnitField::EnterTurn) <= turn)
      return static_cast<int16_t>(u);
  return 0;
}

// Turn 1: nation n's leaders from its purchase list's leader equipment. No equipment, no leaders.
void GenerateNationLeaders(int16_t n) {
  // The list is the nation's own: what the nation before it could buy is gone.
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(0, n);
  int16_t row = 0, leader_class = kLeaderClass, equipment = 0, best = 0, cost = 0;
  ChooseEquipmentOfCategory(row, leader_class, equipment, best, cost);
  if (equipment <= 0) return;
  const int count = NewLeaderCount(n);
  if (count <= 0) return;
  const int roll = RollDie() + RollDie();
  PlaceNewLeaders(n, equipment, SpreadLeaderLevels(count, roll));
}

void CheckCommand(int16_t u) {
  if (Leader_Command_Control != 1 || !UnitOutOfCommand(u)) return;
  FollowHex(Field(u, UnitField::mapx), Field(u, UnitField::mapy));
  PauseMilliseconds(1000);
  ShowGameMessage("Unit # " + PlainNumber(u) + " is out of command.");
  DoEvents();
  Field(u, UnitField::moved) = kOutOfCommand;
  Field(u, UnitField::moves_used) = Field(u, UnitField::move_rate);
}

// A broken unit tries to rally: two dice plus the leadership of a leader in its hex (2 without one),
// 4 more when it is Broken DM, must not pass its morale. A unit still broken falls back.
void RallyBrokenUnit(int16_t u) {
  int16_t hq = 0;
  FindFriendlyHqInHex(u, hq);
  int modifier = hq != 0 ? Field(hq, UnitField::leadership) : 2;
  const int first = RollDie();
  const int roll = first + RollDie();
  if (roll == 2) CheckLeaderAfterBattle(u);
  if (roll == 12) {
    ShowGameMessage("Lose a factcor");
    ApplyStrengthLoss(u, 1);
  }
  // A unit the lost factor destroyed neither rallies nor retreats.
  if (Field(u, UnitField::strength) <= 0) return;
  int16_t& state = Field(u, UnitField::morale_state);
  if (state == kBrokenDm) modifier += 4;
  const int morale = unit_equipment(kMoraleWord, u);
  if (Field(u, UnitField::nation) == kPoorMoraleNation && morale < 8) modifier -= 8 - morale;
  if (roll + modifier <= morale) {
    state = 0;
    if (unit_equipment(kIconWord, u) == kBrokenIcon && Field(u, UnitField::soft_attack) > 0)
      unit_equipment(kIconWord, u) = Field(u, UnitField::soft_attack);
    FollowHex(Field(u, UnitField::mapx), Field(u, UnitField::mapy));
    cur_unit = u;
    if (Form1.Loaded()) Form1->Combine();
  }
  if (state == kBroken || state == kBrokenDm) {
    Field(u, UnitField::fired) = 1;
    cur_unit = u;
    RetreatUnitToSafety();
    Field(u, UnitField::moved) = 1;
  }
  if (state == kBrokenDm) state = kBroken;
}

// Every unit of the side on the map: its move rate back to its equipment's, command, pins and rallies.
void WalkSideUnits() {
  const bool person = PersonPlaysSide();
  // Whether the map follows the walk (a person's side, not in instant mode).
  const bool followed = person && !InstantMode();
  for (int i = 1; i <= unit_count; ++i) {
    const int16_t u = static_cast<int16_t>(i);
    if (Field(u, UnitField::side) != current_side || !OnMapWithStrength(u) || Field(u, UnitField::EnterTurn) > turn)
      continue;
    cur_unit = u;
    const int16_t x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    if (person) FollowHex(x, y);
    const DrawnFields shown = followed ? DrawnFieldsOf(u) : DrawnFields{};
    if (Field(u, UnitField::move_rate) > unit_equipment(kMoveRateWord, u))
      Field(u, UnitField::move_rate) = unit_equipment(kMoveRateWord, u);
    CheckCommand(u);
    const int16_t state = Field(u, UnitField::morale_state);
    if (state == kPinned) {
      Field(u, UnitField::moved) = kFinished;
      Field(u, UnitField::moves_used) = Field(u, UnitField::move_rate);
    }
    if (state == kBroken || state == kBrokenDm) RallyBrokenUnit(u);
    if (followed) RedrawIfChanged(u, x, y, shown);
  }
}

// Foot units of move rate 1 stacked with a leader in good order move two hexes this turn.
void GiveLeadersMovementBonus() {
  for (int leader = 1; leader <= unit_count; ++leader) {
    if (Field(leader, UnitField::clss) != kLeaderClass || Field(leader, UnitField::side) != current_side ||
        !OnMapWithStrength(leader) || Field(leader, UnitField::EnterTurn) > turn ||
        Field(leader, UnitField::morale_state) != 0)
      continue;
    const int x = Field(leader, UnitField::mapx), y = Field(leader, UnitField::mapy);
    if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) continue;
    AnyUnitInChain(ground_stack(x, y), [](int u) {
      if (Field(u, UnitField::clss) != kLeaderClass && Field(u, UnitField::move_rate) == 1 &&
          unit_equipment(kMoveModeWord, u) == kLegMoveMode && Field(u, UnitField::side) == current_side)
        Field(u, UnitField::move_rate) = 2;
      return false;
    });
  }
}

}  // namespace

LeaderQuality LeaderQualityOfLevel(int level) {
  switch (level) {
    case 1: return {8, 0, true};
    case 2: return {8, -1, false};
    case 3: return {9, -1, false};
    case 4: return {9, -2, false};
    case 5: return {10, -2, false};
    case 6: return {10, -3, false};
    case 7: return {6, 1, false};
    default: return {8, 0, true};
  }
}

int NewLeaderCount(int nation) {
  long long infantry = 0, foot_leaders = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::nation) != nation) continue;
    if (Field(u, UnitField::clss) == kInfantryClass && Field(u, UnitField::strength) > 0)
      infantry += Field(u, UnitField::strength);
    if (Field(u, UnitField::clss) == kLeaderClass && unit_equipment(kMoveModeWord, u) == kLegMoveMode) ++foot_leaders;
  }
  const long long uncommanded = infantry - kFactorsPerLeader * foot_leaders;
  return uncommanded <= 0 ? 0 : static_cast<int>(uncommanded / kFactorsPerLeader + 1);
}

LeaderLevels SpreadLeaderLevels(int count, int roll) {
  LeaderLevels levels{};
  int placed = 0;
  for (int row = 1; row <= kLadderRows && placed < count; ++row)
    for (int level = 1; level <= row && placed < count; ++level) {
      ++levels[static_cast<size_t>(level)];
      ++placed;
    }
  int empty = 0;
  for (int level = 1; level <= kLadderRows && empty == 0; ++level)
    if (levels[static_cast<size_t>(level)] == 0) empty = level;
  if (empty >= 1) {
    --levels[1];
    ++levels[static_cast<size_t>(empty)];
  }
  const int lifted = LevelOfRoll(roll);
  if (lifted > empty) {
    if (empty >= 1) --levels[static_cast<size_t>(empty)];
    ++levels[static_cast<size_t>(lifted)];
  }
  if (lifted == -1) {
    for (int level = 1; level <= kLadderRows; ++level)
      if (levels[static_cast<size_t>(level)] > 0) {
        --levels[static_cast<size_t>(level)];
        ++levels[7];
        break;
      }
  }
  return levels;
}

void PlaceNewLeaders(int16_t nation, int16_t equipment, const LeaderLevels& levels) {
  for (int level = 1; level <= 7; ++level)
    for (int k = 0; k < levels[static_cast<size_t>(level)]; ++k) {
      const int x = static_cast<int>(Int(Rnd() * map_max_x)) + 1;
      const int y = static_cast<int>(Int(Rnd() * map_max_y)) + 1;
      const int16_t beside = NearestInfantry(nation, x, y);
      // In a world game the nation's infantry may all stand outside the loaded window: the leader joins
      // one of them there.
      const int16_t away = beside == 0 ? InfantryOffTheWindow(nation) : 0;
      if (beside == 0 && away == 0) {
        // No infantry to join: the leader has nowhere to stand and is not made.
        MsgBox("Leader Generaation Error");
        continue;
      }
      Field(0, UnitField::side) = current_side;
      Field(0, UnitField::nation) = nation;
      Field(0, UnitField::uRec) = equipment;
      Field(0, UnitField::clss) = kLeaderClass;
      // A leader for troops off the window is made in the window's corner, outside the world, and
      // then waits with them in their world hex.
      const int16_t at_x = away != 0 ? 0 : Field(beside, UnitField::mapx);
      const int16_t at_y = away != 0 ? 0 : Field(beside, UnitField::mapy);
      CreateUnitForRules(0, equipment, at_x, at_y, 1);
      const int16_t leader = cur_unit;
      // The placing showed its hex to a person before its rating and marks were set.
      const DrawnFields placed = DrawnFieldsOf(leader);
      if (away != 0) {
        UnlinkUnitFromHex(leader);
        Field(leader, UnitField::mapx) = Field(away, UnitField::mapx);
        Field(leader, UnitField::mapy) = Field(away, UnitField::mapy);
        Field(leader, UnitField::status) = -2;
      }
      const LeaderQuality quality = LeaderQualityOfLevel(level);
      unit_equipment(kMoraleWord, leader) = quality.morale;
      if (!quality.template_leadership) Field(leader, UnitField::leadership) = quality.leadership;
      WriteUnitName(leader, LeaderRating(quality.morale, Field(leader, UnitField::leadership)) + " Leader");
      ShowGameMessage("Battle Field Promotion\r" + ReadUnitName(leader));
      Field(leader, UnitField::moved) = 0;
      Field(leader, UnitField::moves_used) = 0;
      Field(leader, UnitField::fired) = 0;
      if (away == 0 && PersonPlaysSide()) RedrawIfChanged(leader, at_x, at_y, placed);
    }
}

bool UnitOutOfCommand(int16_t u) {
  const int16_t commander = Field(u, UnitField::cmdr);
  // No commander, or one that is gone (its index may hold a new unit by now): nobody to be out of reach of.
  if (!IsUnit(commander) || Field(commander, UnitField::strength) <= 0) return false;
  int16_t distance = 0;
  DistanceInHexes(Field(u, UnitField::mapx), Field(u, UnitField::mapy), Field(commander, UnitField::mapx),
                  Field(commander, UnitField::mapy), distance);
  return distance > Field(commander, UnitField::weapon_range);
}

void RunLeaderPhase() {
  computer_busy = -1;
  if (turn == 1) {
    const int16_t acting = current_nation, remembered = cur_unit;
    for (int n = 1; n <= nation_count; ++n) {
      if (NationRecord.side(n) != current_side) continue;
      current_nation = static_cast<int16_t>(n);
      GenerateNationLeaders(current_nation);
    }
    current_nation = acting;
    cur_unit = remembered;
  }
  WalkSideUnits();
  StartRouteField(MazeKind::none);
  GiveLeadersMovementBonus();
  LandFireMissions();
  computer_busy = 0;
}
