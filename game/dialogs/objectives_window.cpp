#include "game/dialogs/objectives_window.h"

// STAND-IN: the objectives window comes with the reports.
ObjectivesWindow::ObjectivesWindow() { SetCaption("Objectives"); }
