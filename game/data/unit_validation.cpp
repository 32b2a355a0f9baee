#include "game/data/unit_validation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
CountedBoxes* counted_boxes = nullptr;

// Shows one finding, and then the hex of unit `hex_of` when it is a unit; past the first few findings
// only counts it.
void Show(const std::string& text, int hex_of = 0) {
  if (counted_boxes == nullptr || !counted_boxes->Show(text)) return;
  if (hex_of > 0)
    ShowHexOnMaps(static_cast<int16_t>(Field(hex_of, UnitField::mapx)), static_cast<int16_t>(Field(hex_of, UnitField::mapy)));
}
// As Show, with the text made only for a box that is shown: a file with thousands of damaged links
// shows a few boxes and counts the rest.
template <class MakeText>
void ShowMade(MakeText&& make, int hex_of) {
  if (counted_boxes != nullptr && counted_boxes->CountsOnly()) counted_boxes->Show(std::string());
  else Show(make(), hex_of);
}

bool Alive(int u) { return Field(u, UnitField::strength) > 0; }
bool Arrived(int u) { return Field(u, UnitField::EnterTurn) <= turn; }

// A live unit whose layer names no chain (neither 0, the ground, nor 1, the air) would stand on the map
// in no hex, placed or not: it takes the layer of its move mode, the air for an aircraft, else the
// ground. True when its layer was repaired.
bool RepairLayer(int u) {
  const int layer = Field(u, UnitField::surface_or_air);
  if (!Alive(u) || layer == 0 || layer == 1) return false;
  SetField(u, UnitField::surface_or_air, Field(u, UnitField::move_mode) == MoveMode::air ? 1 : 0);
  return true;
}

// Naval transport u names unit b as its load, but b is aboard unit m, which names b as its cargo in turn:
// m and b agree, so b stays aboard m and u's links to b go (its load, and its cargo link where that names
// b too: both are u's word alone). u stays, carrying nothing.
void DropLoadCarriedByAnother(int u, int b, int m) {
  SetField(u, UnitField::trans2, 0);
  if (Field(u, UnitField::trans1) == b) SetField(u, UnitField::trans1, 0);
  ShowMade(
      [&] {
        return UnitPrefix(u) + "named unit # " + std::to_string(b) + " as its load, but unit # " + std::to_string(b) +
               " is aboard unit # " + std::to_string(m) + ": it stays there, and unit # " + std::to_string(u) +
               " carries nothing.";
      },
      u);
}

class StackFindings;
void SetDownTransportNotCarriedBy(int u, int g, StackFindings& findings);

// Pass 1: the naval transports' loads, the carried transports, the sides of the units. A load link that
// its two ends do not agree on is the stale one: it goes, and the link both ends agree on stays, so
// that no unit is lost to it (a naval transport lost takes whatever it carries with it).
void CheckTransportLinks(StackFindings& findings) {
  for (int u = 1; u <= unit_count; ++u) {
    if (!Alive(u)) continue;
    const int b = Field(u, UnitField::trans2);
    if (Naval_Transport == 0 && Field(u, UnitField::clss) == kNavalTransportClass && IsUnit(b)) {
      const int m = Field(b, UnitField::carrier);
      if (m == 0) {
        SetField(b, UnitField::carrier, u);
      } else if (m != u) {
        if (IsUnit(m) && Field(m, UnitField::trans1) == b) {
          DropLoadCarriedByAnother(u, b, m);
        } else {
          // m does not carry b: u's word, which names b as its load, stands.
          ShowMade(
              [&] {
                return UnitPrefix(b) + "was named aboard unit # " + std::to_string(m) +
                       ", which does not carry it: it is aboard unit # " + std::to_string(u) + ", which does.";
              },
              b);
          SetField(b, UnitField::carrier, u);
        }
      }
      // A load that stands on the map is no load: the link is what is wrong, so only the link goes,
      // and the units of the load's hex (enemies among them) stay where they are.
      if (Field(b, UnitField::status) != -1 && Field(u, UnitField::trans2) == b) {
        SetField(u, UnitField::trans2, 0);
        if (Field(b, UnitField::carrier) == u) SetField(b, UnitField::carrier, 0);
      }
    }
    if (Field(u, UnitField::status) == -1 && Field(u, UnitField::clss) == kNavalTransportClass) {
      const int g = Field(u, UnitField::carrier);
      if (g <= 0 || (IsUnit(g) && Field(g, UnitField::clss) == kNavalTransportClass && Field(g, UnitField::trans2) != u))
        SetDownTransportNotCarriedBy(u, g, findings);
    }
    if (Field(u, UnitField::trans2) == u) SetField(u, UnitField::trans1, 0);
    const int nation = Field(u, UnitField::nation);
    if (nation >= 0 && nation <= NationRecord.side.Upper() && Field(u, UnitField::side) != NationRecord.side(nation))
      SetField(u, UnitField::side, NationRecord.side(nation));
    const int o = Field(u, UnitField::carrier);
    // Only told: the passes after this one hold the unit to the links of what carries it.
    if (IsUnit(o) && Field(o, UnitField::trans1) != u && Field(o, UnitField::clss) == kNavalTransportClass)
      ShowMade(
          [&] {
            return UnitPrefix(u) + "names unit # " + std::to_string(o) +
                   " as its transport, which does not name it as its cargo.";
          },
          u);
  }
}

// Who carries whom, read from the unit table the first time a check asks it: most checks meet no
// carried unit in a hex's stack and carry no ground unit by `carrier`, and run after every unit placed.
class LazyCarryingNames {
 public:
  const CarryingNames& Get() {
    if (!names_) names_.emplace();
    return *names_;
  }

 private:
  std::optional<CarryingNames> names_;
};

// The unit that carries unit u, marked as carried (status -1), as the check holds it: the ground
// vehicle whose load or rider link holds it; else, with the naval transports kept on the map, for a
// ground unit, the naval or air transport its `carrier` names that names it back as its cargo; else any
// other unit its `carrier` names, or, for an aircraft not given one yet, the carrier or naval transport
// whose deck its `trans1` names. 0 when nothing carries it.
int CarrierOfCarried(int u, LazyCarryingNames& names) {
  if (const int vehicle = GroundVehicleOf(static_cast<int16_t>(u), &names.Get())) return vehicle;
  const int c = Field(u, UnitField::carrier), t = Field(u, UnitField::trans1);
  const int layer = Field(u, UnitField::surface_or_air);
  if (Naval_Transport == 1 && layer == 0) {
    const int carrier_class = IsUnit(c) ? Field(c, UnitField::clss) : -1;
    return c != u && (carrier_class == kAirTransportClass || carrier_class == kNavalTransportClass) &&
                   Field(c, UnitField::trans1) == u
               ? c
               : 0;
  }
  if (IsUnit(c) && c != u) return c;
  if (layer == 1 && IsUnit(t) && t != u &&
      (Field(t, UnitField::clss) == kNavalTransportClass || Field(t, UnitField::clss) == kCarrierClass))
    return t;
  return 0;
}

// What the stack pass leaves for the passes after it: the chain each unit stands in, and the findings,
// one box for each chain found damaged, shown when the check has found them all.
class StackFindings {
 public:
  StackFindings()
      : columns_(static_cast<int64_t>(map_max_x) + 1),
        rows_(static_cast<int64_t>(map_max_y) + 1),
        chain_of_(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1, 0),
        told_(chain_of_.size(), false) {}

  // The chain of `layer` (0 ground, else air) at (x, y) of the map, as a number never 0.
  int64_t Chain(int layer, int x, int y) const { return ((layer == 0 ? 0 : columns_) + x) * rows_ + y + 1; }
  // The chain unit u should stand in: its own hex's of its layer.
  int64_t OwnChain(int u) const {
    return Chain(Field(u, UnitField::surface_or_air), Field(u, UnitField::mapx), Field(u, UnitField::mapy));
  }
  // Unit u stands in the chain of `layer` (0 ground, else air) at (x, y) of the map. The answer holds
  // while no unit is linked or unlinked after the stack pass: the passes that ask it link none.
  bool Holds(int u, int layer, int x, int y) const {
    return u >= 1 && static_cast<size_t>(u) < chain_of_.size() && OnMap(x, y) && chain_of_[static_cast<size_t>(u)] == Chain(layer, x, y);
  }
  void StandsIn(int u, int layer, int x, int y) { chain_of_[static_cast<size_t>(u)] = Chain(layer, x, y); }
  // Unit u stands in a chain, which is its own: the stack pass notes a unit only in its own hex's chain
  // of its own layer. Holds asked of its own hex and layer, without reading them again.
  bool InItsOwnChain(int u) const {
    return u >= 1 && static_cast<size_t>(u) < chain_of_.size() && chain_of_[static_cast<size_t>(u)] != 0;
  }
  bool Told(int u) const { return told_[static_cast<size_t>(u)]; }
  // A finding about unit u, met in `chain`: the first of that chain is its box, which names the units of
  // the later ones as put back; unit u is not told of again in this check.
  void Tell(int u, int64_t chain, const std::string& text) {
    if (Told(u)) return;
    told_[static_cast<size_t>(u)] = true;
    if (Box* box = BoxOf(chain)) box->put_back.push_back(u);
    else boxes_.push_back({chain, text, {}});
  }
  // Unit u stands in no chain of its own, and is put back in it: named in the box of its chain when the
  // chain has one (the damage that left it out), else in a box of its own.
  void PutBack(int u) { Tell(u, OwnChain(u), UnitPrefix(u) + "possible error !"); }
  // Shows the boxes, one for each chain, in the order they were found.
  void ShowBoxes() const {
    for (const Box& box : boxes_) {
      std::string text = box.text;
      if (!box.put_back.empty()) {
        text += std::string("\rAlso put back in the stack of their hex: unit") + (box.put_back.size() > 1 ? "s" : "") + " #";
        for (size_t k = 0; k < box.put_back.size(); ++k)
          text += (k == 0 ? " " : k + 1 == box.put_back.size() ? " and " : ", ") + std::to_string(box.put_back[k]);
        text += ".";
      }
      Show(text);
    }
  }
  int errors = 0;

 private:
  struct Box {
    int64_t chain;
    std::string text;
    std::vector<int> put_back;
  };
  // A check finds a handful of damaged chains at most: a look through them is cheaper than a map.
  Box* BoxOf(int64_t chain) {
    for (Box& box : boxes_)
      if (box.chain == chain) return &box;
    return nullptr;
  }
  int64_t columns_, rows_;
  std::vector<int64_t> chain_of_;  // per unit: the chain it stands in (0 none)
  std::vector<bool> told_;         // per unit: named in a box already
  std::vector<Box> boxes_;
};

// A unit the hex stacks hold: alive, arrived and on the map (status 0 or above). The rebuild places
// these, and no other.
bool StandsOnMap(int u) { return Alive(u) && Arrived(u) && Field(u, UnitField::status) >= 0; }

// What is wrong with unit u as a member of the chain of `layer` at (x, y), in a player's words; "" when
// that chain is its own.
std::string MisplacedIn(int u, int layer, int x, int y) {
  if (Field(u, UnitField::mapx) != x || Field(u, UnitField::mapy) != y)
    return layer == 0 ? "unit # " + std::to_string(u) + " wrong hex ?" : UnitPrefix(u) + "Is in the wrong hex !";
  if (Field(u, UnitField::surface_or_air) != layer)
    return UnitPrefix(u) + (layer == 0 ? " air unit on ground map!" : "Surface unit on air map !");
  return "";
}

// The hexes of the map whose ground or air chain has a head, column by column and down each column, the
// order the check has always gone through them (and so the order of its findings). Most hexes hold no
// unit: when both grids are the map's size, their storage is read once in its own order, row by row, and
// the hexes found are put in column order by counting, so that the check runs after every unit placed
// without paying for a walk across the rows of a large map.
std::vector<std::pair<int, int>> HexesWithUnits() {
  std::vector<std::pair<int, int>> hexes;
  const bool map_sized = ground_stack.Upper(1) == map_max_x && ground_stack.Upper(2) == map_max_y &&
                         air_stack.Upper(1) == map_max_x && air_stack.Upper(2) == map_max_y;
  if (!map_sized) {
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) hexes.emplace_back(x, y);
    return hexes;
  }
  const size_t columns = static_cast<size_t>(map_max_x) + 1, rows = static_cast<size_t>(map_max_y) + 1;
  const int16_t* ground = ground_stack.data();
  const int16_t* air = air_stack.data();
  std::vector<std::pair<int, int>> by_rows;
  std::vector<size_t> column_start(columns + 1, 0);
  for (size_t y = 0; y < rows; ++y) {
    const int16_t* ground_row = ground + y * columns;
    const int16_t* air_row = air + y * columns;
    for (size_t x = 0; x < columns; ++x) {
      if ((ground_row[x] | air_row[x]) == 0) continue;
      by_rows.emplace_back(static_cast<int>(x), static_cast<int>(y));
      ++column_start[x + 1];
    }
  }
  for (size_t x = 0; x < columns; ++x) column_start[x + 1] += column_start[x];
  hexes.resize(by_rows.size());
  for (const auto& hex : by_rows) hexes[column_start[static_cast<size_t>(hex.first)]++] = hex;
  return hexes;
}

// A unit marked as carried (status -1) that nothing carries stands on the map at its own hex, where the
// file puts it: it is told, and counted for the rebuild to put it in its hex's stack.
void SetDownCarriedByNothing(int u, int64_t chain, StackFindings& findings) {
  SetField(u, UnitField::status, 0);
  findings.Tell(u, chain, UnitPrefix(u) + "was marked as carried, but nothing carries it: it stands in its hex again.");
  ++findings.errors;
}

// Naval transport u is marked as carried by naval transport g, whose load is another, or by no unit
// (g 0 or below): nothing carries u. Its link to g goes (g's loss would take u with it), and u stands in
// its hex again with whatever it carries (SetDownCarriedByNothing); g keeps its load. One still to
// arrive waits off the map as the reinforcements do (status -2), and comes on with its cargo in its turn.
void SetDownTransportNotCarriedBy(int u, int g, StackFindings& findings) {
  SetField(u, UnitField::carrier, 0);
  const std::string told =
      g > 0 ? UnitPrefix(u) + "was marked as carried by unit # " + std::to_string(g) + ", which does not carry it: "
            : UnitPrefix(u) + "was marked as carried, but nothing carries it: ";
  if (!Arrived(u)) {
    SetField(u, UnitField::status, -2);
    findings.Tell(u, findings.OwnChain(u), told + "it arrives in its turn like any reinforcement.");
    return;
  }
  SetField(u, UnitField::status, 0);
  findings.Tell(u, findings.OwnChain(u), told + "it stands in its hex again.");
  ++findings.errors;
}

// Pass 2, the same for the ground and the air chains of each hex. A unit is a member of one chain once,
// its own hex's of its layer; all the rest is cut and counted, so that the rebuild puts every unit that
// stands on the map back into its own chain once, and no finding comes back at the next check. The
// findings of one chain make one box, which names the units the damage left out of it (pass 3 finds
// them):
// - a chain that meets a unit a second time (its own earlier member, so that it loops, or one of another
//   chain) is cut before that unit; one whose unit names itself as its next is cut after it. Every walk
//   that went round such a loop (a redraw, a sum of the stack's strength) would take as many steps as
//   there are units;
// - a carried unit (status -1) is in no hex's chain: its own link is its load's, so the chain is cut
//   before it and the load keeps it whole. One that nothing carries stands in its hex again;
// - a unit standing on the map in a chain not its own (another hex's, the other layer's) is told;
// - a destroyed unit is taken out where it stands, and told when the chain is not its own;
// - any other unit that is not on the map (waiting to arrive or off the window, status -2, not arrived
//   yet) is told and cut off with what follows it: its link may lead on through a load, not this hex.
void CheckHexStacks(StackFindings& findings, LazyCarryingNames& names) {
  std::vector<bool> met(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1, false);
  for (const auto& [x, y] : HexesWithUnits()) {
    for (int layer : {0, 1}) {
      const int64_t chain = findings.Chain(layer, x, y);
      // The ground stack's change is counted as its head is given out; the walk calls nothing that reads
      // the count.
      int16_t* link = layer == 0 ? &ground_stack.Cell(x, y) : &air_stack(x, y);
      while (IsUnit(*link)) {
        const int e = *link;
        if (met[static_cast<size_t>(e)]) {
          *link = 0;
          ++findings.errors;
          break;
        }
        met[static_cast<size_t>(e)] = true;
        if (Field(e, UnitField::status) == -1) {
          // A carried unit's own link is its load's, destroyed or not: it is never followed or changed here.
          const int t = Alive(e) ? CarrierOfCarried(e, names) : 0;
          if (t != 0 || !Alive(e)) {
            if (t != 0)
              findings.Tell(e, chain, UnitPrefix(e) + "is carried by unit # " + std::to_string(t) +
                                          ", yet the stack of hex (" + std::to_string(x) + "," + std::to_string(y) +
                                          ") led to it: it stays aboard.");
            *link = 0;
            ++findings.errors;
            break;
          }
          if (Arrived(e)) SetDownCarriedByNothing(e, chain, findings);
        }
        int16_t& next = unit_table(e, UnitField::next_unit);
        const bool ends_chain = next == e;
        if (ends_chain) {
          next = 0;
          ++findings.errors;
        }
        const std::string misplaced = MisplacedIn(e, layer, x, y);
        if (!Alive(e)) {
          if (!misplaced.empty()) findings.Tell(e, chain, misplaced);
          *link = next;
          next = 0;
          continue;
        }
        if (!StandsOnMap(e)) {
          findings.Tell(e, chain, misplaced.empty() ? UnitPrefix(e) + "is not on the map !" : misplaced);
          *link = 0;
          ++findings.errors;
          break;
        }
        if (!misplaced.empty()) {
          findings.Tell(e, chain, misplaced);
          ++findings.errors;
        } else {
          findings.StandsIn(e, layer, x, y);
        }
        if (ends_chain) break;
        link = &next;
      }
    }
  }
}

// Pass 3's last step, and the world's form of it: a unit standing on the map in no chain of its own is
// put back (named in a box unless the stack pass told of it) and counted, for the rebuild to put it back
// in its hex. Its hex and layer are those it had at the stack pass: a unit moved onto the map or given a
// layer since is not asked.
void CountIfMissing(int u, StackFindings& findings) {
  if (findings.InItsOwnChain(u)) return;
  findings.PutBack(u);
  ++findings.errors;
}

// A unit whose column or row lies outside the map is moved to the map's edge, told once and counted for
// the rebuild. True when it was moved.
bool MoveOntoMap(int u, StackFindings& findings) {
  const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
  if (OnMap(x, y)) return false;
  const std::string prefix = UnitPrefix(u);
  SetField(u, UnitField::mapx, std::clamp(x, 0, int{map_max_x}));
  SetField(u, UnitField::mapy, std::clamp(y, 0, int{map_max_y}));
  if (StandsOnMap(u))
    findings.Tell(u, findings.OwnChain(u), prefix + "stood off the map: it is moved to the map's edge.");
  ++findings.errors;
  return true;
}

// A live, arrived unit marked as carried is held to the links of what carries it (CarrierOfCarried):
// one that nothing carries stands in its hex (SetDownCarriedByNothing). True when it was set down.
bool SetDownIfCarriedByNothing(int u, StackFindings& findings, LazyCarryingNames& names) {
  if (Field(u, UnitField::status) != -1 || !Alive(u) || !Arrived(u) || CarrierOfCarried(u, names) != 0)
    return false;
  SetDownCarriedByNothing(u, findings.OwnChain(u), findings);
  return true;
}

// Pass 3: fuel, positions, carried units and units missing from their hexes. Adds the errors counted.
void CheckUnits(StackFindings& findings, LazyCarryingNames& names) {
  for (int u = 1; u <= unit_count; ++u) {
    const int mode = Field(u, UnitField::move_mode);
    if (mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 0 &&
        Field(u, UnitField::fuel) > 0 && Field(u, UnitField::clss) != kDepotClass && Field(u, UnitField::trans1) == 0)
      SetField(u, UnitField::fuel, 0);
    const bool moved_onto_map = MoveOntoMap(u, findings);
    const bool layer_repaired = RepairLayer(u);
    if (!Alive(u) || !Arrived(u)) continue;
    const int status = Field(u, UnitField::status);
    if (layer_repaired && status >= 0) ++findings.errors;
    const int layer = Field(u, UnitField::surface_or_air);
    const int t = Field(u, UnitField::trans1);
    if (layer == 1 && status == -1 && Field(u, UnitField::carrier) == 0 && IsUnit(t) &&
        (Field(t, UnitField::clss) == kNavalTransportClass || Field(t, UnitField::clss) == kCarrierClass))
      SetField(u, UnitField::carrier, t);
    if (SetDownIfCarriedByNothing(u, findings, names)) continue;
    if (Field(u, UnitField::status) < 0) continue;
    // A unit just moved back onto the map, or given a layer, is not in its hex's stack yet: the rebuild
    // puts it there.
    if (moved_onto_map || layer_repaired) continue;
    CountIfMissing(u, findings);
  }
}

// Pass 4: a side with a nation played by a person is a person's side.
void CheckSidePlayers() {
  for (int k = 1; k <= nation_count; ++k) {
    if (k > NationRecord.ai_posture.Upper() || NationRecord.ai_posture(k) != 0) continue;
    const int side = NationRecord.side(k);
    if (side <= SideRecord.computer.Upper() && SideRecord.computer(side) > 0) SideRecord.computer(side) = 0;
  }
}

// The world's form of pass 3, for the window loaded: each live, arrived unit on it stands in the stack
// of its layer at its hex (its layer repaired where it names none, its hex moved onto the window where it
// lies outside). The units off the window keep world coordinates and stand in no stack. Adds the errors
// counted.
void CheckUnitsOnWindow(StackFindings& findings, LazyCarryingNames& names) {
  for (int u = 1; u <= unit_count; ++u) {
    const bool layer_repaired = RepairLayer(u);
    const bool set_down = SetDownIfCarriedByNothing(u, findings, names);
    if (!StandsOnMap(u)) continue;
    if (MoveOntoMap(u, findings) || layer_repaired || set_down) ++findings.errors;
    else CountIfMissing(u, findings);
  }
}

// Runs `check` with its findings, and the boxes of the losses it makes, shown through one run of counted
// boxes, and tells the findings only counted at its end.
template <class Check>
void WithCountedFindings(Check&& check) {
  CountedBoxes boxes("more findings like these.");
  counted_boxes = &boxes;
  SendLossBoxesTo([](const std::string& text) { Show(text); });
  struct BoxesBack {
    ~BoxesBack() {
      SendLossBoxesTo(nullptr);
      counted_boxes = nullptr;
    }
  } boxes_back;
  check();
  boxes.TellTheRest();
}

}  // namespace

bool IsUnitInHexStack(int u, int layer, int x, int y) {
  const VbTable<int16_t>& stack = layer == 0 ? ground_stack.Table() : air_stack;
  if (x < 0 || y < 0 || x > stack.Upper(1) || y > stack.Upper(2)) return false;
  return AnyUnitInChain(stack(x, y), [u](int member) { return member == u; });
}

void ValidateUnits() {
  if (scenario_type == 2) return;
  WithCountedFindings([] {
    StackFindings findings;
    CheckTransportLinks(findings);
    LazyCarryingNames names;
    CheckHexStacks(findings, names);
    CheckUnits(findings, names);
    CheckSidePlayers();
    findings.ShowBoxes();
    if (findings.errors > 0) ReDeploy();
  });
}

void ValidateWindowStacks() {
  if (scenario_type != 2) return;
  WithCountedFindings([] {
    LazyCarryingNames names;
    StackFindings findings;
    CheckHexStacks(findings, names);
    CheckUnitsOnWindow(findings, names);
    findings.ShowBoxes();
    if (findings.errors > 0) ReDeploy();
  });
}

void ReDeploy() {
  ground_stack.Redim(map_max_x, map_max_y);
  air_stack.Redim(map_max_x, map_max_y);
  for (int round = 1; round <= 2; ++round)
    for (int u = 1; u <= unit_count; ++u) {
      if ((Field(u, UnitField::full_strength) < 2) != (round == 1)) continue;
      if (!StandsOnMap(u)) continue;
      const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
      if (!OnMap(x, y)) continue;
      if (round == 2 && Field(u, UnitField::surface_or_air) == 1 && Field(u, UnitField::move_mode) != MoveMode::air)
        SetField(u, UnitField::surface_or_air, 0);
      PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
    }
}
