#include "game/movement/route_field.h"

#include "game/data/tables.h"

int16_t maze_kind = MazeKind::none;

void StartRouteField(int16_t kind) {
  maze.Redim(map_max_x, map_max_y);
  maze_kind = kind;
}
