#include "game/commands/main_map_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/map_commands.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/save_window.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/combat_results_window.h"
#include "game/dialogs/debug_window.h"
#include "game/dialogs/review_window.h"
#include "game/mapview/map_view.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/movement_range.h"
#include "game/movement/zones_of_control.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/numbers.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/full_redraw.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"
#include "tests/support/world_folder.h"

namespace {

// The window fills the screen: the labels a quarter of the screen apart where it is wide enough for
// them, the map between the two button columns, its bars at its edges with the maxima of the map, and the stack panel under it.
TEST_F(DemoMapWindow, TheWindowLaysItselfOutForTheScreen) {
  MainMapWindow& window = *Form1;
  const int w = ScreenWidth(), h = ScreenHeight();
  EXPECT_EQ(window.BorderStyle(), vbBSNone);
  EXPECT_EQ(window.Caption(), " ");
  EXPECT_TRUE(window.KeyPreview());
  EXPECT_EQ(window.Picture1->Left(), 48);
  EXPECT_EQ(window.Picture1->Top(), window.Label1->Top() + window.Label1->Height());
  EXPECT_EQ(window.Picture1->Width(), w - (2 * 48 + window.VScroll1->Width()));
  if ((w - 25) / 4 >= 244) {  // room for four labels of the design's width
    EXPECT_EQ(window.Label2->Left() - window.Label1->Left(), (w - 25) / 4);
    EXPECT_EQ(window.Label4->Left() - window.Label3->Left(), (w - 25) / 4);
  }
  EXPECT_LE(window.Label4->Left() + window.Label4->Width(), w);
  EXPECT_EQ(view_width_px, window.Picture1->ScaleWidth());
  EXPECT_EQ(view_columns, view_width_px / column_step - 1);
  EXPECT_EQ(view_rows, view_height_px / row_step - 1);
  EXPECT_LE(window.Label10->Top() + window.Label10->Height(), h);

  EXPECT_EQ(window.HScroll1->Top(), window.Picture1->Top() + window.Picture1->Height());
  EXPECT_EQ(window.VScroll1->Left(), window.Picture1->Left() + window.Picture1->Width());
  EXPECT_EQ(window.HScroll1->Min(), 0);
  EXPECT_EQ(window.HScroll1->Max(), std::max(map_max_x - view_columns - 1, 1));
  EXPECT_EQ(window.VScroll1->Max(), std::max(map_max_y - view_rows, 1));
  EXPECT_EQ(window.HScroll1->Value(), 1);
  EXPECT_EQ(window.VScroll1->Value(), 1);

  const int slots = static_cast<int>(DivideRounded(DivideRounded(window.Picture1->Width(), 5), stack_slot_width));
  EXPECT_EQ(window.Picture3->Width(), slots * stack_slot_width);
  EXPECT_EQ(window.Picture3->Top(), window.HScroll1->Top() + window.HScroll1->Height());
  EXPECT_EQ(window.Picture3->Height(), stack_slot_height + hex_height);

  // Two columns of buttons: 0 to 13, 32, 31, a gap, 26 to 30 on the left; 14 to 25, a gap, 33 to 37
  // on the right.
  EXPECT_EQ(window.Label5[0]->Left(), 12);
  EXPECT_EQ(window.Label5[0]->Top(), window.Picture1->Top());
  EXPECT_EQ(window.Label5[13]->Top(), window.Picture1->Top() + 13 * kButtonHeight);
  EXPECT_EQ(window.Label5[31]->Top(), window.Label5[13]->Top() + 2 * kButtonHeight);
  EXPECT_EQ(window.Label5[26]->Top(), window.Label5[31]->Top() + 2 * kButtonHeight);
  EXPECT_EQ(window.Label5[30]->Top(), window.Label5[26]->Top() + 4 * kButtonHeight);
  EXPECT_EQ(window.Label5[14]->Left(), w - 48);
  EXPECT_EQ(window.Label5[25]->Top(), window.Label5[14]->Top() + 11 * kButtonHeight);
  EXPECT_EQ(window.Label5[33]->Top(), window.Label5[25]->Top() + 2 * kButtonHeight);
  EXPECT_EQ(window.Label5[37]->Left(), window.Label5[14]->Left());
}

// On every screen size: every unit of the battle, shown as the active and as the hovered unit, reads on
// the labels' three lines, none wrapped (the first, its number, name and strength, wrapped at the
// quarters of an 800-pixel screen), and the map starts below them.
class UnitLabelsWindowsOnScreen : public DemoMapWindow {};

TEST_F(UnitLabelsWindowsOnScreen, EachUnitsLinesReadUnwrapped) {
  MainMapWindow& window = *Form1;
  ASSERT_GT(unit_count, 10);
  for (int16_t u = 1; u <= unit_count; ++u) {
    int16_t shown = u;
    window.uLabel4(shown);
    cur_unit = u;
    window.ShowActiveUnitLabel(shown);
    for (Label* label : {window.Label1, window.Label4}) {
      const int lines = label->MeasureText(label->Caption()).height;
      EXPECT_EQ(label->MeasureText(label->Caption(), label->TextRoom().width).height, lines)
          << label->Name() << " wraps: " << label->Caption();
      EXPECT_LE(lines, label->TextRoom().height) << label->Name();
    }
  }
  EXPECT_GE(window.Picture1->Top(), window.Label4->Top() + window.Label4->Height());
}

// On every screen size: under the map the date, the nation list, the stack panel with its scroll bar, the
// passengers and the orders stand side by side, none over another (on an 800-pixel screen the nation
// list hid the stack panel's first unit).
class BottomRowWindowsOnScreen : public DemoMapWindow {};

TEST_F(BottomRowWindowsOnScreen, TheDateNationsStackAndOrdersStandApart) {
  MainMapWindow& window = *Form1;
  const Control* const row[] = {window.Label7, window.List1, window.Picture3, window.HScroll2, window.Label6,
                                window.Label8};
  for (const Control* a : row)
    for (const Control* b : row) {
      if (a >= b || !a->Visible() || !b->Visible()) continue;
      const bool apart = a->Left() + a->Width() <= b->Left() || b->Left() + b->Width() <= a->Left() ||
                         a->Top() + a->Height() <= b->Top() || b->Top() + b->Height() <= a->Top();
      EXPECT_TRUE(apart) << a->Name() << " " << a->Left() << "," << a->Top() << " " << a->Width() << "x" << a->Height()
                         << " and " << b->Name() << " " << b->Left() << "," << b->Top() << " " << b->Width() << "x"
                         << b->Height();
    }
}

// On every screen size, the Salt Coast's main view (its map 1095 x 925 pixels). Along a way the screen
// holds the whole map, as a screen 1280 pixels wide or more does across and one 1440 high does down,
// the picture ends where the map does, with no black band beside or below it (at 1366 x 768 one of 206
// pixels stood right of the map), the map shows from its first column or row, no bar is shown that way
// and its arrow keys move nothing (the bar's thumb covered half its track, and Right moved nothing);
// the window then stands no larger than the map and the button columns round it. Along a way the screen
// does not hold the map, the bar offers the steps to its end and the window fills the screen.
class MainViewWindowsOnScreen : public DemoMapWindow {};

TEST_F(MainViewWindowsOnScreen, ABarOffersOnlyTheScrollingThereIs) {
  MainMapWindow& window = *Form1;
  const int map_width = map_max_x * column_step + hex_width;
  ASSERT_EQ(map_width, 1095);
  const struct Way {
    const char* what;
    ScrollBar* bar;
    int16_t& first;          // view_left or view_top
    int key;                 // the arrow that scrolls onward
    int picture;             // the picture's size along the way
    int map;                 // the map's
    int window, screen;      // the window's size along the way and the screen's
    int around;              // the window beside the picture along the way: button columns or labels and panels
    bool held;               // the screen holds the map whole along the way, known for this map
  } ways[] = {
      {"across", window.HScroll1, view_left, vbKeyRight, window.Picture1->Width(), map_width,
       TwipsToPixels(window.Width()), ScreenWidth(), 2 * 48 + window.VScroll1->Width(), ScreenWidth() >= 1280},
      {"down", window.VScroll1, view_top, vbKeyDown, window.Picture1->Height(), MapPixelHeight(),
       TwipsToPixels(window.Height()), ScreenHeight(), -1, ScreenHeight() >= 1440},
  };
  ASSERT_EQ(ways[1].map, 925);
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    if (way.held) {
      EXPECT_FALSE(way.bar->Visible());
      EXPECT_EQ(way.bar->Max(), way.bar->Min());
      EXPECT_EQ(way.picture, way.map);
      EXPECT_EQ(way.first, 0);
      for (int press = 0; press < 5; ++press) SendKey(window, way.key);
      EXPECT_EQ(way.first, 0);
      if (way.around >= 0) {
        EXPECT_EQ(way.window, way.picture + way.around);
      } else {
        EXPECT_LT(way.window, way.screen);
      }
    } else {
      EXPECT_TRUE(way.bar->Visible());
      EXPECT_GT(way.map, way.picture);
      EXPECT_GE(way.bar->Max(), way.bar->Min() + 1);
      const int first = way.first;
      SendKey(window, way.key);
      EXPECT_EQ(way.first, first + 1);
      EXPECT_EQ(way.window, way.screen);
    }
  }
  // No band of black along the picture's right and bottom edges: the last hexes reach them. (The
  // picture as drawn: on a small screen the deployment window stands over the map.)
  SendKey(window, vbKeyLeft);
  SendKey(window, vbKeyUp);
  window.RedrawBuffers();
  const Surface& picture = window.Picture1->Image();
  const int width = window.Picture1->ScaleWidth(), height = window.Picture1->ScaleHeight();
  int black_right = 0, black_bottom = 0;
  for (int y = 0; y < height; ++y)
    for (int x = width - column_step; x < width; ++x) black_right += (picture.GetPixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
  for (int y = height - row_step; y < height; ++y)
    for (int x = 0; x < width; ++x) black_bottom += (picture.GetPixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
  EXPECT_LT(black_right, height * column_step / 2);
  EXPECT_LT(black_bottom, width * row_step / 2);
}

// The weapon-load choices stand at the window's right edge under the map's scroll bar (under the right
// button column where it reaches lower), right-justified, and read whole, the chosen one in bold; the
// orders and the combat information end before them and the buttons, so nothing there overlaps or runs
// off the screen.
TEST_F(DemoMapWindow, TheWeaponLoadChoicesAndOrdersReadWholeInsideTheWindow) {
  MainMapWindow& window = *Form1;
  const int w = ScreenWidth();
  const auto right_of = [](const Control* control) { return control->Left() + control->Width(); };
  window.Label11->SetCaption("Bombs");
  window.Label12->SetCaption("Torpedoes");
  window.Label11->SetVisible(true);
  window.Label12->SetVisible(true);
  window.Label8->SetCaption("Enter 'C' to Combine Bn.s");
  window.CmbtInfoLabel->SetCaption("Selected Unit # 12");
  for (Label* chosen : {window.Label11, window.Label12}) {
    window.Label11->SetFontBold(chosen == window.Label11);
    window.Label12->SetFontBold(chosen == window.Label12);
    for (const Label* label : {window.Label11, window.Label12, window.Label8, window.CmbtInfoLabel}) {
      SCOPED_TRACE(label->Name());
      EXPECT_EQ(HowControlCutsText(*label, label->Caption()), "");
      EXPECT_LE(right_of(label), w);
    }
  }
  EXPECT_EQ(window.Label11->Alignment(), vbRightJustify);
  EXPECT_EQ(right_of(window.Label12), right_of(window.Label11));
  EXPECT_GE(window.Label11->Top(), window.HScroll1->Top() + window.HScroll1->Height());
  EXPECT_LE(window.Label11->Left(), window.Label5[14]->Left()) << "at the right button column or left of it";
  EXPECT_GE(window.CmbtInfoLabel->Top(), window.Label8->Top() + window.Label8->Height());
  // None of them covers another, nor a button.
  const auto overlap = [&](const Control* a, const Control* b) {
    return a->Left() < right_of(b) && b->Left() < right_of(a) && a->Top() < b->Top() + b->Height() &&
           b->Top() < a->Top() + a->Height();
  };
  const std::vector<const Control*> texts = {window.Label11, window.Label12, window.Label8, window.CmbtInfoLabel};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    for (std::size_t j = k + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(overlap(texts[k], texts[j])) << texts[k]->Name() << " and " << texts[j]->Name();
    }
    for (int button = 0; button < kCommandButtonCount; ++button) {
      EXPECT_FALSE(overlap(texts[k], window.Label5[button])) << texts[k]->Name() << " and button " << button;
    }
  }
}

// The buttons show their pictures in two columns: help, the usable ones up, the others greyed; each
// has its tool tip from dvtlabel.txt.
TEST_F(DemoMapWindow, ButtonsShowTheirPicturesAndToolTips) {
  MainMapWindow& window = *Form1;
  DoEvents();  // the window takes the whole screen once its events are served
  const Screenshot shot = GrabScreen(window);
  auto shows = [&](int button, const Surface& sheet, int sx, int sy) {
    const Label& label = *window.Label5[button];
    for (int y = 4; y < 20; y += 3)
      for (int x = 4; x < 32; x += 3)
        if (shot.Pixel(label.Left() + x, label.Top() + y) != sheet.GetPixel(sx + x, sy + y)) return false;
    return true;
  };
  EXPECT_TRUE(shows(0, help_button_dc, 0, 0));
  EXPECT_TRUE(shows(13, buttons_dc, 0, 12 * kButtonHeight)) << "next unit is usable";
  EXPECT_TRUE(shows(1, buttons_dc, 2 * kButtonWidth, 0)) << "undo is not, with no unit picked";
  EXPECT_TRUE(shows(37, buttons_dc, 2 * kButtonWidth, 36 * kButtonHeight));
  EXPECT_EQ(window.Label5[1]->ToolTipText(), "Undo the last move");
  EXPECT_EQ(window.Label5[25]->ToolTipText(), "End the turn");
  EXPECT_EQ(window.Label5[37]->ToolTipText(), "Call a fire mission from nearby artillery");
  EXPECT_EQ(window.Label5[0]->ToolTipText(), "");
  EXPECT_EQ(window.Label5[1]->Caption(), "");
}

// Sight and reach as the player sees them: in the normal view a hex the side does not see is dark;
// when a unit is picked up, the movement-range view shows the hexes it can reach this turn light and the
// rest dark, hex for hex as its range field says.
TEST_F(DemoMapWindow, TheRangeViewLightsWhatThePickedUpUnitCanReach) {
  PlaceWaitingUnits(2);
  CheckLinesOfSight(1);
  BuildZoneOfControlMap();
  int mover = 0;
  for (int u = 1; u <= unit_count && mover == 0; ++u) {
    const int mode = unit_table(u, UnitField::move_mode);
    if (unit_table(u, UnitField::side) == current_side && unit_table(u, UnitField::surface_or_air) == 0 &&
        unit_table(u, UnitField::status) >= 0 && unit_table(u, UnitField::move_rate) >= 3 && mode != 6 && mode != 9)
      mover = u;
  }
  ASSERT_GT(mover, 0);
  cur_unit = static_cast<int16_t>(mover);
  ComputeMovementRange(0);
  ASSERT_GT(range_limit, 0);
  ShowHex(unit_table(mover, UnitField::mapx), unit_table(mover, UnitField::mapy));
  const HexRange visible = VisibleHexRange();
  // A plain visible hex passing `wanted`: no units, no objective, no contour.
  auto plain_hex = [&](auto&& wanted, int& hx, int& hy) {
    for (int x = visible.first_column + 1; x < visible.last_column; ++x)
      for (int y = visible.first_row + 1; y < visible.last_row; ++y)
        if (ground_stack(x, y) == 0 && air_stack(x, y) == 0 && control_map(x, y, 1) == 0 && contour_map(x, y) == 0 &&
            tile_map(x, y) > 0 && wanted(x, y)) {
          hx = x;
          hy = y;
          return true;
        }
    return false;
  };
  // A point of the hex clear of the small flag that marks ground of a nation not allied with the unit.
  int probe_x = 30, probe_y = 25;
  for (auto [px, py] : {std::pair{30, 25}, std::pair{30, 38}, std::pair{18, 25}, std::pair{42, 25}})
    if (px < flag_offset_x || px >= flag_offset_x + 9 || py < flag_offset_y || py >= flag_offset_y + 9) {
      probe_x = px;
      probe_y = py;
      break;
    }
  auto tile_pixel = [&](const Surface& sheet, int x, int y) {
    const int tile = tile_map(x, y);
    return sheet.GetPixel(60 * (tile % 16) + probe_x, 50 * (tile / 16) + probe_y);
  };
  auto on_screen = [&](int x, int y) {
    return Shot().Pixel(hex_pixel(x, y, 0) - view_left * column_step + probe_x,
                        hex_pixel(x, y, 1) - view_top * row_step + probe_y);
  };
  const int ground = std::clamp<int>(ground_condition, 0, 2);
  int x = 0, y = 0;
  if (plain_hex([](int hx, int hy) { return recon_map(1, hx, hy) == 0; }, x, y)) {
    EXPECT_EQ(on_screen(x, y), tile_pixel(dark_tile_dc[static_cast<size_t>(ground)], x, y)) << "unseen " << x << "," << y;
  }

  // The unit picked up: the range view drawn hex by hex.
  show_range_buffer = -1;
  for (int hx = visible.first_column; hx <= visible.last_column; ++hx)
    for (int hy = visible.first_row; hy <= visible.last_row; ++hy)
      Form1->Print_Hex2(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
  Form1->BlitPic1();
  auto in_range = [](int hx, int hy) { return maze(hx, hy) >= 1 && maze(hx, hy) <= range_limit; };
  ASSERT_TRUE(plain_hex(in_range, x, y));
  EXPECT_EQ(on_screen(x, y), tile_pixel(light_tile_dc[static_cast<size_t>(ground)], x, y)) << "reached " << x << "," << y;
  ASSERT_TRUE(plain_hex([&](int hx, int hy) { return !in_range(hx, hy); }, x, y));
  EXPECT_EQ(on_screen(x, y), tile_pixel(dark_tile_dc[static_cast<size_t>(ground)], x, y)) << "beyond " << x << "," << y;
  // The full redraw of the range view agrees.
  Form1->RedrawBuffers();
  EXPECT_EQ(on_screen(x, y), tile_pixel(dark_tile_dc[static_cast<size_t>(ground)], x, y));
  show_range_buffer = 0;
}

// The screenshot of the Salt Coast at known pixels: a tile's colour at an empty hex, a unit's icon
// where it stands (mirrored, as the landing force faces west), the icon of an enemy facing the other
// way once it is spotted, and the controller's flag on an objective.
TEST_F(DemoMapWindow, TheDemoBattleIsDrawnHexByHex) {
  // The units of the side to deploy come onto the map as the end of the deployment brings them, and
  // the map shows its normal view again in place of the deployment's lit hexes.
  PlaceWaitingUnits(2);
  show_range_buffer = 0;
  // The side's sight, as the start of its turn builds it.
  CheckLinesOfSight(1);
  // An empty hex in sight without flag or contour shows its light tile.
  int empty_x = -1, empty_y = -1;
  for (int x = 3; x <= map_max_x && empty_x < 0; ++x)
    for (int y = 3; y <= map_max_y - 3 && empty_x < 0; ++y)
      if (ground_stack(x, y) == 0 && air_stack(x, y) == 0 && control_map(x, y, 1) == 0 && contour_map(x, y) == 0 &&
          tile_map(x, y) > 0 && recon_map(1, x, y) == 1) {
        empty_x = x;
        empty_y = y;
      }
  ASSERT_GE(empty_x, 0);
  auto [tx, ty] = ShowHex(empty_x, empty_y);
  const int tile = tile_map(empty_x, empty_y);
  const int32_t tile_colour = light_tile_dc[0].GetPixel(60 * (tile % 16) + 30, 50 * (tile / 16) + 25);
  EXPECT_NE(tile_colour, 0);
  EXPECT_EQ(Shot().Pixel(tx + 30, ty + 25), tile_colour) << "hex " << empty_x << "," << empty_y;

  // A pixel of unit u's icon inside its own hexagon, above its counter and marks, where the icon is
  // drawn and its mirror image differs: the place on the cell and the colour expected there.
  auto icon_pixel = [](int u, bool mirrored, int& ox, int& oy) -> int32_t {
    const int icon = unit_equipment(23, u);
    const int cx = (icon % icons_per_row) * icon_width, cy = (icon / icons_per_row) * icon_height;
    for (oy = 4; oy < 28; ++oy)
      for (ox = 16; ox < 44; ++ox) {
        const int read = mirrored ? icon_width - 1 - ox : ox, other = icon_width - 1 - read;
        if (icons_mask_dc.GetPixel(cx + read, cy + oy) != 0) continue;
        if (icons_dc.GetPixel(cx + read, cy + oy) == icons_dc.GetPixel(cx + other, cy + oy)) continue;
        return icons_dc.GetPixel(cx + read, cy + oy);
      }
    ADD_FAILURE() << "no telling pixel in the icon of unit " << u;
    return -1;
  };
  // A ship's silhouette tells its facing (the branch signs of land units read the same both ways).
  const int cruiser = UnitNamed("ESS Bulwark");
  ASSERT_EQ(unit_table(cruiser, UnitField::facing), 1);
  int ox = 0, oy = 0;
  const int32_t mirrored = icon_pixel(cruiser, true, ox, oy);
  auto [cx, cy] = ShowHex(unit_table(cruiser, UnitField::mapx), unit_table(cruiser, UnitField::mapy));
  EXPECT_EQ(Shot().Pixel(cx + ox, cy + oy), mirrored);
  // Its strength counter, from its nation's row of the counter sheet.
  const int strength = unit_table(cruiser, UnitField::strength);
  const int row = unit_equipment(0, cruiser) + unit_table(cruiser, UnitField::core);
  EXPECT_EQ(Shot().Pixel(cx + 22 + 8, cy + 37 + 6), counters_dc.GetPixel(16 * (strength - 1) + 8, 12 * row + 6));

  // The enemy submarine is hidden until spotted; then its icon faces the other way.
  const int submarine = UnitNamed("BS Eel");
  ASSERT_EQ(unit_table(submarine, UnitField::facing), 0);
  const int32_t plain = icon_pixel(submarine, false, ox, oy);
  const int sub_x = unit_table(submarine, UnitField::mapx), sub_y = unit_table(submarine, UnitField::mapy);
  recon_map(0, sub_x, sub_y) = recon_map(1, sub_x, sub_y) = 1;
  unit_table(submarine, UnitField::spotted) = 0;
  auto [sx, sy] = ShowHex(unit_table(submarine, UnitField::mapx), unit_table(submarine, UnitField::mapy));
  EXPECT_NE(Shot().Pixel(sx + ox, sy + oy), plain) << "an enemy not spotted is not drawn";
  unit_table(submarine, UnitField::spotted) = 1;
  Form1->RedrawBuffers();
  EXPECT_EQ(Shot().Pixel(sx + ox, sy + oy), plain);

  // An objective without units shows its controller's flag.
  int objective = 0;
  for (int k = 1; k <= objective_count && objective == 0; ++k) {
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    const int kind = control_map(x, y, 1);
    if (ground_stack(x, y) == 0 && air_stack(x, y) == 0 && control_map(x, y, 0) != 0 && kind >= 1 && kind <= 3)
      objective = k;
  }
  ASSERT_GT(objective, 0);
  const int x = objectives(objective, ObjectiveField::x), y = objectives(objective, ObjectiveField::y);
  const int controller = control_map(x, y, 0);
  const bool small = control_map(x, y, 1) == 1;
  const int32_t flag = small ? flag_strip02_dc.GetPixel(20 * controller + 10, 6) : flag_strip_dc.GetPixel(21 * controller + 10, 6);
  auto [fx, fy] = ShowHex(x, y);
  EXPECT_EQ(Shot().Pixel(fx + flag_offset_x + 10, fy + flag_offset_y + 6), flag) << "objective at " << x << "," << y;
}

// The arrow keys scroll one column or row at a time within the bars' range; a one-step scroll shifts
// the buffer and draws anew only what the shift left out of date, and shows exactly what a full redraw
// shows, units, flags and marks included, on to each end of the map: the last steps uncover the black
// beyond the map's edge, never the picture's old edge. At the ends the keys change nothing.
TEST_F(DemoMapWindow, ArrowKeysScrollOneStepAsAFullRedrawWouldShow) {
  MainMapWindow& window = *Form1;
  // The normal view, as play shows it once the deployment's lit hexes are gone.
  show_range_buffer = 0;
  window.RedrawBuffers();
  for (int key : {vbKeyRight, vbKeyDown, vbKeyLeft, vbKeyUp, vbKeyRight, vbKeyDown}) {
    const int16_t left = view_left, top = view_top;
    SendKey(window, key);
    EXPECT_EQ(view_left, left + (key == vbKeyRight) - (key == vbKeyLeft));
    EXPECT_EQ(view_top, top + (key == vbKeyDown) - (key == vbKeyUp));
    EXPECT_EQ(view_left, window.HScroll1->Value());
    EXPECT_TRUE(ShowsAFullRedraw()) << "after key " << key;
  }
  for (int key : {vbKeyDown, vbKeyRight, vbKeyUp, vbKeyLeft}) {
    for (int i = 0; i < 60; ++i) {
      const int16_t left = view_left, top = view_top;
      SendKey(window, key);
      if (view_left == left && view_top == top) break;
      EXPECT_TRUE(ShowsAFullRedraw()) << "key " << key << " to " << view_left << "," << view_top;
    }
  }
  EXPECT_EQ(view_left, 0);
  EXPECT_EQ(view_top, 0);
  for (int i = 0; i < 60; ++i) SendKey(window, vbKeyRight);
  EXPECT_EQ(view_left, window.HScroll1->Max());
  for (int i = 0; i < 60; ++i) SendKey(window, vbKeyDown);
  EXPECT_EQ(view_top, window.VScroll1->Max());
  EXPECT_EQ(window.VScroll1->Value(), view_top);
}

// The scroll bars move the view: an arrow or trough click by one column, a drag by many, which
// redraws the whole view.
TEST_F(DemoMapWindow, ScrollBarsMoveTheView) {
  MainMapWindow& window = *Form1;
  ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowAfter);
  EXPECT_EQ(view_left, 2);
  ClickScrollBar(*window.VScroll1, ScrollBarPart::kTroughAfter);
  EXPECT_EQ(view_top, 2);
  DragScrollThumb(*window.HScroll1, 400);
  EXPECT_EQ(view_left, window.HScroll1->Value());
  EXPECT_GT(view_left, 3);
}

// Centring moves the view only for a hex more than a quarter of the view away from its middle, and
// never beyond the bars' range.
TEST_F(DemoMapWindow, CentringKeepsWithinTheBars) {
  MainMapWindow& window = *Form1;
  window.Center_Hex(map_max_x, map_max_y);
  EXPECT_EQ(view_left, window.HScroll1->Max());
  EXPECT_EQ(view_top, window.VScroll1->Max());
  window.Center_Hex(0, 0);
  EXPECT_EQ(view_left, window.HScroll1->Min() + 1);
  EXPECT_EQ(view_top, window.VScroll1->Min() + 1);
  const int16_t left = view_left, top = view_top;
  window.Center_Hex(static_cast<int16_t>(view_left + view_columns / 2), static_cast<int16_t>(view_top + view_rows / 2));
  EXPECT_EQ(view_left, left);
  EXPECT_EQ(view_top, top);
}

// The pointer at a screen edge scrolls the map a step at a time for as long as it stays there.
TEST_F(DemoMapWindow, ThePointerAtTheScreenEdgeScrolls) {
  MainMapWindow& window = *Form1;
  window.Center_Hex(12, 9);
  const int16_t left = view_left;
  const int middle = window.Top() / kTwipsPerPixel + window.Picture1->Top() + window.Picture1->Height() / 2;
  ScriptCursorPositions({{2, middle}, {3, middle}, {400, middle}});
  MouseMoveOnForm(window, 2.0f - window.Left() / kTwipsPerPixel, static_cast<float>(middle - window.Top() / kTwipsPerPixel));
  EXPECT_EQ(view_left, left - 3);
  // Over the map itself nothing scrolls.
  MouseMoveOnForm(window, 300, 300);
  EXPECT_EQ(view_left, left - 3);
}

// On a sectored world map the horizontal bar's ends move the window round the world, a sector at a time
// where the bar spans less than two, and the value the bar is given stays within its range whatever the
// sector's size; north-south the window stops at the world's edge.
TEST_F(DemoMapWindow, WorldWrapKeepsTheBarsWithinTheirRange) {
  MainMapWindow& window = *Form1;
  // Sectors of more columns than the map the bars were made for: the wrapped value would pass the
  // bar's end.
  WriteWorldFolder(WorldShape{4, 3, 200, 17});
  LoadWorldMapHeader();
  sector_col = 3;
  sector_row = 0;
  LoadWorldSector();
  world_wraps = -1;
  window.HScroll1->SetValue(window.HScroll1->Max());
  EXPECT_EQ(sector_col, 0) << "3 + 1 wraps round four sector columns";
  EXPECT_GE(window.HScroll1->Value(), window.HScroll1->Min());
  EXPECT_LE(window.HScroll1->Value(), window.HScroll1->Max());
  EXPECT_EQ(view_left, window.HScroll1->Value());
  for (int press = 0; sector_col == 0 && press < map_max_x; ++press)
    ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowBefore);
  EXPECT_EQ(sector_col, 3) << "0 - 1 wraps to the last sector column";
  EXPECT_GE(window.HScroll1->Value(), window.HScroll1->Min());
  EXPECT_LE(window.HScroll1->Value(), window.HScroll1->Max());
  window.VScroll1->SetValue(window.VScroll1->Max());
  EXPECT_EQ(sector_row, 0) << "the window already reaches the world's southern edge";
  EXPECT_EQ(world_wraps, -1);
  EXPECT_TRUE(ShownBoxes().empty());
  ForgetWorld();
}

// Closing the map window closes the game's files, deletes its own scratch files only and frees the
// game tables, so that nothing of this game reaches the next.
TEST_F(DemoMapWindow, ClosingItEndsTheGameAndDeletesOnlyItsScratchFiles) {
  for (const char* name : {"map1.bmp", "1 .log", "2 .log", "temp.log", "notes.log", "history/first.log"})
    folder_.Write(name, "x");
  ASSERT_TRUE(folder_.Exists("bomb.dat"));
  ASSERT_TRUE(IsFileNumberOpen(kUnitNameFileNumber));
  Form1.Unload();
  EXPECT_FALSE(Form1.Loaded());
  for (const char* gone : {"map1.bmp", "1 .log", "2 .log", "temp.log", "bomb.dat", "unitnames.dat"})
    EXPECT_FALSE(folder_.Exists(gone)) << gone;
  EXPECT_TRUE(folder_.Exists("notes.log"));
  EXPECT_TRUE(folder_.Exists("history/first.log"));
  for (int number : {kHexNameIndexFileNumber, kHexNameFileNumber, kBombDamageFileNumber, kUnitNameFileNumber})
    EXPECT_FALSE(IsFileNumberOpen(number)) << number;
  EXPECT_TRUE(unit_table.empty());
  EXPECT_TRUE(ground_stack.empty());
  EXPECT_EQ(unit_count, 0);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(turn, 0);
  EXPECT_EQ(current_side, 0);
  // The back buffers stay for the next game of the run.
  EXPECT_TRUE(BackBuffersExist());
}

// Leaving the game as a person does, with every window the map's commands leave open standing: the debug
// window, the help, the strategic view and its display options, the message window, the orders menu, the
// force review and the objectives report it opens, the organization of groups and the combat results.
// Each goes with the map window, and the start window is the only window left, whichever way the game is
// left.
TEST_F(DemoMapWindow, LeavingTheGameClosesEveryWindowOfIt) {
  enum Button : int { kHelp = 0, kStrategicMap = 16, kReview = 17, kExit = 26, kAttack = 29 };
  auto press = [](int k) {
    MouseDownOn(*Form1->Label5[k], vbLeftButton, 5, 5);
    MouseUpOn(*Form1->Label5[k], vbLeftButton, 5, 5);
  };
  auto key = [](int keycode) { SendKey(*Form1->Picture1, keycode); };
  struct Leave {
    const char* what;
    std::function<void()> leave;
  };
  const Leave leaves[] = {
      {"Escape, then yes",
       [&] {
         ScriptMsgBoxAnswers({vbYes});
         key(vbKeyEscape);
       }},
      {"Exit, then NO to saving",
       [&] {
         OnModalShown([](Form& window) {
           if (auto* save = dynamic_cast<SaveWindow*>(&window)) ClickControl(*save->Label2);  // " NO "
         });
         press(kExit);
         OnModalShown(nullptr);
       }},
  };
  for (const Leave& l : leaves) {
    SCOPED_TRACE(l.what);
    if (&l != leaves) {
      TearDown();
      SetUp();
    }
    CloseTheDeploymentAndStartTurnOne();
    key(vbKeyF1 + 11);
    press(kHelp);
    press(kStrategicMap);
    key(vbKeyF1);
    press(kAttack);
    ShowOrdersMenu(0);
    press(kReview);
    ClickControl(*review->Label8);
    key(vbKeyF1 + 5);
    Form21->Show();
    std::vector<std::string> open;
    for (Form* window : LoadedForms())
      if (window != &*Form1) open.push_back(window->Caption());
    ASSERT_EQ(open.size(), 10u) << "the windows open before leaving: " << testing::PrintToString(open);
    l.leave();
    DeleteUnloadedForms();
    EXPECT_FALSE(Form1.Loaded());
    ASSERT_TRUE(Form4.Loaded());
    for (Form* window : LoadedForms())
      if (window != &*Form4) ADD_FAILURE() << "\"" << window->Caption() << "\" is still open";
  }
}

// The tool tips without a scenario: a short dvtlabel.txt fills the buttons it names and stops; none at
// all is reported and leaves the design tips of the organizing buttons.
TEST(MainMapWindowToolTips, AShortOrMissingFileLeavesTheOtherTipsAsTheyAre) {
  ClearGameState();
  TempGameFolder folder;
  ResetTestHooks();
  folder.Write("dvtlabel.txt", "\"Undo\",\"Mount, or not\"\r\nEmbark\r\n");
  Form1->Show();
  EXPECT_EQ(Form1->Label5[2]->ToolTipText(), "Mount, or not");
  EXPECT_EQ(Form1->Label5[3]->ToolTipText(), "Embark");
  EXPECT_EQ(Form1->Label5[4]->ToolTipText(), "");
  EXPECT_EQ(Form1->Label5[33]->ToolTipText(), "Detach");
  EXPECT_TRUE(ShownBoxes().empty());
  Form1.Unload();
  DeleteUnloadedForms();

  std::filesystem::remove(folder / "dvtlabel.txt");
  Form1->Show();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, folder / "dvtlabel.txt not found.");
  EXPECT_EQ(Form1->Label5[1]->ToolTipText(), "");
  EXPECT_EQ(Form1->Label5[36]->ToolTipText(), "Assemble SW");
  ResetTestHooks();
  DeleteBackBuffers();
  EraseAllGameTables();
}

}  // namespace
