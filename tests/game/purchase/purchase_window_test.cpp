// The purchase window in the demo campaign, Estrava Rising, used as a person uses it: opened with P,
// the class and unit chosen by clicks, the strength typed, the total and its approval read back, and
// PURCHASE lighting the hexes where the unit may go.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/deployment_window.h"
#include "game/commands/map_clicks.h"
#include "game/commands/name_unit_window.h"
#include "game/dialogs/confirmation_window.h"
#include "game/purchase/unit_detach.h"
#include "game/data/equipment_file.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/dialogs/objectives_window.h"
#include "game/data/options_file.h"
#include "game/mapview/map_view.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_placement.h"
#include "game/movement/human_move.h"
#include "game/dialogs/message_window.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/purchase_rules.h"
#include "game/purchase/purchase_window.h"
#include "game/purchase/upgrade_window.h"
#include "game/commands/button_states.h"
#include "game/data/side_files.h"
#include "game/turns/game_date.h"
#include "game/turns/waiting_units.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/numbers.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/map_clicks.h"
#include "tests/support/purchase_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int kWardenTank = 34;
constexpr int kScoutCar = 9;
constexpr int kPartisanBand = 3;
constexpr int kFieldEngineers = 4;
constexpr int kFieldTruck = 22;
constexpr int kDraftHorses = 23;
constexpr int kFortsClass = 7;

class PurchaseWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    remembered_class = 0;
    CopyDemoBattleFiles(folder_.Path());
    CopyDemoPictures(folder_.Path());
  }
  // Opens the campaign from the start window's Campaigns list as a player does, the player control
  // window closed as it comes: the deployment window waits.
  static void OpenCampaignFromTheList() {
    ShowStartWindowAtFirstStart();
    ClickControl(*Form4->Label6);
    SelectListItem(*Form4->List1, 0);
    ASSERT_EQ(start_list_file, "estrava_campaign1.scn");
    OnModalShown([](Form& window) { window.Unload(); });
    ClickControl(*Form4->Label8);
    ASSERT_TRUE(Form1.Loaded());
  }
  // Finds Estrava's nation number.
  void FindEstrava() {
    estrava_ = 1;
    while (estrava_ <= nation_count && NationRecord.name(estrava_) != "Estrava") ++estrava_;
    ASSERT_LE(estrava_, nation_count);
  }
  // Opens the campaign as a player does; the deployment is over and Estrava moves in turn 3.
  void OpenCampaign() {
    OpenCampaignFromTheList();
    Form6.Unload();
    deployment_pending = 0;
    PlaceWaitingUnits(2);
    FindEstrava();
    current_nation = estrava_;
    current_side = NationRecord.side(estrava_);
    turn = 3;
    cur_unit = 0;
    OnModalShown(nullptr);
  }
  void TearDown() override {
    Form5.Unload();
    Upgrade.Unload();
    purchase_base_unit = 0;
    ForgetPurchase();
    free_purchase = 0;
    remembered_class = 0;
    dialog_kind = 0;
    EndDemoGame();
  }

  // Presses P on the map; `act` works the purchase window while it is shown, and whatever it leaves
  // open is cancelled.
  void Purchase(const std::function<void(PurchaseWindow&)>& act) {
    bool shown = false;
    OnModalShown([&](Form& window) {
      auto* purchase = dynamic_cast<PurchaseWindow*>(&window);
      if (purchase == nullptr) return;
      shown = true;
      act(*purchase);
      if (Form5.Loaded()) ClickControl(*Form5->Label11);
    });
    SendKey(*Form1, 'P');
    OnModalShown(nullptr);
    EXPECT_TRUE(shown) << "P opens the purchase window";
  }
  // Picks class `clss` in the class list.
  static void PickClass(PurchaseWindow& w, int clss) { SelectListItem(*w.List1, clss); }
  // The cell of the unit page holding record `n` (-1 when the page shows none).
  static int CellOf(int n) {
    for (int k = 0; k < 6; ++k) {
      const int p = unit_page + k;
      if (p <= class_equipment_names.Upper() && class_equipment(31, p) >= 1 && purchase_list(kPurchaseColumnMax, class_equipment(31, p)) == n)
        return k;
    }
    return -1;
  }
  static void PickUnit(PurchaseWindow& w, int n) {
    const int k = CellOf(n);
    ASSERT_GE(k, 0) << "record " << n << " on the page";
    ClickControl(*w.Label18[k]);
  }
  // What the screen shows of a window once its waiting events (paints among them) are served.
  static Screenshot Shot(const Form& window) {
    DoEvents();
    return GrabScreen(window);
  }
  // True when the screen shows icon `icon` of the sheet at the top left corner of `cell`.
  static bool ShowsIcon(const Screenshot& shot, const Label& cell, int icon) {
    const int ix = (icon % icons_per_row) * icon_width, iy = (icon / icons_per_row) * icon_height;
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{icon_width / 2, icon_height / 2}, {icon_width / 3, icon_height / 4}})
      if (shot.Pixel(cell.Left() + dx, cell.Top() + dy) != icons_dc.GetPixel(ix + dx, iy + dy)) return false;
    return true;
  }
  static void TypeStrength(PurchaseWindow& w, const std::string& text) {
    w.Text1->SetText("");
    TypeText(*w.Text1, text);
  }
  void WriteEstravaList(const std::string& text) {
    std::ofstream(folder_.Path() + "/default/equipment/Estrava.eqs", std::ios::binary) << text;
  }
  int32_t& Points() { return NationRecord.production_points(estrava_); }
  // Opens the demo folder's saved second turn of the campaign from the start window's " Saved" list;
  // Estrava, with 1200 points, to move.
  void OpenDemoSecondTurn() {
    std::filesystem::copy(std::filesystem::path(DemoFolder()) / "sav", std::filesystem::path(folder_.Path()) / "sav",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ShowStartWindowAtFirstStart();
    ClickControl(*Form4->Label7);
    bool listed = false;
    for (int i = 0; i < Form4->List1->ListCount(); ++i)
      if (Form4->List1->List(i) == "estrava_turn2.sav") {
        SelectListItem(*Form4->List1, i);
        listed = true;
      }
    ASSERT_TRUE(listed);
    OnModalShown([](Form& window) { window.Unload(); });
    ClickControl(*Form4->Label8);
    OnModalShown(nullptr);
    ASSERT_TRUE(Form1.Loaded());
    EXPECT_EQ(turn, 2);
    FindEstrava();
    EXPECT_EQ(Points(), 1200);
    current_side = NationRecord.side(estrava_);
    current_nation = estrava_;
  }

  // Gives Estrava an empty city or port held three turns (every other objective held two), so that
  // PURCHASE lights hexes about it; returns the objective, 0 when the map has none empty.
  int HoldAnEmptyCityForEstrava() {
    int objective = 0;
    for (int k = 1; k <= objective_count; ++k) {
      const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
      objectives(k, ObjectiveField::turns_held) = 2;
      if (objective == 0 && (terrain_map(x, y, 0) == 5 || terrain_map(x, y, 0) == 14) && ground_stack(x, y) == 0) objective = k;
    }
    if (objective == 0) return 0;
    objectives(objective, ObjectiveField::owner) = estrava_;
    objectives(objective, ObjectiveField::turns_held) = 3;
    return objective;
  }
  // Clicks the hex (x, y) of the map, as a person puts the unit bought down there.
  static void ClickHex(int x, int y) { PressOnHexInView(x, y); }
  // The unit just bought, of `equipment` and without a transport, placed by a click on the first hex lit
  // for it: it stands there alone, of the strength bought.
  static void PlaceTheBoughtUnitAlone(int equipment, int strength) {
    ASSERT_EQ(new_unit_pending, -1);
    EXPECT_EQ(new_unit(UnitField::uRec), equipment);
    EXPECT_EQ(new_transport_equipment, 0);
    const std::vector<std::pair<int, int>> lit = HexesMarkedInMaze();
    ASSERT_FALSE(lit.empty());
    const int count = unit_count;
    const auto [x, y] = lit.front();
    ClickHex(x, y);
    EXPECT_EQ(new_unit_pending, 0);
    ASSERT_EQ(unit_count, count + 1) << "the unit alone, no transport";
    EXPECT_EQ(ChainFrom(ground_stack(x, y)), std::vector<int>{unit_count});
    EXPECT_EQ(unit_table(unit_count, UnitField::uRec), equipment);
    EXPECT_EQ(unit_table(unit_count, UnitField::strength), strength);
  }

  TempGameFolder folder_;
  int16_t estrava_ = 0;
};

// P opens "Unit Purchase" for Estrava: its flag and name, the nations of its side, the classes of
// classnames.txt, and the first page of the class picked last, drawn from the icon sheet. The class
// picked is remembered by the next opening.
TEST_F(PurchaseWindowTest, OpensOnPWithFlagNationsClassesAndIcons) {
  OpenCampaign();
  Points() = 1000;
  Purchase([&](PurchaseWindow& w) {
    EXPECT_EQ(w.Caption(), "Unit Purchase");
    EXPECT_EQ(w.Label26->Caption(), "Estrava");
    EXPECT_EQ(w.Label10->Caption(), "PURCHASE");
    EXPECT_EQ(w.Label22->Caption(), " 1000");
    EXPECT_EQ(w.Label8->Caption(), "Your Production");
    std::vector<std::string> nations;
    for (int i = 0; i < w.List2->ListCount(); ++i) nations.push_back(w.List2->List(i));
    for (const std::string& name : nations) {
      int n = 1;
      while (n <= nation_count && NationRecord.name(n) != name) ++n;
      ASSERT_LE(n, nation_count) << name;
      EXPECT_EQ(NationRecord.side(n), current_side) << name;
    }
    EXPECT_NE(std::find(nations.begin(), nations.end(), "Estrava"), nations.end());
    ASSERT_EQ(w.List1->ListCount(), 21);
    EXPECT_EQ(w.List1->List(0), "Infantry");
    EXPECT_EQ(w.List1->ListIndex(), 0);

    // What a person sees: the flag in its cell and the first unit's icon in the first cell.
    const Screenshot shot = GrabScreen(w);
    const int fx = w.Label17->Left() + 2, fy = w.Label17->Top() + 2;
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{3, 3}, {10, 6}, {17, 10}})
      EXPECT_EQ(shot.Pixel(fx + dx, fy + dy), flag_strip02_dc.GetPixel(20 * estrava_ + dx, dy)) << dx << "," << dy;
    EXPECT_TRUE(ShowsIcon(shot, *w.Label18[0], class_equipment(23, 1)));
    PickClass(w, 1);
  });
  Purchase([](PurchaseWindow& w) {
    EXPECT_EQ(w.List1->ListIndex(), 1) << "the class picked last";
    EXPECT_EQ(w.Label14[0]->Caption(), "Warden Tank         ") << "the whole name";
  });
  EXPECT_TRUE(ShownBoxes().empty());
}

// The pictures as the screen shows them: every unit cell of the page after the class changes (Infantry,
// Tank, Infantry again), and the ground transports offered to foot soldiers, with empty cells where the
// list has no more transports.
// Opened by its key, the window fits an 800 x 600 screen with room for its frame and title (at 800 x 580
// it did not), every control inside it and the buying controls right of the transport's statistics.
TEST_F(PurchaseWindowTest, TheWindowFitsAnEightHundredBySixHundredScreen) {
  OpenCampaign();
  Purchase([&](PurchaseWindow& w) {
    EXPECT_LE(w.Width() / TwipsPerPixelX(), 800 - 8);
    EXPECT_LE(w.Height() / TwipsPerPixelY(), 600 - 30);
    for (const Control* control : w.Controls()) {
      if (!control->Visible()) continue;
      EXPECT_LE(control->Left() + control->Width(), w.ScaleWidth()) << control->Name() << "(" << control->Index() << ")";
      EXPECT_LE(control->Top() + control->Height(), w.ScaleHeight()) << control->Name() << "(" << control->Index() << ")";
    }
    for (int i = 0; i < 18; ++i) EXPECT_LE(w.Label20[i]->Left() + w.Label20[i]->Width(), w.Label28[0]->Left()) << i;
  });
}

// The lists take the colours file's colours; a game folder without the file leaves both colours 0, and
// the lists keep their own then: black rows on black could not be read.
TEST_F(PurchaseWindowTest, TheListsReadWithOrWithoutAColoursFile) {
  OpenCampaign();
  ASSERT_NE(listbox_back_color, listbox_fore_color) << "the demo folder's colours";
  const int32_t back = listbox_back_color, fore = listbox_fore_color;
  Purchase([&](PurchaseWindow& w) {
    for (ListBox* list : {w.List1, w.List2}) {
      EXPECT_EQ(list->BackColor(), back) << list->Name();
      EXPECT_EQ(list->ForeColor(), fore) << list->Name();
    }
  });
  listbox_back_color = listbox_fore_color = 0;
  Purchase([&](PurchaseWindow& w) {
    for (ListBox* list : {w.List1, w.List2}) {
      ASSERT_GT(list->ListCount(), 0);
      EXPECT_NE(list->ForeColor(), list->BackColor()) << list->Name();
    }
  });
  listbox_back_color = back;
  listbox_fore_color = fore;
}

TEST_F(PurchaseWindowTest, EveryCellShowsItsPictureAfterAClassChangeAndOnTheTransportPage) {
  OpenCampaign();
  Points() = 5000;
  Purchase([&](PurchaseWindow& w) {
    for (int clss : {0, 1, 0}) {
      PickClass(w, clss);
      const Screenshot shot = Shot(w);
      const int rows = class_equipment_names.Upper();
      ASSERT_GE(rows, 1) << clss;
      for (int k = 0; k < std::min(rows, 6); ++k)
        EXPECT_TRUE(ShowsIcon(shot, *w.Label18[k], class_equipment(23, k + 1))) << "class " << clss << ", cell " << k;
    }
    PickUnit(w, 4);
    ASSERT_EQ(w.transport_page_shown, 1);
    const Screenshot shot = Shot(w);
    const int transports = w.transport_names.Upper();
    ASSERT_GE(transports, 1);
    ASSERT_LT(transports, 4) << "the demo list leaves a transport cell past its end";
    for (int k = 0; k < 4; ++k) {
      if (k < transports) {
        EXPECT_TRUE(ShowsIcon(shot, *w.Label19[k], w.transport_rows(23, k + 1))) << "transport cell " << k;
        continue;
      }
      // Past the list the cell is empty: no picture of a transport that cannot be chosen.
      int lit = 0;
      for (int dy = 0; dy < icon_height; ++dy)
        for (int dx = 0; dx < icon_width; ++dx) lit += (shot.Pixel(w.Label19[k]->Left() + dx, w.Label19[k]->Top() + dy) & 0xFFFFFF) != 0;
      EXPECT_EQ(lit, 0) << "transport cell " << k;
      EXPECT_FALSE(w.Label15[k]->Visible()) << "transport cell " << k;
    }
  });
}

// What a person reads on the page: every name under a unit cell whole (two rows where it needs them),
// the unit's three special lines above the divider the picture draws over the transport's rows, and,
// after the class changes under a foot unit's transports, no transport cell showing a name without its
// picture (the cells are cleared, names and pictures both).
TEST_F(PurchaseWindowTest, NamesAndSpecialLinesReadWholeAndTransportCellsKeepNameAndPictureTogether) {
  OpenCampaign();
  Points() = 5000;
  Purchase([&](PurchaseWindow& w) {
    // The divider: the row of the background picture where the statistics panel's colour changes.
    Surface background;
    ASSERT_TRUE(background.Load(folder_.Path() + "/graphics/purchase.gif"));
    int divider = -1;
    for (int y = w.Label3[17]->Top(); y < w.Label20[0]->Top() + 2 && divider < 0; ++y)
      if (background.GetPixel(500, y) != background.GetPixel(500, y - 1)) divider = y;
    ASSERT_GE(divider, 0) << "the picture's divider over the transport's rows";

    // Tanks, cars and foot soldiers ("Bridging Engineers" takes two rows).
    bool two_rows = false;
    for (int clss : {1, 2, 0}) {
      PickClass(w, clss);
      const int rows = class_equipment_names.Upper();
      ASSERT_GE(rows, 1);
      for (int k = 0; k < std::min(rows, 6); ++k) {
        const Label& name = *w.Label14[k];
        SCOPED_TRACE(name.Caption());
        EXPECT_EQ(name.Caption(), class_equipment_names(k + 1)) << "the whole name";
        const TextExtent text = name.MeasureText(name.Caption(), name.TextRoom().width);
        EXPECT_LE(text.width, name.TextRoom().width);
        EXPECT_LE(text.height, name.TextRoom().height);
        two_rows = two_rows || text.height > name.MeasureText("X").height;
        EXPECT_LE(w.Label18[k]->Top() + icon_height, name.Top()) << "under its picture";
        if (k + 2 < 6) {
          EXPECT_LE(name.Top() + name.Height(), w.Label18[k + 2]->Top()) << "above the next cell";
        }
      }
    }
    EXPECT_TRUE(two_rows);

    PickUnit(w, kFieldEngineers);
    EXPECT_EQ(w.Label16[2]->Caption(), month_names(1) + " 1935 -  1950 RF 1");
    for (int i = 0; i < 3; ++i) {
      const Label& line = *w.Label16[i];
      SCOPED_TRACE(line.Caption());
      EXPECT_GE(line.Top(), w.Label3[17]->Top() + w.Label3[17]->Height()) << "under the statistics";
      EXPECT_LE(line.Top() + line.Height(), divider) << "above the divider";
      EXPECT_LE(line.MeasureText(line.Caption(), line.TextRoom().width).height, line.TextRoom().height);
    }
    EXPECT_LT(divider, w.Label20[0]->Top()) << "the transport's rows below it";

    // The foot unit is offered the transports: each cell with a name shows its picture.
    ASSERT_EQ(w.transport_page_shown, 1);
    auto named = [&](int k) { return w.Label15[k]->Visible() && !w.Label15[k]->Caption().empty(); };
    auto pictured = [&](const Screenshot& shot, int k) {
      const int p = transport_page + k;
      return p <= w.transport_names.Upper() && ShowsIcon(shot, *w.Label19[k], w.transport_rows(23, p));
    };
    Screenshot shot = Shot(w);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(named(k), pictured(shot, k)) << "transport cell " << k;
    ASSERT_TRUE(named(0));
    ClickControl(*w.Label19[0]);
    ASSERT_NE(new_transport_equipment, 0);

    // Another class, and back: the cells are cleared, names with pictures.
    for (int clss : {1, 0}) {
      PickClass(w, clss);
      shot = Shot(w);
      for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(named(k)) << "class " << clss << ", transport cell " << k;
        EXPECT_FALSE(pictured(shot, k)) << "class " << clss << ", transport cell " << k;
      }
      EXPECT_EQ(w.transport_page_shown, 0);
      EXPECT_FALSE(w.Label20[0]->Visible());
    }
    // A unit chosen again offers them again, whole.
    PickUnit(w, kFieldEngineers);
    shot = Shot(w);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(named(k), pictured(shot, k)) << "transport cell " << k;
    EXPECT_TRUE(named(0));
  });
}

// Six rows of a class fill one page without NEXT; seven make two pages, the second showing the seventh
// and five empty cells, and NEXT on it goes back. Five transports page at 1, 4 and 1 again.
TEST_F(PurchaseWindowTest, PagesOfUnitsAndTransports) {
  WriteEstravaList(ListText({{"Infantry", {3, 4, 3, 4, 3, 4, 3}},
                             {"Forts", {14, 30, 31, 32, 33, 14}},
                             {"Transport", {kFieldTruck, kDraftHorses, kFieldTruck, kDraftHorses, kFieldTruck}}},
                            "Estrava"));
  OpenCampaign();
  Purchase([](PurchaseWindow& w) {
    PickClass(w, kFortsClass);
    EXPECT_FALSE(w.Label12->Visible());
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(w.Label14[k]->Visible()) << k;

    PickClass(w, 0);
    EXPECT_TRUE(w.Label12->Visible());
    ClickControl(*w.Label12);
    EXPECT_EQ(unit_page, 7);
    EXPECT_EQ(w.Label14[0]->Caption(), "Partisan Band       ");
    for (int k = 1; k < 6; ++k) EXPECT_FALSE(w.Label14[k]->Visible()) << k;
    ClickControl(*w.Label18[3]);
    EXPECT_EQ(chosen_equipment(kPurchaseColumnMax), 0) << "an empty cell chooses nothing";
    ClickControl(*w.Label12);
    EXPECT_EQ(unit_page, 1);

    // Foot soldiers are offered the trucks.
    ClickControl(*w.Label18[0]);
    EXPECT_EQ(w.transport_page_shown, 1);
    std::vector<int> pages = {transport_page};
    for (int i = 0; i < 2; ++i) {
      ClickControl(*w.Label13);
      pages.push_back(transport_page);
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 4, 1}));
    ClickControl(*w.Label13);
    EXPECT_TRUE(w.Label15[0]->Visible());
    EXPECT_TRUE(w.Label15[1]->Visible());
    EXPECT_FALSE(w.Label15[2]->Visible()) << "the page at 4 holds transports 4 and 5";
    EXPECT_FALSE(w.Label15[3]->Visible());
  });
}

// A transport's whole name stands in the well of its cell under its picture, on two rows where it needs
// them ("Alvoran Troop Train" ran across the well's bottom edge), on the cells of both rows.
TEST_F(PurchaseWindowTest, TransportNamesStandInTheirCells) {
  constexpr int kTroopTrain = 38;
  WriteEstravaList(ListText({{"Infantry", {kFieldEngineers}}, {"Transport", {kTroopTrain, kFieldTruck, kTroopTrain, kTroopTrain}}},
                            "Estrava"));
  OpenCampaign();
  Purchase([&](PurchaseWindow& w) {
    Surface background;
    ASSERT_TRUE(background.Load(folder_.Path() + "/graphics/purchase.gif"));
    PickClass(w, 0);
    PickUnit(w, kFieldEngineers);
    ASSERT_EQ(w.transport_page_shown, 1);
    bool two_rows = false;
    for (int k = 0; k < 4; ++k) {
      const Label& name = *w.Label15[k];
      ASSERT_TRUE(name.Visible()) << k;
      SCOPED_TRACE(name.Caption());
      // The well: the darker patch of the picture the cell's icon stands in.
      const int x = w.Label19[k]->Left() + icon_width + 5;
      const int32_t well = background.GetPixel(x, w.Label19[k]->Top());
      int bottom = w.Label19[k]->Top();
      while (background.GetPixel(x, bottom) == well) ++bottom;
      const TextExtent text = name.MeasureText(name.Caption(), name.TextRoom().width);
      two_rows = two_rows || text.height > name.MeasureText("X").height;
      EXPECT_LE(text.height, name.TextRoom().height);
      EXPECT_LE(w.Label19[k]->Top() + icon_height, name.Top()) << "under its picture";
      EXPECT_LE(name.Top() + text.height, bottom) << "inside its well";
    }
    EXPECT_TRUE(two_rows) << "the train's name takes two rows";
  });
}

// A tank's eighteen rows and special lines as a person reads them; a foot unit with a truck, the truck's
// rows, the total with it, and the truck taken back by a second click.
TEST_F(PurchaseWindowTest, StatisticsOfAUnitAndItsTruck) {
  OpenCampaign();
  Points() = 5000;
  Purchase([&](PurchaseWindow& w) {
    PickClass(w, 1);
    PickUnit(w, kWardenTank);
    const std::vector<std::string> rows = {
        "Warden Tank         ( 34)", "Small Arms:  4", "Range:  2", "Morale: 8", "Main Armament: " + ArmamentText(8),
        "Armor Hull F/S/R 8/ 5/ 3", "MG's: BMG: 2 CMG: 2", "Radio Equipped", "", "Disperal #:  8    ( 0)", "Initiative:  5",
        "Weapon Range:  2", "Recon Value:  2", "Move Mode: Tracked", "Movement:  6", "Max Fuel:  45",
        "Max Ammo:  9", "Cost:  150"};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(w.Label3[i]->Caption(), rows[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(w.Label16[2]->Caption(), month_names(1) + " 1948 -  1955 RF 1.7");
    EXPECT_EQ(w.Label16[1]->Caption(), "-");
    EXPECT_EQ(w.Label16[0]->Caption(), "");
    EXPECT_EQ(chosen_equipment(22), 255) << "150 x 1.7";
    EXPECT_EQ(w.Text1->Text(), "5") << "a tank platoon";
    EXPECT_EQ(w.Label21->Caption(), "1275");
    EXPECT_EQ(w.transport_page_shown, 0) << "a tank rides nothing";

    PickClass(w, 0);
    PickUnit(w, 4);
    EXPECT_EQ(w.Label16[0]->Caption(), "Const/Combat Eng");
    EXPECT_EQ(w.Label16[1]->Caption(), "Naval");
    ASSERT_EQ(w.transport_page_shown, 1);
    ASSERT_EQ(w.Label15[0]->Caption(), "Field Truck         ");
    ClickControl(*w.Label19[0]);
    const std::vector<std::string> truck = {
        "Field Truck         ", "Combat-Line:  0", "Combat-Col:  0", "Cav Dismount:  0", "Main Armament:  0", "Armor:  0",
        "MG's ?  0", "Radio ? 0", "PP/Towing:  8/ 6", "Dispersal #:  5", "Fire Modifier:  2", "Weapon Range:  0",
        "Recon Value:  1", "Move Mode: Wheeled", "Movement:  8", "Max Fuel:  60", "Max Ammo:  0", "Cost:  22"};
    for (int i = 0; i < 18; ++i) {
      EXPECT_TRUE(w.Label20[i]->Visible()) << i;
      EXPECT_EQ(w.Label20[i]->Caption(), truck[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(new_transport_equipment, kFieldTruck);
    EXPECT_EQ(w.Label21->Caption(), "492") << "6 x (60 + 22)";
    ClickControl(*w.Label19[0]);
    EXPECT_EQ(new_transport_equipment, 0);
    EXPECT_FALSE(w.Label20[0]->Visible());
    EXPECT_EQ(w.Label21->Caption(), "360") << "the truck taken back";
  });
}

// The strength box holds what a person types to 1..20 (zero stays); LESS and MORE step within it; the
// total follows every change, and so does its approval - at its edge, and always for a free purchase.
TEST_F(PurchaseWindowTest, StrengthBoxAndApprovalAtItsEdge) {
  OpenCampaign();
  Purchase([&](PurchaseWindow& w) {
    PickClass(w, 1);
    PickUnit(w, kWardenTank);
    for (const auto& [typed, held] : std::vector<std::pair<std::string, std::string>>{{"25", "20"}, {"-3", "1"}, {"0", "0"}, {"7", "7"}}) {
      TypeStrength(w, typed);
      EXPECT_EQ(w.Text1->Text(), held) << typed;
    }
    TypeStrength(w, "20");
    ClickControl(*w.Label31[1]);
    EXPECT_EQ(w.Text1->Text(), "20");
    TypeStrength(w, "1");
    ClickControl(*w.Label31[0]);
    EXPECT_EQ(w.Text1->Text(), "1");
    ClickControl(*w.Label31[1]);
    EXPECT_EQ(w.Text1->Text(), " 2");
    EXPECT_EQ(w.Label21->Caption(), "510");

    Points() = 510;
    TypeStrength(w, "2");
    EXPECT_EQ(w.Label4->Caption(), "APPROVED") << "the total equal to the points";
    EXPECT_EQ(w.Label10->ForeColor(), kUsableButtonColour);
    Points() = 509;
    TypeStrength(w, "2");
    EXPECT_EQ(w.Label4->Caption(), "DENIED");
    EXPECT_EQ(w.Label10->ForeColor(), kUnusableButtonColour);
    Points() = 0;
    free_purchase = -1;
    TypeStrength(w, "20");
    EXPECT_EQ(w.Label4->Caption(), "APPROVED") << "a free purchase";
    free_purchase = 0;

    // The sizes by class.
    ClickControl(*w.Label28[0]);
    EXPECT_EQ(w.Text1->Text(), "1");
    ClickControl(*w.Label28[2]);
    EXPECT_EQ(w.Text1->Text(), "10");
    EXPECT_TRUE(w.Label28[2]->FontBold());
    EXPECT_FALSE(w.Label28[0]->FontBold());
    PickClass(w, 4);
    EXPECT_EQ(w.Label28[1]->Caption(), "Battery (1-8)");
    EXPECT_EQ(w.Text1->Text(), "4");
  });
}

// The price shown is the aged one, but placing charges the record's own price: a scout car of 50 a
// factor, ten months old, shows 45, yet five of them cost 250 when put down. Approval needs the charge.
TEST_F(PurchaseWindowTest, ApprovalCoversWhatPlacingCharges) {
  OpenCampaign();
  Purchase([&](PurchaseWindow& w) {
    PickClass(w, 2);
    PickUnit(w, kScoutCar);
    EXPECT_EQ(chosen_equipment(22), 45);
    for (const auto& [points, verdict] : std::vector<std::pair<int, std::string>>{{225, "DENIED"}, {249, "DENIED"}, {250, "APPROVED"}}) {
      Points() = points;
      TypeStrength(w, "5");
      EXPECT_EQ(w.Label21->Caption(), "225");
      EXPECT_EQ(w.Label4->Caption(), verdict) << points;
    }
    Points() = 249;
    TypeStrength(w, "5");
    ClickControl(*w.Label10);
  });
  EXPECT_EQ(new_unit_pending, 0) << "a denied purchase buys nothing";
  EXPECT_EQ(Points(), 249);
}

// PURCHASE lights the hexes about Estrava's city held three turns and charges nothing; the click on one
// puts the tank down and charges it. Opening the window again while a unit waits drops that unit.
TEST_F(PurchaseWindowTest, PurchaseLightsTheHexesAndReopeningDropsAWaitingUnit) {
  OpenCampaign();
  ASSERT_NE(HoldAnEmptyCityForEstrava(), 0);
  Points() = 2000;
  Purchase([&](PurchaseWindow& w) {
    PickClass(w, 1);
    PickUnit(w, kWardenTank);
    TypeStrength(w, "3");
    ClickControl(*w.Label10);
    EXPECT_FALSE(Form5.Loaded());
  });
  EXPECT_EQ(new_unit_pending, -1);
  EXPECT_EQ(maze_kind, MazeKind::placement);
  EXPECT_EQ(show_range_buffer, -1);
  EXPECT_EQ(Points(), 2000) << "PURCHASE charges nothing";
  EXPECT_FALSE(HexesMarkedInMaze().empty());
  EXPECT_EQ(new_unit(UnitField::strength), 3);

  Purchase([&](PurchaseWindow&) { EXPECT_EQ(new_unit_pending, 0) << "the waiting tank is dropped"; });
  EXPECT_EQ(Points(), 2000);
  EXPECT_EQ(new_unit_pending, 0);
  EXPECT_TRUE(ShownBoxes().empty());
}

// PURCHASE buys what the window shows. A foot unit chosen with a truck, then another class, the next
// page of units or another nation: the statistics read their headings again and the transport cells are
// cleared, and with them the unit and the truck go - the total counts neither, and PURCHASE buys
// nothing. A tank chosen after the class change is bought and put down alone, charged for the tank only.
TEST_F(PurchaseWindowTest, AChoiceTheWindowNoLongerShowsIsNotBought) {
  WriteEstravaList(ListText({{"Infantry", {3, kFieldEngineers, 3, 3, 3, 3, 3}}, {"Tank", {kWardenTank}}, {"Transport", {kFieldTruck}}},
                            "Estrava"));
  OpenCampaign();
  Points() = 5000;
  auto choose_engineers_and_truck = [](PurchaseWindow& w) {
    PickClass(w, 0);
    PickUnit(w, kFieldEngineers);
    ASSERT_EQ(w.Label15[0]->Caption(), "Field Truck         ");
    ClickControl(*w.Label19[0]);
    ASSERT_EQ(new_transport_equipment, kFieldTruck);
    ASSERT_EQ(w.Label21->Caption(), "492") << "6 x (60 + 22)";
  };
  struct Way {
    const char* what;
    std::function<void(PurchaseWindow&)> act;
  };
  // Another nation comes last: the window opens on the nation chosen in it.
  const Way ways[] = {
      {"another class", [](PurchaseWindow& w) { PickClass(w, 1); }},
      {"the next page of units", [](PurchaseWindow& w) { ClickControl(*w.Label12); }},
      {"another nation",
       [](PurchaseWindow& w) {
         for (int i = 0; i < w.List2->ListCount(); ++i)
           if (w.List2->List(i) != "Estrava") return SelectListItem(*w.List2, i);
         FAIL() << "Estrava has no ally on its side";
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    current_nation = estrava_;
    Purchase([&](PurchaseWindow& w) {
      choose_engineers_and_truck(w);
      way.act(w);
      EXPECT_EQ(w.Label3[0]->Caption(), "Unit Name");
      EXPECT_EQ(w.Label16[0]->Caption(), "Special Attributes");
      EXPECT_EQ(w.Label16[2]->Caption(), "Rel Date");
      EXPECT_EQ(w.transport_page_shown, 0);
      for (int k = 0; k < 4; ++k) EXPECT_TRUE(w.Label15[k]->Caption().empty()) << "transport cell " << k;
      EXPECT_FALSE(w.Label20[0]->Visible());
      EXPECT_EQ(w.Label21->Caption(), "0") << "neither the unit nor the truck";
      ClickControl(*w.Label10);
      EXPECT_FALSE(Form5.Loaded());
    });
    EXPECT_EQ(new_unit_pending, 0) << "nothing bought";
    EXPECT_EQ(new_transport_equipment, 0);
    EXPECT_EQ(Points(), 5000);
  }

  current_nation = estrava_;
  ASSERT_NE(HoldAnEmptyCityForEstrava(), 0);
  Purchase([&](PurchaseWindow& w) {
    choose_engineers_and_truck(w);
    PickClass(w, 1);
    PickUnit(w, kWardenTank);
    TypeStrength(w, "3");
    EXPECT_EQ(w.Label21->Caption(), "765") << "3 x 255, no truck";
    ClickControl(*w.Label10);
  });
  ASSERT_NO_FATAL_FAILURE(PlaceTheBoughtUnitAlone(kWardenTank, 3));
  EXPECT_EQ(Points(), 5000 - 150 * 3) << "the tank's own price";
  EXPECT_TRUE(ShownBoxes().empty());
}

// A truck chosen for one foot unit goes with it when another unit of the same page is chosen: the
// truck's statistics go, the total counts the new unit alone, and PURCHASE buys it without a truck:
// placed alone, charged its own price.
TEST_F(PurchaseWindowTest, ATruckChosenForOneUnitIsNotBoughtWithTheNextUnitChosen) {
  WriteEstravaList(ListText({{"Infantry", {kFieldEngineers, kPartisanBand}}, {"Transport", {kFieldTruck}}}, "Estrava"));
  OpenCampaign();
  ASSERT_NE(HoldAnEmptyCityForEstrava(), 0);
  Points() = 5000;
  Purchase([&](PurchaseWindow& w) {
    PickClass(w, 0);
    PickUnit(w, kFieldEngineers);
    ASSERT_EQ(w.Label15[0]->Caption(), "Field Truck         ");
    ClickControl(*w.Label19[0]);
    ASSERT_EQ(new_transport_equipment, kFieldTruck);
    PickUnit(w, kPartisanBand);
    EXPECT_EQ(new_transport_equipment, 0);
    EXPECT_FALSE(w.Label20[0]->Visible()) << "the truck's statistics go";
    EXPECT_EQ(w.Label15[0]->Caption(), "Field Truck         ") << "offered again, not chosen";
    TypeStrength(w, "4");
    EXPECT_EQ(w.Label21->Caption(), std::to_string(4 * chosen_equipment(22))) << "the band alone";
    ClickControl(*w.Label10);
  });
  ASSERT_NO_FATAL_FAILURE(PlaceTheBoughtUnitAlone(kPartisanBand, 4));
  EXPECT_EQ(Points(), 5000 - 15 * 4) << "the band's own price";
  EXPECT_TRUE(ShownBoxes().empty());
}

// PURCHASE buys nothing without a unit chosen or with a strength of 0; a "Command Version" tick made
// for a tank does not make a foot unit bought later a command unit.
TEST_F(PurchaseWindowTest, NothingIsBoughtWithoutAUnitOrStrengthAndTheCommandTickKeepsToItsClasses) {
  OpenCampaign();
  Points() = 5000;
  Purchase([](PurchaseWindow& w) { ClickControl(*w.Label10); });
  EXPECT_EQ(new_unit_pending, 0) << "no unit chosen";
  Purchase([](PurchaseWindow& w) {
    PickClass(w, 1);
    PickUnit(w, kWardenTank);
    TypeStrength(w, "0");
    ClickControl(*w.Label10);
  });
  EXPECT_EQ(new_unit_pending, 0) << "strength 0";
  Purchase([](PurchaseWindow& w) {
    PickClass(w, 1);
    ASSERT_TRUE(w.Check1[0]->Enabled());
    ClickControl(*w.Check1[0]);
    ASSERT_EQ(w.Check1[0]->Value(), vbChecked);
    PickClass(w, 0);
    EXPECT_FALSE(w.Check1[0]->Enabled());
    PickUnit(w, kPartisanBand);
    ClickControl(*w.Label10);
  });
  EXPECT_EQ(new_unit_pending, -1);
  EXPECT_NE(dialog_kind, 2001) << "the tick counts for tanks and recon only";
  EXPECT_EQ(Points(), 5000);
}

// A missing class names file is named in a message; a short one leaves the remembered class past its
// end, and the window opens on the first class.
TEST_F(PurchaseWindowTest, MissingOrShortClassNamesFile) {
  std::filesystem::remove(folder_.Path() + "/data/classnames.txt");
  OpenCampaign();
  Purchase([](PurchaseWindow& w) { EXPECT_EQ(w.List1->ListCount(), 0); });
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("classnames.txt not found"), std::string::npos) << ShownBoxes()[0].prompt;

  std::ofstream(folder_.Path() + "/data/classnames.txt", std::ios::binary) << "Infantry\r\nTank\r\n";
  remembered_class = 5;
  Purchase([](PurchaseWindow& w) {
    EXPECT_EQ(w.List1->ListCount(), 2);
    EXPECT_EQ(w.List1->ListIndex(), 0);
    EXPECT_EQ(chosen_class, 0);
  });
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_NE(ShownBoxes()[1].prompt.find("classnames.txt names 2 classes"), std::string::npos) << ShownBoxes()[1].prompt;
}

// The opening folds the computer's set-aside budgets into the points, shows the research date ahead of
// the calendar and, in a battle with every slot taken, refuses purchases; under one pool per side a
// change of nation carries the pool to the nation chosen.
TEST_F(PurchaseWindowTest, OpeningBudgetsResearchDateSlotsAndTheSidesPool) {
  OpenCampaign();
  const int kept_production = Prestige_Production;
  const int kept_scenario = scenario_type;
  const double kept_length = turn_length;
  Prestige_Production = 1;
  Points() = 100;
  NationRecord.air_budget(estrava_) = 20;
  NationRecord.naval_budget(estrava_) = 30;
  NationRecord.reserve_budget(estrava_) = 50;
  NationRecord.rd_level(estrava_) = 3;
  turn_length = 10;
  Purchase([&](PurchaseWindow& w) {
    EXPECT_EQ(w.Label22->Caption(), " 200");
    EXPECT_EQ(w.Label27->Caption(), "R/D Date: " + month_names(month % 12 + 1) + " " + PlainWhole(month == 12 ? year + 1 : year));
  });
  EXPECT_EQ(Points(), 200);
  EXPECT_EQ(NationRecord.air_budget(estrava_) + NationRecord.naval_budget(estrava_) + NationRecord.reserve_budget(estrava_), 0);
  NationRecord.rd_level(estrava_) = 0;

  scenario_type = 0;
  const int side = current_side;
  SideRecord.core_slots(side) = 0;
  SideRecord.aux_slots(side) = 0;
  Purchase([](PurchaseWindow& w) {
    EXPECT_EQ(w.Label10->Caption(), "No Unit slots available");
    EXPECT_FALSE(w.Label10->Enabled());
    EXPECT_EQ(w.Label6->Caption().substr(0, 5), "Core ");
  });
  scenario_type = static_cast<int16_t>(kept_scenario);

  Prestige_Production = 0;
  Purchase([&](PurchaseWindow& w) {
    int other = -1;
    for (int i = 0; i < w.List2->ListCount(); ++i)
      if (w.List2->List(i) != "Estrava") other = i;
    ASSERT_GE(other, 0) << "Estrava has an ally on its side";
    SelectListItem(*w.List2, other);
    const int16_t ally = current_nation;
    EXPECT_NE(ally, estrava_);
    EXPECT_EQ(NationRecord.production_points(ally), 200) << "the side's pool moved with the choice";
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(w.Label26->Caption(), NationRecord.name(ally));
    EXPECT_EQ(w.Label22->Caption(), " 200");
  });
  Prestige_Production = static_cast<int16_t>(kept_production);
  turn_length = kept_length;
}

// The name and disband commands work through their windows: OK in "Name Unit" renames the unit, OK in
// the confirmation disbands it, off the map and with no strength left.
TEST_F(PurchaseWindowTest, RenameAndDisbandThroughTheirWindows) {
  OpenCampaign();
  const int16_t rifles = static_cast<int16_t>(UnitNamed("1st Estravan Rifles"));
  const int x = unit_table(rifles, UnitField::mapx), y = unit_table(rifles, UnitField::mapy);
  cur_unit = rifles;
  OnModalShown([](Form& window) {
    if (auto* naming = dynamic_cast<NameUnitWindow*>(&window)) {
      naming->Text1->SetText("Iron Guard");
      naming->Label1_MouseUp(1, vbLeftButton, 0, 0, 0);
    }
  });
  Form1->RenameUnit();
  EXPECT_EQ(ReadUnitName(rifles), "Iron Guard          ");

  bool asked = false;
  OnModalShown([&asked](Form& window) {
    if (auto* question = dynamic_cast<ConfirmationWindow*>(&window)) {
      asked = question->Kind() == kDisbandKind;
      question->Label3_MouseUp(vbLeftButton, 0, 0, 0);
    }
  });
  cur_unit = rifles;
  Form1->DisbandUnit();
  OnModalShown(nullptr);
  EXPECT_TRUE(asked);
  EXPECT_EQ(unit_table(rifles, UnitField::strength), 0);
  const std::vector<int> chain = ChainFrom(ground_stack(x, y));
  EXPECT_EQ(std::find(chain.begin(), chain.end(), rifles), chain.end());
}

// When the production unit holds the points, opening the purchase leaves the nation's points where
// they are (its cost word would cut them to 16 bits) and places around the active unit.
TEST_F(PurchaseWindowTest, EconomyModeTwoKeepsTheNationsPoints) {
  OpenCampaign();
  const int kept = Prestige_Production;
  Prestige_Production = 2;
  turn = 2;
  const int16_t rifles = static_cast<int16_t>(UnitNamed("1st Estravan Rifles"));
  cur_unit = rifles;
  Points() = 40000;
  OnModalShown([](Form& window) { window.Unload(); });
  Form1->PurchaseNewUnit();
  OnModalShown(nullptr);
  EXPECT_EQ(Points(), 40000);
  EXPECT_EQ(purchase_base_unit, rifles);
  EXPECT_EQ(undo_unit, rifles);
  EXPECT_EQ(cur_unit, 0);
  Prestige_Production = static_cast<int16_t>(kept);
  purchase_base_unit = 0;
}

// The split and merge buttons of the bar: detach asks for the number, combine merges it back.
TEST_F(PurchaseWindowTest, DetachAndCombineButtons) {
  OpenCampaign();
  const int16_t rifles = static_cast<int16_t>(UnitNamed("1st Estravan Rifles"));
  unit_table(rifles, UnitField::strength) = 6;
  unit_table(rifles, UnitField::trans2) = 0;
  Points() = 1000;
  cur_unit = rifles;
  Form1->ButtonStatus();
  OnModalShown([](Form& window) {
    if (auto* entry = dynamic_cast<MessageWindow*>(&window)) {
      entry->Text1->SetText("2");
      entry->Unload();
    }
  });
  Form1->label5_MouseUp(33, vbLeftButton, 0, 0, 0);
  OnModalShown(nullptr);
  EXPECT_EQ(unit_table(rifles, UnitField::strength), 4);
  const int16_t made = dialog_answer;
  ASSERT_NE(made, rifles);
  EXPECT_EQ(unit_table(made, UnitField::strength), 2);
  EXPECT_LT(Points(), 1000) << "the new unit is paid for";
  // Placing spent the new unit's moves; once both have spent the same they are alike again.
  unit_table(made, UnitField::moves_used) = unit_table(rifles, UnitField::moves_used);
  cur_unit = rifles;
  Form1->ButtonStatus();
  Form1->label5_MouseUp(34, vbLeftButton, 0, 0, 0);
  EXPECT_EQ(unit_table(rifles, UnitField::strength), 6);
  EXPECT_EQ(unit_table(made, UnitField::strength), 0);
}

// The demo folder's saved game of the campaign's second turn: Estrava holds points and a city and a
// port held three turns; P, a tank and PURCHASE light hexes about them.
TEST_F(PurchaseWindowTest, TheDemoSaveOfTheSecondTurnBuysAndLights) {
  OpenDemoSecondTurn();
  Purchase([&](PurchaseWindow& w) {
    EXPECT_EQ(w.Label26->Caption(), "Estrava");
    PickClass(w, 1);
    PickUnit(w, kWardenTank);
    TypeStrength(w, "2");
    EXPECT_EQ(w.Label4->Caption(), "APPROVED");
    ClickControl(*w.Label10);
  });
  EXPECT_EQ(new_unit_pending, -1);
  int lit = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) lit += maze(x, y) == 1;
  EXPECT_GT(lit, 0);
}

// The campaign's first turn as a new player meets it: the deployment finished with its button, turn 1
// begun by the pointer over the map, the banner closed. Estrava's war chest of turn 1 buys engineers
// through the window (Estrava picked in the nation list, the infantry class, the unit's picture, the
// strength typed, PURCHASE), and a click on the hex lit on Estrava's ground puts them down, charged.
TEST_F(PurchaseWindowTest, TheCampaignsFirstTurnBuysAndPlacesAUnit) {
  OpenCampaignFromTheList();
  ASSERT_TRUE(Form6.Loaded());
  OnModalShown([](Form& window) {
    if (auto* message = dynamic_cast<MessageWindow*>(&window)) {
      MouseDownOn(*message->Label1, vbLeftButton, 4, 4);
      MouseUpOn(*message->Label1, vbLeftButton, 4, 4);
    }
    if (window.Loaded()) window.Unload();
  });
  ClickControl(*Form6->Label4);
  ASSERT_FALSE(Form6.Loaded());
  MouseMoveOn(*Form1->Picture1, 300, 200);
  ASSERT_EQ(turn, 1);
  ASSERT_EQ(current_side, 1);
  OnModalShown(nullptr);
  FindEstrava();
  ASSERT_EQ(NationRecord.side(estrava_), 1);
  const int32_t points = Points();
  EXPECT_GE(points, 400) << "the war chest of turn 1";

  Purchase([&](PurchaseWindow& w) {
    int row = -1;
    for (int i = 0; i < w.List2->ListCount(); ++i)
      if (w.List2->List(i) == "Estrava") row = i;
    ASSERT_GE(row, 0);
    SelectListItem(*w.List2, row);
    EXPECT_EQ(w.Label26->Caption(), "Estrava");
    PickClass(w, 0);
    PickUnit(w, kFieldEngineers);
    TypeStrength(w, "3");
    EXPECT_EQ(w.Label4->Caption(), "APPROVED");
    ClickControl(*w.Label10);
  });
  ASSERT_EQ(new_unit_pending, -1);
  const std::vector<std::pair<int, int>> lit = HexesMarkedInMaze();
  ASSERT_FALSE(lit.empty());
  for (const auto& [x, y] : lit) EXPECT_EQ(control_map(x, y, 0), estrava_) << x << "," << y;
  const auto [x, y] = lit.front();
  const int count = unit_count;
  ClickHex(x, y);
  EXPECT_EQ(new_unit_pending, 0);
  ASSERT_EQ(unit_count, count + 1);
  const int16_t placed = ground_stack(x, y);
  EXPECT_EQ(unit_table(placed, UnitField::uRec), kFieldEngineers);
  EXPECT_EQ(unit_table(placed, UnitField::nation), estrava_);
  EXPECT_EQ(unit_table(placed, UnitField::strength), 3);
  EXPECT_EQ(Points(), points - 60 * 3);
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0].prompt;
}

// ---- The spending buttons ----

// Fuel, Ammo and R/D by the supply rules and the points: hidden under rules 0 and 1 (R/D kept), yellow
// from 50, 25 and 100 points under 2 and 3 and grey below, as designed under any other rule.
TEST_F(PurchaseWindowTest, SpendingButtonColoursAsATable) {
  OpenCampaign();
  const int16_t kept_rules = Supply_Rules;
  struct Case { int rules, points; bool shown; int32_t fuel, ammo, research; };
  const int32_t y = kUsableButtonColour, g = vbGrayText;
  const std::vector<Case> cases = {{0, 500, false, y, y, y}, {1, 500, false, y, y, y}, {1, 0, false, y, y, y},
                                   {2, 24, true, g, g, g},   {2, 25, true, g, y, g},   {2, 49, true, g, y, g},
                                   {2, 50, true, y, y, g},   {2, 99, true, y, y, g},   {2, 100, true, y, y, y},
                                   {3, 24, true, g, g, g},   {3, 25, true, g, y, g},   {3, 49, true, g, y, g},
                                   {3, 50, true, y, y, g},   {3, 99, true, y, y, g},   {3, 100, true, y, y, y},
                                   {4, 0, true, y, y, y},    {-1, 0, true, y, y, y}};
  for (const Case& c : cases) {
    Supply_Rules = static_cast<int16_t>(c.rules);
    Points() = c.points;
    Purchase([&](PurchaseWindow& w) {
      EXPECT_EQ(w.Label22->Caption(), Str(c.points)) << c.rules << "/" << c.points;
      EXPECT_EQ(w.Label23->Visible(), c.shown) << c.rules << "/" << c.points;
      EXPECT_EQ(w.Label24->Visible(), c.shown) << c.rules << "/" << c.points;
      EXPECT_TRUE(w.Label25->Visible()) << c.rules << "/" << c.points;
      EXPECT_EQ(w.Label23->ForeColor(), c.fuel) << c.rules << "/" << c.points;
      EXPECT_EQ(w.Label24->ForeColor(), c.ammo) << c.rules << "/" << c.points;
      EXPECT_EQ(w.Label25->ForeColor(), c.research) << c.rules << "/" << c.points;
    });
  }
  Supply_Rules = kept_rules;
}

// The campaign (Supply_Rules 2, points by nation): Fuel, Ammo and R/D clicked as a person does, the
// points and colours following at once; the fuel shows in the F4 report; a click that cannot be paid
// changes nothing; the unit chosen loses its approval once the points are spent.
TEST_F(PurchaseWindowTest, SpendingButtonsBuyFuelAmmoAndResearch) {
  OpenCampaign();
  ASSERT_EQ(Supply_Rules, 2);
  ASSERT_EQ(Prestige_Production, 1);
  const int32_t fuel = NationRecord.fuel_stock(estrava_), ammo = NationRecord.ammo_stock(estrava_);
  const int16_t level = NationRecord.rd_level(estrava_);
  Points() = 60;
  Purchase([&](PurchaseWindow& w) {
    MouseMoveOn(*w.Label25, 3, 3);
    EXPECT_FALSE(w.Label25->FontBold()) << "a grey button does not turn bold";
    MouseMoveOn(*w.Label23, 3, 3);
    EXPECT_TRUE(w.Label23->FontBold());
    MouseMoveOn(*w.Label11, 3, 3);
    EXPECT_FALSE(w.Label23->FontBold()) << "passed straight onto CANCEL";
    EXPECT_EQ(w.Label23->ToolTipText(), "50 fuel points: cost 50");
    ClickControl(*w.Label23);
    EXPECT_EQ(w.Label22->Caption(), " 10");
    for (Label* button : {w.Label23, w.Label24, w.Label25}) EXPECT_EQ(button->ForeColor(), vbGrayText) << button->Name();
    ClickControl(*w.Label23);
    ClickControl(*w.Label24);
    EXPECT_EQ(w.Label22->Caption(), " 10") << "too few points buy nothing";
  });
  EXPECT_EQ(Points(), 10);
  EXPECT_EQ(NationRecord.fuel_stock(estrava_), fuel + 50);
  EXPECT_EQ(NationRecord.ammo_stock(estrava_), ammo);

  Points() = 25;
  Purchase([&](PurchaseWindow& w) {
    ClickControl(*w.Label24);
    EXPECT_EQ(w.Label22->Caption(), " 0");
  });
  EXPECT_EQ(NationRecord.ammo_stock(estrava_), ammo + 25);

  // The F4 report reads the reserve the button filled.
  SendKey(*Form1, vbKeyF1 + 3);
  ASSERT_TRUE(Form17.Loaded());
  EXPECT_EQ(Form17->Label6[5]->Caption(), PlainWhole(fuel + 50));
  Form17.Unload();

  const int16_t invested = NationRecord.rd_points(estrava_, 1, 0);
  Points() = 100;
  Purchase([&](PurchaseWindow& w) {
    PickClass(w, 1);
    ClickControl(*w.Label25);
    EXPECT_EQ(w.Label29->Caption(), Str(invested + 1) + " invested in Tank tech.");
    EXPECT_EQ(w.Label22->Caption(), " 0");
    ClickControl(*w.Label25);
    EXPECT_EQ(NationRecord.rd_points(estrava_, 1, 0), invested + 1) << "no second investment without points";
  });
  EXPECT_EQ(NationRecord.rd_level(estrava_), level + 1);

  // One factor of tanks approved with 40 points to spare; buying fuel leaves too few for them.
  Points() = 1000;
  Purchase([&](PurchaseWindow& w) {
    PickClass(w, 1);
    PickUnit(w, kWardenTank);
    TypeStrength(w, "1");
    Points() = static_cast<int32_t>(Val(w.Label21->Caption())) + 40;
    TypeStrength(w, "1");
    EXPECT_EQ(w.Label4->Caption(), "APPROVED");
    ClickControl(*w.Label23);
    EXPECT_EQ(w.Label4->Caption(), "DENIED") << "the total is checked against the points left";
    EXPECT_EQ(w.Label10->ForeColor(), kUnusableButtonColour);
  });
}

// ---- The upgrade window ----

// The demo folder's saved second turn: Estrava's Warden Tank squadron, still named after its equipment,
// in the city it holds, with one research point of the tank class on the hard attack. The upgrade
// button opens "Upgrade" on it; the refit of its own equipment shows the improved row, costs a tenth of
// half its list price and renames it to the improved mark; the paid refit keeps it from moving and
// firing. In economy mode 2 the production unit's cost word is left alone.
TEST_F(PurchaseWindowTest, TheDemoSavesTankIsRefittedThroughTheUpgradeButton) {
  OpenDemoSecondTurn();
  int16_t tank = 1;
  while (tank <= unit_count && !(unit_table(tank, UnitField::uRec) == kWardenTank && unit_table(tank, UnitField::nation) == estrava_))
    ++tank;
  ASSERT_LE(tank, unit_count) << "the save holds Estrava's Warden Tank squadron";
  EXPECT_EQ(ReadUnitName(tank), "Warden Tank         ");
  int16_t rifles = 1;
  while (rifles <= unit_count && ReadUnitName(rifles).rfind("1st Estravan Rifles", 0) != 0) ++rifles;
  ASSERT_LE(rifles, unit_count);
  const int16_t rifles_cost = unit_equipment(22, rifles);
  const int16_t kept_economy = Prestige_Production;
  Prestige_Production = 2;
  purchase_base_unit = rifles;
  cur_unit = tank;
  Form1->ButtonStatus();
  ASSERT_NE(button_enabled(4), 0) << "the upgrade button works in the city";
  auto press_upgrade = [] {
    MouseDownOn(*Form1->Label5[4], vbLeftButton, 5, 5);
    MouseUpOn(*Form1->Label5[4], vbLeftButton, 5, 5);
  };
  // UPGRADE with no candidate, after the transport cell was pressed, or short of points: no change.
  const std::vector<std::function<void(UpgradeWindow&)>> no_change = {
      [](UpgradeWindow&) {},
      [](UpgradeWindow& w) {
        ClickControl(*w.Label18[0]);
        w.Label1[1]->SetVisible(true);
        MouseDownOn(*w.Label1[1], vbLeftButton, 5, 5);
      },
      [](UpgradeWindow& w) {
        ClickControl(*w.Label18[0]);
        EXPECT_EQ(w.Label4->Caption(), "DENIED");
      },
  };
  for (size_t i = 0; i < no_change.size(); ++i) {
    OnModalShown([&](Form& window) {
      auto* w = dynamic_cast<UpgradeWindow*>(&window);
      if (w == nullptr) return;
      no_change[i](*w);
      ClickControl(*w->Label10);
    });
    if (i == 2) Points() = 12;
    const int32_t points = Points();
    press_upgrade();
    OnModalShown(nullptr);
    EXPECT_FALSE(Upgrade.Loaded()) << i;
    EXPECT_EQ(Points(), points) << i;
    EXPECT_EQ(unit_table(tank, UnitField::uRec), kWardenTank) << i;
    EXPECT_EQ(unit_equipment(3, tank), 8) << i;
    EXPECT_EQ(unit_table(tank, UnitField::moved), 0) << i;
    EXPECT_EQ(ReadUnitName(tank), "Warden Tank         ") << i;
  }
  Points() = 1200;
  bool shown = false;
  OnModalShown([&](Form& window) {
    auto* w = dynamic_cast<UpgradeWindow*>(&window);
    if (w == nullptr) return;
    shown = true;
    EXPECT_EQ(w->Caption(), "Upgrade");
    EXPECT_EQ(w->Label14[0]->Caption(), "Warden Tank Mk-1");
    EXPECT_EQ(w->Label23[2]->Caption(), "8") << "its present hard attack";
    // What a person sees: the candidate's icon in its cell and the unit's own icon in the unit cell,
    // which the transport panel's NEXT draws again.
    for (int next = 0; next < 2; ++next) {
      if (next == 1) ClickControl(*w->Label13);
      const Screenshot shot = Shot(*w);
      EXPECT_TRUE(ShowsIcon(shot, *w->Label18[0], class_equipment(23, 1))) << next;
      EXPECT_TRUE(ShowsIcon(shot, *w->Label1[0], unit_equipment(23, tank))) << next;
    }
    ClickControl(*w->Label18[0]);
    EXPECT_EQ(w->Label3[0]->Caption(), "Warden Tank Mk-1");
    EXPECT_EQ(w->Label3[2]->Caption(), "Hard Attack:  9   ( 1)");
    // The list price 255 (150 at 1.7 for its age, which is no improvement): half of it 127.5, to the
    // even 128; a tenth of that for the one improved word, 12.8, makes 13.
    EXPECT_EQ(w->Label21->Caption(), " 13");
    EXPECT_EQ(w->Label4->Caption(), "APPROVED");
    ClickControl(*w->Label10);
  });
  press_upgrade();
  OnModalShown(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(ReadUnitName(tank), "Warden Tank Mk-1    ");
  EXPECT_EQ(Points(), 1200 - 13);
  EXPECT_EQ(unit_equipment(3, tank), 9);
  EXPECT_EQ(unit_table(tank, UnitField::moved), 1);
  EXPECT_EQ(unit_table(tank, UnitField::fired), 1);
  EXPECT_EQ(button_enabled(4), 0) << "the button bar follows";
  EXPECT_EQ(unit_equipment(22, rifles), rifles_cost) << "the points stay the nation's";
  Prestige_Production = kept_economy;
}

// Before the first turn the deployment window's " Upgrade Unit " opens the window for the unit chosen:
// new equipment (Field Engineers for a rifle company) is paid for but leaves the unit free to move,
// and the deployment strip is drawn again.
TEST_F(PurchaseWindowTest, UpgradeFromTheDeploymentIsFreeToMove) {
  OpenCampaignFromTheList();
  OnModalShown(nullptr);
  ASSERT_TRUE(Form6.Loaded());
  ASSERT_EQ(turn, 0);
  FindEstrava();
  int16_t rifles = 1;
  while (rifles <= unit_count && ReadUnitName(rifles).rfind("1st Estravan Rifles", 0) != 0) ++rifles;
  ASSERT_LE(rifles, unit_count);
  Points() = 500;
  cur_unit = rifles;
  OnModalShown([&](Form& window) {
    auto* w = dynamic_cast<UpgradeWindow*>(&window);
    if (w == nullptr) return;
    int k = 0;
    while (k < 6 && purchase_list(kPurchaseColumnMax, class_equipment(31, unit_page + k)) != kFieldEngineers) ++k;
    ASSERT_LT(k, 6);
    ClickControl(*w->Label18[k]);
    EXPECT_EQ(w->Label21->Caption(), " 30") << "half of 60";
    ClickControl(*w->Label10);
  });
  ClickControl(*Form6->Label1);
  OnModalShown(nullptr);
  EXPECT_EQ(unit_table(rifles, UnitField::uRec), kFieldEngineers);
  EXPECT_EQ(Points(), 470);
  EXPECT_EQ(unit_table(rifles, UnitField::moved), 0);
  EXPECT_EQ(unit_table(rifles, UnitField::fired), 0);
  EXPECT_EQ(ReadUnitName(rifles).rfind("1st Estravan Rifles", 0), 0u) << "a name of its own stays";
  EXPECT_TRUE(Form6.Loaded());
}

// ---- The rules behind the window, as tables ----

TEST(PurchaseRules, ReleaseFactorByAge) {
  struct Case { int clss, month, year, rel_month, rel_year; double factor; };
  for (const Case& c : std::vector<Case>{{1, 3, 1948, 3, 1948, 1.9},   // this month
                                         {1, 3, 1948, 11, 1947, 1.5},  // four months old
                                         {1, 2, 1948, 3, 1947, 0.9},   // eleven months old
                                         {1, 1, 1948, 3, 1947, 0.9},   // ten months old
                                         {1, 3, 1948, 6, 1948, 1.9},   // ahead of the calendar
                                         {0, 3, 1948, 3, 1948, 1.0}})  // infantry
    EXPECT_NEAR(ReleaseFactor(c.clss, c.month, c.year, c.rel_month, c.rel_year), c.factor, 1e-9) << c.rel_month << "/" << c.rel_year;
  EXPECT_EQ(AgedPrice(20, 1.9), 38);
  EXPECT_EQ(AgedPrice(25, 0.9), 22) << "22.5 to the even neighbour";
}

TEST(PurchaseRules, TotalsAndApproval) {
  EXPECT_EQ(PurchaseTotal(10, 37, 12), 490);
  EXPECT_EQ(PurchaseTotal(5, 38, 0), 190);
  EXPECT_EQ(PurchaseTotal(20, 30000, 2000), 640000) << "computed wide";
  EXPECT_TRUE(PurchaseApproved(190, 100, 190, false)) << "5 x 38 approved at 190; placing takes 100";
  EXPECT_FALSE(PurchaseApproved(191, 100, 190, false));
  EXPECT_FALSE(PurchaseApproved(45, 50, 49, false)) << "the charge must be covered too";
  EXPECT_TRUE(PurchaseApproved(640000, 640000, 0, true));
}

TEST(PurchaseRules, SizesAndTheStrengthBox) {
  struct Case { int size, clss, strength; };
  for (const Case& c : std::vector<Case>{{0, 0, 2}, {0, 1, 1}, {0, 4, 1}, {1, 0, 6}, {1, 2, 5}, {1, 3, 4}, {2, 0, 10}, {2, 9, 10}})
    EXPECT_EQ(DefaultStrength(c.size, c.clss), c.strength) << c.size << " " << c.clss;
  EXPECT_EQ(MiddleSizeCaption(3), "Battery (1-8)");
  EXPECT_EQ(MiddleSizeCaption(6), "Battery (1-8)");
  EXPECT_EQ(MiddleSizeCaption(7), "Platoon (3-9)");
  EXPECT_EQ(HeldStrengthText("25"), "20");
  EXPECT_EQ(HeldStrengthText("-3"), "1");
  EXPECT_EQ(HeldStrengthText("0"), "0");
  EXPECT_EQ(HeldStrengthText("abc"), "abc");
}

class PurchaseTexts : public PurchaseWorld {};

TEST_F(PurchaseTexts, ArmamentMachineGunsAndEngineers) {
  weapons_table.Redim(4, 5);
  const int rows[][4] = {{1, 8, 0, 0}, {2, 13, 1, 1}, {3, 75, 1, 1}, {4, 88, -1, 3}, {5, 105, 2, 2}};
  for (const auto& r : rows) {
    weapons_table(2, r[0]) = static_cast<int16_t>(r[1]);
    weapons_table(3, r[0]) = static_cast<int16_t>(r[2]);
    weapons_table(4, r[0]) = static_cast<int16_t>(r[3]);
  }
  EXPECT_EQ(ArmamentText(0), "");
  EXPECT_EQ(ArmamentText(1), "MG");
  EXPECT_EQ(ArmamentText(2), "HMGL Fast Turret");
  EXPECT_EQ(ArmamentText(3), "75L Fast Turret");
  EXPECT_EQ(ArmamentText(4), "88* Non-Turreted");
  EXPECT_EQ(ArmamentText(5), "105LL Slow Turret");
  EXPECT_EQ(ArmamentText(9), "") << "a row past the table";
  weapons_table.Erase();

  VbTable<int16_t> record(75);
  EXPECT_EQ(MachineGunText(record), "MG's: ");
  record(60) = 2;
  record(62) = 1;
  record(64) = 3;
  EXPECT_EQ(MachineGunText(record), "MG's: BMG: 2 CMG: 1 AAMG: 3");

  for (const auto& [flags, text] : std::vector<std::pair<int, std::string>>{
           {0, ""}, {1, "Const"}, {2, "Combat Eng"}, {4, "Bridging Eng"}, {6, "Combat Eng/Bridging Eng"}, {7, "Const/Combat Eng/Bridging Eng"}}) {
    unit_equipment(35, 0) = static_cast<int16_t>(flags);
    EXPECT_EQ(EngineerAbilitiesText(0), text) << flags;
  }
}

}  // namespace

