#include "game/data/saved_game.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/movement/carrier_decks.h"
#include "game/data/nations_file.h"
#include "game/data/read_bounds.h"
#include "game/data/reference_files.h"
#include "game/data/save_names.h"
#include "game/data/scenario_file.h"
#include "game/data/world_map.h"
#include "game/data/options_file.h"
#include "game/mapview/markers.h"
#include "game/turns/game_date.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/byte_stream.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

static_assert(std::endian::native == std::endian::little, "tables are copied as the file stores them");

namespace {

constexpr int kUnitFieldMax = kUnitFieldCount - 1;
constexpr int kTransportWordMax = 30;
constexpr int kResearchWordMax = 30;
constexpr int kObjectiveFieldMax = 5;
constexpr int kWorldObjectiveFieldMax = 6;
constexpr int kHangarValueMax = 2;
// Type tags of the turn length: a 16-bit integer, a 32-bit integer, a 4-byte and an 8-byte float.
constexpr int16_t kTagInt16 = 2, kTagInt32 = 3, kTagFloat = 4, kTagDouble = 5;
// The highest side number a nation's side byte can name.
constexpr int kSideMax = 255;
// No upper bound for a real value, which must still be finite.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// A copy of `table` with exactly the dimensions 0..u1 [, 0..u2 [, 0..u3]]: what the table holds within
// them, zeros elsewhere (a table the game never sized is written as zeros).
template <typename T>
VbTable<T> Exactly(const VbTable<T>& table, int u1, int u2 = -1, int u3 = -1) {
  const int rank = u3 >= 0 ? 3 : u2 >= 0 ? 2 : 1;
  if (table.Dimensions() == rank && table.Upper(1) == u1 && table.Upper(2) == (rank >= 2 ? u2 : -1) &&
      table.Upper(3) == (rank == 3 ? u3 : -1))
    return table;
  VbTable<T> exact;
  if (rank == 1) exact.Redim(u1);
  else if (rank == 2) exact.Redim(u1, u2);
  else exact.Redim(u1, u2, u3);
  if (table.Dimensions() != rank) return exact;
  const int k1 = std::min(u1, table.Upper(1)), k2 = rank >= 2 ? std::min(u2, table.Upper(2)) : 0,
            k3 = rank == 3 ? std::min(u3, table.Upper(3)) : 0;
  for (int k = 0; k <= k3; ++k)
    for (int j = 0; j <= k2; ++j)
      for (int i = 0; i <= k1; ++i) {
        if (rank == 1) exact(i) = table(i);
        else if (rank == 2) exact(i, j) = table(i, j);
        else exact(i, j, k) = table(i, j, k);
      }
  return exact;
}

// The scenario of a game of the world.
constexpr const char* kWorldScenario = "world.scn";

// A fault of the file whose item begins at byte `at` (counted from 0, as a file viewer counts).
DataFileError FaultAt(const ByteReader& in, std::size_t at, const std::string& fault) {
  return DataFileError(in.Path(), fault + " (byte " + std::to_string(at) + ")");
}

// Refuses the file when `value`, the item `what` at byte `at`, lies outside [low, high].
void RefuseOutside(const ByteReader& in, std::size_t at, long long value, long long low, long long high,
                   const std::string& what) {
  if (value < low || value > high)
    throw FaultAt(in, at, what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
                              std::to_string(high));
}

// Refuses the file when the real `value`, the item `what` at byte `at`, is not a number from `low` to
// `high` (an infinite `high` leaves it unbounded above but finite).
void RefuseRealOutside(const ByteReader& in, std::size_t at, double value, double low, double high,
                       const std::string& what) {
  if (value >= low && value <= high && std::isfinite(value)) return;
  std::string fault = what + " is ";
  if (std::isnan(value)) fault += "not a number";
  else if (std::isinf(value)) fault += value > 0 ? "infinite" : "minus infinite";
  else if (std::isinf(high)) fault += PlainNumber(value) + ", below " + PlainNumber(low);
  else fault += PlainNumber(value) + ", outside " + PlainNumber(low) + " to " + PlainNumber(high);
  throw FaultAt(in, at, fault);
}

// ---- The layout, walked once for writing and once for reading ----------------------------------------

// Writes each item of the walk.
class EncodeItems {
 public:
  static constexpr bool kReading = false;
  template <typename T>
  void Value(T& value, const char*) { out_.Put(value); }
  void Text8(std::string& text, const char*) { out_.PutText8(text); }
  void Texts16(VbTable<std::string>& texts, int upper, const char*) {
    for (int i = 0; i <= upper; ++i) out_.PutText16(i <= texts.Upper() ? texts(i) : std::string());
  }
  void Names16(VbTable<std::string>& texts, int upper, const char* what) { Texts16(texts, upper, what); }
  // A whole file's content preceded by its 32-bit length.
  void FileContent(std::string& bytes, const char*) {
    out_.Put(static_cast<int32_t>(bytes.size()));
    out_.PutBytes(bytes);
  }
  void Chars(std::string& bytes, std::size_t, const char*) { out_.PutBytes(bytes); }
  template <typename T>
  void Table(VbTable<T>& table, const char*, int u1, int u2 = -1, int u3 = -1) {
    out_.PutTable(Exactly(table, u1, u2, u3));
  }
  void Check(const char*) { out_.Put(kCheckWord); }
  void MapSize(SavedGame&, std::size_t) {}
  void Nations(SavedGame&, std::size_t) {}
  // Where the next item begins; only a reader checks values by it.
  std::size_t Here() const { return 0; }
  std::string TakeBytes() { return out_.TakeBytes(); }

 private:
  ByteWriter out_;
};

// Reads each item of the walk, checking every length and count before a table is sized.
class DecodeItems {
 public:
  static constexpr bool kReading = true;
  DecodeItems(const std::string& path, const std::string& bytes, const SavedGameSources& sources, MapSet& map)
      : in_(path, bytes), sources_(sources), map_(map) {}

  template <typename T>
  void Value(T& value, const char* what) { value = in_.Get<T>(what); }
  void Text8(std::string& text, const char* what) { text = in_.GetText8(what); }
  void Texts16(VbTable<std::string>& texts, int upper, const char* what) {
    texts.Redim(upper);
    for (int i = 0; i <= upper; ++i) texts(i) = in_.GetText16(what);
  }
  // Texts that become file names (the autosaves of a side, the flags of a nation): each must be a plain
  // file name.
  void Names16(VbTable<std::string>& texts, int upper, const char* what) {
    texts.Redim(upper);
    for (int i = 0; i <= upper; ++i) {
      const std::size_t at = in_.Position();
      texts(i) = in_.GetText16(what);
      if (const std::string fault = PlainFileNameFault(texts(i), what); !fault.empty()) throw FaultAt(in_, at, fault);
    }
  }
  void FileContent(std::string& bytes, const char* what) {
    const int32_t length = in_.Get<int32_t>(what);
    if (length < 0) throw in_.Fault(std::string(what) + " has a negative length " + std::to_string(length));
    bytes = in_.GetBytes(static_cast<std::size_t>(length), what);
  }
  void Chars(std::string& bytes, std::size_t count, const char* what) { bytes = in_.GetBytes(count, what); }
  template <typename T>
  void Table(VbTable<T>& table, const char* what, int u1, int u2 = -1, int u3 = -1) {
    if (u1 < 0 || u2 < -1 || u3 < -1) throw in_.Fault(std::string("a negative count sizes ") + what);
    const std::size_t count = static_cast<std::size_t>(u1 + 1) * static_cast<std::size_t>(u2 + 1 > 0 ? u2 + 1 : 1) *
                              static_cast<std::size_t>(u3 + 1 > 0 ? u3 + 1 : 1);
    // The length is checked before the table is made, so a huge count cannot claim memory.
    in_.Need(count * sizeof(T), what);
    if (u3 >= 0) table.Redim(u1, u2, u3);
    else if (u2 >= 0) table.Redim(u1, u2);
    else table.Redim(u1);
    in_.GetTable(table, what);
  }
  void Check(const char* message) {
    const int16_t word = in_.Get<int16_t>(message);
    if (word != kCheckWord)
      throw in_.Fault(std::string(message) + ": the check word reads " + std::to_string(word) + " where " +
                      std::to_string(kCheckWord) + " belongs; the file is damaged and was not loaded");
  }
  // The map set sizes the map tables. The names come first: `map_at` is where the map file's name lies.
  void MapSize(SavedGame& game, std::size_t map_at) {
    CheckPlainFileName(game.scenario_file, "the scenario file", in_.Path());
    CheckPlainFileName(game.map_file, "the map file", in_.Path());
    CheckPlainFileName(game.strategic_map_file, "the strategic map picture", in_.Path());
    if (game.map_file.empty()) throw FaultAt(in_, map_at, "the map file's name is empty");
    try {
      map_ = sources_.map_set(game);
    } catch (const DataFileError& error) {
      // The map set's own fault, with the saved game and the item that named it.
      throw DataFileError(in_.Path(), "the map file \"" + game.map_file + "\" (byte " + std::to_string(map_at) +
                                          ") cannot be read: " + error.what());
    }
    game.max_x = map_.max_x;
    game.max_y = map_.max_y;
    // A world game's header has just sized the world.
    game.world_max_x = world_max_x;
    game.world_max_y = world_max_y;
    // The reader reads a world for the world's own scenario only.
    if (game.scenario_file == kWorldScenario) game.world = CurrentWorld();
  }
  // The set's nations file must hold the nations the game was saved with; `set_at` is where the set's
  // name lies.
  void Nations(SavedGame& game, std::size_t set_at) {
    CheckPlainFileName(game.equipment_set, "the equipment set", in_.Path());
    int nations = 0;
    try {
      nations = sources_.nations(game);
    } catch (const DataFileError& error) {
      throw DataFileError(in_.Path(), "the nations of the equipment set \"" + game.equipment_set + "\" (byte " +
                                          std::to_string(set_at) + ") cannot be read: " + error.what());
    }
    if (nations != game.nation_count)
      throw FaultAt(in_, set_at - 1, "the game was saved with " + std::to_string(game.nation_count) +
                                         " nations, but the nations file of its equipment set \"" +
                                         game.equipment_set + "\" holds " + std::to_string(nations));
  }
  std::size_t Here() const { return in_.Position(); }
  ByteReader& In() { return in_; }

 private:
  ByteReader in_;
  const SavedGameSources& sources_;
  MapSet& map_;
};

// Fails the read when the value just read lies outside [low, high]: a count that sizes a table or a
// loop, or a number that means nothing to the rules beyond its range.
template <class Io, typename T>
void Count(Io& io, T value, long long low, long long high, const char* what) {
  if constexpr (Io::kReading) RefuseOutside(io.In(), io.Here() - sizeof(T), value, low, high, what);
}

// ---- Checks of what the tables will be indexed with, and of the numbers that size loops -----------

// The first unit of each hex's two chains must be a unit of the game (0 none). `ground_at` and `air_at`
// are where the two tables begin.
void CheckStacks(const ByteReader& in, const SavedGame& g, std::size_t ground_at, std::size_t air_at) {
  const int uc = g.unit_count;
  const std::size_t columns = static_cast<std::size_t>(g.max_x) + 1;
  for (int y = 0; y <= g.max_y; ++y)
    for (int x = 0; x <= g.max_x; ++x) {
      const int ground = g.ground_stack(x, y), air = g.air_stack(x, y);
      // The message is only made for a hex that is wrong: this runs for every hex of the map.
      if (ground >= 0 && ground <= uc && air >= 0 && air <= uc) continue;
      const std::size_t at = 2 * (static_cast<std::size_t>(x) + columns * static_cast<std::size_t>(y));
      const std::string hex = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      RefuseOutside(in, ground_at + at, ground, 0, uc, "the first ground unit of hex " + hex);
      RefuseOutside(in, air_at + at, air, 0, uc, "the first air unit of hex " + hex);
    }
}

// Where field `field` of unit u lies in the file, the unit table beginning at `units_at`.
std::size_t UnitFieldAt(const SavedGame& g, std::size_t units_at, int u, int field) {
  return units_at + 2 * (static_cast<std::size_t>(u) + (static_cast<std::size_t>(g.unit_count) + 1) * field);
}

// The links and numbers the game looks tables up with must name entries of those tables. A move rate,
// moves used and the equipment's words are whatever the equipment file and the rules make them: every
// loop they size stops at the map's edge. `units_at` is where the unit table begins.
void CheckUnitLinks(const ByteReader& in, const SavedGame& g, std::size_t units_at) {
  const int uc = g.unit_count, nc = g.nation_count, sc = g.side_count;
  struct Bound {
    int field;
    const char* name;
    int low, high;
  };
  const Bound fields[] = {
      {UnitField::next_unit, "next unit", 0, uc},   {UnitField::mounted_on, "vehicle", 0, uc},
      {UnitField::trans1, "transport", 0, uc},      {UnitField::trans2, "load", 0, uc},
      {UnitField::carrier, "carrier", 0, uc},       {UnitField::cmdr, "commander", 0, uc},
      {UnitField::nation, "nation", 0, nc},         {UnitField::side, "side", 0, sc},
      {UnitField::clss, "class", 0, g.last_class_index}, {UnitField::uRec, "equipment record", 0, 32767},
  };
  for (int u = 1; u <= uc; ++u)
    for (const Bound& b : fields) {
      const int value = g.unit_table(u, b.field);
      if (value >= b.low && value <= b.high) continue;
      // The message is only made for a value that is wrong: this runs for every field of every unit.
      RefuseOutside(in, UnitFieldAt(g, units_at, u, b.field), value, b.low, b.high,
                    "unit " + std::to_string(u) + "'s " + b.name);
    }
}

// The deepest any rule carries a unit: a rider on a vehicle aboard a transport, two links from a unit
// that nothing carries.
constexpr int kDeepestCarrying = 2;
constexpr int kTankClass = 1, kReconClass = 2;

// How one unit carries another, as the loss of a unit takes its load with it: a live unit carried or
// stowed (status below 0) is carried by the unit its carrier names, by the unit whose load chain (its
// load, then each member's next unit) holds it, and by the tank or recon whose rider it is. A unit that
// carries itself carries nothing.
//
// The check walks up these links from each unit. A load chain is walked as a place in it: unit u's
// place is carried by every unit whose load chain runs through u, so the links of a place lead to the
// units whose load is u and to the places of the units whose next unit is u (link weight 0), and a
// carried unit's link to its own place counts one level. So a chain joined by another chain partway
// along, or headed by two units, counts for each, and every unit and place is walked once.
struct CarryingLink {
  int to;            // the unit (1 to uc) or place (uc + 1 to 2 uc) linked to
  int levels;        // 1 from a unit to what carries it, 0 from a place to its chain's head or earlier place
  const char* kind;  // how, in the words of the message
  std::size_t at;    // the byte of the field that makes the link
};

// Refuses a save in which a unit is carried deeper than any rule carries one, or by a unit it carries
// itself, or whose load chain comes round to an earlier member, naming the unit, the link and its byte:
// the loss of the first unit of such a chain would go on down it, and round such a circle, unit after
// unit, and setting down such a load would put a unit into a hex twice. `units_at` is where the unit
// table begins.
void CheckCarriedUnits(const ByteReader& in, const SavedGame& g, std::size_t units_at) {
  const int uc = g.unit_count;
  const auto nodes = 2 * static_cast<std::size_t>(uc) + 1;
  auto field = [&](int u, int f) { return static_cast<int>(g.unit_table(u, f)); };
  auto carried = [&](int u) { return field(u, UnitField::status) < 0 && field(u, UnitField::strength) > 0; };
  auto place = [uc](int u) { return uc + u; };
  std::vector<std::vector<CarryingLink>> links(nodes);
  auto link = [&](int u, int carrier, const char* kind, std::size_t at) {
    if (u != carrier && carried(u)) links[static_cast<std::size_t>(u)].push_back({carrier, 1, kind, at});
  };
  // The places that lie in a load chain: the first unit of each load, then each member's next unit.
  std::vector<bool> in_load(static_cast<std::size_t>(uc) + 1, false);
  std::vector<int> to_walk;
  for (int t = 1; t <= uc; ++t) {
    const int c = field(t, UnitField::carrier), status = field(t, UnitField::status);
    if (c >= 1 && (status == -1 || status == -2)) link(t, c, "carrier", UnitFieldAt(g, units_at, t, UnitField::carrier));
    const int rider = field(t, UnitField::trans1), clss = field(t, UnitField::clss);
    if (rider >= 1 && (clss == kTankClass || clss == kReconClass) && field(rider, UnitField::status) == -1)
      link(rider, t, "rider", UnitFieldAt(g, units_at, t, UnitField::trans1));
    // A unit whose load is itself carries nothing by it.
    if (const int first = field(t, UnitField::trans2); first >= 1 && first != t) {
      links[static_cast<std::size_t>(place(first))].push_back({t, 0, "load", UnitFieldAt(g, units_at, t, UnitField::trans2)});
      to_walk.push_back(first);
    }
  }
  while (!to_walk.empty()) {
    const int r = to_walk.back();
    to_walk.pop_back();
    if (in_load[static_cast<std::size_t>(r)]) continue;
    in_load[static_cast<std::size_t>(r)] = true;
    if (const int next = field(r, UnitField::next_unit); next >= 1) {
      links[static_cast<std::size_t>(place(next))].push_back(
          {place(r), 0, "load", UnitFieldAt(g, units_at, r, UnitField::next_unit)});
      to_walk.push_back(next);
    }
  }
  for (int u = 1; u <= uc; ++u)
    if (in_load[static_cast<std::size_t>(u)] && carried(u))
      links[static_cast<std::size_t>(u)].push_back({place(u), 1, "load", 0});
  // The unit whose load chain gives each place its depth, and the byte that puts the place in it.
  std::vector<int> head(nodes, 0);
  std::vector<std::size_t> head_at(nodes, 0);
  auto refuse = [&](int u, const CarryingLink& l, const std::string& fault) {
    const std::string kind = l.kind;
    const bool load = kind == "load";
    const int carrier = load ? head[static_cast<std::size_t>(l.to)] : l.to;
    const std::string unit = "unit " + std::to_string(u), by = "unit " + std::to_string(carrier);
    const std::string named = kind == "carrier" ? unit + "'s carrier, " + by + ","
                              : kind == "rider" ? unit + ", the rider of " + by + ","
                                                : unit + ", in the load of " + by + ",";
    throw FaultAt(in, load ? head_at[static_cast<std::size_t>(l.to)] : l.at, named + " " + fault);
  };
  // How many links lie between each unit and a unit nothing carries, found by a walk up the links that
  // keeps its own path (a chain may be as long as the unit table). A node is 0 before the walk meets
  // it, 1 while the walk is above it, 2 once its depth is known.
  std::vector<uint8_t> state(nodes, 0);
  std::vector<int> depth(nodes, 0);
  struct Step {
    int node;
    std::size_t next;  // the node's next link to follow
  };
  std::vector<Step> path;
  for (int start = 1; start < static_cast<int>(nodes); ++start) {
    if (state[static_cast<std::size_t>(start)] != 0) continue;
    state[static_cast<std::size_t>(start)] = 1;
    path.push_back({start, 0});
    while (!path.empty()) {
      const int n = path.back().node;
      const std::vector<CarryingLink>& out = links[static_cast<std::size_t>(n)];
      if (path.back().next == out.size()) {
        state[static_cast<std::size_t>(n)] = 2;
        path.pop_back();
        continue;
      }
      const CarryingLink& l = out[path.back().next];
      const auto c = static_cast<std::size_t>(l.to);
      if (state[c] == 1) {
        if (n > uc && l.to > uc)
          throw FaultAt(in, l.at, "unit " + std::to_string(l.to - uc) + "'s next unit, unit " + std::to_string(n - uc) +
                                      ", leads its load chain round to unit " + std::to_string(l.to - uc) + " again");
        // A load that carries a unit among those that carry it: told from the place that heads the load
        // and the unit whose load it is, whichever unit of the circle the walk came round at. The circle
        // closes at a place, or at a unit's link to its own place: the path from that place leads down
        // its load chain's places to the head's unit.
        if (n > uc || l.to > uc) {
          std::size_t k = path.size() - 1;
          if (n <= uc)
            while (path[k].node != l.to) --k;
          while (k + 1 < path.size() && path[k + 1].node > uc) ++k;
          const CarryingLink& to_head = k + 1 < path.size() ? links[static_cast<std::size_t>(path[k].node)][path[k].next] : l;
          const int in_load = n > uc ? n - uc : n;
          throw FaultAt(in, to_head.at, "unit " + std::to_string(in_load) + ", in the load of unit " +
                                            std::to_string(to_head.to) + ", is also among the units that carry unit " +
                                            std::to_string(to_head.to));
        }
        const bool direct = path.size() >= 2 && path[path.size() - 2].node == l.to;
        refuse(n, l, "is itself carried by unit " + std::to_string(n) + (direct ? "" : ", through other units"));
      }
      if (state[c] == 0) {
        state[c] = 1;
        path.push_back({l.to, 0});
        continue;
      }
      ++path.back().next;
      int& d = depth[static_cast<std::size_t>(n)];
      if (n > uc) {
        // A place: as deep as the deepest head of a chain it lies in.
        if (head[static_cast<std::size_t>(n)] == 0 || depth[c] > d) {
          d = depth[c];
          head[static_cast<std::size_t>(n)] = l.to > uc ? head[c] : l.to;
          head_at[static_cast<std::size_t>(n)] = l.to > uc ? head_at[c] : l.at;
        }
        continue;
      }
      d = std::max(d, depth[c] + l.levels);
      if (d > kDeepestCarrying)
        refuse(n, l, "is carried " + std::to_string(d) + " deep, deeper than a rider on a vehicle aboard a transport");
    }
  }
}

// In a game of the world every place the file holds lies in the world: the window it was saved in (a
// sector column of the world and a sector row that begins a window), the world hexes of the live units
// off the window, and each world objective in the sector its record names (its hex lies in the world
// already: CheckWorldObjectives). A place outside would take its units or objectives off every window, or
// read the world's tables past their end. A live unit on the window with a hex outside it is taken: the
// unit check at opening moves it to the window's edge, as it moves a battle's unit onto the map. The
// items begin at:
// the unit table `units_at`, the world objectives `objectives_at`, the sector column `sector_at`.
void CheckWorldPlaces(const ByteReader& in, const SavedGame& g, std::size_t units_at, std::size_t objectives_at,
                      std::size_t sector_at) {
  const WorldDescription& world = g.world;
  if (world.width <= 0 || world.height <= 0)
    throw FaultAt(in, sector_at, "the game is of the world, but its scenario is \"" + g.scenario_file +
                                     "\", not the world's \"" + kWorldScenario + "\"");
  RefuseOutside(in, sector_at, g.sector_col, 0, world.max_col, "the sector column");
  RefuseOutside(in, sector_at + 2, g.sector_row, 0, std::max(0, world.max_row - 2), "the sector row");
  for (int u = 1; u <= g.unit_count; ++u) {
    const int status = g.unit_table(u, UnitField::status);
    if (g.unit_table(u, UnitField::strength) <= 0 || status != -2) continue;
    const std::string unit = "unit " + std::to_string(u) + "'s world ";
    RefuseOutside(in, UnitFieldAt(g, units_at, u, UnitField::mapx), g.unit_table(u, UnitField::mapx), 0,
                  g.world_max_x, unit + "column");
    RefuseOutside(in, UnitFieldAt(g, units_at, u, UnitField::mapy), g.unit_table(u, UnitField::mapy), 0,
                  g.world_max_y, unit + "row");
  }
  const int fields = kWorldObjectiveFieldMax + 1;
  for (int k = 1; k <= g.world_objective_count; ++k) {
    const std::string objective = "world objective " + std::to_string(k) + "'s ";
    const int x = g.world_objective_xy(0, k), y = g.world_objective_xy(1, k);
    const int col = (x - 1) / world.width, row = (y - 1) / world.height;
    const std::size_t record_at = objectives_at + static_cast<std::size_t>(fields) * k;
    for (const auto& [field, held, sector, name] :
         {std::tuple{WorldObjectiveField::sector_col, int{g.world_objectives(WorldObjectiveField::sector_col, k)}, col, "column"},
          std::tuple{WorldObjectiveField::sector_row, int{g.world_objectives(WorldObjectiveField::sector_row, k)}, row, "row"}})
      if (held != sector)
        throw FaultAt(in, record_at + field, objective + "sector " + name + " is " + std::to_string(held) + ", but its hex (" +
                                                 std::to_string(x) + ", " + std::to_string(y) + ") lies in sector " + name +
                                                 " " + std::to_string(sector));
  }
}

// A date of the game: month 1 to 12, a year the calendar holds, and a day of that month. The day, month
// and year lie at bytes `at`, `at` + 1 and `at` + 2. A start date may name a day beyond its month (up to
// the 31st), which rolls into the next, as the order of battle allows.
void CheckDate(const ByteReader& in, std::size_t at, int day, int month, int year, const std::string& which,
               bool start) {
  RefuseOutside(in, at + 1, month, 1, 12, which + " month");
  RefuseOutside(in, at + 2, year, kEarliestYear, kLatestYear, which + " year");
  int days = 31;
  if (!start) {
    const DateTime first = DateFromNumbers(year, month, 1);
    days = static_cast<int>((DateFromNumbers(year, month + 1, 1).Seconds() - first.Seconds()) / 86400);
  }
  RefuseOutside(in, at, day, 1, days, which + " day");
}

// ---- The world objectives of a world game ----------------------------------------------------------

// Refuses a world game whose objectives (items 98 and 99, beginning at bytes `rows_at` and `hexes_at`)
// hold a value that means nothing: a sector outside the world, an owner or a home nation beyond the
// nations, a hex outside the world. Owners beyond the nations would hold their objectives for no side, so
// that every side would be judged the winner at the game's end. The objective kind is any byte: the
// world's opening copies it from a sector map's objective layer, which may hold any (kinds above 3 count
// as their number where the rules count kinds). The world's size is the one its header, read for item 6,
// has given.
void CheckWorldObjectives(const ByteReader& in, const SavedGame& g, std::size_t rows_at, std::size_t hexes_at) {
  const int fields = kWorldObjectiveFieldMax + 1;
  for (int k = 1; k <= g.world_objective_count; ++k) {
    const std::string objective = "world objective " + std::to_string(k) + "'s ";
    const auto refuse = [&](int field, int low, int high, const std::string& what) {
      RefuseOutside(in, rows_at + static_cast<std::size_t>(field + fields * k), g.world_objectives(field, k), low, high,
                    objective + what);
    };
    refuse(WorldObjectiveField::sector_col, 0, world_sector_max_col, "sector column");
    refuse(WorldObjectiveField::sector_row, 0, world_sector_max_row, "sector row");
    refuse(WorldObjectiveField::owner, 0, g.nation_count, "owner");
    refuse(WorldObjectiveField::home_nation, 0, g.nation_count, "home nation");
    const std::size_t hex_at = hexes_at + 4 * static_cast<std::size_t>(k);
    RefuseOutside(in, hex_at, g.world_objective_xy(0, k), 1, g.world_max_x, objective + "world column");
    RefuseOutside(in, hex_at + 2, g.world_objective_xy(1, k), 1, g.world_max_y, objective + "world row");
  }
}

// Items 1 to 138 in order.
template <class Io>
void WalkSavedGame(Io& io, SavedGame& g) {
  std::string version_text = "Version ";
  io.Chars(version_text, 8, "the text \"Version \"");
  io.Value(g.version, "the version word");
  io.Value(g.campaign_flag, "the campaign flag");
  if constexpr (!Io::kReading) {
    std::string name = g.campaign_flag == -1 ? g.campaign_name : "Scenario";
    io.Text8(name, "the campaign name");
  } else {
    io.Text8(g.campaign_name, "the campaign name");
  }
  io.Text8(g.scenario_file, "the scenario file name");
  const std::size_t map_at = io.Here();
  io.Text8(g.map_file, "the map file name");
  io.Text8(g.strategic_map_file, "the strategic map name");
  io.MapSize(g, map_at);
  io.Value(g.side_count, "the number of sides");
  Count(io, g.side_count, 1, kSideMax, "the number of sides");
  const int mx = g.max_x, my = g.max_y, sc = g.side_count;
  io.Table(g.control_map, "the control map", mx, my, 1);
  const std::size_t ground_at = io.Here();
  io.Table(g.ground_stack, "the ground stacks", mx, my);
  const std::size_t air_at = io.Here();
  io.Table(g.air_stack, "the air stacks", mx, my);
  SideTables& s = g.sides;
  io.Table(s.computer, "the sides' players", sc);
  io.Table(s.spare_byte, "the sides' spare bytes", sc);
  io.Table(s.points, "the sides' points", sc);
  io.Table(s.income_divisor, "the sides' income divisors", sc);
  io.Table(s.income_total, "the sides' income totals", sc);
  io.Table(s.objectives_held, "the sides' objectives held", sc);
  io.Names16(s.name, sc, "a side's name");
  io.Value(g.unit_count, "the number of units");
  Count(io, g.unit_count, 0, kMostUnits, "the number of units");
  const int uc = g.unit_count;
  io.FileContent(g.unit_names, "the unit names");
  io.Value(g.nation_count, "the number of nations");
  const std::size_t set_at = io.Here();
  io.Text8(g.equipment_set, "the equipment set");
  io.Nations(g, set_at);
  const int nc = g.nation_count;
  const std::size_t units_at = io.Here();
  io.Table(g.unit_table, "the unit table", uc, kUnitFieldMax);
  io.Table(g.unit_equipment, "the units' equipment", kEquipmentWordMax, uc);
  if constexpr (Io::kReading) {
    CheckStacks(io.In(), g, ground_at, air_at);
    CheckUnitLinks(io.In(), g, units_at);
    CheckCarriedUnits(io.In(), g, units_at);
  }
  io.Value(g.objective_count, "the number of objectives");
  Count(io, g.objective_count, 0, 32767, "the number of objectives");
  const int oc = g.objective_count;
  const std::size_t objectives_at = io.Here();
  io.Table(g.objectives, "the objectives", oc, kObjectiveFieldMax);
  if constexpr (Io::kReading) {
    for (int k = 1; k <= oc; ++k) {
      const std::string objective = "objective " + std::to_string(k) + "'s ";
      const auto at = [&](int field) { return objectives_at + 2 * (k + (oc + 1) * static_cast<std::size_t>(field)); };
      RefuseOutside(io.In(), at(ObjectiveField::x), g.objectives(k, ObjectiveField::x), 0, mx, objective + "column");
      RefuseOutside(io.In(), at(ObjectiveField::y), g.objectives(k, ObjectiveField::y), 0, my, objective + "row");
    }
  }
  NationTables& n = g.nations;
  const std::size_t nation_sides_at = io.Here();
  io.Table(n.side, "the nations' sides", nc);
  if constexpr (Io::kReading)
    for (int k = 0; k <= nc; ++k)
      RefuseOutside(io.In(), nation_sides_at + k, n.side(k), 0, sc, "nation " + std::to_string(k) + "'s side");
  io.Table(n.tile_id, "the nations' tiles", nc);
  io.Table(n.spare_word_a, "the nations' spare words", nc);
  io.Table(n.air_budget, "the nations' air budgets", nc);
  io.Table(s.air_transport_owned, "the air transports owned", sc);
  io.Table(s.air_transport_used, "the air transports used", sc);
  io.Table(s.naval_transport_owned, "the naval transports owned", sc);
  io.Table(s.naval_transport_used, "the naval transports used", sc);
  io.Table(s.air_transport_record, "the air transport records", sc, kTransportWordMax);
  io.Table(s.naval_transport_record, "the naval transport records", sc, kTransportWordMax);
  io.Table(n.factors_lost, "the factors lost", nc, kLossClassMax);
  io.Table(n.units_lost, "the units lost", nc, kLossClassMax);
  io.Value(g.current_side, "the side to move");
  const std::size_t turn_at = io.Here();
  io.Value(g.turn, "the turn");
  const std::size_t date_at = io.Here();
  io.Value(g.day, "the day");
  io.Value(g.month, "the month");
  io.Value(g.year, "the year");
  if constexpr (Io::kReading) CheckDate(io.In(), date_at, g.day, g.month, g.year, "the", false);
  // The slots of sides 1 and 2 only; a game of one side stores 0 for the second.
  for (int side = 1; side <= 2; ++side) {
    uint8_t core = 0, aux = 0;
    if constexpr (!Io::kReading) {
      if (side <= s.core_slots.Upper()) core = s.core_slots(side);
      if (side <= s.aux_slots.Upper()) aux = s.aux_slots(side);
    }
    io.Value(core, "the core slots");
    io.Value(aux, "the auxiliary slots");
    if constexpr (Io::kReading) {
      if (side == 1) {
        s.core_slots.Redim(sc);
        s.aux_slots.Redim(sc);
      }
      if (side <= sc) {
        s.core_slots(side) = core;
        s.aux_slots(side) = aux;
      }
    }
  }
  io.Value(g.last_turn, "the last turn");
  Count(io, g.last_turn, 1, kMostTurns, "the last turn");
  // The turn runs from 0 (the deployment) to the one after the last (the game is over).
  if constexpr (Io::kReading) RefuseOutside(io.In(), turn_at, g.turn, 0, g.last_turn + 1, "the turn");
  const std::size_t start_at = io.Here();
  io.Value(g.start_day, "the start day");
  io.Value(g.start_month, "the start month");
  io.Value(g.start_year, "the start year");
  // The start date stands as the order of battle gave it: a day beyond its month rolls into the next.
  if constexpr (Io::kReading) CheckDate(io.In(), start_at, g.start_day, g.start_month, g.start_year, "the start", true);
  {
    int16_t tag = g.turn_length_reset ? kTagInt16 : kTagDouble;
    io.Value(tag, "the turn length's type");
    if constexpr (Io::kReading) {
      g.turn_length_reset = tag == kTagInt16;
      const std::size_t length_at = io.Here();
      switch (tag) {
        case kTagInt16: g.turn_length = io.In().template Get<int16_t>("the turn length"); break;
        case kTagInt32: g.turn_length = io.In().template Get<int32_t>("the turn length"); break;
        case kTagFloat: g.turn_length = io.In().template Get<float>("the turn length"); break;
        case kTagDouble: g.turn_length = io.In().template Get<double>("the turn length"); break;
        default: throw io.In().Fault("the turn length has the unknown type " + std::to_string(tag));
      }
      // A turn length of 0 stands for 1; below it, or beyond the longest turn, it means nothing.
      if (!(g.turn_length >= 0 && g.turn_length <= kLongestTurnLength))
        throw FaultAt(io.In(), length_at, "the turn length is " + PlainNumber(g.turn_length) + ", outside 0 to " +
                                              PlainNumber(kLongestTurnLength));
    } else if (g.turn_length_reset) {
      int16_t whole = static_cast<int16_t>(g.turn_length);
      io.Value(whole, "the turn length");
    } else {
      io.Value(g.turn_length, "the turn length");
    }
  }
  io.Value(g.current_side, "the side to move");
  // One past the last side: the save made between two turns, when every side had moved.
  Count(io, g.current_side, 0, sc + 1, "the side to move");
  io.Value(g.weather, "the weather");
  io.Value(g.ground_condition, "the ground condition");
  io.Value(g.weather_zone, "the weather zone");
  io.Value(g.oob_loaded, "the order-of-battle flag");
  io.Value(g.hex_outlines_on, "the hex outlines");
  io.Value(g.airfield_count, "the number of airfields");
  io.Value(g.deployment_pending, "the deployment flag");
  io.Value(g.AutoSave, "AutoSave");
  io.Value(g.Supply_Rules, "Supply_Rules");
  Count(io, g.Supply_Rules, 0, kHighestSupplyRule, "Supply_Rules");
  io.Value(g.Prestige_Production, "Prestige_Production");
  io.Value(g.Show_unspotted, "Show_unspotted");
  io.Value(g.Naval_Transport, "Naval_Transport");
  io.Text8(g.scenario_title, "the scenario title");
  io.Table(n.production_points, "the production points", nc);
  io.Table(g.war_matrix, "the wars", nc, nc);
  io.Table(g.alliance_matrix, "the alliances", nc, nc);
  io.Value(g.Combat_Overruns, "Combat_Overruns");
  io.Value(g.Weather_Rules, "Weather_Rules");
  if (g.Weather_Rules == 1) io.Table(g.weather_map, "the weather map", mx, my);
  io.FileContent(g.bomb_damage, "the bomb damage");
  io.Table(n.ai_posture, "the nations' players", nc);
  // The stocks are per side in a battle; the file holds a value per nation either way, and the
  // game keeps the first side_count + 1 of them in a battle.
  io.Table(n.ammo_stock, "the ammunition stocks", nc);
  io.Table(n.fuel_stock, "the fuel stocks", nc);
  const std::size_t factors_at = io.Here();
  io.Table(n.production_factor, "the production factors", nc);
  const std::size_t setting_at = io.Here();
  io.Value(g.AI_Setting, "AI_Setting");
  if constexpr (Io::kReading) {
    // Multipliers of production: a negative one would book negative production, and one that is no
    // number would spread through every sum it enters.
    for (int k = 0; k <= nc; ++k)
      RefuseRealOutside(io.In(), factors_at + 4 * static_cast<std::size_t>(k), n.production_factor(k), 0, kUnbounded,
                        "nation " + std::to_string(k) + "'s production factor");
    RefuseRealOutside(io.In(), setting_at, g.AI_Setting, 0, kUnbounded, "AI_Setting");
  }
  io.Table(n.production, "the production", nc);
  io.Table(g.relations, "the relations", nc, nc);
  io.Value(g.aiWar, "aiWar");
  io.Value(g.politics, "the politics flag");
  io.Table(n.delayed_refund, "the delayed refunds", nc, 1);
  io.Value(g.Naval_Air_Rules, "Naval_Air_Rules");
  io.Value(g.Naval_Speed_Multiplier, "Naval_Speed_Multiplier");
  io.Table(n.naval_budget, "the naval budgets", nc);
  io.Table(n.reserve_budget, "the reserve budgets", nc);
  io.Value(g.Allied_Equipment_Purchase, "Allied_Equipment_Purchase");
  io.Value(g.Partisans, "Partisans");
  io.Value(g.scenario_type, "the scenario type");
  // Every value the item holds plays: those with no rules of their own as 1. The world's items follow
  // only in a game of the world (2).
  if constexpr (Io::kReading) g.scenario_type = PlayedScenarioType(g.scenario_type);
  io.Value(g.ai_experience_bonus, "the experience bonus");
  io.Table(g.terrain_map, "the terrain map", mx, my, kTerrainLayerMax);
  io.Table(n.veteran_pool_factors, "the veteran pools", nc);
  io.Table(n.veteran_pool_experience, "the veteran pools' experience", nc);
  io.Value(g.Replacement_Rule, "Replacement_Rule");
  io.Table(n.victory_points, "the victory points", nc);
  io.Value(g.Combat_System, "Combat_System");
  std::size_t world_objectives_at = 0, world_hexes_at = 0;
  if (g.scenario_type == 2) {
    io.Value(g.world_objective_count, "the number of world objectives");
    Count(io, g.world_objective_count, 0, 32767, "the number of world objectives");
    world_objectives_at = io.Here();
    io.Table(g.world_objectives, "the world objectives", kWorldObjectiveFieldMax, g.world_objective_count);
    world_hexes_at = io.Here();
    io.Table(g.world_objective_xy, "the world objectives' hexes", 1, g.world_objective_count);
    if constexpr (Io::kReading) CheckWorldObjectives(io.In(), g, world_objectives_at, world_hexes_at);
  }
  io.Check("Error Point 1");
  const std::size_t sector_at = io.Here();
  io.Value(g.sector_col, "the sector column");
  io.Value(g.sector_row, "the sector row");
  if constexpr (Io::kReading)
    if (g.scenario_type == 2) CheckWorldPlaces(io.In(), g, units_at, world_objectives_at, sector_at);
  if (g.scenario_type == 2) io.Table(g.world_control_map, "the world control map", g.world_max_x, g.world_max_y);
  io.Check("Error Point 2");
  {
    uint8_t length = static_cast<uint8_t>(std::min<std::size_t>(g.history_file.size(), 255));
    io.Value(length, "the history log's name");
    if (length > 0) {
      if constexpr (!Io::kReading) {
        std::string name = g.history_file.substr(0, length);
        io.Chars(name, length, "the history log's name");
      } else {
        const std::size_t name_at = io.Here();
        io.Chars(g.history_file, length, "the history log's name");
        // The log is a file of the "history" folder.
        if (const std::string fault = PlainFileNameFault(g.history_file, "the history log's name"); !fault.empty())
          throw FaultAt(io.In(), name_at, fault);
      }
    } else {
      g.history_file.clear();
    }
  }
  const std::size_t levels_at = io.Here();
  io.Table(n.rd_level, "the research levels", nc);
  const std::size_t progress_at = io.Here();
  io.Table(n.rd_progress, "the research progress", nc);
  if constexpr (Io::kReading) {
    // A research level only grows from 0. The progress counts the investments of a turn, each 1.0, and
    // the research phase loops once for each: a count beyond what a single can step to is no count.
    for (int k = 0; k <= nc; ++k) {
      const std::string nation = "nation " + std::to_string(k) + "'s ";
      RefuseOutside(io.In(), levels_at + 2 * static_cast<std::size_t>(k), n.rd_level(k), 0, 32767,
                    nation + "research level");
      RefuseRealOutside(io.In(), progress_at + 4 * static_cast<std::size_t>(k), n.rd_progress(k), 0,
                        kMostResearchProgress, nation + "research progress");
    }
  }
  io.Table(n.spare_word_c, "the nations' third spare words", nc);
  io.Table(n.spare_word_b, "the nations' second spare words", nc);
  if (g.Supply_Rules == 4) io.Table(g.unit_supply_aux, "the units' supply words", uc);
  io.Value(g.Rail_Movement_Rule, "Rail_Movement_Rule");
  io.Table(n.rail_points, "the rail points", nc);
  io.Table(n.rail_moves_used, "the rail moves used", nc);
  io.Table(g.treaty_until_turn, "the treaties", nc, nc);
  io.Table(g.reparations, "the reparations", nc, nc, 1);
  io.Value(g.production_mean, "the mean production");
  io.Value(g.New_Unit_Training, "New_Unit_Training");
  io.Table(g.obj_status, "the objectives' status", oc);
  io.Check("Error at point 3");
  io.Table(n.political_leader, "the political leaders", nc);
  io.Table(n.strategic_commander, "the strategic commanders", nc);
  io.Table(n.tactical_command, "the tactical commands", nc);
  {
    // The deck table is kept as (row, value); the file holds the three values of a row together.
    int16_t rows = g.hangar_table.Dimensions() == 2 ? g.hangar_table(0, 0) : 0;
    io.Value(rows, "the number of carrier rows");
    Count(io, rows, 0, 32767, "the number of carrier rows");
    VbTable<int16_t> by_row;
    if constexpr (!Io::kReading) {
      by_row.Redim(kHangarValueMax, rows);
      const VbTable<int16_t> kept = Exactly(g.hangar_table, rows, kHangarValueMax);
      for (int row = 0; row <= rows; ++row)
        for (int value = 0; value <= kHangarValueMax; ++value) by_row(value, row) = kept(row, value);
    }
    const std::size_t decks_at = io.Here();
    io.Table(by_row, "the carrier decks", kHangarValueMax, rows);
    if constexpr (Io::kReading) {
      // A deck row names its carrier and the first aircraft on its deck, both units of the game.
      for (int row = 1; row <= rows; ++row) {
        const std::string deck = " of deck row " + std::to_string(row);
        const std::size_t at = decks_at + 2 * (static_cast<std::size_t>(kHangarValueMax) + 1) * row;
        RefuseOutside(io.In(), at, by_row(0, row), 0, uc, "the carrier" + deck);
        RefuseOutside(io.In(), at + 2, by_row(1, row), 0, uc, "the first aircraft" + deck);
      }
      g.hangar_table.Redim(rows, kHangarValueMax);
      for (int row = 0; row <= rows; ++row)
        for (int value = 0; value <= kHangarValueMax; ++value) g.hangar_table(row, value) = by_row(value, row);
    }
  }
  io.Table(n.treaty_broken_bonus, "the treaty bonuses", nc);
  io.Names16(n.name, nc, "a nation's name");
  io.Table(n.home_code, "the home codes", nc);
  io.Table(n.medal_value, "the medals", nc);
  io.Value(g.Lend_Lease, "Lend_Lease");
  io.Table(n.rd_points, "the research points", nc, g.last_class_index, kResearchWordMax);
  io.Value(g.RD_Opt, "RD_Opt");
  io.Check("Error at point RD_Opt");
  io.Table(g.UnitOrd, "the unit order bytes", uc);
  io.Check("Error at UnitOrd() array");
  if (g.Supply_Rules > 1) io.Table(g.supply_map, "the supply map", mx, my);
  io.Value(g.unused_option, "the unused option");
  io.Table(n.turn_countdown, "the nations' countdowns", nc);
}

// The whole content of the open file under `number` ("" when none is open).
std::string OpenFileContent(int number) {
  if (!IsFileNumberOpen(number)) return {};
  BinaryFile& file = BinaryFileNumber(number);
  return file.GetBytes(1, file.Length());
}

}  // namespace

SavedGame CaptureSavedGame() {
  SavedGame g;
  g.campaign_flag = campaign_flag;
  g.campaign_name = campaign_name;
  g.scenario_file = scenario_file;
  g.map_file = map_file;
  g.strategic_map_file = strategic_map_file;
  g.side_count = side_count;
  g.max_x = map_max_x;
  g.max_y = map_max_y;
  const int mx = map_max_x, my = map_max_y, uc = unit_count, nc = nation_count;
  g.control_map = Exactly(control_map.Table(), mx, my, 1);
  g.ground_stack = Exactly(ground_stack.Table(), mx, my);
  g.air_stack = Exactly(air_stack, mx, my);
  g.sides = SideRecord;
  g.unit_count = unit_count;
  g.unit_names = OpenFileContent(kUnitNameFileNumber);
  g.nation_count = nation_count;
  g.equipment_set = equipment_set;
  g.unit_table = Exactly(unit_table, uc, kUnitFieldMax);
  g.unit_equipment = Exactly(unit_equipment, kEquipmentWordMax, uc);
  g.objective_count = objective_count;
  g.objectives = Exactly(objectives, objective_count, kObjectiveFieldMax);
  g.nations = NationRecord;
  g.current_side = current_side;
  g.turn = turn;
  g.day = static_cast<uint8_t>(day);
  g.month = static_cast<uint8_t>(month);
  g.year = year;
  g.last_turn = last_turn;
  g.start_day = start_day;
  g.start_month = start_month;
  g.start_year = start_year;
  g.turn_length = turn_length;
  g.turn_length_reset = turn_length_reset;
  g.weather = static_cast<uint8_t>(weather);
  g.ground_condition = static_cast<uint8_t>(ground_condition);
  g.weather_zone = static_cast<uint8_t>(weather_zone);
  g.oob_loaded = oob_loaded;
  g.hex_outlines_on = hex_outlines_on;
  g.airfield_count = airfield_count;
  g.deployment_pending = deployment_pending;
  g.AutoSave = AutoSave;
  g.Supply_Rules = Supply_Rules;
  g.Prestige_Production = Prestige_Production;
  g.Show_unspotted = Show_unspotted;
  g.Naval_Transport = Naval_Transport;
  g.scenario_title = scenario_title;
  g.war_matrix = Exactly(war_matrix, nc, nc);
  g.alliance_matrix = Exactly(alliance_matrix, nc, nc);
  g.Combat_Overruns = Combat_Overruns;
  g.Weather_Rules = Weather_Rules;
  g.weather_map = Exactly(weather_map, mx, my);
  g.bomb_damage = OpenFileContent(kBombDamageFileNumber);
  g.AI_Setting = AI_Setting;
  g.relations = Exactly(relations, nc, nc);
  g.aiWar = aiWar;
  g.politics = politics;
  g.Naval_Air_Rules = Naval_Air_Rules;
  g.Naval_Speed_Multiplier = Naval_Speed_Multiplier;
  g.Allied_Equipment_Purchase = Allied_Equipment_Purchase;
  g.Partisans = Partisans;
  g.scenario_type = scenario_type;
  g.ai_experience_bonus = ai_experience_bonus;
  g.terrain_map = Exactly(terrain_map.Table(), mx, my, kTerrainLayerMax);
  g.Replacement_Rule = Replacement_Rule;
  g.Combat_System = Combat_System;
  g.world_objective_count = world_objective_count;
  // The game keeps a world objective's values in a row; the file holds them together, field fastest.
  const VbTable<int16_t> rows = Exactly(world_objectives, world_objective_count, kWorldObjectiveFieldMax);
  const VbTable<int16_t> hexes = Exactly(world_objective_xy, world_objective_count, 1);
  g.world_objectives.Redim(kWorldObjectiveFieldMax, world_objective_count);
  g.world_objective_xy.Redim(1, world_objective_count);
  for (int k = 0; k <= world_objective_count; ++k) {
    for (int f = 0; f <= kWorldObjectiveFieldMax; ++f) g.world_objectives(f, k) = static_cast<uint8_t>(rows(k, f));
    for (int c = 0; c <= 1; ++c) g.world_objective_xy(c, k) = hexes(k, c);
  }
  g.sector_col = sector_col;
  g.sector_row = sector_row;
  g.world_max_x = world_max_x;
  g.world_max_y = world_max_y;
  g.world = CurrentWorld();
  g.world_control_map = Exactly(world_control_map, world_max_x, world_max_y);
  g.history_file = history_file;
  g.unit_supply_aux = Exactly(unit_supply_aux, uc);
  g.Rail_Movement_Rule = Rail_Movement_Rule;
  g.treaty_until_turn = Exactly(treaty_until_turn, nc, nc);
  g.reparations = Exactly(reparations, nc, nc, 1);
  g.production_mean = production_mean;
  g.New_Unit_Training = New_Unit_Training;
  // The last objective's status carries the marker 13, in the game's table as in the file.
  if (obj_status.Dimensions() == 1 && objective_count >= 0 && objective_count <= obj_status.Upper())
    obj_status(objective_count) = static_cast<uint8_t>(kCheckWord);
  g.obj_status = Exactly(obj_status, objective_count);
  g.obj_status(objective_count) = static_cast<uint8_t>(kCheckWord);
  g.hangar_table = hangar_table;
  g.Lend_Lease = Lend_Lease;
  g.last_class_index = last_class_index;
  g.RD_Opt = RD_Opt;
  g.UnitOrd = Exactly(UnitOrd, uc);
  g.supply_map = Exactly(supply_map, mx, my);
  g.unused_option = unused_option;
  // The nation tables are written with exactly the layout's dimensions.
  NationTables& n = g.nations;
  for (VbTable<int16_t>* t : {&n.tile_id, &n.spare_word_a, &n.air_budget, &n.ai_posture, &n.naval_budget,
                              &n.reserve_budget, &n.victory_points, &n.rd_level, &n.spare_word_c, &n.spare_word_b,
                              &n.rail_points, &n.rail_moves_used, &n.home_code, &n.medal_value})
    *t = Exactly(*t, nc);
  for (VbTable<uint8_t>* t : {&n.side, &n.political_leader, &n.strategic_commander, &n.tactical_command,
                              &n.treaty_broken_bonus, &n.turn_countdown})
    *t = Exactly(*t, nc);
  for (VbTable<int32_t>* t : {&n.production_points, &n.ammo_stock, &n.fuel_stock, &n.production,
                              &n.veteran_pool_factors, &n.veteran_pool_experience})
    *t = Exactly(*t, nc);
  n.production_factor = Exactly(n.production_factor, nc);
  n.rd_progress = Exactly(n.rd_progress, nc);
  n.factors_lost = Exactly(n.factors_lost, nc, kLossClassMax);
  n.units_lost = Exactly(n.units_lost, nc, kLossClassMax);
  n.delayed_refund = Exactly(n.delayed_refund, nc, 1);
  n.rd_points = Exactly(n.rd_points, nc, last_class_index, kResearchWordMax);
  return g;
}

std::string EncodeSavedGame(const SavedGame& game) {
  EncodeItems io;
  // The walk only reads the game when writing.
  WalkSavedGame(io, const_cast<SavedGame&>(game));
  return io.TakeBytes();
}

SavedGame DecodeSavedGame(const std::string& path, const std::string& bytes, const SavedGameSources& sources,
                          MapSet& map) {
  SavedGame game;
  game.last_class_index = last_class_index;
  game.world_max_x = world_max_x;
  game.world_max_y = world_max_y;
  DecodeItems io(path, bytes, sources, map);
  WalkSavedGame(io, game);
  return game;
}

SavedGameSources GameFolderSources() {
  SavedGameSources sources;
  sources.map_set = [](const SavedGame& game) {
    // A world game's map is the window it was saved in, read from the world's window files.
    if (game.scenario_file == kWorldScenario) {
      LoadWorldMapHeader();
      return ReadWorldWindowAsMapSet(game.map_file, 255);
    }
    const std::string folder = MapSetFolder(scenario_folder, game.map_file);
    return ReadMapSet(folder, game.map_file, 255, terrain_names.Upper() + 1);
  };
  sources.nations = [](const SavedGame& game) {
    const std::string set = game.equipment_set.empty() ? "default" : game.equipment_set;
    return static_cast<int>(ReadNationsFile(CheckedGamePath("\\" + set + "\\nations\\nations.txt", "the saved game")).count);
  };
  return sources;
}

void WriteSavedGameFile(const std::string& path) { SaveFileAtomically(path, EncodeSavedGame(CaptureSavedGame())); }
