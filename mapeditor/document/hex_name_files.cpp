#include "mapeditor/document/hex_name_files.h"

#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

// Sets an empty path to the program folder's file named after the map with `extension`; true when
// the path was formed here (its old file is then replaced), false when it was set already.
bool FormPath(std::string& path, const std::string& extension) {
  if (!path.empty()) return false;
  path = GamePath("\\" + WithoutLastCharacters(map_file_name, 3) + extension);
  return true;
}

// The 1-based position of the hex's entry in the index.
int64_t EntryPosition(int16_t x, int16_t y) {
  return 4 * (static_cast<int64_t>(y) * (ed_map_max_x + 1) + x) + 1;
}

// The name files are open and the hex lies on the map (a hex picked on a larger map that is no
// longer open has no entry).
bool NamesReachable(int16_t x, int16_t y) {
  return HexOnMap(x, y) && IsFileNumberOpen(kHexNameIndexFileNumber) && IsFileNumberOpen(kHexNameFileNumber);
}

}  // namespace

void CreateHexNameFiles() {
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  try {
    FormPath(hex_names_ndx_path, "ndx");
    const int64_t hexes = (static_cast<int64_t>(ed_map_max_x) + 1) * (static_cast<int64_t>(ed_map_max_y) + 1);
    SaveFileAtomically(hex_names_ndx_path, std::string(static_cast<size_t>(4 * hexes), '\0'));
    if (FormPath(hex_names_str_path, "str")) SaveFileAtomically(hex_names_str_path, "");
    OpenHexNameFiles();
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()) + " The map's hex names cannot be kept.", vbOKOnly);
  }
}

void OpenHexNameFiles() {
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  OpenFileForBinary(kHexNameIndexFileNumber, hex_names_ndx_path);
  OpenFileForBinary(kHexNameFileNumber, hex_names_str_path);
}

std::string ReadHexName(int16_t x, int16_t y) {
  if (!NamesReachable(x, y)) return "";
  const int32_t entry = BinaryFileNumber(kHexNameIndexFileNumber).GetInt32(EntryPosition(x, y));
  if (entry < 1) return "";
  return BinaryFileNumber(kHexNameFileNumber).GetBytes(entry, kHexNameLength);
}

void WriteHexName(int16_t x, int16_t y, const std::string& text) {
  if (!NamesReachable(x, y)) return;
  BinaryFile& index = BinaryFileNumber(kHexNameIndexFileNumber);
  BinaryFile& names = BinaryFileNumber(kHexNameFileNumber);
  if (text.empty()) {
    index.PutInt32(EntryPosition(x, y), 0);
    return;
  }
  int32_t entry = index.GetInt32(EntryPosition(x, y));
  // A hex without a name (an entry below 1 in a damaged index too) gets a new record at the end.
  if (entry < 1) entry = static_cast<int32_t>(names.Length() + 1);
  index.PutInt32(EntryPosition(x, y), entry);
  names.PutFixedText(entry, text, kHexNameLength);
}
