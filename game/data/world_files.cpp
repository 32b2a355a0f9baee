/*
 * Turns the world's files into checked structures and writes two of them back as bytes. The world
 * description comes first, because its sector counts and sizes are what sector maps, window files
 * and objective files are measured against. Parsers take the path just for their messages and
 * report a bad value by throwing DataFileError, so a returned structure has passed its range
 * checks. The window and objective formats have a writer and a parser that must agree on order and
 * widths. Nothing here is kept between calls.
 */
#include "game/data/world_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/runtime/byte_stream.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/paths.h"

namespace {

// Names are fixed records of this many bytes, so cutting and padding below must both use it.
constexpr int kNameLength = 20;
// A window holds 3 by 3 distinct sectors, so a world needs at least 3 of each.
constexpr int kWindowSectors = 3;
// Sector and window files are named with two digits for the column and two for the row.
constexpr int kMostSectors = 100;
// Map files before this version carry no objective table.
constexpr int kObjectiveTableVersion = 545;
// The number codes of mobj.dat's production values.
constexpr int16_t kNoValue = 0, kByteValue = 17, kInt16Value = 2, kInt32Value = 3;

std::string HexText(int x, int y) { return "hex (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// A value that must lie in [low, high].
void Within(const std::string& path, long long value, long long low, long long high, const std::string& what) {
  // Both bounds are allowed values. The wide type lets any 16-bit or 32-bit number be compared and
  // printed unchanged.
  if (value < low || value > high)
    throw DataFileError(path, what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
                                  std::to_string(high));
}

}  // namespace

// Reads four pairs of a text and a number. The order of the pairs gives the numbers their meaning,
// as the texts are not compared with anything.
WorldDescription ParseWorldDescription(const std::string& path, const std::string& contents) {
  ItemReader file(path, contents);
  WorldDescription world;
  int values[4] = {};
  const char* const names[4] = {"the highest sector column", "the highest sector row", "the sector width",
                                "the sector height"};
  for (int i = 0; i < 4; ++i) {
    // The label is read to step past it; without this the number after it would not be next.
    file.ReadText();
    values[i] = file.ReadNumber();
  }
  // The counts are worked out wide: the highest column or row may be the largest number an item holds.
  const long long columns = values[0] + 1LL, rows = values[1] + 1LL;
  // Tested ahead of the ranges so that too small a world gets its own message. A highest column of
  // 1 means 2 columns and is refused; 2 means 3 and passes.
  if (columns < kWindowSectors || rows < kWindowSectors)
    throw DataFileError(path, "the world has " + std::to_string(columns) + " sector columns and " +
                                  std::to_string(rows) + " sector rows; a world needs at least 3 of each");
  // This must precede the size checks: with the value held to 99, the plain int addition of 1
  // below cannot overflow.
  Within(path, values[0], 0, kMostSectors - 1, names[0]);
  Within(path, values[1], 0, kMostSectors - 1, names[1]);
  // The window is 3 sectors by 3 and the world a whole number of sectors, all within the map tables' range.
  Within(path, values[2], 1, 32766 / std::max(values[0] + 1, kWindowSectors), names[2]);
  // With a highest row of 9 there are 10 rows, so the height may be at most 32766 / 10 = 3276, and
  // the whole world's 32760 rows still fit in 16 bits.
  Within(path, values[3], 1, 32766 / std::max(values[1] + 1, kWindowSectors), names[3]);
  // The checks above hold all four values within 16 bits, so these casts lose nothing.
  world.max_col = static_cast<int16_t>(values[0]);
  world.max_row = static_cast<int16_t>(values[1]);
  world.width = static_cast<int16_t>(values[2]);
  world.height = static_cast<int16_t>(values[3]);
  return world;
}

WorldDescription ReadWorldDescription() {
  const std::string path = GamePath("\\world\\world.dat");
  if (!FileExists(path)) throw DataFileError(path + " not found.");
  return ParseWorldDescription(path, ReadWholeFile(path));
}

// Column 3 and row 12 give "0312". The remainder keeps both parts to two digits, so column 100
// would share its name with column 0; the limit on sector counts prevents that clash.
std::string SectorDigits(int col, int row) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d%02d", col % 100, row % 100);
  return digits;
}

std::string SectorFile(int col, int row, const std::string& extension) {
  return "\\worldsectors\\" + SectorDigits(col, row) + "." + extension;
}

std::string WindowFile(int col, int row, const std::string& extension) {
  return "\\world\\s" + SectorDigits(col, row) + "." + extension;
}

MapSet ReadSectorMap(const WorldDescription& world, int col, int row, int nations, int terrain_kinds) {
  const std::string name = SectorDigits(col, row) + ".map";
  // The size is the sector map's own fault, told before its elevation file is read against it.
  MapSet map = ReadMapSet("\\worldsectors\\", name, nations, terrain_kinds, [&world](const MapSet& header) {
    if (header.max_x != world.width || header.max_y != world.height)
      throw DataFileError(header.map_path, "the sector map's highest column and row are " +
                                               std::to_string(header.max_x) + " and " + std::to_string(header.max_y) +
                                               ", and world.dat gives " + std::to_string(world.width) + " and " +
                                               std::to_string(world.height));
  });
  // Version 545 itself is accepted. The test needs the version that ReadMapSet has filled in, so
  // it follows the read.
  if (map.version < kObjectiveTableVersion)
    throw DataFileError(map.map_path, "the sector map's version " + std::to_string(map.version) +
                                          " carries no objective table");
  return map;
}

// The bounds given to Redim are highest indices, not counts: terrain gets layers 0 to 6 and
// control layers 0 and 1. The objective and airfield tables start with row 0 alone, which the
// checks elsewhere do not treat as an entry.
WorldWindow EmptyWorldWindow(int max_x, int max_y) {
  WorldWindow window;
  window.max_x = static_cast<int16_t>(max_x);
  window.max_y = static_cast<int16_t>(max_y);
  window.terrain.Redim(max_x, max_y, 6);
  window.tiles.Redim(max_x, max_y);
  window.control.Redim(max_x, max_y, 1);
  window.deployment.Redim(max_x, max_y);
  window.land_mass.Redim(max_x, max_y);
  window.objectives.Redim(0, 5);
  window.airfields.Redim(0, 3);
  return window;
}

// The layout ParseWorldWindow reads back. Both counts must go out just before their tables, since
// the parser sizes those tables from them, and a change of order or width here must be made there
// too.
std::string WorldWindowBytes(const WorldWindow& window, int16_t version) {
  ByteWriter out;
  out.PutBytes("Version ");
  out.Put(version);
  out.Put(window.max_x);
  out.Put(window.max_y);
  out.PutTable(window.terrain);
  out.PutTable(window.tiles);
  out.PutTable(window.control);
  out.PutTable(window.deployment);
  out.PutTable(window.land_mass);
  out.Put(window.objective_count);
  out.PutTable(window.objectives);
  out.Put(window.airfield_count);
  out.PutTable(window.airfields);
  return out.TakeBytes();
}

WorldWindow ParseWorldWindow(const std::string& path, const std::string& bytes, const WorldDescription& world,
                             int nations, int terrain_kinds) {
  ByteReader in(path, bytes);
  // These are the eight characters of "Version " with its closing blank; they and the version
  // number are passed over without being compared.
  in.GetBytes(8, "the header");
  in.Get<int16_t>("the version");
  const int16_t max_x = in.Get<int16_t>("the highest column");
  const int16_t max_y = in.Get<int16_t>("the highest row");
  // For sectors 20 hexes wide the highest column must be 60: the sectors cover columns 1 to 60,
  // and column 0 lies outside them.
  if (max_x != 3 * world.width || max_y != 3 * world.height)
    throw DataFileError(path, "the window's highest column and row are " + std::to_string(max_x) + " and " +
                                  std::to_string(max_y) + ", and a window of this world's sectors has " +
                                  std::to_string(3 * world.width) + " and " + std::to_string(3 * world.height) +
                                  " (the window files are of another world; delete them to have them built anew)");
  // Highest indices of 60 and 60 make 61 * 61 = 3721 hexes, which need 55815 bytes at 15 a hex.
  // Widening before the product keeps a large window from overflowing int.
  const size_t hexes = (static_cast<size_t>(max_x) + 1) * (static_cast<size_t>(max_y) + 1);
  in.Need(15 * hexes, "the grids of " + std::to_string(hexes) + " hexes");
  WorldWindow window = EmptyWorldWindow(max_x, max_y);
  in.GetTable(window.terrain, "the terrain layers");
  in.GetTable(window.tiles, "the tiles");
  in.GetTable(window.control, "the control layers");
  in.GetTable(window.deployment, "the deployment nations");
  in.GetTable(window.land_mass, "the land masses");
  window.objective_count = in.Get<int16_t>("the objective count");
  Within(path, window.objective_count, 0, 32766, "the objective count");
  // Six 16-bit fields make 12 bytes a row, and row 0 is stored as well, so a count of 4 needs 60
  // bytes and a count of 0 still needs 12.
  in.Need(12 * (static_cast<size_t>(window.objective_count) + 1), "the objective table");
  window.objectives.Redim(window.objective_count, 5);
  in.GetTable(window.objectives, "the objective table");
  window.airfield_count = in.Get<int16_t>("the airfield count");
  Within(path, window.airfield_count, 0, 32766, "the airfield count");
  in.Need(8 * (static_cast<size_t>(window.airfield_count) + 1), "the airfield table");
  window.airfields.Redim(window.airfield_count, 3);
  in.GetTable(window.airfields, "the airfield table");

  for (int y = 0; y <= max_y; ++y)
    for (int x = 0; x <= max_x; ++x) {
      // Kinds run from 0 to terrain_kinds - 1, so a value equal to the count is refused. A
      // terrain_kinds of 0 turns this check off.
      if (terrain_kinds > 0 && window.terrain(x, y, 0) >= terrain_kinds)
        throw DataFileError(path, HexText(x, y) + " has terrain kind " + std::to_string(window.terrain(x, y, 0)) +
                                      ", and the terrain table has " + std::to_string(terrain_kinds) + " kinds");
      // The plain comparison comes first so that the message text is built for a failing hex and
      // not for the whole grid.
      if (window.control(x, y, 0) > nations)
        Within(path, window.control(x, y, 0), 0, nations, "the controller of " + HexText(x, y));
    }
  // Row 0 is passed over, as entries start at 1. An owner or home nation of 0 is accepted.
  for (int k = 1; k <= window.objective_count; ++k) {
    const std::string row = "objective " + std::to_string(k);
    Within(path, window.objectives(k, 0), 0, max_x, "the column of " + row);
    Within(path, window.objectives(k, 1), 0, max_y, "the row of " + row);
    Within(path, window.objectives(k, 2), 0, nations, "the owner of " + row);
    Within(path, window.objectives(k, 4), 0, nations, "the home nation of " + row);
  }
  for (int k = 1; k <= window.airfield_count; ++k) {
    Within(path, window.airfields(k, 1), 0, max_x, "the column of airfield " + std::to_string(k));
    Within(path, window.airfields(k, 2), 0, max_y, "the row of airfield " + std::to_string(k));
  }
  return window;
}

// Merges the name files of nine sectors into one index and one text for the window. An index entry
// is a 4-byte position in the text, counted from 1, with 0 for a hex without a name. The first
// subscript of the sector arrays is the column, the second the row.
WindowHexNames BuildWindowHexNames(const WorldDescription& world, const std::string (&sector_index)[3][3],
                                   const std::string (&sector_names)[3][3]) {
  const int w = world.width, h = world.height;
  const int64_t columns = 3 * w + 1;
  WindowHexNames out;
  // Filling with zero bytes makes every hex nameless until a position is written over it.
  out.index.assign(static_cast<size_t>(4 * columns * (3 * h + 1)), '\0');
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const std::string& index = sector_index[i][j];
      const std::string& names = sector_names[i][j];
      for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
          // A sector's index also has a column 0 and a row 0, so its rows are w + 1 entries long.
          // With w = 20, hex (5, 2) is at byte 4 * (5 + 2 * 21) = 188.
          const size_t entry = 4 * (static_cast<size_t>(x) + static_cast<size_t>(y) * (w + 1));
          // An empty or short index leaves the hexes beyond its end nameless instead of failing.
          if (entry + 4 > index.size()) continue;
          int32_t position = 0;
          // Copied bytewise because the string's data need not be aligned for a 32-bit number.
          std::memcpy(&position, index.data() + entry, 4);
          if (position < 1 || static_cast<size_t>(position) > names.size()) continue;
          std::string name = names.substr(static_cast<size_t>(position) - 1, kNameLength);
          // A name cut short by the end of the text is filled with blanks, so the records stay 20
          // bytes apart and start at 1, 21, 41 and so on.
          name.resize(kNameLength, ' ');
          // Taken before the name is appended, so that it points to the name's first character.
          const int32_t at = static_cast<int32_t>(out.names.size()) + 1;
          out.names += name;
          // With sectors of 20 by 20, hex (5, 2) of sector [1][2] becomes window hex (25, 42), at
          // byte 4 * (25 + 42 * 61) = 10348.
          const int64_t window_entry = 4 * ((x + i * w) + int64_t{y + j * h} * columns);
          std::memcpy(out.index.data() + window_entry, &at, 4);
        }
    }
  return out;
}

// Writes the layout ParseWorldObjectiveFile reads. The lengths of home_values and objectives_held
// are not stored, so they must match the nations and sides the reader is given: one entry for 0
// and one for each number above it.
std::string WorldObjectiveFileBytes(const WorldObjectiveFile& file) {
  ByteWriter out;
  out.Put(file.count);
  for (int k = 0; k <= file.count; ++k)
    for (int f = 0; f <= 6; ++f) out.Put(static_cast<uint8_t>(file.objectives(k, f)));
  for (int k = 0; k <= file.count; ++k)
    for (int c = 0; c <= 1; ++c) out.Put(file.xy(k, c));
  for (const std::optional<int32_t>& value : file.home_values) {
    if (!value) {
      out.Put(kNoValue);
    } else if (*value >= 0 && *value <= 255) {
      // The narrowest form that holds the value is chosen: 200 takes a code and one byte, -5 a
      // code and two bytes, 40000 a code and four.
      out.Put(kByteValue);
      out.Put(static_cast<uint8_t>(*value));
    } else if (*value >= -32768 && *value <= 32767) {
      out.Put(kInt16Value);
      out.Put(static_cast<int16_t>(*value));
    } else {
      out.Put(kInt32Value);
      out.Put(*value);
    }
  }
  out.PutTable(file.objectives_held);
  return out.TakeBytes();
}

WorldObjectiveFile ParseWorldObjectiveFile(const std::string& path, const std::string& bytes, int nations, int sides) {
  ByteReader in(path, bytes);
  WorldObjectiveFile file;
  file.count = in.Get<int16_t>("the number of world objectives");
  Within(path, file.count, 0, 32766, "the number of world objectives");
  // Seven one-byte fields and two 16-bit coordinates make 11 bytes a row, row 0 included.
  in.Need(11 * (static_cast<size_t>(file.count) + 1), "the world objectives");
  file.objectives.Redim(file.count, 6);
  file.xy.Redim(file.count, 1);
  for (int k = 0; k <= file.count; ++k)
    for (int f = 0; f <= 6; ++f) file.objectives(k, f) = in.Get<uint8_t>("the world objectives");
  for (int k = 0; k <= file.count; ++k)
    for (int c = 0; c <= 1; ++c) file.xy(k, c) = in.Get<int16_t>("the world objectives' hexes");
  for (int k = 1; k <= file.count; ++k) {
    const std::string row = "world objective " + std::to_string(k);
    Within(path, file.objectives(k, 2), 0, nations, "the owner of " + row);
    Within(path, file.objectives(k, 4), 0, nations, "the home nation of " + row);
  }
  for (int c = 0; c <= nations; ++c) {
    const std::string what = "the production value of home code " + std::to_string(c);
    const int16_t code = in.Get<int16_t>(what);
    switch (code) {
      // An empty entry is still appended, because the place in the list is the home code; skipping
      // it would shift the later values.
      case kNoValue: file.home_values.emplace_back(); break;
      case kByteValue: file.home_values.emplace_back(in.Get<uint8_t>(what)); break;
      case kInt16Value: file.home_values.emplace_back(in.Get<int16_t>(what)); break;
      case kInt32Value: file.home_values.emplace_back(in.Get<int32_t>(what)); break;
      // An unknown code leaves the width of its value unknown, so nothing after it could be
      // located.
      default:
        throw DataFileError(path, what + " has the number code " + std::to_string(code) + ", and only 0, 2, 3 and 17 are known");
    }
  }
  in.Need(2 * (static_cast<size_t>(sides) + 1), "the objectives each side held");
  file.objectives_held.Redim(sides);
  in.GetTable(file.objectives_held, "the objectives each side held");
  return file;
}

// Tells whether the objectives belong to this world, with false instead of an exception. The
// parser cannot judge this, as it is not given the world. A file with no objectives fits.
bool WorldObjectiveFileFitsWorld(const WorldObjectiveFile& file, const WorldDescription& world) {
  for (int k = 1; k <= file.count; ++k) {
    const int x = file.xy(k, 0), y = file.xy(k, 1);
    if (x < 1 || y < 1 || x > world.WorldMaxX() || y > world.WorldMaxY()) return false;
    // Hexes count from 1, hence the subtraction: with a width of 20, column 20 is in sector 0 and
    // column 21 in sector 1. The stored sector must agree with the one worked out from the hex.
    if (file.objectives(k, 0) != (x - 1) / world.width || file.objectives(k, 1) != (y - 1) / world.height) return false;
  }
  return true;
}
