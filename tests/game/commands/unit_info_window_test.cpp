// The unit labels and the unit info window in the main map window, as the player sees them in the
// Salt Coast: the info window with its marker on the map, the hovered and active unit labels, and the
// aircraft's choice of bombs or torpedoes.

#include "game/commands/unit_info_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/commands/button_states.h"
#include "game/commands/deployment.h"
#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/name_unit_window.h"
#include "game/commands/orders_menu.h"
#include "game/commands/stack_panel.h"
#include "game/commands/unit_labels.h"
#include "game/data/tables.h"
#include "game/data/instant_mode.h"
#include "game/data/reference_files.h"
#include "game/mapview/hex_geometry.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/zones_of_control.h"
#include "game/dialogs/message_window.h"
#include "game/data/options_file.h"
#include "platform/draw/contrast.h"
#include "platform/forms/constants.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/numbers.h"
#include "tests/game/commands/info_copy_on_screen.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/map_clicks.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

class UnitInfo : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    Form6.Unload();
    current_side = 1;
    turn = 1;  // the game has begun: a move of the pointer reads the map, it does not start turn 1
    unit_info_top = unit_info_left = 0;
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
  }
  void TearDown() override {
    SetInstantMode(false);
    EndDemoGame();
    unit_info_top = unit_info_left = 0;
    unit_info_shown = 0;
    Supply_Rules = 0;
  }
  // The Alvoran Lancer Tanks, their hex seen by the expedition and drawn in the middle of the view, and
  // a place on the map picture where the pointer stands over them.
  struct ShownTanks {
    int16_t unit, x, y;
    float pointer_x, pointer_y;
  };
  static ShownTanks ShowTheTanks() {
    const auto tanks = static_cast<int16_t>(UnitNamed("Alvoran Lancer Tanks"));
    const int16_t x = unit_table(tanks, mapx), y = unit_table(tanks, mapy);
    recon_map(1, x, y) = 1;
    Form1->Center_Hex(x, y);
    Form1->RedrawBuffers();
    int32_t px = 0, py = 0;
    HexPicturePosition(x, y, px, py);
    return {tanks, x, y, static_cast<float>(px + 30), static_cast<float>(py + 25)};
  }
  // The expedition's first turn as its player finds it, in instant mode: the riders aboard their
  // vehicles, every hex the side sees drawn, the info button pressed.
  static void PlayTheFirstTurnWithTheInfoButtonOn() {
    SetInstantMode(true);
    PlaceRemainingUnits(1);
    SideRecord.computer(1) = 0;
    CheckLinesOfSight(1);
    BuildZoneOfControlMap();
    MouseUpOn(*Form1->Label5[kInfoButton], vbLeftButton, 5, 5);
    ASSERT_EQ(unit_info_shown, -1);
  }
  // Moves the pointer over hex (x, y), in the middle of the view.
  static void HoverHex(int16_t x, int16_t y) {
    Form1->Center_Hex(x, y);
    Form1->RedrawBuffers();
    int32_t px = 0, py = 0;
    HexPicturePosition(x, y, px, py);
    MouseMoveOn(*Form1->Picture1, static_cast<float>(px + 30), static_cast<float>(py + 25));
  }
  // The hovered-unit label and the info window describe unit u as it stands now.
  static void ExpectDescribedAsItIs(int16_t u) {
    EXPECT_EQ(Form1->Label4->Caption(), HoveredUnitText(u));
    ASSERT_TRUE(Form7.Loaded());
    EXPECT_EQ(Form7->Text(), UnitInfoText(u));
  }
  // The slot of the stack panel that shows unit u (0 when none).
  static int StackSlotOf(int u) {
    for (int slot = 1; slot <= stack_slot_units(0); ++slot)
      if (stack_slot_units(slot) == u) return slot;
    return 0;
  }
  static constexpr int kInfoButton = 15, kMountButton = 2;
  TempGameFolder folder_;
};

// The info window shows the unit's description from its top-left corner, closes the message window,
// and the map's marker takes the same text where the window lies; the window keeps its place for the
// next opening and hands its keys to the map.
TEST_F(UnitInfo, TheInfoWindowFollowsTheUnitAndKeepsItsPlace) {
  const int16_t tanks = static_cast<int16_t>(UnitNamed("Alvoran Lancer Tanks"));
  Form12->Label2->SetCaption("a message");
  Form12->Show();
  int16_t shown = tanks;
  Form1->ShowUnitInfoWindow(shown);
  EXPECT_FALSE(Form12.Loaded());
  ASSERT_TRUE(Form7.Loaded());
  UnitInfoWindow& info = *Form7;
  EXPECT_TRUE(info.Visible());
  EXPECT_EQ(info.Caption(), "Unit Info");
  EXPECT_EQ(info.Text(), UnitInfoText(tanks));
  EXPECT_EQ(Form1->Label9->Caption(), UnitInfoText(tanks));
  EXPECT_NE(UnitInfoText(tanks).find("Hull Front:"), std::string::npos) << "a tank's armour";
  // The window opens at the map picture's corner; its copy on the map stands under its text.
  MainMapWindow& map = *Form1;
  EXPECT_EQ(info.Top(), map.Top() + map.Picture1->Top() * TwipsPerPixelY());
  // Its text begins a margin inside the inner area, wherever the desktop's frame puts that.
  const AreaOnScreen inner = InnerAreaOnScreen(info);
  EXPECT_EQ(inner.left + UnitInfoWindow::kTextMargin, info.TextLeftOnScreen());
  EXPECT_EQ(inner.top + UnitInfoWindow::kTextMargin, info.TextTopOnScreen());
  EXPECT_EQ(map.Label9->ScreenLeft(), info.TextLeftOnScreen());
  EXPECT_EQ(map.Label9->ScreenTop(), info.TextTopOnScreen());
  // The text is printed: dark pixels on the white window, and every line fits.
  const Screenshot shot = GrabScreen(info);
  int dark = 0;
  for (int y = 0; y < 40 && y < shot.height; ++y)
    for (int x = 0; x < 120 && x < shot.width; ++x) dark += (shot.Pixel(x, y) & 0xFF) < 0x80 ? 1 : 0;
  EXPECT_GT(dark, 20);
  EXPECT_GE(info.ScaleHeight(), 20 * info.TextHeight("X"));

  // The map is first put where it has a column to step to on the right: on a wide screen the view is
  // already at the map's right end once it shows the tanks.
  ScrollBar& columns = *Form1->HScroll1;
  ASSERT_LT(columns.Min(), columns.Max()) << "a map wider than the view";
  columns.SetValue(columns.Min());
  const int column = columns.Value();
  SendKey(info, vbKeyRight);
  EXPECT_EQ(columns.Value(), column + 1) << "the key went to the map";

  info.Move(3000, 2400, info.Width(), info.Height());
  Form7.Unload();
  DeleteUnloadedForms();
  EXPECT_EQ(unit_info_top, 2400);
  EXPECT_EQ(unit_info_left, 3000);
  Form1->ShowUnitInfoWindow(shown);
  EXPECT_EQ(Form7->Top(), 2400);
  EXPECT_EQ(Form7->Left(), 3000);
}

// With the info button on, the window follows the pointer over a unit and the copy of its text on the
// map stands exactly under it, wherever the player has put the window over the map: each letter the
// window prints has the copy's white letter under it. Moved where its text reaches below the map
// picture or past its right edge, the copy is not shown at all.
TEST_F(UnitInfo, TheCopyOnTheMapStandsUnderTheWindowsText) {
  const ShownTanks tanks = ShowTheTanks();
  MouseUpOn(*Form1->Label5[15], vbLeftButton, 5, 5);
  ASSERT_EQ(unit_info_shown, -1);
  MainMapWindow& map = *Form1;
  const int picture_left = map.Left() / TwipsPerPixelX() + map.Picture1->Left();
  const int picture_top = map.Top() / TwipsPerPixelY() + map.Picture1->Top();
  // First where it opens, at the picture's corner; then moved by the player into the picture.
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{0, 0}, {150, 10}}) {
    if (Form7.Loaded()) Form7->Move(Form7->Left() + dx * TwipsPerPixelX(), Form7->Top() + dy * TwipsPerPixelY(), Form7->Width(), Form7->Height());
    MouseMoveOn(*map.Picture1, tanks.pointer_x, tanks.pointer_y);
    ASSERT_TRUE(Form7.Loaded());
    UnitInfoWindow& info = *Form7;
    ASSERT_EQ(map.Label9->Caption(), info.Text());
    // Read off the screen: the window's letters where the desktop shows its inner area, the copy's
    // under them once the window is put aside.
    const InfoCopyOnScreen read = ReadInfoCopyOnScreen();
    ASSERT_GT(read.letters, 200) << "the window's text";
    EXPECT_GT(read.covered, read.letters * 9 / 10) << "moved by " << dx << "," << dy << ": the copy's letters under the window's";
    EXPECT_TRUE(map.Label9->Visible());
    const AreaOnScreen inner = InnerAreaOnScreen(info);
    EXPECT_EQ(map.Label9->ScreenLeft(), inner.left + UnitInfoWindow::kTextMargin);
    EXPECT_EQ(map.Label9->ScreenTop(), inner.top + UnitInfoWindow::kTextMargin);
  }
  struct Away {
    const char* edge;
    int left, top;  // in twips
  };
  const Away away[] = {
      {"bottom", Form7->Left(), (picture_top + map.Picture1->ScaleHeight() - 100) * TwipsPerPixelY()},
      {"right", (picture_left + map.Picture1->ScaleWidth() - 60) * TwipsPerPixelX(), Form7->Top()}};
  for (const Away& moved : away) {
    Form7->Move(moved.left, moved.top, Form7->Width(), Form7->Height());
    MouseMoveOn(*map.Picture1, tanks.pointer_x, tanks.pointer_y);
    EXPECT_FALSE(map.Label9->Visible()) << "a copy cut at the picture's " << moved.edge << " edge";
  }
}

// The player closes the info window by its close box, the info button still on: the window's text goes
// from the screen with it. Read where the window printed its letters, the map shows none of the copy's
// white letters there afterwards, and the copy stays away until the pointer passes over a unit again,
// which opens the window with it.
TEST_F(UnitInfo, ClosingTheInfoWindowTakesItsTextOffTheMap) {
  const ShownTanks tanks = ShowTheTanks();
  MouseUpOn(*Form1->Label5[kInfoButton], vbLeftButton, 5, 5);
  MouseMoveOn(*Form1->Picture1, tanks.pointer_x, tanks.pointer_y);
  ASSERT_TRUE(Form7.Loaded());
  MainMapWindow& map = *Form1;
  ASSERT_TRUE(map.Label9->Visible()) << "the copy under the open window";
  DoEvents();
  WaitForWindowManager();
  const AreaOnScreen inner = InnerAreaOnScreen(*Form7);
  const Screenshot with_window = GrabWholeScreen();

  ClickCloseBox(*Form7);
  DeleteUnloadedForms();
  ASSERT_FALSE(Form7.Loaded());
  for (int k = 0; k < 3; ++k) DoEvents();
  WaitForWindowManager();
  const Screenshot after = GrabWholeScreen();
  auto dark = [](int32_t c) { return c >= 0 && (c & 0xFF) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && ((c >> 16) & 0xFF) < 0x40; };
  auto white = [](int32_t c) { return c >= 0 && (c & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && ((c >> 16) & 0xFF) > 0xC0; };
  int letters = 0, left_behind = 0;
  for (int y = inner.top; y < inner.top + inner.height; ++y)
    for (int x = inner.left; x < inner.left + inner.width; ++x) {
      if (!dark(with_window.Pixel(x, y))) continue;
      ++letters;
      left_behind += white(after.Pixel(x, y)) ? 1 : 0;
    }
  ASSERT_GT(letters, 200) << "the window's text";
  EXPECT_LT(left_behind, letters / 10) << "the window's lines still on the map after it closed";
  EXPECT_FALSE(map.Label9->Visible());
  EXPECT_EQ(unit_info_shown, -1) << "the info button stays on";

  MouseMoveOn(*map.Picture1, tanks.pointer_x, tanks.pointer_y);
  ASSERT_TRUE(Form7.Loaded()) << "the pointer over a unit opens the window again";
  EXPECT_TRUE(Form7->Visible());
  EXPECT_TRUE(map.Label9->Visible());
}

// The copy of the description on the map reads whatever ground it stands on: put by the player's move
// of the window over the lightest and over the darkest stretch of the map in view (the sand of the coast,
// the sea), its letters, read off the screen with the window put aside, contrast at least 3:1 with what
// lies round them in the copy's place.
TEST_F(UnitInfo, TheCopyOnTheMapReadsOnTheLightestAndTheDarkestGround) {
  const ShownTanks tanks = ShowTheTanks();
  MouseUpOn(*Form1->Label5[15], vbLeftButton, 5, 5);
  MouseMoveOn(*Form1->Picture1, tanks.pointer_x, tanks.pointer_y);
  ASSERT_TRUE(Form7.Loaded());
  MainMapWindow& map = *Form1;
  const int width = map.Label9->Width(), height = map.Label9->Height();
  // The places of the copy's box on the map picture, the lightest ground first, then the darkest, by the
  // mean luminance of the picture under the box; a margin from the picture's edges, where the window
  // would stand past the map's own edge.
  const auto mean_under = [&map, width, height](int left, int top) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < top + height; y += 4)
      for (int x = left; x < left + width; x += 4, ++count) sum += RelativeLuminance(map.Picture1->Point(x, y));
    return sum / std::max(1, count);
  };
  std::pair<int, int> lightest{0, 0}, darkest{0, 0};
  double most = -1, least = 2;
  constexpr int kMargin = 16;
  for (int top = kMargin; top + height + kMargin <= map.Picture1->ScaleHeight(); top += 16)
    for (int left = kMargin; left + width + kMargin <= map.Picture1->ScaleWidth(); left += 16) {
      const double mean = mean_under(left, top);
      if (mean > most) {
        most = mean;
        lightest = {left, top};
      }
      if (mean < least) {
        least = mean;
        darkest = {left, top};
      }
    }
  // White letters alone read less than 3:1 on ground lighter than this.
  ASSERT_GT(most, 0.3) << "ground in view too light for white letters alone";
  ASSERT_LT(least, most);
  for (const auto& [ground, place] : {std::pair{"the lightest ground", lightest}, std::pair{"the darkest ground", darkest}}) {
    SCOPED_TRACE(ground);
    const int dx = place.first - map.Label9->Left(), dy = place.second - map.Label9->Top();
    Form7->Move(Form7->Left() + dx * TwipsPerPixelX(), Form7->Top() + dy * TwipsPerPixelY(), Form7->Width(), Form7->Height());
    MouseMoveOn(*map.Picture1, tanks.pointer_x, tanks.pointer_y);
    ASSERT_TRUE(map.Label9->Visible());
    EXPECT_EQ(std::pair(map.Label9->Left(), map.Label9->Top()), place) << "the copy where the window's text stands";
    Form7->Hide();
    DoEvents();
    const Screenshot shot = GrabScreen(*map.Label9);
    Form7->Show();
    // The letters: the lightest pixels of the white text; round them: the middle of the box's pixels by
    // luminance, the ground or backing most of the box shows.
    std::vector<int32_t> pixels = shot.pixels;
    std::sort(pixels.begin(), pixels.end(),
              [](int32_t a, int32_t b) { return RelativeLuminance(a) < RelativeLuminance(b); });
    ASSERT_FALSE(pixels.empty());
    EXPECT_GE(ContrastRatio(pixels.back(), pixels[pixels.size() / 2]), kLeastTextContrast);
  }
}

TEST_F(UnitInfo, TheLabelsOfTheActiveAndTheHoveredUnit) {
  int16_t rifles = static_cast<int16_t>(UnitNamed("1st Estravan Rifles"));
  Form1->uLabel4(rifles);
  EXPECT_EQ(Form1->Label4->Caption(), HoveredUnitText(rifles));
  EXPECT_EQ(Form1->Label4->ForeColor(), Form1->Label1->ForeColor());
  cur_unit = rifles;
  Form1->ShowActiveUnitLabel(rifles);
  EXPECT_EQ(Form1->Label1->Caption(), ActiveUnitText(rifles, rifles));
  Form1->uCmbtInfoLabel();
  EXPECT_EQ(Form1->CmbtInfoLabel->Caption(), CombatInfoText(rifles));

  // A depot without fuel under stocks-cleared supply is out of supply whenever it is shown.
  Supply_Rules = 4;
  int16_t depot = static_cast<int16_t>(UnitNamed("Beachhead Depot"));
  unit_table(depot, fuel) = 0;
  unit_table(depot, supply) = 1;
  Form1->uLabel4(depot);
  EXPECT_EQ(unit_table(depot, supply), -1);
  EXPECT_EQ(Form1->Label4->ForeColor(), vbRed);
  unit_table(depot, fuel) = 5;
  Form1->uLabel4(depot);
  EXPECT_EQ(unit_table(depot, supply), 1);
}

// "special 1" takes an aircraft from torpedoes back to bombs and leaves any other mission; "special 2"
// chooses torpedoes and closes the orders menu.
TEST_F(UnitInfo, BombsOrTorpedoes) {
  const int16_t bombers = static_cast<int16_t>(UnitNamed("Harrier Squadron"));
  cur_unit = bombers;
  unit_table(bombers, mission) = 3;
  ClickControl(*Form1->Label11);
  EXPECT_EQ(unit_table(bombers, mission), 3);
  EXPECT_TRUE(Form1->Label11->FontBold());
  dialog_kind = OrdersMenuKind::mission;
  Form20->Show();
  ClickControl(*Form1->Label12);
  EXPECT_EQ(unit_table(bombers, mission), 5);
  EXPECT_TRUE(Form1->Label12->FontBold());
  EXPECT_FALSE(Form1->Label11->FontBold());
  EXPECT_FALSE(Form20.Loaded());
  ClickControl(*Form1->Label11);
  EXPECT_EQ(unit_table(bombers, mission), 0);
}

// The info button switches the info window on: it then follows the pointer over the units of seen
// hexes, and the hovered-unit label with it; switched off, the window closes. The name button opens the
// Name Unit window for the active unit.
TEST_F(UnitInfo, TheInfoAndNameButtons) {
  const ShownTanks shown = ShowTheTanks();
  const int16_t tanks = shown.unit, x = shown.x, y = shown.y;
  auto hover = [shown] { MouseMoveOn(*Form1->Picture1, shown.pointer_x, shown.pointer_y); };
  hover();
  EXPECT_FALSE(Form7.Loaded()) << "the info button is off";
  EXPECT_EQ(Form1->Label4->Caption(), HoveredUnitText(ground_stack(x, y)));

  MouseUpOn(*Form1->Label5[15], vbLeftButton, 5, 5);
  EXPECT_EQ(unit_info_shown, -1);
  EXPECT_TRUE(Form1->Label9->Visible());
  hover();
  ASSERT_TRUE(Form7.Loaded());
  EXPECT_EQ(Form7->Text(), UnitInfoText(ground_stack(x, y)));
  MouseUpOn(*Form1->Label5[15], vbLeftButton, 5, 5);
  EXPECT_EQ(unit_info_shown, 0);
  EXPECT_FALSE(Form7.Loaded());

  cur_unit = tanks;
  Form1->ButtonStatus();
  ASSERT_EQ(button_enabled(8), -1);
  bool named = false;
  OnModalShown([&](Form& window) {
    named = window.Caption() == "Name Unit";
    window.Unload();
  });
  MouseUpOn(*Form1->Label5[8], vbLeftButton, 5, 5);
  EXPECT_TRUE(named);
}

// The Name Unit window's captions over its boxes, "NAME" and "HQ UNIT NUMBER", are letters ten pixels
// high that a person reads (they were five).
TEST_F(UnitInfo, TheNameUnitCaptionsAreLargeEnoughToRead) {
  cur_unit = static_cast<int16_t>(UnitNamed("Alvoran Lancer Tanks"));
  Form1->ButtonStatus();
  ASSERT_EQ(button_enabled(8), -1);
  // The rows of the window's picture, above the name box and left of the headquarters box, that hold
  // the captions' light grey letters.
  std::vector<int> name_rows, hq_rows;
  OnModalShown([&](Form& window) {
    auto& naming = dynamic_cast<NameUnitWindow&>(window);
    DoEvents();
    const Screenshot shot = GrabScreen(naming);
    auto rows_of_caption = [&shot](int left, int right, int top, int bottom) {
      std::vector<int> rows;
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          if ((shot.Pixel(x, y) & 0xFF) > 180 && ((shot.Pixel(x, y) >> 8) & 0xFF) > 180 && ((shot.Pixel(x, y) >> 16) & 0xFF) > 180) {
            rows.push_back(y);
            break;
          }
      return rows;
    };
    name_rows = rows_of_caption(naming.Text1->Left(), naming.Text1->Left() + 60, 20, naming.Text1->Top());
    hq_rows = rows_of_caption(naming.Text1->Left(), naming.Text2->Left(), naming.Text2->Top(),
                              naming.Text2->Top() + naming.Text2->Height());
    window.Unload();
  });
  MouseUpOn(*Form1->Label5[8], vbLeftButton, 5, 5);
  ASSERT_FALSE(name_rows.empty());
  ASSERT_FALSE(hq_rows.empty());
  EXPECT_GE(name_rows.back() - name_rows.front() + 1, 9) << "\"NAME\"";
  EXPECT_GE(hq_rows.back() - hq_rows.front() + 1, 9) << "\"HQ UNIT NUMBER\"";
}

}  // namespace

namespace {

// With the info button on, the hovered-unit label and the info window describe a unit as it now is, not
// as the pointer last found it: the trucks' fuel once they have moved, their load once the rifles have
// got down, and the unit the key N picks next.
TEST_F(UnitInfo, TheInfoWindowShowsTheUnitAsItNowIs) {
  PlayTheFirstTurnWithTheInfoButtonOn();
  const auto trucks = static_cast<int16_t>(UnitNamed("Expedition Trucks"));
  const std::string rifles_name = ReadUnitName(static_cast<int16_t>(UnitNamed("2nd Estravan Rifles")));
  const int16_t x = unit_table(trucks, mapx), y = unit_table(trucks, mapy);
  const int16_t fuel = unit_table(trucks, UnitField::fuel);
  HoverHex(x, y);
  ExpectDescribedAsItIs(trucks);
  const std::string towing = "Towing " + rifles_name;
  ASSERT_NE(Form7->Text().find(towing), std::string::npos) << Form7->Text();

  PressOnHexInView(x, y);
  ASSERT_EQ(cur_unit, trucks);
  int16_t to_x = -1, to_y = -1;
  ASSERT_TRUE(FreeNeighbourInReach(x, y, to_x, to_y)) << "a free hex next to the trucks in their reach";
  PressOnHexInView(to_x, to_y);
  ASSERT_EQ(unit_table(trucks, mapx), to_x);
  ASSERT_LT(unit_table(trucks, UnitField::fuel), fuel) << "the move spent fuel";
  ExpectDescribedAsItIs(trucks);
  EXPECT_NE(Form7->Text().find("Fuel " + Str(unit_table(trucks, UnitField::fuel)) + "/"), std::string::npos) << Form7->Text();

  MouseUpOn(*Form1->Label5[kMountButton], vbLeftButton, 5, 5);
  ASSERT_EQ(unit_table(trucks, trans2), 0) << "the rifles got down";
  ExpectDescribedAsItIs(trucks);
  EXPECT_EQ(Form7->Text().find(towing), std::string::npos) << Form7->Text();

  SendKey(*Form1, 'N');
  ASSERT_TRUE(IsUnit(cur_unit));
  ASSERT_NE(cur_unit, trucks);
  ExpectDescribedAsItIs(cur_unit);
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
}

// A fire's losses show on the unit fired at at once, in the hovered-unit label and the info window,
// which described it before the fire: from the stack panel the Light Armour drives over the coast guard
// next to it, whom it has in its sights (an over-run, which ends before a fire's aftermath), on a table
// whose every roll kills.
TEST_F(UnitInfo, TheLossesOfAFireShowOnTheUnitAtOnce) {
  PlayTheFirstTurnWithTheInfoButtonOn();
  sa_table.Fill(1);
  const auto armour = static_cast<int16_t>(UnitNamed("Alvoran Light Armour"));
  const auto guard = static_cast<int16_t>(UnitNamed("Salt Coast Guard"));
  const int16_t gx = unit_table(guard, mapx), gy = unit_table(guard, mapy);
  const int16_t strength = unit_table(guard, UnitField::strength);
  recon_map(1, gx, gy) = 1;
  unit_table(guard, spotted) = 1;
  unit_table(armour, acquired_target) = guard;
  PressOnHexInView(unit_table(armour, mapx), unit_table(armour, mapy));
  ASSERT_EQ(cur_unit, armour);
  Form1->Show_Stack(gx, gy);
  const float slot_x = static_cast<float>((StackSlotOf(guard) - 1) * hex_width + 10);
  MouseMoveOn(*Form1->Picture4, slot_x, 10);
  ExpectDescribedAsItIs(guard);
  const std::string before = Form7->Text();

  MouseDownOn(*Form1->Picture4, vbLeftButton, slot_x, 10);
  ASSERT_EQ(unit_table(armour, moved), 6) << "an over-run";
  ASSERT_LT(unit_table(guard, UnitField::strength), strength);
  ExpectDescribedAsItIs(guard);
  EXPECT_NE(Form7->Text(), before);
}

}  // namespace
