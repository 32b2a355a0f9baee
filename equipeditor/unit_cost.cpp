#include "equipeditor/unit_cost.h"

#include "equipeditor/batch_passes.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace {

// Target types the cost multiplies: 1 hard by 2, 2 air by 3, 3 naval by 4.
int64_t TargetTypeFactor(int16_t target_type) { return target_type >= 1 && target_type <= 3 ? target_type + 1 : 1; }

// nearest(x): halves to the even neighbour, as every rounding of the formula.
int64_t Nearest(double value) { return RoundHalfEven(value); }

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

void FigureUnitCosts(const ChangesMayGo& may_go) {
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
  // Costs set by hand are lost to the formula, so the person says first whether they may go.
  if (const int replaced = ChangedRecordCount(stored, priced); replaced > 0 && may_go && !may_go(replaced)) return;
  bool written = true;
  if (!stored.empty()) {
    EquipmentRecord record0 = stored[0].record;
    ClampNations(record0, eqp_nation_count);
    written = WriteStoredRecord(0, stored[0].name, AveragedRecord(record0, read));
  }
  written = written && WriteChangedFields(stored, priced);
  // The window shows record 0 as the pass wrote it, so a later save does not put back the old averages.
  current_record = 0;
  Form1->read_unit(0);
  if (written) MsgBox("new unit cost applied.");
}

void RecordEditorWindow::mAverageFactors_Click() {
  FigureUnitCosts(AskBeforeReplacing("Figure Unit Cost", "the cost (field 22) of every record from its other fields"));
}
