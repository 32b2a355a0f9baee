/*
 * Rewrites a few fields across the records of the open pair. The sound, cavalry icon and nation
 * passes hand a per-record function to ChangeRecords, which reads all records, edits a copy, asks
 * the caller's callback and writes the differences. The icon number pass reads the records itself,
 * because it has to check them all before it changes one. The per-record functions touch only the
 * record they are given and need no open file.
 */
#include "equipeditor/record_passes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "equipeditor/default_sounds.h"
#include "equipeditor/stored_records.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace {

constexpr std::array<int16_t, 12> kRidingNations = {3, 6, 8, 11, 13, 18, 19, 37, 53, 78, 103, 104};

// The records of the open pair, or nothing (with the message) when no pair is open.
std::optional<std::vector<StoredRecord>> RecordsOfOpenPair() {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return std::nullopt;
  }
  return ReadAllStoredRecords();
}

// Applies `change` to records `first`..last_record and writes back those it changed, once `may_go` lets
// it replace what they hold.
bool ChangeRecords(int first, const std::function<void(EquipmentRecord&)>& change,
                   const ChangesMayGo& may_go = nullptr) {
  const std::optional<std::vector<StoredRecord>> before = RecordsOfOpenPair();
  if (!before) return false;
  // The edits go to a copy, since both the count and the write find changed records by comparing
  // with `before`.
  std::vector<StoredRecord> records = *before;
  // A negative `first` is raised to 0, because cast to size_t it would become huge and the loop
  // would skip every record.
  for (size_t n = static_cast<size_t>(std::max(first, 0)); n < records.size(); ++n) change(records[n].record);
  // The question comes after the edits in memory but before any write, and only when a record
  // differs; a pass that changes nothing succeeds without asking.
  if (const int changed = ChangedRecordCount(*before, records); changed > 0 && may_go && !may_go(changed)) return false;
  return WriteChangedFields(*before, records);
}

}  // namespace

void SetDefaultSounds(EquipmentRecord& record) {
  const int16_t attack = ClassSound(record.class_);
  record.ga_snd = attack;
  record.aa_snd = attack;
  record.na_snd = attack;
  record.mv_snd = MoveSound(record.move_mode, record.class_);
}

int16_t CavalryIcon(int16_t nation) {
  const bool rides = std::find(kRidingNations.begin(), kRidingNations.end(), nation) != kRidingNations.end();
  return rides ? kRidingNationsCavalryIcon : kOtherCavalryIcon;
}

bool SetCavalryIcon(EquipmentRecord& record) {
  if (record.class_ != 0) return false;
  const int16_t icon = CavalryIcon(record.N1);
  // Compared before the assignment, so a record that already has its icon reports false, as one of
  // another class does.
  const bool changed = record.cap != icon;
  record.cap = icon;
  return changed;
}

bool ReplaceNationNumber(EquipmentRecord& record, int16_t old_nation, int16_t new_nation) {
  bool changed = false;
  for (int16_t* nation : {&record.N1, &record.N2}) {
    if (*nation != old_nation) continue;
    // Stays false when both numbers are equal, although the field matched.
    changed = changed || *nation != new_nation;
    *nation = new_nation;
  }
  return changed;
}

std::optional<int16_t> NationNumberOfAnswer(const std::string& answer) {
  const std::string text = Trim(answer);
  size_t digits_from = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  // The sign is not counted, so "-32768" fits while "+" alone is refused. Six digits at most also
  // keep std::stoll from throwing on a number too long for it.
  if (text.size() <= digits_from || text.size() - digits_from > 6) return std::nullopt;
  // Checked up front because std::stoll stops at the first other character and would take "12x" as
  // 12.
  for (size_t i = digits_from; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  const long long value = std::stoll(text);
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

bool AssignDefaultSoundsToFile(const ChangesMayGo& may_go) { return ChangeRecords(0, SetDefaultSounds, may_go); }

bool SetCavalryIconsInFile(const ChangesMayGo& may_go) {
  // The result can be dropped, as ChangeRecords finds the changed records by comparison.
  return ChangeRecords(0, [](EquipmentRecord& record) { SetCavalryIcon(record); }, may_go);
}

bool SwapNationNumbersInFile(int16_t old_nation, int16_t new_nation) {
  // Record 0 holds the averages of the file, not a unit type of any nation.
  return ChangeRecords(1, [=](EquipmentRecord& record) { ReplaceNationNumber(record, old_nation, new_nation); });
}

bool RaiseIconNumbersInFile() {
  const std::optional<std::vector<StoredRecord>> before = RecordsOfOpenPair();
  if (!before) return false;
  // All or nothing: a record whose icon cannot move up would leave the sheet's numbering half shifted.
  std::string too_high;
  int refused = 0;
  for (size_t n = 0; n < before->size(); ++n) {
    // The sum is an int and does not wrap: 32511 gives 32767 and passes, 32512 gives 32768 and is
    // refused.
    if ((*before)[n].record.img1 + kIconNumberShift <= 32767) continue;
    // Every refused record is counted, but only the first five are named, which keeps the message
    // short.
    if (++refused <= 5) too_high += "\r" + PlainNumber(n) + " (icon" + Str((*before)[n].record.img1) + ")";
  }
  if (refused > 0) {
    MsgBox(efile_path + ": the icon numbers cannot be raised by" + Str(kIconNumberShift) + ", as " +
           PlainNumber(refused) + " record(s) would pass 32767:" + too_high + "\rNothing was changed.");
    return false;
  }
  std::vector<StoredRecord> records = *before;
  // The cast cannot overflow, since the loop above has checked these same values.
  for (StoredRecord& stored : records) stored.record.img1 = static_cast<int16_t>(stored.record.img1 + kIconNumberShift);
  return WriteChangedFields(*before, records);
}
