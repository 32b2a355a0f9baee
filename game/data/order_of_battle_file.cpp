// Reading an order-of-battle file, in the game's layout or the one the map editor's import writes. Both
// are read line by line: each line is checked to hold the items its layout gives it before any of them
// is taken, so that a file of neither layout is refused at the line where it departs, never read askew
// (a unit line of twelve items read as one of fifteen would take three items of the next unit).

#include <cerrno>
#include <cstdlib>
#include <string>

#include "game/data/common_services.h"
#include "game/data/order_of_battle.h"
#include "game/data/read_bounds.h"
#include "game/data/reference_reader.h"
#include "game/data/save_names.h"
#include "platform/runtime/numbers.h"

namespace {

// The heading of the unit lines that the map editor's import writes: the mark of its layout.
constexpr const char* kImportedUnitHeading =
    "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of entry-trans1-trans2";

enum class Layout { Game, Imported };

// A comment line: one item, whatever it says.
void Heading(ReferenceReader& file, const std::string& what) {
  file.BeginLine(1, what);
  file.SkipLabel();
}

// A heading of the imported layout, which must read as the import writes it.
void ImportedHeading(ReferenceReader& file, const std::string& heading) {
  file.BeginLine(1, "the heading \"" + heading + "\"");
  const std::string text = file.Text();
  if (text != heading) file.Fail("the heading is \"" + text + "\" where the import writes \"" + heading + "\"");
}

// A line of one number within low..high.
int NumberLine(ReferenceReader& file, const std::string& what, int low, int high) {
  file.BeginLine(1, what, true);
  return file.Number(what, low, high);
}

// A decimal number that may not be negative.
double NotNegative(ReferenceReader& file, const std::string& what) {
  const double value = file.Real(what);
  if (value < 0) file.Fail(what + " is " + PlainNumber(value) + ", below 0");
  return value;
}

// A hex coordinate item: a whole number within low..high, or "?" for the edge hex of the scenario.
int16_t Coordinate(ReferenceReader& file, const std::string& what, int low, int high, bool& random) {
  const std::string item = file.Text();
  random = item == "?";
  if (random) return 0;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(item.c_str(), &end, 10);
  const bool number = !item.empty() && errno == 0 && *end == '\0';
  if (!number) file.Fail(what + " is \"" + item + "\", neither a number nor \"?\"");
  if (value < low || value > high)
    file.Fail(what + " is " + item + ", off the map's " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int16_t>(value);
}

// Unit a's line: in the game's layout its number in the listing, the twelve items both layouts share,
// then its commander and class; an imported unit has neither and keeps its equipment's class.
OrderOfBattleUnit UnitLine(ReferenceReader& file, Layout layout, int a, int units, int sides,
                           const OrderOfBattleLimits& limits) {
  const bool game = layout == Layout::Game;
  file.BeginLine(game ? 15 : 12, "unit " + std::to_string(a) + "'s line");
  OrderOfBattleUnit unit;
  if (game) file.SkipLabel();  // the unit's number in the listing
  unit.name = file.Text();
  const int high_x = limits.check_map ? limits.max_x : 32767, high_y = limits.check_map ? limits.max_y : 32767;
  const int low = limits.check_map ? 0 : -32768;
  unit.mapx = Coordinate(file, "the column of unit " + std::to_string(a), low, high_x, unit.random_x);
  unit.mapy = Coordinate(file, "the row of unit " + std::to_string(a), low, high_y, unit.random_y);
  // A unit starts with strength: at 0 it would be a loss before the first turn.
  unit.strength = static_cast<int16_t>(file.Number("a strength", 1, 32767));
  // Digging in only ever adds to an entrenchment, and a move sets it to 0.
  unit.entrenchment = static_cast<int16_t>(file.Number("an entrenchment", 0, 32767));
  // Side 0 is a unit of a nation standing aside: the game's validation gives a unit its nation's side,
  // and the export writes it so.
  unit.side = static_cast<int16_t>(file.Number("a unit's side", 0, sides));
  unit.nation = static_cast<int16_t>(file.Number("a unit's nation", 1, limits.nations));
  unit.uRec = static_cast<int16_t>(file.Number("an equipment number", 0, 32767));
  // Negative experience is the rules' own (a new unit in training starts below 0 and gains 50 a turn).
  unit.exp = file.Int16("an experience");
  unit.EnterTurn = file.Int16("an arrival turn");
  // The links name other units of this order of battle (trans2 below 1 names none).
  unit.trans1 = static_cast<int16_t>(file.Number("a unit's partner (trans1)", 0, units));
  unit.trans2 = static_cast<int16_t>(file.Number("a unit's load (trans2)", -32768, units));
  if (game) {
    unit.cmdr = static_cast<int16_t>(file.Number("a unit's commander", 0, units));
    unit.clss = static_cast<int16_t>(file.Number("a unit class", 0, limits.last_class));
  } else {
    unit.class_of_equipment = true;
  }
  return unit;
}

void TurnCount(ReferenceReader& file, OrderOfBattle& oob) {
  oob.last_turn = static_cast<int16_t>(NumberLine(file, "the number of turns", 1, kMostTurns));
}

void StartDate(ReferenceReader& file, OrderOfBattle& oob) {
  file.BeginLine(3, "the start date's line", true);
  oob.start_day = static_cast<uint8_t>(file.Number("the start day", 1, 31));
  oob.start_month = static_cast<uint8_t>(file.Number("the start month", 1, 12));
  oob.start_year = static_cast<int16_t>(file.Number("the start year", kEarliestYear, kLatestYear));
}

void TurnLength(ReferenceReader& file, OrderOfBattle& oob) {
  file.BeginLine(1, "the turn length", true);
  oob.turn_length = file.Real("the turn length");
  if (oob.turn_length < 0 || oob.turn_length > kLongestTurnLength)
    file.Fail("the turn length is " + PlainNumber(oob.turn_length) + ", outside 0 to " + PlainNumber(kLongestTurnLength));
}

void FirstTurnMultiplier(ReferenceReader& file, OrderOfBattle& oob) {
  file.BeginLine(1, "the first-turn multiplier", true);
  oob.first_turn_multiplier = static_cast<float>(NotNegative(file, "the first-turn multiplier"));
}

// After the units, the game's layout: turns, start date, an item kept for the writer, turn length and
// first-turn multiplier, each under a heading of its own.
void GameSections(ReferenceReader& file, OrderOfBattle& oob) {
  Heading(file, "the heading of the number of turns");
  TurnCount(file, oob);
  Heading(file, "the heading of the start date");
  StartDate(file, oob);
  Heading(file, "the heading of the unknown byte");
  file.BeginLine(1, "the unknown byte");
  file.SkipLabel();
  Heading(file, "the heading of the turn length");
  TurnLength(file, oob);
  Heading(file, "the heading of the first-turn multiplier");
  FirstTurnMultiplier(file, oob);
}

// After the units, the imported layout: the foreign scenario's values, each section under the heading
// the import gives it. The turns, start date, days per turn and first-turn multiplier are the game's;
// the rest (nations lists, unit limits, prestige, transport) are checked and not kept, the game's
// scenario having no place for them.
void ImportedSections(ReferenceReader& file, OrderOfBattle& oob, const OrderOfBattleLimits& limits) {
  enum class Kept { Nothing, Turns, StartDate, TurnLength, FirstTurnMultiplier };
  constexpr int kNationsSet = -1;  // a high end of the nations set's count
  struct Section {
    const char* heading;
    Kept kept;
    int items;         // the values of a section not kept, on one line
    const char* what;  // one such value
    int low, high;
  };
  static constexpr Section kSections[] = {
      {"* Side 1 Nations Available", Kept::Nothing, 6, "a nation of side 1's list", 0, kNationsSet},
      {"* Side 2 Nations Available", Kept::Nothing, 6, "a nation of side 2's list", 0, kNationsSet},
      {"* 6 unknown bytes", Kept::Nothing, 6, "an unknown byte", 0, 255},
      {"* Side 1 max Core units", Kept::Nothing, 1, "side 1's most core units", 0, 255},
      {"* Side 1 max Aux units", Kept::Nothing, 1, "side 1's most auxiliary units", 0, 255},
      {"* Side 2 Max Core units", Kept::Nothing, 1, "side 2's most core units", 0, 255},
      {"* Side 2 max Aux units", Kept::Nothing, 1, "side 2's most auxiliary units", -255, 255},
      {"* Scenario Turns", Kept::Turns, 0, "", 0, 0},
      {"* Day Month Year", Kept::StartDate, 0, "", 0, 0},
      {"* unknown byte", Kept::Nothing, 1, "the unknown byte", 0, 255},
      {"* Days per turn", Kept::TurnLength, 0, "", 0, 0},
      {"* Side 1 prestige pool", Kept::Nothing, 1, "side 1's prestige pool", 0, 32767},
      {"* Side 2 prestige pool", Kept::Nothing, 1, "side 2's prestige pool", 0, 32767},
      {"* Side 1 prestige interval", Kept::Nothing, 1, "side 1's prestige interval", 0, 255},
      {"* Side 2 prestige interval", Kept::Nothing, 1, "side 2's prestige interval", 0, 255},
      {"* 4 unknown bytes", Kept::Nothing, 4, "an unknown byte", 0, 255},
      {"* Side 1 prestige", Kept::Nothing, 1, "side 1's prestige", 0, 32767},
      {"* Side 2 prestige", Kept::Nothing, 1, "side 2's prestige", 0, 32767},
      {"* Side 1 Air transport available", Kept::Nothing, 1, "side 1's air transport", 0, 255},
      {"* Side 2 Air transport available", Kept::Nothing, 1, "side 2's air transport", 0, 255},
      {"* Side 1 Naval transport available", Kept::Nothing, 1, "side 1's naval transport", 0, 255},
      {"* Side 2 Naval transport available", Kept::Nothing, 1, "side 2's naval transport", 0, 255},
      {"* 8 unknown bytes", Kept::Nothing, 8, "an unknown byte", 0, 255},
      {"* first turn multiplier", Kept::FirstTurnMultiplier, 0, "", 0, 0},
  };
  for (const Section& section : kSections) {
    ImportedHeading(file, section.heading);
    switch (section.kept) {
      case Kept::Turns: TurnCount(file, oob); break;
      case Kept::StartDate: StartDate(file, oob); break;
      case Kept::TurnLength: TurnLength(file, oob); break;
      case Kept::FirstTurnMultiplier: FirstTurnMultiplier(file, oob); break;
      case Kept::Nothing:
        file.BeginLine(section.items, std::string("the line under \"") + section.heading + "\"", true);
        for (int i = 0; i < section.items; ++i)
          file.Number(section.what, section.low, section.high == kNationsSet ? limits.nations : section.high);
        break;
    }
  }
}

}  // namespace

OrderOfBattle ReadOrderOfBattleFile(const std::string& path, const OrderOfBattleLimits& limits) {
  ReferenceReader file(path);
  OrderOfBattle oob;
  Heading(file, "the heading of the number of sides");
  const int sides = NumberLine(file, "the number of sides", 1, 255);
  Heading(file, "the heading of the side names");
  for (int s = 1; s <= sides; ++s) {
    file.BeginLine(1, "side " + std::to_string(s) + "'s name");
    std::string name = file.Text();
    // A side's name becomes the name of its saved games, so it must be a name the game can read back.
    if (const std::string fault = PlainFileNameFault(TrimTrailingNullsAndSpaces(name), "a side's name"); !fault.empty())
      file.Fail(fault);
    oob.side_names.push_back(name);
  }
  Heading(file, "the heading of the number of nations");
  const int nation_lines = NumberLine(file, "the number of nation lines", 0, 32767);
  Heading(file, "the heading of the nation lines");
  for (int i = 1; i <= nation_lines; ++i) {
    file.BeginLine(5, "nation line " + std::to_string(i), true);
    OrderOfBattleNation line;
    line.nation = static_cast<int16_t>(file.Number("a nation number", 1, limits.nations));
    line.name = file.Text();
    // A nation's name names its flag pictures and its lists.
    if (const std::string fault = PlainFileNameFault(line.name, "a nation's name"); !fault.empty()) file.Fail(fault);
    // A negative factor would book negative production.
    line.production = static_cast<float>(NotNegative(file, "a production factor"));
    line.side = static_cast<uint8_t>(file.Number("a nation's side", 0, sides));
    line.tile = static_cast<int16_t>(file.Number("a tile number", -32767, 32767));
    oob.nations.push_back(line);
  }
  Heading(file, "the heading of the number of units");
  const int units = NumberLine(file, "the number of units", 0, kMostUnits);
  file.BeginLine(1, "the heading of the unit lines");
  const Layout layout = file.Text() == kImportedUnitHeading ? Layout::Imported : Layout::Game;
  for (int a = 1; a <= units; ++a) oob.units.push_back(UnitLine(file, layout, a, units, sides, limits));
  if (layout == Layout::Game) {
    GameSections(file, oob);
  } else {
    ImportedSections(file, oob, limits);
  }
  return oob;
}
