#pragma once
// The shared route field: `maze` (declared with the map grids) holds one field at a time, the one the
// last route or reach solver built, and `maze_kind` names that solver so that a caller can reuse a
// field that is still valid.

#include <cstdint>

// `MazeKind`: which solver filled `maze` last.
namespace MazeKind {
enum : int16_t {
  none = 0,           // no valid route field: the next user builds one (a reach flood also leaves this)
  no_route = 1,       // the current move needs no route field; the move puts the previous tag back
  ground_path = 2,    // the cost-to-target field of the ground path
  boxed_costs = 3,    // the boxed cost field of the computer's routes; reused while the tag stays 3
  approach = 4,       // the approach field of the computer's routes
  distance_flood = 5, // distance and flood fields: target distance, sea routes, rail network, radius
  placement = 6       // the hexes where a bought unit may be put down (1), the rest 0 or -1
};
}

// The tag of the field `maze` holds now (`MazeKind`).
extern int16_t maze_kind;

// Re-dimensions `maze` to the loaded map (every hex 0) and tags it with `kind`. Every solver that
// writes `maze` starts here, so the tag never names a field that was overwritten. A solver that writes
// every hex itself next passes `cleared` false: a field of the map's size then keeps its old values
// for it to overwrite.
void StartRouteField(int16_t kind, bool cleared = true);

// True while a route solver builds `maze`. The solvers let the window repaint now and then during a
// long sweep; a map command that arrives meanwhile is dropped, so none starts on a half-built field.
bool RouteSolverRunning();

// Marks a route solver as running for its lifetime (solvers may nest: a move inside a search).
class RouteSolverScope {
 public:
  RouteSolverScope();
  ~RouteSolverScope();
  RouteSolverScope(const RouteSolverScope&) = delete;
  RouteSolverScope& operator=(const RouteSolverScope&) = delete;
};

// Called by the sweeps after each hex they set: serves pending window events (repaints) at most every
// tenth of a second while the map window is open; commands are refused meanwhile (RouteSolverRunning).
void YieldDuringRouteSolve();
