/*
 * Holds the tools' shared modes and marks, initially off or empty.
 */
#include "mapeditor/tools/bitmap_utility_state.h"

int16_t bitmap_convert_on = 0;
int16_t bitmap_map_edit_on = 0;
int16_t replace_colour_on = 0;
std::vector<uint8_t> new_colour;
ConvertedPixels pixel_converted;
