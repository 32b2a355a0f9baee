#pragma once
// The rules between a record and the record editor window's boxes: how a field shows, what a box's
// text is worth, the engineer check boxes, and the record a save makes of what the window shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "equipeditor/equipment_record.h"

// Number of engineer check boxes: "Construction Eng", "Combat Eng", "Assault Boats".
inline constexpr int kEngineerBoxCount = 3;
// What each engineer check box adds to field 35 when ticked.
inline constexpr std::array<int16_t, kEngineerBoxCount> kEngineerWeights = {1, 2, 4};
// Which engineer check boxes are ticked.
using EngineerTicks = std::array<bool, kEngineerBoxCount>;

// The ticks that show engineer value v; a value outside 1..7 ticks none.
EngineerTicks TicksOfEngineerValue(int16_t v);
// Field 35 of the ticks: the sum of the ticked boxes' weights.
int16_t EngineerValueOfTicks(const EngineerTicks& ticks);
// True when the check boxes can show v (0..7), so a save from them gives v back.
bool EngineerValueShowable(int16_t v);

// The value of a box's text: its leading number to the nearest whole number, an exact half to the
// even one (0 for a text without one); nothing when that lies beyond -32768..32767.
std::optional<int16_t> BoxNumber(const std::string& text);
// Box k's line in a message: "box 17 (Move (17))".
std::string BoxDescription(int k);

// What the window shows, as a save reads it.
struct ShownValues {
  std::string name;                                          // the Name box
  std::array<std::string, EquipmentRecord::kFieldCount> boxes;  // box k's text; 0, 35, 44, 45 unused
  EngineerTicks engineer_ticks{};                            // the engineer check boxes
  bool engineer_ticks_changed = false;  // the person changed a tick since the record was shown
  std::optional<int16_t> used_by;       // nation of the row picked in "Nation used by (44)"
  std::optional<int16_t> origin;        // nation of the row picked in "Nation of Origin(45)"
};

// The record a save makes, or why it makes none.
struct RecordToSave {
  EquipmentRecord record{};  // the record to write
  std::string refusal;       // what stops the save ("" when it may go ahead)
};
// The record made of the shown values over `buffer`, the record shown last (number `shown_number`):
// fields 1..75 from their boxes, 35 from the check boxes, 44 and 45 from the nation lists (the buffer's
// when a list has no pick), field 0 from the buffer, and the fuel default. Refused when a box's number
// lies beyond 16 bits, or when the buffer's engineer value is one the check boxes cannot show and the
// person has not changed them (a save would quietly turn it into 0).
RecordToSave RecordFromShownValues(const ShownValues& shown, const EquipmentRecord& buffer, int16_t shown_number);
// True when a save of the shown values would store what record `stored`, named `stored_name` in its
// slot, does not hold: a name typed, a box whose number differs (or lies beyond 16 bits), engineer ticks
// the person changed, a nation picked. What a save adds of itself (the fuel default, nations beyond the
// `nation_count` loaded shown as "Any") is no change the person made, so it counts for nothing.
bool ShownValuesDiffer(const ShownValues& shown, const EquipmentRecord& stored, const std::string& stored_name,
                       int16_t nation_count);
