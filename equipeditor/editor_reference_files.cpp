/*
 * Reads the editor's small text files item by item and holds the tables and icon size that other
 * code consults. The readers return what they read and leave these globals untouched. An unusable
 * icon size or a negative move-mode count throws, while a short tool tip file is only reported in
 * the result.
 */
#include "equipeditor/editor_reference_files.h"

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

VbTable<std::string> eqp_class_names;
int16_t eqp_last_class_index = -1;
VbTable<int16_t> eqp_move_mode_uses_fuel;
int16_t eqp_icon_width = 60;
int16_t eqp_icon_height = 50;

std::string HexInfoPath() { return GamePath("\\data\\hex_info.txt"); }
std::string ClassNamesPath() { return GamePath("\\data\\classnames.txt"); }
std::string LabelToolTipsPath() { return GamePath("\\eqp_edit.txt"); }
std::string MoveModesPath() { return GamePath("\\data\\movemode.txt"); }

IconCellSize ReadIconCellSize(const std::string& path) {
  ItemReader file(path);
  // Five label and number pairs are read in sequence; only the last two, width and height, are
  // used, but the first three must be consumed to reach them.
  int values[5] = {};
  for (int& value : values) {
    file.ReadText();  // the value's label
    value = file.ReadNumber();
  }
  // The icon picker divides the sheet by the cell size, so a size below one pixel cannot stand.
  if (values[3] < 1 || values[4] < 1 || values[3] > 32767 || values[4] > 32767) {
    throw DataFileError(path, "the icon size " + PlainNumber(values[3]) + " by " + PlainNumber(values[4]) + " is not a size in pixels");
  }
  return {static_cast<int16_t>(values[3]), static_cast<int16_t>(values[4])};
}

// A name's position is its class number, so the order in the file matters.
std::vector<std::string> ReadClassNames(const std::string& path) {
  ItemReader file(path);
  std::vector<std::string> names;
  while (!file.AtEnd()) names.push_back(file.ReadText());
  return names;
}

LabelToolTips ReadLabelToolTips(const std::string& path) {
  ItemReader file(path);
  LabelToolTips read;
  // Stops at the expected count, so further items are ignored; a shorter file keeps the tips read
  // so far.
  while (static_cast<int>(read.tips.size()) < kLabelToolTipCount) {
    if (file.AtEnd()) {
      // Str puts a blank before a number that is not negative, so the texts before it end without
      // one.
      read.fault = path + ": ends after" + Str(read.tips.size()) + " of its" + Str(kLabelToolTipCount) +
                   " tool tips; the labels after them have none.";
      break;
    }
    read.tips.push_back(file.ReadText());
  }
  return read;
}

MoveModes ReadMoveModes(const std::string& path) {
  ItemReader file(path);
  file.ReadText();  // the file's label
  const int count = file.ReadNumber();
  // Without this test the loop would simply not run, and the file would pass for one with no
  // modes.
  if (count < 0) throw DataFileError(path, "the move-mode count " + PlainNumber(count) + " is below 0");
  MoveModes modes;
  for (int m = 0; m < count; ++m) {
    // Read only to move past it; names and fuel flags are appended together, so one index serves
    // both.
    file.ReadText();  // the mode's number, which its position already gives
    modes.names.push_back(file.ReadText());
    modes.uses_fuel.push_back(ClampToInt16(file.ReadNumber()));
  }
  return modes;
}

std::string MoveModesShortOfRules(const std::string& path, int count) {
  if (count >= kRulesMoveModeCount) return "";
  const int last = kRulesMoveModeCount - 1;
  // Modes count from 0, so the first one without a name is number count; when that is also the
  // last, the singular is used.
  const std::string unnamed =
      count == last ? "mode " + PlainNumber(last) : "modes " + PlainNumber(count) + " to " + PlainNumber(last);
  return path + " holds " + PlainNumber(count) + (count == 1 ? " move mode" : " move modes") +
         ", while the game's rules move units of " + PlainNumber(kRulesMoveModeCount) + " modes, 0 to " +
         PlainNumber(last) + ": the game does not start with such a file, and a record of " + unnamed +
         " shows no move mode here.";
}

// A mode outside the loaded table gives 0 instead of indexing past its end.
int16_t MoveModeUsesFuel(int m) {
  if (m < 0 || m > eqp_move_mode_uses_fuel.Upper()) return 0;
  return eqp_move_mode_uses_fuel(m);
}
