#include "game/data/carrier_lists.h"

#include "game/data/equipment_file.h"
#include "game/data/tables.h"

// STAND-IN: the carrier lists come with the transport records.
void ListFriendlyCarriers() {}

// STAND-IN: the carrier decks come with the transport records; there is no deck table to rebuild yet.
void BuildCarrierList() {}

namespace {
// Move modes and classes the naval move rates depend on.
constexpr int kNavalMoveMode = 6;
constexpr int kNavalTransportClass = 17;
constexpr int kMoveRateWord = 17;
}  // namespace

// STAND-IN: the transport records bring this repair with the rest of their Part; this body resets the
// move rates as the Game Options window needs.
void RefreshNavalMoveValues() {
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::move_mode) != kNavalMoveMode) continue;
    if (unit_table(u, UnitField::clss) == kNavalTransportClass) {
      const int side = unit_table(u, UnitField::side);
      if (side >= 0 && side <= SideRecord.naval_transport_record.Upper(1))
        unit_table(u, UnitField::move_rate) = SideRecord.naval_transport_record(side, kMoveRateWord);
    } else {
      LoadEquipmentRecord(unit_table(u, UnitField::uRec));
      unit_table(u, UnitField::move_rate) = equipment_record(kMoveRateWord);
    }
  }
}
