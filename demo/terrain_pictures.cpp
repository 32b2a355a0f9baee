#include "demo/terrain_pictures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <utility>

namespace {

constexpr int kCellWidth = 60;
constexpr int kCellHeight = 50;
constexpr int kTopEdge = 30;

// The colour every clear tile is mostly made of; the winter sheet turns exactly this colour white.
constexpr uint32_t kWinterColour = Rgb(195, 195, 119);
// Colours of open ground that the mud sheet darkens (the map editor's mud colours).
constexpr uint32_t kMudColours[] = {Rgb(179, 179, 115), Rgb(239, 219, 127), Rgb(227, 199, 119),
                                    Rgb(207, 207, 119), Rgb(223, 219, 123), Rgb(219, 191, 111),
                                    Rgb(239, 235, 163)};

// Midpoint of the hex side toward direction d (1 south-east, 2 south, ... 6 north-east), cell-relative.
CanvasPoint SideMidpoint(int direction) {
  const double inset = (kCellWidth - kTopEdge) / 2.0;
  switch (direction) {
    case 1: return {kCellWidth - inset / 2, kCellHeight * 0.75};
    case 2: return {kCellWidth / 2.0, kCellHeight - 0.5};
    case 3: return {inset / 2, kCellHeight * 0.75};
    case 4: return {inset / 2, kCellHeight * 0.25};
    case 5: return {kCellWidth / 2.0, 0.5};
    default: return {kCellWidth - inset / 2, kCellHeight * 0.25};
  }
}

// Whether pixel (x, y) of a cell belongs to its hex. The cells of neighbouring hexes overlap; a pixel
// whose middle lies on the edge two hexes share belongs to the hex on its right alone, so that every
// pixel of a map belongs to one hex and a hex drawn again over its neighbours leaves the picture that
// drawing the whole map gives. Worked in whole numbers at twice the scale, where the edges are exact.
bool HexPixel(int x, int y) {
  if (y < 0 || y >= kCellHeight) return false;
  const int dx = 2 * x + 1 - kCellWidth, dy = std::abs(2 * y + 1 - kCellHeight);
  const int reach = std::abs(dx) * kCellHeight + (kCellWidth - kTopEdge) * dy, edge = kCellWidth * kCellHeight;
  return dx > 0 ? reach < edge : reach <= edge;
}

bool InsideHex(double x, double y) {
  const double inset = (kCellWidth - kTopEdge) / 2.0;
  const double dy = std::abs(y - kCellHeight / 2.0);
  const double half_width = kCellWidth / 2.0 - inset * dy / (kCellHeight / 2.0);
  return std::abs(x - kCellWidth / 2.0) <= half_width && y >= 0 && y < kCellHeight;
}

// The ground texture of one terrain kind at a cell-relative pixel.
uint32_t GroundColour(int kind, int variant, double x, double y, int seed) {
  const double n = TextureNoise(x, y, seed);
  const double fine = TextureNoise(x * 3, y * 3, seed + 7);
  switch (kind) {
    case 0:   // sea
    case 16:  // shallows
    {
      const uint32_t base = kind == 0 ? Rgb(46, 92, 146) : Rgb(84, 140, 176);
      const double wave = std::sin((y + 4 * n) * 0.9 + variant) > 0.93 ? 0.25 : 0.0;
      return Shade(base, (n - 0.5) * 0.18 + wave);
    }
    case 13:  // desert
      return n > 0.55 ? kMudColours[6] : kMudColours[1];
    case 15:  // beach
      return fine > 0.6 ? kMudColours[6] : Rgb(226, 212, 160);
    case 7:   // swamp
      return fine > 0.72 ? Rgb(70, 110, 140) : Shade(Rgb(104, 128, 84), (n - 0.5) * 0.3);
    case 3:   // mountain
    case 17:  // rough
      return Shade(kind == 3 ? Rgb(140, 122, 100) : Rgb(168, 156, 112), (n - 0.5) * 0.35);
    case 5: case 14: case 18: case 9:  // built-up ground
      return Shade(Rgb(150, 146, 132), (fine - 0.5) * 0.2);
    default: {  // clear ground and what grows on it: the winter and mud colours, in calm patches
      if (fine > 0.82) return kMudColours[variant % 2 == 0 ? 0 : 3];
      if (n > 0.68) return kMudColours[4 + variant % 2];
      return kWinterColour;
    }
  }
}

void DrawTrees(DemoPicture& cell, int seed, double density, uint32_t colour) {
  for (int i = 0; i < 40; ++i) {
    const double x = 6 + 48 * TextureNoise(i * 13.0, seed, seed + i);
    const double y = 5 + 40 * TextureNoise(seed, i * 17.0, seed + 2 * i);
    if (!InsideHex(x, y) || TextureNoise(x * 2, y * 2, seed) > density) continue;
    cell.FillEllipse(x + 1, y + 1, 3.6, 3.2, Shade(colour, -0.45));
    cell.FillEllipse(x, y, 3.4, 3.0, Shade(colour, (TextureNoise(x, y, 3) - 0.5) * 0.3));
  }
}

void DrawHouses(DemoPicture& cell, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    const int x = 10 + static_cast<int>(36 * TextureNoise(i * 11.0, seed, 5 + i));
    const int y = 8 + static_cast<int>(30 * TextureNoise(seed, i * 7.0, 9 + i));
    if (!InsideHex(x, y) || !InsideHex(x + 8, y + 7)) continue;
    cell.FillRect(x + 1, y + 1, 8, 7, Rgb(80, 72, 66));
    cell.FillRect(x, y, 8, 7, i % 3 == 0 ? Rgb(176, 96, 74) : Rgb(196, 188, 170));
    cell.FillRect(x, y, 8, 2, Rgb(132, 70, 56));
  }
}

void DrawFeatureLines(DemoPicture& cell, int bits, uint32_t colour, double pen) {
  for (int d = 1; d <= 6; ++d)
    if (bits & (1 << (d - 1))) {
      const auto [x, y] = SideMidpoint(d);
      cell.Line(kCellWidth / 2.0, kCellHeight / 2.0, x, y, colour, pen);
    }
}

void DrawRails(DemoPicture& cell, int bits) {
  for (int d = 1; d <= 6; ++d)
    if (bits & (1 << (d - 1))) {
      const auto [x, y] = SideMidpoint(d);
      const double cx = kCellWidth / 2.0, cy = kCellHeight / 2.0;
      for (int t = 1; t <= 5; ++t) {  // sleepers across the line
        const double f = t / 6.0, px = cx + (x - cx) * f, py = cy + (y - cy) * f;
        const double len = std::hypot(x - cx, y - cy), nx = -(y - cy) / len * 3, ny = (x - cx) / len * 3;
        cell.Line(px - nx, py - ny, px + nx, py + ny, Rgb(96, 78, 60), 1.2);
      }
      cell.Line(cx, cy, x, y, Rgb(52, 50, 56), 1.6);
    }
}

DemoPicture DrawTile(const DemoTile& tile, int index) {
  DemoPicture cell(kCellWidth, kCellHeight);
  const int seed = 31 * index + 7 * tile.variant;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      if (HexPixel(x, y)) {
        uint32_t colour = GroundColour(tile.kind, tile.variant, x, y, tile.kind * 5 + tile.variant);
        for (int d = 1; d <= 6; ++d)  // sea along the coast sides
          if (tile.coast & (1 << (d - 1))) {
            const auto [mx, my] = SideMidpoint(d);
            if (std::hypot(x - mx, y - my) < 15 + 4 * TextureNoise(x, y, seed)) colour = GroundColour(0, 0, x, y, 1);
          }
        cell.SetPixel(x, y, colour);
      }
  switch (tile.kind) {
    case 3:
      for (int i = 0; i < 3; ++i) {
        const double x = 14 + 15 * i, y = 34 - 6 * (i % 2);
        cell.FillPolygon({{x - 11, y + 6}, {x, y - 14}, {x + 11, y + 6}}, Rgb(120, 104, 88));
        cell.FillPolygon({{x, y - 14}, {x + 11, y + 6}, {x + 2, y + 6}}, Rgb(94, 80, 68));
        cell.FillPolygon({{x - 3, y - 9}, {x, y - 14}, {x + 3, y - 9}}, Rgb(232, 232, 236));
      }
      break;
    case 4: case 19:
      for (int i = 0; i < 3; ++i)
        cell.Ellipse(18 + 12 * i, 28 - 5 * (i % 2), 9, 5, Rgb(150, 150, 90), 1.5);
      break;
    case 8: DrawTrees(cell, seed, 0.85, Rgb(54, 104, 56)); break;
    case 10: DrawTrees(cell, seed, 0.45, Rgb(84, 132, 66)); break;
    case 5: DrawHouses(cell, 14, seed); break;
    case 18: DrawHouses(cell, 5, seed); break;
    case 14:
      DrawHouses(cell, 6, seed);
      cell.FillRect(20, 34, 22, 14, Rgb(46, 92, 146));
      cell.FillRect(26, 30, 4, 14, Rgb(110, 96, 80));
      break;
    case 6:
      cell.Line(12, 36, 48, 14, Rgb(92, 92, 96), 6);
      cell.Line(12, 36, 48, 14, Rgb(220, 220, 220), 0.8);
      cell.FillRect(38, 30, 8, 6, Rgb(130, 120, 110));
      break;
    case 9:
      cell.FillRect(20, 18, 20, 14, Rgb(110, 110, 110));
      cell.FillRect(24, 22, 12, 3, Rgb(40, 40, 40));
      break;
    default: break;
  }
  const int rivers = DemoRiverBits(tile);
  if (rivers) {
    const double pen = tile.kind == 12 ? 8 : tile.kind == 11 ? 3 : 5;
    DrawFeatureLines(cell, rivers, Rgb(62, 108, 170), pen);
  }
  // A road or railway over water stands on a bridge: dark parapets along its sides. Over the brown
  // ground of mountains and rough country a road keeps pale verges, so that it reads there as well.
  if ((tile.roads || tile.rails) && rivers) DrawFeatureLines(cell, tile.roads | tile.rails, Rgb(70, 62, 56), 6.0);
  if (tile.kind == 3 || tile.kind == 17) DrawFeatureLines(cell, tile.roads, Rgb(222, 210, 172), 5.6);
  DrawFeatureLines(cell, tile.roads, Rgb(128, 104, 76), 3.2);
  DrawRails(cell, tile.rails);
  // Keep every drawn pixel inside the hex: outside it the sheet is black, so the tile can be
  // painted over the hex mask.
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      if (!HexPixel(x, y)) cell.SetPixel(x, y, kBlack);
  return cell;
}

// The winter and mud rules work on exact colours; the shade tables are those of the map editor.
int Dark(int value) { return (3 * value) / 4; }
int Bright(int value) { return std::min(255, (9 * value) / 4); }
uint32_t DarkColour(uint32_t c) { return Rgb(Dark(RedPart(c)), Dark(GreenPart(c)), Dark(BluePart(c))); }

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

bool DemoRiverKind(int kind) { return kind == 2 || kind == 11 || kind == 12; }

bool DemoPlainTile(const DemoTile& tile) { return !tile.roads && !tile.rivers && !tile.rails && !tile.coast; }

int DemoRiverBits(const DemoTile& tile) {
  return tile.rivers ? tile.rivers : DemoRiverKind(tile.kind) ? (1 << 4) | (1 << 1) : 0;
}

int DemoFileSideDirection(int side) { return side + 4 > 6 ? side - 2 : side + 4; }

const std::vector<DemoTile>& DemoTiles() {
  static const std::vector<DemoTile> tiles = [] {
    std::vector<DemoTile> list;
    for (int kind = 0; kind < 20; ++kind) list.push_back({kind, 0, 0, 0, 0, 0});
    for (int kind : {0, 0, 1, 1, 1, 8, 8, 10, 3, 4, 13, 7})
      list.push_back({kind, 0, 0, 0, 0, 1 + static_cast<int>(list.size() % 2)});
    std::vector<int> pairs;  // single directions, then every pair of directions
    for (int a = 0; a < 6; ++a) pairs.push_back(1 << a);
    for (int a = 0; a < 6; ++a)
      for (int b = a + 1; b < 6; ++b) pairs.push_back(1 << a | 1 << b);
    for (int bits : pairs) list.push_back({1, bits, 0, 0, 0, 0});  // 21 roads
    for (int bits : {0b010101, 0b101010, 0b000111, 0b111000, 0b010011, 0b100110, 0b001101, 0b011010,
                     0b110100, 0b101001, 0b111111})
      list.push_back({1, bits, 0, 0, 0, 0});  // junctions
    for (int bits : pairs) list.push_back({2, 0, bits, 0, 0, 0});  // 21 rivers
    for (int bits : {0b010010, 0b001001, 0b100100, 0b000011, 0b011000, 0b100001})
      list.push_back({11, 0, bits, 0, 0, 0});  // streams
    for (int bits : {0b010010, 0b001001, 0b100100, 0b000110, 0b110000})
      list.push_back({12, 0, bits, 0, 0, 0});  // major rivers
    for (int d = 0; d < 6; ++d) list.push_back({16, 0, 0, 0, 0b111111 & ~(1 << d), 0});  // sea by land
    for (int d = 0; d < 6; ++d) list.push_back({15, 0, 0, 0, 1 << d, 0});                  // beaches
    for (int bits : pairs)
      if (list.size() < 124) list.push_back({1, 0, 0, bits, 0, 0});  // railways
    list.push_back({5, 0b111111, 0, 0, 0, 1});
    list.push_back({14, 0b000001, 0, 0, 0, 1});
    list.push_back({6, 0b010000, 0, 0, 0, 1});
    list.push_back({18, 0b010010, 0, 0, 0, 1});
    // The junctions of three roads that the list above leaves out, so that every branching has its tile.
    for (int bits = 0; bits < 64; ++bits) {
      if (std::popcount(static_cast<unsigned>(bits)) != 3) continue;
      const bool drawn = std::any_of(list.begin(), list.end(), [&](const DemoTile& t) {
        return t.kind == 1 && t.roads == bits && !t.rails;
      });
      if (!drawn) list.push_back({1, bits, 0, 0, 0, 0});
    }
    // Bridges: a road straight across a straight river, for each river and each road crossing it.
    for (int river : {0b010010, 0b001001, 0b100100})
      for (int road : {0b010010, 0b001001, 0b100100})
        if (road != river) list.push_back({2, road, river, 0, 0, 0});
    // Crossings: two roads through one hex, for every choice of four road sides, so that a road drawn
    // across another joins it whichever way each of them runs or bends there.
    for (int bits = 0; bits < 64; ++bits)
      if (std::popcount(static_cast<unsigned>(bits)) == 4) list.push_back({1, bits, 0, 0, 0, 0});
    // A second rough texture completes the last row: the map editor counts the sheet's tiles by whole
    // rows of it.
    list.push_back({17, 0, 0, 0, 0, 1});
    // The pieces that let every hex of the demo's maps show the roads and railways its links run, so
    // that a road is drawn wherever units travel by it: a road through the rough country the demo's
    // roads cross, for every pair of sides it may enter and leave by; a bridge straight over a stream;
    // a road or railway zigzagging across a river, its bridge bending midstream, and a railway straight
    // across one; the railways between two sides that the railways above leave out; a railway crossing
    // a road, along a beach, or a road through a village.
    for (int kind : kDemoRoadCountryKinds)
      for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) list.push_back({kind, 1 << a | 1 << b, 0, 0, 0, 0});
    for (int road : {0b001001, 0b100100}) list.push_back({11, road, 0, 0, 0, 0});
    for (int bend : {0b000101, 0b101000}) list.push_back({2, bend, 0b010010, 0, 0, 0});
    for (int rails : {0b000101, 0b101000, 0b001001, 0b100100}) list.push_back({2, 0, 0b010010, rails, 0, 0});
    for (int rails : {0b010100, 0b100100, 0b011000, 0b101000, 0b110000}) list.push_back({1, 0, 0, rails, 0, 0});
    for (const auto& [road, rails] : {std::pair{0b010010, 0b000101}, {0b010010, 0b101000}, {0b100100, 0b010001}})
      list.push_back({1, road, 0, rails, 0, 0});
    for (int rails : {0b001001, 0b100100}) list.push_back({15, 0, 0, rails, 0, 0});
    for (int road : {0b001001, 0b100100}) list.push_back({18, road, 0, 0, 0, 1});
    return list;
  }();
  return tiles;
}

DemoPicture DrawLightTileSheet() {
  const auto& tiles = DemoTiles();
  const int rows = (static_cast<int>(tiles.size()) + kTilesPerRow - 1) / kTilesPerRow;
  DemoPicture sheet(kTilesPerRow * kCellWidth, rows * kCellHeight);
  for (size_t n = 0; n < tiles.size(); ++n)
    sheet.Paste(DrawTile(tiles[n], static_cast<int>(n)), static_cast<int>(n % kTilesPerRow) * kCellWidth,
                static_cast<int>(n / kTilesPerRow) * kCellHeight);
  return sheet;
}

std::vector<std::pair<std::string, DemoPicture>> DeriveSeasonalSheets(const DemoPicture& light) {
  DemoPicture dark = light, red = light, winter = light, mud = light;
  dark.Recolour(DarkColour);
  red.Recolour([](uint32_t c) { return Rgb(RedPart(c), 0, 0); });
  winter.Recolour([](uint32_t c) {
    return c == kWinterColour ? Rgb(Bright(RedPart(c)), Bright(GreenPart(c)), Bright(BluePart(c))) : c;
  });
  mud.Recolour([](uint32_t c) {
    for (uint32_t m : kMudColours)
      if (c == m) return DarkColour(DarkColour(c));
    return c;
  });
  DemoPicture winter_dark = winter, mud_dark = mud;
  winter_dark.Recolour(DarkColour);
  mud_dark.Recolour(DarkColour);
  return {{"d", dark}, {"r", red}, {"wl", winter}, {"wd", winter_dark}, {"ml", mud}, {"md", mud_dark}};
}

std::string WriteTerrainPictures(const std::string& target) {
  const std::string bmp = target + "/bmp/";
  const DemoPicture light = DrawLightTileSheet();
  if (!light.SaveBmp(bmp + "mapl.bmp")) return bmp + "mapl.bmp: could not be written";
  for (const auto& [suffix, sheet] : DeriveSeasonalSheets(light))
    if (!sheet.SaveBmp(bmp + "map" + suffix + ".bmp")) return bmp + "map" + suffix + ".bmp: could not be written";

  // The tile-type tables: the kind of every tile, as text and as one byte a tile.
  const auto& tiles = DemoTiles();
  std::string hexdata = std::to_string(tiles.size()) + "\r\n";
  std::string tiletype;
  for (size_t n = 0; n < tiles.size(); ++n) {
    hexdata += std::to_string(tiles[n].kind) + ((n % 16 == 15 || n + 1 == tiles.size()) ? "\r\n" : ",");
    tiletype += static_cast<char>(tiles[n].kind);
  }
  if (!WriteText(target + "/data/hexdata.txt", hexdata)) return target + "/data/hexdata.txt: could not be written";
  if (!WriteText(target + "/mapedit/tiletype.dat", tiletype))
    return target + "/mapedit/tiletype.dat: could not be written";

  // Hex shapes: the mask black where the hex is, the outline light on black with its mask.
  DemoPicture hex_mask(kCellWidth, kCellHeight), outline(kCellWidth, kCellHeight);
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x) hex_mask.SetPixel(x, y, HexPixel(x, y) ? kBlack : kWhite);
  const auto corners = HexOutline(0.5, 0.5, kCellWidth - 1, kCellHeight - 1, kTopEdge);
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto [x0, y0] = corners[i];
    const auto [x1, y1] = corners[(i + 1) % corners.size()];
    outline.Line(x0, y0, x1, y1, Rgb(60, 60, 52), 1.0);
  }
  // Railway hexside pieces, a mask: dark along the side toward direction d, white elsewhere.
  DemoPicture rails(6 * kCellWidth, kCellHeight);
  rails.FillRect(0, 0, rails.Width(), rails.Height(), kWhite);
  for (int d = 1; d <= 6; ++d) {
    const auto [x, y] = SideMidpoint(d);
    rails.Line((d - 1) * kCellWidth + kCellWidth / 2.0, kCellHeight / 2.0, (d - 1) * kCellWidth + x, y,
               Rgb(40, 36, 36), 2.0);
  }
  // The map editor's hexside pieces: piece d (HexDirection 1..6, at x = (d - 1) x 60) is the road or
  // railway from the hex centre toward side d, black outside it. The railway pieces follow the lines of
  // the railway mask above, which serves as their mask.
  DemoPicture road_pieces(6 * kCellWidth, kCellHeight), rail_pieces(6 * kCellWidth, kCellHeight);
  for (int d = 1; d <= 6; ++d) {
    DemoPicture road(kCellWidth, kCellHeight);
    DrawFeatureLines(road, 1 << (d - 1), Rgb(128, 104, 76), 3.2);
    road_pieces.Paste(road, (d - 1) * kCellWidth, 0);
    const auto [x, y] = SideMidpoint(d);
    rail_pieces.Line((d - 1) * kCellWidth + kCellWidth / 2.0, kCellHeight / 2.0, (d - 1) * kCellWidth + x, y,
                     Rgb(70, 64, 66), 2.0);
  }
  // Contour overlays: cell c (1..15) rings the hex at a height step; cell 0 is empty.
  DemoPicture contours(kTilesPerRow * kCellWidth, kCellHeight);
  for (int c = 1; c < kTilesPerRow; ++c) {
    const double cx = c * kCellWidth + kCellWidth / 2.0 + (c % 3 - 1) * 6;
    contours.Ellipse(cx, kCellHeight / 2.0 + (c % 2) * 4, 8 + 1.2 * c, 6 + 0.9 * c, Rgb(150, 116, 72), 1.2);
  }
  // The picker strip of the map editor's hexside tool: each road piece inside the outline of its hex,
  // so the person sees which side it leaves by.
  DemoPicture picker(6 * kCellWidth, kCellHeight);
  for (int d = 1; d <= 6; ++d) {
    picker.Paste(outline, (d - 1) * kCellWidth, 0);
    DemoPicture road(kCellWidth, kCellHeight);
    DrawFeatureLines(road, 1 << (d - 1), Rgb(128, 104, 76), 3.2);
    picker.PasteOver(road, (d - 1) * kCellWidth, 0, kBlack);
  }
  // The side marks of the map editor's tile windows: a hollow ring for a side left open, a filled
  // yellow disc on it for a side that is marked.
  DemoPicture side_off(16, 16), side_on(16, 16);
  side_off.FillRect(0, 0, 16, 16, Rgb(40, 40, 44));
  side_off.Ellipse(7.5, 7.5, 5.5, 5.5, Rgb(150, 150, 150), 1.5);
  side_on.FillRect(0, 0, 16, 16, Rgb(40, 40, 44));
  side_on.FillEllipse(7.5, 7.5, 6, 6, Rgb(236, 204, 52));
  const std::pair<const char*, DemoPicture> pictures[] = {
      {"c0.bmp", side_off},                 {"c1.bmp", side_on},
      {"blackhex.bmp", hex_mask},           {"hexp.bmp", outline},
      {"hexm.bmp", MaskOf(outline)},        {"rrm.bmp", rails},
      {"roads.bmp", road_pieces},           {"roadsm.bmp", MaskOf(road_pieces)},
      {"rr.bmp", rail_pieces},              {"roadsp.bmp", picker},
      {"contours.bmp", contours},           {"contoursm.bmp", MaskOf(contours)},
  };
  for (const auto& [name, picture] : pictures)
    if (!picture.SaveBmp(bmp + name)) return bmp + name + ": could not be written";
  return {};
}
