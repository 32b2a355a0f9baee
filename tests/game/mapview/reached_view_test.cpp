// However a person reaches a view of the map, the map picture shows what a full redraw of that view
// shows, units, flags and marks included: each arrow key and each arrow of the two scroll bars, from the
// middle of the map and at each of its edges, with a unit picked up and without, on the demo's battles
// and its world game. And on the world, whatever its sectors' size, a step moves the view one column:
// across every sector edge, both ways round the world.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/mapview/map_view.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/full_redraw.h"
#include "tests/support/map_clicks.h"
#include "tests/support/temp_game_folder.h"
#include "tests/support/world_folder.h"

namespace {

// A way a person reaches a view: what it is, and doing it.
struct Way {
  std::string what;
  std::function<void()> reach;
};

// The four arrow keys and the four arrows of the map's scroll bars.
std::vector<Way> ScrollSteps() {
  auto key = [](int code) { return [code] { SendKey(*Form1, code); }; };
  auto arrow = [](bool across, ScrollBarPart part) {
    return [across, part] {
      ClickScrollBar(across ? static_cast<ScrollBar&>(*Form1->HScroll1) : *Form1->VScroll1, part);
    };
  };
  return {
      {"left arrow key", key(vbKeyLeft)},
      {"right arrow key", key(vbKeyRight)},
      {"up arrow key", key(vbKeyUp)},
      {"down arrow key", key(vbKeyDown)},
      {"left arrow of the bar", arrow(true, ScrollBarPart::kArrowBefore)},
      {"right arrow of the bar", arrow(true, ScrollBarPart::kArrowAfter)},
      {"up arrow of the bar", arrow(false, ScrollBarPart::kArrowBefore)},
      {"down arrow of the bar", arrow(false, ScrollBarPart::kArrowAfter)},
  };
}

// Where a view stands before a step: the scroll bars' values, drawn whole. On the world the ends of the
// horizontal bar move the window on, so its edges are the places one step short of them.
struct Place {
  std::string what;
  int across;  // 0 the middle, -1 the west end, 1 the east end
  int down;    // 0 the middle, -1 the north end, 1 the south end
};

const Place kPlaces[] = {
    {"the middle", 0, 0}, {"the west edge", -1, 0}, {"the east edge", 1, 0}, {"the north edge", 0, -1},
    {"the south edge", 0, 1},
};

// Puts a map scroll bar at its middle (0), at its start (-1) or at its end (1), or one step short of
// the end where reaching it moves the world's window, as a drag of its thumb does.
void PutBar(ScrollBar& bar, bool horizontal, int where) {
  const int short_of_end = WindowMovesAlong(horizontal) ? 1 : 0;
  const int value = where < 0 ? bar.Min() + short_of_end : where > 0 ? bar.Max() - short_of_end : (bar.Min() + bar.Max()) / 2;
  bar.SetValue(value);
}

// The demo game a view is reached in: a battle file of the Battles list, or the world.
struct DemoGame {
  const char* name;      // the test's name for it
  const char* scenario;  // its file in the Battles list
  bool world;            // the world game, whose sectors the scenario needs
};

// A demo game is named by its name in a test's output.
void PrintTo(const DemoGame& game, std::ostream* out) { *out << game.name; }

class ReachedView : public testing::TestWithParam<DemoGame> {
 protected:
  // The game opened from the start window, every side played by a person, its first turn begun.
  void SetUp() override {
    namespace fs = std::filesystem;
    if (GetParam().world)
      for (const char* tree : {"world", "worldsectors"})
        fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder_.Path()) / tree,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    OpenDemoBattle(folder_.Path(), GetParam().scenario, false, [](Form& window) { HandEverySide(window, false); });
    ASSERT_TRUE(Form1.Loaded());
    CloseTheDeploymentAndStartTurnOne();
    ASSERT_EQ(turn, 1);
    ASSERT_EQ(computer_busy, 0);
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
  }
  void TearDown() override {
    EndDemoGame();
    ForgetWorld();
  }
  // Picks up a unit of the side to move as a person does, by a click on its hex: the range view shows.
  static void PickUpAUnit() {
    for (int16_t u = 1; u <= unit_count; ++u) {
      const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
      if (unit_table(u, UnitField::side) != current_side || unit_table(u, UnitField::status) != 0 ||
          unit_table(u, UnitField::strength) < 1 || x < 1 || y < 1 || x > map_max_x || y > map_max_y ||
          ground_stack(x, y) != u)
        continue;
      PressOnHexInView(x, y);
      if (show_range_buffer == -1) return;
    }
    FAIL() << "no unit of side " << current_side << " to pick up";
  }
  TempGameFolder folder_;
};

// Every step from every place, with and without a unit picked up, shows the full redraw of the view it
// reaches.
TEST_P(ReachedView, EveryScrollStepShowsTheFullRedraw) {
  for (const bool picked : {false, true}) {
    if (picked) {
      ASSERT_NO_FATAL_FAILURE(PickUpAUnit());
    }
    for (const Place& place : kPlaces) {
      for (const Way& step : ScrollSteps()) {
        PutBar(*Form1->HScroll1, true, place.across);
        PutBar(*Form1->VScroll1, false, place.down);
        Form1->RedrawBuffers();
        ASSERT_EQ(show_range_buffer, picked ? -1 : 0) << "the view of " << (picked ? "the unit's range" : "the map");
        step.reach();
        EXPECT_TRUE(ShowsAFullRedraw()) << step.what << " from " << place.what
                                        << (picked ? ", a unit picked up" : "");
      }
    }
  }
  EXPECT_TRUE(ShownBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(DemoGames, ReachedView,
                         testing::Values(DemoGame{"SaltCoast", "salt_coast.scn", false},
                                         DemoGame{"HarrowRidge", "harrow_ridge.scn", false},
                                         DemoGame{"World", "world.scn", true}),
                         [](const testing::TestParamInfo<DemoGame>& info) { return std::string(info.param.name); });

// The world column the read-out names for the hex under the middle of the map picture, the pointer
// moved there.
int WorldColumnUnderTheMiddle() {
  MouseMoveOn(*Form1->Picture1, static_cast<float>(view_width_px / 2), static_cast<float>(view_height_px / 2));
  const std::string read_out = Form1->Label3->Caption();
  const size_t bracket = read_out.find('[');
  if (bracket == std::string::npos) return 0;
  return std::stoi(read_out.substr(bracket + 1));
}

class WorldColumns : public ReachedView {};

// Each step by key or by the bar's arrow, east and then west round the whole world and on, moves the world
// column under a fixed point of the picture by one, across every sector edge and as the window moves
// along; and each picture is the full redraw of its view.
TEST_P(WorldColumns, EachStepMovesTheViewOneColumnRoundTheWorld) {
  const Way steps[] = {
      {"right arrow key", [] { SendKey(*Form1, vbKeyRight); }},
      {"right arrow of the bar", [] { ClickScrollBar(*Form1->HScroll1, ScrollBarPart::kArrowAfter); }},
      {"left arrow key", [] { SendKey(*Form1, vbKeyLeft); }},
      {"left arrow of the bar", [] { ClickScrollBar(*Form1->HScroll1, ScrollBarPart::kArrowBefore); }},
  };
  for (const Way& step : steps) {
    const int onward = step.what.rfind("right", 0) == 0 ? 1 : -1;
    std::vector<int> windows;
    int column = WorldColumnUnderTheMiddle();
    ASSERT_GE(column, 1);
    for (int press = 0; press < world_max_x + sector_width; ++press) {
      step.reach();
      // The picture first: the read-out prints the hex's name where the pointer is.
      EXPECT_TRUE(ShowsAFullRedraw()) << step.what << ", press " << press + 1;
      const int expected = (column - 1 + onward + world_max_x) % world_max_x + 1;
      column = WorldColumnUnderTheMiddle();
      EXPECT_EQ(column, expected) << step.what << ", press " << press + 1;
      if (windows.empty() || windows.back() != loaded_sector_col) windows.push_back(loaded_sector_col);
    }
    EXPECT_GE(windows.size(), 3u) << step.what << ": the window moved along and on again";
  }
  EXPECT_TRUE(ShownBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(DemoWorld, WorldColumns, testing::Values(DemoGame{"World", "world.scn", true}),
                         [](const testing::TestParamInfo<DemoGame>& info) { return std::string(info.param.name); });

}  // namespace
