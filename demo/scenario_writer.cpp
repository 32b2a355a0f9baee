/*
 * Renders a DemoScenario as CRLF text, plus raw bytes for the relations, and writes the result
 * file by file. WriteDemoScenario writes the .scn first, then the order of battle built by
 * OrderOfBattleText, then each companion whose list is not empty, at a path derived from that of
 * the .scn. An exception from any step ends the sequence and becomes the returned message, while
 * the files written before it stay on disk.
 */
#include "demo/scenario_writer.h"

#include <cstdio>
#include <exception>

#include "platform/runtime/file_system.h"

namespace {

// A decimal number as the order of battle writes it: whole numbers bare, fractions with their digits.
std::string Decimal(double value) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros: 2.0 gives 2 and 1.50 gives 1.5, but
  // 1234567 would give 1.23457e+06.
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A quote mark inside the text is not escaped, so names should hold none.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Companion(const std::string& scenario_path, const std::string& extension) {
  // Cuts three characters and keeps the dot, so "a/b.scn" with "pol" gives "a/b.pol"; the path
  // must end in a three-letter extension.
  return scenario_path.substr(0, scenario_path.size() - 3) + extension;
}

// The slash stays, so a file name can be appended directly. Without a slash, npos + 1 wraps to 0
// and the folder is empty.
std::string Folder(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

}  // namespace

std::string OrderOfBattleText(const DemoScenario& s) {
  std::string text = "* Movement sequences or sides\r\n" + std::to_string(s.sides.size()) + "\r\n";
  text += "* sequence/side names\r\n";
  for (const std::string& side : s.sides) text += Quoted(side) + "\r\n";
  text += "* Total number of nations in the scenario\r\n" + std::to_string(s.nations.size()) + "\r\n";
  text += "* Nation Number-Nation name-production-move sequence-strength tile-id number\r\n";
  for (const DemoScenarioNation& n : s.nations)
    text += std::to_string(n.number) + "," + Quoted(n.name) + "," + Decimal(n.production) + "," +
            std::to_string(n.side) + "," + std::to_string(n.tile) + "\r\n";
  text += "* number of starting units in scenario\r\n" + std::to_string(s.units.size()) + "\r\n";
  text += "* unit name-mapx-mapy-strength-entrenchment-side-nation-uRec-exp-EnterTurn-trans1-trans2-cmdr-clss\r\n";
  // Units are numbered by their position in the list, from 1. The links trans1, trans2 and cmdr
  // use these numbers, so reordering the list means renumbering the links.
  int number = 0;
  for (const DemoScenarioUnit& u : s.units) {
    text += std::to_string(++number) + "," + Quoted(u.name) + "," + u.mapx + "," + u.mapy;
    // These values must keep the column order of the heading above; the map position is text
    // because it may be "?".
    for (int value : {u.strength, u.entrenchment, u.side, u.nation, u.equipment, u.exp, u.enter_turn, u.trans1,
                      u.trans2, u.cmdr, u.clss})
      text += "," + std::to_string(value);
    text += "\r\n";
  }
  text += "* Scenario Turns\r\n" + std::to_string(s.turns) + "\r\n";
  text += "* Day Month Year\r\n" + std::to_string(s.day) + "," + std::to_string(s.month) + "," +
          std::to_string(s.year) + "\r\n";
  text += "* unknown byte\r\n0\r\n";
  text += "* Days or minutes per turn\r\n" + Decimal(s.turn_length) + "\r\n";
  text += "* first turn multiplier\r\n" + Decimal(s.first_turn_multiplier) + "\r\n";
  return text;
}

std::string WriteDemoScenario(const DemoScenario& s) {
  try {
    std::string scn = Quoted(s.map_file) + "\r\n" + Quoted(s.picture_file) + "\r\n" + Quoted(s.oob_file) + "\r\n";
    scn += "\"weather\"," + Quoted(s.weather) + "\r\n";
    scn += "\"ground conditions\"," + Quoted(s.ground) + "\r\n";
    scn += "\"weather zone\"," + Quoted(s.zone) + "\r\n";
    scn += std::string("\"Politics\",") + (s.politics ? "\"true\"" : "\"false\"") + "\r\n";
    scn += "\"Scenarion type\"," + std::to_string(s.type) + "\r\n";
    scn += Quoted(s.equipment_set) + "\r\n";
    WriteWholeFile(s.scenario_path, scn);
    if (s.write_oob)
      WriteWholeFile((s.oob_folder.empty() ? Folder(s.scenario_path) : s.oob_folder) + s.oob_file, OrderOfBattleText(s));
    if (!s.relations.empty()) {
      // Nation i's relation toward nation j, row by row, as 16-bit values.
      std::string bytes;
      // Both indexes start at 1, so the table needs relation_nations + 1 rows and columns, with
      // row and column 0 left unused.
      for (int i = 1; i <= s.relation_nations; ++i)
        for (int j = 1; j <= s.relation_nations; ++j) {
          const int value = s.relations[static_cast<size_t>(i)][static_cast<size_t>(j)];
          // The low byte goes first: 258 is written as 02 01, and -1 as FF FF.
          bytes += static_cast<char>(value & 0xFF);
          bytes += static_cast<char>((value >> 8) & 0xFF);
        }
      WriteWholeFile(Companion(s.scenario_path, "pol"), bytes);
    }
    if (!s.home_codes.empty()) {
      // The first line carries the number of entries that follow.
      std::string hcd = std::to_string(s.home_codes.size()) + ",\"home codes\"\r\n";
      for (const auto& [nation, code] : s.home_codes)
        hcd += std::to_string(nation) + ",\"nation\"," + std::to_string(code) + "\r\n";
      WriteWholeFile(Companion(s.scenario_path, "hcd"), hcd);
    }
    if (!s.rules.empty()) {
      std::string spr;
      for (int rule : s.rules) spr += std::to_string(rule) + "\r\n";
      WriteWholeFile(Companion(s.scenario_path, "spr"), spr + "-1\r\n");
    }
    if (!s.bonuses.empty()) {
      // A heading, then turn, nation and points a line.
      std::string ppt = "\"Bonus points: turn, nation, points\"\r\n";
      for (const DemoBonus& bonus : s.bonuses)
        ppt += std::to_string(bonus.turn) + "," + std::to_string(bonus.nation) + "," + Decimal(bonus.points) + "\r\n";
      WriteWholeFile(Companion(s.scenario_path, "ppt"), ppt);
    }
    if (!s.slots.empty()) {
      // Turn, side, core slots and auxiliary slots a line.
      std::string scr;
      for (const DemoSlots& slots : s.slots)
        scr += std::to_string(slots.turn) + "," + std::to_string(slots.side) + "," + std::to_string(slots.core) + "," +
               std::to_string(slots.aux) + "\r\n";
      WriteWholeFile(Companion(s.scenario_path, "scr"), scr);
    }
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}
