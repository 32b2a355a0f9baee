#include "game/data/over_full_hexes.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"

namespace {

// What a stack holds, as the limit weighs it, and whether any fighting unit still has room in it.
struct Load : StackLoad {
  // True when no fighting unit may be set down beside it, whatever its weight: the limit's number of
  // them stand there, or their strength is at the limit. A hex that turns a heavy unit away may still
  // take a light one: that is no reason to pass it.
  bool FullForFighting() const { return fighting >= stack_limit || weight >= stack_limit; }
};

const VbTable<int16_t>& StackOfLayer(bool air) { return air ? air_stack : ground_stack.Table(); }

// Walks hex chains meeting each unit of a chain once: a chain that comes back to a unit it has met ends
// there, so that a damaged link (a unit naming itself, or one before it, as its next unit) neither counts
// a unit twice nor sets copies of it down. One mark a unit, stamped anew for each chain.
class ChainWalk {
 public:
  ChainWalk() : met_(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1, 0) {}
  template <class Visit>
  void EachUnitOnce(int head, Visit&& visit) {
    ++walk_;
    AnyUnitInChain(head, [&](int u) {
      if (met_[static_cast<size_t>(u)] == walk_) return true;
      met_[static_cast<size_t>(u)] = walk_;
      visit(u);
      return false;
    });
  }

 private:
  std::vector<uint32_t> met_;
  uint32_t walk_ = 0;
};

// True when a unit may be set down on hex (x, y): on the map, and in a world game off the window's
// column and row 0, which belong to no sector.
bool HexForUnits(int x, int y) { return OnMap(x, y) && (scenario_type != 2 || (x >= 1 && y >= 1)); }

// A hex around the over-full one: what its stack holds, read at the first look and kept as units are set
// down in it, and the nations of its units, each once.
struct HexAround {
  int x = 0;
  int y = 0;
  bool read = false;
  bool air = false;  // the stack is an air stack, whose aircraft take no hex
  Load load;
  std::vector<int16_t> nations;

  void Add(int u) {
    load.Add(u);
    const auto nation = static_cast<int16_t>(unit_table(u, UnitField::nation));
    if (std::find(nations.begin(), nations.end(), nation) == nations.end()) nations.push_back(nation);
  }
  // True when unit u may join this stack: its terrain takes the unit, no unit of a nation it is not allied
  // with stands in it, it has room, and a ground unit would not stand in neutral territory.
  bool Takes(int u) const {
    const int nation = unit_table(u, UnitField::nation);
    for (int16_t other : nations)
      if (other != nation && Allied(other, nation) != 1) return false;
    return load.Takes(u) && TerrainTakesUnit(u, x, y) && (air || !NeutralGroundFor(nation, x, y));
  }
};

// The hexes around one hex, ring by ring in the ring walk's order, handed out as a search needs them,
// each with its stack read at the first look.
class HexesAround {
 public:
  HexesAround(ChainWalk& walk, bool air, int x, int y)
      : walk_(walk), air_(air), x_(x), y_(y), farthest_(FarthestMapRing(x, y)) {}
  // Hex k of the walk (0 the first of ring 1); nullptr past the map's last ring.
  HexAround* Hex(size_t k) {
    while (k >= hexes_.size() && radius_ < farthest_) {
      ++radius_;
      WalkHexRing(static_cast<int16_t>(x_), static_cast<int16_t>(y_), radius_, RingOrder::kStepThenVisit,
                  [this](int16_t hx, int16_t hy) {
                    if (!HexForUnits(hx, hy)) return false;
                    hexes_.emplace_back();
                    hexes_.back().x = hx;
                    hexes_.back().y = hy;
                    hexes_.back().air = air_;
                    return false;
                  });
    }
    if (k >= hexes_.size()) return nullptr;
    HexAround& hex = hexes_[k];
    if (!hex.read) {
      hex.read = true;
      walk_.EachUnitOnce(StackOfLayer(air_)(hex.x, hex.y), [&hex](int u) { hex.Add(u); });
    }
    return &hex;
  }

 private:
  ChainWalk& walk_;
  bool air_;
  int x_, y_, farthest_, radius_ = 0;
  std::vector<HexAround> hexes_;
};

// The units whose search for room ends alike: a hex that turns one of them away turns the others away
// too, and for good, since setting units down only fills hexes. The terrain they may stand on (an
// aircraft anywhere; a unit on the ground where the cost table's column of its move mode lets it, or
// anywhere when the table holds no such column), their nation (the nations they may stand beside, the
// neutral ground they keep out of) and their weight, which counts up to the limit (a unit of the limit's weight or more goes only where no
// fighting unit stands). The reader leaves a unit's move mode as the file has it: every mode the table
// does not hold is one kind, so that a file of thousands of modes makes no more kinds than the table has.
std::tuple<int, int, int> SearchKind(int u) {
  const int mode = unit_table(u, UnitField::move_mode);
  const int terrain = unit_table(u, UnitField::surface_or_air) == 1      ? -2
                      : mode >= 0 && mode <= move_costs.Upper(2) ? mode
                                                                       : -1;
  return {terrain, unit_table(u, UnitField::nation), std::min(StackWeight(u), static_cast<int>(stack_limit))};
}

// Sets the surplus of the stack of `layer` at (x, y) down around it; the hex's account, or nothing when
// the stack is within the limit.
bool SetDownSurplus(ChainWalk& walk, bool air, int x, int y, OverFullHex& hex) {
  std::vector<int16_t> members;
  walk.EachUnitOnce(StackOfLayer(air)(x, y), [&](int u) { members.push_back(static_cast<int16_t>(u)); });
  // The units that stood there first (the chain's end) stay while the stack keeps them; the latest to
  // come leave.
  std::vector<bool> stays(members.size(), false);
  Load load;
  for (size_t k = members.size(); k-- > 0;) {
    if (!load.Keeps(members[k])) continue;
    load.Add(members[k]);
    stays[k] = true;
  }
  std::vector<int16_t> kept, surplus;
  for (size_t k = 0; k < members.size(); ++k) (stays[k] ? kept : surplus).push_back(members[k]);
  if (surplus.empty()) return false;
  const int units = static_cast<int>(members.size());
  hex = {x, y, air, units, 0, 0};
  // The kept units stay linked in their order; the others leave the chain at once (one pass, however long),
  // and a chain that came back to a unit it had met ends with the last kept unit.
  NoteUnitsChanged();
  int16_t& head = air ? air_stack(x, y) : ground_stack.Cell(x, y);
  head = kept.empty() ? int16_t{0} : kept.front();
  for (size_t k = 0; k < kept.size(); ++k)
    unit_table(kept[k], UnitField::next_unit) = k + 1 < kept.size() ? kept[k + 1] : int16_t{0};
  for (int16_t u : surplus) unit_table(u, UnitField::next_unit) = 0;

  // Each unit goes to the nearest hex that takes it; the surplus is fighting units only, since a stack
  // keeps every unit that weighs nothing. The search of a kind of unit goes on from the hex where the last
  // of its kind went, and every search from the first hex that may still have room for a fighting unit:
  // setting down N units looks at about N hexes, however many stood in the hex and of whatever kinds.
  HexesAround around(walk, air, x, y);
  size_t open = 0;
  std::map<std::tuple<int, int, int>, size_t> search_from;
  for (int16_t u : surplus) {
    size_t& k = search_from[SearchKind(u)];
    HexAround* to = nullptr;
    for (k = std::max(k, open); (to = around.Hex(k)) != nullptr; ++k) {
      if (to->Takes(u)) break;
      if (k == open && to->load.FullForFighting()) ++open;
    }
    if (to != nullptr) {
      PlaceUnitInHex(static_cast<int16_t>(to->x), static_cast<int16_t>(to->y), u);
      to->Add(u);
      ++hex.set_down;
      continue;
    }
    // No hex of the map takes it: it goes back on top of its stack, counted, and the opening refuses the file.
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), u);
    ++hex.no_room;
  }
  return true;
}

}  // namespace

std::vector<OverFullHex> SetDownSurplusOfOverFullHexes() {
  std::vector<OverFullHex> over_full;
  if (stack_limit <= 0) return over_full;
  ChainWalk walk;
  for (bool air : {false, true}) {
    if (air && Naval_Air_Rules != 0) continue;
    const VbTable<int16_t>& stack = StackOfLayer(air);
    for (int x = 0; x <= map_max_x && x <= stack.Upper(1); ++x)
      for (int y = 0; y <= map_max_y && y <= stack.Upper(2); ++y) {
        if (stack(x, y) == 0) continue;
        OverFullHex hex;
        if (SetDownSurplus(walk, air, x, y, hex)) over_full.push_back(hex);
      }
  }
  return over_full;
}

std::string DescribeOverFullHex(const OverFullHex& hex) {
  const std::string limit = std::to_string(stack_limit);
  const std::string held = "hex (" + std::to_string(hex.x) + ", " + std::to_string(hex.y) + ") " +
                           (hex.no_room > 0 ? "holds " : "held ") + std::to_string(hex.units) +
                           (hex.air ? " aircraft" : " units") + ", more fighting units than one hex holds (" +
                           limit + ")";
  if (hex.no_room > 0)
    return held + ", and " + std::to_string(hex.no_room) + " of them find no hex of the map with room for them.";
  return held + ": " + std::to_string(hex.set_down) + " of them were set down in the hexes around it.";
}
