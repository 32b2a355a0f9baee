#include "game/turns/leader_check.h"

#include <cstdlib>

#include "game/commands/game_messages.h"
#include "game/commands/show_hex.h"
#include "game/computer/equipment_choice.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/mounting.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/purchase_lists.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

int RollDie() { return static_cast<int>(Int(Rnd() * 6) + 1); }

// The name of the side that unit u's nation moves with ("" when the nation or side is outside the tables).
std::string SideNameOfNation(int nation) {
  if (nation < 0 || nation > NationRecord.side.Upper()) return {};
  const int side = NationRecord.side(nation);
  return side >= 0 && side <= SideRecord.name.Upper() ? SideRecord.name(side) : std::string();
}

// Heroic: a leader's morale rises to at least 9 and his leadership to at least -1.
void MakeHeroic(int16_t u) {
  unit_table(u, UnitField::mission) = 201;
  if (unit_equipment(10, u) < 9) unit_equipment(10, u) = 9;
  if (unit_table(u, UnitField::leadership) >= 0) unit_table(u, UnitField::leadership) = -1;
}

// A single-man unit of the nation's leader equipment in u's hex: a hero with soft attack 1, range 1 and
// morale 9. Without leader equipment to buy it is made of u's own equipment.
void CreateSingleManUnit(int16_t u) {
  const int16_t nation = unit_table(u, UnitField::nation);
  LoadPurchaseEquipmentList(0, nation);
  int16_t row = 0, leader_class = 20, equipment = 0, best = 0, cost = 0;
  ChooseEquipmentOfCategory(row, leader_class, equipment, best, cost);
  if (equipment <= 0) equipment = unit_table(u, UnitField::uRec);
  unit_table(0, UnitField::side) = unit_table(u, UnitField::side);
  unit_table(0, UnitField::nation) = nation;
  unit_table(0, UnitField::uRec) = equipment;
  unit_table(0, UnitField::clss) = 0;
  // The hero is the battle's making, not a purchase: it costs its nation nothing.
  CreateUnitForRules(0, equipment, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), 1);
  const int16_t hero = cur_unit;
  unit_table(hero, UnitField::clss) = 0;
  unit_equipment(2, hero) = 1;
  unit_equipment(13, hero) = 1;
  unit_table(hero, UnitField::weapon_range) = 1;
  unit_equipment(10, hero) = 9;
}

// Battle Hardened: the leader's morale and leadership move one step up the ladder; false when his
// morale lies outside 6 to 10.
bool HardenLeader(int16_t u) {
  int16_t& morale = unit_equipment(10, u);
  int16_t& leadership = unit_table(u, UnitField::leadership);
  switch (morale) {
    case 6:
      morale = 7;
      leadership = 0;
      return true;
    case 7:
      morale = 8;
      return true;
    case 8:
      if (leadership == 0) leadership = -1;
      else morale = 9;
      return true;
    case 9:
      if (leadership == -1) leadership = -2;
      else morale = 10;
      return true;
    case 10:
      if (leadership == -2) leadership = -3;
      return true;
    default:
      return false;
  }
}

}  // namespace

int HeatOfBattleModifier(int16_t u) {
  const int nation = unit_table(u, UnitField::nation);
  const int animation = unit_equipment(25, u);
  const std::string side_name = SideNameOfNation(nation);
  int d = 0;
  if (nation == 23) --d;
  if (nation == 6) --d;
  if (animation == 5) --d;
  if (unit_table(u, UnitField::morale_state) == 2) ++d;
  if (unit_table(u, UnitField::exp) < 100) ++d;
  if (nation == 7) ++d;
  if (animation == 8) ++d;
  if (nation == 20) d += 2;
  if (side_name == "Allies" && nation != 7 && nation != 10 && nation != 20 && nation != 23) d += 2;
  if (side_name == "Axis" && nation != 6 && nation != 8 && nation != 13) d += 3;
  if (nation == 13) d += 3;
  if (nation == 53) d += 4;
  return d;
}

std::string LeaderRating(int morale, int leadership) {
  return PlainNumber(morale) + (leadership > 0 ? "+" : "-") + PlainNumber(std::abs(leadership));
}

void CheckLeaderAfterBattle(int16_t u) {
  ShowHexOnMaps(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
  const int16_t remembered = cur_unit;
  const int first = RollDie();
  const int dr = first + RollDie() + HeatOfBattleModifier(u);
  const bool leader = unit_table(u, UnitField::clss) == 20;
  if (dr <= 5) {
    if (leader) MakeHeroic(u);
    else CreateSingleManUnit(u);
  }
  if (dr >= 5 && dr <= 8) {
    unit_table(u, UnitField::mission) = 200;
    if (leader) {
      if (HardenLeader(u)) {
        ShowGameMessage(LeaderRating(unit_equipment(10, u), unit_table(u, UnitField::leadership)) + "Leader\r");
      } else {
        MsgBox("leader heat of battle");
      }
    } else if (unit_equipment(10, u) < 8) {
      ++unit_equipment(10, u);
    }
  }
  cur_unit = remembered;
}
