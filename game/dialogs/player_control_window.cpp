#include "game/dialogs/player_control_window.h"

// STAND-IN: the player control window comes with the options and reports; until then the sides keep
// the players the scenario gives them.
PlayerControlWindow::PlayerControlWindow() { SetCaption("Player Control"); }
