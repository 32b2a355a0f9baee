#include "game/movement/route_field.h"

#include <chrono>

#include "game/commands/main_map_window.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "platform/forms/pump.h"

int16_t maze_kind = MazeKind::none;

void StartRouteField(int16_t kind, bool cleared) {
  // A field of the map's size is cleared in place: the same zeros as a new one, without a new block.
  if (maze.Dimensions() == 2 && maze.Upper(1) == map_max_x && maze.Upper(2) == map_max_y) {
    if (cleared) maze.Fill(0);
  } else
    maze.Redim(map_max_x, map_max_y);
  maze_kind = kind;
}

namespace {
int route_solver_depth = 0;
std::chrono::steady_clock::time_point last_route_yield;
unsigned route_yield_calls = 0;
}  // namespace

bool RouteSolverRunning() { return route_solver_depth > 0; }

RouteSolverScope::RouteSolverScope() {
  if (route_solver_depth++ == 0) last_route_yield = std::chrono::steady_clock::now();
}
RouteSolverScope::~RouteSolverScope() {
  // The next solve paces its yields afresh, whatever this one did.
  if (--route_solver_depth == 0) {
    last_route_yield = {};
    route_yield_calls = 0;
  }
}

void YieldDuringRouteSolve() {
  // The clock is read every 64th hex only: the sweeps set tens of thousands of hexes a solve.
  if ((++route_yield_calls & 63) != 0 || InstantMode() || !Form1.Loaded()) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_route_yield < std::chrono::milliseconds(100)) return;
  last_route_yield = now;
  DoEvents();
}
