#include "game/commands/main_map_window.h"
#include "game/data/start_window.h"

// STAND-IN: the saved-game reader restores the game tables; until then it only shows the main map
// window, as the reader does once the tables are rebuilt.
void StartWindow::LoadSavedGame(const std::string&) { Form1->Show(); }
