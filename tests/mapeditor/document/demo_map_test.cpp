// The demo battles' map, written by the demo generator, opened in the editor as a person opens it: it
// comes in whole, shows on the screen as its tiles and flags say, and saves back to the same bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/draw/surface.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

class DemoMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(9);
    file_dialog_folder.clear();
    namespace fs = std::filesystem;
    for (const char* tree : {"data", "default", "mapedit", "flags", "bmp", "scenario"})
      fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder_.Path()) / tree,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CopyDemoFiles(folder_.Path(), {"flags.xy"});
    Form1->Show();
    // File > Open, the scenario folder, the map picked from the list.
    PickMenu(*Form1->menu_file_open);
    LoadSave->Dir1->SetPath(folder_ / "scenario");
    for (int i = 0; i < LoadSave->List1->ListCount(); ++i)
      if (LoadSave->List1->List(i) == "velmarch.map") SelectListItem(*LoadSave->List1, i);
    ClickControl(*LoadSave->Command1);
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }

  TempGameFolder folder_;
};

TEST_F(DemoMapTest, TheDemoMapOpensWhole) {
  ASSERT_EQ(ShownBoxes().size(), 1u) << ShownBoxes().back().prompt;  // only the start-up's note
  EXPECT_EQ(Form1->Caption(), "Main: editing velmarch.map");
  EXPECT_EQ(ed_map_max_x, 23);
  EXPECT_EQ(ed_map_max_y, 17);
  EXPECT_EQ(ed_nations_set, "default");
  EXPECT_GT(ed_objective_count, 0);
  // Saved again, the set is the generator's byte for byte.
  map_path = folder_ / "scenario/copy.map";
  ASSERT_TRUE(Form1->SaveMap());
  for (const char* extension : {".map", ".lev", ".ctl"})
    EXPECT_EQ(folder_.Read(std::string("scenario/copy") + extension),
              folder_.Read(std::string("scenario/velmarch") + extension))
        << extension;
  // The editor's strategic picture gives each hex a pixel; the generator's gives it a block of pixels
  // (even columns half a block lower), and each hex's pixel is the colour of its block's middle.
  Surface copy, drawn;
  ASSERT_TRUE(copy.Load(folder_ / "scenario/copy.bmp"));
  ASSERT_TRUE(drawn.Load(folder_ / "scenario/velmarch.bmp"));
  ASSERT_EQ(copy.Width(), ed_map_max_x);
  ASSERT_EQ(copy.Height(), ed_map_max_y);
  const int scale = drawn.Width() / ed_map_max_x;
  ASSERT_GT(scale, 1);
  ASSERT_EQ(drawn.Height(), ed_map_max_y * scale);
  for (int x = 0; x < ed_map_max_x; ++x)
    for (int y = 0; y < ed_map_max_y; ++y) {
      const int middle_y = y * scale + (x % 2 == 0 ? scale / 2 : 0) + (scale - 1) / 2;
      ASSERT_EQ(copy.GetPixel(x, y), drawn.GetPixel(x * scale + (scale - 1) / 2, middle_y)) << x << "," << y;
    }
}

// The screen shows each hex's own tile at its place, and the flag of its controller on objectives.
TEST_F(DemoMapTest, TheScreenShowsTheMapsTilesAndFlags) {
  Surface sheet;
  ASSERT_TRUE(sheet.Load(folder_ / "bmp/mapl.bmp"));
  const Screenshot shot = GrabScreen(*Form1->Picture1);
  int checked = 0, flags = 0;
  for (int x = ed_view_left; x <= ed_view_left + ed_view_columns - 1 && x <= ed_map_max_x; ++x)
    for (int y = ed_view_top; y <= ed_view_top + ed_view_rows - 1 && y <= ed_map_max_y; ++y) {
      const int px = ed_hex_pixel(x, y, 0) - ed_column_step * ed_view_left;
      const int py = ed_hex_pixel(x, y, 1) - ed_row_step * ed_view_top;
      if (py + ed_hex_height > shot.height) continue;
      const int tile = ed_tile_map(x, y);
      // The middle of the hex, clear of the flag's place.
      EXPECT_EQ(shot.Pixel(px + 30, py + 12), sheet.GetPixel(tile % 16 * 60 + 30, tile / 16 * 50 + 12))
          << "hex " << x << ", " << y << " tile " << tile;
      ++checked;
      const int controller = ed_control_map(x, y, 0), kind = ed_control_map(x, y, 1);
      if (controller != 0 && kind == 2) {
        EXPECT_EQ(shot.Pixel(px + ed_flag_offset_x + 10, py + ed_flag_offset_y + 7),
                  flag_dc_large.GetPixel(21 * controller + 10, 7))
            << "flag of hex " << x << ", " << y;
        ++flags;
      }
    }
  EXPECT_GT(checked, 100);
  EXPECT_GT(flags, 0);
}

}  // namespace
