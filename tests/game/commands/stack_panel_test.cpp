/*
 * Checks the stack panel by the pixels it leaves behind. The fixture fills the shared picture
 * sheets with flat colours, one for each cell, so a single sampled pixel tells which cell was
 * copied there. Each test sets up units in a small world, puts them in a hex, calls the panel on a
 * window that holds only the panel's controls, and then reads the strip, the window's own surface
 * and the captions. Sheets, sizes and game tables are globals, so they are set before a test and
 * the tables are erased after it.
 */
#include "game/commands/stack_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/data/carrier_lists.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/picture_cache.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/draw/blit.h"
#include "platform/draw/colour.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/paths.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

// The main window's panel controls where the main window places them: a stack panel three slots wide,
// the passenger panel beside it, and the hovered-unit label above.
class PanelWindow : public Form {
 public:
  // The form's size is given at 15 units to a pixel, while the controls are placed in pixels.
  // Picture4 lies inside Picture3, which is 180 pixels or three slots of 60 wide and acts as the
  // viewport; the strip moves left beneath it. The dark blue background is what a slot shows as
  // long as nothing has been drawn there.
  PanelWindow() {
    Move(0, 0, 700 * 15, 400 * 15);
    Picture3 = Add<PictureBox>("Picture3", 100, 200, 180, 100);
    Picture3->SetBorderStyle(0);
    Picture4 = Add<PictureBox>("Picture4", 0, 0, 180, 100, Picture3);
    Picture4->SetBorderStyle(0);
    Picture4->SetBackColor(RGB(0, 0, 128));
    HScroll2 = Add<HScrollBar>("HScroll2", 100, 300, 180, 17);
    Label6 = Add<Label>("Label6", 290, 200, 120, 50);
    Label6->SetBackStyle(0);
    Label6->SetForeColor(RGB(255, 255, 255));  // white over the black the panel fills behind it, as there
    HScroll3 = Add<HScrollBar>("HScroll3", 290, 250, 120, 17);
    HScroll3->SetMin(1);
    Label8 = Add<Label>("Label8", 410, 200, 100, 20);
    Label4 = Add<Label>("Label4", 100, 10, 240, 48);
    Label15 = Add<Label>("Label15", 0, 0, 40, 16);
    CmbtInfoLabel = Add<Label>("CmbtInfoLabel", 410, 230, 200, 20);
    panel = std::make_unique<StackPanel>(StackPanelControls{this, Picture3, Picture4, HScroll2, Label6, HScroll3, Label8,
                                                            Label4, Label15, CmbtInfoLabel});
    // Both handlers go through `panel`, so they are attached only once it exists. The SetMin call
    // above therefore cannot reach a panel that has not been made.
    HScroll2->Change = [this] { panel->HScroll2_change(); };
    HScroll3->Change = [this] { panel->HScroll3_Change(); };
  }
  PictureBox* Picture3;
  PictureBox* Picture4;
  HScrollBar* HScroll2;
  Label* Label6;
  HScrollBar* HScroll3;
  Label* Label8;
  Label* Label4;
  Label* Label15;
  Label* CmbtInfoLabel;
  std::unique_ptr<StackPanel> panel;
};

// Pictures whose every cell has a colour of its own, so that a pixel tells which cell was drawn.
// Dark ones, as icons mostly are: the white caption of the passenger panel stands over the riders' icons.
int32_t IconColour(int cell) { return RGB(40 + 10 * cell, 90, 40); }
int32_t CounterColour(int column, int row) { return RGB(5 + 10 * column, 20 + 40 * row, 222); }
int32_t MarkColour(int column) { return RGB(250, 30 * column, 250); }
// Row 0 is grey and stands for the unearned part of a medal; the coloured rows are the designs a
// nation can have.
int32_t MedalColour(int row) { return row == 0 ? RGB(100, 100, 100) : RGB(200, 30 * row, 0); }
constexpr int32_t kBigSeven = RGB(7, 7, 250);
constexpr int32_t kNoBigPicture = RGB(128, 128, 128);
constexpr int32_t kPlane = RGB(0, 128, 255);
constexpr int32_t kWhite = RGB(255, 255, 255);
constexpr int32_t kBlack = 0;
// Where a mark shows inside its cell, and a size symbol inside its picture.
int MarkX(int column) { return 2 + 6 * column; }
int SymbolX(int symbol) { return 5 + 10 * symbol; }

// Creates the folder first, since the game folder may not have it yet. The function returns void
// because ASSERT_TRUE leaves it with a plain return.
void WriteBmp(const std::string& path, int width, int height, int32_t colour) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  Surface picture(width, height);
  picture.Clear(colour);
  ASSERT_TRUE(picture.SaveBmp(path));
}

class StackPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    ClearPictureCache();
    // These sizes must agree with the sheets filled below: with four icons to a row, cell 7 starts
    // at x = 3 * 60 = 180 and y = 1 * 50 = 50.
    hex_width = icon_width = 60;
    hex_height = icon_height = 50;
    stack_slot_width = 60;
    stack_slot_height = 50;
    icons_per_row = 4;
    icons_dc.Create(4 * 60, 4 * 50);
    for (int cell = 0; cell < 16; ++cell) Fill(icons_dc, cell % 4 * 60, cell / 4 * 50, 60, 50, IconColour(cell));
    counters_dc.Create(20 * 16, 4 * 12);
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 20; ++column) Fill(counters_dc, column * 16, row * 12, 16, 12, CounterColour(column, row));
    fx_dc.Create(9 * 60, 50);
    fx_mask_dc.Create(9 * 60, 50);
    // White in a mask keeps what is already in the slot and black lets the mark through. Each
    // mark's black square must therefore cover the same pixels as its coloured square in fx_dc.
    fx_mask_dc.Clear(kWhite);
    for (int column = 0; column < 9; ++column) {
      Fill(fx_mask_dc, column * 60 + MarkX(column), 2, 4, 4, kBlack);
      Fill(fx_dc, column * 60 + MarkX(column), 2, 4, 4, MarkColour(column));
    }
    size_symbols_mask_dc.Create(4 * 60, 50);
    size_symbols_mask_dc.Clear(kWhite);
    for (int symbol = 0; symbol < 4; ++symbol) Fill(size_symbols_mask_dc, symbol * 60 + SymbolX(symbol), 5, 3, 3, kBlack);
    medals_dc.Create(8, 12 * 4);
    for (int row = 0; row < 4; ++row) Fill(medals_dc, 0, row * 12, 8, 12, MedalColour(row));
    // Large picture 7 is found under its number padded to four digits. No file is written for
    // picture 99, so a unit with that number falls back to none.bmp.
    WriteBmp(folder_ / "icons/0007.bmp", 60, 50, kBigSeven);
    WriteBmp(folder_ / "icons/none.bmp", 60, 50, kNoBigPicture);
    WriteBmp(folder_ / "bmp/plane.bmp", 60, 50, kPlane);

    MakeSmallWorld(5, 5, {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    // Nation 1 gets medal design 2, which is why the medal test expects MedalColour(2).
    NationRecord.medal_value(1) = 2;
    current_side = 1;
    hangar_table.Redim(0, 2);
    OpenUnitNameFile();
    window_ = new PanelWindow();
    window_->Show();
  }
  void TearDown() override {
    CloseFile(16);
    ResetTestHooks();
    EraseAllGameTables();
    DeleteInterfaceBitmaps();
  }

  static void Fill(Surface& surface, int x, int y, int width, int height, int32_t colour) {
    for (int py = y; py < y + height; ++py)
      for (int px = x; px < x + width; ++px) surface.SetPixel(px, py, colour);
  }

  // Makes unit u of nation 1 with an icon cell, strength, counter row and large picture.
  static void Unit(int u, int layer, int icon, int strength_value, int big = 7) {
    SetUnitFields(u, {{surface_or_air, layer}, {strength, strength_value}, {full_strength, strength_value},
                      {nation, 1}, {side, 1}, {ammo, 5}});
    SetEquipmentWords(u, {{23, icon}, {0, 1}, {40, big}});
  }

  PanelWindow& W() { return *window_; }
  // Reads in the strip's own coordinates, so slot c stays at c * 60 however far the strip is
  // scrolled.
  int32_t Strip(int x, int y) { return W().Picture4->Image().GetPixel(x, y); }
  // Reads the form's surface, where the passengers, the flight deck and the medals are painted.
  int32_t Window(int x, int y) { return W().Image().GetPixel(x, y); }

  TempGameFolder folder_;
  PanelWindow* window_ = nullptr;
};

TEST_F(StackPanelTest, ACrowdedHexShowsItsSurfaceUnitsThenItsAircraft) {
  Unit(1, 0, 1, 3);  // pushed first: the last surface slot
  Unit(2, 0, 2, 10);
  Unit(3, 0, 3, 4, 99);  // its large picture is missing
  Unit(4, 1, 4, 2);
  // Each unit goes to the front of the hex's stack, so placing 1, 2, 3 gives slots 3, 2, 1. The
  // aircraft, unit 4, is placed last and still comes after the surface units.
  for (int16_t u : {1, 2, 3}) PlaceUnitInHex(2, 2, u);
  PlaceUnitInHex(2, 2, 4);
  SetUnitFields(2, {{core, 1}, {moved, 1}, {morale_state, 1}});
  SetUnitFields(3, {{fired, 1}});
  SetUnitFields(4, {{ammo, 0}});
  cur_unit = 2;

  W().panel->Show_Stack(2, 2);

  EXPECT_EQ(stack_hex_x, 2);
  EXPECT_EQ(stack_hex_y, 2);
  // Element 0 holds the number of units and the slots count from 1, so four units give an upper
  // bound of 4.
  ASSERT_EQ(stack_slot_units.Upper(), 4);
  EXPECT_EQ(stack_slot_units(0), 4);
  EXPECT_EQ(stack_slot_units(1), 3);
  EXPECT_EQ(stack_slot_units(2), 2);
  EXPECT_EQ(stack_slot_units(3), 1);
  EXPECT_EQ(stack_slot_units(4), 4);
  // Four slots of 60 make 240 pixels; less the 180 of the viewport, that leaves 60 to scroll.
  EXPECT_EQ(W().Picture4->Width(), 240);
  EXPECT_EQ(W().HScroll2->Max(), 60) << "one slot more than the viewport holds";

  // The viewport shows three slots: the fourth is drawn when the strip scrolls to it.
  EXPECT_EQ(Strip(3 * 60 + 50, 20), RGB(0, 0, 128)) << "a slot out of view is not drawn";
  W().HScroll2->SetValue(60);
  EXPECT_EQ(W().Picture4->Left(), -60) << "the strip follows its scroll bar";

  const int units_in_slot[] = {3, 2, 1, 4};
  const int icons[] = {3, 2, 1, 4};
  const int strengths[] = {4, 10, 3, 2};
  const int symbols[] = {2, 3, 1, 0};  // full strength 4, 10, 3 and 2
  // Slot 1 has been scrolled out of view by now, yet it is checked with the others: what was drawn
  // before the scroll has to remain on the strip.
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE("slot " + std::to_string(c + 1));
    const int u = units_in_slot[c];
    EXPECT_EQ(Strip(c * 60 + 50, 20), IconColour(icons[c]));
    // The counter's column is the strength less one, so strength 4 shows column 3. Unit 2 is the
    // core unit and takes row 2 instead of row 1.
    EXPECT_EQ(Strip(c * 60 + 30, 40), CounterColour(strengths[c] - 1, u == 2 ? 2 : 1)) << "a core unit's row is below";
    EXPECT_EQ(Strip(c * 60 + 50, 90), u == 3 ? kNoBigPicture : kBigSeven);
    EXPECT_EQ(Strip(c * 60 + SymbolX(symbols[c]) + 1, 49 + 6), kBlack) << "size symbol";
    EXPECT_EQ(Strip(c * 60 + MarkX(5) + 1, 3), u == 2 ? MarkColour(5) : IconColour(icons[c])) << "selection";
    EXPECT_EQ(Strip(c * 60 + MarkX(0) + 1, 3), u == 2 ? MarkColour(0) : IconColour(icons[c])) << "pinned";
    EXPECT_EQ(Strip(c * 60 + MarkX(3) + 1, 3), u == 2 ? IconColour(icons[c]) : MarkColour(3)) << "may move";
    EXPECT_EQ(Strip(c * 60 + MarkX(4) + 1, 3), u == 2 ? MarkColour(4) : IconColour(icons[c])) << "has moved";
    // Unit 3 has fired and unit 4 has no ammunition; either is enough to stop a unit firing. Marks
    // 1 and 2 exclude each other, as do 3 and 4, so each check also makes sure that the opposite
    // mark is absent.
    const bool cannot_fire = u == 3 || u == 4;
    EXPECT_EQ(Strip(c * 60 + MarkX(2) + 1, 3), cannot_fire ? MarkColour(2) : IconColour(icons[c])) << "cannot fire";
    EXPECT_EQ(Strip(c * 60 + MarkX(1) + 1, 3), cannot_fire ? IconColour(icons[c]) : MarkColour(1)) << "may fire";
  }

  // An empty hex gives an empty strip.
  W().panel->Show_Stack(4, 4);
  EXPECT_EQ(stack_slot_units(0), 0);
  EXPECT_EQ(W().Label6->Caption(), "");
}

// A hex of 200 units costs the panel what a hex of four costs: the three slots in view drawn and the strip
// shown once; the last slot is drawn when the strip scrolls to it.
TEST_F(StackPanelTest, AHexOfManyUnitsCostsWhatThePanelShows) {
  struct Cost {
    uint64_t rectangles = 0;
    int refreshes = 0;
  };
  int refreshes = 0;
  OnPictureRefreshed([&](PictureBox& picture) { refreshes += &picture == W().Picture4 ? 1 : 0; });
  // Builds a fresh world with one hex of `units` units and measures a single Show_Stack.
  // RectanglesDrawn keeps a running total, so the cost is the difference, and the refresh count is
  // zeroed after the setup so that only the panel's own refreshes are counted.
  auto show = [&](int units) {
    MakeSmallWorld(5, 5, std::vector<WorldUnit>(static_cast<size_t>(units)));
    for (int u = 1; u <= units; ++u) {
      Unit(u, 0, u % 16, 1);
      PlaceUnitInHex(2, 2, static_cast<int16_t>(u));
    }
    refreshes = 0;
    const uint64_t before = RectanglesDrawn();
    W().panel->Show_Stack(2, 2);
    return Cost{RectanglesDrawn() - before, refreshes};
  };
  // The calls run from left to right, so the hex of 200 units is the one still standing for the
  // checks below.
  const Cost four = show(4), many = show(200);
  EXPECT_EQ(stack_slot_units(0), 200);
  EXPECT_EQ(many.rectangles, four.rectangles);
  EXPECT_EQ(many.refreshes, 1);
  EXPECT_EQ(four.refreshes, 1);

  W().HScroll2->SetValue(W().HScroll2->Max());
  // Slot 200 starts at 199 * 60 = 11940 on the strip.
  EXPECT_EQ(Strip(199 * 60 + 50, 20), IconColour(stack_slot_units(200) % 16)) << "the last slot, scrolled to";
}

TEST_F(StackPanelTest, CountersStayOnTheSheetWhateverTheStrength) {
  Unit(1, 0, 1, 0);
  Unit(2, 0, 2, 25);
  PlaceUnitInHex(1, 1, 1);
  PlaceUnitInHex(1, 1, 2);
  W().panel->Show_Stack(1, 1);
  // Unit 2 was placed last and has slot 1, so unit 1 is in slot 2, from pixel 60. Strength less
  // one would give columns -1 and 24; they are held to 0 and 19, the ends of the sheet.
  EXPECT_EQ(Strip(60 + 30, 40), CounterColour(0, 1)) << "strength 0 shows the first cell";
  EXPECT_EQ(Strip(30, 40), CounterColour(19, 1)) << "strength 25 shows the last cell of the sheet";
}

TEST_F(StackPanelTest, TheActiveUnitOutsideTheUnitTableBecomesTheHexsFirstUnit) {
  Unit(1, 0, 1, 3);
  PlaceUnitInHex(3, 3, 1);
  // The world has ten units, so 40 lies past the end of the unit table.
  cur_unit = 40;
  W().panel->Show_Stack(3, 3);
  EXPECT_EQ(cur_unit, 1);
}

TEST_F(StackPanelTest, ALoadedTransportShowsItsRidersTwoAtATime) {
  Unit(1, 0, 15, 6);
  SetUnitFields(1, {{clss, 15}});
  PlaceUnitInHex(2, 2, 1);
  // Five riders chained behind the truck, riders 3 and 4 named.
  for (int r = 2; r <= 6; ++r) {
    Unit(r, 0, r, r);
    SetUnitFields(r, {{status, -1}, {mounted_on, 1}, {next_unit, r < 6 ? r + 1 : 0}});
  }
  SetUnitFields(1, {{trans2, 2}});
  WriteUnitName(4, "Third Rifles");
  WriteUnitName(5, "Fourth Rifles");
  cur_unit = 1;
  // The bar's value is the number of the first rider shown, so 3 puts units 4 and 5 in the two
  // places.
  W().HScroll3->SetValue(3);

  W().panel->Show_Stack(2, 2);

  EXPECT_EQ(W().Label6->Caption(), "Passengers/Riders");
  EXPECT_EQ(W().HScroll3->Max(), 6) << "the scroll bar reaches the carrier's strength";
  EXPECT_EQ(stack_slot_units(0), 1) << "riders are not in the hex's stack";
  const int left = W().Label6->Left(), top = W().Label6->Top();
  EXPECT_EQ(Window(left + 50, top + 20), IconColour(4)) << "rider 3 first";
  EXPECT_EQ(Window(left + 30, top + 42), CounterColour(3, 1));
  EXPECT_EQ(Window(left + 60 + 50, top + 20), IconColour(5)) << "then rider 4";
  EXPECT_EQ(Window(left + 60 + 30, top + 42), CounterColour(4, 1));

  // The read-out names the passenger under the mouse.
  W().panel->Label6_MouseMove(0, 0, 70, 10);
  EXPECT_EQ(W().CmbtInfoLabel->Caption(), "Unit# 5 Fourth Rifles       ");
  W().panel->Label6_MouseDown(1, 0, 10, 10);
  EXPECT_EQ(W().CmbtInfoLabel->Caption(), "Unit # 4 Third Rifles        ");

  // The passenger scroll bar pages through the load.
  W().HScroll3->SetValue(5);
  EXPECT_EQ(Window(left + 50, top + 20), IconColour(6));
  EXPECT_EQ(Window(left + 60 + 50, top + 20), kBlack) << "nothing after the last rider";
}

TEST_F(StackPanelTest, ATransportWithoutLoadSaysSoAndOtherUnitsSayNothing) {
  Unit(1, 0, 15, 6);
  SetUnitFields(1, {{clss, 15}});
  PlaceUnitInHex(2, 2, 1);
  cur_unit = 1;
  W().panel->Show_Stack(2, 2);
  EXPECT_EQ(W().Label6->Caption(), "Empty");
  SetUnitFields(1, {{clss, 0}});
  W().panel->Show_Stack(2, 2);
  EXPECT_EQ(W().Label6->Caption(), "");
}

TEST_F(StackPanelTest, ACarrierShowsItsFlightDeck) {
  Unit(1, 0, 14, 5);
  SetUnitFields(1, {{clss, 14}});
  PlaceUnitInHex(2, 2, 1);
  Unit(2, 1, 8, 3);
  Unit(3, 1, 9, 1);
  // The aircraft are chained by next_unit and, like the riders, are not placed in the hex. Their
  // strengths, 3 and 1, add up to the 4 planes on deck.
  SetUnitFields(2, {{status, -1}, {next_unit, 3}});
  SetUnitFields(3, {{status, -1}});
  hangar_table.Redim(1, 2);
  hangar_table(0, 0) = 1;
  // Row 1 is the deck of unit 1: its first aircraft is unit 2 and it has room for 12.
  hangar_table(1, 0) = 1;
  hangar_table(1, 1) = 2;
  hangar_table(1, 2) = 12;
  cur_unit = 1;

  W().panel->Show_Stack(2, 2);

  EXPECT_EQ(W().Label8->Caption(), " 4/ 12");
  EXPECT_EQ(W().Label6->ToolTipText(), "Click for Hanger Deck Details");
  const int x0 = W().Label6->Left() + 6, y0 = W().Label6->Top() + 5;
  int planes = 0, whites = 0;
  // The deck is a grid of five by five cells, 10 pixels apart, sampled near each cell's middle.
  // Cells 4 to 11 have no check of their own; with planes in 0 to 3 and black from 12 on, the
  // count of eight whites can only be met by them.
  for (int n = 0; n < 25; ++n) {
    const int32_t cell = Window(x0 + n % 5 * 10 + 4, y0 + n / 5 * 10 + 4);
    planes += cell == kPlane;
    whites += cell == kWhite;
    if (n < 4) {
      EXPECT_EQ(cell, kPlane) << n;
    } else if (n >= 12) {
      EXPECT_EQ(cell, kBlack) << n;
    }
  }
  EXPECT_EQ(planes, 4);
  EXPECT_EQ(whites, 8);

  // A carrier without a deck row only gets the black background, and Label8 keeps its text.
  hangar_table(1, 0) = 0;
  W().Label8->SetCaption("orders");
  W().panel->Show_Passengers(1);
  EXPECT_EQ(W().Label8->Caption(), "orders");
  EXPECT_EQ(Window(x0 + 4, y0 + 4), kBlack);
}

TEST_F(StackPanelTest, MedalsShowExperienceInTheNationsDesign) {
  // The row ends where the hovered-unit label ends, clear of the equipment's name on its last line.
  const int right = W().Label4->Left() + W().Label4->Width();
  // Five medals of 8 pixels take 40, so the row runs from x = 300 to the label's right edge at
  // 340, and its 12 pixels of height end at the label's bottom.
  const int x0 = right - 40, top = W().Label4->Top() + W().Label4->Height() - 12;
  EXPECT_GE(x0, W().Label4->Left() + W().Label4->MeasureText("Corps Headquarters").width);
  Unit(1, 0, 1, 5);
  struct Case {
    int experience;
    int rows[5];  // rows of each medal drawn in the nation's design, from the top
  };
  // Each full hundred fills a medal and the rest fills part of the next: 250 gives two and six
  // rows of the third, while the 4 left over from 104 adds none. The part is not a plain share, as
  // 99 gives nine rows. The order matters too: 104 follows 503 on the same window, so the grey
  // rows must be painted back over full medals.
  const Case cases[] = {{250, {12, 12, 6, 0, 0}}, {503, {12, 12, 12, 12, 12}}, {104, {12, 0, 0, 0, 0}},
                        {99, {9, 0, 0, 0, 0}}, {-35, {0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experience);
    SetUnitFields(1, {{exp, c.experience}});
    int16_t w = 1;
    W().panel->bltMedals(w);
    for (int i = 0; i < 5; ++i)
      for (int row = 0; row < 12; ++row)
        EXPECT_EQ(Window(x0 + 8 * i + 3, top + row), row < c.rows[i] ? MedalColour(2) : MedalColour(0))
            << "medal " << i + 1 << " row " << row;
    EXPECT_EQ(W().Label15->Visible(), c.experience < 0);
  }
  // These checks read what the last case, -35, left behind, so that case has to stay last.
  EXPECT_EQ(W().Label15->Caption(), "-35");
  EXPECT_EQ(W().Label15->Left() + W().Label15->Width(), right);
  EXPECT_EQ(W().Label15->Top(), top);
}

}  // namespace
