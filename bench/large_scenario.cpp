/*
 * Builds a map and its units from fixed seeds, writes them as game files into a temporary folder,
 * and opens that game or a saved one for the benchmarks. The map is made in layers, later ones
 * painting over earlier ones: terrain, rivers, towns and forts, links, then control and
 * objectives. Units are drawn after it, since their hexes depend on the finished terrain. The
 * folder is made once, on first use. Openings go through StartWindowAfresh, which leaves the game
 * open before and raises the counter by which a SharedGame sees that its own game is gone.
 */
#include "bench/large_scenario.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "demo/demo_nations.h"
#include "demo/demo_picture.h"
#include "demo/equipment.h"
#include "demo/game_folder.h"
#include "demo/hex_map.h"
#include "demo/scenario_writer.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/turns/waiting_units.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/paths.h"
#include "platform/sound/sound.h"

namespace {

// Terrain kinds of the demo terrain table.
enum Kind : uint8_t {
  kSea = 0, kClear = 1, kRiver = 2, kMountain = 3, kHills = 4, kCity = 5, kAirfield = 6, kSwamp = 7,
  kForest = 8, kFortification = 9, kWoods = 10, kStream = 11, kMajorRiver = 12, kDesert = 13, kPort = 14,
  kBeach = 15, kShallows = 16, kRough = 17, kVillage = 18, kSlope = 19,
};

// A small generator of its own, so the scenario never changes with the game's random numbers.
class Draw {
 public:
  explicit Draw(uint32_t seed) : state_(seed) {}
  // Returns 0 to limit - 1, so limit must be positive. The state wraps at 32 bits; its low 8 bits
  // are dropped because the low bits of such a generator repeat after short periods. Each call
  // moves the sequence on, so one more or one fewer call changes every later draw.
  int Below(int limit) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(limit));
  }

 private:
  uint32_t state_;
};

// Noise with features about `size` hexes across.
double Noise(int x, int y, double size, int seed) { return TextureNoise(x * 4.0 / size, y * 4.0 / size, seed); }

// Rivers, streams, beaches and ports count as land here: they get a controller and can hold ground
// units.
bool IsWater(uint8_t kind) { return kind == kSea || kind == kShallows; }

// The nation holding a land hex: Alvora north-west, Estrava south-west, Belmark north-east, Drusia south-east.
int NationOfQuarter(int x, int y) {
  if (x < kLargeMapColumns / 2) return y < kLargeMapRows / 2 ? 1 : 5;
  return y < kLargeMapRows / 2 ? 2 : 4;
}

// Steps from one hex to another through neighbours, linking each step with `link`.
void LinkRoute(DemoMap& map, int x, int y, int tx, int ty, uint8_t link) {
  // The only way out is landing exactly on the target, so the target must be a hex of the map.
  while (x != tx || y != ty) {
    // The huge starting distance lets the first neighbour found win even when it lies farther away
    // than the present hex; on a tie the lower direction stays.
    int best_x = x, best_y = y, best = 1 << 30;
    for (int d = 1; d <= 6; ++d) {
      int nx = 0, ny = 0;
      if (!NeighbourHex(map, x, y, d, nx, ny)) continue;
      const int distance = (nx - tx) * (nx - tx) * 4 + (ny - ty) * (ny - ty) * 4;
      if (distance < best) {
        best = distance;
        best_x = nx;
        best_y = ny;
      }
    }
    LinkHexes(map, x, y, best_x, best_y, link);
    x = best_x;
    y = best_y;
  }
}

DemoMap BuildLargeMap() {
  DemoMap map = NewDemoMap(kLargeMapColumns, kLargeMapRows);
  for (int y = 0; y <= map.max_y; ++y) {
    // One coast column per row: a noise of 0.5 gives 20, so columns 0 to 18 are sea, 19 is
    // shallows and 20 is beach.
    const int coast = 14 + static_cast<int>(12 * Noise(0, y, 20, 3));
    for (int x = 0; x <= map.max_x; ++x) {
      const double height = Noise(x, y, 24, 7), green = Noise(x, y, 16, 11), wet = Noise(x, y, 30, 13);
      uint8_t kind = kClear;
      // The first match wins, so the height limits must run from high to low; swamp, desert and
      // woods only get what the heights leave over.
      if (x < coast - 1) kind = kSea;
      else if (x == coast - 1) kind = kShallows;
      else if (x == coast) kind = kBeach;
      else if (height > 0.80) kind = kMountain;
      else if (height > 0.72) kind = kHills;
      else if (height > 0.68) kind = kSlope;
      else if (height > 0.63) kind = kRough;
      else if (wet > 0.82 && height < 0.45) kind = kSwamp;
      else if (x > 200 && y > 200 && wet < 0.30) kind = kDesert;
      else if (green > 0.72) kind = kForest;
      else if (green > 0.62) kind = kWoods;
      map.Kind(x, y) = kind;
      // Water lies at 127 and land at least one above it: a height of 0.5 gives 127 + 1 + 4 = 132.
      // Rivers and towns painted later keep this elevation.
      map.elevation[static_cast<size_t>(map.Hex(x, y))] = static_cast<uint8_t>(127 + (IsWater(kind) ? 0 : 1 + static_cast<int>(height * 8)));
    }
  }
  // Six rivers run from north to south, wandering as they go: major rivers, rivers and streams.
  for (int r = 0; r < 6; ++r) {
    int x = 50 + 42 * r;
    const uint8_t kind = r % 3 == 0 ? kMajorRiver : r % 3 == 1 ? kRiver : kStream;
    for (int y = 0; y <= map.max_y; ++y) {
      // A river shifts by at most one column a row, which keeps its course unbroken; when both
      // noises are high it goes east.
      if (Noise(r * 50, y, 6, 17) > 0.65) ++x;
      else if (Noise(r * 50, y, 6, 19) > 0.65) --x;
      if (x > 0 && x < map.max_x && !IsWater(map.Kind(x, y))) map.Kind(x, y) = kind;
    }
  }
  // Towns on a grid, ports on the coast, airfields and a line of forts along the border of the sides.
  std::vector<std::pair<int, int>> cities;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      // Odd rows of towns are shifted 4 columns. The largest town hex is 289, 285, so the village
      // at +8, +11 still falls at 297, 296, and the smallest airfield row is 15 - 7 = 8: the
      // offsets need no bounds check.
      const int x = 15 + 30 * i + (j % 2) * 4, y = 15 + 30 * j;
      // A town that would fall in the water is dropped together with its village and airfield.
      if (IsWater(map.Kind(x, y))) continue;
      map.Kind(x, y) = kCity;
      cities.emplace_back(x, y);
      if (!IsWater(map.Kind(x + 8, y + 11))) map.Kind(x + 8, y + 11) = kVillage;
      if ((i + j) % 2 == 0 && !IsWater(map.Kind(x + 5, y - 7))) map.Kind(x + 5, y - 7) = kAirfield;
    }
  for (int y = 10; y <= map.max_y; y += 20) map.Kind(kLargeMapColumns / 2, y) = kFortification;
  for (int y = 20; y <= map.max_y; y += 45) {
    int x = 0;
    while (x < map.max_x && IsWater(map.Kind(x, y))) ++x;
    // The port takes the first hex of the row that is not water, and joins the list of towns so
    // that roads can reach it.
    map.Kind(x, y) = kPort;
    cities.emplace_back(x, y);
  }
  // Roads join each town to its neighbours east and south; three railways cross the whole map.
  for (size_t a = 0; a < cities.size(); ++a)
    for (size_t b = 0; b < cities.size(); ++b) {
      const int dx = cities[b].first - cities[a].first, dy = cities[b].second - cities[a].second;
      // Grid neighbours are 30 apart with a shift of at most 4, so they pass; a diagonal pair
      // differs by 26 or more both ways and fails. Asking for a positive difference links two grid
      // towns from one end only.
      if ((dx > 0 && dx <= 35 && std::abs(dy) <= 5) || (dy > 0 && dy <= 35 && std::abs(dx) <= 5))
        LinkRoute(map, cities[a].first, cities[a].second, cities[b].first, cities[b].second, kRoadLink);
    }
  for (int y : {60, 150, 240}) {
    int x = 0;
    while (x < map.max_x && IsWater(map.Kind(x, y))) ++x;
    LinkRoute(map, x, y, map.max_x, y + 10, kRailLink);
  }
  // Control by quarters; objectives on the towns, villages and a few oil wells in the desert.
  int desert_seen = 0;
  for (int y = 0; y <= map.max_y; ++y)
    for (int x = 0; x <= map.max_x; ++x) {
      const uint8_t kind = map.Kind(x, y);
      if (IsWater(kind)) {
        if (x == 2) map.deployment[static_cast<size_t>(map.Hex(x, y))] = 5;
        continue;
      }
      map.Controller(x, y) = static_cast<uint8_t>(NationOfQuarter(x, y));
      uint8_t objective = kind == kCity || kind == kPort ? 2 : kind == kVillage ? 1 : 0;
      // The count rises only on desert hexes, as the test before it cuts the expression short; the
      // 97th, 194th and so on, row by row, become objectives.
      if (kind == kDesert && ++desert_seen % 97 == 0) objective = 3;
      if (objective == 0) continue;
      map.ObjectiveKind(x, y) = objective;
      map.home_nation[static_cast<size_t>(map.Hex(x, y))] = map.Controller(x, y);
      if (kind == kCity || kind == kPort)
        map.names.emplace_back(map.Hex(x, y), "Town " + std::to_string(x) + "-" + std::to_string(y));
    }
  ChooseTiles(map);
  NumberLandMasses(map);
  return map;
}

// A hex of the nation's quarter that suits the unit: sea for ships, land otherwise.
std::pair<int, int> HexForUnit(const DemoMap& map, Draw& draw, int nation, bool ship) {
  const int left = nation == 1 || nation == 5 ? 0 : kLargeMapColumns / 2;
  const int top = nation == 1 || nation == 2 ? 0 : kLargeMapRows / 2;
  // Draws until the terrain fits, so the quarter must contain such a hex. Water lies only along
  // the west coast, hence a ship may be asked for nations 1 and 5 alone.
  for (;;) {
    const int x = left + draw.Below(kLargeMapColumns / 2), y = top + draw.Below(kLargeMapRows / 2);
    if (IsWater(map.Kind(x, y)) == ship) return {x, y};
  }
}

DemoScenario BuildLargeScenario(const DemoMap& map, const std::string& folder, const std::vector<DemoEquipment>& types) {
  DemoScenario s;
  s.scenario_path = folder + "/scenario/" + kLargeScenarioFile;
  s.map_file = "large.map";
  s.picture_file = "large.bmp";
  s.oob_file = "large.oob";
  s.turns = 30;
  s.day = 1;
  s.month = 5;
  s.year = 1947;
  s.sides = {"Western Alliance", "Eastern Pact"};
  const auto& nations = DemoNations();
  for (size_t i = 0; i < nations.size(); ++i) {
    const int nation = static_cast<int>(i) + 1;
    const int side = nation == 1 || nation == 5 ? 1 : nation == 2 || nation == 4 ? 2 : 0;
    s.nations.push_back({nation, nations[i].name, 1, side, DemoNationTile(nation)});
  }
  // Unit types by their equipment numbers in the demo equipment table.
  const int ground[] = {1, 1, 1, 2, 2, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 22, 26, 27};
  const int air[] = {15, 16, 17, 24};
  const int sea[] = {18, 19, 20, 21, 25};
  Draw draw(20240611u);
  const int per_nation = kLargeUnitCount / 4;
  for (int nation : {1, 5, 2, 4}) {
    const int side = nation == 1 || nation == 5 ? 1 : 2;
    int leader = 0;
    for (int k = 0; k < per_nation; ++k) {
      DemoScenarioUnit u;
      const bool west = side == 1;
      // Drawn for headquarters and commanders too, though they ignore it. Below 8 gives aircraft;
      // 8 to 13 gives ships in the west but ground units in the east.
      const int roll = draw.Below(100);
      bool ship = false;
      if (k == 0) u.equipment = 28;                       // the nation's headquarters
      else if (k % 25 == 0) u.equipment = 29;             // a commander for every 25 units
      else if (roll < 8) u.equipment = air[draw.Below(4)];
      else if (roll < 14 && west) {
        u.equipment = sea[draw.Below(5)];
        ship = true;
      } else {
        u.equipment = ground[draw.Below(static_cast<int>(std::size(ground)))];
      }
      const auto [x, y] = HexForUnit(map, draw, nation, ship);
      u.mapx = std::to_string(x);
      u.mapy = std::to_string(y);
      // The hex was drawn all the same, so the sequence of draws does not depend on this. These
      // units, k = 99, 199 and so on, are also among the late arrivals below, as k % 10 is 9.
      if (k % 100 == 99) u.mapx = u.mapy = "?";
      u.strength = u.equipment == 26 ? 1 : 4 + draw.Below(7);
      u.side = side;
      u.nation = nation;
      u.exp = 60 + draw.Below(80);
      u.enter_turn = k % 10 == 9 ? 2 + draw.Below(5) : -1;
      u.cmdr = leader;
      // The class comes from the equipment table, indexed by equipment number, so the table must
      // reach at least entry 29.
      u.clss = types[static_cast<size_t>(u.equipment)].record.Field(1);
      s.units.push_back(u);
      // The size after the push is the unit's number counted from 1. It changes only now, so a
      // commander is itself under the leader before it: in the first nation, unit 1 leads units 2
      // to 26, and unit 26 leads units 27 to 51.
      if (u.equipment == 28 || u.equipment == 29) leader = static_cast<int>(s.units.size());
    }
  }
  return s;
}

}  // namespace

std::string WriteLargeScenario(const std::string& game_folder) {
  std::vector<uint32_t> colours;
  std::vector<DemoEquipment> types;
  try {
    colours = ReadTerrainColours(std::string(DRAVEX_DEMO_SOURCES) + "/reference/data/terrain.txt");
    types = ReadEquipmentSource(std::string(DRAVEX_DEMO_SOURCES) + "/equipment.txt");
  } catch (const std::exception& error) {
    return error.what();
  }
  const DemoMap map = BuildLargeMap();
  // The folder must have been assembled already; an empty string means success, and a failure here
  // leaves the scenario unwritten.
  if (std::string failure = WriteDemoMapSet(map, game_folder + "/scenario/large.map", colours); !failure.empty())
    return failure;
  return WriteDemoScenario(BuildLargeScenario(map, game_folder, types));
}

const std::string& LargeScenarioFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "dravex-bench-XXXXXX").string();
    // Replaces the X's in the string itself, so from here on pattern holds the real path.
    if (!::mkdtemp(pattern.data())) {
      std::fprintf(stderr, "large scenario: no temporary folder\n");
      std::exit(1);
    }
    std::string failure = AssembleGameFolder(DRAVEX_DEMO_SOURCES, pattern);
    if (failure.empty()) failure = WriteLargeScenario(pattern);
    if (!failure.empty()) {
      std::fprintf(stderr, "large scenario: %s\n", failure.c_str());
      std::exit(1);
    }
    // Built before the outer static is complete, and so destroyed after it: that is why it keeps
    // its own copy of the path. The error code keeps remove_all from reporting a failure by an
    // exception, which would end the program inside a destructor.
    static const struct Remover {
      std::string path;
      ~Remover() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
      }
    } remover{pattern};
    return pattern;
  }();
  // Runs on every call, not just the first, so the program folder is set back if something pointed
  // it elsewhere.
  SetProgramFolder(folder);
  return folder;
}

namespace {
int games_opened = 0;
}  // namespace

void LeaveOpenGame() {
  if (Form1.Loaded())
    Form1->LeaveForStartWindow();
  else
    FreeGameArrays();
}

void StartWindowAfresh() {
  LargeScenarioFolder();
  LeaveOpenGame();
  // Raised before the opening is tried, so a shared game counts as gone even when the new one
  // fails to start.
  ++games_opened;
  if (!Form4.Loaded()) {
    SetInstantWaits(true);
    SetSoundSilentForTests(true);
    Form4->Show();
  }
}

bool OpenScenarioAfresh(const std::string& file_name) {
  StartWindowAfresh();
  return Form4->Start_Scenario(file_name);
}

bool OpenSavedGameAfresh(const std::string& name) {
  StartWindowAfresh();
  scenario_folder = "\\scenario\\";
  start_list_kind = name.ends_with(".eml") ? "eml" : "sav";
  start_list_file = name;
  // The list's kind and file must be set before the click, which takes no arguments. Success is
  // then read from the windows: the map window loaded and the start window gone.
  Form4->Label8_Click();
  return Form1.Loaded() && !Form4.Loaded();
}

int GamesOpened() { return games_opened; }

// Uses the same counter as the openings, so SharedGame needs only one comparison to notice either
// event.
void NoteGameClosed() { ++games_opened; }

bool StartLargeScenario() { return OpenScenarioAfresh(kLargeScenarioFile); }

bool StartLargeScenarioWithSideOneToMove(int turn_number) {
  if (!StartLargeScenario()) return false;
  PlaceWaitingUnits(2);
  turn = static_cast<int16_t>(turn_number);
  current_side = 1;
  // Stops at the lowest-numbered nation of side 1; if there were none, current_nation would keep
  // its value.
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 1) {
      current_nation = static_cast<int16_t>(n);
      break;
    }
  return true;
}
