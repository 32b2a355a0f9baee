/*
 * Draws the unit artwork from plain shapes and saves it as bitmaps below a target folder: the icon
 * sheet, strength counters, flags, medals and unit size symbols. WriteUnitPictures drives the
 * work: it builds the pictures in memory, gathers them in one list, saves that list in order and
 * writes the icon names last. DrawIconSheet fills its grid with one DrawIcon result per cell, and
 * IconCellName repeats the same row and column arithmetic, so a symbol moved in one has to move in
 * the other. Black is the icons' transparent background, so black rectangles serve to erase while
 * dark strokes use kInk.
 */
#include "demo/unit_pictures.h"

#include <cmath>
#include <fstream>

#include "demo/demo_nations.h"
#include "demo/pixel_font.h"

namespace {

// The symbols below are drawn with fixed coordinates for a 60 x 50 cell, so changing either size
// alters the grid of the sheet but does not scale what is drawn in it.
constexpr int kIconWidth = 60;
constexpr int kIconHeight = 50;
// Dark lines of the symbols: not pure black, which is the sheet's transparent background.
constexpr uint32_t kInk = Rgb(20, 20, 26);
constexpr uint32_t kFrame = Rgb(236, 236, 228);

// A framed box with the branch sign inside, the way map symbols are drawn.
void UnitBox(DemoPicture& cell, uint32_t colour, bool heavy) {
  // The frame covers x 11 to 48 and y 13 to 38. The unit colour goes over it, two pixels in on
  // each side, so the order of these two fills is what leaves a border.
  cell.FillRect(11, 13, 38, 26, kFrame);
  cell.FillRect(13, 15, 34, 22, colour);
  if (heavy) cell.Frame(15, 17, 30, 18, kInk, 1);
}

// Seen from above with the nose to the right, centred on (30, 25). Both span and length are
// measured from the centre, so a span of 21 gives wings 42 pixels across. The engines of a twin
// sit halfway out on each wing.
void Aircraft(DemoPicture& cell, uint32_t colour, double span, double length, bool twin) {
  const double cx = 30, cy = 25;
  cell.FillEllipse(cx, cy, length, 3.2, colour);                                    // fuselage
  cell.FillPolygon({{cx - 3, cy - span}, {cx + 4, cy - span}, {cx + 6, cy + span}, {cx - 1, cy + span}},
                   colour);                                                          // wings
  cell.FillPolygon({{cx - length, cy - 6}, {cx - length + 4, cy - 6}, {cx - length + 5, cy + 6},
                    {cx - length + 1, cy + 6}}, colour);                             // tail
  cell.Line(cx - length, cy, cx + length, cy, Shade(colour, -0.35), 1.0);
  if (twin) {
    cell.FillEllipse(cx + 3, cy - span / 2, 4, 2, kInk);
    cell.FillEllipse(cx + 3, cy + span / 2, 4, 2, kInk);
  }
}

// Side view with the bow to the right; length is measured from the middle of the hull. A submarine
// returns early and ignores turrets and deck, and a ship with a flight deck ignores turrets.
void Ship(DemoPicture& cell, uint32_t colour, double length, int turrets, bool deck, bool submarine) {
  const double cx = 30, cy = 30;
  if (submarine) {
    cell.FillEllipse(cx, cy, length, 4, colour);
    cell.FillRect(static_cast<int>(cx - 3), static_cast<int>(cy - 9), 7, 6, colour);
    cell.Line(cx - length, cy + 4, cx + length, cy + 4, Rgb(90, 130, 180), 1.0);
    return;
  }
  cell.FillPolygon({{cx - length, cy - 3}, {cx + length + 3, cy - 3}, {cx + length - 3, cy + 5},
                    {cx - length + 2, cy + 5}}, colour);
  if (deck) {
    cell.FillRect(static_cast<int>(cx - length), static_cast<int>(cy - 7), static_cast<int>(2 * length + 2), 4,
                  Shade(colour, 0.25));
    cell.FillRect(static_cast<int>(cx + 6), static_cast<int>(cy - 12), 5, 5, colour);
  } else {
    cell.FillRect(static_cast<int>(cx - 4), static_cast<int>(cy - 10), 8, 7, colour);
    for (int t = 0; t < turrets; ++t) {
      // Spreads the turrets evenly from near the stern to near the bow. With length 22 and three
      // turrets the step is 36 / 2 = 18, giving x 13, 31 and 49. The max keeps a single turret
      // from dividing by zero; it then stands at the stern end.
      const double tx = cx - length + 5 + t * (2 * length - 8) / std::max(1, turrets - 1);
      cell.FillRect(static_cast<int>(tx - 2), static_cast<int>(cy - 6), 5, 3, Shade(colour, -0.3));
    }
  }
  cell.Line(cx - length, cy + 5, cx + length, cy + 5, Rgb(90, 130, 180), 1.0);
}

// Symbol kinds 0..19 (first set) and 20..39 (second set) of the icon sheet.
DemoPicture DrawIcon(int symbol, uint32_t colour, bool variant) {
  DemoPicture cell(kIconWidth, kIconHeight);
  // Both sets share the numbers 0 to 19 within their own switch: symbol 23 is kind 3 of the second
  // set, a train, while symbol 3 is the anti-tank box.
  const int kind = symbol % 20;
  // Aircraft and ships are free silhouettes that return at once, so variant has no effect on them.
  // The kinds that break out of this switch get a box first and their sign on top of it.
  if (symbol < 20) {
    switch (kind) {
      case 8: Aircraft(cell, colour, 14, 11, false); return cell;
      case 9: Aircraft(cell, colour, 16, 12, false); cell.FillRect(28, 29, 5, 4, kInk); return cell;
      case 10: Aircraft(cell, colour, 21, 15, true); return cell;
      case 11: Ship(cell, colour, 18, 0, false, true); return cell;
      case 12: Ship(cell, colour, 17, 2, false, false); return cell;
      case 13: Ship(cell, colour, 22, 3, false, false); return cell;
      case 14: Ship(cell, colour, 23, 0, true, false); return cell;
      case 16: Aircraft(cell, colour, 20, 14, true); cell.FillRect(20, 23, 18, 4, colour); return cell;
      case 17: Ship(cell, colour, 20, 1, false, false); cell.FillRect(18, 23, 10, 4, Shade(colour, 0.3)); return cell;
      default: break;
    }
    UnitBox(cell, colour, variant);
    switch (kind) {
      case 0: cell.Line(13, 15, 47, 37, kInk, 1.6); cell.Line(47, 15, 13, 37, kInk, 1.6); break;  // infantry
      case 1: cell.Ellipse(30, 26, 11, 6, kInk, 1.8); break;                                         // armour
      case 2: cell.Line(13, 37, 47, 15, kInk, 1.6); break;                                            // recon
      case 3: cell.Line(13, 37, 30, 16, kInk, 1.6); cell.Line(30, 16, 47, 37, kInk, 1.6); break;     // anti-tank
      case 4: cell.FillEllipse(30, 26, 4, 4, kInk); break;                                            // artillery
      case 5:  // anti-aircraft: an arc over the box's lower edge
      case 6:  // air defence: the arc with a dot
        // The ellipse is centred on the box's lower edge, so its bottom half hangs out below. The
        // black fill from row 37 down erases that half but also the two frame rows 37 and 38,
        // which the next fill puts back. The three steps only work in this order.
        cell.Ellipse(30, 37, 13, 12, kInk, 1.6);
        cell.FillRect(0, 37, kIconWidth, kIconHeight - 37, kBlack);
        cell.FillRect(11, 37, 38, 2, kFrame);
        if (kind == 6) cell.FillEllipse(30, 30, 3, 3, kInk);
        break;
      case 7: for (int i = 0; i < 4; ++i) cell.FillRect(15 + 8 * i, 15, 4, 6, kInk); break;           // fort
      case 15: cell.Line(16, 26, 44, 26, kInk, 1.4); cell.FillEllipse(20, 33, 2.5, 2.5, kInk);
               cell.FillEllipse(40, 33, 2.5, 2.5, kInk); break;                                      // truck
      case 18: cell.FillRect(15, 24, 30, 4, kInk); cell.FillRect(28, 17, 4, 18, kInk); break;        // depot
      case 19: cell.FillRect(17, 18, 2, 16, kInk); cell.FillRect(19, 18, 14, 7, kInk); break;        // headquarters
      default: break;
    }
    return cell;
  }
  switch (kind) {
    case 2: {  // draft horses
      cell.FillEllipse(28, 27, 12, 6, colour);
      cell.FillPolygon({{36, 24}, {44, 14}, {48, 17}, {41, 27}}, colour);
      for (int leg : {19, 24, 32, 37}) cell.FillRect(leg, 31, 2, 9, colour);
      return cell;
    }
    case 3:  // train
      cell.FillRect(12, 20, 30, 12, colour);
      cell.FillRect(36, 14, 8, 18, colour);
      cell.FillRect(14, 16, 4, 4, colour);
      for (int wheel : {17, 27, 37}) cell.FillEllipse(wheel, 34, 3.5, 3.5, kInk);
      cell.Line(10, 38, 50, 38, Rgb(120, 110, 100), 1.0);
      return cell;
    case 4: {  // leader: a star
      // Ten corners 36 degrees apart, alternating between radius 15 and 6. Since y grows downward,
      // starting at minus a quarter turn puts the first tip straight up, at (30, 11).
      std::vector<CanvasPoint> star;
      for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 == 0 ? 15 : 6;
        star.push_back({30 + r * std::cos(a), 26 + r * std::sin(a)});
      }
      cell.FillPolygon(star, colour);
      return cell;
    }
    case 5:  // bridge
      cell.Ellipse(30, 36, 18, 12, colour, 3);
      cell.FillRect(10, 36, 41, 10, kBlack);
      cell.FillRect(10, 22, 41, 3, colour);
      return cell;
    case 6:  // mine
      cell.FillEllipse(30, 26, 9, 9, colour);
      for (int i = 0; i < 8; ++i)
        cell.Line(30, 26, 30 + 13 * std::cos(i * M_PI / 4), 26 + 13 * std::sin(i * M_PI / 4), colour, 1.6);
      return cell;
    case 7:  // airstrip
      cell.FillPolygon({{10, 34}, {46, 12}, {50, 18}, {14, 40}}, colour);
      cell.Line(16, 34, 44, 17, kFrame, 0.8);
      return cell;
    default: break;
  }
  // Kinds 10 to 19 of this set share one mechanised sign and have the heavy inner frame even when
  // variant is false, so for them variant changes nothing.
  UnitBox(cell, colour, variant || kind >= 10);
  switch (kind) {
    case 0: cell.FillRect(20, 18, 2, 16, kInk); for (int y : {18, 25, 32}) cell.FillRect(20, y, 20, 2, kInk); break;
    case 1: cell.Line(13, 37, 47, 15, kInk, 1.6); cell.FillEllipse(24, 22, 3, 3, kInk); break;       // mounted
    case 8: for (int i = 0; i < 3; ++i) cell.Ellipse(20 + 10 * i, 32, 5, 4, kInk, 1.4); break;        // works
    // Two dotted diagonals that cross: at i = 2 both reach x 28, y 24, so the middle mark is
    // simply painted twice.
    case 9: for (int i = 0; i < 5; ++i) { cell.FillRect(14 + 7 * i, 16 + 4 * i, 4, 3, kInk);
                                           cell.FillRect(42 - 7 * i, 16 + 4 * i, 4, 3, kInk); } break; // partisans
    default: cell.Line(13, 15, 47, 37, kInk, 1.6); cell.Line(47, 15, 13, 37, kInk, 1.6);
             cell.Ellipse(30, 26, 11, 6, kInk, 1.4); break;                                           // mechanised
  }
  return cell;
}

// A flag of `width` x `height` drawn from simple shapes.
DemoPicture DrawFlag(const DemoNation& nation, int width, int height) {
  DemoPicture flag(width, height);
  flag.FillRect(0, 0, width, height, nation.colour);
  // One fifth of the height, but at least one pixel so that the cross still shows on a very low
  // flag: 14 rows give 2, 9 rows give 1.
  const int band = std::max(1, height / 5);
  switch (nation.flag) {
    case FlagDesign::kCross:
      flag.FillRect(0, (height - band) / 2, width, band, nation.second_colour);
      flag.FillRect(width * 2 / 5 - band / 2, 0, band, height, nation.second_colour);
      break;
    case FlagDesign::kStripes:
      // The rows touch, so this makes one solid band across the middle third. At height 14 it
      // fills rows 4 to 8.
      for (int y = height / 3; y < 2 * height / 3; ++y) flag.FillRect(0, y, width, 1, nation.second_colour);
      break;
    case FlagDesign::kDisc:
      flag.FillEllipse(width / 2.0, height / 2.0, height / 3.2 + 0.5, height / 3.2 + 0.5, nation.second_colour);
      break;
    case FlagDesign::kDiagonal:
      flag.Line(0, height, width, 0, nation.second_colour, std::max(1.5, height / 4.0));
      break;
  }
  // Drawn last so that the border covers the ends of bands and diagonals that run to the flag's
  // edge.
  flag.Frame(0, 0, width, height, Rgb(30, 30, 30), 1);
  return flag;
}

DemoPicture DrawBlankFlag(int width, int height) {
  DemoPicture flag(width, height);
  flag.FillRect(0, 0, width, height, Rgb(200, 200, 196));
  flag.Frame(0, 0, width, height, Rgb(60, 60, 60), 1);
  return flag;
}

}  // namespace

DemoPicture DrawIconSheet() {
  DemoPicture sheet(kIconsPerRow * kIconWidth, kIconRows * kIconHeight);
  for (int row = 0; row < kIconRows; ++row)
    for (int column = 0; column < kIconsPerRow; ++column) {
      // Rows 0-4 hold the first symbol set in the five colours, rows 5-9 the second set; further rows
      // repeat both with a heavy inner frame, so that every cell number an editor may pick shows a unit.
      const int symbol = (row / 5) % 2 * 20 + column;
      // Row 7, column 3 gives 1 * 20 + 3 = 23, and row 12, column 3 gives 0 * 20 + 3 = 3 with the
      // variant set. A row must not have more than 20 columns, or first-set rows would run into
      // the second set's numbers.
      sheet.Paste(DrawIcon(symbol, IconRowColour(row), row >= 10), column * kIconWidth, row * kIconHeight);
    }
  return sheet;
}

std::string IconCellName(int cell) {
  // The order follows the case numbers in DrawIcon, for this table and the next; an entry out of
  // step would label the wrong picture.
  static const char* const kFirstSet[20] = {
      "Infantry", "Armour",  "Recon",     "Anti-tank", "Artillery", "Flak",      "Air Defence",
      "Fort",     "Fighter", "Dive Bomber", "Bomber",  "Submarine", "Destroyer", "Cruiser",
      "Carrier",  "Truck",   "Air Transport", "Transport Ship", "Depot", "HQ"};
  static const char* const kSecondSet[10] = {"Engineers", "Cavalry", "Draft Horses", "Train", "Leader",
                                             "Bridge",    "Mines",   "Airstrip",     "Works", "Partisans"};
  const int row = cell / kIconsPerRow, column = cell % kIconsPerRow;
  const int colour_row = row % 5;
  // Colour rows 1 to 4 map to nations 0 to 3, so the nation list needs at least four entries.
  const std::string owner = colour_row == 0 ? "Neutral" : DemoNations()[static_cast<size_t>(colour_row - 1)].name;
  // The second table has ten entries, so the test on column guards its bounds as well as naming
  // the shared mechanised sign.
  const std::string symbol = (row / 5) % 2 == 0 ? kFirstSet[column] : column < 10 ? kSecondSet[column] : "Mechanised";
  const std::string name = owner + " " + symbol + (row >= 10 ? " II" : "");
  // Cuts to the 20-character record of the names file. A long name loses its end, even the " II":
  // rows 0 and 10 both give "Neutral Air Transpor".
  return name.substr(0, 20);
}

std::string IconNamesFileBytes() {
  std::string bytes;
  // Padding with 20 spaces before cutting makes each record exactly 20 bytes, even for an empty
  // name. There are no separators, so the name of cell n starts at byte 20 * n.
  for (int cell = 0; cell < kIconsPerRow * kIconRows; ++cell) bytes += (IconCellName(cell) + std::string(20, ' ')).substr(0, 20);
  return bytes;
}

DemoPicture DrawCounterRows(uint32_t colour, uint32_t digits, uint32_t core_colour, uint32_t core_digits) {
  DemoPicture rows(320, 24);
  for (int row = 0; row < 2; ++row)
    for (int strength = 1; strength <= 20; ++strength) {
      // Strength s sits at x = (s - 1) * 16, so 20 counters fill the 320 pixels exactly, the last
      // from 304 to 319. The upper row uses the normal colours, the lower one the core colours.
      const int x = (strength - 1) * 16, y = row * 12;
      rows.FillRect(x, y, 16, 12, row == 0 ? colour : core_colour);
      rows.Frame(x, y, 16, 12, Shade(row == 0 ? colour : core_colour, -0.5), 1);
      DrawPixelTextCentred(rows, x, y + 1, 16, 11, std::to_string(strength), row == 0 ? digits : core_digits);
    }
  return rows;
}

std::string WriteUnitPictures(const std::string& target) {
  const DemoPicture icons = DrawIconSheet();
  DemoPicture size_symbols(4 * kIconWidth, kIconHeight);
  // The marks stay within rows 5 to 11, clear of the unit box, whose frame begins at row 13.
  for (int s = 0; s < 4; ++s) {  // squad dot, two dots, one bar, two bars, centred above the box
    const int cx = s * kIconWidth + kIconWidth / 2;
    if (s == 0) size_symbols.FillEllipse(cx, 9, 2, 2, kFrame);
    if (s == 1) { size_symbols.FillEllipse(cx - 4, 9, 2, 2, kFrame); size_symbols.FillEllipse(cx + 4, 9, 2, 2, kFrame); }
    if (s == 2) size_symbols.FillRect(cx - 1, 5, 2, 7, kFrame);
    if (s == 3) { size_symbols.FillRect(cx - 4, 5, 2, 7, kFrame); size_symbols.FillRect(cx + 2, 5, 2, 7, kFrame); }
  }
  DemoPicture factors(320, 72), medals(8, 12 * 6);
  // Three blocks of 24 rows stacked to 72. The same colour sets are spelled out again for the
  // generic nation tiles below, so a change here needs the same change there to keep them alike.
  factors.Paste(DrawCounterRows(Rgb(160, 150, 110), kWhite, Rgb(120, 110, 80), Rgb(250, 220, 90)), 0, 0);
  factors.Paste(DrawCounterRows(Rgb(70, 72, 78), kWhite, Rgb(40, 42, 48), Rgb(250, 220, 90)), 0, 24);
  factors.Paste(DrawCounterRows(Rgb(100, 116, 70), kWhite, Rgb(70, 84, 46), Rgb(250, 220, 90)), 0, 48);
  medals.Frame(0, 0, 8, 12, Rgb(90, 90, 90), 1);
  const auto& nations = DemoNations();
  // Medal row 0 holds only the empty frame drawn above. Rows 1 to 5 each take 12 pixels, with a
  // ribbon over a disc that is golden on odd rows and silvery on even ones.
  for (int row = 1; row < 6; ++row) {
    const uint32_t ribbon = IconRowColour(row);
    medals.FillRect(1, 12 * row, 6, 5, ribbon);
    medals.FillRect(3, 12 * row, 2, 5, Shade(ribbon, 0.5));
    medals.FillEllipse(4, 12 * row + 8, 3, 3, row % 2 ? Rgb(222, 184, 64) : Rgb(196, 196, 204));
  }
  struct Picture { std::string path; DemoPicture picture; };
  std::vector<Picture> pictures = {
      {"/default/equipment/icons.bmp", icons},
      {"/default/equipment/iconsm.bmp", MaskOf(icons)},
      {"/icons/symbols_size.bmp", size_symbols},
      {"/icons/symbols_sizem.bmp", MaskOf(size_symbols)},
      {"/bmp/factors.bmp", factors},
      {"/bmp/medals.bmp", medals},
      {"/nationtiles/generic.bmp", DrawCounterRows(Rgb(160, 150, 110), kWhite, Rgb(120, 110, 80), Rgb(250, 220, 90))},
      {"/nationtiles/axis_generic.bmp", DrawCounterRows(Rgb(70, 72, 78), kWhite, Rgb(40, 42, 48), Rgb(250, 220, 90))},
      {"/nationtiles/allies_generic.bmp",
       DrawCounterRows(Rgb(100, 116, 70), kWhite, Rgb(70, 84, 46), Rgb(250, 220, 90))},
      {"/flags/blank.bmp", DrawBlankFlag(21, 14)},
      {"/flags/blank02.bmp", DrawBlankFlag(20, 13)},
      {"/flags/blank03.bmp", DrawBlankFlag(9, 9)},
  };
  for (const DemoNation& nation : nations) {
    // The nation's name becomes part of four file names, so it has to be unique and valid in a
    // path. The flag sizes match those of the three blank flags.
    pictures.push_back({"/nationtiles/" + nation.name + ".bmp",
                        DrawCounterRows(nation.colour, kWhite, Shade(nation.colour, -0.35), Rgb(250, 220, 90))});
    pictures.push_back({"/flags/" + nation.name + ".bmp", DrawFlag(nation, 21, 14)});
    pictures.push_back({"/flags/" + nation.name + "02.bmp", DrawFlag(nation, 20, 13)});
    pictures.push_back({"/flags/" + nation.name + "03.bmp", DrawFlag(nation, 9, 9)});
  }
  // Stops at the first picture that fails and names it; files saved before it stay on disk, and
  // the icon names are then not written.
  for (const Picture& entry : pictures)
    if (!entry.picture.SaveBmp(target + entry.path)) return target + entry.path + ": could not be written";
  const std::string names_path = target + "/default/equipment/icons.str";
  // Binary mode keeps the fixed-length records byte for byte. Opening the stream does not create
  // folders, so the equipment folder must already exist.
  std::ofstream names(names_path, std::ios::binary | std::ios::trunc);
  names << IconNamesFileBytes();
  // If the file could not be opened, the output above does nothing and the stream stays failed, so
  // this test reports that case too.
  if (!names) return names_path + ": could not be written";
  return {};
}
