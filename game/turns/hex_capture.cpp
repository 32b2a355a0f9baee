#include "game/turns/hex_capture.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/movement/hex_queries.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/history_log.h"
#include "game/turns/war_and_sides.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {
// The control file of the map being played, as read: every capture of the upkeep looks a hex up here
// instead of reading the whole file again.
struct MapTimeControl {
  bool read = false;          // true once read for the names below
  std::string folder;         // scenario_folder when read
  std::string map;            // map_file when read
  int columns = 0;            // map_max_x + 1 when read
  int rows = 0;               // map_max_y + 1 when read
  std::vector<uint8_t> bytes; // controller bytes, row by row, x fastest (short files padded with 0)
};
MapTimeControl map_time_control;

bool IsNation(int n) { return n >= 1 && n <= nation_count && n <= NationRecord.side.Upper(1); }
bool IsTableNation(int n) { return n >= 0 && n <= nation_count && n <= NationRecord.side.Upper(1); }
int War(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) ? war_matrix(a, b) : 0;
}
// An alliance test accepts any entry other than 0.
bool Allied(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2) && alliance_matrix(a, b) != 0;
}
bool SidePlayedByPerson(int side) {
  return side >= 0 && side <= SideRecord.computer.Upper(1) && SideRecord.computer(side) == 0;
}
void AddVictoryPoints(int n, int points) {
  if (IsTableNation(n) && n <= NationRecord.victory_points.Upper(1))
    NationRecord.victory_points(n) = ClampToInt16(NationRecord.victory_points(n) + points);
}

// The home nation of an objective whose home code is `code`, for a capture by side `side`: the first
// nation of that side with the code as its home code, else the code read as a nation number. 0 when
// that names no nation of the tables.
int HomeNationFor(int code, int side) {
  for (int n = 1; n <= nation_count && n <= NationRecord.home_code.Upper(1); ++n)
    if (NationRecord.side(n) == side && NationRecord.home_code(n) == code) return n;
  return IsNation(code) ? code : 0;
}
}  // namespace

std::string ControlFilePath() {
  const std::string base = map_file.size() >= 3 ? map_file.substr(0, map_file.size() - 3) : map_file;
  return CheckedGamePath(scenario_folder + base + "ctl", "the map's control file");
}

uint8_t MapTimeController(int16_t x, int16_t y) {
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return 0;
  MapTimeControl& kept = map_time_control;
  // Finding the file's path looks the folders up on the disk: it is done again only for another map.
  if (!kept.read || kept.folder != scenario_folder || kept.map != map_file || kept.columns != map_max_x + 1 ||
      kept.rows != map_max_y + 1) {
    kept.read = true;
    kept.folder = scenario_folder;
    kept.map = map_file;
    kept.columns = map_max_x + 1;
    kept.rows = map_max_y + 1;
    kept.bytes.assign(static_cast<size_t>(kept.columns) * static_cast<size_t>(kept.rows), 0);
    try {
      const std::string path = ControlFilePath();
      if (FileExists(path)) {
        const std::string file = ReadWholeFile(path);
        const size_t count = std::min(file.size(), kept.bytes.size());
        for (size_t i = 0; i < count; ++i) kept.bytes[i] = static_cast<uint8_t>(file[i]);
      }
    } catch (const std::exception&) {
      // A name leading outside the game folder, or a file that cannot be read, holds no controllers.
    }
  }
  return kept.bytes[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(kept.columns)];
}

void ForgetMapTimeControl() { map_time_control = MapTimeControl{}; }

size_t MapTimeControlRoom() { return map_time_control.bytes.capacity() * sizeof(uint8_t); }

void CaptureHex(int16_t u) {
  if (u < 1 || u > unit_count) return;
  const int16_t x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  const int16_t nation = unit_table(u, UnitField::nation), side = unit_table(u, UnitField::side);

  // A demolition object carries the objects of its kind stacked behind it over to its nation.
  if (unit_table(u, UnitField::uRec) == generic_build4) {
    int steps = 0;
    for (int v = unit_table(u, UnitField::next_unit); v >= 1 && v <= unit_count && steps < unit_count;
         v = unit_table(v, UnitField::next_unit), ++steps) {
      if (unit_table(v, UnitField::uRec) != generic_build4) continue;
      unit_table(v, UnitField::nation) = nation;
      unit_table(v, UnitField::side) = side;
    }
  }

  const int16_t objective = control_map(x, y, 1) > 0 ? FindObjectiveAt(x, y) : 0;
  int16_t previous = control_map(x, y, 0);

  if (objective > 0 && previous != nation) {
    ShowHexOnMaps(x, y);
    const std::string sound = GamePath("\\sounds\\capture.wav");
    if (FileExists(sound)) PlaySoundFile(sound, 0);
  }
  if (IsTableNation(nation) && IsTableNation(previous) && treaty_until_turn(nation, previous) > 0 &&
      turn < treaty_until_turn(nation, previous))
    return;
  const int previous_side = IsTableNation(previous) ? NationRecord.side(previous) : 0;
  if (objective > 0 && SidePlayedByPerson(previous_side)) ShowHexOnMaps(x, y);

  // War with the previous controller; an uncontrolled hex has nobody to be at war with.
  if (IsNation(previous) && IsNation(nation) && previous != nation) {
    if (SidePlayedByPerson(side)) {
      if (War(nation, previous) == 0) {
        int16_t entering = u;
        EnterNeutralTerritory(entering, previous);
        // A unit interned instead of going to war takes nothing: its nation stays at peace.
        if (War(nation, previous) == 0) return;
      }
    } else if (!Allied(nation, previous) && War(nation, previous) == 0) {
      treaty_until_turn(nation, previous) = treaty_until_turn(previous, nation) = 0;
      DeclareWar(nation, previous);
      AddVictoryPoints(nation, -1);
    }
  }

  int airfield_side = side;
  if (objective > 0) {
    const int home = HomeNationFor(objectives(objective, ObjectiveField::home_nation), side);
    const int value = control_map(x, y, 1);
    if (scenario_type > 0) {
      AddVictoryPoints(objectives(objective, ObjectiveField::owner), -value);
      AddVictoryPoints(nation, value);
      if (!history_file.empty()) ReportHexCapture(objective, u, static_cast<int16_t>(value));
    }
    if (home != 0 && Allied(nation, home)) {
      objectives(objective, ObjectiveField::owner) = static_cast<int16_t>(home);
      control_map.Cell(x, y, 0) = static_cast<uint8_t>(home);
      objectives(objective, ObjectiveField::owner_side) = side;
    } else {
      objectives(objective, ObjectiveField::owner) = nation;
      objectives(objective, ObjectiveField::owner_side) = side;
      control_map.Cell(x, y, 0) = static_cast<uint8_t>(nation);
      RecordObjectiveCaptureTurn(objective);
    }
    objectives(objective, ObjectiveField::turns_held) = 0;
    airfield_side = objectives(objective, ObjectiveField::owner_side);
  } else {
    const int map_time = MapTimeController(x, y);
    control_map.Cell(x, y, 0) = static_cast<uint8_t>(Allied(nation, map_time) ? map_time : nation);
  }

  if (terrain_map(x, y, 0) == 6) SetAirfieldOwner(x, y, static_cast<int16_t>(airfield_side));
  if (objective > 0 && SidePlayedByPerson(previous_side)) {
    ShowHexOnMaps(x, y);
    if (Form1.Loaded()) Form1->RedrawBuffers();
  }
  if (scenario_type == 2) UpdateWorldObjectiveOwner(x, y);
}

void RecordObjectiveCaptureTurn(int16_t k) {
  if (k < 1) return;
  try {
    const std::string path = CheckedGamePath("\\ai\\" + scenario_file, "the computer opponent's memory file");
    if (!FolderExists(GamePath("\\ai"))) CreateFolder(GamePath("\\ai"));
    BinaryFile file(path);
    const int16_t first = file.GetInt16(2LL * k);
    if (first == 0 || first > turn) file.PutInt16(2LL * k, turn);
  } catch (const std::exception&) {
    // The memory only guides the computer opponent; a capture goes on without it.
  }
}

void UpdateWorldObjectiveOwner(int16_t x, int16_t y) {
  const int wx = WorldColumnOfWindowColumn(x);
  const int wy = WorldRowOfWindowRow(y);
  if (wx < 0 || wy < 0 || wx > world_control_map.Upper(1) || wy > world_control_map.Upper(2)) return;
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  const uint8_t owner = control_map(x, y, 0);
  world_control_map(wx, wy) = owner;
  // The index comes from a file: only an objective the world table holds is changed.
  const int k = ReadWorldObjectiveIndex(x, y);
  if (k < 1 || k > world_objective_count || k > world_objectives.Upper(1) ||
      world_objectives.Upper(2) < WorldObjectiveField::turns_held)
    return;
  world_objectives(k, WorldObjectiveField::owner) = owner;
  world_objectives(k, WorldObjectiveField::turns_held) = 0;
}
