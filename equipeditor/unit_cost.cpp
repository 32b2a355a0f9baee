#include "equipeditor/unit_cost.h"

#include "equipeditor/batch_passes.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/stored_records.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace {

// Target types the cost multiplies: 1 hard by 2, 2 air by 3, 3 naval by 4.
int64_t TargetTypeFactor(int16_t target_type) { return target_type >= 1 && target_type <= 3 ? target_type + 1 : 1; }

// nearest(x): halves to the even neighbour, as every rounding of the formula.
int64_t Nearest(double value) { return RoundHalfEven(value); }

// Field numbers (in rising order) as a person reads them, each run of three neighbours or more as its
// ends: "field 44", "fields 1 to 14, 17, 31 to 34, 44 and 45".
std::string FieldNumbersInWords(const std::vector<int>& fields) {
  std::vector<std::string> runs;
  for (size_t i = 0; i < fields.size(); ++i) {
    size_t last = i;
    while (last + 1 < fields.size() && fields[last + 1] == fields[last] + 1) ++last;
    if (last >= i + 2) {
      runs.push_back(PlainNumber(fields[i]) + " to " + PlainNumber(fields[last]));
      i = last;
    } else {
      runs.push_back(PlainNumber(fields[i]));
    }
  }
  std::string words = fields.size() == 1 ? "field " : "fields ";
  for (size_t r = 0; r < runs.size(); ++r) words += (r == 0 ? "" : r + 1 == runs.size() ? " and " : ", ") + runs[r];
  return words;
}

}  // namespace

int16_t UnitCostOf(const EquipmentRecord& r) {
  // Worked in 64 bits: with extreme field values the products leave 16 and 32 bits, and the result is
  // held to 1..32000 at the end rather than wrapping on the way.
  int64_t t = int64_t{r.soft_attack} + r.hard_attack + r.air_attack + r.naval_attack;
  if (r.weapon_range > 1) t *= r.weapon_range;
  t += r.ground_def + r.air_def;
  t += r.close_def != 0 ? r.close_def : r.ground_def;  // without close defence, ground defence counts twice
  t += r.bomb_load;
  if (r.LT_Supp > 0) t += 12;
  t += 3 * int64_t{r.initiative} + 3 * int64_t{r.spotting};
  constexpr int16_t kLegMoveMode = 3;
  if (r.class_ == 0 && r.move_mode != kLegMoveMode) t += 12;
  if (r.move_mode == kLegMoveMode && r.move_rate > 3) t += 12 * (int64_t{r.move_rate} - 3);
  t += r.move_rate;
  t = Nearest(static_cast<double>(t) + r.max_fuel / 10.0);
  t = Nearest(static_cast<double>(t) + r.max_ammo / 3.0);
  constexpr int16_t kCarrierClass = 14;
  if (r.class_ == kCarrierClass) t = Nearest((r.cap / 10.0) * static_cast<double>(t));
  if (r.passenger_type == 3) t += 24;
  if (r.eng_v >= 1) t += 12;
  if (r.eng_v >= 2) t += 12;
  if (r.eng_v >= 4) t += 12;
  t *= TargetTypeFactor(r.target_type);
  if (t > kHighestUnitCost) t = kHighestUnitCost;
  if (t < 1) t = 1;
  return static_cast<int16_t>(t);
}

bool IsAveragedField(int k) { return (k >= 1 && k <= 14) || (k >= 17 && k <= 19) || (k >= 31 && k <= 45); }

EquipmentRecord AveragedRecord(EquipmentRecord record0, const std::vector<EquipmentRecord>& records) {
  for (int k = 1; k <= 45; ++k) {
    if (!IsAveragedField(k)) continue;
    int64_t sum = 0;
    int64_t positives = 0;
    for (const EquipmentRecord& record : records) {
      sum += record.Field(k);
      if (record.Field(k) > 0) ++positives;
    }
    // Zeros count in the sum but not in the divisor; a sum that is not above 0 is stored undivided
    // (held to 16 bits, since many negative values can sum below its range).
    record0.Field(k) = ClampToInt16(sum > 0 ? IntegerDivide(sum, positives) : sum);
  }
  return record0;
}

void FigureUnitCosts(const CostChangesMayGo& may_go) {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  const std::vector<StoredRecord> stored = ReadAllStoredRecords();
  // The averages are taken over the records as the editor reads them, with the nation clamp.
  std::vector<EquipmentRecord> read;
  read.reserve(stored.size());
  for (size_t n = 1; n < stored.size(); ++n) {
    read.push_back(stored[n].record);
    ClampNations(read.back(), eqp_nation_count);
  }
  // Only the cost field changes: the nation fields are written back as stored, so a file opened with
  // another set's nations file keeps its nation numbers. A record whose cost is already right is left
  // alone; after a refused write the pass stops rather than report every record.
  std::vector<StoredRecord> priced = stored;
  for (size_t n = 1; n < priced.size(); ++n) priced[n].record.cost = UnitCostOf(read[n - 1]);
  // Costs and record 0's values set by hand are lost to the pass, so the person says first whether
  // they may go.
  CostPassChanges changes;
  changes.records = ChangedRecordCount(stored, priced);
  EquipmentRecord averaged{};
  if (!stored.empty()) {
    EquipmentRecord record0 = stored[0].record;
    ClampNations(record0, eqp_nation_count);
    averaged = AveragedRecord(record0, read);
    for (int k = 0; k < EquipmentRecord::kFieldCount; ++k)
      if (averaged.Field(k) != stored[0].record.Field(k)) changes.record0_fields.push_back(k);
    // Its slot less the blanks and NULs that pad it ("" for a slot of nothing else).
    const std::string& slot = stored[0].name;
    changes.record0_name = slot.substr(0, slot.find_last_not_of(std::string("\0 ", 2)) + 1);
  }
  if ((changes.records > 0 || !changes.record0_fields.empty()) && may_go && !may_go(changes)) return;
  bool written = stored.empty() || WriteStoredRecord(0, stored[0].name, averaged);
  written = written && WriteChangedFields(stored, priced);
  // The window shows record 0 as the pass wrote it, so a later save does not put back the old averages.
  current_record = 0;
  Form1->read_unit(0);
  if (written) MsgBox("new unit cost applied.");
}

std::string UnitCostQuestion(const CostPassChanges& changes) {
  std::string text = ReplacedValuesText("Figure Unit Cost", "the cost (field 22) of every record from its other fields",
                                        changes.records);
  const std::vector<int>& fields = changes.record0_fields;
  if (fields.empty()) return text;
  const std::string record0 = changes.record0_name.empty() ? "record 0" : "record 0 (\"" + changes.record0_name + "\")";
  const std::string held = fields.size() == 1 ? "holds another value now, which is lost too"
                                              : "hold other values now, which are lost too";
  return text + " It also sets " + record0 + " to the averages of the other records, whose " +
         FieldNumbersInWords(fields) + " " + held + ".";
}

void RecordEditorWindow::mAverageFactors_Click() {
  FigureUnitCosts([](const CostPassChanges& changes) { return AskToContinue(UnitCostQuestion(changes)); });
}
