/*
 * Compares a unit's present equipment with a candidate row, prices the change and carries it out.
 * Present values come from two places, the unit's own fields and its equipment copy, and the count
 * of improved words feeds the price of a refit. Giving the equipment updates both places, while
 * the state the unit keeps in its copy is saved first and put back afterwards.
 */
#include "game/purchase/upgrade_rules.h"

#include <cmath>

#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/unit_record.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kEquipmentNumberWord = 31;
constexpr int kMoraleWord = 10;
constexpr int kSpottingWord = 14;
constexpr int kEngineerWord = 35;

// The equipment words the game keeps in the unit's own fields and changes there.
bool KeptInUnitField(int w) { return w == 13 || (w >= 15 && w <= 19); }

// The equipment words whose unit field (30 + w) is a copy of the word. The fields of the other words
// hold the unit's own state (morale state, order hex, commander, leadership, spotter, command level,
// targeting, mission, load, carrier), which an upgrade keeps.
bool FieldCopiesWord(int w) {
  switch (w) {
    case 1: case 2: case 8: case 10: case 11: case 12: case 13: case 15: case 16: case 17: case 18: case 19:
    case 27: case 28: case 30:
      return true;
    default:
      return false;
  }
}

int CandidateWord(const VbTable<int16_t>& candidate, int w) {
  // A word the row lacks reads as 0, so a short or unallocated row yields zeros instead of an
  // index error.
  return candidate.Dimensions() == 1 && w >= 0 && w <= candidate.Upper() ? candidate(w) : 0;
}

long long Half(double value) { return RoundHalfEven(value / 2.0); }

}  // namespace

bool IsUnitStateWord(int w) { return w == kMoraleWord || w == kSpottingWord; }

int PresentEquipmentValue(int16_t u, int w) {
  if (!IsUnit(u) || w < 1 || w > 30) return 0;
  if (KeptInUnitField(w)) return unit_table(u, 30 + w);
  return w <= unit_equipment.Upper(1) && u <= unit_equipment.Upper(2) ? unit_equipment(w, u) : 0;
}

int CountImprovedWords(int16_t u, const VbTable<int16_t>& candidate) {
  int n = 0;
  for (int w = 1; w <= 30; ++w) {
    if (w == kWordNeverImproved || w == kPriceWord || IsUnitStateWord(w)) continue;
    // Only a strictly higher value counts, and by one however large the gain.
    if (CandidateWord(candidate, w) > PresentEquipmentValue(u, w)) ++n;
  }
  return n;
}

int UpgradeShare(int price, bool refit, int improved_words, int full_strength) {
  long long share = 0;
  if (refit) {
    if (improved_words < 1) return 0;
    long long h = Half(price);
    if (full_strength == 5) h = Half(static_cast<double>(h));
    // At price 90 with three improved words, h is 45 and the share 13.5, rounded to 14. At full
    // strength 5, h drops to 22 (22.5 goes to even) and the share is 6.6, rounded to 7.
    share = RoundHalfEven(static_cast<double>(h) / 10.0 * improved_words);
  } else {
    share = Half(price);
    if (full_strength == 5) share = Half(static_cast<double>(share));
  }
  return ClampToInt16(share);
}

// Ask this before GiveUnitEquipment, which changes uRec and with it the name compared here.
bool BearsEquipmentName(int16_t u) {
  if (!IsUnit(u)) return false;
  std::string name = ReadUnitName(u);
  std::string equipment = ReadEquipmentName(unit_table(u, UnitField::uRec));
  return TrimTrailingNullsAndSpaces(name) == TrimTrailingNullsAndSpaces(equipment);
}

void GiveUnitEquipment(int16_t u, const VbTable<int16_t>& candidate) {
  if (!IsUnit(u) || u > unit_equipment.Upper(2)) return;
  for (int w = 1; w <= 30; ++w)
    if (FieldCopiesWord(w)) unit_table(u, 30 + w) = static_cast<int16_t>(CandidateWord(candidate, w));
  unit_table(u, UnitField::uRec) = static_cast<int16_t>(CandidateWord(candidate, kEquipmentNumberWord));

  // Read now, because the two loops below overwrite these words.
  const int16_t morale = unit_equipment(kMoraleWord, u), spotting = unit_equipment(kSpottingWord, u);
  const int16_t engineers = unit_equipment(kEngineerWord, u);
  LoadEquipmentRecord(unit_table(u, UnitField::uRec));
  for (int w = 1; w <= kEquipmentWordMax && w <= unit_equipment.Upper(1); ++w)
    unit_equipment(w, u) = w <= equipment_record.Upper() ? equipment_record(w) : int16_t{0};
  // Laid over the record just copied, so the row's values win on words 1 to 30; the price and the
  // words above 30 stay the record's.
  for (int w = 1; w <= 30; ++w)
    if (w != kPriceWord) unit_equipment(w, u) = static_cast<int16_t>(CandidateWord(candidate, w));
  unit_equipment(kMoraleWord, u) = morale;
  unit_equipment(kSpottingWord, u) = spotting;
  // A bitwise OR keeps every bit set in either value: 1 and 2 give 3.
  unit_equipment(kEngineerWord, u) = static_cast<int16_t>(engineers | unit_equipment(kEngineerWord, u));
  // Runs last, when uRec and the equipment copy hold their final values.
  ApplyEquipmentToUnit(u);
}
