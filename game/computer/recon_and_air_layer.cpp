/*
 * Runs three computer steps over unit_table: spotting flights for artillery, resupply, and
 * thinning of crowded air stacks. Recon sends aircraft towards unseen enemies near a gun, keeps
 * using the latest one while it can reach the next enemy, then lets it attack and resupply.
 * Resupply serves aircraft first, carriers second, and then the nation's units in general. The
 * helpers act on cur_unit, so it is set before they are called and in places again afterwards, and
 * the moved field decides who may still act.
 */
#include "game/computer/recon_and_air_layer.h"

#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/city_lists.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_posture.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/turns/resupply.h"

namespace {

constexpr int kArtillery = 4, kAirDefence = 6, kFighter = 8, kTacticalBomber = 9, kLevelBomber = 10;
constexpr int kAirCarrier = 14, kDepot = 18;
constexpr int kAirMode = MoveMode::air, kAirfieldTerrain = 6, kTargetTypeWord = 9;
constexpr int16_t kReconPhase = 10, kHeld = 3;
constexpr int kCrowdedAirStack = 50;

int16_t& F(int u, int field) { return unit_table(u, field); }
int16_t X(int u) { return unit_table(u, UnitField::mapx); }
int16_t Y(int u) { return unit_table(u, UnitField::mapy); }
bool AirStackEmpty(int x, int y) { return StackHead(air_stack, x, y) == 0; }

void SetCaption(const char* caption, bool repaint) {
  if (!Form1.Loaded()) return;
  Form1->Label3->SetCaption(caption);
  if (repaint) Form1->Label3->Refresh();
}

// How many units the air chain of (x, y) holds, counted no further than `enough`; a chain that loops
// back on itself ends the count.
int AirChainLength(int x, int y, int enough) {
  int count = 0;
  for (int u = StackHead(air_stack, x, y); IsGameUnit(u) && count < enough; u = F(u, UnitField::next_unit)) ++count;
  return count;
}

// The hex an aircraft spots e from: e's own, or when aircraft are over it the first free neighbour on the
// map.
void SpottingHex(int e, int16_t& sx, int16_t& sy) {
  // When all six neighbours are taken or off the map, the result stays e's own hex although
  // aircraft are over it; AiReconPhase therefore tests the stack again before it flies anyone
  // there.
  sx = X(e), sy = Y(e);
  if (AirStackEmpty(sx, sy)) return;
  for (int16_t dir = 1; dir <= 6; ++dir) {
    int16_t nx = X(e), ny = Y(e);
    StepToNeighbourHex(nx, ny, dir);
    if (OnMap(nx, ny) && AirStackEmpty(nx, ny)) {
      sx = nx, sy = ny;
      return;
    }
  }
}

// The nearest unmoved aircraft of class k of the side, played by the computer, in good order and at
// full strength (or of 10 factors at least) that can fly to (x, y) and back; 0 when none.
int16_t NearestSpotterOfClass(int k, int16_t x, int16_t y) {
  int best = 1000;
  int16_t found = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (F(u, UnitField::clss) != k || F(u, UnitField::side) != current_side || F(u, UnitField::moved) != 0 ||
        UnitPosture(u) < 1 || F(u, UnitField::status) < 0)
      continue;
    // A unit at 5 of 5 passes and so does one at 11 of 15, but one at 8 of 12 is left out.
    if (F(u, UnitField::strength) < F(u, UnitField::full_strength) && F(u, UnitField::strength) < 10) continue;
    const int d = HexDistance(X(u), Y(u), x, y);
    // Ties go to the lower unit number, and the reach test is asked just for units nearer than the
    // best so far.
    if (d >= best) continue;
    if (CanAirUnitStrikeHex(x, y, static_cast<int16_t>(u)) != 1) continue;
    best = d;
    found = static_cast<int16_t>(u);
  }
  return found;
}

// A spotter done with its flights fires at what it found and goes for supplies when it did nothing else.
void ReleaseSpotter(int16_t spotter) {
  cur_unit = spotter;
  AttackChosenTarget();
  // Chosen again in case the attack left another unit in cur_unit.
  cur_unit = spotter;
  if (F(spotter, UnitField::moved) == 0) AiResupplyUnit();
}

}  // namespace

void AiReconPhase() {
  SetCaption("AI Recon Phase", true);
  ai_phase = kReconPhase;
  if (Show_unspotted == 1) {
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y)
        if (x <= recon_map.Upper(2) && y <= recon_map.Upper(3)) recon_map(1, x, y) = 1;
    for (int u = 1; u <= unit_count; ++u) F(u, UnitField::spotted) = 1;
    return;
  }
  int16_t spotter = 0;
  cur_unit = 0;
  for (int a = 1; a <= unit_count; ++a) {
    if (F(a, UnitField::clss) != kArtillery || F(a, UnitField::side) != current_side ||
        F(a, UnitField::strength) < F(a, UnitField::full_strength) || F(a, UnitField::status) < 0)
      continue;
    for (int e = 1; e <= unit_count; ++e) {
      if (F(e, UnitField::strength) <= 0 || AtWar(F(e, UnitField::nation), F(a, UnitField::nation)) != 1 ||
          UnitEquipmentWord(e, kTargetTypeWord) >= 2 || F(e, UnitField::spotted) != 0)
        continue;
      // The two ranges are added: a gun of range 3 and an enemy of range 2 pair up at 5 hexes or
      // less.
      if (HexDistance(X(a), Y(a), X(e), Y(e)) > F(a, UnitField::weapon_range) + F(e, UnitField::weapon_range)) continue;
      int16_t sx = 0, sy = 0;
      SpottingHex(e, sx, sy);
      if (spotter > 0) {
        // The present spotter is kept while it can reach the hex. It flies only if the hex is
        // free, and either way no new aircraft is sought for this enemy.
        if (CanAirUnitStrikeHex(sx, sy, spotter) == 1) {
          if (AirStackEmpty(sx, sy)) AiMoveUnitTo(spotter, sx, sy);
          cur_unit = spotter;
          continue;
        }
        ReleaseSpotter(spotter);
        spotter = 0;
        cur_unit = 0;
      }
      // Read again because the released spotter's attack may have changed what is spotted.
      if (F(e, UnitField::spotted) != 0) continue;
      // Level bombers are tried first and fighters last. If a flight leaves e unspotted and the
      // hex still empty, the next class gets its turn; an aircraft over the hex ends the loop.
      for (const int k : {kLevelBomber, kTacticalBomber, kFighter}) {
        if (!AirStackEmpty(sx, sy)) break;
        const int16_t u = NearestSpotterOfClass(k, sx, sy);
        if (u == 0) continue;
        spotter = u;
        cur_unit = u;
        AiMoveUnitTo(u, sx, sy);
        cur_unit = spotter;
        if (F(e, UnitField::spotted) > 0) break;
      }
    }
  }
  if (spotter > 0) {
    // Spotters are searched by side, so this one may belong to another nation of it. Its last
    // actions run under its own nation, and then the caller's is put back.
    const int16_t saved_nation = current_nation;
    current_nation = F(spotter, UnitField::nation);
    ReleaseSpotter(spotter);
    current_nation = saved_nation;
  }
  ai_phase = 0;
}

void AiSpPhase() {
  SetCaption("SP Phase", false);
  auto short_of_supplies = [](int u) {
    return F(u, UnitField::strength) < F(u, UnitField::full_strength) || F(u, UnitField::fuel) < F(u, UnitField::max_fuel) ||
           F(u, UnitField::ammo) < F(u, UnitField::max_ammo);
  };
  for (int u = 1; u <= unit_count; ++u) {
    if (F(u, UnitField::nation) != current_nation || F(u, UnitField::move_mode) != kAirMode ||
        F(u, UnitField::EnterTurn) > turn || F(u, UnitField::strength) <= 0 || F(u, UnitField::status) < 0 ||
        F(u, UnitField::moved) != 0)
      continue;
    cur_unit = static_cast<int16_t>(u);
    NoteActiveUnitAirborne();
    // The fields are read afresh, since the call above may have changed them.
    if (F(u, UnitField::moved) == 0 && F(u, UnitField::strength) > 0 && short_of_supplies(u)) AiResupplyUnit();
  }
  for (int u = 1; u <= unit_count; ++u) {
    if (F(u, UnitField::nation) != current_nation || F(u, UnitField::clss) != kAirCarrier ||
        F(u, UnitField::EnterTurn) > turn || F(u, UnitField::strength) <= 0 || F(u, UnitField::status) < 0)
      continue;
    cur_unit = static_cast<int16_t>(u);
    NoteActiveUnitAirborne();
    if (F(u, UnitField::moved) == 0 && F(u, UnitField::strength) > 0) AiResupplyUnit();
  }
  for (int u = 1; u <= unit_count; ++u) {
    const int16_t m = F(u, UnitField::moved);
    // Units entering this turn are left out here though the two passes above take them: on turn 5,
    // an EnterTurn of 5 passes there and fails here.
    if (F(u, UnitField::nation) != current_nation || F(u, UnitField::status) < 0 || F(u, UnitField::strength) <= 0 ||
        F(u, UnitField::EnterTurn) >= turn || (m != 0 && m != kHeld))
      continue;
    cur_unit = static_cast<int16_t>(u);
    // Frees a held unit for this step, because the tests below ask for a moved of 0; m keeps the
    // earlier value.
    F(u, UnitField::moved) = 0;
    const int16_t kind = F(u, UnitField::uRec);
    // A build kind of 0 names no object: units of record 0 are not made into one-factor objects.
    if (kind != 0 && (kind == generic_build1 || kind == generic_build2 || kind == generic_build3 || kind == generic_build4))
      F(u, UnitField::full_strength) = 1;
    if (F(u, UnitField::full_strength) <= 1) continue;
    if (current_nation >= 0 && current_nation <= NationRecord.production_points.Upper() &&
        NationRecord.production_points(current_nation) == 0 && Prestige_Production == 2) {
      int16_t flag = 0;
      CanRefitHere(flag);
    }
    if (F(u, UnitField::clss) == kAirDefence && F(u, UnitField::fired) == 0) {
      // Firing comes before supply, so a unit whose moved is set by firing is not resupplied.
      // cur_unit is set again before the steps that follow.
      AiFireAtVisibleEnemy();
      cur_unit = static_cast<int16_t>(u);
    }
    if (F(u, UnitField::moved) == 0) NoteActiveUnitAirborne();
    if (F(u, UnitField::strength) > 0 && short_of_supplies(u) && F(u, UnitField::moved) == 0 &&
        F(u, UnitField::clss) != kDepot)
      AiResupplyUnit();
    // A held unit that nothing here has used gets its mark back; a value set by firing or resupply
    // stands.
    if (F(u, UnitField::moved) == 0) F(u, UnitField::moved) = m;
  }
}

void AiMoveAirLayerUnits() {
  for (int u = 1; u <= unit_count; ++u) {
    if (F(u, UnitField::surface_or_air) != 1 || F(u, UnitField::nation) != current_nation || F(u, UnitField::moved) == 1)
      continue;
    cur_unit = static_cast<int16_t>(u);
    int16_t airfield = 0;
    if (NearestOwnAirfield(X(u), Y(u), airfield) > 1) continue;
    // Counting one past the limit is enough to tell the cases apart: a stack of 50 stays, one of
    // 51 sends this unit elsewhere.
    if (AirChainLength(X(u), Y(u), kCrowdedAirStack + 1) <= kCrowdedAirStack) continue;
    bool moved = false;
    // Airfields are tried in list order, not by distance, and the first one with a fitting
    // neighbour hex wins.
    for (int i = 1; i <= own_objective_count && i <= own_objectives.Upper() && !moved; ++i) {
      const int k = own_objectives(i);
      if (k < 1 || k > objectives.Upper(1)) continue;
      const int16_t ox = objectives(k, ObjectiveField::x), oy = objectives(k, ObjectiveField::y);
      if (!OnMap(ox, oy) || terrain_map(ox, oy, 0) != kAirfieldTerrain) continue;
      if (HexDistance(X(u), Y(u), ox, oy) > F(u, UnitField::fuel)) continue;
      // Only directions 2 to 6: the south-east neighbour is never a landing place here.
      for (int16_t dir = 2; dir <= 6; ++dir) {
        int16_t nx = ox, ny = oy;
        StepToNeighbourHex(nx, ny, dir);
        if (!OnMap(nx, ny)) continue;
        // Fuel is compared again because the neighbour can lie one hex farther: with fuel 20 and
        // an airfield 20 away, a hex at 21 is refused. The stack must hold fewer than 50, so the
        // arrival does not crowd it.
        if (AirChainLength(nx, ny, kCrowdedAirStack) < kCrowdedAirStack &&
            HexDistance(X(u), Y(u), nx, ny) <= F(u, UnitField::fuel)) {
          AiMoveUnitTo(static_cast<int16_t>(u), nx, ny);
          moved = true;
          break;
        }
      }
    }
  }
  // Leaves cur_unit just past the last unit, so that it names none of those handled above.
  cur_unit = static_cast<int16_t>(unit_count + 1);
}
