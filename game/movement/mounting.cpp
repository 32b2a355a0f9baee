#include "game/movement/mounting.h"

#include "game/data/hex_stacks.h"
#include "game/data/tables.h"

namespace {
// The equipment word that marks a mount (word 25, value 1501).
constexpr int kMountWord = 25;
constexpr int kMountMark = 1501;
}  // namespace

// STAND-IN: the transport issue brings mounting; this body finds the transport it promises.
void FindTransportToMount(int16_t u, int16_t& transport) {
  transport = 0;
  if (u < 1 || u > unit_count) return;
  const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  const int nation = unit_table(u, UnitField::nation);
  int own = 0, mount = 0, empty = 0;
  AnyUnitInChain(ground_stack(x, y), [&](int t) {
    if (t == u || unit_table(t, UnitField::clss) != 15 || unit_table(t, UnitField::nation) != nation) return false;
    if (t == unit_table(u, UnitField::trans1) && own == 0) own = t;
    if (unit_equipment(kMountWord, t) == kMountMark && mount == 0) mount = t;
    if (unit_table(t, UnitField::trans2) == 0 &&
        unit_table(t, UnitField::strength) >= unit_table(u, UnitField::strength) && empty == 0)
      empty = t;
    return false;
  });
  transport = static_cast<int16_t>(own ? own : mount ? mount : empty);
}
