/*
 * Sets the pixel sizes that map drawing is laid out by, first from built-in defaults and then from
 * the text file, value by value in a fixed order. A fault at the third value therefore leaves the
 * first two from the file and the other three at their defaults. The steps are worked out last,
 * from whichever sizes stand.
 */
#include "game/data/hex_info_file.h"

#include <exception>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

int32_t hex_width = 0;
int32_t hex_height = 0;
int32_t hex_top_edge = 0;
int32_t icon_width = 0;
int32_t icon_height = 0;
int32_t column_step = 0;
int32_t row_step = 0;

std::string ReadHexInfoFile() {
  int32_t* const values[] = {&hex_width, &hex_height, &hex_top_edge, &icon_width, &icon_height};
  const int32_t defaults[] = {60, 50, 30, 60, 50};
  for (int i = 0; i < 5; ++i) *values[i] = defaults[i];

  std::string fault;
  const std::string path = GamePath("\\data\\hex_info.txt");
  if (FileExists(path)) {
    try {
      ItemReader reader(path);
      for (int i = 0; i < 5; ++i) {
        reader.ReadText();  // the label
        const int value = reader.ReadNumber();
        // A cell must have a size: a zero or negative one would divide and draw nothing.
        if (value <= 0 || value > 10000)
          throw DataFileError(path, "value " + std::to_string(i + 1) + " is " + std::to_string(value) +
                                        ", not a size in pixels");
        *values[i] = value;
      }
    } catch (const std::exception& error) {
      fault = std::string(error.what()) + " The default hex sizes are used for what could not be read.";
    }
  }
  // With the defaults this is 30 + (60 - 30) / 2 = 45 pixels; an odd difference loses its half
  // pixel.
  column_step = hex_top_edge + static_cast<int32_t>(Int((hex_width - hex_top_edge) / 2.0));
  row_step = hex_height;
  return fault;
}
