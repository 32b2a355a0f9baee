/*
 * Picks out the units a force review lists and turns them into the figures, icons and texts it
 * shows. Most listings go through ByNation, which groups live units by nation in one pass; the
 * listing by name scans the unit table itself because its order ignores nations. The resulting
 * index lists can be given to SideCountRows or NationCountRows for the class rows, while the
 * medal, icon and statistics functions each describe one unit. Unit data is only read, but
 * ReviewIconsOf loads the shared equipment record for air transports.
 */
#include "game/dialogs/force_review.h"

#include <algorithm>
#include <utility>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/runtime/numbers.h"

namespace {

// Words of a unit's own equipment copy that the review reads.
constexpr int kSoftAttackWord = 2;
constexpr int kTargetTypeWord = 9;
constexpr int kSpottingWord = 14;
constexpr int kCostWord = 22;
constexpr int kIconWord = 23;

constexpr int kGroundTransportClass = 15;
constexpr int kAirTransportClass = 16;
constexpr int kNavalTransportClass = 17;
constexpr int kMaintenanceDepotClass = 19;
constexpr int kLeaderClass = 20;
constexpr int kLastCombatClass = 14;   // classes 0 to 14 make the total
constexpr int kRailMoveMode = MoveMode::rail;
// Value of a unit's status field while another unit carries it; its carrier field then names that
// unit.
constexpr int kCarried = -1;
constexpr int kMedalCount = 5;
constexpr int kFullMedal = 12;
// Part medals stop at 9, which keeps them visibly shorter than a full one of 12.
constexpr int kTallestPartMedal = 9;

int16_t F(int u, int field) { return unit_table(u, field); }
bool Live(int u) { return F(u, UnitField::strength) > 0; }
int SideOf(int nation) {
  return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : 0;
}
// An index that is no unit, such as an empty load, gives 0 instead of a read outside the table.
// Note the index order: unit_equipment takes the word first and the unit second, the reverse of
// unit_table.
int Icon(int u) { return IsUnit(u) ? unit_equipment(kIconWord, u) : 0; }

// The nations of the side to move, in nation order.
std::vector<int> SideNations() {
  std::vector<int> nations;
  for (int n = 1; n <= nation_count; ++n)
    if (SideOf(n) == current_side) nations.push_back(n);
  return nations;
}

// The live units passing `keep`, nation by nation in `nations` order and by index within a nation; one
// pass over the unit table, whatever the number of nations.
template <class Keep>
std::vector<int16_t> ByNation(const std::vector<int>& nations, Keep keep) {
  // One bucket more than there are nations, so that a nation number is its own index. The numbers
  // in `nations` are not checked below and must lie between 0 and nation_count.
  std::vector<std::vector<int16_t>> buckets(static_cast<size_t>(nation_count) + 1);
  for (int u = 1; u <= unit_count; ++u) {
    const int n = F(u, UnitField::nation);
    if (n >= 0 && n <= nation_count && Live(u) && keep(u)) buckets[static_cast<size_t>(n)].push_back(static_cast<int16_t>(u));
  }
  std::vector<int16_t> units;
  for (int n : nations) units.insert(units.end(), buckets[static_cast<size_t>(n)].begin(), buckets[static_cast<size_t>(n)].end());
  return units;
}

std::vector<int> NationsOf(ReviewScope scope) {
  return scope == ReviewScope::kSingleNation ? std::vector<int>{current_nation} : SideNations();
}

std::string Signed(int value) { return Str(value); }

}  // namespace

std::vector<int16_t> ReviewSideUnits() {
  return ByNation(SideNations(), [](int) { return true; });
}

std::vector<int16_t> ReviewNationUnits() {
  // Units with a full strength of 1 or less are left out of the single-nation listing, though
  // ReviewSideUnits keeps them.
  return ByNation({current_nation}, [](int u) { return F(u, UnitField::full_strength) > 1; });
}

std::vector<int16_t> ReviewClassUnits(ReviewScope scope, int clss) {
  const bool single = scope == ReviewScope::kSingleNation;
  return ByNation(NationsOf(scope), [&](int u) {
    // The full-strength test applies only to a single nation; for the whole side every live unit
    // of the class is listed.
    return F(u, UnitField::clss) == clss && (!single || F(u, UnitField::full_strength) > 1);
  });
}

std::vector<int16_t> ReviewUnitsByClass(ReviewScope scope) {
  // Here the full-strength test holds for both scopes, unlike in ReviewClassUnits.
  const std::vector<int16_t> eligible =
      ByNation(NationsOf(scope), [](int u) { return F(u, UnitField::full_strength) > 1; });
  // Class first; within a class the nation order and index order of the listing stay (a stable sort).
  std::vector<int16_t> units;
  for (int16_t u : eligible) {
    const int c = F(u, UnitField::clss);
    // A unit whose class lies outside the class table is dropped from the listing.
    if (c >= 0 && c <= last_class_index) units.push_back(u);
  }
  std::stable_sort(units.begin(), units.end(),
                   [](int16_t a, int16_t b) { return F(a, UnitField::clss) < F(b, UnitField::clss); });
  return units;
}

std::vector<int16_t> ReviewUnitsByName(ReviewScope scope) {
  // Each name is read once; picking the smallest remaining name again and again, with its equals in
  // index order, is the same as a stable sort by name.
  std::vector<std::pair<std::string, int16_t>> named;
  for (int u = 1; u <= unit_count; ++u) {
    if (!Live(u)) continue;
    // Membership comes from the unit's own nation or side field, and no full-strength test is
    // made, so this list can be longer than the one by class.
    const bool in = scope == ReviewScope::kSingleNation ? F(u, UnitField::nation) == current_nation
                                                        : F(u, UnitField::side) == current_side;
    // The name is stored beside the index because the sort compares entries many times and would
    // otherwise have to read the names again for each comparison.
    if (in) named.emplace_back(ReadUnitName(static_cast<int16_t>(u)), static_cast<int16_t>(u));
  }
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
    // Byte order: the character codes decide, upper case before lower case.
    return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  });
  std::vector<int16_t> units;
  units.reserve(named.size());
  for (const auto& entry : named) units.push_back(entry.second);
  return units;
}

// Makes one text per class in the form count (strength): two units of strength 8 and 5 in a class
// read "2 (13)".
ReviewCountRows SideCountRows(const std::vector<int16_t>& units) {
  std::array<long long, kReviewClassRowMax + 1> count{}, factors{};
  long long total_count = 0, total_strength = 0;
  for (int16_t u : units) {
    const int c = F(u, UnitField::clss);
    const int strength = F(u, UnitField::strength);
    total_strength += strength;
    if (c >= 0 && c <= kLastCombatClass) ++total_count;
    // Classes outside the rows are skipped here, before they could index past the two arrays.
    if (c < 0 || c > kReviewClassRowMax) continue;
    ++count[static_cast<size_t>(c)];
    factors[static_cast<size_t>(c)] += strength;
  }
  ReviewCountRows rows;
  // A class table longer than the rows the window has writes no further: the rows above 20 are the
  // total and its heading.
  const int last = std::min<int>(last_class_index, kReviewClassRowMax);
  for (int c = 0; c <= last; ++c) {
    rows.text[static_cast<size_t>(c)] =
        PlainNumber(count[static_cast<size_t>(c)]) + " (" + PlainNumber(factors[static_cast<size_t>(c)]) + ")";
    rows.written[static_cast<size_t>(c)] = true;
  }
  rows.text[kReviewTotalRow] = PlainNumber(total_count) + " (" + PlainNumber(total_strength) + ")";
  rows.text[kReviewHeadingRow] = "Units (factors)";
  // The written flags mark the rows that were filled, so rows between the last class and the total
  // are not flagged here.
  rows.written[kReviewTotalRow] = rows.written[kReviewHeadingRow] = true;
  return rows;
}

ReviewCountRows NationCountRows(const std::vector<int16_t>& units) {
  std::array<long long, kReviewClassRowMax + 1> count{};
  for (int16_t u : units) {
    const int c = F(u, UnitField::clss);
    // Air transports are left out of the count, so their row shows 0 for a single nation.
    if (c >= 0 && c <= kReviewClassRowMax && c != kAirTransportClass) ++count[static_cast<size_t>(c)];
  }
  // Every class row shows its own count, and the total row the nation's total, so that nothing of the
  // whole side's figures stays beside one nation's.
  ReviewCountRows rows;
  long long total = 0;
  const int last = std::min<int>(last_class_index, kReviewClassRowMax);
  for (int c = 0; c <= last; ++c) {
    rows.text[static_cast<size_t>(c)] = PlainNumber(count[static_cast<size_t>(c)]);
    rows.written[static_cast<size_t>(c)] = true;
    // The total is added up from the rows shown and takes in only classes 0 to 14; transports,
    // depots and leaders have rows but do not raise it.
    if (c <= kLastCombatClass) total += count[static_cast<size_t>(c)];
  }
  rows.text[kReviewTotalRow] = PlainNumber(total);
  rows.text[kReviewHeadingRow] = "Units";
  rows.written[kReviewTotalRow] = rows.written[kReviewHeadingRow] = true;
  return rows;
}

// Gives one height per medal: a full medal for each 100 points of experience, up to five, then one
// part medal for the rest. Experience 250 gives 12, 12 and 6, while 600 gives five full medals and
// nothing more.
std::vector<int> MedalHeights(int experience) {
  std::vector<int> heights;
  const int full = std::min(static_cast<int>(IntegerDivide(experience, 100)), kMedalCount);
  const int rest = static_cast<int>(Mod(experience, 100));
  for (int m = 1; m <= kMedalCount; ++m) {
    // A rest of 90 would come to 10.8, rounded to 11, and is held at 9.
    const int height = m <= full ? kFullMedal
                                 : std::min(static_cast<int>(DivideRounded(static_cast<long long>(rest) * kFullMedal, 100)),
                                            kTallestPartMedal);
    // A rest too small to round up to 1 draws no medal: 4 points give 0.48, which becomes 0.
    // Negative experience ends here as well, with an empty list.
    if (height <= 0) break;
    heights.push_back(height);
    // Only the last medal may be a part one; without this stop the same part height would repeat
    // up to the fifth place.
    if (height < kFullMedal) break;
  }
  return heights;
}

// Chooses which pictures stand for a unit and what it carries or rides in. The transport classes
// differ in which slot shows the transport and which shows its load, so each has its own branch.
ReviewIcons ReviewIconsOf(int16_t u) {
  ReviewIcons icons;
  const int clss = F(u, UnitField::clss);
  const int load = F(u, UnitField::trans2);
  if (clss == kGroundTransportClass) {
    if (F(u, UnitField::move_mode) == kRailMoveMode) {
      icons.main = Icon(u);
      // On rails the transport takes the main place and its load the second; off the rails the
      // transport itself moves to the second place and the main one stays 0.
      icons.second = Icon(load);
    } else {
      icons.main = 0;
      icons.second = Icon(u);
    }
  } else if (clss == kAirTransportClass) {
    // This overwrites the shared equipment_record, so a caller must not count on a record it
    // loaded earlier. The main icon comes from that record and the small one from the unit's own
    // equipment copy.
    LoadEquipmentRecord(F(u, UnitField::uRec));
    icons.main = equipment_record(kIconWord);
    icons.small = Icon(u);
  } else if (clss == kNavalTransportClass) {
    // A ship without a load is shown by itself; with one, the load becomes the main icon and the
    // ship the small one.
    if (load < 1) {
      icons.main = Icon(u);
    } else {
      icons.main = Icon(load);
      icons.small = Icon(u);
    }
  } else {
    icons.main = Icon(u);
    if (F(u, UnitField::status) == kCarried) icons.small = Icon(F(u, UnitField::carrier));
  }
  return icons;
}

// Fills a fixed array in which the position decides the line. Entry 9 stays empty, as does entry 6
// for a unit that is not a leader, so the later lines keep their places.
std::array<std::string, 18> UnitStatisticsTexts(int16_t u) {
  static const char* const kTargetTypes[] = {"Soft", "Hard", "Air", "Naval"};
  std::array<std::string, 18> t;
  t[0] = Signed(u) + " " + ReadUnitName(u);
  t[1] = "SA :" + Signed(unit_equipment(kSoftAttackWord, u));
  t[2] = "Line Melee: " + Signed(F(u, 33));
  t[3] = "Cav Dismout: " + Signed(F(u, 34));
  t[4] = "Skirmish Tranined: " + Signed(F(u, 35));
  t[5] = "Fire Def: " + Signed(F(u, 36));
  if (F(u, UnitField::clss) == kLeaderClass) t[6] = "Leadership Modifier: " + Signed(F(u, UnitField::leadership));
  t[7] = "Rout #: " + Signed(F(u, 38));
  const int target = unit_equipment(kTargetTypeWord, u);
  // A type outside 0 to 3 leaves the name blank instead of reading past the table.
  t[8] = "Target Type: " + std::string(target >= 0 && target <= 3 ? kTargetTypes[target] : "");
  t[10] = "Fire Mod: " + Signed(F(u, 42));
  t[11] = "Weapon Range: " + Signed(F(u, UnitField::weapon_range));
  t[12] = "Recon Value: " + Signed(unit_equipment(kSpottingWord, u));
  // Rail (9) and any other mode beyond the eight named ones take the move mode table's name.
  const int mode = F(u, UnitField::move_mode);
  std::string mode_name;
  // Names are sought in the built-in list first, then in the loaded table; a mode found in neither
  // shows as its bare number.
  if (mode >= 0 && mode < kReviewNamedMoveModeCount) mode_name = kMoveModeNames[mode];
  else if (mode >= 0 && mode <= move_mode_names.Upper()) mode_name = move_mode_names(mode);
  else mode_name = Signed(mode);
  t[13] = "Move Mode: " + mode_name;
  t[14] = "Movement: " + Signed(F(u, UnitField::move_rate));
  t[15] = "Capacity: " + Signed(F(u, UnitField::fuel)) + " / " + Signed(F(u, UnitField::max_fuel));
  t[16] = "Ammo: " + Signed(F(u, UnitField::ammo)) + " / " + Signed(F(u, UnitField::max_ammo));
  t[17] = std::string(F(u, UnitField::clss) == kMaintenanceDepotClass ? "Prod Value: " : "Cost: ") +
          Signed(unit_equipment(kCostWord, u));
  return t;
}
