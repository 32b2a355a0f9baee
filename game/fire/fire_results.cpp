#include "game/fire/fire_results.h"

#include <algorithm>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/dialogs/combat_results_window.h"
#include "game/fire/small_arms_table.h"
#include "game/fire/unit_elimination.h"
#include "game/movement/mounting.h"
#include "game/purchase/new_unit_placement.h"
#include "game/turns/leader_check.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {


int16_t& Field(int u, int field) { return unit_table(u, field); }
int16_t Strength(int u) { return unit_table(u, UnitField::strength); }
int TargetType(int u) { return unit_equipment(9, u); }
int MoveModeOf(int u) { return unit_equipment(16, u); }
int Morale(int u) { return unit_equipment(10, u); }
bool OnFootOrTowed(int u) { return MoveModeOf(u) == MoveMode::leg || MoveModeOf(u) == MoveMode::towed; }

int16_t RollDie() { return static_cast<int16_t>(Int(Rnd() * 6) + 1); }
int RollTwoDice() {
  const int first = RollDie();
  return first + RollDie();
}

// One strength factor of a unit of the target hex and its die; unit 0 once the factor has been dealt with.
struct HitEntry {
  int16_t unit = 0;
  int16_t die = 0;
};

// The units of the ground stack of (x, y), head first.
std::vector<int16_t> GroundUnits(int16_t x, int16_t y) {
  std::vector<int16_t> units;
  AnyUnitInChain(ground_stack(x, y), [&](int u) {
    units.push_back(static_cast<int16_t>(u));
    return false;
  });
  return units;
}

// The first unit of the ground stack of (x, y), other than u, with u's equipment and a morale state
// the test accepts; 0 when none.
template <class Accept>
int16_t LikeUnitInHex(int16_t x, int16_t y, int16_t u, Accept accept) {
  int16_t found = 0;
  AnyUnitInChain(ground_stack(x, y), [&](int f) {
    if (f == u || Field(f, UnitField::uRec) != Field(u, UnitField::uRec) || !accept(Field(f, UnitField::morale_state)))
      return false;
    found = static_cast<int16_t>(f);
    return true;
  });
  return found;
}

// A one-factor copy of u in u's hex in the given morale state (the copy becomes the current unit). The
// factor is part of a unit already paid for, so making it charges no one.
void SplitOffFactor(int16_t u, int16_t morale_state) {
  cur_unit = u;
  CreateUnitForRules(u, Field(u, UnitField::uRec), Field(u, UnitField::mapx), Field(u, UnitField::mapy), 1);
  Field(cur_unit, UnitField::morale_state) = morale_state;
}

class HexFire {
 public:
  HexFire(int16_t x, int16_t y) : x_(x), y_(y) {}

  // Steps 3 to 8 for a non-zero code.
  void Apply(int16_t code) {
    for (int16_t u : GroundUnits(x_, y_))
      if (Field(u, UnitField::trans2) > 0) MountDismount(u);
    BuildHitList();
    if (hits_.empty()) return;
    if (code >= 1 && code <= 9 && !Kills(code)) return;
    if (code >= 10 && code <= 19) {
      if (!Casualties()) return;
      code = static_cast<int16_t>(code + 10);
    }
    if (code >= 20 && code <= 29) MoraleChecks(code - 20);
    if (code == SmallArmsResult::pin_check) PinChecks();
  }

 private:
  void BuildHitList() {
    for (int16_t u : GroundUnits(x_, y_))
      for (int f = 0; f < Strength(u); ++f) hits_.push_back({u, RollDie()});
    highest_ = 0;
    for (const HitEntry& entry : hits_) highest_ = std::max(highest_, entry.die);
  }

  // A unit left without strength has been eliminated and its index may be given to a new unit: its
  // entries are forgotten so that no later step strikes the newcomer in its place.
  void ForgetIfGone(int16_t u) {
    if (Strength(u) > 0) return;
    for (HitEntry& entry : hits_)
      if (entry.unit == u) entry = {};
  }

  // The highest die among the entries still in play.
  int16_t HighestLiveDie() const {
    int16_t highest = 0;
    for (const HitEntry& entry : hits_)
      if (entry.unit != 0 && Strength(entry.unit) > 0) highest = std::max(highest, entry.die);
    return highest;
  }

  // Codes 1 to 9; false when a unit was destroyed, which ends the application.
  bool Kills(int n) {
    for (HitEntry& entry : hits_) {
      if (entry.unit == 0 || entry.die != highest_) continue;
      const int16_t u = entry.unit;
      if (Strength(u) <= 0) return false;
      int loss = 0;
      if (Field(u, UnitField::clss) == 0) loss = std::min<int>(2 * n, Strength(u));
      else if (TargetType(u) == 0) loss = std::min<int>(n, Strength(u));
      if (loss > 0) ApplyStrengthLoss(u, static_cast<int16_t>(loss));
      if (Strength(u) <= 0) return false;
      int16_t& state = Field(u, UnitField::morale_state);
      if (state == 0 || state == 1) state = 3;
      else ApplyStrengthLoss(u, 1);
      entry = {};
    }
    return true;
  }

  // Codes 10 to 19: one casualty on each soft unit hit; false when a unit was destroyed.
  bool Casualties() {
    for (HitEntry& entry : hits_) {
      if (entry.unit == 0 || entry.die != highest_ || TargetType(entry.unit) != 0) continue;
      const int16_t u = entry.unit;
      ApplyStrengthLoss(u, 1);
      AddFireResultLine(MoveModeOf(u) == MoveMode::leg     ? "Lose 1 factor"
                        : MoveModeOf(u) == MoveMode::towed ? "1 gun destroyed"
                                                           : "1 Vehicle destroyed");
      if (Strength(u) <= 0) return false;
      entry = {};
    }
    return true;
  }

  // Whether unit u takes a morale or pin check at all.
  static bool TakesCheck(int16_t u) {
    if (TargetType(u) == 1) return Field(u, UnitField::mission) == 101;
    return TargetType(u) == 0 && OnFootOrTowed(u);
  }

  void MoraleChecks(int m) {
    const int16_t remembered = cur_unit;
    const int16_t highest = HighestLiveDie();
    for (HitEntry& entry : hits_) {
      const int16_t u = entry.unit;
      if (u == 0 || entry.die != highest || Strength(u) <= 0) continue;
      if (TargetType(u) == 0 && !OnFootOrTowed(u)) {
        if (m >= 1) {
          ApplyStrengthLoss(u, 1);
          AddFireResultLine("1 Factor Eliminated");
        }
      } else if (TakesCheck(u)) {
        MoraleCheck(u, m);
      }
      ForgetIfGone(u);
    }
    cur_unit = remembered;
  }

  void MoraleCheck(int16_t u, int m) {
    int dr = RollTwoDice() + m;
    if (dr == 2) CheckLeaderAfterBattle(u);
    int16_t hq = 0;
    FindFriendlyHqInHex(u, hq);
    if (hq != 0) dr += Field(hq, UnitField::leadership);
    if (dr <= Morale(u)) return;
    int16_t& state = Field(u, UnitField::morale_state);
    if (state == 2 || state == 3) {
      ApplyStrengthLoss(u, 1);
      return;
    }
    const int16_t broken = LikeUnitInHex(x_, y_, u, [](int s) { return s == 2 || s == 3; });
    if (broken != 0) {
      // The factor joins the broken unit: a move between units, not a loss. A unit emptied by it
      // leaves at once, so that its index is never in two places.
      ++Field(broken, UnitField::strength);
      if (--Field(u, UnitField::strength) <= 0) {
        int16_t gone = u;
        EliminateUnit(gone);
      }
    } else if (Strength(u) == 1) {
      state = 2;
    } else {
      SplitOffFactor(u, 3);
      --Field(u, UnitField::strength);
    }
  }

  void PinChecks() {
    const int16_t remembered = cur_unit;
    for (HitEntry& entry : hits_) {
      const int16_t u = entry.unit;
      if (u == 0 || entry.die != highest_ || Strength(u) <= 0 || !TakesCheck(u) || Field(u, UnitField::morale_state) != 0)
        continue;
      int dr = RollTwoDice();
      int16_t hq = 0;
      FindFriendlyHqInHex(u, hq);
      if (hq != 0) --dr;
      AddFireResultLine("DR = " + PlainNumber(dr));
      if (dr <= Morale(u)) continue;
      const int16_t pinned = LikeUnitInHex(x_, y_, u, [](int s) { return s == 1; });
      if (pinned != 0) {
        ++Field(pinned, UnitField::strength);
        ApplyStrengthLoss(u, 1);
        if (Strength(u) <= 0) break;
      } else if (Strength(u) == 1) {
        Field(u, UnitField::morale_state) = 1;
      } else {
        SplitOffFactor(u, 1);
        ApplyStrengthLoss(u, 1);
      }
      ForgetIfGone(u);
    }
    cur_unit = remembered;
  }

  int16_t x_, y_;
  std::vector<HitEntry> hits_;
  int16_t highest_ = 0;
};

// Step 9: units without strength leave the hex; riders in good order climb back on their vehicles.
void FinalPass(int16_t x, int16_t y) {
  for (int restarts = 0; restarts <= unit_count; ++restarts) {
    int16_t empty = 0;
    AnyUnitInChain(ground_stack(x, y), [&](int u) {
      if (Strength(u) > 0) return false;
      empty = static_cast<int16_t>(u);
      return true;
    });
    if (empty == 0) break;
    EliminateUnit(empty);
  }
  for (int16_t u : GroundUnits(x, y)) {
    const int16_t v = Field(u, UnitField::trans1);
    if (Field(u, UnitField::morale_state) != 0 || !IsUnit(v) || v == u || Strength(v) <= 0 ||
        Field(v, UnitField::status) != 0 || Field(v, UnitField::mapx) != x || Field(v, UnitField::mapy) != y)
      continue;
    int load = 0;
    int16_t leader = 0;
    SumPassengerStrength(v, load, leader);
    if (Strength(u) > Strength(v) - load) continue;
    UnlinkUnitFromHex(u);
    Field(u, UnitField::mounted_on) = v;
    Field(u, UnitField::status) = -1;
    Field(u, UnitField::next_unit) = Field(v, UnitField::trans2);
    if (unit_equipment(25, v) == 1501) unit_equipment(23, v) = unit_equipment(41, u);
    Field(v, UnitField::cmdr) = u;
    Field(v, UnitField::trans2) = u;
  }
}

// The class of what a naval transport carries, for the loss tables, and the nation it is counted for;
// -1 when nothing more is counted. The shared equipment record is left as the caller had it.
int LoadClassOfTransport(int16_t unit, int& nation) {
  nation = Field(unit, UnitField::nation);
  if (Naval_Transport == 0) {
    const VbTable<int16_t> kept_record = equipment_record;
    const std::string kept_name = equipment_name;
    LoadEquipmentRecord(Field(unit, UnitField::uRec));
    const int k = equipment_record.Upper() >= 1 ? equipment_record(1) : -1;
    equipment_record = kept_record;
    equipment_name = kept_name;
    return k;
  }
  if (Naval_Transport == 1) {
    const int16_t first = Field(unit, UnitField::trans2);
    if (!IsUnit(first)) return -1;
    nation = Field(first, UnitField::nation);
    return Field(first, UnitField::clss);
  }
  return -1;
}

void CountLoss(int clss, int nation, int lost, int destroyed) {
  if (clss < 0 || clss > kLossClassMax || nation < 0 || nation > NationRecord.factors_lost.Upper(1) ||
      clss > NationRecord.factors_lost.Upper(2))
    return;
  NationRecord.factors_lost(nation, clss) = ClampToInt32(int64_t{NationRecord.factors_lost(nation, clss)} + lost);
  NationRecord.units_lost(nation, clss) = ClampToInt32(int64_t{NationRecord.units_lost(nation, clss)} + destroyed);
}

}  // namespace

void AddFireResultLine(const std::string& line) {
  message_text = line;
  Form21->AddLine(line);
}

void ApplyTacticalFireResult(int16_t x, int16_t y, int16_t code) {
  const int16_t remembered = cur_unit;
  if (code != 0) HexFire(x, y).Apply(code);
  FinalPass(x, y);
  cur_unit = remembered;
}

void ApplyStrengthLoss(int16_t unit, int16_t loss) {
  if (!IsUnit(unit) || Strength(unit) <= 0) return;
  loss = std::clamp<int16_t>(loss, 0, Strength(unit));
  Field(unit, UnitField::strength) = static_cast<int16_t>(Strength(unit) - loss);
  TallyLosses(unit, loss);
  const int16_t first = Field(unit, UnitField::trans2);
  if (IsUnit(first) && Strength(first) > 0) {
    // The first passenger shares the loss, but never loses more than it has; emptied, it leaves the
    // load and play.
    const auto shared = std::min<int16_t>(loss, Strength(first));
    Field(first, UnitField::strength) = static_cast<int16_t>(Strength(first) - shared);
    TallyLosses(first, shared);
    if (Strength(first) <= 0) {
      UnlinkPassenger(first);
      Field(first, UnitField::mounted_on) = 0;
      int16_t gone = first;
      EliminateUnit(gone);
    }
  }
  if (Strength(unit) <= 0) {
    int16_t gone = unit;
    EliminateUnit(gone);
  }
}

void TallyLosses(int16_t unit, int16_t lost) {
  if (!IsUnit(unit) || Field(unit, UnitField::uRec) == generic_build4 || Field(unit, UnitField::clss) > kLossClassMax) return;
  const int destroyed = Strength(unit) < 1 ? 1 : 0;
  const int clss = Field(unit, UnitField::clss);
  CountLoss(clss, Field(unit, UnitField::nation), lost, destroyed);
  if (clss != 17) return;
  int nation = 0;
  const int k = LoadClassOfTransport(unit, nation);
  CountLoss(k, nation, lost, destroyed);
}
