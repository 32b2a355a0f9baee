// The turn-start snapshot and the two procedures of the main map window that write it.

#include "game/turns/turn_snapshot.h"

#include <cstdint>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/save_window.h"
#include "game/data/tables.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

// Bytes a hex takes: two 16-bit stack heads and two control bytes.
constexpr std::size_t kHexBytes = 6;

// Low byte first. The cast to unsigned keeps a negative value's bits for the shift: -2 is 0xFFFE
// and goes out as FE FF.
void PutWord(std::string& bytes, int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  bytes.push_back(static_cast<char>(bits & 0xFF));
  bytes.push_back(static_cast<char>(bits >> 8));
}

// Reads the word at `at` and moves `at` past it. It checks no bounds, so the caller must have
// checked the size. The bytes pass through uint8_t so that one of 0x80 or more does not
// sign-extend into the other half.
int16_t GetWord(const std::string& bytes, std::size_t& at) {
  const auto low = static_cast<uint8_t>(bytes[at]), high = static_cast<uint8_t>(bytes[at + 1]);
  at += 2;
  return static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
}

// The map bounds are the highest indexes, not counts: 9 and 4 give 10 * 5 = 50 hexes. A negative
// bound counts as no hexes.
std::size_t HexCount() {
  if (map_max_x < 0 || map_max_y < 0) return 0;
  return static_cast<std::size_t>(map_max_x + 1) * static_cast<std::size_t>(map_max_y + 1);
}

// Units count from 1, so row 0 is not stored; fields count from 0, hence the + 1.
std::size_t UnitBytes() {
  return unit_count < 1 ? 0 : static_cast<std::size_t>(unit_count) * static_cast<std::size_t>(unit_field_max + 1) * 2;
}

}  // namespace

// Must agree with the loops of TurnSnapshotBytes and ApplyTurnSnapshot: a field added to one
// belongs in all three.
std::size_t TurnSnapshotSize() { return HexCount() * kHexBytes + UnitBytes(); }

std::string TurnSnapshotBytes() {
  std::string bytes;
  bytes.reserve(TurnSnapshotSize());
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      PutWord(bytes, ground_stack(x, y));
      PutWord(bytes, air_stack(x, y));
      bytes.push_back(static_cast<char>(control_map(x, y, 0)));
      bytes.push_back(static_cast<char>(control_map(x, y, 1)));
    }
  for (int u = 1; u <= unit_count; ++u)
    for (int f = 0; f <= unit_field_max; ++f) PutWord(bytes, unit_table(u, f));
  return bytes;
}

void ApplyTurnSnapshot(const std::string& path, const std::string& bytes) {
  // Checked before the first write to the tables, as GetWord would read past the end. Extra bytes
  // are ignored.
  if (bytes.size() < TurnSnapshotSize())
    throw DataFileError(path, std::to_string(bytes.size()) + " bytes, where the map's hexes and the units take " +
                                  std::to_string(TurnSnapshotSize()));
  std::size_t at = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      ground_stack.Cell(x, y) = GetWord(bytes, at);
      air_stack(x, y) = GetWord(bytes, at);
      control_map.Cell(x, y, 0) = static_cast<uint8_t>(bytes[at++]);
      control_map.Cell(x, y, 1) = static_cast<uint8_t>(bytes[at++]);
    }
  for (int u = 1; u <= unit_count; ++u)
    for (int f = 0; f <= unit_field_max; ++f) unit_table(u, f) = GetWord(bytes, at);
}

void MainMapWindow::Savestart() {
  try {
    // Removed first, so that a failed write leaves no earlier snapshot for SaveEnd to read.
    if (FileExists(pbem_file)) DeleteFile(pbem_file);
    SaveFileAtomically(pbem_file, TurnSnapshotBytes());
  } catch (const DataFileError& error) {
    MsgBox(error.what());
  }
}

void MainMapWindow::SaveEnd() {
  const std::string temporary = GamePath("\\temp.sav");
  try {
    // The snapshot is read and checked whole before anything changes, so a short one loses nothing.
    const std::string snapshot = ReadWholeFile(pbem_file);
    // Called only for the exception it throws on a short snapshot.
    if (snapshot.size() < TurnSnapshotSize()) ApplyTurnSnapshot(pbem_file, snapshot);
    if (!SaveRunningGame(temporary)) return;
    const std::string saved = ReadWholeFile(temporary);
    // The turn's end is already held in `saved`, so the tables can go back to its start.
    ApplyTurnSnapshot(pbem_file, snapshot);
    SaveFileAtomically(pbem_file, saved + snapshot.substr(0, TurnSnapshotSize()));
    DeleteFile(temporary);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
  }
}
