#include "game/computer/computer_sides.h"

#include <algorithm>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/movement/zones_of_control.h"
#include "game/turns/game_date.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {

// True when side s is played by a person.
bool PlayedByPerson(int s) { return s >= 0 && s <= SideRecord.computer.Upper() && SideRecord.computer(s) == 0; }

// Marks as finished (moved and fired 9 where 0) the units of the side to move that its person commands:
// every unit of a nation under human command, and the core units of a nation whose core is human.
void FinishPersonCommandedUnits() {
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::side) != current_side) continue;
    const int nation = unit_table(u, UnitField::nation);
    if (nation < 0 || nation > NationRecord.tactical_command.Upper()) continue;
    const int command = NationRecord.tactical_command(nation);
    if (command != 0 && !(command == 2 && unit_table(u, UnitField::core) != 0)) continue;
    for (int field : {UnitField::moved, UnitField::fired})
      if (unit_table(u, field) == 0) unit_table(u, field) = 9;
  }
}

}  // namespace

// STAND-IN: the computer opponent brings its own postures with its sides driver; this body does all
// the player control window relies on when it closes.
void ResetAiPostures() {
  // Only the nations the tables hold: a window closed before any game was loaded finds none.
  const int nations = std::min<int>(nation_count, NationRecord.ai_posture.Upper());
  for (int n = 1; n <= nations; ++n) {
    if (NationRecord.ai_posture(n) == 0 && NationRecord.strategic_commander(n) != 0)
      NationRecord.ai_posture(n) = 1;
    if (NationRecord.political_leader(n) == 0 && NationRecord.strategic_commander(n) == 0 &&
        NationRecord.tactical_command(n) == 0)
      NationRecord.ai_posture(n) = 0;
  }
  const int pairs = std::min({nations, war_matrix.Upper(1), treaty_until_turn.Upper(1)});
  for (int i = 1; i <= pairs; ++i)
    for (int j = 1; j <= pairs; ++j)
      if (war_matrix(i, j) != 0) {
        treaty_until_turn(i, j) = 0;
        treaty_until_turn(j, i) = 0;
      }
}

// STAND-IN: the computer opponent plays each nation's war or peace turn here once it is built; until
// then a computer-played nation moves none of its units. This body keeps the driver's frame: the
// zones of control, the person's units marked finished, each nation announced in the date label while
// the window ignores input, and the units validated after it.
void RunComputerSides() {
  const bool window = Form1.Loaded();
  if (window) Form1->Picture1->SetMousePointer(vbHourglass);
  BuildZoneOfControlMap();
  if (PlayedByPerson(current_side)) FinishPersonCommandedUnits();
  const int nations = std::min<int>(nation_count, NationRecord.ai_posture.Upper());
  for (int n = 1; n <= nations; ++n) {
    if (NationRecord.side(n) != current_side || NationRecord.ai_posture(n) <= 0) continue;
    if (window && Form1.Loaded()) {
      const std::string side_name = current_side <= SideRecord.name.Upper() ? SideRecord.name(current_side) : "";
      Form1->Label7->SetCaption("Turn # " + Str(turn) + "\r" + NationRecord.name(n) + "\r" + side_name + "\r" +
                                FormatDate(current_datetime, "mmmm d, yyyy") + "\r" + scenario_title);
      Form1->Label7->Refresh();
    }
    computer_busy = -1;
    computer_busy = 0;
    ValidateUnits();
  }
  if (window && Form1.Loaded()) Form1->Picture1->SetMousePointer(vbArrow);
}
