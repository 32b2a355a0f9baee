#include "game/movement/mounting.h"

#include <algorithm>
#include <string>

#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/tables.h"
#include "game/movement/human_move.h"
#include "game/movement/map_facts.h"
#include "game/movement/move_state.h"
#include "game/purchase/new_unit_placement.h"
#include "game/turns/game_date.h"

namespace {

// Unit classes that carry riders.
constexpr int kInfantry = 0, kTank = 1, kRecon = 2, kGroundTransport = 15, kDepot = 18, kLeader = 20;
// Equipment words that mounting reads.
constexpr int kTargetTypeWord = 9, kMoveModeWord = 16, kTowingWord = 21, kIconWord = 23, kAnimationWord = 25;
constexpr int kPortageCostWord = 36, kWeightWord = 37, kRiderIconWord = 41;
// The animation word of a mount such as horses.
constexpr int kMountMark = 1501;
constexpr int kLegMode = MoveMode::leg, kTrackedMode = MoveMode::tracked, kHardTarget = 1;
constexpr int16_t kCarried = -1;
// The nation that had its late-war vehicles a year early.
constexpr int kEarlyLateWarNation = 20;

int16_t& F(int u, int field) { return unit_table(u, field); }
int Word(int u, int w) { return UnitEquipmentWord(u, w); }

bool LateWar() { return year >= 1943 || (year >= 1942 && current_nation == kEarlyLateWarNation); }

// The strength of what vehicle t carries, and whether a leader is among it.
int LoadOf(int t, bool* leader = nullptr) {
  int sum = 0;
  int16_t has_leader = 0;
  SumPassengerStrength(static_cast<int16_t>(t), sum, has_leader);
  if (leader) *leader = has_leader != 0;
  return sum;
}
// Vehicle t's strength covers its load and unit u.
bool Room(int t, int u) { return F(t, UnitField::strength) >= F(u, UnitField::strength) + LoadOf(t); }
bool LeaderAboard(int t) {
  bool leader = false;
  LoadOf(t, &leader);
  return leader;
}
bool IsMount(int t) { return F(t, UnitField::clss) == kGroundTransport && Word(t, kAnimationWord) == kMountMark; }
bool IsTankOrRecon(int t) { return F(t, UnitField::clss) == kTank || F(t, UnitField::clss) == kRecon; }

// The first unit of u's hex (other than u) that `chosen` accepts, 0 when none.
template <class Accept>
int16_t FirstInHex(int u, Accept&& chosen) {
  const int x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (!OnMap(x, y)) return 0;
  int16_t found = 0;
  AnyUnitInChain(ground_stack(x, y), [&](int t) {
    if (t == u || !chosen(t)) return false;
    found = static_cast<int16_t>(t);
    return true;
  });
  return found;
}

// Whether unit t stands on the map in unit u's hex: linked into that hex's ground stack.
bool StandsInHexOf(int t, int u) {
  const int x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  return OnMap(x, y) && AnyUnitInChain(ground_stack(x, y), [t](int v) { return v == t; });
}

// The unit of the last move can no longer be taken back once it has got on or off a vehicle, or, a
// vehicle, once its load changed: the undo would put a rider back on the map while it still rides, move
// a vehicle without the riders it set down, or carry back one that never rode.
void ForgetUndoOfBoarding(int u) {
  if (u != last_move.unit) return;
  last_move.boarded = true;
  if (u == undo_unit) no_undo = 1;
}

// Takes every unit vehicle v carries off it onto hex (x, y), first to last, each seen as v is; a
// damaged load link ends the walk instead of looping.
template <class EachRider>
void SetLoadDown(int v, int16_t x, int16_t y, EachRider&& each) {
  ForgetUndoOfBoarding(v);
  for (int steps = 0; IsUnit(F(v, UnitField::trans2)) && steps <= unit_count; ++steps) {
    const int16_t r = F(v, UnitField::trans2);
    F(v, UnitField::trans2) = F(r, UnitField::next_unit);
    F(r, UnitField::next_unit) = 0;
    PlaceUnitInHex(x, y, r);
    ForgetUndoOfBoarding(r);
    each(r);
    F(r, UnitField::spotted) = F(v, UnitField::spotted);
  }
  F(v, UnitField::trans2) = 0;
}

}  // namespace

void FindTransportToMount(int16_t u, int16_t& transport) {
  transport = 0;
  if (!IsUnit(u)) return;
  const int clss = F(u, UnitField::clss);
  const bool infantry = clss == kInfantry, leader = clss == kLeader;
  const bool leg_leader = leader && Word(u, kMoveModeWord) == kLegMode;
  const bool late_war_rider = LateWar() && (infantry || leg_leader);
  auto ground_transport = [](int t) { return F(t, UnitField::clss) == kGroundTransport; };

  // 1: the unit's own vehicle, wherever it stands in the unit table, when it stands in the unit's hex.
  // A vehicle still waiting to arrive, or carried aboard a ship there, keeps the hex's coordinates
  // without being on the map: a rider mounting it would leave the map with it.
  for (int t = 1; t <= unit_count; ++t)
    if (t != u && ground_transport(t) && F(t, UnitField::cmdr) == u && F(t, UnitField::mapx) == F(u, UnitField::mapx) &&
        F(t, UnitField::mapy) == F(u, UnitField::mapy) && Room(t, u) && StandsInHexOf(t, u)) {
      transport = static_cast<int16_t>(t);
      return;
    }
  // 2: infantry with a mounted icon takes a mount.
  if (infantry && Word(u, kRiderIconWord) > 0)
    transport = FirstInHex(u, [&](int t) { return IsMount(t) && Room(t, u); });
  // 3: an empty vehicle.
  if (transport == 0)
    transport = FirstInHex(u, [&](int t) {
      if (ground_transport(t) && F(t, UnitField::trans2) == 0 && Room(t, u)) return true;
      return late_war_rider && IsTankOrRecon(t) && F(t, UnitField::trans2) == 0;
    });
  // 4: a leader rides where no leader rides yet.
  if (transport == 0 && leader)
    transport = FirstInHex(u, [&](int t) {
      if (ground_transport(t) && Room(t, u) && !LeaderAboard(t)) return true;
      return LateWar() && leg_leader && Word(t, kTargetTypeWord) == kHardTarget && Word(t, kMoveModeWord) == kTrackedMode &&
             Room(t, u) && !LeaderAboard(t);
    });
  // 5: any vehicle with room.
  if (transport == 0)
    transport = FirstInHex(u, [&](int t) {
      if (ground_transport(t) && Room(t, u)) return true;
      return late_war_rider && IsTankOrRecon(t) && Room(t, u);
    });
}

void MountDismount(int16_t unit) {
  if (!IsUnit(unit)) return;
  const int u = unit;
  if (F(u, UnitField::trans2) > 0) {
    if (Word(u, kAnimationWord) == kMountMark) {
      // The mount's own icon comes back, and the rider keeps it as its partner.
      LoadEquipmentRecord(F(u, UnitField::uRec));
      unit_equipment(kIconWord, u) = equipment_record(kIconWord);
      SetLoadDown(u, F(u, UnitField::mapx), F(u, UnitField::mapy), [u](int r) {
        F(r, UnitField::trans1) = static_cast<int16_t>(u);
        F(r, UnitField::mounted_on) = 0;
      });
    } else {
      UnloadOntoHex(unit, F(u, UnitField::mapx), F(u, UnitField::mapy));
    }
    return;
  }
  int16_t t = 0;
  FindTransportToMount(unit, t);
  if (t == 0) return;
  ForgetUndoOfBoarding(t);
  ForgetUndoOfBoarding(u);
  F(u, UnitField::mounted_on) = t;
  if (F(t, UnitField::clss) == kGroundTransport && Word(t, kMoveModeWord) == kLegMode && Word(t, kTowingWord) == 0 &&
      Word(t, kAnimationWord) == kMountMark && Word(u, kRiderIconWord) > 0) {
    // The pair is drawn with the rider's mounted icon; the mount's movement is not charged.
    unit_equipment(kIconWord, t) = static_cast<int16_t>(Word(u, kRiderIconWord));
    UnlinkUnitFromHex(unit);
    F(u, UnitField::status) = kCarried;
    F(t, UnitField::trans2) = unit;
    F(t, UnitField::cmdr) = unit;
    return;
  }
  UnlinkUnitFromHex(unit);
  F(u, UnitField::status) = kCarried;
  F(u, UnitField::next_unit) = F(t, UnitField::trans2);
  F(t, UnitField::trans2) = unit;
  if (turn > 0) {
    // The rider's portage is set, not added: loading takes the vehicle's time once.
    F(t, UnitField::moves_used) = static_cast<int16_t>(std::max(Word(u, kPortageCostWord), Word(u, kWeightWord)));
    if (F(t, UnitField::move_rate) - F(t, UnitField::moves_used) < 1) F(t, UnitField::moved) = 1;
  }
}

int16_t UnitThatMoves(int16_t unit) {
  if (!IsUnit(unit) || F(unit, UnitField::status) != kCarried) return unit;
  const int16_t mounted_on = F(unit, UnitField::mounted_on);
  // The vehicle is the one whose load the rider heads: 1 may name unit 1 itself or be the riding flag.
  for (const int16_t vehicle : {mounted_on, mounted_on == 1 ? F(unit, UnitField::trans1) : int16_t{0}})
    if (IsUnit(vehicle) && vehicle != unit && F(vehicle, UnitField::trans2) == unit) return vehicle;
  return unit;
}

void UnloadOntoHex(int16_t unit, int16_t x, int16_t y) {
  if (!IsUnit(unit)) return;
  const int u = unit;
  // Units set down ride nothing any more, neither the vehicle nor the ship that carried them; the
  // vehicle's own mark of a load goes too.
  SetLoadDown(u, x, y, [u](int r) {
    F(r, UnitField::mounted_on) = 0;
    if (F(r, UnitField::carrier) == u) F(r, UnitField::carrier) = 0;
  });
  F(u, UnitField::mounted_on) = 0;
}

void CreateUnitFromCopy(int16_t source, int16_t equipment, int16_t, int16_t x, int16_t y, int16_t strength) {
  new_unit.Redim(unit_field_max);
  new_transport.Redim(unit_field_max);
  LoadEquipmentRecord(equipment);
  std::string name = equipment_name;
  new_unit_name = TrimTrailingNullsAndSpaces(name);
  const bool known_source = source >= 0 && source <= unit_table.Upper(1);
  for (int f = 1; f <= unit_field_max && f <= unit_table.Upper(2); ++f)
    new_unit(f) = known_source ? unit_table(source, f) : int16_t{0};
  new_unit(UnitField::strength) = strength;
  new_unit(UnitField::full_strength) = strength;
  new_unit(UnitField::trans1) = 0;
  // The copy is a unit of its own: it carries nothing and rides nothing, so no load chain has two
  // owners, and a rider of the source (a mount's rider is its cmdr) is not the copy's.
  const int16_t rider_chain = known_source && source > 0 ? unit_table(source, UnitField::trans2) : int16_t{0};
  if (new_unit(UnitField::cmdr) != 0 &&
      AnyUnitInChain(rider_chain, [](int r) { return r == new_unit(UnitField::cmdr); }))
    new_unit(UnitField::cmdr) = 0;
  new_unit(UnitField::trans2) = 0;
  new_unit(UnitField::carrier) = 0;
  new_unit(UnitField::mounted_on) = 0;
  new_unit(UnitField::status) = 0;
  if (source == 0)
    for (int f = 38; f <= 49; ++f)
      if (f != 40 && f != 41 && f - 30 <= equipment_record.Upper()) new_unit(f) = equipment_record(f - 30);
  if (new_unit(UnitField::clss) == kDepot) {
    new_unit(UnitField::fuel) = 0;
    new_unit(UnitField::ammo) = 0;
    new_unit(UnitField::strength) = 1;
    new_unit(UnitField::full_strength) = 1;
  }
  // The body of Form1.PutNewUnitDown: placing a unit needs no open map window.
  PlaceNewUnit(x, y);
  new_unit_pending = 0;
}
