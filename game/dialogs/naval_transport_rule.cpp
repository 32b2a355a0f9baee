#include "game/dialogs/naval_transport_rule.h"

#include <algorithm>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/runtime/numbers.h"

namespace {

// The unit class of the naval transports.
constexpr int kNavalTransportClass = 17;

int SidesWithCounts() {
  return std::min({static_cast<int>(side_count), SideRecord.naval_transport_owned.Upper(),
                   SideRecord.naval_transport_used.Upper()});
}

}  // namespace

void ClearNavalTransportCounts() {
  for (int side = 0; side <= SidesWithCounts(); ++side) {
    SideRecord.naval_transport_owned(side) = 0;
    SideRecord.naval_transport_used(side) = 0;
  }
}

void ReturnNavalTransportsToPools() {
  ClearNavalTransportCounts();
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::clss) != kNavalTransportClass || unit_table(u, UnitField::strength) <= 0) continue;
    // A ship outside the loaded sectors of a world is brought onto the map first.
    if (scenario_type == 2 && unit_table(u, UnitField::status) == -2)
      RecentreWorldWindow(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
    const int nation = unit_table(u, UnitField::nation);
    const int side = nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : 0;
    const bool counted = side <= SidesWithCounts();
    // Each ship counts once: owned always, in use only while it carries a unit.
    if (counted) SideRecord.naval_transport_owned(side) = ClampToInt16(SideRecord.naval_transport_owned(side) + 1);
    if (unit_table(u, UnitField::trans1) > 0) {
      if (counted) SideRecord.naval_transport_used(side) = ClampToInt16(SideRecord.naval_transport_used(side) + 1);
      continue;
    }
    UnlinkUnitFromHex(static_cast<int16_t>(u));
    unit_table(u, UnitField::strength) = 0;
  }
}
