// Scrolling the main map of a world game round the world, as a person does with the map's scroll bars
// and the arrow keys: whenever a scroll loads another window of sectors, the map picture is drawn whole
// from that window, so that what it shows and what the read-outs say of the hex under the pointer are
// the same place; within one window a step still shifts the picture by a column or a row.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "demo/hex_map.h"
#include "game/commands/hex_read_out.h"
#include "game/commands/main_map_window.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_sides.h"
#include "game/data/game_state.h"
#include "game/data/world_map.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_queries.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/twips.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/game/data/demo_world_game.h"
#include "tests/support/full_redraw.h"
#include "tests/support/world_folder.h"

namespace {

// Success when the map picture shows exactly the full redraw of the same view, from the window loaded.
testing::AssertionResult ShowsTheLoadedWindow() {
  const testing::AssertionResult same = ShowsAFullRedraw();
  if (same) return same;
  return testing::AssertionFailure() << same.message() << " of window " << loaded_sector_col << ","
                                     << loaded_sector_row;
}

// Success when the map picture `now` shows the picture `before` moved one step: `across` columns (and
// `down` rows) over the world. Every column keeps its place and its height; only the strip the step
// uncovers (a column and the overhang of its hexes) is left out. A few columns may differ (at most two,
// or under a third of those compared): a window's sight comes from the units it holds, so the hexes along
// its edge can be lit in one window and dark in the next. Columns half a hex out of place are every other
// column of the picture.
testing::AssertionResult ShowsTheStepOf(const Screenshot& before, const Screenshot& now, int across, int down) {
  const int dx = across * column_step, dy = down * row_step;
  // The sliver of the margin column at the left edge is the window's column 0 (outside the world) just
  // after the window has moved along, so it is left out too.
  const int x_from = across < 0 ? -dx + hex_width : hex_width - column_step, x_to = now.width - (across > 0 ? dx + hex_width : 0);
  const int y_from = down < 0 ? -dy + hex_height : 0, y_to = now.height - (down > 0 ? dy + hex_height : 0);
  std::set<int> columns;
  for (int y = std::max(y_from, 0); y < y_to; ++y)
    for (int x = std::max(x_from, 0); x < x_to; ++x)
      if ((now.Pixel(x, y) & 0xFFFFFF) != (before.Pixel(x + dx, y + dy) & 0xFFFFFF)) columns.insert(x / column_step);
  const int compared = (x_to - std::max(x_from, 0)) / column_step + 1;
  if (columns.size() <= 2 || 3 * static_cast<int>(columns.size()) < compared) return testing::AssertionSuccess();
  return testing::AssertionFailure() << columns.size() << " columns moved otherwise than the step, the first "
                                     << *columns.begin() << " of the picture (window "
                                     << loaded_sector_col << "," << loaded_sector_row << ", view at " << view_left << ","
                                     << view_top << ")";
}

// The range label's words for the loaded window: its sector column and row, two digits each.
std::string LoadedWindowLabel() {
  const std::string digits = SectorDigits(loaded_sector_col, loaded_sector_row);
  return digits.substr(0, 2) + " " + digits.substr(2);
}

// The demo's world game, "The Two Continents", opened from the start window's list, deployed, and its
// first turn begun by the pointer over the map.
class WorldScrolling : public DemoWorldGame {
 protected:
  void SetUp() override {
    DemoWorldGame::SetUp();
    OpenWorldFromTheList();
    ASSERT_TRUE(Form1.Loaded());
    ASSERT_TRUE(Form6.Loaded());
    ClickControl(*Form6->Label4);
    MouseMoveOn(*Form1->Picture1, 300, 200);
    ASSERT_EQ(turn, 1);
    ASSERT_EQ(world_wraps, -1);
    ASSERT_EQ(computer_busy, 0);
    ASSERT_GT(Form1->HScroll1->Max() - Form1->HScroll1->Min(), 2) << "a view narrower than the window";
  }
  // Puts the view at the window's east end as a centring of the computer's does (which never moves the
  // window), and draws it.
  static void LeaveTheBarAtItsEnd() {
    computer_busy = -1;
    Form1->Center_Hex(static_cast<int16_t>(map_max_x), static_cast<int16_t>(view_top + view_rows / 2));
    computer_busy = 0;
    Form1->RedrawBuffers();
    ASSERT_EQ(Form1->HScroll1->Value(), Form1->HScroll1->Max());
    ASSERT_EQ(view_left, Form1->HScroll1->Max());
  }
  // Presses `key` on the map until another window loads (a few screens' steps at most).
  static void PressUntilTheWindowChanges(int key) {
    const int16_t before = loaded_sector_col;
    for (int presses = 0; loaded_sector_col == before && presses < 4 * map_max_x; ++presses) SendKey(*Form1, key);
  }
  // The read-out of the hex under the middle of the map picture, the pointer moved there; `hex` is that hex.
  static std::string ReadOutAtMiddle(std::pair<int16_t, int16_t>& hex) {
    const int px = view_width_px / 2, py = view_height_px / 2;
    MouseMoveOn(*Form1->Picture1, static_cast<float>(px), static_cast<float>(py));
    int32_t map_px = 0, map_py = 0;
    PicturePointToMapPixel(px, py, map_px, map_py);
    PixelToHex(map_px, map_py, hex.first, hex.second);
    return Form1->Label3->Caption();
  }
};

// The computer's turn in the world plays each window it chooses with the lists of objectives made for
// that window. The window's lines of sight are checked as it loads, and the map stays the computer's all
// the same: when the view follows a unit to the window's east edge, as the computer's moves centre it,
// the view moves and the window does not, so that the garrison step reads the lists of its own window.
TEST_F(WorldScrolling, TheComputersTurnReadsOnlyTheListsOfTheWindowItPlays) {
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == current_side) NationRecord.ai_posture(n) = 1;
  struct Seen {
    int col, row, busy;
    bool lists_of_the_window;
  };
  auto listed = [](const VbTable<int16_t>& list, int count) {
    std::vector<int16_t> entries;
    for (int i = 1; i <= count; ++i) entries.push_back(list(i));
    return entries;
  };
  // Whether the lists held are those the loaded window gives (the lists are made again and put back).
  auto lists_of_the_window = [&] {
    const std::vector<int16_t> own = listed(own_objectives, own_objective_count),
                               hostile = listed(hostile_objectives, hostile_objective_count);
    const VbTable<int16_t> kept_own = own_objectives, kept_hostile = hostile_objectives;
    const int16_t kept_own_count = own_objective_count, kept_hostile_count = hostile_objective_count;
    BuildAiCityLists();
    const bool same = own == listed(own_objectives, own_objective_count) &&
                      hostile == listed(hostile_objectives, hostile_objective_count);
    own_objectives = kept_own;
    hostile_objectives = kept_hostile;
    own_objective_count = kept_own_count;
    hostile_objective_count = kept_hostile_count;
    return same;
  };
  std::vector<Seen> at_start, at_garrison;
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string& step) {
    if (step != "BuildAiCommandTree" && step != "AiGarrisonConqueredHexes") return;
    const bool start = step == "BuildAiCommandTree";
    const Seen seen{loaded_sector_col, loaded_sector_row, computer_busy, lists_of_the_window()};
    (start ? at_start : at_garrison).push_back(seen);
    if (start) Form1->Center_Hex(static_cast<int16_t>(map_max_x), static_cast<int16_t>(view_top + view_rows / 2));
  });
  RunComputerSides();
  RecordAiSteps(false);
  ASSERT_FALSE(at_start.empty()) << "the computer played a window";
  ASSERT_EQ(at_garrison.size(), at_start.size());
  for (size_t i = 0; i < at_start.size(); ++i) {
    SCOPED_TRACE("window " + std::to_string(at_start[i].col) + "," + std::to_string(at_start[i].row));
    EXPECT_EQ(at_start[i].busy, -1) << "the map is the computer's once the window has loaded";
    EXPECT_TRUE(at_start[i].lists_of_the_window);
    EXPECT_EQ(at_garrison[i].col, at_start[i].col) << "the view followed the unit, the window stayed";
    EXPECT_EQ(at_garrison[i].row, at_start[i].row);
    EXPECT_EQ(at_garrison[i].busy, -1);
    EXPECT_TRUE(at_garrison[i].lists_of_the_window);
  }
  EXPECT_EQ(computer_busy, 0) << "the map is the person's again";
}

// The first turn finds the bar where the view stands. A centring of the computer's (which never moves
// the window) may leave the bar at its end: a click on that end's arrow still goes on round the world,
// as reaching the end does. Back west, the left arrow pressed until the bar stands at its start and
// clicked once more brings back the first window. Each window a scroll loads is shown whole, its name
// in the range label, and the read-out of the hex under the pointer describes the hex shown there.
TEST_F(WorldScrolling, EachWindowAScrollLoadsIsDrawnWhole) {
  MainMapWindow& window = *Form1;
  ScrollBar& bar = *window.HScroll1;
  EXPECT_EQ(bar.Value(), view_left) << "the bar starts where the view stands";
  EXPECT_EQ(window.VScroll1->Value(), view_top);
  ASSERT_EQ(loaded_sector_col, 0);
  // The view's left edge as a world column, whichever window is loaded: what a scroll must move.
  auto world_left = [] { return view_left + loaded_sector_col * sector_width; };

  // The bar spans more than two of the demo's sectors: the window moves two sectors at a time.
  LeaveTheBarAtItsEnd();
  int before = world_left();
  ClickScrollBar(bar, ScrollBarPart::kArrowAfter);
  EXPECT_EQ(loaded_sector_col, 2) << "two sectors east";
  EXPECT_EQ(window.Label10->Caption(), "02 00");
  EXPECT_GT(world_left(), before) << "the view moved east";
  EXPECT_EQ(view_left, bar.Value());
  EXPECT_TRUE(ShowsTheLoadedWindow());

  // Within the window a step shifts the picture, and it still shows the window.
  before = view_left;
  ClickScrollBar(bar, ScrollBarPart::kArrowBefore);
  EXPECT_EQ(loaded_sector_col, 2);
  EXPECT_EQ(view_left, before - 1) << "a step moves the view a column west";
  EXPECT_TRUE(ShowsTheLoadedWindow());
  while (bar.Value() > bar.Min() + 1) ClickScrollBar(bar, ScrollBarPart::kArrowBefore);
  EXPECT_EQ(loaded_sector_col, 2);
  std::pair<int16_t, int16_t> hex_before;
  const std::string read_out_before = ReadOutAtMiddle(hex_before);

  // The left arrow to the bar's start: the window two sectors west, the world's first.
  before = world_left();
  ClickScrollBar(bar, ScrollBarPart::kArrowBefore);
  EXPECT_EQ(loaded_sector_col, 0);
  EXPECT_EQ(window.Label10->Caption(), "00 00");
  EXPECT_LT(world_left(), before) << "the view moved west";
  EXPECT_EQ(view_left, bar.Value());
  EXPECT_TRUE(ShowsTheLoadedWindow());
  std::pair<int16_t, int16_t> hex;
  const std::string read_out = ReadOutAtMiddle(hex);
  const int16_t objective = control_map(hex.first, hex.second, 1) != 0 ? FindObjectiveAt(hex.first, hex.second) : int16_t{0};
  EXPECT_EQ(read_out, HexDescriptionText(hex.first, hex.second, objective));
  EXPECT_NE(read_out, read_out_before) << "another window's hex lies under the pointer";
  EXPECT_TRUE(ShowsTheLoadedWindow()) << "after the pointer's read-out";
  EXPECT_TRUE(ShownBoxes().empty());
}

// The arrow keys do what the bar's arrows do: pressed on, the right arrow goes east round the world and
// the left arrow west, past the seam, two sectors at a time, each window drawn whole; north-south the world
// has one band of windows, so the up and down arrows stop at its edges and only move the view.
TEST_F(WorldScrolling, TheArrowKeysScrollRoundTheWorldToo) {
  MainMapWindow& window = *Form1;
  ScrollBar& across = *window.HScroll1;
  ScrollBar& down = *window.VScroll1;
  const std::vector<std::pair<int, int>> presses{
      {vbKeyRight, 2}, {vbKeyRight, 0}, {vbKeyRight, 2}, {vbKeyLeft, 0}, {vbKeyLeft, 2}, {vbKeyLeft, 0}};
  for (const auto& [key, next] : presses) {
    SCOPED_TRACE(std::string(key == vbKeyRight ? "right" : "left") + " to " + std::to_string(next));
    PressUntilTheWindowChanges(key);
    EXPECT_EQ(loaded_sector_col, next);
    EXPECT_EQ(window.Label10->Caption(), LoadedWindowLabel());
    EXPECT_EQ(view_left, across.Value());
    EXPECT_TRUE(ShowsTheLoadedWindow());
  }
  LeaveTheBarAtItsEnd();
  SendKey(window, vbKeyRight);
  EXPECT_EQ(loaded_sector_col, 2) << "from the end the bar was left at";
  EXPECT_TRUE(ShowsTheLoadedWindow());

  const int16_t column = loaded_sector_col;
  while (down.Value() < down.Max()) SendKey(window, vbKeyDown);
  SendKey(window, vbKeyDown);
  EXPECT_EQ(view_top, down.Max());
  EXPECT_TRUE(ShowsTheLoadedWindow());
  while (down.Value() > down.Min()) SendKey(window, vbKeyUp);
  SendKey(window, vbKeyUp);
  EXPECT_EQ(view_top, down.Min());
  EXPECT_EQ(loaded_sector_col, column);
  EXPECT_EQ(loaded_sector_row, 0);
  EXPECT_TRUE(ShowsTheLoadedWindow());
  EXPECT_TRUE(ShownBoxes().empty());
}

// The screens a person may have, in pixels.
struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kScreens[] = {{800, 600}, {1280, 1024}, {1366, 768}, {1920, 1080}, {2560, 1440}};

// The main map window as it first comes up on a screen of `screen`, showing the window loaded: laid out
// for that screen, the view sized to its map picture and drawn.
void ShowTheMapWindowOn(ScreenSize screen) {
  Form1->LayOut(screen.width, screen.height);
  Form1->Move(0, 0, PixelsToTwips(screen.width), PixelsToTwips(screen.height));
  SetViewSize(Form1->Picture1->ScaleWidth(), Form1->Picture1->ScaleHeight());
  Form1->LoadMapGraphics();
}

// Watches every picture the map shows while it is on: a pure black pixel between the middles of the
// loaded window's first and last rows is ground of the world left undrawn (east-west every column is
// the world's, which goes round). Drawn hexes, units and marks use no pure black.
class UndrawnWorldWatch {
 public:
  UndrawnWorldWatch() {
    OnPictureRefreshed([this](PictureBox& picture) {
      if (on && &picture == Form1->Picture1) Look(GrabScreen(picture));
    });
  }
  ~UndrawnWorldWatch() { OnPictureRefreshed(nullptr); }
  bool on = false;         // watching
  int faulty = 0;          // pictures with ground left black
  std::string first;       // the first of them, told

 private:
  void Look(const Screenshot& shot) {
    const int top = row_step + row_step / 2 + hex_height / 2 - view_top * row_step;
    const int bottom = map_max_y * row_step + hex_height / 2 - view_top * row_step;
    int black = 0, left = shot.width, right = -1;
    for (int y = std::max(top, 0); y <= std::min(bottom, shot.height - 1); ++y)
      for (int x = 0; x < shot.width; ++x)
        if ((shot.Pixel(x, y) & 0xFFFFFF) == 0) ++black, left = std::min(left, x), right = std::max(right, x);
    if (black == 0) return;
    if (faulty++ == 0)
      first = std::to_string(black) + " black pixels in picture columns " + std::to_string(left) + " to " +
              std::to_string(right) + ", the view at " + std::to_string(view_left) + "," + std::to_string(view_top) +
              " of window " + SectorDigits(loaded_sector_col, loaded_sector_row);
  }
};

// The world column and row of the view's first column and row.
std::pair<int, int> WorldPlaceOfTheView() {
  const int across = (view_left - 1 + loaded_sector_col * sector_width + world_max_x) % world_max_x + 1;
  return {across, view_top + loaded_sector_row * sector_height};
}

// On each screen a person may have, the arrow keys take the view round the whole world east and west,
// and from the world's north edge to its south edge and back: each press moves it one column or row,
// across every sector edge and the seam, each picture is the full redraw of its view, and each shows
// the one before moved by the step, every column at its own height (the demo's sectors are 21 columns
// wide: a window that moves one sector along begins at a world column of the other parity). No picture
// the map shows on the way, that of a step onto a bar's end included, leaves ground of the world black:
// the window of three sectors always holds the view, which a wide screen's narrows to what it holds.
TEST_F(WorldScrolling, OnEveryScreenTheViewGoesRoundTheWorldShowingItWhole) {
  MainMapWindow& window = *Form1;
  for (const ScreenSize screen : kScreens) {
    ShowTheMapWindowOn(screen);
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height) + " screen, a view of " +
                 std::to_string(view_columns) + " columns and " + std::to_string(view_rows) + " rows");
    ASSERT_TRUE(ShowsTheLoadedWindow());
    UndrawnWorldWatch watch;
    const struct {
      int key, across, down;
      int presses;  // round the world and on into the next sector; from edge to edge and one more
    } walks[] = {
        {vbKeyRight, 1, 0, world_max_x + sector_width},
        {vbKeyLeft, -1, 0, world_max_x + sector_width},
        {vbKeyDown, 0, 1, window.VScroll1->Max() - window.VScroll1->Min() + 1},
        {vbKeyUp, 0, -1, window.VScroll1->Max() - window.VScroll1->Min() + 1},
    };
    for (const auto& walk : walks) {
      for (int press = 1; press <= walk.presses; ++press) {
        SCOPED_TRACE("key " + std::to_string(walk.key) + ", press " + std::to_string(press));
        const auto [across, down] = WorldPlaceOfTheView();
        // North-south the world ends where the bar does.
        const ScrollBar& rows = *window.VScroll1;
        const bool edge = rows.Value() == (walk.down > 0 ? rows.Max() : rows.Min());
        const Screenshot before = GrabScreen(*window.Picture1);
        watch.on = true;
        SendKey(window, walk.key);
        watch.on = false;
        const std::pair<int, int> expected{(across - 1 + walk.across + world_max_x) % world_max_x + 1,
                                           edge ? down : down + walk.down};
        ASSERT_EQ(WorldPlaceOfTheView(), expected);
        ASSERT_TRUE(ShowsTheLoadedWindow());
        if (walk.across != 0) {
          ASSERT_TRUE(ShowsTheStepOf(before, GrabScreen(*window.Picture1), walk.across, 0));
        }
      }
    }
    EXPECT_EQ(watch.faulty, 0) << watch.first;
  }
  EXPECT_TRUE(ShownBoxes().empty());
}

// A world of narrow sectors, whose window of 3 x 3 sectors is narrower and lower than the screen's view:
// its land and sea differ from window to window, and every hex is named after its world hex. Sectors of
// an even and of an odd number of columns.
class NarrowWorldWindow : public DemoMapWindow, public testing::WithParamInterface<WorldShape> {
 protected:
  const WorldShape shape_ = GetParam();
  void SetUp() override {
    DemoMapWindow::SetUp();
    WriteWorldFolder(shape_, [shape = shape_](DemoMap& map, int c, int r) {
      for (int x = 1; x <= shape.width; ++x)
        for (int y = 1; y <= shape.height; ++y)
          if (((x + c * shape.width) * 7 + (y + r * shape.height) * 3) % 5 == 0) map.Kind(x, y) = 0;
      ChooseTiles(map);
    });
    scenario_type = 2;  // a world game
    LoadWorldMapHeader();
    turn = 1;
    sector_col = sector_row = 0;
    LoadWorldSector();
    // The map window as it comes up for a world game, in play (the deployment's range view over).
    show_range_buffer = 0;
    Form1->LoadMapGraphics();
    world_wraps = -1;
    // The view is narrowed to what the window holds at every step.
    ASSERT_EQ(view_columns, 2 * shape_.width - 2);
    ASSERT_EQ(view_rows, 2 * shape_.height - 1);
    ASSERT_TRUE(ShowsTheLoadedWindow());
  }
  void TearDown() override {
    DemoMapWindow::TearDown();
    ForgetWorld();
  }
  // The world hex whose name the read-out gives with the pointer over the middle of the map picture.
  static std::pair<int, int> WorldHexUnderTheMiddle() {
    // Three quarters down a row, where the columns of both heights hold the same row.
    const int y = view_height_px / 2 / row_step * row_step + 3 * row_step / 4;
    MouseMoveOn(*Form1->Picture1, static_cast<float>(view_width_px / 2), static_cast<float>(y));
    const std::string read_out = Form1->Label3->Caption();
    const size_t name = read_out.find(" W", read_out.find(']'));
    if (name == std::string::npos) return {0, 0};
    const size_t comma = read_out.find(',', name);
    return {std::stoi(read_out.substr(name + 2)), std::stoi(read_out.substr(comma + 1))};
  }
};

// Each arrow, clicked or pressed, moves the view one hex over the world: the world hex named under a
// fixed point of the picture moves by one column or row at each step, across the sector edges, as the
// window moves a sector along at the bar's ends; east-west round the world, north-south on to the
// world's edge, where the arrow moves nothing more. Each window a step loads is named in the range label
// with nothing read out of the window left, and every picture is the full redraw of its view.
TEST_P(NarrowWorldWindow, EveryArrowMovesTheViewOneHexOverTheWorld) {
  MainMapWindow& window = *Form1;
  EXPECT_EQ(view_left, window.HScroll1->Value());
  EXPECT_EQ(view_top, window.VScroll1->Value());
  const int columns = shape_.columns * shape_.width;
  const struct {
    const char* what;
    std::function<void()> act;
    int across, down;  // the step over the world
  } steps[] = {
      {"left arrow of the bar", [&] { ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowBefore); }, -1, 0},
      {"right arrow key", [&] { SendKey(window, vbKeyRight); }, 1, 0},
      {"right arrow of the bar", [&] { ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowAfter); }, 1, 0},
      {"left arrow key", [&] { SendKey(window, vbKeyLeft); }, -1, 0},
      {"down arrow key", [&] { SendKey(window, vbKeyDown); }, 0, 1},
      {"up arrow of the bar", [&] { ClickScrollBar(*window.VScroll1, ScrollBarPart::kArrowBefore); }, 0, -1},
      {"down arrow of the bar", [&] { ClickScrollBar(*window.VScroll1, ScrollBarPart::kArrowAfter); }, 0, 1},
      {"up arrow key", [&] { SendKey(window, vbKeyUp); }, 0, -1},
  };
  UndrawnWorldWatch watch;
  Screenshot shown = GrabScreen(*window.Picture1);
  for (const auto& step : steps) {
    std::vector<int> windows{loaded_sector_col * 10 + loaded_sector_row};
    for (int press = 1; press <= columns + shape_.width; ++press) {
      SCOPED_TRACE(std::string(step.what) + ", press " + std::to_string(press));
      const auto [x, y] = WorldHexUnderTheMiddle();
      ASSERT_GT(x, 0) << "a world hex under the middle";
      const int left = view_left, top = view_top, window_before = windows.back();
      const Screenshot before = shown;
      watch.on = true;
      step.act();
      watch.on = false;
      shown = GrabScreen(*window.Picture1);
      const int window_now = loaded_sector_col * 10 + loaded_sector_row;
      if (window_now != window_before) {
        windows.push_back(window_now);
        EXPECT_EQ(window.Label10->Caption(), LoadedWindowLabel());
        EXPECT_EQ(window.Label3->Caption(), "") << "nothing read out of the window left";
      }
      EXPECT_EQ(view_left, window.HScroll1->Value());
      EXPECT_EQ(view_top, window.VScroll1->Value());
      // A step that moves nothing draws nothing: the read-out's name stays printed where the pointer was.
      const bool moved = view_left != left || view_top != top || window_now != window_before;
      if (moved) {
        EXPECT_TRUE(ShowsTheLoadedWindow());
        if (step.across != 0) {
          EXPECT_TRUE(ShowsTheStepOf(before, shown, step.across, 0));
        }
      }
      EXPECT_TRUE(moved || step.down != 0) << "east-west the world goes round";
      const std::pair<int, int> expected{moved ? (x - 1 + step.across + columns) % columns + 1 : x,
                                         moved ? y + step.down : y};
      EXPECT_EQ(WorldHexUnderTheMiddle(), expected);
    }
    EXPECT_GE(windows.size(), 3u) << step.what << ": across the sector edges";
  }
  // The last presses up found the world's north edge: the top band of windows, the bar at its start.
  EXPECT_EQ(loaded_sector_row, 0);
  EXPECT_EQ(view_top, window.VScroll1->Min());
  EXPECT_EQ(watch.faulty, 0) << watch.first;
  EXPECT_TRUE(ShownBoxes().empty());
}

// A window that cannot be read stops the scroll with a message naming its file: the window loaded
// stays, shown where the bar now stands.
TEST_P(NarrowWorldWindow, AWindowThatCannotLoadLeavesTheViewAsItWas) {
  MainMapWindow& window = *Form1;
  folder_.Write("world/s0300.map", "Version ");
  for (int press = 0; ShownBoxes().empty() && press < map_max_x; ++press)
    ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowBefore);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("s0300.map"), std::string::npos) << ShownBoxes()[0].prompt;
  EXPECT_EQ(loaded_sector_col, 0);
  EXPECT_EQ(sector_col, 0);
  EXPECT_EQ(window.HScroll1->Value(), window.HScroll1->Min());
  EXPECT_EQ(view_left, window.HScroll1->Value());
  EXPECT_TRUE(ShowsTheLoadedWindow());
}

// Windows of 12 x 9 and of 9 x 9 hexes; sector rows 0 .. 4.
INSTANTIATE_TEST_SUITE_P(EvenAndOddSectorWidths, NarrowWorldWindow,
                         testing::Values(WorldShape{4, 5, 4, 3}, WorldShape{4, 5, 3, 3}),
                         [](const testing::TestParamInfo<WorldShape>& info) {
                           return "SectorsOf" + std::to_string(info.param.width) + "Columns";
                         });

}  // namespace
