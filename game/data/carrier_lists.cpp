#include "game/data/carrier_lists.h"

#include "game/data/equipment_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"

VbTable<int16_t> hangar_table;
VbTable<int16_t> friendly_carriers;

// STAND-IN: the carrier lists come with the transport records; this is the list they promise.
void ListFriendlyCarriers() {
  friendly_carriers.Redim(unit_count > 0 ? unit_count : 0);
  int count = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::clss) != 14 || unit_table(u, UnitField::strength) <= 0) continue;
    const int nation = unit_table(u, UnitField::nation);
    if (nation < 0 || nation > alliance_matrix.Upper(1) || current_nation < 0 ||
        current_nation > alliance_matrix.Upper(2) || alliance_matrix(nation, current_nation) != 1)
      continue;
    friendly_carriers(++count) = static_cast<int16_t>(u);
  }
  friendly_carriers(0) = static_cast<int16_t>(count);
}

// STAND-IN: the carrier decks come with the transport records; there is no deck table to rebuild yet.
void BuildCarrierList() {}

// STAND-IN: the carrier issue brings the deck load; this body does what it promises.
void GetFlightDeckLoad(int16_t c, int16_t& capacity, int16_t& used, int16_t& free) {
  used = 0;
  const int rows = hangar_table.Dimensions() == 2 ? hangar_table(0, 0) : 0;
  for (int row = 1; row <= rows && row <= hangar_table.Upper(1); ++row) {
    if (hangar_table(row, 0) != c) continue;
    capacity = hangar_table(row, 2);
    AnyUnitInChain(hangar_table(row, 1), [&](int a) {
      used = static_cast<int16_t>(used + unit_table(a, UnitField::strength));
      return false;
    });
    break;
  }
  free = static_cast<int16_t>(capacity - used);
}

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
