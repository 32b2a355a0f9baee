#include "game/commands/deployment_window.h"

// STAND-IN: the map command interface builds the deployment window.
DeploymentWindow::DeploymentWindow() { SetCaption("Deployment"); }
