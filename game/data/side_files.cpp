/*
 * Reads and writes fixed-position records in binary files that stay open under fixed file numbers
 * between calls. The opening functions close their number before reusing it and must run before
 * the accessors, which otherwise return blanks or zeros and write nothing. Offsets count from 0
 * while the file calls count bytes from 1, hence the + 1 at each access. Bomb damage is located
 * through the map size, so that must be set before a hex is looked up.
 */
#include "game/data/side_files.h"

#include "game/data/game_state.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

uint8_t bomb_damage = 0;

namespace {

constexpr int kNameLength = 20;
constexpr int kWeatherFileNumber = 13;

}  // namespace

int64_t UnitNameOffset(int u) { return int64_t{kNameLength} * (u - 1); }

int64_t BombDamageOffset(int x, int y) {
  // Hexes of one column lie together: with map_max_y 99, hex (2, 5) is byte 2 x 100 + 5 = 205.
  if (scenario_type != 2) return int64_t{x} * (map_max_y + 1) + y;
  // A hex on the wrapped part of a window is the same world hex as in the window that holds it unwrapped.
  const int64_t world_x = WorldColumnOfWindowColumn(x);
  const int64_t world_y = WorldRowOfWindowRow(y);
  return world_x * (world_max_y + 1) + world_y;
}

void OpenUnitNameFile() {
  CloseFile(kUnitNameFileNumber);
  OpenFileForBinary(kUnitNameFileNumber, GamePath("\\unitnames.dat"));
}

std::string ReadUnitName(int16_t u) {
  if (u == 0) return {};
  std::string name(kNameLength, ' ');
  if (!IsFileNumberOpen(kUnitNameFileNumber) || u < 0) return name;
  return BinaryFileNumber(kUnitNameFileNumber).GetPaddedText(UnitNameOffset(u) + 1, kNameLength);
}

void WriteUnitName(int16_t u, const std::string& text) {
  if (u <= 0 || !IsFileNumberOpen(kUnitNameFileNumber)) return;
  const std::string record = (text + std::string(kNameLength, ' ')).substr(0, kNameLength);
  BinaryFileNumber(kUnitNameFileNumber).PutBytes(UnitNameOffset(u) + 1, record);
}

void ReadBombDamage(int16_t x, int16_t y) {
  // Cleared first, so a closed file or negative offset leaves 0, not the byte of the hex read
  // before.
  bomb_damage = 0;
  if (!IsFileNumberOpen(kBombDamageFileNumber)) return;
  const int64_t offset = BombDamageOffset(x, y);
  if (offset < 0) return;
  bomb_damage = BinaryFileNumber(kBombDamageFileNumber).GetByte(offset + 1);
}

void WriteBombDamage(int16_t x, int16_t y, uint8_t value) {
  if (!IsFileNumberOpen(kBombDamageFileNumber)) return;
  const int64_t offset = BombDamageOffset(x, y);
  if (offset < 0) return;
  BinaryFileNumber(kBombDamageFileNumber).PutByte(offset + 1, value);
}

std::string ReadBombDamageBytes(int64_t offset, int64_t count) {
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge length.
  if (!IsFileNumberOpen(kBombDamageFileNumber) || offset < 0 || count <= 0)
    return std::string(static_cast<size_t>(count > 0 ? count : 0), '\0');
  return BinaryFileNumber(kBombDamageFileNumber).GetBytes(offset + 1, count);
}

void WriteBombDamageBytes(int64_t offset, const std::string& bytes) {
  if (!IsFileNumberOpen(kBombDamageFileNumber) || offset < 0 || bytes.empty()) return;
  BinaryFileNumber(kBombDamageFileNumber).PutBytes(offset + 1, bytes);
}

void CreateBombDamageFile() {
  CloseFile(kBombDamageFileNumber);
  const std::string path = GamePath("\\bomb.dat");
  if (FileExists(path)) DeleteFile(path);
  OpenFileForBinary(kBombDamageFileNumber, path);
}

void CreateWeatherFile() {
  CloseFile(kWeatherFileNumber);
  const std::string path = GamePath("\\weather.dat");
  if (FileExists(path)) DeleteFile(path);
  OpenFileForBinary(kWeatherFileNumber, path);
  // Columns and rows both start at 0, so maxima of 49 and 29 give 50 x 30 = 1500 bytes.
  const int64_t hexes = (int64_t{map_max_x} + 1) * (int64_t{map_max_y} + 1);
  BinaryFileNumber(kWeatherFileNumber).PutBytes(1, std::string(static_cast<size_t>(hexes), '\0'));
}

void StartWindow::BombFile() { CreateBombDamageFile(); }

void StartWindow::BuildWeatherFile() { CreateWeatherFile(); }
