#include "game/turns/war_and_sides.h"

#include <algorithm>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/carrier_lists.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/fire/unit_elimination.h"
#include "game/movement/zones_of_control.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/diplomatic_events.h"
#include "game/turns/history_log.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {
// The highest nation number every political table holds (nation_count for tables made together).
int NationsHeld() {
  return std::min({static_cast<int>(nation_count), war_matrix.Upper(1), war_matrix.Upper(2), alliance_matrix.Upper(1),
                   alliance_matrix.Upper(2), treaty_until_turn.Upper(1), treaty_until_turn.Upper(2),
                   NationRecord.side.Upper(1)});
}
bool IsHeldNation(int n) { return n >= 0 && n <= NationsHeld(); }

int Side(int n) { return NationRecord.side(n); }

// Both entries of a pair.
void SetWar(int a, int b, uint8_t value) { war_matrix(a, b) = war_matrix(b, a) = value; }
void SetAlliance(int a, int b, uint8_t value) { alliance_matrix(a, b) = alliance_matrix(b, a) = value; }
void ClearTreaty(int a, int b) { treaty_until_turn(a, b) = treaty_until_turn(b, a) = 0; }
// Changes x's standing toward y, kept within 16 bits (the relations are read from the scenario's file).
void AddToRelation(int x, int y, int change) {
  if (x <= relations.Upper(1) && y <= relations.Upper(2)) relations(x, y) = ClampToInt16(relations(x, y) + change);
}

bool SidePlayedByComputer(int side) {
  return side >= 0 && side <= SideRecord.computer.Upper(1) && SideRecord.computer(side) != 0;
}

std::string SideName(int side) {
  return side >= 0 && side <= SideRecord.name.Upper(1) ? SideRecord.name(side) : std::string();
}

// The declaration as the message window shows it.
std::string DeclarationLine(int a, int b) {
  const std::string& declarer = NationRecord.name(a);
  const std::string& target = NationRecord.name(b);
  if (turn == 0) return declarer + " has Occupied " + target;
  if (NationRecord.production(a) <= 0) return declarer + " revolts against " + target + " !";
  return declarer + " Declares War on " + target;
}

// Shows the declaration: for a moment when the computer plays the side to move, otherwise until the
// player closes the message window.
void ShowDeclaration(const std::string& line) {
  Form12->Label2->SetCaption(line);
  if (SidePlayedByComputer(current_side)) {
    Form12->Show();
    Form12->Refresh();
    dialog_kind = 255;
    PauseMilliseconds(2000);
    dialog_kind = 0;
    Form12.Unload();
  } else {
    PauseMilliseconds(1000);
    Form12->Show(vbModal);
  }
}

void RebuildZonesFor(int nation) {
  current_nation = static_cast<int16_t>(nation);
  BuildZoneOfControlMap();
}
}  // namespace

int16_t AllianceSideCount() { return ClampToInt16(static_cast<long long>(side_count) - nation_count); }

bool StandsOnOwnSide(int n) {
  if (n < 1 || n > NationRecord.side.Upper(1)) return false;
  return Side(n) >= 1 && Side(n) == AllianceSideCount() + n;
}

void DeclareWar(int16_t a, int16_t b) {
  if (!IsHeldNation(a) || !IsHeldNation(b)) return;
  const int nations = NationsHeld();
  const int16_t kept_nation = current_nation;
  const int alliance_sides = AllianceSideCount();
  const bool person_leads = NationRecord.political_leader(a) == 0;

  if (person_leads && treaty_until_turn(a, b) > turn) NationRecord.treaty_broken_bonus(b) = 1;
  ClearTreaty(a, b);
  SetWar(a, b, 1);

  // A person leading the declarer's politics brings the declarer's whole alliance side into the war.
  if (person_leads && Side(a) <= alliance_sides) {
    const int side = Side(a);
    for (int i = 1; i <= nations; ++i) {
      if (i == b || Side(i) != side) continue;
      if (alliance_matrix(b, i) != 0) RecordDiplomaticEvent(static_cast<int16_t>(i), b, kBreaksAlliance);
      SetAlliance(b, i, 0);
      if (war_matrix(b, i) == 0) RecordDiplomaticEvent(static_cast<int16_t>(i), b, kDeclaresWar);
      SetWar(b, i, 1);
      ClearTreaty(b, i);
    }
  }

  // A declaration on a side-mate is a revolt: the declarer leaves for its own side.
  if (Side(a) == Side(b)) {
    const int side = Side(a);
    for (int i = 1; i <= nations; ++i)
      if (Side(i) == side) SetAlliance(a, i, 0);
    // The own side must be a side the tables hold; a number past them (or past a byte) is refused
    // rather than wrapped onto some other side, and the declarer stays where it was.
    const int own_side = alliance_sides + a;
    if (own_side >= 1 && own_side <= std::min<int>(side_count, 255) && own_side <= SideRecord.name.Upper(1)) {
      NationRecord.side(a) = static_cast<uint8_t>(own_side);
      JoinNationToSide(a);
    }
  }

  if (a > 0) {
    const std::string line = DeclarationLine(a, b);
    for (int i = 1; i <= nations; ++i) {
      // A declarer whose revolt was refused still stands on the target's side: it is not its own enemy.
      if (Side(i) != Side(b) || i == a) continue;
      if (war_matrix(i, a) == 0) RecordDiplomaticEvent(a, static_cast<int16_t>(i), kDeclaresWar);
      SetWar(i, a, 1);
      if (alliance_matrix(a, i) != 0) RecordDiplomaticEvent(a, static_cast<int16_t>(i), kBreaksAlliance);
      SetAlliance(a, i, 0);
      ClearTreaty(i, a);
    }
    if (dialog_kind != 99) ShowDeclaration(line);
  }

  for (int i = 1; i <= nations; ++i) {
    if (war_matrix(i, b) != 1 || Side(i) == Side(a)) continue;
    const int die = static_cast<int>(Int(6 * Rnd())) + 1;
    AddToRelation(i, a, -die);
  }

  if (Side(a) == current_side) RebuildZonesFor(a);
  if (Side(b) == current_side) RebuildZonesFor(b);

  // An alliance-side nation attacking a nation that stands alone raises that nation's regard for the
  // other alliance sides it is not at war with.
  if (Side(a) <= alliance_sides && Side(b) > alliance_sides) {
    for (int i = 1; i <= nations; ++i) {
      if (Side(i) < 1 || Side(i) > alliance_sides || Side(i) == Side(a) || war_matrix(b, i) != 0) continue;
      AddToRelation(b, i, 1);
    }
  }

  unit_info_shown = 0;
  current_nation = kept_nation;
}

void JoinNationToSide(int16_t n) {
  if (n < 1 || !IsHeldNation(n)) return;
  const int nations = NationsHeld();
  const int side = Side(n);
  const int alliance_sides = AllianceSideCount();

  AppendQuotedLine(TempLogPath(), NationRecord.name(n) + " joins the " + SideName(side));

  for (int i = 1; i <= nations; ++i)
    if (Side(i) == side) SetWar(n, i, 0);

  if (!SidePlayedByComputer(side) && Prestige_Production == 1) {
    NationRecord.production_points(n) = ClampToInt32(static_cast<long long>(NationRecord.production_points(n)) +
                                                     NationRecord.reserve_budget(n) + NationRecord.air_budget(n) +
                                                     NationRecord.naval_budget(n));
    NationRecord.reserve_budget(n) = NationRecord.air_budget(n) = NationRecord.naval_budget(n) = 0;
  }

  // A nation drawn in its side's colours takes the colours of its new side; one with a row of its own
  // keeps it.
  const int old_row = NationRecord.tile_id(n);
  if (old_row <= 2 * alliance_sides) {
    NationRecord.tile_id(n) = ClampToInt16(2 * side);
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::nation) == n && unit_equipment(0, u) == old_row)
        unit_equipment(0, u) = NationRecord.tile_id(n);
  }

  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::nation) == n) unit_table(u, UnitField::side) = static_cast<int16_t>(side);
  for (int k = 1; k <= airfield_count; ++k) {
    const int x = airfields(k, AirfieldField::x), y = airfields(k, AirfieldField::y);
    if (x >= 0 && y >= 0 && x <= control_map.Upper(1) && y <= control_map.Upper(2) && control_map(x, y, 0) == n)
      airfields(k, AirfieldField::side) = static_cast<int16_t>(side);
  }
  ListSideAirfields();
  ListFriendlyCarriers();
  for (int k = 1; k <= objective_count; ++k)
    if (objectives(k, ObjectiveField::owner) == n) objectives(k, ObjectiveField::owner_side) = static_cast<int16_t>(side);

  // The side's wars become the nation's.
  for (int j = 1; j <= nations; ++j) {
    if (j == n || Side(j) != side) continue;
    for (int k = 1; k <= nations; ++k) {
      if (war_matrix(j, k) != 1) continue;
      if (war_matrix(n, k) == 0) RecordDiplomaticEvent(n, static_cast<int16_t>(k), kDeclaresWar);
      SetWar(n, k, 1);
      if (alliance_matrix(n, k) != 0) RecordDiplomaticEvent(n, static_cast<int16_t>(k), kBreaksAlliance);
      SetAlliance(n, k, 0);
    }
  }
  // The nation's wars become the side's.
  for (int j = 1; j <= nations; ++j) {
    if (war_matrix(j, n) != 1) continue;
    for (int k = 1; k <= nations; ++k) {
      if (Side(k) != side) continue;
      SetWar(j, k, 1);
      SetAlliance(j, k, 0);
    }
  }
  // Alliance inside the side.
  for (int j = 1; j <= nations; ++j) {
    if (Side(j) != side) continue;
    if (alliance_matrix(n, j) == 0 && turn > 0 && j != n) {
      RecordDiplomaticEvent(n, static_cast<int16_t>(j), kAlliesWith);
      RecordDiplomaticEvent(static_cast<int16_t>(j), n, kAlliesWith);
    }
    SetAlliance(n, j, 1);
    SetWar(n, j, 0);
  }

  // A nation joining an alliance side brings the transports of its own side into the side's pools.
  const int own_side = alliance_sides + n;
  if (side != own_side && own_side >= 0 && own_side <= SideRecord.naval_transport_owned.Upper(1) &&
      side >= 0 && side <= SideRecord.naval_transport_owned.Upper(1)) {
    for (VbTable<int16_t>* pool : {&SideRecord.naval_transport_owned, &SideRecord.naval_transport_used,
                                   &SideRecord.air_transport_owned, &SideRecord.air_transport_used})
      (*pool)(side) = ClampToInt16((*pool)(side) + (*pool)(own_side));
  }
}

void SetWarBetweenSides() {
  const int nations = NationsHeld();
  // A neutral or a nation standing on its own side, and a nation out of play, are not drawn in: they
  // go to war only when someone declares it.
  auto DrawnIn = [](int n) { return Side(n) != 0 && !StandsOnOwnSide(n); };
  for (int i = 1; i <= nations; ++i) {
    if (!DrawnIn(i)) continue;
    for (int j = 1; j <= nations; ++j) {
      if (!DrawnIn(j) || Side(i) == Side(j)) continue;
      if (war_matrix(i, j) == 0 && alliance_matrix(i, j) == 0) war_matrix(i, j) = 1;
    }
  }
}

void EnterNeutralTerritory(int16_t& u, int16_t q) {
  const int16_t x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
  if (x >= 0 && y >= 0 && x <= recon_map.Upper(2) && y <= recon_map.Upper(3)) recon_map(0, x, y) = 1;
  ShowHexOnMaps(x, y);
  const std::string name = IsHeldNation(q) ? NationRecord.name(q) : std::string();
  message_text = "Unit # " + PlainNumber(u) + " is in Neutral territory.\rDo you want to declare war on " + name +
                 " ?\rUnit will be interned if answer is NO.";
  dialog_kind = kYesNoQuestionKind;
  dialog_answer = 0;
  Form13->Show(vbModal);
  if (dialog_answer != 0)
    DeclareWar(unit_table(u, UnitField::nation), q);
  else
    EliminateUnit(u);
  dialog_kind = 0;
}
