#include "game/data/scenario_export.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/turns/game_date.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

constexpr const char* kCr = "\r";
constexpr const char* kCrLf = "\r\n";
constexpr int kLeaderClass = 20;
// How far below a side's top command unit the listing follows the chain.
constexpr int kListingDepth = 5;
// Terrain kinds whose objectives count toward a nation's production: cities and ports.
constexpr int kCityTerrain = 5, kPortTerrain = 14;

int Field(int u, int field) { return unit_table(u, field); }

std::string Plain(long long value) { return PlainWhole(value); }

// The word of a code from a list of words; "" for a code without one.
std::string Word(int code, std::initializer_list<const char*> words) {
  return code >= 0 && code < static_cast<int>(words.size()) ? std::string(words.begin()[code]) : std::string();
}

// A nation's side, 0 for a number outside the nation table.
int SideOfNation(int n) { return n >= 0 && n <= NationRecord.side.Upper() ? NationRecord.side(n) : 0; }

// A nation's home code as the reopened scenario reads it from the home-code file written with it.
int HomeCode(int n) { return n >= 0 && n <= NationRecord.home_code.Upper() ? NationRecord.home_code(n) : n; }

// What the scenario start of the reopened scenario divides each home code's production factor by: the
// objective values of its cities and ports on the map as the map file holds it (deployment hexes marked),
// counted as that start counts them. 1 where the start divides nothing.
std::vector<double> ProductionDivisors() {
  std::vector<double> divisors(static_cast<size_t>(nation_count) + 1, 1.0);
  // The start of a battle turns national production off and that of a campaign map turns it on.
  const int production = scenario_type == 0 ? 0 : (scenario_type == 1 ? 1 : Prestige_Production);
  if (production != 1 || scenario_type == 2) return divisors;
  MapSet map = ReadMapSet(MapSetFolder(scenario_folder, map_file), map_file, nation_count, terrain_names.Upper() + 1);
  auto controller = [&map](int x, int y) -> int {
    const int held = map.control(x, y, 0);
    return held == 0 && map.deployment(x, y) > 0 ? map.deployment(x, y) : held;
  };
  auto kind = [&map](int x, int y) -> int {
    return map.control(x, y, 0) == 0 && map.deployment(x, y) > 0 ? 9 : map.control(x, y, 1);
  };
  auto city_or_port = [&map](int x, int y) {
    const int terrain = map.terrain(x, y, 0);
    return terrain == kCityTerrain || terrain == kPortTerrain;
  };
  std::vector<long long> value(static_cast<size_t>(nation_count) + 1, 0);
  auto add = [&value](int code, int amount) {
    if (code >= 0 && code < static_cast<int>(value.size())) value[static_cast<size_t>(code)] += amount;
  };
  if (map.version > 544) {
    for (int i = 1; i <= map.objective_count; ++i) {
      const int x = map.objectives(i, ObjectiveField::x), y = map.objectives(i, ObjectiveField::y);
      if (city_or_port(x, y)) add(HomeCode(map.objectives(i, ObjectiveField::home_nation)), kind(x, y));
    }
  } else {
    for (int x = 0; x <= map.max_x; ++x)
      for (int y = 0; y <= map.max_y; ++y)
        if (kind(x, y) != 0 && city_or_port(x, y)) add(controller(x, y), kind(x, y));
  }
  for (int n = 1; n <= nation_count; ++n) {
    const int code = HomeCode(n);
    // The start keeps the 16-bit sum it divides by.
    const long long total = code >= 0 && code < static_cast<int>(value.size()) ? ClampToInt16(value[static_cast<size_t>(code)]) : 0;
    if (total > 0) divisors[static_cast<size_t>(n)] = static_cast<double>(total);
  }
  return divisors;
}

// Old index -> place in the exported order of battle (0 for a unit left out).
std::vector<int> ExportedPlaces() {
  std::vector<int> place(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1, 0);
  int next = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (Field(u, UnitField::strength) > 0) place[static_cast<size_t>(u)] = ++next;
  return place;
}

// A link to another unit as the reader numbers the units: its place in the file, 0 when it names no
// unit that is written.
int LinkedPlace(const std::vector<int>& place, int target) {
  return target >= 1 && target < static_cast<int>(place.size()) ? place[static_cast<size_t>(target)] : 0;
}

// The home-code file of the export: every nation whose home code is not its own number.
std::string HomeCodeText() {
  std::vector<std::pair<int, int>> entries;
  for (int n = 1; n <= nation_count; ++n)
    if (HomeCode(n) != n) entries.emplace_back(n, HomeCode(n));
  std::string text = Plain(static_cast<long long>(entries.size())) + ",0" + kCrLf;
  for (const auto& [nation, code] : entries) text += Plain(nation) + ",0," + Plain(code) + kCrLf;
  return text;
}

// The relations file of the export: nation i toward nation j, i outer, 16-bit values.
std::string RelationsBytes() {
  std::string bytes;
  for (int i = 1; i <= nation_count; ++i)
    for (int j = 1; j <= nation_count; ++j) {
      const bool held = relations.Dimensions() == 2 && i <= relations.Upper(1) && j <= relations.Upper(2);
      const uint16_t value = static_cast<uint16_t>(held ? relations(i, j) : 0);
      bytes += static_cast<char>(value & 0xFF);
      bytes += static_cast<char>(value >> 8);
    }
  return bytes;
}

// A file to be written and the bytes it gets.
struct PendingFile {
  std::string path;
  std::string bytes;
};

// Writes every file whole to a temporary file beside it, then puts them all in place. When one cannot
// be written nothing changes; when one cannot be put in place, those put in place already get their
// old contents back. Throws DataFileError naming the file.
void WriteTogether(const std::vector<PendingFile>& files) {
  std::vector<std::unique_ptr<AtomicSave>> saves;
  std::vector<std::optional<std::string>> old;
  for (const PendingFile& file : files) {
    saves.push_back(std::make_unique<AtomicSave>(file.path));
    saves.back()->Write(file.bytes);
    old.push_back(FileExists(file.path) ? std::optional<std::string>(ReadWholeFile(file.path)) : std::nullopt);
  }
  size_t committed = 0;
  try {
    for (; committed < saves.size(); ++committed) saves[committed]->Commit();
  } catch (const DataFileError&) {
    for (size_t i = 0; i < committed; ++i) {
      if (old[i]) SaveFileAtomically(files[i].path, *old[i]);
      else DeleteFile(files[i].path);
    }
    throw;
  }
}

// The chains of command of the sides: each command unit's level and each side's top command unit.
struct CommandChains {
  std::vector<int> level;     // per unit
  std::vector<int> top_unit;  // per side, 0 none
};

// Six passes: a command unit rises one level in a pass when the first command unit it commands has
// reached the level of the pass; a side's top unit is the first to reach the highest level.
CommandChains FindCommandChains() {
  CommandChains chains;
  chains.level.assign(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1, 0);
  chains.top_unit.assign(static_cast<size_t>(std::max<int>(side_count, 0)) + 1, 0);
  std::vector<int> top_level(chains.top_unit.size(), 0);
  // The command units each command unit commands, in ascending order.
  std::vector<std::vector<int>> commanded(chains.level.size());
  std::vector<int> leaders;
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::clss) != kLeaderClass) continue;
    leaders.push_back(u);
    const int commander = Field(u, UnitField::cmdr);
    if (commander >= 1 && commander <= unit_count) commanded[static_cast<size_t>(commander)].push_back(u);
  }
  for (int pass = 0; pass <= 5; ++pass)
    for (int i : leaders) {
      const auto& under = commanded[static_cast<size_t>(i)];
      const auto found = std::find_if(under.begin(), under.end(),
                                      [&](int k) { return chains.level[static_cast<size_t>(k)] == pass; });
      if (found == under.end()) continue;
      const int level = ++chains.level[static_cast<size_t>(i)];
      const int side = Field(i, UnitField::side);
      if (side < 0 || side >= static_cast<int>(top_level.size())) continue;
      if (level > top_level[static_cast<size_t>(side)]) {
        top_level[static_cast<size_t>(side)] = level;
        chains.top_unit[static_cast<size_t>(side)] = i;
      }
    }
  return chains;
}

// The top unit of unit u's side, 0 when the side has none.
int TopUnitOfSide(const CommandChains& chains, int u) {
  const int side = Field(u, UnitField::side);
  return side >= 0 && side < static_cast<int>(chains.top_unit.size()) ? chains.top_unit[static_cast<size_t>(side)] : 0;
}

// The units of the listing in order: each side's top unit, then depth first the units under it, down
// to the fifth level below it.
std::vector<int> ListingOrder(const CommandChains& chains) {
  std::vector<std::vector<int>> under(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1);
  for (int u = 1; u <= unit_count; ++u) {
    const int commander = Field(u, UnitField::cmdr);
    if (commander >= 1 && commander <= unit_count) under[static_cast<size_t>(commander)].push_back(u);
  }
  std::vector<int> listing;
  // An explicit stack keeps the walk flat: (unit, depth below the top) pairs, subordinates pushed in
  // reverse so that they come off in ascending order.
  for (size_t s = 1; s < chains.top_unit.size(); ++s) {
    const int top = chains.top_unit[s];
    if (top <= 0) continue;
    listing.push_back(top);
    std::vector<std::pair<int, int>> stack;
    const auto& first = under[static_cast<size_t>(top)];
    for (auto k = first.rbegin(); k != first.rend(); ++k) stack.emplace_back(*k, 1);
    while (!stack.empty()) {
      const auto [unit, depth] = stack.back();
      stack.pop_back();
      listing.push_back(unit);
      if (depth >= kListingDepth) continue;
      const auto& next = under[static_cast<size_t>(unit)];
      for (auto k = next.rbegin(); k != next.rend(); ++k) stack.emplace_back(*k, depth + 1);
    }
  }
  return listing;
}

std::string ListingText(const std::vector<int>& listing) {
  std::string text = "* number of starting units in scenario";
  text += kCrLf;
  text += Plain(static_cast<long long>(listing.size())) + kCrLf;
  text += "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of entry-trans1-trans2";
  text += kCrLf;
  for (size_t p = 0; p < listing.size(); ++p) {
    const int u = listing[p];
    const int commander = Field(u, UnitField::cmdr);
    int commander_item = commander;
    if (commander > 0) {
      const auto at = std::find(listing.begin(), listing.end(), commander);
      if (at != listing.end()) commander_item = static_cast<int>(at - listing.begin()) + 1;
    }
    text += Plain(static_cast<long long>(p + 1)) + "," + ScenarioFileItem(ReadUnitName(static_cast<int16_t>(u)));
    for (int field : {UnitField::mapx, UnitField::mapy, UnitField::strength})
      text += "," + Plain(Field(u, field));
    text += "," + Plain(Field(u, UnitField::entrenchment) / 10);
    for (int field : {UnitField::side, UnitField::nation, UnitField::uRec, UnitField::exp, UnitField::EnterTurn,
                      UnitField::trans1, UnitField::trans2})
      text += "," + Plain(Field(u, field));
    text += "," + Plain(commander_item) + kCrLf;
  }
  return text;
}

// A name for a new scenario: trimmed, and refused (with the reason) unless it is a plain file name.
std::string CheckedScenarioName(const std::string& typed, std::string& refusal) {
  const size_t first = typed.find_first_not_of(" \t");
  const size_t last = typed.find_last_not_of(" \t");
  const std::string name = first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
  if (name.empty()) {
    refusal = "Please type a name for the new scenario.";
    return name;
  }
  const bool control = std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 32 || c == 127; });
  if (control || name.find_first_of("\\/:*?\"<>|") != std::string::npos || name == "." || name == "..")
    refusal = "The scenario name \"" + name + "\" is not a plain file name.";
  return name;
}

}  // namespace

std::string ScenarioFileItem(const std::string& text) {
  std::string item = text;
  const bool leading_blank = !item.empty() && (item[0] == ' ' || item[0] == '\t');
  const bool comma = item.find(',') != std::string::npos;
  if (item.find('"') != std::string::npos) {
    // A bare item keeps inner double quotes; one that needs quoting, or starts with a quote, cannot.
    if (!comma && !leading_blank && item[0] != '"') return item;
    std::replace(item.begin(), item.end(), '"', '\'');
  }
  return comma || leading_blank ? "\"" + item + "\"" : item;
}

std::string ExportedScenarioText(const std::string& oob_name) {
  std::string text = ScenarioFileItem(map_file) + kCr;
  text += ScenarioFileItem(strategic_map_file) + kCr;
  text += ScenarioFileItem(oob_name) + kCr;
  // Three weather pairs whatever the weather rules: the reader reads three before the politics pair.
  if (Weather_Rules == 1) {
    text += std::string("weather,clear") + kCr + "ground conditions,dry" + kCr + "weather zone, variable" + kCr;
  } else {
    text += "weather," + Word(weather, {"clear", "overcast", "rain", "snow"}) + kCr;
    text += "ground condition," + Word(ground_condition, {"dry", "muddy", "frozen"}) + kCr;
    text += "weather zone," + Word(weather_zone, {"desert", "moderate", "arctic", "tropical"}) + kCr;
  }
  text += std::string(politics == -1 ? "Politics,true" : "Politics,false") + kCr;
  text += "Scenarion type," + Str(scenario_type) + kCr;
  text += ScenarioFileItem(equipment_set);
  return text;
}

std::string ExportedOrderOfBattleText() {
  const std::vector<double> divisors = ProductionDivisors();
  std::string text = std::string("* Movement sequences or sides") + kCr;
  text += Plain(side_count) + kCrLf;
  text += std::string("* sequence/side names") + kCr;
  for (int s = 1; s <= side_count; ++s) text += ScenarioFileItem(SideRecord.name(s)) + kCr;
  text += std::string("* Total number of nations in the scenario") + kCr;
  std::vector<int> in_play;
  for (int n = 1; n <= nation_count; ++n)
    if (SideOfNation(n) != 0) in_play.push_back(n);
  text += Plain(static_cast<long long>(in_play.size())) + kCr;
  text += std::string("* Nation Number-Nation name-production-move sequence-strength tile-id number") + kCr;
  for (int n : in_play) {
    // The reader takes this item as the production factor, which the scenario start then divides by the
    // value of the nation's home cities: the factor in play, multiplied back, comes out again.
    const double factor = static_cast<double>(NationRecord.production_factor(n)) * divisors[static_cast<size_t>(n)];
    text += Plain(n) + "," + ScenarioFileItem(NationRecord.name(n)) + "," + PlainNumber(factor) + "," +
            Plain(NationRecord.side(n)) + "," + Plain(NationRecord.tile_id(n) + 1) + kCr;
  }
  const std::vector<int> place = ExportedPlaces();
  const int written = place.empty() ? 0 : *std::max_element(place.begin(), place.end());
  text += std::string("* number of starting units in scenario") + kCr;
  text += Plain(written) + kCrLf;
  text += std::string("* unit name-mapx-mapy-strength-entrenchment-side-nation-uRec-exp-EnterTurn-trans1-trans2-cmdr-clss") + kCr;
  for (int u = 1; u <= unit_count; ++u) {
    const int at = place[static_cast<size_t>(u)];
    if (at == 0) continue;
    // A unit on the map stays on it: it arrives at once in the reopened scenario.
    const int enter = Field(u, UnitField::status) >= 0 ? std::min(Field(u, UnitField::EnterTurn), 0)
                                                       : Field(u, UnitField::EnterTurn);
    text += Plain(at) + "," + ScenarioFileItem(ReadUnitName(static_cast<int16_t>(u)));
    for (int field : {UnitField::mapx, UnitField::mapy, UnitField::strength, UnitField::entrenchment, UnitField::side,
                      UnitField::nation, UnitField::uRec, UnitField::exp})
      text += "," + Plain(Field(u, field));
    text += "," + Plain(enter);
    for (int field : {UnitField::trans1, UnitField::trans2, UnitField::cmdr})
      text += "," + Plain(LinkedPlace(place, Field(u, field)));
    text += "," + Plain(Field(u, UnitField::clss)) + kCrLf;
  }
  text += std::string("* Scenario Turns") + kCrLf;
  text += Str(last_turn) + kCrLf;
  text += std::string("* Day Month Year") + kCrLf;
  // The game goes on from the day it has reached.
  text += Str(day) + "," + Str(month) + "," + Str(year) + kCrLf;
  text += std::string("* unknown byte") + kCrLf;
  text += Str(0) + kCrLf;
  text += std::string("* Days or minutes per turn") + kCrLf;
  text += Str(turn_length) + kCrLf;
  text += std::string("* first turn multiplier") + kCr;
  text += "1";
  return text;
}

bool CreateScn(const std::string& ns) {
  std::string refusal;
  const std::string name = CheckedScenarioName(ns, refusal);
  if (!refusal.empty()) {
    MsgBox(refusal, vbOKOnly);
    return false;
  }
  const std::string folder = "\\scenario\\";
  const std::string scenario_path = GamePath(folder + name + ".scn");
  const std::string oob_path = GamePath(folder + name + ".oob");
  try {
    CreateFolder(GamePath(folder));
    std::vector<PendingFile> files{{scenario_path, ExportedScenarioText(name + ".oob")},
                                   {oob_path, ExportedOrderOfBattleText()},
                                   {GamePath(folder + name + ".hcd"), HomeCodeText()}};
    if (politics == -1) files.push_back({GamePath(folder + name + ".pol"), RelationsBytes()});
    WriteTogether(files);
  } catch (const DataFileError& error) {
    MsgBox(std::string(error.what()) + kCr + "The scenario was not exported; the files that were there are kept.",
           vbOKOnly);
    return false;
  }
  MsgBox(scenario_path + " created. ", vbOKOnly);
  MsgBox(oob_path + " created.", vbOKOnly);
  return true;
}

bool ExportedScenarioExists(const std::string& ns) {
  std::string refusal;
  const std::string name = CheckedScenarioName(ns, refusal);
  return refusal.empty() && FileExists(GamePath("\\scenario\\" + name + ".oob"));
}

bool WriteOrderOfBattleFile() {
  const CommandChains chains = FindCommandChains();
  for (int u = 1; u <= unit_count; ++u) {
    const int top = TopUnitOfSide(chains, u);
    if (Field(u, UnitField::cmdr) == 0 && u != top) unit_table(u, UnitField::cmdr) = static_cast<int16_t>(top);
  }
  const std::string path = GamePath("\\oob.txt");
  try {
    SaveFileAtomically(path, ListingText(ListingOrder(chains)));
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
    return false;
  }
  MsgBox(path + " created.", vbOKOnly);
  return true;
}
