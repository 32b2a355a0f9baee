/*
 * Turns a chosen row of the purchase list into either the new_unit template that the placement
 * code puts on the map or an addition to a side's transport pool. SelectEquipmentType must run
 * first, because it clears the word in which SelectTransportEquipmentType then records the
 * transport. BuildPurchasedUnit works from that selection, and the steps share their results
 * through global tables, not return values.
 */
#include "game/purchase/new_unit_template.h"

#include <string>

#include "game/computer/computer_nation_values.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/movement/human_move.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/purchase_strength_box.h"
#include "platform/runtime/numbers.h"

VbTable<int16_t> chosen_equipment(kPurchaseColumnMax);
VbTable<int16_t> chosen_transport(kPurchaseColumnMax);
int16_t new_transport_equipment = 0;

namespace {

constexpr int kInfantryClass = 0;
constexpr int kArtilleryClass = 4;
constexpr int kFortificationClass = 7;
constexpr int kAirTransportClass = 16;
constexpr int kNavalTransportClass = 17;
constexpr int kDepotClass = 18;
// A transport pool whose equipment names no fuel gets this much.
constexpr int kPoolFuelWhenNone = 200;
constexpr int kPoolFuelWord = 18;
constexpr int kEngineerWord = 35;
constexpr int kTechWord = 36;
// The computer's engineers and, under its opening mix, its other units come five factors strong.
constexpr int kComputerBatchStrength = 5;

// The count and both tables are tested because each has its own size; row 0 passes.
bool RowExists(int row) {
  return row >= 0 && row <= purchase_count && row <= purchase_list.Upper(2) && row <= purchase_names.Upper();
}

void SizeTemplates() {
  // Redim zeroes the fields, so nothing of the previous purchase survives in the template.
  new_unit.Redim(unit_field_max);
  new_transport.Redim(unit_field_max);
}

void SetStrength(int16_t strength) {
  new_unit(UnitField::strength) = strength;
  new_unit(UnitField::full_strength) = strength;
}

// Adds the selected transport type to the side's pool of `owned` with its type record `record`.
void AddToTransportPool(VbTable<int16_t>& owned, VbTable<int16_t>& record) {
  const int side = current_side;
  if (side < 0 || side > owned.Upper() || side > record.Upper(1)) return;
  owned(side) = ClampToInt16(owned(side) + 1);
  // A side has one type record per pool, so the latest purchase sets the type for the whole pool.
  for (int w = 1; w <= 30 && w <= record.Upper(2); ++w) record(side, w) = chosen_equipment(w);
  if (record(side, kPoolFuelWord) == 0) record(side, kPoolFuelWord) = kPoolFuelWhenNone;
  record(side, 0) = chosen_equipment(kPurchaseColumnMax);
}

}  // namespace

// A row outside the list leaves a blank name and a zeroed selection, whose record number 0 makes
// FillNewUnitTemplate stop early.
void SelectEquipmentType(int16_t row) {
  chosen_equipment.Redim(kPurchaseColumnMax);
  std::string name = RowExists(row) ? purchase_names(row) : std::string();
  new_unit_name = (TrimTrailingNullsAndSpaces(name) + std::string(20, ' ')).substr(0, 20);
  if (!RowExists(row)) return;
  for (int w = 1; w <= kPurchaseColumnMax; ++w) chosen_equipment(w) = purchase_list(w, row);
}

void SelectTransportEquipmentType(int16_t row) {
  chosen_transport.Redim(kPurchaseColumnMax);
  const int16_t equipment = RowExists(row) ? purchase_list(kPurchaseColumnMax, row) : int16_t{0};
  if (RowExists(row))
    for (int w = 1; w <= 30; ++w) chosen_transport(w) = purchase_list(w, row);
  if (chosen_equipment.Upper() < kPurchaseColumnMax) chosen_equipment.Redim(kPurchaseColumnMax);
  // A missing row gives 0 here, which placement takes as no transport bought.
  chosen_equipment(0) = equipment;
  new_transport_equipment = equipment;
}

void FillNewUnitTemplate() {
  if (new_unit.Upper() < unit_field_max) new_unit.Redim(unit_field_max);
  new_unit(UnitField::clss) = chosen_equipment(1);
  if (chosen_equipment(kPurchaseColumnMax) <= 0) return;
  // The computer starts at strength 1 with a full strength of 10; BuildPurchasedUnit may replace
  // both.
  new_unit(UnitField::strength) = computer_busy == -1 ? int16_t{1} : PurchaseStrengthInBox();
  new_unit(UnitField::side) = current_side;
  new_unit(UnitField::nation) = current_nation;
  new_unit(UnitField::uRec) = chosen_equipment(kPurchaseColumnMax);
  new_unit(UnitField::full_strength) = 10;
  new_unit(UnitField::core) = 0;
  new_unit(UnitField::weapon_range) = chosen_equipment(13);
  new_unit(UnitField::surface_or_air) = chosen_equipment(15);
  new_unit(UnitField::move_mode) = chosen_equipment(16);
  new_unit(UnitField::move_rate) = chosen_equipment(17);
  new_unit(UnitField::max_fuel) = chosen_equipment(18);
  new_unit(UnitField::max_ammo) = chosen_equipment(19);
  new_unit(UnitField::fuel) = new_unit(UnitField::max_fuel);
  new_unit(UnitField::ammo) = new_unit(UnitField::max_ammo);
}

void BuildPurchasedUnit() {
  SizeTemplates();
  if (chosen_equipment.Upper() < kPurchaseColumnMax) chosen_equipment.Redim(kPurchaseColumnMax);
  const int clss = chosen_equipment(1);
  // With Naval_Transport 0 both transport classes join pools. With 1 both become ordinary units,
  // and from 2 on only the air transport does.
  if (clss == kAirTransportClass && Naval_Transport == 0) {
    AddToTransportPool(SideRecord.air_transport_owned, SideRecord.air_transport_record);
  } else if (clss == kNavalTransportClass && Naval_Transport == 0) {
    AddToTransportPool(SideRecord.naval_transport_owned, SideRecord.naval_transport_record);
    FillNewUnitTemplate();
  } else if (clss == kNavalTransportClass && Naval_Transport >= 2) {
    // Under this rule a naval transport makes neither a unit nor a pool.
  } else {
    FillNewUnitTemplate();
    if (computer_busy == 0) new_unit_pending = -1;
  }

  if (computer_busy == 0) {
    // Replaces the full strength of 10 too: 7 in the box gives 7 of 7, not 7 of 10.
    SetStrength(PurchaseStrengthInBox());
  } else {
    bool engineer = false;
    if (clss == kInfantryClass) {
      LoadEquipmentRecord(new_unit(UnitField::uRec));
      engineer = equipment_record(kEngineerWord) > 0 || equipment_record(kTechWord) > 0;
    }
    // A purchase the objective planner asked for is an engineer.
    if (command_state == 2) {
      engineer = true;
      // The request is used up by this one purchase, even if it is a depot.
      command_state = 0;
    }
    if (clss == kDepotClass) {
      SetStrength(1);
      return;
    }
    if (unused_option == 1) {
      // A tank class gets 5 of 5 when ai_submode is 0, while infantry that is no engineer keeps
      // the strength already set.
      if (engineer || (clss != kInfantryClass && clss != kArtilleryClass && ai_submode == 0))
        SetStrength(kComputerBatchStrength);
    }
  }
  LoadEquipmentRecord(new_unit(UnitField::uRec));
  // Must follow SetStrength, which would overwrite it. Full strength stays, so 10 in the box
  // becomes 1 of 10, and placement charges for one factor.
  if (turn > 1 && clss == kFortificationClass) new_unit(UnitField::strength) = 1;
}
