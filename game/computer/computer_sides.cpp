#include "game/computer/computer_sides.h"

#include <algorithm>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/peace_turn.h"
#include "game/computer/war_turn.h"
#include "game/data/game_state.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/mapview/map_view.h"
#include "game/movement/zones_of_control.h"
#include "game/turns/game_date.h"
#include "game/turns/turn_banner.h"
#include "platform/forms/constants.h"
#include "platform/forms/pump.h"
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

void SetMapPointer(int pointer) {
  if (Form1.Loaded()) Form1->Picture1->SetMousePointer(pointer);
}

// True when the nation is at war with any nation (itself included).
bool AtWarWithAnyone(int nation) {
  for (int i = 1; i <= nation_count; ++i)
    if (nation <= war_matrix.Upper(1) && i <= war_matrix.Upper(2) && war_matrix(nation, i) == 1) return true;
  return false;
}

}  // namespace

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

void RunComputerSides() {
  SetMapPointer(vbHourglass);
  BuildZoneOfControlMap();
  if (Form1.Loaded()) Form1->Label3->SetForeColor(Form1->Label1->ForeColor());
  if (PlayedByPerson(current_side)) FinishPersonCommandedUnits();
  side_phases_done = 0;
  const int nations = std::min<int>(nation_count, NationRecord.ai_posture.Upper());
  for (current_nation = 1; current_nation <= nations; ++current_nation) {
    const int n = current_nation;
    if (NationRecord.side(n) != current_side) continue;
    if (NationRecord.ai_posture(n) > 0) {
      if (Form1.Loaded()) ShowDateBanner(NationBannerText(n));
      computer_busy = -1;
      if (AtWarWithAnyone(n)) {
        RunAiNationTurn();
      } else if (NationRecord.production(n) > 0) {
        RunAiPeaceTurn();
      }
      // The executor draws nothing in instant mode: the map shows the nation's moves at once here.
      if (Form1.Loaded() && Form1->Visible()) {
        Form1->RedrawBuffers();
        Form1->BlitPic1();
      }
    }
    computer_busy = -1;
    // The window is served while the nation moves: a key may end a wait or ask to quit, which stops
    // the computer's turn after this nation.
    DoEvents();
    computer_busy = 0;
    display_filter = 0;
    if (!Form1.Loaded() || quit_requested != 0) break;
    ValidateUnits();
  }
  SetMapPointer(vbArrow);
  // The driver never ends the side's turn itself: the turn loop passes from one computer side to the
  // next, and the AI options command ends the turn of a side it hands over, so sides never nest.
}
