/*
 * Loads the demo folder's pictures into the game's global surfaces and checks their sizes, sampled
 * pixels, the message boxes shown and the counter rows the nations are given. Each test first
 * makes a DemoPictures, which fills a temporary program folder, so that files can be removed,
 * damaged or added before the load. The loaders take no arguments and work from globals such as
 * equipment_set, nation_count and the nation records, so a test sets these before it calls them.
 * What goes wrong during a load is read back through ShownBoxes, and the destructor empties the
 * surfaces and tables for the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "game/data/equipment_file.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "game/data/unit_record.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace fs = std::filesystem;

namespace {

// A program folder with every picture of the demo folder.
struct DemoPictures : TempGameFolder {
  // The base class is built first, so Path() already names the temporary folder here. The pictures
  // are copied, as tests delete and overwrite them.
  DemoPictures() {
    for (const char* folder : {"bmp", "graphics", "icons", "flags", "nationtiles", "default/equipment"}) {
      fs::create_directories(fs::path(Path()) / folder);
      fs::copy(fs::path(DemoFolder()) / folder, fs::path(Path()) / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // These globals outlive a test: the one on the sheet's width leaves equipment_set at a folder
    // that does not exist, so every test starts by setting them again.
    equipment_set = "";
    hex_width = icon_width = 60;
    hex_height = icon_height = 50;
    // Boxes recorded by an earlier test would spoil the counts that the tests make of ShownBoxes.
    ResetTestHooks();
  }
  // Runs before the base class's destructor, so the folder still stands while the global surfaces
  // and tables are emptied.
  ~DemoPictures() {
    DeleteInterfaceBitmaps();
    EraseAllGameTables();
    unit_count = 0;
    side_count = 0;
  }
};

Surface Filled(int width, int height, int32_t colour) {
  Surface surface(width, height);
  surface.Clear(colour);
  return surface;
}

// A window with one picture box of an icon cell's size.
struct IconWindow : Form {
  IconWindow() {
    Picture1 = Add<PictureBox>("Picture1", 0, 0, 60, 50);
    // Without a border the whole 60 x 50 box is picture, so pixel (x, y) of a screenshot is pixel
    // (x, y) of the image drawn.
    Picture1->SetBorderStyle(0);
  }
  PictureBox* Picture1;
};

}  // namespace

TEST(Pictures, DemoPicturesLoadIntoTheirSurfaces) {
  DemoPictures folder;
  LoadInterfaceBitmaps();
  EXPECT_TRUE(InterfaceBitmapsLoaded());
  EXPECT_TRUE(ShownBoxes().empty());
  // The hangar deck's pictures, loaded on demand.
  const Surface slot = LoadBitmapToMemoryDC(folder / "graphics/bg01.bmp");
  const Surface done = LoadBitmapToMemoryDC(folder / "graphics/donebn.bmp");
  const Surface launch = LoadBitmapToMemoryDC(folder / "graphics/launchbn.bmp");
  // Holds a reference, so the table reads the global surfaces themselves and copies none; slot,
  // done and launch are locals that outlive it.
  struct Size {
    const char* name;
    const Surface& surface;
    int width, height;
  };
  const Size sizes[] = {
      {"hangar slot", slot, 60, 50},             {"done button", done, 40, 50},
      {"launch button", launch, 40, 50},
      {"light dry", light_tile_dc[0], 960, 750}, {"dark frozen", dark_tile_dc[2], 960, 750},
      {"red", red_tile_dc, 960, 750},            {"hex mask", hex_mask_dc, 60, 50},
      {"markers", fx_dc, 540, 50},               {"railway pieces", hexside_mask_dc, 360, 50},
      {"explosions", explosion_dc, 420, 50},     {"battle markers", casualties_dc, 720, 100},
      {"buttons", buttons_dc, 108, 888},         {"help", help_button_dc, 72, 24},
      {"ok", ok_button_dc, 92, 48},              {"medals", medals_dc, 8, 72},
      {"size symbols", size_symbols_mask_dc, 240, 50}, {"icons", icons_dc, 1200, 1200},
      {"counters", counters_dc, 320, 72},        {"outline mask", hex_outline_mask_dc, 60, 50},
      {"snow mask", snow_mask_dc, 60, 50},       {"contours", contour_dc, 960, 50},
  };
  for (const Size& s : sizes) {
    EXPECT_EQ(s.surface.Width(), s.width) << s.name;
    EXPECT_EQ(s.surface.Height(), s.height) << s.name;
  }
  // The sheet is 1200 wide and a cell 60, so 1200 / 60 = 20.
  EXPECT_EQ(icons_per_row, 20);
  // Tile 0 is sea; its reddened copy keeps only red.
  const int32_t sea = light_tile_dc[0].GetPixel(30, 25);
  // (30, 25) is the middle of the 60 x 50 cell of tile 0. Comparing blue with red tells a sea tile
  // without fixing its exact shade.
  EXPECT_GT(BlueOf(sea), RedOf(sea));
  EXPECT_EQ(GreenOf(red_tile_dc.GetPixel(30, 25)), 0);
  EXPECT_EQ(BlueOf(red_tile_dc.GetPixel(30, 25)), 0);
  // The hex mask is black in the hex and white in the corners.
  EXPECT_EQ(hex_mask_dc.GetPixel(30, 25), RGB(0, 0, 0));
  EXPECT_EQ(hex_mask_dc.GetPixel(0, 0), RGB(255, 255, 255));
}

// Icon 21 (an armour box of Alvora's colour) drawn masked over a grey background shows the icon in its
// cell and leaves the background around it.
TEST(Pictures, IconCellDrawsMaskedOverTheMap) {
  DemoPictures folder;
  LoadInterfaceBitmaps();
  const int icon = 21;
  // With 20 icons in a row, icon 21 is in column 21 % 20 = 1 and row 21 / 20 = 1, so its cell
  // begins at (60, 50).
  const int x = icon % icons_per_row * icon_width, y = icon / icons_per_row * icon_height;
  Surface map = Filled(60, 50, RGB(128, 128, 128));
  // The order matters: the AND with the mask keeps the background where the mask is white and
  // blackens the symbol's shape, then the OR lays the icon into that black. With the OR first, the
  // icon's colours would mix with the grey.
  BitBlt(map, 0, 0, 60, 50, icons_mask_dc, x, y, SRCAND);
  BitBlt(map, 0, 0, 60, 50, icons_dc, x, y, SRCPAINT);
  EXPECT_EQ(map.GetPixel(2, 2), RGB(128, 128, 128)) << "outside the symbol the map shows";
  EXPECT_EQ(map.GetPixel(11, 13), RGB(236, 236, 228)) << "the symbol's frame";
  EXPECT_EQ(map.GetPixel(16, 18), RGB(58, 96, 168)) << "Alvora's blue inside the box";
  // As the player sees it: the icon and its strength counter drawn into a picture on the screen.
  IconWindow window;
  window.Show();
  Surface& picture = window.Picture1->Image();
  picture.Clear(RGB(128, 128, 128));
  BitBlt(picture, 0, 0, 60, 50, icons_mask_dc, x, y, SRCAND);
  BitBlt(picture, 0, 0, 60, 50, icons_dc, x, y, SRCPAINT);
  // Counters are 16 x 12 cells with strength 1 at the left, so strength 7 begins at (7 - 1) * 16 =
  // 96. It is opaque and needs no mask. Drawn at (22, 37), its pixel (1, 1) is the one read at
  // (23, 38) below.
  BitBlt(picture, 22, 37, 16, 12, counters_dc, (7 - 1) * 16, 0, SRCCOPY);
  window.Picture1->Refresh();
  const Screenshot shot = GrabScreen(*window.Picture1);
  EXPECT_EQ(shot.Pixel(2, 2), RGB(128, 128, 128));
  EXPECT_EQ(shot.Pixel(16, 18), RGB(58, 96, 168));
  EXPECT_EQ(shot.Pixel(23, 38), RGB(160, 150, 110)) << "the counter's face";
  window.Unload();
  // Strength 20 is the last counter of a row.
  Surface counter(16, 12);
  // Its cell begins at 19 * 16 = 304 and ends at 320, the full width of the counter sheet.
  BitBlt(counter, 0, 0, 16, 12, counters_dc, (20 - 1) * 16, 0, SRCCOPY);
  EXPECT_EQ(counter.GetPixel(1, 1), RGB(160, 150, 110));
}

// A missing tile sheet still gets a surface of full width, all black, so drawing a tile from it
// has something to copy; the rain picture is simply left empty.
TEST(Pictures, MissingSheetsDrawBlackWithoutAMessage) {
  DemoPictures folder;
  fs::remove(folder / "bmp/mapr.bmp");
  fs::remove(folder / "bmp/mapwl.bmp");
  fs::remove(folder / "bmp/rain.bmp");
  LoadInterfaceBitmaps();
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(red_tile_dc.Width(), 960);
  EXPECT_EQ(red_tile_dc.GetPixel(30, 25), RGB(0, 0, 0));
  EXPECT_EQ(light_tile_dc[2].GetPixel(30, 25), RGB(0, 0, 0));
  EXPECT_TRUE(rain_dc.Empty());
}

// A picture that is there but cannot be read is reported by its path; the rest load as usual.
TEST(Pictures, DamagedPicturesAreReportedByName) {
  DemoPictures folder;
  const char* const damaged[] = {"bmp/fx2.bmp", "bmp/hexm.bmp", "bmp/mapml.bmp", "default/equipment/icons.bmp"};
  // "BM" is how a bitmap file begins, so these files pass for bitmaps at their first two bytes and
  // fail only further in.
  for (const char* file : damaged) WriteFileText(folder / file, "BM not a picture");
  LoadInterfaceBitmaps();
  ASSERT_EQ(ShownBoxes().size(), std::size(damaged));
  for (const char* file : damaged) {
    const std::string expected = folder / file + ": not a readable picture";
    // rfind from position 0 finds only a match at the very start, so this asks whether a prompt
    // begins with the expected text. The order of the boxes is left open.
    EXPECT_TRUE(std::any_of(ShownBoxes().begin(), ShownBoxes().end(),
                            [&](const auto& box) { return box.prompt.rfind(expected, 0) == 0; }))
        << expected;
  }
  // An unreadable sheet of markers leaves its own surface empty and does not touch its mask, while
  // an unreadable tile sheet is replaced by a black one.
  EXPECT_TRUE(fx_dc.Empty());
  EXPECT_EQ(fx_mask_dc.Width(), 540);
  EXPECT_EQ(light_tile_dc[1].GetPixel(30, 25), RGB(0, 0, 0)) << "an unreadable sheet draws black";
}

TEST(Pictures, IconsPerRowFollowTheSheetsWidth) {
  DemoPictures folder;
  fs::create_directories(folder / "small/equipment");
  // Two rows of ten cells: 600 / 60 = 10 icons in a row. The mask beside it is left out on
  // purpose, which accounts for the single box below.
  ASSERT_TRUE(Filled(600, 100, RGB(1, 2, 3)).SaveBmp(folder / "small/equipment/icons.bmp"));
  equipment_set = "small";
  LoadEquipmentIcons();
  EXPECT_EQ(icons_per_row, 10);
  ASSERT_EQ(ShownBoxes().size(), 1u) << "the mask is missing";
  EXPECT_EQ(ShownBoxes()[0].prompt, folder / "small/equipment/iconsm.bmp not found.");
  equipment_set = "nothing";
  LoadEquipmentIcons();
  // Cells are found with icon % icons_per_row and icon / icons_per_row, so a 0 here would divide
  // by zero.
  EXPECT_EQ(icons_per_row, 1) << "without a sheet a cell can still be found";
}

TEST(Pictures, FlagStripsTakeEachNationsFlagOrTheBlankOne) {
  DemoPictures folder;
  // The call that makes the arrays takes no size, so the count has to be set before it.
  nation_count = 3;
  CreateNationsFileArrays();
  NationRecord.name(1) = "Alvora";
  NationRecord.name(2) = "Nowhere";
  NationRecord.name(3) = "../flags/Alvora";
  LoadNationFlags();
  // Slots run from 0 to nation_count, so three nations make four, and nation n's flag begins at n
  // times the slot width. In the first strip that puts nation 2 at x = 42.
  EXPECT_EQ(flag_strip_dc.Width(), 21 * 4);
  EXPECT_EQ(flag_strip02_dc.Width(), 20 * 4);
  EXPECT_EQ(flag_strip03_dc.Height(), 9);
  EXPECT_EQ(flag_strip_dc.GetPixel(21 + 2, 2), RGB(58, 96, 168)) << "Alvora's flag";
  EXPECT_EQ(flag_strip_dc.GetPixel(2 * 21 + 10, 7), RGB(200, 200, 196)) << "the blank flag";
  EXPECT_EQ(flag_strip_dc.GetPixel(3 * 21 + 10, 7), RGB(200, 200, 196)) << "a name leading out gets the blank";
  EXPECT_EQ(flag_strip_dc.GetPixel(5, 5), RGB(0, 0, 0)) << "slot 0 stays empty";
  ASSERT_EQ(ShownBoxes().size(), 4u) << "a missing flag of each size, and the bad name once";
  // The box about nation 3 comes before the one about nation 2's missing flag, so the names are
  // checked before the flags are loaded.
  EXPECT_EQ(ShownBoxes()[0].prompt, folder / "default/nations/nations.txt: the name of nation 3, \"../flags/Alvora\", "
                                             "would lead out of the flags folder; the nation gets the blank flags.");
  EXPECT_EQ(ShownBoxes()[1].prompt, folder / "flags/Nowhere.bmp not found.");
}

// A name that cannot name a file is told once, saying what is wrong, never as three missing flags.
TEST(Pictures, EachNationNameThatCannotNameAFileIsToldOnceWithItsFault) {
  struct Case {
    std::string name;
    const char* fault;
  };
  // In the case with the control character the escape ends after 01, as "s" is no hexadecimal
  // digit.
  const Case cases[] = {
      {"../../Alvora", "would lead outside the program folder"},
      {"Dru:sia", "holds \":\", which no file name can"},
      {"Dru?sia", "holds \"?\", which no file name can"},
      {std::string("Dru\x01sia"), "holds a control character"},
      {"", "is empty"},
  };
  for (const Case& c : cases) {
    // A new folder for each case also resets the recorded boxes, so the count of one below belongs
    // to this name alone.
    DemoPictures folder;
    nation_count = 1;
    CreateNationsFileArrays();
    NationRecord.name(1) = c.name;
    LoadNationFlags();
    ASSERT_EQ(ShownBoxes().size(), 1u) << c.name;
    EXPECT_NE(ShownBoxes()[0].prompt.find("nation 1, \"" + c.name + "\", " + c.fault), std::string::npos)
        << ShownBoxes()[0].prompt;
    // Slots of this strip are 9 wide, so (9 + 4, 4) is the middle of nation 1's.
    EXPECT_EQ(flag_strip03_dc.GetPixel(9 + 4, 4), RGB(200, 200, 196)) << c.name << " gets the blank flag";
  }
}

TEST(Pictures, CounterRowsOfTheNationsInPlay) {
  DemoPictures folder;
  // A side-specific picture, told apart by its colour.
  Surface red = Filled(320, 24, RGB(200, 0, 0));
  ASSERT_TRUE(red.SaveBmp(folder / "nationtiles/Allies_Belmark.bmp"));
  nation_count = 7;
  CreateNationsFileArrays();
  CreateOrderOfBattleNationArrays();
  side_count = 3;
  CreateSideArrays();
  SideRecord.name(1) = "Axis";
  SideRecord.name(2) = "Allies";
  SideRecord.name(3) = "Neutrals";
  // Nation 7's name would reach Alvora's picture from outside the folder: it counts as having none.
  const char* names[] = {"", "Alvora", "Nowhere", "Stranger", "Belmark", "Corvenia", "Outlander", "../nationtiles/Alvora"};
  // Entry 0 is unused, as nations count from 1. Nations 1 and 2 are on side 1, nations 3, 4 and 7
  // on side 2, nation 6 on side 3, and nation 5 on none.
  const int sides[] = {0, 1, 1, 2, 2, 0, 3, 2};
  for (int i = 1; i <= 7; ++i) {
    NationRecord.name(i) = names[i];
    NationRecord.side(i) = static_cast<uint8_t>(sides[i]);
  }
  // No row of this sheet has the number 33, so finding it afterwards shows that the loader left
  // nation 5 alone.
  NationRecord.tile_id(5) = 33;
  unit_count = 2;
  unit_field_max = 65;
  CreateUnitTables();
  // Unit 1 belongs to the nation with the side-specific picture, unit 2 to one that falls back on
  // a generic row.
  unit_table(1, UnitField::nation) = 4;
  unit_table(2, UnitField::nation) = 2;
  LoadNationTiles();
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(counters_dc.Height(), 24 * (2 + 2 + 1)) << "three generic rows and two own";
  // tile_id counts rows of 12 pixels, two to a picture. The generic pictures take rows 0, 2 and 4,
  // so the first nation with its own picture gets 6 and the next one 8.
  EXPECT_EQ(NationRecord.tile_id(1), 6);
  EXPECT_EQ(NationRecord.tile_id(2), 2) << "side 1 without a picture: the axis generic row";
  EXPECT_EQ(NationRecord.tile_id(3), 4) << "side 2 without a picture: the allies generic row";
  EXPECT_EQ(NationRecord.tile_id(4), 8);
  EXPECT_EQ(NationRecord.tile_id(5), 33) << "not in play: kept";
  EXPECT_EQ(NationRecord.tile_id(6), 0) << "side 3 without a picture: the plain generic row";
  EXPECT_EQ(NationRecord.tile_id(7), 4) << "a name leading out of the folder finds no picture";
  // Row 8 begins at y = 12 * 8 = 96, inside the fifth picture of the sheet.
  EXPECT_EQ(counters_dc.GetPixel(304 + 8, 12 * 8 + 6), RGB(200, 0, 0)) << "the side-specific picture";
  EXPECT_EQ(counters_dc.GetPixel(1, 12 * 6 + 1), RGB(58, 96, 168)) << "Alvora's ordinary counters";
  // Each unit is given the tile_id of its nation: 8 from nation 4 and 2 from nation 2.
  EXPECT_EQ(unit_equipment(0, 1), 8);
  EXPECT_EQ(unit_equipment(0, 2), 2);
}
