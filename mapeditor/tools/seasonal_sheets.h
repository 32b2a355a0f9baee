#pragma once
// The six seasonal and highlight variants of a tile sheet, derived from the normal sheet by fixed
// colour rules that work per pixel and per exact colour.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mapeditor/tools/pixel_buffer.h"

// A shade table: for each channel value 0..255 the value it becomes.
using ShadeTable = std::array<int32_t, 256>;

// The dark table (three quarters, rounded down) and the bright table (two and a quarter, at most 255).
struct ShadeTables {
  ShadeTable dark{};    // entry(255) = 191
  ShadeTable bright{};  // entry(113) = 254, 255 from 114 up
};

// The global pair that the main window's file-based form of the command reads.
extern ShadeTable dark_shade_table;
extern ShadeTable bright_shade_table;

// Builds a fresh pair of shade tables, dark first, each entry clamped with `clamp`.
ShadeTables MakeShadeTables(const std::function<void(int32_t&)>& clamp = ClampToByte);
// Fills the global pair `dark_shade_table` and `bright_shade_table`, dark first.
void BuildShadeTables();

// The colour (0x00BBGGRR) that the winter sheet turns white: red 195, green 195, blue 119.
inline constexpr int32_t kWinterColour = RGB(195, 195, 119);
// The seven colours of open ground that the mud sheet darkens twice, in the order they are tested.
inline constexpr std::array<int32_t, 7> kMudColours = {
    RGB(179, 179, 115), RGB(239, 219, 127), RGB(227, 199, 119), RGB(207, 207, 119),
    RGB(223, 219, 123), RGB(219, 191, 111), RGB(239, 235, 163)};

// Every channel of every pixel through the dark table (the unhighlighted sheets).
void DarkenEveryPixel(PixelBuffer& pixels, const ShadeTables& tables);
// Green and blue of every pixel set to 0, red kept (the red hex sheet).
void KeepRedOnly(PixelBuffer& pixels, const ShadeTables& tables);
// Pixels of exactly the winter colour through the bright table, all others kept (the winter sheet).
void WhitenWinterColour(PixelBuffer& pixels, const ShadeTables& tables);
// Pixels of exactly one of the mud colours through the dark table twice, all others kept (the mud sheet).
void DarkenMudColours(PixelBuffer& pixels, const ShadeTables& tables);

// One variant: the suffix of its file name, whether it starts from the previous variant's result
// (otherwise from the normal sheet), and its rule.
struct SeasonalVariant {
  const char* suffix;                                  // "d", "r", "wl", "wd", "ml" or "md"
  bool from_previous;                                  // the unhighlighted winter and mud sheets
  void (*rule)(PixelBuffer&, const ShadeTables&);      // what it does to the pixels
};
// The six variants in the order they are made and written: d, r, wl, wd, ml, md.
const std::array<SeasonalVariant, 6>& SeasonalVariants();

// Makes the six variants in order and hands each to `write` with its variant; stops at the first
// `write` that returns false. A variant that starts afresh has `read_light` put the normal sheet into
// `work`; the others start from what the previous one left there, as `work` holds the last variant
// made at the end.
bool DeriveSeasonalVariants(const std::function<void(PixelBuffer&)>& read_light, const ShadeTables& tables,
                            PixelBuffer& work,
                            const std::function<bool(const SeasonalVariant&, const PixelBuffer&)>& write);

// The names of the six variants' files for the normal sheet at `picture_path`: its name less its
// extension and the one letter before it ("mapl.bmp" gives ".../mapd.bmp" ...), in variant order;
// empty when the name has no letter before its extension.
std::vector<std::string> SeasonalOutputPaths(const std::string& picture_path);
