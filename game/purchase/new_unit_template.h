#pragma once
// A purchase in three steps: a row of the purchase list is selected as the unit's equipment, perhaps a
// second row as its transport, and the selection becomes the new-unit template `new_unit` (tables.h),
// a whole unit waiting for Form1.PutNewUnitDown. Air and naval transports bought while transports form
// a side pool swell the side's pool instead.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// Words 0..31: words 1..31 the columns of the row selected as the unit's equipment (1 class, 22 price,
// 31 equipment number); word 0 the equipment number of the transport chosen with it (0 none).
extern VbTable<int16_t> chosen_equipment;
// Words 0..31: words 1..30 the columns of the row selected as the unit's transport.
extern VbTable<int16_t> chosen_transport;
// Equipment number of the transport Form1.PutNewUnitDown places beside the new unit (0 none).
extern int16_t new_transport_equipment;

// Selects purchase-list row `row` as the unit's equipment and its name, blank-padded to 20 characters,
// as `new_unit_name`. A row the list does not hold selects nothing (all 0, no name).
void SelectEquipmentType(int16_t row);
// Selects purchase-list row `row` as the unit's transport.
void SelectTransportEquipmentType(int16_t row);
// Turns the selection into `new_unit` (or into the side's transport pool): a person's purchase waits to
// be placed (`new_unit_pending` -1) with the strength in the purchase window's box; the computer's gets
// the strength its rules give. `equipment_record` holds the bought equipment afterwards.
void BuildPurchasedUnit();
// Fills `new_unit` from `chosen_equipment`: class, strength, side, nation, equipment, full strength 10
// and the movement, fuel and ammunition values; every other word stays 0.
void FillNewUnitTemplate();
