#pragma once
// The computer opponent's finders of units and forces near a hex, which the hex searches and the
// objective searches ask while they weigh a place.

#include <cstdint>
#include <vector>

#include "platform/runtime/vb_table.h"

// The nearest-unit queries below take the query hex (x, y) and a limit: a unit exactly at the limit
// qualifies, and of equally near units the one with the highest index wins. Nothing found gives
// distance -1 (and unit 0 where a unit is returned). "Enemy" is at war with current_nation.

// unit := the nearest enemy unit with strength (any layer, status or class; an off-map unit counts at
// its stored hex).
void FindNearestEnemyUnit(int16_t x, int16_t y, int16_t& distance, int16_t limit, int16_t& unit);
// distance := how far the nearest enemy unit of the surface layer on the map lies (the unit is not
// returned).
void FindNearestEnemyGroundLayerUnit(int16_t x, int16_t y, int16_t& distance, int16_t limit);
// (x, y) := the hex of the nearest enemy soft or hard target on the map; unchanged when none. While
// current_nation names no nation, the first nation of current_side judges who is an enemy.
void FindNearestEnemyLandUnit(int16_t& x, int16_t& y, int16_t& distance, int16_t limit);
// The rings 1..radius around (x, y) in walk order for an empty, linked, enemy-controlled hex outside
// hostile zones of control; a hit in the outermost ring must also be within cur_unit's reach this turn,
// else a second walk takes the first reachable empty, linked enemy hex, zones or not. ring := the ring
// of the hit with (x, y) its hex, or -1 (x, y then hold a first-walk hit that was out of reach).
void FindEmptyHexNearEnemy(int16_t& x, int16_t& y, int16_t& ring, int16_t radius);
// The first hex of the rings 1..radius around (x, y) that passes `mode`: 0 an empty land hex (no sea,
// no river) of current_nation; 1 a linked land hex in a hostile zone or held by a nation not allied; 2
// a hex holding an enemy unit on cur_unit's land mass. (x, y) := it, distance := its ring; -1 when none.
void FindOwnedHexInRings(int16_t& x, int16_t& y, int16_t& distance, int16_t radius, int16_t mode);
// Chooses cur_unit's objective by the nation's strategy switch: -1 (at peace) the nearest own linked
// city or port, with order 3; 1 or 2 the nearest hostile objective; order_target := the objective found.
// Leaves ai_phase at 4.
void AiMoveByForceAssessment();

// unit := the nearest unit of current_side of class `unit_class` (strength above 0, status 0 or above,
// not cur_unit) within `max_distance` of (x, y), a later unit winning a tie; distance := its distance,
// or -1 and unit 0 when none.
void FindNearestFriendOfClass(int16_t x, int16_t y, int16_t& distance, int16_t& max_distance, int16_t& unit_class,
                              int16_t& unit);
// distance := 0 and unit := the head of (x, y)'s ground chain when it is an enemy that is no ship;
// otherwise the rings out to `radius` are walked for a hex headed by an enemy ground unit of at least
// two factors (unit := it) or controlled by an enemy and linked (unit := -1, a hex and no unit); the
// first ends the search with distance := its ring and (x, y) := its hex. distance := -1 and unit := 0
// when there is none.
void FindEnemyAtOrNearHex(int16_t& x, int16_t& y, int16_t& distance, int16_t& radius, int16_t& unit);
// unit := the nearest enemy unit of class `unit_class` (strength above 0, status 0 or above) on the same
// land mass as (x, y) within `max_distance`, a later unit winning a tie; distance := its distance, or -1
// and unit 0 when none.
void FindNearestEnemyOfClassInRegion(int16_t x, int16_t y, int16_t& distance, int16_t max_distance,
                                     int16_t unit_class, int16_t& unit);
// For a flying cur_unit: distance := how far (x, y) lies from the nearest enemy fighter or tactical
// bomber in the air (status 0 or above, strength above 0), 32000 when none. For any other: distance := 0
// when an enemy heads (x, y)'s ground (for a naval transport: a ship) or air chain; else the rings out
// to radius + 1 are walked for a seen hex headed by an enemy (ships and level bombers only for light
// naval units, carriers and naval transports) or an unseen enemy objective, (x, y) := it and distance :=
// its ring. -1 when nothing is found. cur_unit above unit_count becomes 0.
void FindNearestEnemyAirAttacker(int16_t& x, int16_t& y, int16_t& distance, int16_t& radius);
// count := the number of enemy units whose weapon range covers (x, y).
void CountEnemyGunsCovering(int16_t x, int16_t y, int16_t ignored, int16_t& count);
// Counts by class the units in the square of `half_size` around (x, y), cut to the map: enemy (at war
// with current_nation) and own (of current_side on the ground, allied in the air); ground units of one
// factor or less are left out. Every counted unit adds (soft + hard attack) \ 2 x strength to its
// power; `mode` picks the classes summed into the two counts (0 the land forces, 2 enemy artillery and
// heavy ships, 6 the warships). When enemy ground units are found, (x, y) moves to their mean hex.
void AssessForcesAround(int16_t& x, int16_t& y, VbTable<int16_t>& enemy_by_class, VbTable<int16_t>& own_by_class,
                        int16_t& enemy_count, int32_t& enemy_power, int16_t& own_count, int32_t& own_power,
                        int16_t half_size, int16_t mode);
// The two counts of AssessForcesAround in `mode` for square after square, while no unit moves, places or
// falls and the nations' wars and the side to move stay as they were when it was made. The first squares
// are counted hex by hex; once the squares counted add up to the map, running sums over the whole map,
// made in one pass over the hex stacks, answer the rest. Where the stacks do not span the map, every
// square is counted hex by hex.
class ForceBoxCounts {
 public:
  explicit ForceBoxCounts(int16_t mode) : mode_(mode) {}
  void Count(int16_t x, int16_t y, int16_t half_size, int16_t& enemy_count, int16_t& own_count);

 private:
  bool MakeSums();
  int16_t mode_;
  long long hexes_counted_ = 0;           // the hexes of the squares counted one by one so far
  int columns_ = 0, rows_ = 0;            // the map's, once the sums are made (0 until then)
  std::vector<int32_t> enemy_, own_;      // (columns + 1) x (rows + 1) running sums, row 0 and column 0 zero
};
// unit := the nearest unit at war with current_nation with strength above 0 within `max_distance` of
// (x, y), a later unit winning a tie; distance := its distance, or -1 and unit 0 when none.
void FindNearestEnemyUnit(int16_t x, int16_t y, int16_t& distance, int16_t max_distance, int16_t& unit);
