#pragma once
// How strong the enemy is around a hex.

#include <cstdint>

// soft, hard, air, naval := the attack strength of the seen enemy units (at war with current_nation)
// that can reach or shell hex (x, y); units of the layer `layer` are left out (3 leaves out none).
void AssessEnemyThreatAt(int16_t x, int16_t y, int16_t& soft, int16_t& hard, int16_t& air, int16_t& naval,
                         int16_t layer);

// The worth (equipment cost) of the side to move's units on (x, y) and its neighbours: each ground chain
// up to its first unit of another side, and three times the cost of each aircraft that has flown this
// turn and is no fighter. Held at the 16-bit ends.
int16_t SumFriendlyValueAround(int16_t x, int16_t y);
// The fire `unit` would draw if it stood on (x, y): the summed scores of the assessed shots of every
// enemy in good order that the class filter admits (-1 all but aircraft, 4 artillery and long-range
// guns, 5 or 6 anti-aircraft and air defence, 8 fighters and unloaded tactical bombers, else that class)
// and that could get within range. Nothing on the map changes and no window opens.
int16_t EnemyFireAgainstUnitAt(int16_t x, int16_t y, int16_t unit, int16_t class_filter);

// While one lives, AssessEnemyThreatAt answers from an index of the enemy units by map area and keeps
// each enemy's reach once worked out, with the same answers as the plain rules. Its owner promises that
// nothing moves, fights, is spotted or changes hands while it lives (a computer weighing many hexes).
// One made while another lives shares the first one's.
class EnemyThreatCache {
 public:
  EnemyThreatCache();
  ~EnemyThreatCache();
  EnemyThreatCache(const EnemyThreatCache&) = delete;
  EnemyThreatCache& operator=(const EnemyThreatCache&) = delete;

 private:
  bool owner_;  // this one made the cache and drops it
};

// While one lives, EnemyFireAgainstUnitAt keeps each answer it gives (by hex, unit and class filter, and
// for the artillery filter the current unit's target type too) and gives it again while no unit has
// changed since (UnitsChangeCount); the first change empties it. The same answers as the plain rules.
// One made while another lives shares the first one's.
class EnemyFireCache {
 public:
  EnemyFireCache();
  ~EnemyFireCache();
  EnemyFireCache(const EnemyFireCache&) = delete;
  EnemyFireCache& operator=(const EnemyFireCache&) = delete;

 private:
  bool owner_;  // this one made the cache and drops it
};
