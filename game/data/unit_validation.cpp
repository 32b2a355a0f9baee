#include "game/data/unit_validation.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/commands/show_hex.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/dialogs/counted_boxes.h"
#include "game/fire/unit_elimination.h"
#include "platform/forms/message_box.h"

namespace {

constexpr int kCarrierClass = 14;
constexpr int kAirTransportClass = 16;
constexpr int kNavalTransportClass = 17;
constexpr int kDepotClass = 18;

int Field(int u, int field) { return unit_table(u, field); }
void SetField(int u, int field, int value) { unit_table(u, field) = static_cast<int16_t>(value); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }

// "Unit # u (x,y )" and a carriage return: the opening of the findings about one unit.
std::string UnitPrefix(int u) {
  return "Unit # " + std::to_string(u) + " (" + std::to_string(Field(u, UnitField::mapx)) + "," +
         std::to_string(Field(u, UnitField::mapy)) + " )\r";
}

// The findings of the check running: a file with thousands of faulty units (another player's e-mail
// turn) asks for a handful of clicks.
CountedBoxes* findings = nullptr;

// Shows one finding, and then the hex of unit `hex_of` when it is a unit; past the first few findings
// only counts it.
void Show(const std::string& text, int hex_of = 0) {
  if (findings == nullptr || !findings->Show(text)) return;
  if (hex_of > 0)
    ShowHexOnMaps(static_cast<int16_t>(Field(hex_of, UnitField::mapx)), static_cast<int16_t>(Field(hex_of, UnitField::mapy)));
}

void Eliminate(int u) {
  int16_t unit = static_cast<int16_t>(u);
  EliminateUnit(unit);
}

bool Alive(int u) { return Field(u, UnitField::strength) > 0; }
bool Arrived(int u) { return Field(u, UnitField::EnterTurn) <= turn; }

// A live unit whose layer names no chain (neither 0, the ground, nor 1, the air) would stand on the map
// in no hex, placed or not: it takes the layer of its move mode, the air for an aircraft, else the
// ground. True when its layer was repaired.
bool RepairLayer(int u) {
  const int layer = Field(u, UnitField::surface_or_air);
  if (layer == 0 || layer == 1 || !Alive(u)) return false;
  SetField(u, UnitField::surface_or_air, Field(u, UnitField::move_mode) == MoveMode::air ? 1 : 0);
  return true;
}

// Pass 1: the naval transports' loads, the carried transports, the sides of the units.
void CheckTransportLinks() {
  for (int u = 1; u <= unit_count; ++u) {
    if (!Alive(u)) continue;
    const int b = Field(u, UnitField::trans2);
    if (Naval_Transport == 0 && Field(u, UnitField::clss) == kNavalTransportClass && IsUnit(b)) {
      const int m = Field(b, UnitField::carrier);
      if (m == 0) {
        SetField(b, UnitField::carrier, u);
      } else if (m != u) {
        Show("debug", b);
        if (IsUnit(m) && Field(m, UnitField::trans1) == b) {
          Eliminate(u);
          Eliminate(m);
        } else {
          SetField(b, UnitField::carrier, u);
        }
      }
      // A load that stands on the map is no load: the link is what is wrong, so only the link goes,
      // and the units of the load's hex (enemies among them) stay where they are.
      if (Field(b, UnitField::status) != -1 && Field(u, UnitField::trans2) == b) {
        SetField(u, UnitField::trans2, 0);
        if (Field(b, UnitField::carrier) == u) SetField(b, UnitField::carrier, 0);
      }
      if (!Alive(u)) continue;
    }
    if (Field(u, UnitField::status) == -1 && Field(u, UnitField::clss) == kNavalTransportClass) {
      const int g = Field(u, UnitField::carrier);
      if (IsUnit(g) && Field(g, UnitField::clss) == kNavalTransportClass && Field(g, UnitField::trans2) != u) {
        Show("debug", u);
        Eliminate(u);
        Eliminate(g);
      } else if (g <= 0) {
        Show("debug");
        SetField(u, UnitField::status, 0);
      }
    }
    if (Field(u, UnitField::trans2) == u) SetField(u, UnitField::trans1, 0);
    const int nation = Field(u, UnitField::nation);
    if (nation >= 0 && nation <= NationRecord.side.Upper() && Field(u, UnitField::side) != NationRecord.side(nation))
      SetField(u, UnitField::side, NationRecord.side(nation));
    const int o = Field(u, UnitField::carrier);
    if (IsUnit(o) && Field(o, UnitField::trans1) != u && Field(o, UnitField::clss) == kNavalTransportClass) {
      Show("debug", u);
    }
  }
}

// Pass 2: every member of each hex's stacks belongs to that hex and layer. Returns the errors counted.
int CheckHexStacks() {
  int errors = 0;
  // Most hexes hold no unit: when both grids are the map's size, their heads are read straight from
  // the grids' storage and an empty hex is passed over at once.
  const bool map_sized = ground_stack.Upper(1) == map_max_x && ground_stack.Upper(2) == map_max_y &&
                         air_stack.Upper(1) == map_max_x && air_stack.Upper(2) == map_max_y;
  const size_t columns = static_cast<size_t>(map_max_x) + 1;
  // A unit is a member of one chain once. A chain that meets a unit a second time (its own earlier
  // member, so that it loops, or one of another hex's chain) is cut before that unit and counted: the
  // rebuild then puts every unit back into its own hex once. Every walk that would go round such a loop
  // (a redraw, a sum of the stack's strength) would take as many steps as there are units.
  std::vector<bool> met_on_ground(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1, false);
  std::vector<bool> met_in_air(met_on_ground.size(), false);
  auto cut_before = [&errors](int previous, int16_t& head) {
    if (previous == 0) head = 0;
    else SetField(previous, UnitField::next_unit, 0);
    ++errors;
  };
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      if (map_sized) {
        const size_t hex = static_cast<size_t>(x) + columns * static_cast<size_t>(y);
        if (ground_stack.data()[hex] == 0 && air_stack.data()[hex] == 0) continue;
      }
      int e = ground_stack(x, y), previous = 0;
      for (int steps = 0; IsUnit(e) && steps <= unit_count; ++steps) {
        if (met_on_ground[static_cast<size_t>(e)]) {
          cut_before(previous, ground_stack(x, y));
          break;
        }
        met_on_ground[static_cast<size_t>(e)] = true;
        if (Field(e, UnitField::mapx) != x || Field(e, UnitField::mapy) != y)
          Show("unit # " + std::to_string(e) + " wrong hex ?");
        if (Field(e, UnitField::surface_or_air) != 0) {
          Show(UnitPrefix(e) + " air unit on ground map!");
          ++errors;
        }
        if (Field(e, UnitField::next_unit) == e) {
          // The link to itself is cut first, so that taking the unit out ends the chain there.
          SetField(e, UnitField::next_unit, 0);
          Eliminate(e);
          break;
        }
        previous = e;
        e = Field(e, UnitField::next_unit);
      }
      e = air_stack(x, y);
      previous = 0;
      for (int steps = 0; IsUnit(e) && steps <= unit_count; ++steps) {
        if (met_in_air[static_cast<size_t>(e)]) {
          cut_before(previous, air_stack(x, y));
          break;
        }
        met_in_air[static_cast<size_t>(e)] = true;
        if (Field(e, UnitField::mapx) != x || Field(e, UnitField::mapy) != y) {
          Show(UnitPrefix(e) + "Is in the wrong hex !");
          ++errors;
        }
        if (Field(e, UnitField::surface_or_air) != 1) {
          Show(UnitPrefix(e) + "Surface unit on air map !");
          ++errors;
        }
        if (Field(e, UnitField::next_unit) == e) break;
        previous = e;
        e = Field(e, UnitField::next_unit);
      }
    }
  return errors;
}

// Whether a unit is a member of a hex's stack (IsUnitInHexStack), for a pass that asks it of every unit.
// A short stack, as nearly every one is, is walked for each unit asked about: the check runs after every
// unit placed during a turn, where walking a few units costs less than any mark. A stack longer than
// that is walked once and its members marked, and the marks hold while no unit is linked or unlinked
// (UnitsChangeCount), so that a hex of thousands of units is not walked again for each of them.
class StackMembers {
 public:
  bool Holds(int u, int layer, int x, int y) {
    const size_t l = layer == 0 ? 0 : 1;
    const VbTable<int16_t>& stack = l == 0 ? ground_stack : air_stack;
    if (u < 1 || u > unit_count || x < 0 || y < 0 || x > stack.Upper(1) || y > stack.Upper(2)) return false;
    int walked = 0;
    bool found = false;
    const bool short_stack = !AnyUnitInChain(stack(x, y), [&](int member) {
      found = member == u;
      return found || ++walked == kShortStack;
    });
    if (found || short_stack) return found;
    if (met_in_walk_.empty()) {
      units_ = static_cast<size_t>(unit_count) + 1;
      met_in_walk_.assign(2 * units_, 0);
    }
    if (static_cast<size_t>(u) >= units_) return IsUnitInHexStack(u, layer, x, y);
    // A link or unlink may have changed any stack: the walks made before it no longer count.
    if (UnitsChangeCount() != marked_at_) {
      marked_at_ = UnitsChangeCount();
      first_current_walk_ = walks_ + 1;
    }
    uint64_t& walk = walk_[std::tuple{l, x, y}];
    if (walk < first_current_walk_) {
      walk = ++walks_;
      AnyUnitInChain(stack(x, y), [&](int member) {
        if (static_cast<size_t>(member) < units_) met_in_walk_[l * units_ + static_cast<size_t>(member)] = walks_;
        return false;
      });
    }
    return met_in_walk_[l * units_ + static_cast<size_t>(u)] == walk;
  }

 private:
  // The most units of a stack walked for each unit asked about.
  static constexpr int kShortStack = 16;

  uint64_t marked_at_ = 0;
  uint64_t walks_ = 0;
  uint64_t first_current_walk_ = 1;
  size_t units_ = 0;
  std::map<std::tuple<size_t, int, int>, uint64_t> walk_;  // per layer and hex asked about: the walk that
                                                           // marked its members
  std::vector<uint64_t> met_in_walk_;                      // per layer and unit: the last walk that met it
};

// Pass 3: fuel, destroyed units still linked, positions, carried units and units missing from their
// hexes. Returns the errors counted.
int CheckUnits() {
  int errors = 0;
  StackMembers members;
  // Who names whom as a tank's rider, read once: the check asks it of every carried unit.
  const CarryingNames names;
  for (int u = 1; u <= unit_count; ++u) {
    const int mode = Field(u, UnitField::move_mode);
    if (mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 0 &&
        Field(u, UnitField::fuel) > 0 && Field(u, UnitField::clss) != kDepotClass && Field(u, UnitField::trans1) == 0)
      SetField(u, UnitField::fuel, 0);
    if (Field(u, UnitField::strength) == 0 &&
        members.Holds(u, Field(u, UnitField::surface_or_air), Field(u, UnitField::mapx), Field(u, UnitField::mapy)))
      UnlinkUnitFromHex(static_cast<int16_t>(u));
    bool moved_onto_map = false;
    for (const auto& [field, highest] : {std::pair{UnitField::mapx, int{map_max_x}}, {UnitField::mapy, int{map_max_y}}}) {
      if (Field(u, field) < 0) {
        SetField(u, field, 0);
        moved_onto_map = true;
      } else if (Field(u, field) > highest) {
        SetField(u, field, highest);
        moved_onto_map = true;
      }
    }
    if (moved_onto_map) ++errors;
    const bool layer_repaired = RepairLayer(u);
    if (!Alive(u) || !Arrived(u)) continue;
    const int status = Field(u, UnitField::status);
    if (layer_repaired && status >= 0) ++errors;
    const int layer = Field(u, UnitField::surface_or_air);
    const int t = Field(u, UnitField::trans1);
    if (layer == 1 && status == -1 && Field(u, UnitField::carrier) == 0 && IsUnit(t) &&
        (Field(t, UnitField::clss) == kNavalTransportClass || Field(t, UnitField::clss) == kCarrierClass))
      SetField(u, UnitField::carrier, t);
    // A rider of a ground vehicle is carried by the vehicle's load or rider link, not by `carrier`:
    // only a unit carried by neither is held to the naval and air transports' links.
    if (Naval_Transport == 1 && layer == 0 && status == -1 && GroundVehicleOf(static_cast<int16_t>(u), &names) == 0) {
      const int carrier = Field(u, UnitField::carrier);
      const int carrier_class = carrier >= 0 && carrier <= unit_count ? Field(carrier, UnitField::clss) : -1;
      if (carrier_class != kAirTransportClass && carrier_class != kNavalTransportClass) {
        Show("Error");
        SetField(u, UnitField::status, 0);
      }
      if (carrier == u && Field(u, UnitField::clss) != kAirTransportClass) {
        Show("Error");
        SetField(u, UnitField::strength, 0);
      }
      if (carrier >= 0 && carrier <= unit_count && Field(carrier, UnitField::trans1) != u) {
        const bool found = members.Holds(u, 0, Field(u, UnitField::mapx), Field(u, UnitField::mapy));
        Show("error");
        if (!found) SetField(u, UnitField::strength, 0);
      }
    }
    if (!Alive(u) || Field(u, UnitField::status) < 0) continue;
    const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    // A unit just moved back onto the map, or given a layer, is not in its hex's stack yet: the rebuild
    // puts it there.
    if (moved_onto_map || layer_repaired) continue;
    if (layer == 0 && !members.Holds(u, 0, x, y)) {
      Eliminate(u);
      ++errors;
    } else if (layer == 1 && !members.Holds(u, 1, x, y)) {
      Show(UnitPrefix(u) + "possible error !");
      ++errors;
    }
  }
  return errors;
}

// Pass 4: a side with a nation played by a person is a person's side.
void CheckSidePlayers() {
  for (int k = 1; k <= nation_count; ++k) {
    if (k > NationRecord.ai_posture.Upper() || NationRecord.ai_posture(k) != 0) continue;
    const int side = NationRecord.side(k);
    if (side <= SideRecord.computer.Upper() && SideRecord.computer(side) > 0) SideRecord.computer(side) = 0;
  }
}

// The world's form of pass 3's last step, for the window loaded: each live, arrived unit on it stands in
// the stack of its layer at its hex (its layer repaired where it names none). The units off the window
// keep world coordinates and stand in no stack. Returns the errors counted.
int CheckUnitsOnWindow() {
  int errors = 0;
  StackMembers members;
  for (int u = 1; u <= unit_count; ++u) {
    const bool layer_repaired = RepairLayer(u);
    if (!Alive(u) || !Arrived(u) || Field(u, UnitField::status) < 0) continue;
    if (layer_repaired) {
      ++errors;
    } else if (!members.Holds(u, Field(u, UnitField::surface_or_air), Field(u, UnitField::mapx),
                              Field(u, UnitField::mapy))) {
      Show(UnitPrefix(u) + "possible error !");
      ++errors;
    }
  }
  return errors;
}

// Runs `check` with its findings, and the boxes of the losses it makes, shown through one run of counted
// boxes, and tells the findings only counted at its end.
template <class Check>
void WithCountedFindings(Check&& check) {
  CountedBoxes boxes("more findings like these.");
  findings = &boxes;
  SendLossBoxesTo([](const std::string& text) { Show(text); });
  struct BoxesBack {
    ~BoxesBack() {
      SendLossBoxesTo(nullptr);
      findings = nullptr;
    }
  } boxes_back;
  check();
  boxes.TellTheRest();
}

}  // namespace

bool IsUnitInHexStack(int u, int layer, int x, int y) {
  const VbTable<int16_t>& stack = layer == 0 ? ground_stack : air_stack;
  if (x < 0 || y < 0 || x > stack.Upper(1) || y > stack.Upper(2)) return false;
  return AnyUnitInChain(stack(x, y), [u](int member) { return member == u; });
}

void ValidateUnits() {
  if (scenario_type == 2) return;
  WithCountedFindings([] {
    CheckTransportLinks();
    int errors = CheckHexStacks();
    errors += CheckUnits();
    CheckSidePlayers();
    if (errors > 0) ReDeploy();
  });
}

void ValidateWindowStacks() {
  if (scenario_type != 2) return;
  WithCountedFindings([] {
    int errors = CheckHexStacks();
    errors += CheckUnitsOnWindow();
    if (errors > 0) ReDeploy();
  });
}

void ReDeploy() {
  ground_stack.Redim(map_max_x, map_max_y);
  air_stack.Redim(map_max_x, map_max_y);
  for (int round = 1; round <= 2; ++round)
    for (int u = 1; u <= unit_count; ++u) {
      if ((Field(u, UnitField::full_strength) < 2) != (round == 1)) continue;
      if (!Alive(u) || Field(u, UnitField::status) < 0 || !Arrived(u)) continue;
      const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
      if (!OnMap(x, y)) continue;
      if (round == 2 && Field(u, UnitField::surface_or_air) == 1 && Field(u, UnitField::move_mode) != MoveMode::air)
        SetField(u, UnitField::surface_or_air, 0);
      PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
    }
}
