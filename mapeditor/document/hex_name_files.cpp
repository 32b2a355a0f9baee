#include "mapeditor/document/hex_name_files.h"

#include <string>

#include "mapeditor/document/map_document.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

// Sets an empty path to the program folder's file named after the map with `extension`, deleting a
// file of that name; a path already set is kept as it is.
void SetFreshPath(std::string& path, const std::string& extension) {
  if (!path.empty()) return;
  path = GamePath("\\" + WithoutLastCharacters(map_file_name, 3) + extension);
  DeleteFile(path);
}

}  // namespace

void CreateHexNameFiles() {
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  try {
    SetFreshPath(hex_names_ndx_path, "ndx");
    OpenFileForBinary(kHexNameIndexFileNumber, hex_names_ndx_path);
    const int64_t hexes = (static_cast<int64_t>(ed_map_max_x) + 1) * (static_cast<int64_t>(ed_map_max_y) + 1);
    BinaryFileNumber(kHexNameIndexFileNumber).PutBytes(1, std::string(static_cast<size_t>(4 * hexes), '\0'));
    SetFreshPath(hex_names_str_path, "str");
    OpenFileForBinary(kHexNameFileNumber, hex_names_str_path);
  } catch (const DataFileError& error) {
    MsgBox(std::string(error.what()) + " The map's hex names cannot be kept.", vbOKOnly);
  }
}
