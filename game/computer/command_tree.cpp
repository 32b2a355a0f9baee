#include "game/computer/command_tree.h"

#include <vector>

#include "game/computer/ai_step_log.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/fire/unit_elimination.h"
#include "game/movement/map_facts.h"
#include "game/turns/history_log.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kCommandMark = 10;  // equipment word 25 of a command unit
constexpr int kCommandMarkWord = 25;
constexpr int kHeadquarters = 20, kFortification = 7;
constexpr int kMoveModeWord = 16, kLegMode = MoveMode::leg, kTowedMode = MoveMode::towed;
constexpr int kGroupSize = 4;

int Field(int u, int f) { return unit_table(u, f); }
int SideOf(int u) { return Field(u, UnitField::side); }

bool ActiveCommandUnitOfSide(int h) {
  return IsCommandUnit(static_cast<int16_t>(h)) && SideOf(h) == current_side && Field(h, UnitField::strength) > 0 &&
         Field(h, UnitField::EnterTurn) <= turn && Field(h, UnitField::status) >= 0;
}

std::string TrimmedName(int u) {
  std::string name = ReadUnitName(static_cast<int16_t>(u));
  return TrimTrailingNullsAndSpaces(name);
}

// 1. The levels: a command unit stands one above the highest level of the units it commands. Each
// pass looks at a command unit's own units only (listed once per pass by commander), with their levels
// as they stand when it is reached: the same answer as a look over the whole table.
int WorkOutLevels() {
  int command_units = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (ActiveCommandUnitOfSide(u)) ++command_units;
  // A chain of command that loops raises a level in every pass; a tree needs no more passes than it
  // has command units, so that many passes end the loop and keep every level a tree would get.
  const int most_passes = command_units + 1;
  std::vector<std::vector<int>> commanded(static_cast<size_t>(unit_count) + 1);
  int level = 0;
  for (int pass = 1;; ++pass) {
    for (auto& units : commanded) units.clear();
    for (int v = 1; v <= unit_count; ++v) {
      const int c = Field(v, UnitField::cmdr);
      if (SideOf(v) == current_side && c >= 1 && c <= unit_count) commanded[static_cast<size_t>(c)].push_back(v);
    }
    bool raised = false;
    for (cur_unit = 1; cur_unit <= unit_count; ++cur_unit) {
      const int h = cur_unit;
      if (!ActiveCommandUnitOfSide(h)) continue;
      if (Field(h, UnitField::cmdr) == h) unit_table(h, UnitField::cmdr) = 0;
      for (int v : commanded[static_cast<size_t>(h)])
        if (Field(v, UnitField::cmdr) == h && Field(v, UnitField::command_level) == level) {
          unit_table(h, UnitField::command_level) = ClampToInt16(level + 1);
          raised = true;
        }
    }
    ++level;
    if (!raised || pass >= most_passes) break;
  }
  return level;
}

// 2. The trace of the chain, left in message_text for the debug window: the text of the last unit of
// the lowest level that has one (each unit's text replaces the one before, from the top level down).
void TraceChain(int top_level) {
  for (int k = 1; k <= top_level; ++k) {
    int last_of_level = 0;
    for (int u = 1; u <= unit_count; ++u)
      if (Field(u, UnitField::command_level) == k) last_of_level = u;
    if (last_of_level == 0) continue;
    const int u = last_of_level;
    std::string text = "Unit# " + PlainNumber(u) + ": " + TrimmedName(u);
    const int c = Field(u, UnitField::cmdr);
    if (c > 0) text += " / " + PlainNumber(c) + " (" + TrimmedName(c) + ")";
    message_text = text + " rank: " + PlainNumber(k);
    return;
  }
}

// 3. A headquarters that commands nobody takes up to four free foot or towed units of its side, the
// first in unit order. Nothing but the commanders given here changes while the groups form, so the free
// units are listed once and leave the list as they are taken.
void FormGroups() {
  std::vector<int> free_units;
  for (int v = 1; v <= unit_count; ++v) {
    const int mode = UnitEquipmentWord(v, kMoveModeWord);
    if (SideOf(v) == current_side && Field(v, UnitField::strength) > 0 && Field(v, UnitField::cmdr) == 0 &&
        (mode == kLegMode || mode == kTowedMode) && Field(v, UnitField::clss) != kFortification)
      free_units.push_back(v);
  }
  for (cur_unit = 1; cur_unit <= unit_count; ++cur_unit) {
    const int h = cur_unit;
    if (Field(h, UnitField::clss) != kHeadquarters || Field(h, UnitField::strength) <= 0 || SideOf(h) != current_side ||
        !IsCommandUnit(static_cast<int16_t>(h)) || Field(h, UnitField::command_level) != 0)
      continue;
    int count = 0;
    // A headquarters on foot is no unit of its own group.
    for (auto it = free_units.begin(); it != free_units.end() && count < kGroupSize;) {
      if (*it == h) {
        ++it;
        continue;
      }
      unit_table(*it, UnitField::cmdr) = static_cast<int16_t>(h);
      ++count;
      it = free_units.erase(it);
    }
    if (count > 0) unit_table(h, UnitField::command_level) = 1;
  }
}

// 4. No unit keeps a commander of another side.
void CutForeignLinks() {
  const int last = unit_count;
  for (int i = 1; i <= last; ++i) {
    const int c = Field(i, UnitField::cmdr);
    if (c <= 0 || !IsGameUnit(c) || SideOf(i) == SideOf(c)) continue;
    unit_table(i, UnitField::cmdr) = 0;
    if (Field(i, UnitField::status) == -1) {
      // A carried unit is taken out of its vehicle's load as well, so no vehicle carries a dead unit.
      if (Field(i, UnitField::strength) > 0) {
        int16_t gone = static_cast<int16_t>(i);
        EliminateUnit(gone);
      }
      unit_table(i, UnitField::strength) = 0;
      unit_table(i, UnitField::trans2) = 0;
    }
    if (Field(i, UnitField::trans2) == c) AppendEventLog("Degug me.");
    unit_table(i, UnitField::cmdr) = 0;
  }
}

}  // namespace

bool IsCommandUnit(int16_t u) { return UnitEquipmentWord(u, kCommandMarkWord) == kCommandMark; }

void BuildAiCommandTree() {
  NoteAiStep("BuildAiCommandTree");
  const int top_level = WorkOutLevels();
  TraceChain(top_level);
  FormGroups();
  CutForeignLinks();
}
