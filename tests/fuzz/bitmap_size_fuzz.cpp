// The header of a tile sheet under any bytes, as the hex outline toggle reads it to count the sheet's
// tile rows: either both sizes are read, or the sheet is refused naming it, with no row counted.

#include <string>

#include "game/data/game_state.h"
#include "game/mapview/hex_geometry.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("bmp/mapl.bmp", data, size);
  const std::string fault = ReadBitmapSize(path);
  if (!fault.empty()) {
    RequireNamesFile(fault, path);
    if (dialog_kind != 0 || bitmap_width != 0 || bitmap_height != 0) StopFuzzing("A refused sheet counted rows.");
  }
  return 0;
}
