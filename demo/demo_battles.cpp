/*
 * Turns the text sources of the demo's maps and scenarios into game files. WriteDemoBattles reads
 * and writes every map first and keeps it by file name, then reads each scenario, checks its units
 * against the map it is played on, and writes it. The readers work line by line and throw at the
 * first fault with the source's path, mostly with the line number as well; WriteDemoBattles
 * catches that and returns it as text. Sources can build on others: a map on a base, a scenario on
 * the one it copies, each read by recursion.
 */
#include "demo/demo_battles.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "demo/demo_nations.h"
#include "demo/equipment.h"
#include "demo/source_lines.h"

namespace {

// The letters of a map source's terrain grid, terrain kind k at position k.
constexpr const char kTerrainLetters[] = "~.r^hCAsF#WkMdPb,Rv/";

// Reports a fault of a source line.
[[noreturn]] void Fail(const std::string& path, const SourceLine& line, const std::string& fault) {
  // Throwing leaves any depth of recursion at once, and as this never returns, callers need no way
  // out of their own after a failed check.
  throw std::runtime_error(path + ", line " + std::to_string(line.number) + ": " + fault);
}

// The whole text must be a number: strtol stops at the first character it cannot use, so "12x"
// leaves end on the x and fails. Base 10 reads "010" as ten, not as octal.
int Number(const std::string& path, const SourceLine& line, const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0') Fail(path, line, "\"" + text + "\" is no number");
  return static_cast<int>(value);
}

// Strict in the same way, for fractions. The decimal sign is that of the C locale in force, a
// point unless the program changes the locale.
double Decimal(const std::string& path, const SourceLine& line, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') Fail(path, line, "\"" + text + "\" is no number");
  return value;
}

// The key of a line and the rest of it.
std::pair<std::string, std::string> KeyAndRest(const std::string& text) {
  // Only the first space divides, so the rest may hold spaces itself. A tab does not end a key,
  // though Words splits on it.
  const auto space = text.find(' ');
  if (space == std::string::npos) return {text, ""};
  return {text.substr(0, space), TrimSource(text.substr(space + 1))};
}

// Splits at any run of white space; an empty text gives no words, which the callers' counts then
// refuse.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A hex written "x,y", checked to lie on the map.
std::pair<int, int> HexOf(const std::string& path, const SourceLine& line, const std::string& text, const DemoMap& map) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) Fail(path, line, "\"" + text + "\" is no hex \"x,y\"");
  const int x = Number(path, line, text.substr(0, comma)), y = Number(path, line, text.substr(comma + 1));
  // max_x and max_y are the highest indices, not counts, so a hex on either limit is still on the
  // map.
  if (x < 0 || y < 0 || x > map.max_x || y > map.max_y) Fail(path, line, "hex " + text + " lies off the map");
  return {x, y};
}

// DemoNationNumber answers 0 for an unknown name, so a number returned from here is never 0.
int NationOf(const std::string& path, const SourceLine& line, const std::string& name) {
  const int nation = DemoNationNumber(name);
  if (nation == 0) Fail(path, line, "\"" + name + "\" names no nation of the demo world");
  return nation;
}

// Reads a grid of one character a hex into the plane `plane` of `values` by `decode`.
template <typename Decode>
size_t ReadGrid(const std::string& path, const std::vector<SourceLine>& lines, size_t at, const DemoMap& map,
                Decode decode) {
  // Takes max_y + 1 lines starting at `at`, the line after the key, and returns the index of the
  // line after the grid, where the caller goes on. Hexes decoded before a fault have already been
  // written to the map.
  for (int y = 0; y <= map.max_y; ++y, ++at) {
    if (at >= lines.size()) throw std::runtime_error(path + ": the grid ends after " + std::to_string(y) + " rows");
    const SourceLine& line = lines[at];
    if (static_cast<int>(line.text.size()) != map.max_x + 1)
      Fail(path, line, "a grid row of " + std::to_string(line.text.size()) + " hexes, not " + std::to_string(map.max_x + 1));
    for (int x = 0; x <= map.max_x; ++x)
      if (!decode(x, y, line.text[static_cast<size_t>(x)])) Fail(path, line, std::string("'") + line.text[static_cast<size_t>(x)] + "' means nothing here");
  }
  return at;
}

}  // namespace

// Lines take effect in order, so a later one overrides an earlier one on the same hex. Size or
// base must come before anything that touches a hex.
DemoMap ReadMapSource(const std::string& path) {
  const std::vector<SourceLine> lines = ReadSourceLines(path);
  DemoMap map;
  bool sized = false;
  // No step in the loop header, since a grid uses up many lines: the index moves past the key line
  // below, and ReadGrid moves it past the rows.
  for (size_t at = 0; at < lines.size();) {
    const SourceLine& line = lines[at];
    const auto [key, rest] = KeyAndRest(line.text);
    const std::vector<std::string> words = Words(rest);
    ++at;
    if (key == "file" || key == "sectors") continue;  // read by WriteDemoBattles and WriteDemoWorld
    if (key == "size") {
      if (words.size() != 2) Fail(path, line, "size takes columns and rows");
      // Starts an empty map, so whatever was read before this line is dropped.
      map = NewDemoMap(Number(path, line, words[0]), Number(path, line, words[1]));
      sized = true;
      continue;
    }
    // A map made from another: the other source (beside this one) read whole, then changed.
    if (key == "base") {
      if (words.size() != 1 || words[0].find('/') != std::string::npos) Fail(path, line, "base names one map source beside this one");
      // The base comes back complete, with names, objectives and deployments, and the lines that
      // follow change it. Its "file" line is not taken over, so this source needs its own.
      map = ReadMapSource((std::filesystem::path(path).parent_path() / words[0]).string());
      sized = true;
      continue;
    }
    if (!sized) Fail(path, line, "the map's size must come first");
    if (key == "terrain") {
      at = ReadGrid(path, lines, at, map, [&](int x, int y, char c) {
        const char* found = std::strchr(kTerrainLetters, c);
        // strchr also finds the closing zero of the letters, so a zero character has to be refused
        // separately. The position is the terrain number: '~' is 0, '.' is 1 and ',' is 16.
        if (!found || c == '\0') return false;
        map.Kind(x, y) = static_cast<uint8_t>(found - kTerrainLetters);
        return true;
      });
    } else if (key == "control") {
      at = ReadGrid(path, lines, at, map, [&](int x, int y, char c) {
        // A digit is the number of the nation in control and '.' means none, so '0' is refused.
        // Nations above 9 can be given hexes by name with "held".
        if (c != '.' && (c < '1' || c > '9')) return false;
        map.Controller(x, y) = static_cast<uint8_t>(c == '.' ? 0 : c - '0');
        return true;
      });
    } else if (key == "elevation") {
      at = ReadGrid(path, lines, at, map, [&](int x, int y, char c) {
        if (c != '.' && (c < '0' || c > '9')) return false;
        // The digit is added to 127, so '4' is stored as 131, and '.' counts as 0.
        map.elevation[static_cast<size_t>(map.Hex(x, y))] = static_cast<uint8_t>(127 + (c == '.' ? 0 : c - '0'));
        return true;
      });
    } else if (key == "road" || key == "rail") {
      // Links each hex to the one before it: "road 3,4 3,5 3,6" makes two links, and a single hex
      // makes none.
      for (size_t i = 1; i < words.size(); ++i) {
        const auto [x, y] = HexOf(path, line, words[i - 1], map);
        const auto [nx, ny] = HexOf(path, line, words[i], map);
        if (!LinkHexes(map, x, y, nx, ny, key == "road" ? kRoadLink : kRailLink))
          Fail(path, line, words[i - 1] + " and " + words[i] + " are no neighbours");
      }
    } else if (key == "objective") {
      if (words.size() < 2) Fail(path, line, "an objective takes its kind and hexes");
      for (size_t i = 1; i < words.size(); ++i) {
        const auto [x, y] = HexOf(path, line, words[i], map);
        map.ObjectiveKind(x, y) = static_cast<uint8_t>(Number(path, line, words[0]));
        // The home nation is whoever controls the hex at this point, so the control grid must come
        // before the objectives. An objective in nation 1's area that a later "held" line gives to
        // nation 2 keeps 1 as its home.
        map.home_nation[static_cast<size_t>(map.Hex(x, y))] = map.Controller(x, y);
      }
    } else if (key == "terrain_at") {
      // Single hexes laid anew, as a map made from another changes a few of its base's hexes.
      if (words.size() < 2 || words[0].size() != 1) Fail(path, line, "terrain_at takes a terrain letter and hexes");
      // The word is exactly one letter long, so the closing zero cannot match here.
      const char* found = std::strchr(kTerrainLetters, words[0][0]);
      if (!found) Fail(path, line, "'" + words[0] + "' is no terrain letter");
      for (size_t i = 1; i < words.size(); ++i) {
        const auto [x, y] = HexOf(path, line, words[i], map);
        map.Kind(x, y) = static_cast<uint8_t>(found - kTerrainLetters);
      }
    } else if (key == "held") {
      // Hexes another nation holds: objectives listed before keep their home nation.
      if (words.size() < 2) Fail(path, line, "a holding takes its nation and hexes");
      const int nation = NationOf(path, line, words[0]);
      for (size_t i = 1; i < words.size(); ++i) {
        const auto [x, y] = HexOf(path, line, words[i], map);
        map.Controller(x, y) = static_cast<uint8_t>(nation);
      }
    } else if (key == "deploy") {
      if (words.size() < 2) Fail(path, line, "a deployment takes its nation and hexes");
      const int nation = NationOf(path, line, words[0]);
      for (size_t i = 1; i < words.size(); ++i) {
        const auto [x, y] = HexOf(path, line, words[i], map);
        // A hex holds one deploying nation; a later line for the same hex replaces it.
        map.deployment[static_cast<size_t>(map.Hex(x, y))] = static_cast<int16_t>(nation);
      }
    } else if (key == "name") {
      // Split a second time, so that a name may contain spaces: "3,4 Old Mill" gives the hex 3,4
      // and the name "Old Mill".
      const auto [hex, name] = KeyAndRest(rest);
      const auto [x, y] = HexOf(path, line, hex, map);
      if (name.empty() || name.size() > 20) Fail(path, line, "a hex name has 1 to 20 characters");
      map.names.emplace_back(map.Hex(x, y), name);
    } else {
      Fail(path, line, "\"" + key + "\" is no key of a map source");
    }
  }
  if (!sized) throw std::runtime_error(path + ": no size");
  // These run after the last line because they work on the finished map. A base has been through
  // them once already and goes through them again with its changes.
  ChooseTiles(map);
  NumberLandMasses(map);
  NumberWaterBodies(map);
  return map;
}

namespace {

// Reads a scenario source; `labels` gets its units' labels (unit label -> unit number), a copy's
// own labels after those of the scenario it copies.
DemoScenario ReadScenario(const std::string& path, const std::string& equipment, const std::string& target,
                          std::map<std::string, int>& labels) {
  // Works in two passes. The lines fill the scenario first, with the labels in unit rows set
  // aside, as a row may name a unit further down; the labels become unit numbers afterwards, and
  // last comes the choice of the order of battle file.
  const std::vector<SourceLine> lines = ReadSourceLines(path);
  const std::vector<DemoEquipment> types = ReadEquipmentSource(equipment);
  DemoScenario s;
  s.relation_nations = static_cast<int>(DemoNations().size());
  // A copy plays the order of battle of the scenario it copies; sides, nations or units of its own
  // make it an order of battle of its own, written where the copied one lies (the map's folder).
  bool copy = false, adds = false;
  std::string copied_oob, own_oob, copied_folder;
  // The label cells of one unit row, with a copy of its line so that the second pass can still
  // report where a bad label stands.
  struct Links {
    SourceLine line;
    std::string partner, load, commander;
  };
  // One entry for each unit row of this source, in row order; copied units have none.
  std::vector<Links> links;
  bool in_units = false;
  for (const SourceLine& line : lines) {
    // Nothing ends the unit section, so "units" must be the last key and every line after it is a
    // row.
    if (in_units) {
      std::vector<std::string> cells;
      std::istringstream row(line.text);
      for (std::string cell; std::getline(row, cell, '|');) cells.push_back(TrimSource(cell));
      // getline gives no empty cell after a closing '|', so "a|b|" would count as two cells. A row
      // whose optional last cell is empty needs this to reach 14.
      if (line.text.back() == '|') cells.push_back("");
      if (cells.size() != 14) Fail(path, line, "a unit row has 14 cells, not " + std::to_string(cells.size()));
      DemoScenarioUnit u;
      // Unit numbers start at 1 and go on after copied units: with 40 copied, the first row here
      // is unit 41. A label already used by the copied scenario is refused too.
      if (!labels.emplace(cells[0], static_cast<int>(s.units.size()) + 1).second) Fail(path, line, "label used twice");
      u.name = cells[1];
      if (u.name.size() > 20) Fail(path, line, "a unit name has at most 20 characters");
      const auto comma = cells[2].find(',');
      if (comma == std::string::npos) Fail(path, line, "\"" + cells[2] + "\" is no hex");
      u.mapx = cells[2].substr(0, comma);
      u.mapy = cells[2].substr(comma + 1);
      // Coordinates stay text because "?" is allowed in place of a number. Whether they lie on the
      // map is not tested here, as the map is not at hand.
      for (const std::string& coordinate : {u.mapx, u.mapy})
        if (coordinate != "?") Number(path, line, coordinate);
      u.strength = Number(path, line, cells[3]);
      u.entrenchment = Number(path, line, cells[4]);
      u.side = Number(path, line, cells[5]);
      u.nation = NationOf(path, line, cells[6]);
      u.equipment = -1;
      // Equipment is an index from 0, unlike unit numbers; if two types share a name, the later
      // one is taken.
      for (size_t k = 0; k < types.size(); ++k)
        if (types[k].name == cells[7]) u.equipment = static_cast<int>(k);
      if (u.equipment < 0) Fail(path, line, "\"" + cells[7] + "\" names no equipment");
      u.exp = Number(path, line, cells[8]);
      u.enter_turn = Number(path, line, cells[9]);
      // An empty last cell takes the class from the equipment's own record.
      u.clss = cells[13].empty() ? types[static_cast<size_t>(u.equipment)].record.Field(1) : Number(path, line, cells[13]);
      links.push_back({line, cells[10], cells[11], cells[12]});
      s.units.push_back(u);
      adds = adds || copy;
      continue;
    }
    const auto [key, rest] = KeyAndRest(line.text);
    const std::vector<std::string> words = Words(rest);
    // These keys take the whole rest of the line, spaces included. For politics, anything but
    // "true" counts as false.
    if (key == "scenario") s.scenario_path = target + "/scenario/" + rest;
    else if (key == "map") s.map_file = rest;
    else if (key == "picture") s.picture_file = rest;
    else if (key == "oob") own_oob = rest;
    else if (key == "weather") s.weather = rest;
    else if (key == "ground") s.ground = rest;
    else if (key == "zone") s.zone = rest;
    else if (key == "politics") s.politics = rest == "true";
    else if (key == "type") s.type = Number(path, line, rest);
    else if (key == "set") s.equipment_set = rest;
    else if (key == "turns") s.turns = Number(path, line, rest);
    else if (key == "turn_length") s.turn_length = Decimal(path, line, rest);
    else if (key == "first_turn") s.first_turn_multiplier = Decimal(path, line, rest);
    else if (key == "side") {
      s.sides.push_back(rest);
      // Remembers that a copy has gone beyond its original; the same is done for nations and
      // units, and it decides below which order of battle file is used.
      adds = adds || copy;
    }
    else if (key == "rule") s.rules.push_back(Number(path, line, rest));
    else if (key == "units") in_units = true;
    else if (key == "copy_of") {
      // A copy starts from another scenario's sides, nations and units (the order of battle the map's
      // folder already holds); its own lines may add to them.
      if (copy || !s.sides.empty() || !s.nations.empty() || !s.units.empty())
        Fail(path, line, "a copy names the scenario it copies once, before sides, nations and units");
      // Without a '/' in the path find_last_of gives npos, and npos + 1 wraps to 0, so the folder
      // is empty and the name is used as it is.
      const std::string folder = path.substr(0, path.find_last_of('/') + 1);
      // Passing on the same labels lets rows of this source name copied units. Only sides,
      // nations, units and the order of battle's name are taken over; date, turns, rules and the
      // like must be given again.
      const DemoScenario original = ReadScenario(folder + rest + ".txt", equipment, target, labels);
      copy = true;
      copied_oob = original.oob_file;
      copied_folder = original.scenario_path.substr(0, original.scenario_path.find_last_of('/') + 1);
      s.sides = original.sides;
      s.nations = original.nations;
      s.units = original.units;
    } else if (key == "date") {
      if (words.size() != 3) Fail(path, line, "a date is day month year");
      s.day = Number(path, line, words[0]);
      s.month = Number(path, line, words[1]);
      s.year = Number(path, line, words[2]);
    } else if (key == "nation") {
      if (words.size() != 3) Fail(path, line, "a nation line is its name, production and side");
      const int nation = NationOf(path, line, words[0]);
      const DemoScenarioNation entry{nation, words[0], Decimal(path, line, words[1]), Number(path, line, words[2]),
                                     DemoNationTile(nation)};
      // A copy's nation line takes the place of the copied line of that nation.
      auto same = std::find_if(s.nations.begin(), s.nations.end(), [&](const DemoScenarioNation& n) { return n.number == nation; });
      // Replacing in place keeps the order of the nations. Outside a copy a line is appended even
      // if its nation is already listed.
      if (same != s.nations.end() && copy) *same = entry;
      else s.nations.push_back(entry);
      adds = adds || copy;
    } else if (key == "bonus") {
      if (words.size() != 3) Fail(path, line, "a bonus is a turn, a nation and its points");
      s.bonuses.push_back({Number(path, line, words[0]), NationOf(path, line, words[1]), Decimal(path, line, words[2])});
    } else if (key == "slots") {
      if (words.size() != 4) Fail(path, line, "slots are a turn, a side, core slots and auxiliary slots");
      s.slots.push_back({Number(path, line, words[0]), Number(path, line, words[1]), Number(path, line, words[2]),
                         Number(path, line, words[3])});
    } else if (key == "homecode") {
      if (words.size() != 2) Fail(path, line, "a home code is a nation and the nation whose code it takes");
      s.home_codes.emplace_back(NationOf(path, line, words[0]), NationOf(path, line, words[1]));
    } else if (key == "relation") {
      if (words.size() != 3) Fail(path, line, "a relation is two nations and a value");
      // The table is made at the first relation line and stays empty without one. It has one row
      // and column more than there are nations, so that nation numbers from 1 index it directly;
      // pairs not mentioned stay 0.
      if (s.relations.empty())
        s.relations.assign(static_cast<size_t>(s.relation_nations) + 1, std::vector<int>(static_cast<size_t>(s.relation_nations) + 1, 0));
      const int a = NationOf(path, line, words[0]), b = NationOf(path, line, words[1]);
      const int value = Number(path, line, words[2]);
      // Stored both ways round, so that the order in which a line names the two nations does not
      // matter.
      s.relations[static_cast<size_t>(a)][static_cast<size_t>(b)] = value;
      s.relations[static_cast<size_t>(b)][static_cast<size_t>(a)] = value;
    } else {
      Fail(path, line, "\"" + key + "\" is no key of a scenario source");
    }
  }
  // The copied units come first: this source's own units follow them.
  const size_t first_own = s.units.size() - links.size();
  // Entry i belongs to unit first_own + i: with 43 units and 3 entries, the first is index 40,
  // unit number 41. Copied units had their labels resolved when their own source was read, and
  // their numbers still hold because they keep their places.
  for (size_t i = 0; i < links.size(); ++i) {
    auto unit_of = [&](const std::string& label) {
      // 0 stands for no unit, which is why unit numbers start at 1.
      if (label.empty() || label == "-") return 0;
      const auto found = labels.find(label);
      if (found == labels.end()) Fail(path, links[i].line, "\"" + label + "\" labels no unit");
      return found->second;
    };
    DemoScenarioUnit& u = s.units[first_own + i];
    u.trans1 = unit_of(links[i].partner);
    u.trans2 = unit_of(links[i].load);
    u.cmdr = unit_of(links[i].commander);
  }
  // The path is not taken over from a copied scenario, so a copy must name its own too.
  if (s.scenario_path.empty()) throw std::runtime_error(path + ": no scenario file named");
  if (!copy) {
    s.oob_file = own_oob;
  } else if (!adds) {
    // A plain copy shares the original's file, which is written with the original and not again
    // here. An "oob" line of its own has no effect in this case.
    s.oob_file = copied_oob;
    s.write_oob = false;
  } else {
    // Under the same name the enlarged order of battle would replace the one the original scenario
    // plays.
    if (own_oob.empty() || own_oob == copied_oob)
      throw std::runtime_error(path + ": a copy with sides, nations or units of its own names an order of battle of its own (oob)");
    s.oob_file = own_oob;
    s.oob_folder = copied_folder;
  }
  return s;
}

}  // namespace

// Labels matter only while the sources are read; the scenario itself refers to units by number.
DemoScenario ReadScenarioSource(const std::string& path, const std::string& equipment, const std::string& target) {
  std::map<std::string, int> labels;
  return ReadScenario(path, equipment, target, labels);
}

// Throws at the first land unit found on sea or shallows. Air and naval units are passed over, as
// are units with a "?" coordinate or a hex off the map.
void CheckLandUnitsStandOnLand(const DemoScenario& scenario, const DemoMap& map, const std::string& equipment) {
  constexpr int kAirMode = 5, kNavalMode = 6, kMoveModeWord = 16;
  const std::vector<DemoEquipment> types = ReadEquipmentSource(equipment);
  // Looked up in the grid letters, so that these numbers follow if the letters are ever reordered.
  auto kind_of = [](char letter) { return static_cast<int>(std::strchr(kTerrainLetters, letter) - kTerrainLetters); };
  const int sea = kind_of('~'), shallows = kind_of(',');
  for (const DemoScenarioUnit& u : scenario.units) {
    if (u.mapx == "?" || u.mapy == "?" || u.equipment < 0 || u.equipment >= static_cast<int>(types.size())) continue;
    const int mode = types[static_cast<size_t>(u.equipment)].record.Field(kMoveModeWord);
    if (mode == kAirMode || mode == kNavalMode) continue;
    // atoi reports no errors, but ReadScenario has already refused coordinates that are neither a
    // number nor "?".
    const int x = std::atoi(u.mapx.c_str()), y = std::atoi(u.mapy.c_str());
    if (x < 0 || y < 0 || x > map.max_x || y > map.max_y) continue;
    const int kind = map.Kind(x, y);
    if (kind == sea || kind == shallows)
      throw std::runtime_error(scenario.scenario_path + ": the land unit \"" + u.name + "\" stands at sea at " + u.mapx +
                               "," + u.mapy + "; a unit starts on its own hex, never aboard a ship");
  }
}

// Only trans1, the partner, is compared; the load and the commander are not tested.
void CheckPartnersStandTogether(const DemoScenario& scenario) {
  auto hex = [](const DemoScenarioUnit& u) { return u.mapx + "," + u.mapy; };
  // Compared as numbers, so "07" and "7" are the same column, while "?" matches only another "?".
  auto same_coordinate = [](const std::string& a, const std::string& b) {
    return a == "?" || b == "?" ? a == b : std::atoi(a.c_str()) == std::atoi(b.c_str());
  };
  for (const DemoScenarioUnit& u : scenario.units) {
    // Leaves out units with no partner, whose trans1 is 0, and keeps the index below within the
    // list.
    if (u.trans1 < 1 || u.trans1 > static_cast<int>(scenario.units.size())) continue;
    const DemoScenarioUnit& partner = scenario.units[static_cast<size_t>(u.trans1 - 1)];
    if (same_coordinate(u.mapx, partner.mapx) && same_coordinate(u.mapy, partner.mapy) && u.enter_turn == partner.enter_turn)
      continue;
    throw std::runtime_error(scenario.scenario_path + ": \"" + u.name + "\" at " + hex(u) + " (turn " + std::to_string(u.enter_turn) +
                             ") names as its partner \"" + partner.name + "\" at " + hex(partner) + " (turn " +
                             std::to_string(partner.enter_turn) + "); a unit and its partner start on one hex in one turn");
  }
}

std::string WriteDemoBattles(const std::string& sources, const std::string& target) {
  namespace fs = std::filesystem;
  try {
    const std::vector<uint32_t> colours = ReadTerrainColours(sources + "/reference/data/terrain.txt");
    // The battle maps by file name, for the check of the scenarios played on them.
    std::map<std::string, DemoMap> maps;
    // The directory gives its entries in no fixed order, which does no harm because a base is read
    // from its source and not from this table.
    for (const auto& entry : fs::directory_iterator(sources + "/maps")) {
      const std::string path = entry.path().string();
      std::string file;
      // Read ahead for the file name, which ReadMapSource passes over; if there are several such
      // lines, the last one counts.
      for (const SourceLine& line : ReadSourceLines(path))
        if (KeyAndRest(line.text).first == "file") file = KeyAndRest(line.text).second;
      if (file.empty()) return path + ": no map file named";
      DemoMap& map = maps[file] = ReadMapSource(path);
      // The strategic picture is drawn large enough to fill the strategic view: at a pixel a hex the
      // battle maps took up a corner of it, too small to read or click.
      if (std::string failure = WriteDemoMapSet(map, target + "/scenario/" + file, colours, StrategicPictureScale(map));
          !failure.empty())
        return failure;
    }
    // Runs after all maps are read, since the check looks them up by name. A scenario whose map is
    // not among them goes without the land check.
    for (const auto& entry : fs::directory_iterator(sources + "/scenarios")) {
      const DemoScenario scenario = ReadScenarioSource(entry.path().string(), sources + "/equipment.txt", target);
      // A world scenario places its units in world hexes: its map is the world's source, not a battle map.
      if (scenario.type == 2)
        CheckLandUnitsStandOnLand(scenario, ReadMapSource(sources + "/world/world.txt"), sources + "/equipment.txt");
      else if (const auto map = maps.find(scenario.map_file); map != maps.end())
        CheckLandUnitsStandOnLand(scenario, map->second, sources + "/equipment.txt");
      // Both checks come before the writing, so a faulty scenario leaves no files of its own,
      // though those written earlier stay.
      CheckPartnersStandTogether(scenario);
      if (std::string failure = WriteDemoScenario(scenario); !failure.empty()) return failure;
    }
  } catch (const std::exception& error) {
    // Also catches the errors of the directory walk, such as a missing folder, so the caller gets
    // every such failure as text.
    return error.what();
  }
  return {};
}
