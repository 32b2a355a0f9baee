#pragma once
// The map's objective list, derived from the control grid before every save, and the original owners
// that a loaded list gives back to the grid.

// Rebuilds ed_objective_count and ed_objectives from the grids: one row for every hex with an
// objective kind and a controller, numbered column by column (x outer, y inner); row fields x, y,
// owner (the controller), owner_side 0, home_nation (the original owner), turns_held 3. An objective
// kind on a hex without controller is cleared.
void BuildObjectiveList();
// Rebuilds ed_original_owner from the objective list: each objective's hex takes its home nation,
// every other hex 0. The rows must lie on the map (the map reader checks them).
void BuildOwnerGrid();
