// STAND-IN: the map command interface's own issues build these panels, read-outs and commands; until
// then each does the least its callers rely on.

#include <string>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "platform/runtime/clock.h"

namespace {
int64_t timer_start = 0;
}  // namespace

// STAND-IN: showing a hex (the window shell's issue): centres the map on the hex, redraws and marks it.
void ShowHexOnMaps(int16_t x, int16_t y) {
  Form1->Show_Stack(x, y);
  Form1->Center_Hex(x, y);
  Form1->RedrawBuffers();
  Form1->BlueHex(x, y);
}

// STAND-IN: the command chain display (the map commands' issue).
void HighlightCommandChain() {}

// STAND-IN: the orders menu (the map commands' issue) is not built yet.
void ShowOrdersMenu(int16_t) {}

// STAND-IN: the orders menu (the map commands' issue) is not built yet.
void UnloadOrdersMenu() {}

// STAND-IN: game messages (the window shell's issue): the text goes to the orders label.
void ShowGameMessage(const std::string& text) {
  if (dialog_kind != 0) return;
  Form1->Label8->SetCaption(text);
  next_message_modal = 0;
}

int16_t next_message_modal = 0;

// STAND-IN: the stack panel (the window shell's issue).
void MainMapWindow::Show_Stack(int16_t, int16_t) {}

// STAND-IN: the combat information label (the map commands' issue).
void MainMapWindow::uCmbtInfoLabel() {}

// STAND-IN: the active-unit label (the map commands' issue): the unit's number and strength.
void MainMapWindow::ShowActiveUnitLabel(int16_t& unit) {
  if (unit < 1 || unit > unit_count) return;
  Label1->SetCaption("Unit " + std::to_string(unit) + "  Str " +
                     std::to_string(unit_table(unit, UnitField::strength)));
}

// STAND-IN: the phase stopwatch (the window shell's issue).
void MainMapWindow::StartTimer() { timer_start = GetTickCount(); }

// STAND-IN: the phase stopwatch (the window shell's issue).
void MainMapWindow::HaltTimer() {
  Label10->SetCaption(std::to_string(GetTickCount() - timer_start));
  Label10->Refresh();
}
