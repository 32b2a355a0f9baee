#pragma once
// The reference files the record editor window reads at start-up: the icon cell size from the hex
// geometry file, the class names, the tool tips of the field labels and the move modes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/vb_table.h"

// Entry c (0..eqp_last_class_index) = name of class c, as the class names file lists them.
extern VbTable<std::string> eqp_class_names;
// Highest class number with a name (-1 when the class names file gave none).
extern int16_t eqp_last_class_index;
// Entry m (0..M - 1) = 1 when move mode m uses fuel, 0 when it does not.
extern VbTable<int16_t> eqp_move_mode_uses_fuel;
// Size of an icon cell of the icon sheet, in pixels (60 by 50 unless the hex geometry file says).
extern int16_t eqp_icon_width;
extern int16_t eqp_icon_height;

// Number of field labels that take their tool tips from the tool-tip file (the Name and fields 1..30).
inline constexpr int kLabelToolTipCount = 31;

// "\data\hex_info.txt", "\data\classnames.txt", "\eqp_edit.txt" and "\data\movemode.txt" below the
// program folder.
std::string HexInfoPath();
std::string ClassNamesPath();
std::string LabelToolTipsPath();
std::string MoveModesPath();

// Icon cell width and height.
struct IconCellSize {
  int16_t width = 60;   // pixels across
  int16_t height = 50;  // pixels down
};
// Reads the fourth and fifth values of the hex geometry file's five (label, value) pairs. A file that
// ends early, holds text where a value belongs or gives a size below 1 throws DataFileError.
IconCellSize ReadIconCellSize(const std::string& path);
// Reads every item of the class names file; item c names class c.
std::vector<std::string> ReadClassNames(const std::string& path);
// The tool tips of the labels of boxes 0..30, and what was wrong with their file.
struct LabelToolTips {
  std::vector<std::string> tips;  // tip i for the label of box i; fewer when the file ends early
  std::string fault;              // "" when the file held all 31
};
// Reads the 31 tool tips; a file that ends early keeps what it gave and says so in `fault`.
LabelToolTips ReadLabelToolTips(const std::string& path);
// The move modes: row m's name and whether it uses fuel.
struct MoveModes {
  std::vector<std::string> names;   // name of mode m
  std::vector<int16_t> uses_fuel;   // 1 when mode m uses fuel (the file's flag as it stands)
};
// Reads the move-mode file: a label item, the count M, then per mode a number (not used), the name
// and the uses-fuel flag. A negative count or a file ending early throws DataFileError.
MoveModes ReadMoveModes(const std::string& path);
// Number of move modes the game's rules move units of, 0 to 9 (rail the highest): the game does not
// start with a move-mode file of fewer.
inline constexpr int kRulesMoveModeCount = 10;
// What a move-mode file of `count` modes at `path` lacks for the game's rules, in a message that names
// it and the modes a record shows without a name; "" when it lists every mode the rules move units of.
std::string MoveModesShortOfRules(const std::string& path, int count);
// The uses-fuel flag of move mode m; 0 for a mode the move-mode file does not list.
int16_t MoveModeUsesFuel(int m);
