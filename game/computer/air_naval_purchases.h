#pragma once
// The computer's air and naval purchase programmes. They lend the nation its air or naval budget in
// place of its points for the purchases, then write what is left back into the budget (what a 16-bit
// budget cannot hold stays in the points) and give the nation its own points again, on every way out.

#include <cstdint>
#include <utility>
#include <vector>

// Fighters, tactical or level bombers by the balance of air forces, at the own airfield nearest the enemy
// aircraft (else nearest the enemy's cities), paid from the air budget.
void PurchaseAirUnits();
// Submarines for threatened ports and surface ships for ports that share a sea with an enemy port, paid
// from the naval budget when it holds 100 or more.
void PurchaseNavalUnits();
// Level bombers at the airfields, when the list has them, the air budget pays for one, it is not turn 1
// and no home city is outnumbered.
void AiBuyLevelBombers();
// Units of class `clss` at the own airfields nearest the enemy aircraft, with the best-value mix; paid
// from the air budget under prestige production, else from the points.
void PurchaseBombersAtAirfields(int16_t clss);

// The distance from a hex to the nearest aircraft at war with current_nation (on the map, strength above
// 0), as FindNearestEnemyAirUnit measures it: map_max_x + map_max_y when there is none. The aircraft are
// gathered in one pass over the unit table when it is made, so a choice among many airfields reads the
// table once; it answers for the units as they stood then.
class EnemyAircraftDistance {
 public:
  EnemyAircraftDistance();
  int16_t From(int x, int y) const;

 private:
  std::vector<std::pair<int16_t, int16_t>> hexes_;
};
