/*
 * Keeps the derived naval data in step with unit_table. Each hangar_table row from 1 up holds a
 * carrier's unit number, the first aircraft on its deck and its capacity, and element (0, 0) holds
 * the row count. Further aircraft hang on the first through next_unit. Capacities and move rates
 * come from the shared equipment_record, so the right record must be loaded before a word of it is
 * read.
 */
#include "game/data/carrier_lists.h"

#include <algorithm>

#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/tables.h"
#include "game/purchase/purchase_lists.h"

VbTable<int16_t> friendly_carriers;

namespace {

constexpr int kCarrierClass = 14;
constexpr int kNavalTransportClass = 17;
constexpr int kNavalMoveMode = MoveMode::naval;
constexpr int kMoveRateWord = 17;
constexpr int kDeckCapacityWord = 41;
constexpr int kTargetTypeWord = 9;


// A carrier current_nation may use: alive, and of a nation allied with it.
bool IsFriendlyCarrier(int u) {
  if (unit_table(u, UnitField::clss) != kCarrierClass || unit_table(u, UnitField::strength) <= 0) return false;
  // Both nations are checked against the matrix bounds before it is indexed; a nation out of range
  // counts as not allied.
  const int nation = unit_table(u, UnitField::nation);
  return nation >= 0 && nation <= alliance_matrix.Upper(1) && current_nation >= 0 &&
         current_nation <= alliance_matrix.Upper(2) && alliance_matrix(nation, current_nation) == 1;
}

// Taking the smaller of the stored count and the real bound keeps row loops inside the table; a
// table without two dimensions gives 0.
int DeckRowsInUse() { return hangar_table.Dimensions() == 2 ? std::min<int>(hangar_table(0, 0), hangar_table.Upper(1)) : 0; }

}  // namespace

void ListFriendlyCarriers() {
  int count = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (IsFriendlyCarrier(u)) ++count;
  // The first pass sizes the list, so both passes must apply the same test. Carriers 3 and 8 give
  // 2, 3, 8.
  friendly_carriers.Redim(count);
  friendly_carriers(0) = static_cast<int16_t>(count);
  int k = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (IsFriendlyCarrier(u)) friendly_carriers(++k) = static_cast<int16_t>(u);
}

void AddCarrierToList(int16_t c) {
  if (hangar_table.Dimensions() != 2) hangar_table.Redim(0, 2);
  const int rows = DeckRowsInUse();
  int row = 0;
  // A zero in column 0 marks a free row. With carriers 5, 0, 9 the new one takes row 2 and the
  // count stays 3; without a gap it gets row 4.
  for (int i = 1; i <= rows && row == 0; ++i)
    if (hangar_table(i, 0) == 0) row = i;
  if (row == 0) {
    row = rows + 1;
    hangar_table.RedimPreserve(row, 2);
    hangar_table(0, 0) = static_cast<int16_t>(row);
  }
  hangar_table(row, 0) = c;
  hangar_table(row, 1) = 0;
  hangar_table(row, 2) = equipment_record(kDeckCapacityWord);
}

void RemoveCarrierFromList(int16_t carrier) {
  for (int row = 1; row <= DeckRowsInUse(); ++row) {
    if (hangar_table(row, 0) != carrier) continue;
    // The aircraft go down with the ship; their chain links are left as they are.
    for (int a = hangar_table(row, 1), steps = 0; IsUnit(a) && steps <= unit_count; ++steps) {
      unit_equipment(kTargetTypeWord, a) = 0;
      unit_table(a, UnitField::strength) = 0;
      // A unit linked to itself ends the chain, and the step limit stops longer loops.
      const int next = unit_table(a, UnitField::next_unit);
      if (next == a) break;
      a = next;
    }
    // The row count is left alone, so the other carriers keep their row numbers and
    // AddCarrierToList can reuse this gap.
    hangar_table(row, 0) = hangar_table(row, 1) = hangar_table(row, 2) = 0;
    return;
  }
}

void BuildCarrierList() {
  int rows = 0;
  for (int j = 0; j <= unit_count; ++j)
    if (unit_table(j, UnitField::clss) == kCarrierClass && unit_table(j, UnitField::strength) > 0) ++rows;
  // Column 1 is not written below; the empty decks rely on Redim clearing the table.
  hangar_table.Redim(rows, 2);
  int row = 0;
  for (int j = 0; j <= unit_count; ++j) {
    if (unit_table(j, UnitField::clss) != kCarrierClass || unit_table(j, UnitField::strength) <= 0) continue;
    LoadEquipmentRecord(unit_table(j, UnitField::uRec));
    ++row;
    hangar_table(row, 0) = static_cast<int16_t>(j);
    hangar_table(row, 2) = equipment_record(kDeckCapacityWord);
  }
  hangar_table(0, 0) = static_cast<int16_t>(rows);
}

void RebuildEmbarkedTransports() {
  // The loop overwrites these globals, so they are restored at the end. While computer_busy is -1,
  // message texts go to the event log instead of a box.
  const int16_t kept_nation = current_nation, kept_side = current_side, kept_busy = computer_busy;
  computer_busy = -1;
  int last_nation = -1;
  for (int16_t u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::strength) <= 0 || unit_table(u, UnitField::clss) != kNavalTransportClass) continue;
    LoadEquipmentRecord(unit_table(u, UnitField::uRec));
    if (equipment_record(1) == kNavalTransportClass) continue;  // a real transport
    ReequipUnit(u, unit_table(u, UnitField::uRec));
    unit_table(u, UnitField::mounted_on) = 0;
    current_nation = unit_table(u, UnitField::nation);
    current_side = unit_table(u, UnitField::side);
    // The purchase list is reloaded only when the nation changes: units of nations 2, 2, 5 load it
    // twice.
    if (current_nation != last_nation) {
      ClearPurchaseEquipmentList();
      LoadPurchaseEquipmentList(0, current_nation);
      last_nation = current_nation;
    }
    ShowCodeNotWrittenAt(u, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
  }
  computer_busy = kept_busy;
  current_nation = kept_nation;
  current_side = kept_side;
}

void RefreshNavalMoveValues() {
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::move_mode) != kNavalMoveMode) continue;
    // A unit of this class may still carry its own land equipment in uRec, so its rate comes from
    // the side's transport record. A side out of range keeps its old rate.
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
