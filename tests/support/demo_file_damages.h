#pragma once
// Damages of the demo folder's saved game, e-mail turn and order of battle that once passed the readers:
// numbers out of their meaning, a map name that is not the map's, names a save could not read back; and
// the smallest hostile files of other readers (an equipment list longer than a purchase list, a sector
// map of another size than its world). The readers' damaged-file tests take them as rows, and the fuzz
// targets of those readers take the damaged files among their seeds.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// One damage of a binary file at a byte, with the texts the reader's message must hold (besides the
// file's name).
struct ByteDamage {
  const char* what;
  const char* file;                  // the demo file, below the game folder
  int item;                          // the item of the file's layout damaged
  size_t within;                     // where the damage starts within that item
  size_t byte;                       // where the damage starts in the file (counted from 0)
  size_t replaced;                   // bytes replaced there
  std::string value;                 // what replaces them
  std::vector<std::string> message;  // texts the message must hold
};

// One damage of a text file: the first `from` becomes `to`.
struct TextDamage {
  const char* what;
  const char* file;
  std::string from, to;
  std::vector<std::string> message;
};

// The bytes of a 16-bit value and of an 8-byte float, as the files hold them.
inline std::string Int16Bytes(int16_t value) { return std::string(reinterpret_cast<const char*>(&value), 2); }
inline std::string DoubleBytes(double value) { return std::string(reinterpret_cast<const char*>(&value), 8); }
inline std::string FloatBytes(float value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// The demo saved game and e-mail turn: a battle on the Velmarch map (24 x 18 hexes) with 2 sides, 42 units
// (the Salt Coast's 41 and the fighters crated aboard its freighter) and 14 turns, on 12 March 1948, at
// turn 1; unit 1 is side 1's staff, unit 18 the first unit of side 2. Each damage names its item of the
// layout and its place within it (unit u's field f of the unit table lies at 2 * (u + 43 * f), word w of
// its equipment copy at 2 * (w + 76 * u)), and the byte they give.
inline const char* const kDemoSave = "sav/salt_coast_turn1.sav";
inline constexpr int kDemoMapMaxX = 23;
inline constexpr int kDemoMapMaxY = 17;
inline const char* const kDemoEmail = "sav/Estravan Expedition001.eml";

// Numbers of the demo save and e-mail turn out of their meaning, each at its byte.
inline const std::vector<ByteDamage>& DemoSaveDamages() {
  static const std::vector<ByteDamage> damages = {
      {"day 0", kDemoSave, 42, 0, 17308, 1, std::string(1, 0), {"the day is 0, outside 1 to 31 (byte 17308)"}},
      {"day 45", kDemoSave, 42, 0, 17308, 1, std::string(1, 45), {"the day is 45, outside 1 to 31 (byte 17308)"}},
      {"month 13", kDemoSave, 43, 0, 17309, 1, std::string(1, 13), {"the month is 13, outside 1 to 12 (byte 17309)"}},
      {"year -5", kDemoSave, 44, 0, 17310, 2, Int16Bytes(-5), {"the year is -5, outside 0 to 32767 (byte 17310)"}},
      {"turn 263 of 14", kDemoSave, 41, 0, 17306, 2, Int16Bytes(263), {"the turn is 263, outside 0 to 15 (byte 17306)"}},
      {"a negative turn", kDemoSave, 41, 0, 17306, 2, Int16Bytes(-1), {"the turn is -1, outside 0 to 15 (byte 17306)"}},
      {"-3 turns", kDemoSave, 46, 0, 17316, 2, Int16Bytes(-3), {"the last turn is -3, outside 1 to 32766 (byte 17316)"}},
      {"turn length -1440", kDemoSave, 50, 2, 17324, 8, DoubleBytes(-1440),
       {"the turn length is -1440, outside 0 to 527040 (byte 17324)"}},
      {"Supply_Rules 5", kDemoSave, 60, 0, 17347, 2, Int16Bytes(5), {"Supply_Rules is 5, outside 0 to 4 (byte 17347)"}},
      {"Supply_Rules -1", kDemoSave, 60, 0, 17347, 2, Int16Bytes(-1), {"Supply_Rules is -1, outside 0 to 4 (byte 17347)"}},
      {"a misspelt map name", kDemoSave, 6, 1, 37, 12, "velmarch.mab",
       {"the map file \"velmarch.mab\" (byte 36) cannot be read", "scenario/velmarch.mab not found."}},
      {"an empty map name", kDemoSave, 6, 0, 36, 13, std::string(1, 0), {"the map file's name is empty (byte 36)"}},
      {"a side's name that is a path", kDemoSave, 18, 2 + 3 + 2, 2699, 19, "Estravan/Expedition",
       {"a side's name \"Estravan/Expedition\" is not a plain file name", "(byte 2697)"}},
      // Multipliers and counts of the production and research phases.
      {"AI_Setting not a number", kDemoSave, 77, 0, 17747, 4, FloatBytes(std::numeric_limits<float>::quiet_NaN()),
       {"AI_Setting is not a number (byte 17747)"}},
      {"a production factor not a number", kDemoSave, 76, 4 * 2, 17731, 4, FloatBytes(std::numeric_limits<float>::quiet_NaN()),
       {"nation 2's production factor is not a number (byte 17731)"}},
      {"a production factor of -5", kDemoSave, 76, 4 * 2, 17731, 4, FloatBytes(-5),
       {"nation 2's production factor is -5, below 0 (byte 17731)"}},
      {"a research level of -32768", kDemoSave, 107, 2 * 2, 21038, 2, Int16Bytes(-32768),
       {"nation 2's research level is -32768, outside 0 to 32767 (byte 21038)"}},
      {"research progress of a thousand million", kDemoSave, 108, 4 * 2, 21054, 4, FloatBytes(1e9f),
       {"nation 2's research progress is 1000000000, outside 0 to 16777216 (byte 21054)"}},
      {"research progress of the largest single", kDemoSave, 108, 4 * 3, 21058, 4,
       FloatBytes(std::numeric_limits<float>::max()),
       {"nation 3's research progress is 3.40282346638529E+38, outside 0 to 16777216 (byte 21058)"}},
  };
  return damages;
}

// Values of the demo save the rules give a meaning, which the reader keeps: a unit of strength -300
// (destroyed), a turn length of 0 (which stands for 1), a unit immobilized by a hit (its equipment's
// move rate and, from its side's next leader phase, its own -6), the move rates and spotting the
// equipment editor takes (any 16-bit number: an equipment rate of -32768 immobilizes a unit at -32768),
// moves used below 0, and a date in the year 12000 (the game's clock runs on, and the debug window sets
// any year a 16-bit year holds). Unit u's field f lies at byte 3596 + 2 * (u + 43 * f), word w of its
// equipment at byte 9272 + 2 * (w + 76 * u).
inline const std::vector<ByteDamage>& DemoSaveKeptValues() {
  static const std::vector<ByteDamage> values = {
      {"unit 1 of strength -300", kDemoSave, 24, 2 * (1 + 43 * 3), 3856, 2, Int16Bytes(-300), {}},
      {"a turn length of 0", kDemoSave, 50, 2, 17324, 8, DoubleBytes(0), {}},
      {"unit 1's move rate -6", kDemoSave, 24, 2 * (1 + 43 * 47), 7640, 2, Int16Bytes(-6), {}},
      {"unit 1's equipment move rate -6", kDemoSave, 25, 2 * (17 + 76 * 1), 9458, 2, Int16Bytes(-6), {}},
      {"unit 2's move rate 32767", kDemoSave, 24, 2 * (2 + 43 * 47), 7642, 2, Int16Bytes(32767), {}},
      {"unit 2's equipment move rate 32767", kDemoSave, 25, 2 * (17 + 76 * 2), 9610, 2, Int16Bytes(32767), {}},
      {"unit 2's moves used -30000", kDemoSave, 24, 2 * (2 + 43 * 14), 4804, 2, Int16Bytes(-30000), {}},
      {"unit 3's move rate -32768", kDemoSave, 24, 2 * (3 + 43 * 47), 7644, 2, Int16Bytes(-32768), {}},
      {"unit 3's equipment move rate -32768", kDemoSave, 25, 2 * (17 + 76 * 3), 9762, 2, Int16Bytes(-32768), {}},
      {"unit 18's spotting 32767", kDemoSave, 25, 2 * (14 + 76 * 18), 12036, 2, Int16Bytes(32767), {}},
      {"unit 19's spotting -32768", kDemoSave, 25, 2 * (14 + 76 * 19), 12188, 2, Int16Bytes(-32768), {}},
      {"the year 12000", kDemoSave, 44, 0, 17310, 2, Int16Bytes(12000), {}},
  };
  return values;
}

// The order of battle of the demo's Salt Coast with a value out of its meaning or a name that is a path.
inline const std::vector<TextDamage>& DemoOrderOfBattleDamages() {
  static const std::vector<TextDamage> damages = {
      {"a turn length of -1440", "scenario/salt_coast.oob", "per turn\r\n1\r\n", "per turn\r\n-1440\r\n",
       {"the turn length is -1440, outside 0 to 527040"}},
      {"a start in the year -5", "scenario/salt_coast.oob", "12,3,1948", "12,3,-5",
       {"the start year is -5, outside 0 to 32767"}},
      {"-3 turns", "scenario/salt_coast.oob", "Turns\r\n14", "Turns\r\n-3", {"the number of turns is -3, outside 1 to 32766"}},
      {"a unit of strength -300", "scenario/salt_coast.oob", "\"Expedition Staff\",5,13,4,",
       "\"Expedition Staff\",5,13,-300,", {"a strength is -300, outside 1 to 32767"}},
      // Names become the names of files (a side's saved games, a nation's flags): one rule for them, as
      // the saved-game reader has it.
      {"a side named a/b", "scenario/salt_coast.oob", "\"Estravan Expedition\"", "\"a/b\"",
       {"a side's name \"a/b\" is not a plain file name"}},
      {"a nation named ..", "scenario/salt_coast.oob", "1,\"Alvora\"", "1,\"..\"",
       {"a nation's name \"..\" is not a plain file name"}},
      {"a nation named ..\\x", "scenario/salt_coast.oob", "2,\"Belmark\"", "2,\"..\\x\"",
       {"a nation's name \"..\\x\" is not a plain file name"}},
  };
  return damages;
}

// An equipment list (.eqs) naming `count` pieces of equipment, all record `record`, under one class: at
// kMostListedEquipment + 1 the smallest list longer than a purchase list holds.
inline std::string EquipmentListOfLength(int count, int record) {
  std::string text = "List\r\nTank\r\n";
  const std::string line = std::to_string(record) + "\r\n";
  text.reserve(text.size() + line.size() * static_cast<size_t>(count) + 4);
  for (int k = 0; k < count; ++k) text += line;
  return text + "-1\r\n";
}

// A map file (.map) as the map editor writes it, made one column wider: every grid gains a zero cell at
// the end of each row, and the header says so. Its companions (the elevation file) stay of the old size.
// "" when the file is shorter than its header promises.
inline std::string MapWithOneMoreColumn(const std::string& map) {
  const auto word = [&map](size_t at) {
    return static_cast<int16_t>(static_cast<uint8_t>(map[at]) | static_cast<uint8_t>(map[at + 1]) << 8);
  };
  if (map.size() < 14) return {};
  const int version = word(8), max_x = word(10), max_y = word(12);
  if (max_x < 0 || max_y < 0) return {};
  const size_t columns = static_cast<size_t>(max_x) + 1, rows = static_cast<size_t>(max_y) + 1;
  std::string wider = map.substr(0, 10) + Int16Bytes(static_cast<int16_t>(max_x + 1)) + map.substr(12, 2);
  size_t at = 14;
  bool whole = true;
  const auto copy = [&](size_t count) {
    whole = whole && at + count <= map.size();
    if (whole) wider += map.substr(at, count);
    at += count;
  };
  // A grid of `cell`-byte cells in `layers` layers, column fastest: a row at a time, a cell added to each.
  const auto grid = [&](size_t cell, size_t layers) {
    for (size_t row = 0; row < rows * layers; ++row) {
      copy(columns * cell);
      wider += std::string(cell, '\0');
    }
  };
  grid(1, 7);  // terrain and hexside links
  grid(2, 1);  // tiles
  grid(1, 2);  // controller and objective kind
  grid(2, 1);  // deployment nations
  grid(2, 1);  // land masses
  if (version > 544 && whole && at + 2 <= map.size()) copy(2 + 12 * (static_cast<size_t>(word(at)) + 1));
  if (version > 557 && whole && at + 2 <= map.size()) copy(2 + static_cast<size_t>(word(at)));
  if (version > 570) grid(1, 1);  // contours
  if (!whole) return {};
  return wider + map.substr(at);
}

// `bytes` with the damage done; "" when the file is too short for it.
inline std::string WithDamage(std::string bytes, const ByteDamage& damage) {
  if (damage.byte + damage.replaced > bytes.size()) return {};
  return bytes.replace(damage.byte, damage.replaced, damage.value);
}
// `text` with the damage done; "" when the text to replace is not there.
inline std::string WithDamage(std::string text, const TextDamage& damage) {
  const size_t at = text.find(damage.from);
  if (at == std::string::npos) return {};
  return text.replace(at, damage.from.size(), damage.to);
}
