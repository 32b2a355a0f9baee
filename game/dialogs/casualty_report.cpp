/*
 * Prepares the figures the casualties window shows. SumSideLosses adds the nations' losses into
 * the side tables, ReadLossLogLines turns the fixed-size records of a side's log into list lines
 * with their hexes, and DefaultCasualtyNation picks the nation to open on. They work independently
 * of one another on the global game tables, and the sums are rebuilt from the nations at each
 * call.
 */
#include "game/dialogs/casualty_report.h"

#include "game/data/tables.h"
#include "game/fire/unit_elimination.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"

namespace {

// Low byte first; the unsigned casts keep a byte above 127 from spreading its sign into the high
// byte.
int16_t Word(const std::string& bytes, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

bool IsNation(int n) { return n >= 1 && n <= nation_count && !NationRecord.name.empty(); }

}  // namespace

void SumSideLosses() {
  // Starts the sums afresh; otherwise each opening of the window would add the same losses again.
  SideRecord.factors_lost.Redim(side_count, kLossClassMax);
  SideRecord.units_lost.Redim(side_count, kLossClassMax);
  if (NationRecord.factors_lost.empty() || NationRecord.units_lost.empty()) return;
  for (int n = 1; n <= nation_count; ++n) {
    const int side = NationRecord.side(n);
    if ((side != 1 && side != 2) || side > side_count) continue;
    for (int c = 0; c <= kLossClassMax; ++c) {
      SideRecord.factors_lost(side, c) += NationRecord.factors_lost(n, c);
      SideRecord.units_lost(side, c) += NationRecord.units_lost(n, c);
    }
  }
}

bool ReadLossLogLines(int16_t side, std::vector<LossLine>& lines) {
  lines.clear();
  const std::string path = LossLogPath(side);
  if (!FileExists(path)) return false;
  const std::string bytes = ReadWholeFile(path);
  // A trailing part record (a write cut short) is left out.
  const size_t records = bytes.size() / kLossRecordSize;
  for (size_t r = 0; r < records; ++r) {
    const size_t at = r * kLossRecordSize;
    // Record layout: nation in bytes 0-1, unit name in 2-21, column in 22-23, row in 24-25.
    const int16_t nation = Word(bytes, at);
    LossLine line;
    line.x = Word(bytes, at + 22);
    line.y = Word(bytes, at + 24);
    line.text = (IsNation(nation) ? NationRecord.name(nation) : std::string()) + ": " + bytes.substr(at + 2, 20) + " (" +
                Str(line.x) + "," + Str(line.y) + ")";
    lines.push_back(line);
  }
  return true;
}

int16_t DefaultCasualtyNation() {
  int16_t nation = 0;
  if (cur_unit >= 1 && cur_unit <= unit_count && !unit_table.empty()) nation = unit_table(cur_unit, UnitField::nation);
  if (IsNation(nation)) return nation;
  for (int n = 1; n <= nation_count && !NationRecord.side.empty(); ++n)
    if (NationRecord.side(n) == current_side) return static_cast<int16_t>(n);
  return 0;
}
