/*
 * Derives six recoloured variants from one normal tile sheet by passing pixel bytes through two
 * lookup tables or clearing channels. The tables come first, because the rules take them ready
 * made; DeriveSeasonalVariants then walks the variant list, running each rule on one shared work
 * buffer and handing the result to the caller's write function. Some variants build on what the
 * one before left in that buffer, so the order of the list matters.
 */
#include "mapeditor/tools/seasonal_sheets.h"

#include <cmath>
#include <filesystem>

ShadeTable dark_shade_table{};
ShadeTable bright_shade_table{};

namespace {

// The single-precision channel value times the factor, rounded down (the products are exact).
int32_t Shaded(int value, double factor) {
  // 255 at 0.75 is 191.25 and gives 191; 114 at 2.25 is 256.5 and gives 256, which is why the
  // caller clamps each entry afterwards.
  return static_cast<int32_t>(std::floor(static_cast<double>(static_cast<float>(value)) * factor));
}

// A shade table as bytes, the form the passes look up (its entries are 0..255 already).
std::array<uint8_t, 256> AsBytes(const ShadeTable& table) {
  std::array<uint8_t, 256> bytes;
  // The cast would wrap an entry of 256 to 0, so the tables must have been clamped before they get
  // here.
  for (size_t v = 0; v < bytes.size(); ++v) bytes[v] = static_cast<uint8_t>(table[v]);
  return bytes;
}

// The three colour bytes of a pixel through a table.
void ThroughTable(const std::array<uint8_t, 256>& table, uint8_t& red, uint8_t& green, uint8_t& blue) {
  red = table[red];
  green = table[green];
  blue = table[blue];
}

}  // namespace

ShadeTables MakeShadeTables(const std::function<void(int32_t&)>& clamp) {
  ShadeTables tables;
  for (int v = 0; v < 256; ++v) {
    tables.dark[v] = Shaded(v, 0.75);
    clamp(tables.dark[v]);
  }
  for (int v = 0; v < 256; ++v) {
    tables.bright[v] = Shaded(v, 2.25);
    clamp(tables.bright[v]);
  }
  return tables;
}

void BuildShadeTables() {
  const ShadeTables tables = MakeShadeTables(ClampToByte);
  dark_shade_table = tables.dark;
  bright_shade_table = tables.bright;
}

void DarkenEveryPixel(PixelBuffer& pixels, const ShadeTables& tables) {
  const auto dark = AsBytes(tables.dark);
  ForEachPixelColour(pixels, [&dark](uint8_t& red, uint8_t& green, uint8_t& blue) {
    ThroughTable(dark, red, green, blue);
  });
}

void KeepRedOnly(PixelBuffer& pixels, const ShadeTables&) {
  ForEachPixelColour(pixels, [](uint8_t&, uint8_t& green, uint8_t& blue) { green = blue = 0; });
}

void WhitenWinterColour(PixelBuffer& pixels, const ShadeTables& tables) {
  const auto bright = AsBytes(tables.bright);
  ForEachPixelColour(pixels, [&bright](uint8_t& red, uint8_t& green, uint8_t& blue) {
    // 195 becomes 438 and 119 becomes 267 before clamping, so all three channels end at 255.
    if (RGB(red, green, blue) == kWinterColour) ThroughTable(bright, red, green, blue);
  });
}

void DarkenMudColours(PixelBuffer& pixels, const ShadeTables& tables) {
  const auto dark = AsBytes(tables.dark);
  // Most pixels are no mud colour: their red alone says so, before the seven colours are compared.
  std::array<bool, 256> mud_red{};
  // Red 239 belongs to two of the mud colours, and other colours may share a mud red, so a hit
  // here only lets the full comparison go ahead.
  for (const int32_t mud : kMudColours) mud_red[RedOf(mud)] = true;
  ForEachPixelColour(pixels, [&](uint8_t& red, uint8_t& green, uint8_t& blue) {
    if (!mud_red[red]) return;
    const int32_t colour = RGB(red, green, blue);
    for (const int32_t mud : kMudColours) {
      if (colour != mud) continue;
      // The second pass looks up the result of the first, rounding down each time: 179 becomes
      // 134, then 100.
      ThroughTable(dark, red, green, blue);
      ThroughTable(dark, red, green, blue);
      break;  // a darkened pixel is none of the mud colours
    }
  });
}

// The entries marked true must directly follow their source: "wd" darkens the result of "wl", and
// "md" that of "ml".
const std::array<SeasonalVariant, 6>& SeasonalVariants() {
  static const std::array<SeasonalVariant, 6> variants = {{
      {"d", false, DarkenEveryPixel},
      {"r", false, KeepRedOnly},
      {"wl", false, WhitenWinterColour},
      {"wd", true, DarkenEveryPixel},
      {"ml", false, DarkenMudColours},
      {"md", true, DarkenEveryPixel},
  }};
  return variants;
}

bool DeriveSeasonalVariants(const std::function<void(PixelBuffer&)>& read_light, const ShadeTables& tables,
                            PixelBuffer& work,
                            const std::function<bool(const SeasonalVariant&, const PixelBuffer&)>& write) {
  for (const SeasonalVariant& variant : SeasonalVariants()) {
    // Skipping the read leaves the previous variant in the work buffer, so the write function
    // receives it as const and a stop at "wl" also means no "wd".
    if (!variant.from_previous) read_light(work);
    variant.rule(work, tables);
    if (!write(variant, work)) return false;
  }
  return true;
}

std::vector<std::string> SeasonalOutputPaths(const std::string& picture_path) {
  const std::filesystem::path path(picture_path);
  std::string stem = path.stem().string();
  // pop_back on an empty string is undefined, hence the early return. "mapl" becomes "map" and
  // then "mapd.bmp"; a bare "l.bmp" gives "d.bmp".
  if (stem.empty()) return {};
  stem.pop_back();  // the normal sheet's own letter ("l")
  std::vector<std::string> outputs;
  for (const SeasonalVariant& variant : SeasonalVariants())
    outputs.push_back((path.parent_path() / (stem + variant.suffix + ".bmp")).string());
  return outputs;
}
