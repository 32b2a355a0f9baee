/*
 * Turns a record's fields into what the window shows and back, working only on the values passed
 * in. Saving starts from the buffer record, lays the parsed boxes, ticks and picked nations over
 * it, and gives back either a record or a refusal text. The unsaved-changes check parses boxes
 * with the same function, so both agree on what a text is worth.
 */
#include "equipeditor/record_boxes.h"

#include <cmath>

#include "equipeditor/editor_reference_files.h"
#include "equipeditor/equipment_store.h"
#include "platform/runtime/numbers.h"

namespace {
// The fields whose boxes a save does not read: the name's own, the engineer total and the two nations.
bool SavedFromBox(int k) { return k != 0 && k != 35 && k != 44 && k != 45; }
}  // namespace

EngineerTicks TicksOfEngineerValue(int16_t v) {
  EngineerTicks ticks{};
  if (v < 1 || v > 7) return ticks;
  // Each weight is a single bit, so 5 ticks the first and third boxes (1 + 4).
  for (int i = 0; i < kEngineerBoxCount; ++i) ticks[static_cast<size_t>(i)] = (v & kEngineerWeights[static_cast<size_t>(i)]) != 0;
  return ticks;
}

int16_t EngineerValueOfTicks(const EngineerTicks& ticks) {
  int16_t value = 0;
  for (int i = 0; i < kEngineerBoxCount; ++i) {
    if (ticks[static_cast<size_t>(i)]) value = static_cast<int16_t>(value + kEngineerWeights[static_cast<size_t>(i)]);
  }
  return value;
}

bool EngineerValueShowable(int16_t v) { return v >= 0 && v <= 7; }

std::optional<int16_t> BoxNumber(const std::string& text) {
  const double value = Val(text);
  // Compared before rounding so that no huge or endless value reaches the whole-number conversion.
  if (!std::isfinite(value) || value < -32768.5 || value > 32767.5) return std::nullopt;
  // The two ends differ because halves go to the even number: -32768.5 becomes -32768 and passes,
  // while 32767.5 becomes 32768 and is refused by the next check.
  const long long whole = RoundHalfEven(value);
  if (whole < -32768 || whole > 32767) return std::nullopt;
  return static_cast<int16_t>(whole);
}

std::string BoxDescription(int k) {
  const std::string label = kEquipmentFields[static_cast<size_t>(k)].label;
  return "box" + Str(k) + (label.empty() ? "" : " (" + label + ")");
}

RecordToSave RecordFromShownValues(const ShownValues& shown, const EquipmentRecord& buffer, int16_t shown_number) {
  RecordToSave result;
  EquipmentRecord& record = result.record;
  // Fields that no box supplies, such as field 0 or a nation without a pick, keep the buffer's
  // values.
  record = buffer;
  for (int k = 1; k < EquipmentRecord::kFieldCount; ++k) {
    if (!SavedFromBox(k)) continue;
    const std::string& text = shown.boxes[static_cast<size_t>(k)];
    const std::optional<int16_t> value = BoxNumber(text);
    if (!value) {
      result.refusal = "The " + BoxDescription(k) + " holds " + text +
                       ", which lies beyond -32768 to 32767. Nothing was saved.";
      // The record is only partly filled here, so a caller must look at the refusal before using
      // it.
      return result;
    }
    record.Field(k) = *value;
  }
  if (!shown.engineer_ticks_changed && !EngineerValueShowable(buffer.eng_v)) {
    result.refusal = "Record" + Str(shown_number) + " holds the engineer value " + PlainNumber(buffer.eng_v) +
                     " in field 35, which the three engineer boxes cannot show. Tick the boxes it should have" +
                     " and save again. Nothing was saved.";
    return result;
  }
  record.eng_v = EngineerValueOfTicks(shown.engineer_ticks);
  if (shown.used_by) record.N1 = *shown.used_by;
  if (shown.origin) record.N2 = *shown.origin;
  // Runs after the boxes are copied, so it sees the typed move rate. The product is formed in a
  // wider type and clamped: a rate of 12000 gives 36000, stored as 32767.
  if (record.max_fuel == 0 && MoveModeUsesFuel(record.move_mode) == 1) {
    record.max_fuel = ClampToInt16(3LL * record.move_rate);
  }
  return result;
}

bool ShownValuesDiffer(const ShownValues& shown, const EquipmentRecord& stored, const std::string& stored_name,
                       int16_t nation_count) {
  // An empty name box does not count as a change.
  if (!shown.name.empty() && TrimmedNameSlot(shown.name) != TrimmedNameSlot(stored_name)) return true;
  for (int k = 1; k < EquipmentRecord::kFieldCount; ++k) {
    if (!SavedFromBox(k)) continue;
    const std::optional<int16_t> value = BoxNumber(shown.boxes[static_cast<size_t>(k)]);
    if (!value || *value != stored.Field(k)) return true;
  }
  if (shown.engineer_ticks_changed && shown.engineer_ticks != TicksOfEngineerValue(stored.eng_v)) return true;
  // With 20 nations loaded, a stored 25 is compared as 0.
  auto shown_as = [nation_count](int16_t nation) { return nation > nation_count ? int16_t{0} : nation; };
  if (shown.used_by && *shown.used_by != shown_as(stored.N1)) return true;
  return shown.origin && *shown.origin != shown_as(stored.N2);
}
