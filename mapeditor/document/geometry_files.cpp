/*
 * Loads the hex cell size and the flag position from two small text files into the editor's shared
 * geometry. Both readers set the defaults first, so a missing file leaves those in force and
 * returns an empty string. Otherwise the numbers are read in file order and checked before they
 * are stored. A std::exception raised on the way becomes the returned message instead of reaching
 * the caller.
 */
#include "mapeditor/document/geometry_files.h"

#include <exception>

#include "mapeditor/document/hex_geometry.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

constexpr int kDefaultWidth = 60, kDefaultHeight = 50, kDefaultTopEdge = 30;
constexpr int kLargestCell = 1000;  // far beyond any tile sheet, and safe for 16-bit pixel sums

// The number at the start of the next item, 0 when it holds none (the way the editor reads sizes).
long long LeadingNumber(ItemReader& reader) { return RoundHalfEven(Val(reader.ReadText())); }

}  // namespace

std::string ReadEditorHexInfo() {
  SetHexGeometry(kDefaultWidth, kDefaultHeight, kDefaultTopEdge);
  const std::string path = GamePath("\\data\\hex_info.txt");
  if (!FileExists(path)) return {};
  try {
    ItemReader reader(path);
    long long values[3] = {};
    const char* const names[3] = {"hex width", "hex height", "hex top edge"};
    for (int i = 0; i < 3; ++i) {
      reader.ReadText();  // the label
      values[i] = LeadingNumber(reader);
    }
    const long long width = values[0], height = values[1], top_edge = values[2];
    // Tested while still long long, before the sums and the casts to int below.
    for (int i = 0; i < 3; ++i)
      if (values[i] > kLargestCell)
        throw DataFileError(path, std::string("the ") + names[i] + " is " + std::to_string(values[i]) +
                                      ", more than " + std::to_string(kLargestCell) + " pixels");
    // Hexes are found by dividing by the steps, so each must be at least one pixel.
    if (width < 1 || height < 1)
      throw DataFileError(path, "a hex of " + std::to_string(width) + " by " + std::to_string(height) +
                                    " pixels has no size");
    if (top_edge < 0 || top_edge > width)
      throw DataFileError(path, "the hex top edge is " + std::to_string(top_edge) +
                                    ", outside the hex width of " + std::to_string(width));
    // This sum is the distance between columns: 60 and 30 give 30 + 15 = 45. A width of 1 with top
    // edge 0 passes the earlier tests, yet Int(0.5) is 0, so it is refused here.
    if (top_edge + Int((width - top_edge) / 2.0) < 1)
      throw DataFileError(path, "a hex " + std::to_string(width) + " pixels wide with a top edge of " +
                                    std::to_string(top_edge) + " gives columns no width apart");
    SetHexGeometry(static_cast<int>(width), static_cast<int>(height), static_cast<int>(top_edge));
  } catch (const std::exception& error) {
    SetHexGeometry(kDefaultWidth, kDefaultHeight, kDefaultTopEdge);
    // The sizes are spelled out in the text, so they must change together with kDefaultWidth and
    // kDefaultHeight.
    return AsSentence(error.what()) + " The map editor uses hexes of 60 by 50 pixels.";
  }
  return {};
}

std::string ReadFlagOffsets() {
  ed_flag_offset_x = 20;
  ed_flag_offset_y = 30;
  const std::string path = GamePath("\\flags.xy");
  if (!FileExists(path)) return {};
  try {
    ItemReader reader(path);
    const long long x = LeadingNumber(reader);
    const long long y = LeadingNumber(reader);
    // Checked before narrowing to uint8_t, where 256 would wrap to 0.
    if (x < 0 || x > 255 || y < 0 || y > 255)
      throw DataFileError(path, "the flag offsets " + std::to_string(x) + ", " + std::to_string(y) +
                                    " are not within 0 to 255");
    // Both offsets are stored only after both pass, so the handler below has no defaults to
    // restore.
    ed_flag_offset_x = static_cast<uint8_t>(x);
    ed_flag_offset_y = static_cast<uint8_t>(y);
  } catch (const std::exception& error) {
    return AsSentence(error.what()) + " Flags are drawn at 20, 30 inside a hex.";
  }
  return {};
}
