#include "game/movement/route_field.h"

#include "game/data/tables.h"

int16_t maze_kind = MazeKind::none;

void StartRouteField(int16_t kind) {
  // A field of the map's size is cleared in place: the same zeros as a new one, without a new block.
  if (maze.Dimensions() == 2 && maze.Upper(1) == map_max_x && maze.Upper(2) == map_max_y)
    maze.Fill(0);
  else
    maze.Redim(map_max_x, map_max_y);
  maze_kind = kind;
}
