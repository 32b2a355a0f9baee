#pragma once
// The purchase cost of every unit type, figured from its record's own fields, and the averages record
// (record 0) that the same pass refreshes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "equipeditor/equipment_record.h"

// Highest cost the pass gives; the cheapest unit costs 1.
inline constexpr int kHighestUnitCost = 32000;

// The purchase cost of a record from its own fields (class, attacks and defences, target type, range,
// initiative, spotting, movement, fuel, ammunition, passengers, engineer flags, carrier capacity).
int16_t UnitCostOf(const EquipmentRecord& record);
// True for the fields that record 0 holds as an average over the other records.
bool IsAveragedField(int k);
// Record 0 with each averaged field replaced by its average over `records` (records 1..last_record): the
// sum divided by the number of records above 0, cut toward zero; a sum of 0 or below stands as it is.
// Every other field keeps record 0's value.
EquipmentRecord AveragedRecord(EquipmentRecord record0, const std::vector<EquipmentRecord>& records);
// What "Figure Unit Cost" would replace in the open e-file.
struct CostPassChanges {
  int records = 0;                  // records 1 and on whose cost changes
  std::vector<int> record0_fields;  // the fields of record 0 whose averages differ from what it holds
  std::string record0_name;         // record 0's name, trailing blanks and NULs trimmed
};
// Asked before the pass writes, when it would replace anything: false leaves the file as it is.
using CostChangesMayGo = std::function<bool(const CostPassChanges&)>;
// The question of "Figure Unit Cost" (without " Continue ?"): the costs it sets and how many records hold
// others, then, where record 0 changes, its name and the fields whose values are lost.
std::string UnitCostQuestion(const CostPassChanges& changes);
// "Figure Unit Cost": stores the averages in record 0 and the cost of every other record of the open
// e-file in its cost field, then shows record 0 and says "new unit cost applied.". Where that replaces
// values, `may_go` is asked first with what it replaces; its no changes nothing.
void FigureUnitCosts(const CostChangesMayGo& may_go = nullptr);
