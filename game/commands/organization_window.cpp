#include "game/commands/organization_window.h"

// STAND-IN: the organization of groups brings this window with its lists of leaders and units; until
// then F6 opens an empty window.
OrganizationWindow::OrganizationWindow() {
  SetCaption("Organization");
  Move(0, 0, 6000, 4500);
}
