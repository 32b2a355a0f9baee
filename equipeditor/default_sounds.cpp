/*
 * Chooses default sound numbers from a unit's class, its move mode and, for the older layout, its
 * move rate. Attack sounds are looked up in tables indexed by class, while move sounds come from
 * nested switches. The functions keep no state, and a class beyond a table or an unlisted move
 * mode gives 0.
 */
#include "equipeditor/default_sounds.h"

#include <array>
#include <cstddef>

namespace {

// The position is the class number, so entries cannot be reordered: class 11 gives 2041.
constexpr std::array<int16_t, 21> kClassSounds = {2002, 2011, 2012, 2051, 2015, 2046, 2030, 2004, 2018, 2018, 2026,
                                                  2041, 2029, 2028, 2076, 2072, 2072, 2076, 2072, 2072, 2072};

// One row a class, each in the member order ground, air, naval: class 11 gets 2072, 2072 and 2041.
constexpr std::array<AttackSounds, 18> kOldLayoutAttackSounds = {{
    {2002, 2072, 2002}, {2011, 2072, 2011}, {2012, 2072, 2012}, {2051, 2072, 2051}, {2015, 2072, 2015},
    {2046, 2046, 2046}, {2030, 2030, 2030}, {2004, 2046, 2004}, {2018, 2018, 2018}, {2018, 2072, 2018},
    {2026, 2072, 2026}, {2072, 2072, 2041}, {2029, 2076, 2029}, {2028, 2076, 2028}, {2076, 2076, 2076},
    {2072, 2072, 2072}, {2072, 2072, 2072}, {2076, 2076, 2076},
}};

}  // namespace

int16_t ClassSound(int unit_class) {
  // The table has no entry beyond class 20; such a record gets no sound rather than its neighbour's.
  if (unit_class < 0 || unit_class >= static_cast<int>(kClassSounds.size())) return 0;
  return kClassSounds[static_cast<size_t>(unit_class)];
}

int16_t MoveSound(int move_mode, int unit_class) {
  switch (move_mode) {
    case 0: return 1004;
    case 1: return 1005;
    case 2: return 1003;
    case 3: return 1001;
    case 4: return 1054;
    case 5:
      switch (unit_class) {
        case 8: return 508;
        case 9: return 509;
        case 10: return 510;
        // Mode 5 still has a sound for other classes here, where the older layout gives 0.
        default: return 516;
      }
    case 6: return unit_class == 14 ? 614 : 613;
    case 7: return 1034;
    case 9: return 1218;
    default: return 0;
  }
}

int16_t OldLayoutMoveSound(int move_mode, int unit_class, int move_rate) {
  switch (move_mode) {
    case 0: return 1004;
    case 1: return 1005;
    case 2: return 1003;
    // Either condition alone is enough: rate 4 gives 1002 for any class, rate 3 only for class 15.
    case 3: return move_rate >= 4 || unit_class == 15 ? 1002 : 1001;
    case 4: return 1054;
    case 5:
      switch (unit_class) {
        case 8: return 1030;
        case 9: return 1032;
        case 10: return 1022;
        case 16: return 1047;
        default: return 0;
      }
    case 6:
      if (unit_class >= 11 && unit_class <= 14) return 1262;
      return unit_class == 17 ? 1219 : 0;
    case 7: return 1034;
    case 9: return 1218;
    default: return 0;
  }
}

AttackSounds OldLayoutAttackSounds(int unit_class) {
  // Tested before the cast, which would turn a negative class into a huge index.
  if (unit_class < 0 || unit_class >= static_cast<int>(kOldLayoutAttackSounds.size())) return {};
  return kOldLayoutAttackSounds[static_cast<size_t>(unit_class)];
}
