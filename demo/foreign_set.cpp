/*
 * Turns the readable sources into the byte layouts of another wargame and writes them as files.
 * The readers parse text into structs and throw with path and line at the first fault. The
 * functions ending in Bytes build each file in memory purely by appending, so the order of their
 * calls is the file layout, and moving one shifts everything after it. WriteDemoForeignSet reads
 * and builds everything before it opens the first output, and turns exceptions into its returned
 * message. The output folders must exist beforehand.
 */
#include "demo/foreign_set.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "demo/demo_battles.h"
#include "demo/demo_nations.h"
#include "demo/demo_picture.h"
#include "demo/source_lines.h"

namespace {

// The header comment counts bytes from 1: after 101 bytes the next value starts at byte 102.
constexpr int kHeaderBytes = 101;
constexpr int kVictoryListBytes = 80;  // bytes 38..117, before the deployment count
constexpr int kNameBytes = 20, kEquipmentRecordBytes = 50;

// Low byte first, whatever the machine: 300 (0x012C) becomes 2C 01 and -1 becomes FF FF. Bits
// above the sixteenth are dropped.
void PutInt16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

// Keeps the low 8 bits only, so values have to fit a byte. A year goes in less 1900 for that
// reason: 44 fits, while 1944 would be stored as 152.
void PutByte(std::string& bytes, int value) { bytes += static_cast<char>(value & 0xFF); }

// Marked as not returning, so callers can use a value right after its check without a further
// branch.
[[noreturn]] void Fail(const std::string& path, const SourceLine& line, const std::string& fault) {
  throw std::runtime_error(path + ", line " + std::to_string(line.number) + ": " + fault);
}

int Number(const std::string& path, const SourceLine& line, const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The empty text needs its own test: strtol stops at once on the closing NUL, which the second
  // test alone would take for a fully read number.
  if (text.empty() || *end != '\0') Fail(path, line, "\"" + text + "\" is no number");
  return static_cast<int>(value);
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Splits at the first comma: "12,7" gives column 12 and row 7. A second comma ends up in the row
// text and fails there as no number.
std::pair<int, int> HexOf(const std::string& path, const SourceLine& line, const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) Fail(path, line, "\"" + text + "\" is no hex \"x,y\"");
  return {Number(path, line, text.substr(0, comma)), Number(path, line, text.substr(comma + 1))};
}

int NationOf(const std::string& path, const SourceLine& line, const std::string& name) {
  const int nation = DemoNationNumber(name);
  // 0 means "not found" here, so a source cannot name nation 0; a slot left out of a side's list
  // stays 0 instead.
  if (nation == 0) Fail(path, line, "\"" + name + "\" names no nation of the demo world");
  return nation;
}

// Fills `values` from the words of a line, numbers or nation names.
template <size_t N>
void ReadList(const std::string& path, const SourceLine& line, const std::vector<std::string>& words,
              std::array<int, N>& values, bool nations) {
  // Nation lists may be shorter than the array, and the slots left over keep the value they had.
  // Number lists must match exactly, since a missing value would shift the meaning of those after
  // it.
  if (words.size() > N || (!nations && words.size() != N))
    Fail(path, line, "a list of " + std::to_string(N) + " values, not " + std::to_string(words.size()));
  for (size_t i = 0; i < words.size(); ++i)
    values[i] = nations ? NationOf(path, line, words[i]) : Number(path, line, words[i]);
}

// Reads a foreign scenario source and the foreign equipment names (record number, name) it declares.
DemoForeignScenario ReadForeignScenarioSource(const std::string& path, std::map<int, std::string>& types) {
  DemoForeignScenario s;
  bool in_units = false;
  // Reading has two phases: key lines up to "units", then nothing but unit rows to the end. Every
  // type must therefore be declared above "units", and no key can follow it.
  for (const SourceLine& line : ReadSourceLines(path)) {
    if (in_units) {
      std::vector<std::string> cells;
      std::istringstream row(line.text);
      // A bar at the very end of a row adds no cell, so "a|b|" counts as two cells, just like
      // "a|b".
      for (std::string cell; std::getline(row, cell, '|');) cells.push_back(TrimSource(cell));
      if (cells.size() != 8) Fail(path, line, "a unit row has 8 cells, not " + std::to_string(cells.size()));
      DemoForeignUnit unit;
      unit.type = Number(path, line, cells[0]);
      // Ensures that the record number a unit carries has a name in the equipment file built from
      // the same map.
      if (!types.count(unit.type)) Fail(path, line, "type " + cells[0] + " is not declared");
      std::tie(unit.x, unit.y) = HexOf(path, line, cells[1]);
      unit.nation = NationOf(path, line, cells[2]);
      unit.strength = Number(path, line, cells[3]);
      unit.entrenchment = Number(path, line, cells[4]);
      unit.experience = Number(path, line, cells[5]);
      unit.transport1 = Number(path, line, cells[6]);
      unit.transport2 = Number(path, line, cells[7]);
      s.units.push_back(unit);
      continue;
    }
    const auto space = line.text.find(' ');
    // For a key without a value, space is npos and substr then takes the whole line.
    const std::string key = line.text.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : TrimSource(line.text.substr(space + 1));
    const std::vector<std::string> words = Words(rest);
    const auto pair_of = [&](int& a, int& b) {
      if (words.size() != 2) Fail(path, line, key + " takes two numbers");
      a = Number(path, line, words[0]);
      b = Number(path, line, words[1]);
    };
    if (key == "file") continue;
    if (key == "side1") ReadList(path, line, words, s.side1, true);
    else if (key == "side2") ReadList(path, line, words, s.side2, true);
    else if (key == "extra6") ReadList(path, line, words, s.extra6, false);
    else if (key == "extra4") ReadList(path, line, words, s.extra4, false);
    else if (key == "extra8") ReadList(path, line, words, s.extra8, false);
    else if (key == "limits") {
      // Read through a temporary array to get ReadList's check for exactly three values; the date
      // below does the same.
      std::array<int, 3> limits{};
      ReadList(path, line, words, limits, false);
      s.core_max = limits[0];
      s.aux_max = limits[1];
      s.side2_limit = limits[2];
    } else if (key == "turns") s.turns = Number(path, line, rest);
    else if (key == "date") {
      std::array<int, 3> date{};
      ReadList(path, line, words, date, false);
      s.day = date[0];
      s.month = date[1];
      s.year = date[2];
    } else if (key == "days_per_turn") s.days_per_turn = Number(path, line, rest);
    else if (key == "prestige_pool") pair_of(s.pool1, s.pool2);
    else if (key == "prestige_interval") pair_of(s.interval1, s.interval2);
    else if (key == "prestige") pair_of(s.prestige1, s.prestige2);
    else if (key == "air_transport") pair_of(s.air1, s.air2);
    else if (key == "naval_transport") pair_of(s.naval1, s.naval2);
    else if (key == "victory") {
      for (const std::string& word : words) s.victory.push_back(HexOf(path, line, word));
      // Each hex takes 4 bytes and the end mark 2: 19 hexes need 78 of the 80 bytes, 20 would need
      // 82 and are refused.
      if (4 * s.victory.size() + 2 > kVictoryListBytes) Fail(path, line, "too many victory hexes for the list");
    } else if (key == "deploy") {
      for (const std::string& word : words) s.deployment.push_back(HexOf(path, line, word));
    } else if (key == "type") {
      // Only the first space separates, so the name itself may contain spaces.
      const auto at = rest.find(' ');
      if (at == std::string::npos) Fail(path, line, "a type is its record number and its name");
      const std::string name = TrimSource(rest.substr(at + 1));
      if (name.empty() || name.size() > static_cast<size_t>(kNameBytes)) Fail(path, line, "a type name has 1 to 20 characters");
      // A number declared twice keeps the later name.
      types[Number(path, line, rest.substr(0, at))] = name;
    } else if (key == "units") {
      in_units = true;
    } else {
      Fail(path, line, "\"" + key + "\" is no key of a foreign scenario source");
    }
  }
  return s;
}

// Reads the region picture source: colour lines, then "picture" and one letter a pixel.
DemoPicture ReadRegionPicture(const std::string& path) {
  std::map<char, uint32_t> colours;
  std::vector<std::string> rows;
  bool in_picture = false;
  for (const SourceLine& line : ReadSourceLines(path)) {
    if (in_picture) {
      // The first row sets the width of the picture, so the others have to match it.
      if (!rows.empty() && line.text.size() != rows.front().size()) Fail(path, line, "rows of the picture differ in length");
      // Colours must stand above "picture". Thanks to this check the lookup while painting finds
      // an entry for each letter and does not add a default one.
      for (const char c : line.text)
        if (!colours.count(c)) Fail(path, line, std::string("'") + c + "' is no colour of the picture");
      rows.push_back(line.text);
      continue;
    }
    const std::vector<std::string> words = Words(line.text);
    if (words.empty() || words[0] == "file") continue;
    if (words[0] == "picture") {
      // From here on each line is a row of pixels, even one that starts with "colour".
      in_picture = true;
    } else if (words[0] == "colour" && words.size() == 5 && words[1].size() == 1) {
      colours[words[1][0]] = Rgb(Number(path, line, words[2]), Number(path, line, words[3]), Number(path, line, words[4]));
    } else {
      Fail(path, line, "\"" + line.text + "\" is no line of a picture source");
    }
  }
  // Catches both a source without a "picture" line and one with no rows after it; the size below
  // is taken from the first row.
  if (rows.empty()) throw std::runtime_error(path + ": no picture");
  DemoPicture picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      picture.SetPixel(static_cast<int>(x), static_cast<int>(y), colours[rows[y][x]]);
  return picture;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int ForeignRoadByte(const DemoMap& map, int x, int y) {
  // HexDirection 1 SE, 2 S, 3 SW, 4 NW, 5 N, 6 NE, each with its bit of the foreign byte.
  static constexpr int kBits[7] = {0, 8, 16, 32, 128, 1, 2};
  // The terrain array holds planes of one value per hex, and plane d tells about direction d,
  // hence the index d * hexes + hex. A hex with road links to the south and north gets 16 + 1 =
  // 17. Bits 4 and 64 are not used by any direction.
  const int hex = map.Hex(x, y), hexes = map.Hexes();
  int value = 0;
  for (int d = 1; d <= 6; ++d)
    if (map.terrain[static_cast<size_t>(d * hexes + hex)] == kRoadLink) value |= kBits[d];
  return value;
}

std::string ForeignSetBytes(const DemoMap& map) {
  std::string header = "Ostmark coast: a map set of another wargame, made by the demo generator";
  header.resize(kHeaderBytes, '\0');
  std::string bytes = header;
  // The set holds the map's columns 1..max_x as its columns 0..max_x - 1.
  const int columns = map.max_x, rows = map.max_y + 1, hexes = columns * rows;
  // The file stores the highest column and row, not their counts: a map with max_x 40 has 40
  // columns here and stores 39.
  PutInt16(bytes, columns - 1);
  PutInt16(bytes, map.max_y);
  // With these 18 bytes the planes begin 123 bytes into the file (101 + 4 + 18).
  bytes.append(18, '\0');
  // All planes share this order, row by row from map column 1, so a hex has the same index in
  // each. The planes add up to 7 bytes a hex: 10 columns by 5 rows give 350 bytes after the first
  // 123.
  const auto each_hex = [&](const auto& put) {
    for (int y = 0; y < rows; ++y)
      for (int x = 1; x <= columns; ++x) put(x, y);
  };
  for (int hex = 0; hex < hexes; ++hex) PutInt16(bytes, 0);
  each_hex([&](int x, int y) { PutByte(bytes, ForeignRoadByte(map, x, y)); });
  each_hex([&](int x, int y) { PutByte(bytes, map.control[static_cast<size_t>(map.Hex(x, y))]); });
  bytes.append(static_cast<size_t>(hexes), '\0');
  each_hex([&](int x, int y) { PutInt16(bytes, map.tiles[static_cast<size_t>(map.Hex(x, y))]); });
  return bytes;
}

std::string ForeignScenarioBytes(const DemoForeignScenario& s) {
  std::string bytes;
  // The sides alternate slot by slot: first slot of side 1, first slot of side 2, then the second
  // slots.
  for (int i = 0; i < 6; ++i) {
    PutByte(bytes, s.side1[static_cast<size_t>(i)]);
    PutByte(bytes, s.side2[static_cast<size_t>(i)]);
  }
  for (int value : s.extra6) PutByte(bytes, value);
  // The 0 between year and days_per_turn is a fixed byte that no source key sets. Up to here the
  // file has 27 bytes.
  for (int value : {s.core_max, s.aux_max, s.side2_limit, s.turns, s.day, s.month, s.year, 0, s.days_per_turn})
    PutByte(bytes, value);
  PutInt16(bytes, s.pool1);
  PutInt16(bytes, s.pool2);
  PutByte(bytes, s.interval1);
  PutByte(bytes, s.interval2);
  for (int value : s.extra4) PutByte(bytes, value);
  // Built apart from the rest so that resize can pad it to its fixed 80 bytes. A longer list would
  // be cut along with its end mark, which the limit in the reader prevents.
  std::string victory;
  for (const auto& [x, y] : s.victory) {
    PutInt16(victory, x);
    PutInt16(victory, y);
  }
  PutInt16(victory, -1);
  victory.resize(kVictoryListBytes, '\0');
  bytes += victory;
  // The count is one more than the hexes listed, and the 4 zero bytes after the list are the size
  // of one more pair. Three hexes give a count of 4 and 16 bytes.
  PutInt16(bytes, static_cast<int>(s.deployment.size()) + 1);
  for (const auto& [x, y] : s.deployment) {
    PutInt16(bytes, x);
    PutInt16(bytes, y);
  }
  bytes.append(4, '\0');
  PutInt16(bytes, s.prestige1);
  PutInt16(bytes, s.prestige2);
  for (int value : {s.air1, s.air2, s.naval1, s.naval2}) PutByte(bytes, value);
  for (int value : s.extra8) PutByte(bytes, value);
  // No unit count is written: the 14-byte records simply run to the end of the file. The nation
  // byte sits between the two transports, so the order here differs from the order of the cells in
  // a source row.
  for (const DemoForeignUnit& u : s.units) {
    PutInt16(bytes, u.type);
    PutInt16(bytes, u.transport1);
    PutByte(bytes, u.nation);
    PutInt16(bytes, u.transport2);
    PutInt16(bytes, u.x);
    PutInt16(bytes, u.y);
    PutByte(bytes, u.strength);
    PutByte(bytes, u.entrenchment);
    PutByte(bytes, u.experience);
  }
  return bytes;
}

std::string ForeignEquipmentBytes(const std::vector<std::string>& names) {
  std::string bytes;
  PutInt16(bytes, static_cast<int>(names.size()));
  for (const std::string& name : names) {
    std::string record = name;
    // The position of a record is its type number, so blank names must be written too. Type n
    // starts at byte 2 + 50 * n.
    record.resize(kEquipmentRecordBytes, '\0');
    bytes += record;
  }
  return bytes;
}

std::string WriteDemoForeignSet(const std::string& sources, const std::string& target) {
  const std::string folder = sources + "/foreign/";
  try {
    const DemoMap map = ReadMapSource(folder + "map12.txt");
    std::map<int, std::string> types;
    // Also fills types, which the checks and the equipment table below depend on.
    const DemoForeignScenario scenario = ReadForeignScenarioSource(folder + "game012.txt", types);
    // Records 0 to the highest type, those no type line names left blank.
    for (const auto& [number, name] : types)
      if (number < 0 || number > 655)
        throw std::runtime_error(folder + "game012.txt: type " + std::to_string(number) + " is not within 0 to 655");
    // The map is sorted, so its last key is the highest type. Types 3 and 7 give 8 records, with 0
    // to 2 and 4 to 6 blank. The range check above has to come first, as a negative number would
    // become a huge index.
    std::vector<std::string> equipment(types.empty() ? 0 : static_cast<size_t>(types.rbegin()->first) + 1);
    for (const auto& [number, name] : types) equipment[static_cast<size_t>(number)] = name;
    const DemoPicture region = ReadRegionPicture(folder + "region.txt");
    // By now all sources have been read, so a fault in any of them leaves the target unchanged. A
    // failed write, however, leaves the files before it in place.
    const std::pair<std::string, std::string> files[] = {
        {"dvset/map12.set", ForeignSetBytes(map)},
        {"dvset/game012.scn", ForeignScenarioBytes(scenario)},
        {"data/mordelix.eqp", ForeignEquipmentBytes(equipment)},
        {"dv_files/mapnames.str", ""},
    };
    for (const auto& [name, bytes] : files)
      if (!WriteBytes(target + "/" + name, bytes)) return target + "/" + name + ": could not be written";
    if (!region.SaveBmp(target + "/pictures/region.bmp")) return target + "/pictures/region.bmp: could not be written";
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}
