#include "game/data/world_map.h"

#include <algorithm>

#include "game/data/tables.h"
#include "game/turns/bomb_damage_repair.h"
#include "game/turns/research_phase.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

int16_t world_sector_max_col = 0;
int16_t world_sector_max_row = 0;
int16_t sector_width = 0;
int16_t sector_height = 0;
int16_t world_max_x = 0;
int16_t world_max_y = 0;
int16_t world_sectors = 0;
int16_t world_wraps = 0;
int16_t sector_col = 0;
int16_t sector_row = 0;
int16_t loaded_sector_col = 0;
int16_t loaded_sector_row = 0;
// STAND-IN: the world map fills the world objectives when it reads the world; until then there are none.
int16_t world_objective_count = 0;
VbTable<int16_t> world_objectives;
VbTable<int16_t> world_objective_xy;
VbTable<uint8_t> world_control_map;
// STAND-IN: the world map draws the loaded window's picture here when it loads a window; until then it
// is empty, and the strategic map of a world game shows black.
Surface world_picture_dc;

int16_t ReadWorldObjectiveIndex(int16_t wx, int16_t wy) {
  if (wx < 0 || wy < 0 || wx > world_max_x || wy > world_max_y) return 0;
  const std::string path = GamePath("\\world\\mobjective.ndx");
  if (!FileExists(path)) return 0;
  BinaryFile file(path);
  return file.GetInt16(2LL * (wx + static_cast<long long>(wy) * (world_max_x + 1)) + 1);
}

// STAND-IN: the world map reads world.dat and builds its windows from the sector maps. Until then a
// world game stops here with a message, before any window's tables are touched.
void LoadWorldMapHeader() {
  throw DataFileError(GamePath("\\world\\world.dat"), "world games cannot be opened yet");
}

// STAND-IN: the world map loads a window of sectors; nothing is loaded until then.
void LoadWorldSector() {}

VbTable<int16_t> sector_summary;

void CountWorldObjectivesPerSector() {
  const int cols = std::max<int>(world_sector_max_col, 0), rows = std::max<int>(world_sector_max_row, 0);
  sector_summary.Redim(cols, rows, 3);
  const int n = current_nation;
  auto cell = [](const VbTable<uint8_t>& matrix, int a, int b) {
    return a >= 0 && b >= 0 && a <= matrix.Upper(1) && b <= matrix.Upper(2) && matrix(a, b) == 1;
  };
  auto add = [&](int col, int row, int layer) {
    if (col >= 0 && row >= 0 && col <= cols && row <= rows) ++sector_summary(col, row, layer);
  };
  for (int k = 1; k <= world_objective_count && k <= world_objectives.Upper(1); ++k) {
    const int owner = world_objectives(k, WorldObjectiveField::owner);
    const int col = world_objectives(k, WorldObjectiveField::sector_col);
    const int row = world_objectives(k, WorldObjectiveField::sector_row);
    if (owner == n) add(col, row, 0);
    if (cell(war_matrix, owner, n)) add(col, row, 1);
  }
  const int width = std::max<int>(sector_width, 1), height = std::max<int>(sector_height, 1);
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::strength) <= 0) continue;
    int col = unit_table(u, UnitField::mapx) / width, row = unit_table(u, UnitField::mapy) / height;
    if (unit_table(u, UnitField::status) >= -1) {
      col += loaded_sector_col;
      row += loaded_sector_row;
    }
    const int nation = unit_table(u, UnitField::nation);
    if (cell(alliance_matrix, nation, n)) add(col, row, 2);
    if (cell(war_matrix, nation, n)) add(col, row, 3);
  }
}

// STAND-IN: the world map collects the production of its windows; until then a world game earns
// nothing, and only the phases the collection runs itself (research, bomb-damage repair) are run.
void CollectWorldProduction() {
  RunResearchPhase();
  RepairBombDamage();
}

// STAND-IN: the world map recentres its window; this body chooses the window and loads it.
void RecentreWorldWindow(int16_t x, int16_t y) {
  if (sector_width <= 0 || sector_height <= 0) return;  // no world is loaded
  const int column = (x - 1) / sector_width;
  const int row = (y - 1) / sector_height;
  if (column == sector_col + 1 && row == sector_row + 1) return;
  sector_col = static_cast<int16_t>(column - 1);
  sector_row = static_cast<int16_t>(row - 1);
  LoadWorldSector();
}
