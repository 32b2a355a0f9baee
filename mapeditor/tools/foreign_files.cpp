/*
 * Turns a foreign map set file and a foreign scenario file into plain structures, refusing the
 * file at the first value that does not fit the limits the caller passes in. Both readers load the
 * file whole into a FileBytes and decode it by byte position. They establish that a range lies
 * within the file before decoding it, since the decoding itself checks nothing. Any failure leaves
 * as a DataFileError naming the file and the fault, so a caller never receives a half-filled
 * result.
 */
#include "mapeditor/tools/foreign_files.h"

#include <cctype>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"

namespace {

// Byte positions of the set file.
constexpr int64_t kSetHeaderEnd = 123;   // bytes 1..123 come before the first plane
constexpr int64_t kSetMaxX = 102, kSetMaxY = 104;
constexpr int64_t kFirstPlane = 124;
// Byte positions of the scenario file.
constexpr int64_t kFixedPartEnd = 37;
// A list of 16-bit values with no count in front; its length shows only once the -1 is met.
constexpr int64_t kVictoryList = 38;
constexpr int64_t kDeploymentCount = 118;
constexpr int64_t kDeploymentList = 120;
constexpr int64_t kAfterDeployment = 20;  // bytes E..E + 19 before the units
constexpr int64_t kUnitBytes = 14;

std::string Number(int64_t value) { return std::to_string(value); }

std::string Hex(int x, int y) { return "(" + Number(x) + ", " + Number(y) + ")"; }

// A whole file read by 1-based byte positions, each range checked against its length before it is read.
class FileBytes {
 public:
  explicit FileBytes(const std::string& path) : path_(path), bytes_(ReadWholeFile(path)) {}

  int64_t Length() const { return static_cast<int64_t>(bytes_.size()); }
  // Fails unless bytes first..first + count - 1 lie in the file, naming what they hold.
  void Need(int64_t first, int64_t count, const std::string& what) const {
    // A count of 0 asks only that the file reach the byte before first, so an empty deployment
    // list passes once its count has been read.
    if (first + count - 1 > Length())
      throw Fault("ends at byte " + Number(Length()) + ", before the end of " + what + " (byte " +
                  Number(first + count - 1) + ")");
  }
  // Position 1 is bytes_[0]. There is no bounds check here, so the caller must have covered the
  // position with Need or an equal length test.
  uint8_t Byte(int64_t position) const { return static_cast<uint8_t>(bytes_[static_cast<size_t>(position - 1)]); }
  // Low byte first and signed: the bytes FF FF give -1, the mark that ends the victory list. Built
  // from single bytes, so odd positions work too.
  int16_t Int16(int64_t position) const {
    return static_cast<int16_t>(Byte(position) | Byte(position + 1) << 8);
  }
  // Returns the error instead of throwing it, so that the throw stays visible at the place of the
  // check.
  DataFileError Fault(const std::string& fault) const { return DataFileError(path_, fault); }

 private:
  std::string path_;
  std::string bytes_;
};

// The foreign hex (x, y) whose editor hex (x + 1, y) lies on the new map.
bool OnNewMap(int x, int y, const ForeignLimits& limits) {
  // Column -1 is allowed because the shift by one makes it editor column 0; rows are not shifted,
  // so they start at 0.
  return x >= -1 && x <= limits.map_max_x && y >= 0 && y <= limits.map_max_y;
}

std::string NationsRange(const ForeignLimits& limits) {
  return "the nations set has nations 1 to " + Number(limits.nations);
}

// Only the upper end is tested: the callers pass unsigned bytes, and nation 0 passes.
void CheckNation(const FileBytes& file, int nation, const ForeignLimits& limits, const std::string& what) {
  if (nation > limits.nations)
    throw file.Fault(what + " is nation " + Number(nation) + ", but " + NationsRange(limits));
}

// Both ends are allowed values; the byte position serves the message only.
void CheckRange(const FileBytes& file, int value, int low, int high, const std::string& what, int64_t byte) {
  if (value < low || value > high)
    throw file.Fault(what + " " + Number(value) + " (byte " + Number(byte) + ") is not within " + Number(low) + " to " +
                     Number(high));
}

void CheckHex(const FileBytes& file, int x, int y, const ForeignLimits& limits, const std::string& what) {
  if (!OnNewMap(x, y, limits))
    throw file.Fault(what + " stands at " + Hex(x, y) + ", off the map of columns 0 to " + Number(limits.map_max_x) +
                     " and rows 0 to " + Number(limits.map_max_y));
}

}  // namespace

// Entries 1 to 6 of the result are the sides and entry 0 stays false. Each amount is taken at most
// once and the rest carries on to the smaller ones, so this is no plain bit test: 40 gives sides 3
// and 1, while 4 gives side 6, leaves 2 and so gives side 5 as well.
std::array<bool, 7> ForeignRoadSides(int road_byte) {
  struct Step {
    int amount, side;
  };
  // The amounts must stay in descending order, since each subtraction decides what the smaller
  // steps see.
  static constexpr Step kSteps[] = {{128, 4}, {32, 3}, {16, 2}, {8, 1}, {2, 6}};
  std::array<bool, 7> sides{};
  int value = road_byte;
  for (const Step& step : kSteps)
    if (value >= step.amount) {
      sides[static_cast<size_t>(step.side)] = true;
      value -= step.amount;
    }
  if (value >= 1) sides[5] = true;
  return sides;
}

ForeignSet ReadForeignSet(const std::string& path, const ForeignLimits& limits) {
  const FileBytes file(path);
  if (file.Length() < kSetHeaderEnd)
    throw file.Fault("is " + Number(file.Length()) + " bytes long, shorter than the " + Number(kSetHeaderEnd) +
                     " bytes of a set file's header");
  ForeignSet set;
  // Read as signed, so a stored value above 32767 arrives negative and is refused below. Both
  // limits must be tested before the hex count is computed from them, or it could come out
  // negative or huge.
  set.max_x = file.Int16(kSetMaxX);
  set.max_y = file.Int16(kSetMaxY);
  if (set.max_x < 0 || set.max_x > limits.largest_max_x)
    throw file.Fault("the highest column " + Number(set.max_x) + " (byte " + Number(kSetMaxX) + ") is not within 0 to " +
                     Number(limits.largest_max_x));
  if (set.max_y < 0 || set.max_y > limits.largest_max_y)
    throw file.Fault("the highest row " + Number(set.max_y) + " (byte " + Number(kSetMaxY) + ") is not within 0 to " +
                     Number(limits.largest_max_y));
  // The file stores the highest column and row, not the counts: 9 and 4 mean 10 by 5, or 50 hexes.
  const int64_t hexes = (static_cast<int64_t>(set.max_x) + 1) * (static_cast<int64_t>(set.max_y) + 1);
  file.Need(kFirstPlane, 7 * hexes, "the planes of " + Number(hexes) + " hexes");

  // The planes follow one another, with seven bytes a hex in all. For 50 hexes the roads start at
  // byte 224, the owners at 274 and the two-byte tiles at 374, ending at 473, the last byte the
  // check above asked for.
  const int64_t roads = kFirstPlane + 2 * hexes, owners = kFirstPlane + 3 * hexes, tiles = kFirstPlane + 5 * hexes;
  set.roads.resize(static_cast<size_t>(hexes));
  set.owners.resize(static_cast<size_t>(hexes));
  set.tiles.resize(static_cast<size_t>(hexes));
  for (int y = 0; y <= set.max_y; ++y)
    for (int x = 0; x <= set.max_x; ++x) {
      // One zero-based number serves as the offset into the file's planes and as the index into
      // the vectors.
      const int64_t hex = set.Hex(x, y);
      set.roads[static_cast<size_t>(hex)] = file.Byte(roads + hex);
      const int owner = file.Byte(owners + hex);
      CheckNation(file, owner, limits, "the owner of hex " + Hex(x, y) + " (byte " + Number(owners + hex) + ")");
      set.owners[static_cast<size_t>(hex)] = static_cast<uint8_t>(owner);
      const int tile = file.Int16(tiles + 2 * hex);
      if (tile < 0 || tile > limits.max_tile)
        throw file.Fault("the tile " + Number(tile) + " of hex " + Hex(x, y) + " (byte " + Number(tiles + 2 * hex) +
                         ") is not a tile of the sheet (0 to " + Number(limits.max_tile) + ")");
      set.tiles[static_cast<size_t>(hex)] = static_cast<int16_t>(tile);
    }
  return set;
}

ForeignScenario ReadForeignScenario(const std::string& path, const ForeignLimits& limits) {
  const FileBytes file(path);
  file.Need(1, kFixedPartEnd, "the scenario's settings");
  ForeignScenario scenario;
  // The two sides alternate byte by byte: slot 3 is byte 5 for side 1 and byte 6 for side 2. Entry
  // 0 of these arrays is not filled.
  for (int i = 1; i <= 6; ++i) {
    scenario.side1_nations[static_cast<size_t>(i)] = file.Byte(2 * i - 1);
    scenario.side2_nations[static_cast<size_t>(i)] = file.Byte(2 * i);
    CheckNation(file, file.Byte(2 * i - 1), limits, "side 1's nation slot " + Number(i));
    CheckNation(file, file.Byte(2 * i), limits, "side 2's nation slot " + Number(i));
    scenario.extra6[static_cast<size_t>(i)] = file.Byte(12 + i);
  }
  scenario.side1_core_max = file.Byte(19);
  scenario.side1_aux_max = file.Byte(20);
  scenario.side2_limit = file.Byte(21);
  scenario.scenario_turns = file.Byte(22);
  scenario.start_day = file.Byte(23);
  scenario.start_month = file.Byte(24);
  scenario.start_year = file.Byte(25);
  scenario.days_per_turn = file.Byte(27);
  scenario.side1_prestige_pool = file.Int16(28);
  scenario.side2_prestige_pool = file.Int16(30);
  scenario.side1_prestige_interval = file.Byte(32);
  scenario.side2_prestige_interval = file.Byte(33);
  for (int i = 1; i <= 4; ++i) scenario.extra4[static_cast<size_t>(i)] = file.Byte(33 + i);
  // The order of battle gives these to the game, which has no use for a thirteenth month, a scenario
  // without turns, a turn of no days or prestige below nothing.
  CheckRange(file, scenario.scenario_turns, 1, 255, "the number of turns", 22);
  CheckRange(file, scenario.start_day, 1, 31, "the start day", 23);
  CheckRange(file, scenario.start_month, 1, 12, "the start month", 24);
  // A byte cannot exceed 255, so in effect this refuses only 0; likewise the prestige checks
  // refuse only negative values.
  CheckRange(file, scenario.days_per_turn, 1, 255, "the days per turn", 27);
  CheckRange(file, scenario.side1_prestige_pool, 0, 32767, "side 1's prestige pool", 28);
  CheckRange(file, scenario.side2_prestige_pool, 0, 32767, "side 2's prestige pool", 30);

  // The victory hexes run up to the first -1, however far; an odd last value is dropped.
  std::vector<int16_t> values;
  // The loop has no end condition of its own: it stops at the -1, or Need throws when the file
  // runs out first.
  for (int64_t position = kVictoryList;; position += 2) {
    file.Need(position, 2, "the victory hex list, which a -1 ends");
    const int16_t value = file.Int16(position);
    if (value == -1) break;
    values.push_back(value);
  }
  // Values pair up as column and row, so five values give two hexes. Adding to i rather than
  // subtracting from the size keeps an empty list from wrapping round.
  for (size_t i = 0; i + 1 < values.size(); i += 2) {
    CheckHex(file, values[i], values[i + 1], limits, "victory hex " + Number(static_cast<int64_t>(i / 2 + 1)));
    scenario.victory_hexes.emplace_back(values[i], values[i + 1]);
  }

  file.Need(kDeploymentCount, 2, "the deployment count");
  scenario.deployment_entries = file.Int16(kDeploymentCount);
  // The stored count is one more than the hexes that follow: 5 means 4 hexes in bytes 120 to 135.
  // A count of 1, 0 or less means none.
  const int64_t deployment_hexes = scenario.deployment_entries > 1 ? scenario.deployment_entries - 1 : 0;
  file.Need(kDeploymentList, 4 * deployment_hexes,
            "the " + Number(deployment_hexes) + " deployment hexes its count (byte " + Number(kDeploymentCount) +
                ") announces");
  for (int64_t i = 0; i < deployment_hexes; ++i) {
    const int16_t x = file.Int16(kDeploymentList + 4 * i), y = file.Int16(kDeploymentList + 4 * i + 2);
    CheckHex(file, x, y, limits, "deployment hex " + Number(i + 1));
    scenario.deployment_hexes.emplace_back(x, y);
  }

  // Everything from here on moves with the length of the deployment list: 4 hexes put e at 136 and
  // the first unit at 156.
  const int64_t e = kDeploymentList + 4 * deployment_hexes;
  file.Need(e, kAfterDeployment, "the prestige and transport values after the deployment hexes");
  scenario.side1_prestige = file.Int16(e + 4);
  scenario.side2_prestige = file.Int16(e + 6);
  scenario.side1_air_transport = file.Byte(e + 8);
  scenario.side2_air_transport = file.Byte(e + 9);
  scenario.side1_naval_transport = file.Byte(e + 10);
  scenario.side2_naval_transport = file.Byte(e + 11);
  for (int i = 1; i <= 8; ++i) scenario.extra8[static_cast<size_t>(i)] = file.Byte(e + 11 + i);
  CheckRange(file, scenario.side1_prestige, 0, 32767, "side 1's prestige", e + 4);
  CheckRange(file, scenario.side2_prestige, 0, 32767, "side 2's prestige", e + 6);

  // No unit count is read; records are taken while a full 14 bytes remain. A shorter tail is
  // ignored, and a file without units is accepted.
  for (int64_t position = e + kAfterDeployment; position + kUnitBytes - 1 <= file.Length(); position += kUnitBytes) {
    ForeignUnitRecord unit;
    unit.unit_type = file.Int16(position);
    unit.transport1 = file.Int16(position + 2);
    unit.nation = file.Byte(position + 4);
    unit.transport2 = file.Int16(position + 5);
    unit.x = file.Int16(position + 7);
    unit.y = file.Int16(position + 9);
    unit.strength = file.Byte(position + 11);
    unit.entrenchment = file.Byte(position + 12);
    unit.experience = file.Byte(position + 13);
    const std::string what = "unit " + Number(static_cast<int64_t>(scenario.units.size()) + 1) + " (byte " +
                             Number(position) + ")";
    // Tested apart from the upper limit, because a negative equipment_records switches that one
    // off and a negative type must still be refused.
    if (unit.unit_type < 0)
      throw file.Fault(what + " has the unit type " + Number(unit.unit_type) + ", which is no equipment record");
    // Its name comes from the equipment file: a type beyond it would be a unit of no name and no kind.
    if (limits.equipment_records >= 0 && unit.unit_type >= limits.equipment_records)
      throw file.Fault(what + " has the unit type " + Number(unit.unit_type) + ", beyond the " +
                       Number(limits.equipment_records) + " records of " + limits.equipment_file);
    CheckNation(file, unit.nation, limits, what);
    CheckHex(file, unit.x, unit.y, limits, what);
    scenario.units.push_back(unit);
  }
  return scenario;
}

// Takes the two characters before the last four, which suits a dot and a three-letter extension:
// "map07.set" gives "07". Letters are accepted as well as digits; a shorter path or any other
// character gives "".
std::string ForeignScenarioNumber(const std::string& set_path) {
  if (set_path.size() < 6) return "";
  const std::string number = set_path.substr(set_path.size() - 6, 2);
  for (const char c : number)
    if (!std::isalnum(static_cast<unsigned char>(c))) return "";
  return number;
}
