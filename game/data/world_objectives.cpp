// The world's objective table and its files, the per-sector summary of the computer opponent and the
// production phase of a world game (declared in world_map.h).

#include <algorithm>
#include <functional>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_files.h"
#include "game/data/world_map.h"
#include "game/turns/bomb_damage_repair.h"
#include "game/turns/production_phase.h"
#include "game/turns/research_phase.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

// Filled by PutObjectiveFile, from a stored file or a fresh build, and used as the divisor of the
// production factors in PrepareWorldMapTables.
std::vector<std::optional<int32_t>> home_objective_value;
VbTable<int16_t> sector_summary;

namespace {

// Airfields are left out both of the home sums in BuildObjectiveFile and of the output in
// CollectProductionOfEveryWindow. The two must agree, because the production factors are divided
// by those sums.
constexpr int kAirfieldTerrain = 6;
constexpr int kOilObjective = 3;
// Fuel one oil objective adds to its controller's stock in a production phase.
constexpr int kOilFuel = 50;

const char* const kObjectiveFile = "\\world\\mobj.dat";
const char* const kObjectiveIndexFile = "\\world\\mobjective.ndx";

bool IsNation(int n) { return n >= 1 && n <= nation_count; }

// A nation number outside the table gives side 0, so such an owner is counted under side 0 and
// nothing is read past the table.
int SideOf(int nation) {
  return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : 0;
}

// -1 stands for no home code; BuildObjectiveFile then adds the objective to no home sum.
int HomeCodeOf(int nation) {
  return nation >= 0 && nation <= NationRecord.home_code.Upper() ? NationRecord.home_code(nation) : -1;
}

// A pair outside the matrix counts as unrelated, so callers need not check nation numbers first.
bool MatrixSays(const VbTable<uint8_t>& matrix, int a, int b) {
  return a >= 0 && b >= 0 && a <= matrix.Upper(1) && b <= matrix.Upper(2) && matrix(a, b) == 1;
}

void SetMapPointer(int pointer) {
  if (Form1.Loaded()) Form1->Picture1->SetMousePointer(pointer);
}

// Visits every window of the world in the fixed order, loading each; `visit` is told for each window
// objective whether it is taken there (its sector not yet visited and inside the world), and each
// sector is visited once.
void VisitWorldWindows(const std::function<void(const std::function<bool(int)>&)>& visit) {
  const int max_col = world_sector_max_col, max_row = world_sector_max_row;
  const int w = sector_width, h = sector_height;
  std::vector<char> visited(static_cast<size_t>(max_col + 1) * static_cast<size_t>(max_row + 1), 0);
  auto seen = [&](int c, int r) -> char& { return visited[static_cast<size_t>(c) + static_cast<size_t>(r) * (max_col + 1)]; };
  // Columns step by 3 and may run past the world's last one, where the window holds wrapped
  // sectors. Rows are pulled back so that the last window ends on the last row: with max_row 4 the
  // windows start at rows 0 and 2 and share row 2, which `seen` keeps from being counted twice.
  for (int col = 0; col <= max_col; col += 3)
    for (int r = 0; r <= max_row; r += 3) {
      sector_col = static_cast<int16_t>(col);
      sector_row = static_cast<int16_t>(std::min(r, max_row - 2));
      LoadWorldWindow();
      // Read back after the load, which wraps the column and holds the row inside the world, so
      // that the sectors below are those of the window really loaded.
      const int first_col = sector_col, first_row = sector_row;
      visit([&](int j) {
        // Window columns count from 1, hence the - 1: with w 20 and first_col 3, x 20 lies in
        // sector 3 and x 21 in sector 4. A wrapped column gives a sector above max_col and is
        // refused; the window at sector column 0 takes it.
        const int sc = (objectives(j, ObjectiveField::x) - 1) / w + first_col;
        const int sr = (objectives(j, ObjectiveField::y) - 1) / h + first_row;
        return sc >= 0 && sr >= 0 && sc <= max_col && sr <= max_row && !seen(sc, sr);
      });
      // Marked only after `visit` returns; marked earlier, the window's own objectives would be
      // refused.
      for (int c = first_col; c <= std::min(first_col + 2, max_col); ++c)
        for (int rr = first_row; rr <= std::min(first_row + 2, max_row); ++rr) seen(c, rr) = 1;
    }
}

// The window's controllers into world_control_map.
void PassWindowControllers() {
  // Works on the window loaded at the moment of the call. A controller of 0 leaves the world table
  // as it was, and columns past world_max_x are skipped, not wrapped, since the window at sector
  // column 0 supplies them.
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      const uint8_t controller = control_map(x, y, 0);
      if (controller == 0) continue;
      const int wx = x + sector_col * sector_width, wy = y + sector_row * sector_height;
      if (wx <= world_max_x && wy <= world_control_map.Upper(2)) world_control_map(wx, wy) = controller;
    }
}

void PutObjectiveFile(WorldObjectiveFile& file) {
  // The tables are moved out of `file`, so BuildObjectiveFile has to write its file before it
  // calls this.
  world_objective_count = file.count;
  world_objectives = std::move(file.objectives);
  world_objective_xy = std::move(file.xy);
  home_objective_value = std::move(file.home_values);
  SideRecord.objectives_held = std::move(file.objectives_held);
}

// mobj.dat as it stands, or nothing when it is missing, of another world (both built anew) or damaged
// (told, and built anew: the file only repeats what the windows hold).
std::optional<WorldObjectiveFile> ReadObjectiveFile() {
  const std::string path = GamePath(kObjectiveFile);
  if (!FileExists(path)) return std::nullopt;
  try {
    WorldObjectiveFile file = ParseWorldObjectiveFile(path, ReadWholeFile(path), nation_count, side_count);
    WorldDescription world;
    world.max_col = world_sector_max_col;
    world.max_row = world_sector_max_row;
    world.width = sector_width;
    world.height = sector_height;
    if (!WorldObjectiveFileFitsWorld(file, world)) return std::nullopt;
    return file;
  } catch (const DataFileError& error) {
    MsgBox(std::string(error.what()) + "\r\rThe world objectives are built anew.", vbOKOnly);
    return std::nullopt;
  }
}

// Builds the world objective table from every window and writes mobj.dat.
void BuildObjectiveFile() {
  WorldObjectiveFile file;
  file.objectives_held.Redim(std::max<int>(side_count, 0));
  file.home_values.assign(static_cast<size_t>(nation_count) + 1, std::nullopt);
  struct Row {
    int values[7];
    int x, y;
  };
  std::vector<Row> rows;
  VisitWorldWindows([&](const std::function<bool(int)>& taken) {
    PassWindowControllers();
    for (int j = 1; j <= objective_count; ++j) {
      // An objective without a home nation takes its present owner as home. This comes before the
      // `taken` test, so it is done in the window's table for repeated sectors too.
      if (objectives(j, ObjectiveField::home_nation) == 0)
        objectives(j, ObjectiveField::home_nation) = objectives(j, ObjectiveField::owner);
      if (!taken(j)) continue;
      const int x = objectives(j, ObjectiveField::x), y = objectives(j, ObjectiveField::y);
      const int owner = objectives(j, ObjectiveField::owner), home = objectives(j, ObjectiveField::home_nation);
      const int side = SideOf(owner);
      if (side >= 0 && side <= file.objectives_held.Upper()) ++file.objectives_held(side);
      const int terrain = terrain_map(x, y, 0), kind = control_map(x, y, 1);
      const int code = HomeCodeOf(home);
      if (terrain != kAirfieldTerrain && code >= 0 && code <= nation_count) {
        std::optional<int32_t>& sum = file.home_values[static_cast<size_t>(code)];
        sum = sum.value_or(0) + kind;
      }
      // With sector_col 3 and sector_width 20, x 25 gives sector 24 / 20 + 3 = 4 and world column
      // 25 + 60 = 85. Each objective starts as held for 3 turns.
      const int sc = (x - 1) / sector_width + sector_col, sr = (y - 1) / sector_height + sector_row;
      rows.push_back({{sc, sr, owner, kind, home, 3, terrain}, x + sector_col * sector_width, y + sector_row * sector_height});
    }
  });
  // The count has to fit an int16_t; objectives past 32766 are dropped.
  file.count = static_cast<int16_t>(std::min<size_t>(rows.size(), 32766));
  file.objectives.Redim(file.count, 6);
  file.xy.Redim(file.count, 1);
  for (int k = 1; k <= file.count; ++k) {
    const Row& row = rows[static_cast<size_t>(k - 1)];
    // Fields keep their low byte only, while the coordinates below keep 16 bits.
    for (int f = 0; f <= 6; ++f) file.objectives(k, f) = static_cast<int16_t>(row.values[f] & 0xFF);
    file.xy(k, 0) = static_cast<int16_t>(row.x);
    file.xy(k, 1) = static_cast<int16_t>(row.y);
  }
  SaveFileAtomically(GamePath(kObjectiveFile), WorldObjectiveFileBytes(file));
  PutObjectiveFile(file);
}

// The steps of CollectWorldProduction between remembering and reloading the window.
void CollectProductionOfEveryWindow();

}  // namespace

void PrepareWorldMapTables() {
  if (Form1.Loaded()) Form1->Label3->SetCaption("Preparing World Map Tables");
  SetMapPointer(vbHourglass);
  world_objective_count = 0;
  // The control table must have its world size before PassWindowControllers fills it, and every
  // window must have been passed before WriteWorldObjectiveIndex compares owners with it.
  world_control_map.Redim(world_max_x, world_max_y);
  std::optional<WorldObjectiveFile> file = ReadObjectiveFile();
  if (file) {
    PutObjectiveFile(*file);
    // The file holds the objectives only: the owners of every other hex come from the windows.
    VisitWorldWindows([](const std::function<bool(int)>&) { PassWindowControllers(); });
  } else {
    BuildObjectiveFile();
  }
  WriteWorldObjectiveIndex();
  for (int n = 1; n <= nation_count && n < static_cast<int>(home_objective_value.size()); ++n) {
    const std::optional<int32_t>& value = home_objective_value[static_cast<size_t>(n)];
    // Turns the factor into points per unit of objective kind: a factor of 100 over a home sum of
    // 20 becomes 5, so an objective of kind 4 yields 20. A missing or zero sum leaves the factor
    // alone. A second run would divide again.
    if (value && *value > 0 && n <= NationRecord.production_factor.Upper())
      NationRecord.production_factor(n) = static_cast<float>(NationRecord.production_factor(n) / static_cast<float>(*value));
  }
}

void WriteWorldObjectiveIndex() {
  const std::string path = GamePath(kObjectiveIndexFile);
  const size_t columns = static_cast<size_t>(world_max_x) + 1;
  // One entry per world hex, row after row, 0 for none: with world_max_x 59 a row has 60 entries,
  // so hex (5, 2) is entry 5 + 2 * 60 = 125. If two objectives share a hex, the higher number
  // stays.
  std::vector<int16_t> index(columns * (static_cast<size_t>(world_max_y) + 1), 0);
  for (int k = 1; k <= world_objective_count && k <= world_objectives.Upper(1); ++k) {
    const int x = world_objective_xy(k, 0), y = world_objective_xy(k, 1);
    if (x < 0 || y < 0 || x > world_max_x || y > world_max_y || x > world_control_map.Upper(1) ||
        y > world_control_map.Upper(2))
      continue;
    const int owner = world_objectives(k, WorldObjectiveField::owner);
    const int c = world_control_map(x, y);
    // Any controller that is neither the owner nor allied with it takes the objective; a state of
    // war is not asked for. An allied controller changes nothing, and an uncontrolled hex is given
    // to the owner in the control table.
    if (c != 0 && c != owner && !MatrixSays(alliance_matrix, c, owner)) {
      world_objectives(k, WorldObjectiveField::owner) = static_cast<int16_t>(c);
      world_objectives(k, WorldObjectiveField::turns_held) = 1;
    } else if (c == 0) {
      world_control_map(x, y) = static_cast<uint8_t>(owner);
    }
    index[static_cast<size_t>(x) + static_cast<size_t>(y) * columns] = static_cast<int16_t>(k);
  }
  if (FileExists(path)) DeleteFile(path);
  WriteWholeFile(path, std::string(reinterpret_cast<const char*>(index.data()), index.size() * sizeof(int16_t)));
}

void CountWorldObjectivesPerSector() {
  const int cols = std::max<int>(world_sector_max_col, 0), rows = std::max<int>(world_sector_max_row, 0);
  sector_summary.Redim(cols, rows, 3);
  const int n = current_nation;
  auto add = [&](int col, int row, int layer) {
    if (col >= 0 && row >= 0 && col <= cols && row <= rows) ++sector_summary(col, row, layer);
  };
  for (int k = 1; k <= world_objective_count && k <= world_objectives.Upper(1); ++k) {
    const int owner = world_objectives(k, WorldObjectiveField::owner);
    const int col = world_objectives(k, WorldObjectiveField::sector_col);
    const int row = world_objectives(k, WorldObjectiveField::sector_row);
    if (owner == n) add(col, row, 0);
    if (MatrixSays(war_matrix, n, owner)) add(col, row, 1);
  }
  const int width = std::max<int>(sector_width, 1), height = std::max<int>(sector_height, 1);
  for (int u = 1; u <= unit_count; ++u) {
    // Units without strength are not counted.
    if (unit_table(u, UnitField::strength) <= 0) continue;
    int col = (unit_table(u, UnitField::mapx) - 1) / width, row = (unit_table(u, UnitField::mapy) - 1) / height;
    // Units with a status of -1 or more are placed in window coordinates and need the window's
    // offset; the others already hold world coordinates. The column wraps: with 10 sector columns
    // (cols 9) and sector_col 8, window sector 2 gives 10, which becomes 0.
    if (unit_table(u, UnitField::status) >= -1) {
      col += sector_col;
      row += sector_row;
      if (col > cols) col -= cols + 1;
    }
    const int nation = unit_table(u, UnitField::nation);
    if (MatrixSays(alliance_matrix, n, nation)) add(col, row, 2);
    if (MatrixSays(war_matrix, n, nation)) add(col, row, 3);
  }
}

void CollectWorldProduction() {
  // The visit changes sector_col and sector_row as it goes, so the window in view is remembered
  // here and loaded again at the end, also after a fault. LoadWorldSector reports a damaged file
  // itself instead of throwing.
  const int16_t kept_col = sector_col, kept_row = sector_row;
  try {
    CollectProductionOfEveryWindow();
  } catch (const DataFileError& error) {
    // A window file damaged during the game: the phase stops there, and the game goes on.
    MsgBox(error.what(), vbOKOnly);
  }
  sector_col = kept_col;
  sector_row = kept_row;
  LoadWorldSector();
  SetMapPointer(vbArrow);
}

namespace {

void CollectProductionOfEveryWindow() {
  if (Form1.Loaded()) Form1->StartTimer();
  // On turn 0 the tables must come first, since the visit below needs the world's objectives and
  // the scaled factors.
  if (turn == 0) PrepareWorldMapTables();
  RunResearchPhase();
  // The turn count is kept to one byte, so 255 goes on to 0.
  for (int k = 1; k <= world_objective_count && k <= world_objectives.Upper(1); ++k)
    world_objectives(k, WorldObjectiveField::turns_held) =
        static_cast<int16_t>((world_objectives(k, WorldObjectiveField::turns_held) + 1) & 0xFF);

  // Output is gathered per owner over all windows and credited only after the last one. If a
  // window fails to load, none of it is credited, though oil fuel already added stays.
  std::vector<float> produced(static_cast<size_t>(nation_count) + 1, 0.0f);
  VisitWorldWindows([&](const std::function<bool(int)>& taken) {
    for (int j = 1; j <= objective_count; ++j) {
      if (!taken(j)) continue;
      const int16_t x = objectives(j, ObjectiveField::x), y = objectives(j, ObjectiveField::y);
      if (terrain_map(x, y, 0) == kAirfieldTerrain) continue;
      // Cleared for each objective, so that damage found at one hex is not charged to the next.
      bomb_damage = 0;
      if (turn > 0) ReadBombDamage(x, y);
      const int kind = control_map(x, y, 1);
      // Every full 100 of damage takes 1 off: kind 5 with damage 250 gives 5 - 2 = 3. At a factor
      // of 4 that is 12 points for an owner whose home code matches, else 6.
      const int value = std::max(0, kind - bomb_damage / 100);
      const int owner = objectives(j, ObjectiveField::owner), home = objectives(j, ObjectiveField::home_nation);
      if (IsNation(owner) && home >= 0 && home <= NationRecord.production_factor.Upper()) {
        float& p = produced[static_cast<size_t>(owner)];
        const float factor = NationRecord.production_factor(home);
        if (home == NationRecord.home_code(owner)) p = static_cast<float>(p + value * factor);
        else p = static_cast<float>(p + value * factor / 2);
      }
      // Oil goes to the hex's controller, not to the listed owner, and the test uses the undamaged
      // kind, so bombing does not lessen it.
      if (kind == kOilObjective) {
        const int controller = control_map(x, y, 0);
        if (controller <= NationRecord.fuel_stock.Upper())
          NationRecord.fuel_stock(controller) = ClampToInt32(int64_t{NationRecord.fuel_stock(controller)} + kOilFuel);
      }
    }
    // Repair follows the count, so this phase's output still bears the damage.
    if (turn > 1) RepairBombDamage();
  });

  for (int n = 1; n <= nation_count; ++n) {
    float p = produced[static_cast<size_t>(n)];
    // With p 200 and Fuel_Percentage 30 the share is 60: fuel rises by 60 and ammunition by 60 / 3
    // = 20. The share is not taken off p, which is credited in full as points below.
    const double share = Fuel_Percentage / 100.0 * p;
    if (n <= NationRecord.fuel_stock.Upper() && n <= NationRecord.ammo_stock.Upper()) {
      NationRecord.fuel_stock(n) = ClampToInt32(RoundHalfEven(share + NationRecord.fuel_stock(n)));
      NationRecord.ammo_stock(n) = ClampToInt32(int64_t{NationRecord.ammo_stock(n)} + RoundHalfEven(share) / 3);
    }
    // Scaled after the stocks are credited, so AI_Setting changes a nation's points but not its
    // fuel or ammunition.
    if (NationRecord.ai_posture(n) > 0) p = static_cast<float>(p * AI_Setting);
    NationRecord.production_points(n) = ClampToInt32(RoundHalfEven(static_cast<double>(NationRecord.production_points(n)) + p));
    NationRecord.production(n) = ClampToInt32(RoundHalfEven(p));
    // Used as a running sum here; it becomes a mean only at the division after
    // FinishNationsPoints, which therefore still finds the sum.
    production_mean = ClampToInt32(RoundHalfEven(double{p} + production_mean));
  }
  FinishNationsPoints();
  if (Form1.Loaded()) Form1->HaltTimer();
  if (nation_count > 0) production_mean = static_cast<int32_t>(IntegerDivide(production_mean, nation_count));
}

}  // namespace
