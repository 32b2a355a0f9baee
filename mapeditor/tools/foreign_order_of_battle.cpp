/*
 * Turns a foreign scenario into the order-of-battle text, appending to one string from top to
 * bottom, so the order of the statements is the order of the format. Nation names and tile ids
 * come from the loaded nations set, unit names from the raw equipment bytes, and the names pass
 * through the quoting helper before they join the text. Nothing here reports a fault: a number out
 * of range yields an empty name, a blank name or a default tile id. Line ends vary between a bare
 * CR and CR LF, and numbers between blank-led and plain.
 */
#include "mapeditor/tools/foreign_order_of_battle.h"

#include <algorithm>

#include "editorcommon/name_helpers.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kNameLength = 20;
constexpr int64_t kEquipmentHeader = 2, kEquipmentRecord = 50;
const std::string kCr = "\r", kCrLf = "\r\n";

// A name as one item: in double quotes when it holds a comma (or a quote, which becomes an apostrophe),
// so that the reader takes it whole.
std::string NameItem(std::string name) {
  // Fort "A", north goes out as "Fort 'A', north"; a name with neither a comma nor a quote stays
  // bare.
  if (name.find_first_of(",\"") == std::string::npos) return name;
  std::replace(name.begin(), name.end(), '"', '\'');
  return "\"" + name + "\"";
}

std::string NationName(int nation) {
  return nation >= 1 && nation <= ed_nation_count ? ed_nation_names(nation) : std::string();
}

// The id is written one higher than the table holds it; a nation outside the table counts as 0 and
// so gives 1.
int NationTileId(int nation) {
  return (nation >= 1 && nation <= ed_nation_tile_ids.Upper() ? ed_nation_tile_ids(nation) : 0) + 1;
}

// Blank-led numbers joined by commas, from element 1 of a list.
template <size_t N>
std::string BlankLedList(const std::array<uint8_t, N>& values) {
  // Element 0 is skipped but empty slots are written as 0, so the list keeps N - 1 items: nations
  // 3 and 7 with four empty slots give " 3, 7, 0, 0, 0, 0".
  std::string text;
  for (size_t i = 1; i < N; ++i) text += (i > 1 ? "," : "") + Str(values[i]);
  return text;
}

// Nation 0 is turned away first because empty slots also hold 0 and would match it.
bool OfSideTwo(const ForeignScenario& scenario, int nation) {
  if (nation == 0) return false;
  for (int i = 1; i <= 6; ++i)
    if (scenario.side2_nations[static_cast<size_t>(i)] == nation) return true;
  return false;
}

}  // namespace

std::string ForeignUnitName(const std::string& equipment_bytes, int unit_type) {
  // The position is computed wide: a type above 655 lies beyond 16 bits of position.
  const int64_t start = kEquipmentHeader + kEquipmentRecord * static_cast<int64_t>(unit_type);
  std::string name;
  // Type 3 starts at 2 + 50 * 3 = 152 and its name ends at byte 171. Only the name has to lie
  // within the file, the same rule ForeignEquipmentRecords counts by.
  if (unit_type >= 0 && start + kNameLength <= static_cast<int64_t>(equipment_bytes.size()))
    name = equipment_bytes.substr(static_cast<size_t>(start), kNameLength);
  // Trimming before padding turns trailing NULs into blanks, and an unread name becomes 20 blanks.
  TrimTrailingNullsAndSpaces(name);
  name.resize(kNameLength, ' ');
  return name;
}

int ForeignEquipmentRecords(const std::string& equipment_bytes) {
  const int64_t size = static_cast<int64_t>(equipment_bytes.size());
  // 72 bytes give (72 - 22) / 50 + 1 = 2 records, 71 give 1. Sizes below 22 need their own case,
  // since a negative dividend truncates to 0 and would count one record.
  return size < kEquipmentHeader + kNameLength ? 0
                                               : static_cast<int>((size - kEquipmentHeader - kNameLength) / kEquipmentRecord + 1);
}

std::string ForeignOrderOfBattle(const ForeignScenario& scenario, const std::string& equipment_bytes) {
  const auto& side1 = scenario.side1_nations;
  const auto& side2 = scenario.side2_nations;
  std::string text;
  const auto line = [&text](const std::string& item, const std::string& end) { text += item + end; };
  const auto value = [&](const std::string& comment, long long number) {
    line(comment, kCrLf);
    line(Str(number), kCrLf);
  };

  line("* number of sequences or sides", kCr);
  line("2", kCrLf);
  line("* sequence/side names", kCr);
  line(NameItem(NationName(side1[1])), kCrLf);
  line(NameItem(NationName(side2[1])), kCrLf);
  line("* Total number of nations in the scenario", kCr);
  // Counts the filled slots, skipping unused element 0; it must agree with the nation lines below,
  // which leave out the same empty slots.
  const auto taking_part = [](const std::array<uint8_t, 7>& slots) {
    return std::count_if(slots.begin() + 1, slots.end(), [](uint8_t n) { return n != 0; });
  };
  line(PlainNumber(taking_part(side1) + taking_part(side2)), kCr);
  line("* Nation Number-Nation name-production-move sequence-strength tile-id number", kCr);
  for (int side = 1; side <= 2; ++side)
    for (int i = 1; i <= 6; ++i) {
      const int nation = (side == 1 ? side1 : side2)[static_cast<size_t>(i)];
      if (nation == 0) continue;
      line(PlainNumber(nation) + "," + NameItem(NationName(nation)) + ",0," + PlainNumber(side) + "," +
               PlainNumber(NationTileId(nation)),
           kCr);
    }
  line("* number of starting units in scenario", kCr);
  line(PlainNumber(scenario.units.size()), kCrLf);
  line("* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of entry-trans1-trans2", kCr);
  for (const ForeignUnitRecord& unit : scenario.units) {
    // A unit whose nation is in neither list falls to side 1.
    const int side = OfSideTwo(scenario, unit.nation) ? 2 : 1;
    // Order follows the header line above. The column moves one right to match the imported map,
    // entrenchment 2 becomes 20, experience 3 becomes 300, and the turn of entry is 0 for each
    // unit.
    const long long items[] = {unit.x + 1,      unit.y,         unit.strength,   unit.entrenchment * 10,
                               side,            unit.nation,    unit.unit_type,  unit.experience * 100,
                               0,               unit.transport1, unit.transport2};
    std::string row = NameItem(ForeignUnitName(equipment_bytes, unit.unit_type));
    for (const long long item : items) row += "," + PlainNumber(item);
    line(row, kCrLf);
  }
  line("* Side 1 Nations Available", kCrLf);
  line(BlankLedList(side1), kCrLf);
  line("* Side 2 Nations Available", kCrLf);
  line(BlankLedList(side2), kCrLf);
  line("* 6 unknown bytes", kCrLf);
  line(BlankLedList(scenario.extra6), kCrLf);
  value("* Side 1 max Core units", scenario.side1_core_max);
  value("* Side 1 max Aux units", scenario.side1_aux_max);
  value("* Side 2 Max Core units", scenario.side1_core_max);
  // The limit covers core and auxiliary units together: limit 30 with core 20 leaves 10, while
  // limit 15 would give -5 and is raised to 0.
  value("* Side 2 max Aux units", std::max(0, scenario.side2_limit - scenario.side1_core_max));
  value("* Scenario Turns", scenario.scenario_turns);
  line("* Day Month Year", kCrLf);
  // Day and month are blank-led but the year is not: 1, 9 and 39 give " 1, 9,1939".
  line(Str(scenario.start_day) + "," + Str(scenario.start_month) + "," + PlainNumber(1900 + scenario.start_year), kCrLf);
  value("* unknown byte", 0);
  value("* Days per turn", scenario.days_per_turn);
  value("* Side 1 prestige pool", scenario.side1_prestige_pool);
  value("* Side 2 prestige pool", scenario.side2_prestige_pool);
  value("* Side 1 prestige interval", scenario.side1_prestige_interval);
  value("* Side 2 prestige interval", scenario.side2_prestige_interval);
  line("* 4 unknown bytes", kCrLf);
  line(BlankLedList(scenario.extra4), kCrLf);
  value("* Side 1 prestige", scenario.side1_prestige);
  value("* Side 2 prestige", scenario.side2_prestige);
  value("* Side 1 Air transport available", scenario.side1_air_transport);
  value("* Side 2 Air transport available", scenario.side2_air_transport);
  value("* Side 1 Naval transport available", scenario.side1_naval_transport);
  value("* Side 2 Naval transport available", scenario.side2_naval_transport);
  line("* 8 unknown bytes", kCrLf);
  line(BlankLedList(scenario.extra8), kCrLf);
  line("* first turn multiplier", kCr);
  // The text ends on this digit, without a line end.
  line("1", "");
  return text;
}
