// The upgrade window on a small world of the test's own: a tank squadron of nation 1 offered the tanks
// of its list, with research on some of their words. The candidates are chosen and the buttons pressed
// as a person does; the prices, the approval and what UPGRADE does to the unit are read back. The rules
// behind the window (the price, the improved words) are tables of their own.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/commands/map_clicks.h"
#include "game/data/side_files.h"
#include "game/purchase/purchase_window.h"
#include "game/purchase/upgrade_rules.h"
#include "game/purchase/upgrade_window.h"
#include "platform/forms/constants.h"
#include "tests/support/purchase_world.h"

namespace {

namespace Rec {
enum : int16_t { rifles = 1, warden = 2, tempest = 3, scout = 4, armoured_car = 5, truck = 6 };
}
// Equipment words the tests read by name.
namespace W {
enum : int {
  soft_attack = 2, hard_attack = 3, close_def = 8, target_type = 9, morale = 10, initiative = 12, spotting = 14,
  towing = 21, icon = 23, armour = 46, machine_gun = 60, xAD = 38,
};
}

class UpgradeWindowTest : public PurchaseWorld {
 protected:
  void SetUp() override {
    PurchaseWorld::SetUp();
    WriteEquipment({{"Averages", {}},
                    Equipment("Rifles", 0, 40, 1, 1940, {{W::soft_attack, 6}, {W::icon, 11}}),
                    Equipment("Warden Tank", 1, 80, 6, 1947,
                              {{W::soft_attack, 4}, {W::hard_attack, 8}, {W::close_def, 5}, {W::target_type, 1}, {W::morale, 8},
                               {W::initiative, 5}, {W::spotting, 2}, {Eq::move_mode, 2}, {Eq::move_rate, 6}, {Eq::max_fuel, 40},
                               {Eq::max_ammo, 9}, {W::icon, 21}, {W::armour, 8}, {W::machine_gun, 2}, {Eq::tech, 1}, {W::xAD, 1}}),
                    Equipment("Tempest Tank", 1, 90, 6, 1947,
                              {{W::soft_attack, 5}, {W::hard_attack, 10}, {W::close_def, 6}, {W::target_type, 1}, {W::morale, 9},
                               {W::initiative, 5}, {W::spotting, 3}, {Eq::move_mode, 2}, {Eq::move_rate, 7}, {Eq::max_fuel, 45},
                               {Eq::max_ammo, 8}, {W::icon, 22}, {W::armour, 11}, {W::machine_gun, 3}, {Eq::tech, 2},
                               {W::xAD, 2}, {Eq::eng_v, 4}}),
                    Equipment("Scout Car", 2, 50, 6, 1947, {{W::icon, 31}}),
                    Equipment("Armoured Car", 2, 70, 6, 1947, {{W::icon, 32}}),
                    Equipment("Field Truck", 15, 25, 6, 1947, {{W::icon, 41}})});
    // The vehicles came out nine months before March 1948: the list prices them at their own price.
    WriteList("basic.eqs", ListText({{"All", {Rec::rifles, Rec::warden, Rec::tempest, Rec::scout, Rec::armoured_car, Rec::truck}}}));
    MakeWorld({{0, 10, 1, 1, 1}, {0, 10, 1, 1, 0}, {0, 10, 1, 1, 2}});
    EquipUnit(kTank, Rec::warden, "Warden Tank");
    EquipUnit(kRifles, Rec::rifles, "1st Rifles");
    EquipUnit(kScouts, Rec::scout, "Scouts");
    for (int s = 1; s <= 14; ++s) research_table(1, s) = 10;
    NationRecord.production_points(1) = 1000;
  }
  void TearDown() override {
    Upgrade.Unload();
    // The window's class, pages and candidate rows are shared with the purchase window.
    chosen_class = 0;
    unit_page = transport_page = 1;
    class_equipment.Erase();
    class_equipment_names.Erase();
    PurchaseWorld::TearDown();
  }

  // Gives unit u record `record` as an order of battle does: its copy and its movement fields, full
  // strength 10, on hex (2, 2), not moved, named `name`.
  static void EquipUnit(int16_t u, int16_t record, const std::string& name) {
    LoadEquipmentRecord(record);
    unit_table(u, UnitField::uRec) = record;
    for (int w = 1; w <= kEquipmentWordMax; ++w) unit_equipment(w, u) = equipment_record(w);
    unit_table(u, UnitField::clss) = equipment_record(1);
    for (int w : {12, 13, 15, 16, 17, 18, 19}) unit_table(u, 30 + w) = equipment_record(w);
    unit_table(u, UnitField::full_strength) = 10;
    unit_table(u, UnitField::status) = 0;
    unit_table(u, UnitField::mapx) = unit_table(u, UnitField::mapy) = 2;
    WriteUnitName(u, name);
  }

  // Opens the window for unit u as the active unit; `act` works it while it is shown, and whatever it
  // leaves open is cancelled.
  static void Open(int16_t u, const std::function<void(UpgradeWindow&)>& act) {
    cur_unit = u;
    bool shown = false;
    OnModalShown([&](Form& window) {
      auto* upgrade = dynamic_cast<UpgradeWindow*>(&window);
      if (upgrade == nullptr) return;
      shown = true;
      act(*upgrade);
      if (Upgrade.Loaded()) ClickControl(*Upgrade->Label11);
    });
    Upgrade->Show(vbModal);
    OnModalShown(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Upgrade.Loaded()) << "the window closes";
  }
  // The cell of the page showing record n (-1 when none does).
  static int CellOf(int16_t n) {
    for (int k = 0; k < 6; ++k) {
      const int p = unit_page + k;
      if (p <= class_equipment_names.Upper() && purchase_list(kPurchaseColumnMax, class_equipment(31, p)) == n) return k;
    }
    return -1;
  }
  static void Choose(UpgradeWindow& w, int16_t n) {
    const int k = CellOf(n);
    ASSERT_GE(k, 0) << "record " << n << " on the page";
    ClickControl(*w.Label18[k]);
  }
  static std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // The unit's row and equipment copy, to tell that nothing changed.
  static std::vector<int16_t> UnitImage(int16_t u) {
    std::vector<int16_t> image;
    for (int f = 0; f <= unit_field_max; ++f) image.push_back(unit_table(u, f));
    for (int w = 0; w <= kEquipmentWordMax; ++w) image.push_back(unit_equipment(w, u));
    return image;
  }

  static constexpr int16_t kTank = 1, kRifles = 2, kScouts = 3;
};

// The window opens on the unit's class: its name, equipment and cost on the right, its present values
// beside the rows, the designed headings, and the candidates of its class with research in their names.
TEST_F(UpgradeWindowTest, OpensOnTheUnitsClassAndValues) {
  NationRecord.rd_points(1, 1, W::hard_attack) = 10;
  unit_equipment(W::morale, kTank) = 6;
  Open(kTank, [](UpgradeWindow& w) {
    EXPECT_EQ(w.Caption(), "Upgrade");
    EXPECT_EQ(w.ScaleWidth(), 720);
    EXPECT_EQ(Trimmed(w.Label17[0]->Caption()), "Warden Tank");
    EXPECT_EQ(Trimmed(w.Label17[1]->Caption()), "Warden Tank");
    EXPECT_EQ(w.Label17[2]->Caption(), "cost:  80");
    EXPECT_EQ(w.Label17[3]->Caption(), "") << "no vehicle";
    EXPECT_FALSE(w.Label1[1]->Visible()) << "no transport cell without a vehicle";
    EXPECT_EQ(w.Label22->Caption(), " 1000");
    EXPECT_EQ(w.Label4->Caption(), "APPROVED/DENIED");
    EXPECT_EQ(w.Label3[1]->Caption(), "SOFT ATTACK");
    EXPECT_EQ(w.Label10->ForeColor(), 0x00808080);
    EXPECT_EQ(chosen_class, 1);
    EXPECT_EQ(w.Label14[0]->Caption(), "Warden Tank Mk-10");
    EXPECT_EQ(w.Label14[1]->Caption(), "Tempest Tank Mk-10");
    EXPECT_FALSE(w.Label14[2]->Visible());
    EXPECT_FALSE(w.Label12->Visible()) << "one page";
    const std::vector<std::string> present = {"", "4", "8", "0", "0", "0", "1", "5", "Hard", "6", "5", "0", "2", "", "6", "40", "9"};
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(w.Label23[i]->Caption(), present[static_cast<size_t>(i)]) << "row " << i;
    EXPECT_EQ(w.Label23[3]->Top(), w.Label3[3]->Top());
  });
  EXPECT_EQ(Trimmed(purchase_names(1)), "Rifles") << "the list the window built stays";
}

// A candidate's rows show its values, the research gain in brackets where the nation has research on
// the word; its price is half the list price; APPROVED needs the points. UPGRADE gives the unit the new
// equipment, charges the nation, and in a later turn keeps the unit from moving and firing.
TEST_F(UpgradeWindowTest, NewEquipmentRowsPriceApprovalAndUpgrade) {
  NationRecord.rd_points(1, 1, W::hard_attack) = 10;
  NationRecord.rd_points(1, 1, Eq::cost) = 10;
  NationRecord.production_points(1) = 44;
  unit_equipment(W::morale, kTank) = 6;
  unit_equipment(W::spotting, kTank) = 24;
  unit_equipment(Eq::eng_v, kTank) = 2;
  unit_table(kTank, UnitField::cmdr) = kRifles;
  unit_table(kTank, UnitField::exp) = 150;
  Open(kTank, [](UpgradeWindow& w) {
    Choose(w, Rec::tempest);
    EXPECT_EQ(w.Label3[0]->Caption(), "Tempest Tank Mk-20");
    EXPECT_EQ(w.Label3[1]->Caption(), "Soft Attack:  5");
    EXPECT_EQ(w.Label3[2]->Caption(), "Hard Attack:  11   ( 1)");
    EXPECT_EQ(w.Label3[8]->Caption(), "Target Type: Hard");
    // The unit keeps its recon value whatever equipment it takes: both columns show that one.
    EXPECT_EQ(w.Label3[12]->Caption(), "Recon Value:  24");
    EXPECT_EQ(w.Label23[12]->Caption(), "24");
    EXPECT_EQ(w.Label3[17]->Caption(), "Cost:  89    -( 1)");
    EXPECT_EQ(w.Label21->Caption(), " 44") << "89 / 2 = 44.5, to the even 44";
    EXPECT_EQ(w.Label4->Caption(), "APPROVED");
    EXPECT_EQ(w.Label10->ForeColor(), kUsableButtonColour);
    ClickControl(*w.Label10);
  });
  EXPECT_EQ(NationRecord.production_points(1), 0);
  EXPECT_EQ(unit_table(kTank, UnitField::uRec), Rec::tempest);
  EXPECT_EQ(Trimmed(ReadUnitName(kTank)), "Tempest Tank Mk-20") << "it bore its equipment's name";
  EXPECT_EQ(unit_table(kTank, UnitField::moved), 1);
  EXPECT_EQ(unit_table(kTank, UnitField::fired), 1);
  // The fields that copy equipment words take the candidate's values; the unit's own state stays.
  EXPECT_EQ(unit_table(kTank, UnitField::move_rate), 7);
  EXPECT_EQ(unit_table(kTank, UnitField::max_fuel), 45);
  EXPECT_EQ(unit_table(kTank, UnitField::soft_attack), 5);
  EXPECT_EQ(unit_table(kTank, UnitField::cmdr), kRifles);
  EXPECT_EQ(unit_table(kTank, UnitField::exp), 150);
  EXPECT_EQ(unit_table(kTank, UnitField::strength), 10);
  EXPECT_EQ(unit_table(kTank, UnitField::tech), 2);
  // The equipment copy is the new equipment's, with the research gains bought; morale, spotting reach
  // and what its engineers could do stay the unit's.
  EXPECT_EQ(unit_equipment(W::icon, kTank), 22);
  EXPECT_EQ(unit_equipment(Eq::cost, kTank), 90) << "the record's own price, as placing keeps it";
  EXPECT_EQ(unit_equipment(W::hard_attack, kTank), 11);
  EXPECT_EQ(unit_equipment(W::armour, kTank), 11);
  EXPECT_EQ(unit_equipment(W::machine_gun, kTank), 3);
  EXPECT_EQ(unit_equipment(W::xAD, kTank), 2);
  EXPECT_EQ(unit_equipment(1, kTank), 2) << "anti-aircraft value of the new record";
  EXPECT_EQ(unit_equipment(W::morale, kTank), 6);
  EXPECT_EQ(unit_equipment(W::spotting, kTank), 24);
  EXPECT_EQ(unit_equipment(Eq::eng_v, kTank), 6) << "its own engineers (2) with the new equipment's (4)";
}

// One point short: DENIED, and UPGRADE closes the window without any change.
TEST_F(UpgradeWindowTest, UnaffordableChangesNothing) {
  NationRecord.production_points(1) = 44;
  const std::vector<int16_t> before = UnitImage(kTank);
  Open(kTank, [](UpgradeWindow& w) {
    Choose(w, Rec::tempest);
    EXPECT_EQ(w.Label21->Caption(), " 45");
    EXPECT_EQ(w.Label4->Caption(), "DENIED");
    EXPECT_EQ(w.Label10->ForeColor(), kUnusableButtonColour);
    ClickControl(*w.Label10);
  });
  EXPECT_EQ(NationRecord.production_points(1), 44);
  EXPECT_EQ(UnitImage(kTank), before);
  EXPECT_EQ(Trimmed(ReadUnitName(kTank)), "Warden Tank");
}

// UPGRADE with no candidate chosen, or after a press on the unit or transport cell dropped the one
// chosen, changes neither the unit nor the points.
TEST_F(UpgradeWindowTest, NoCandidateOrARightPanelPressChangesNothing) {
  const std::vector<int16_t> before = UnitImage(kTank);
  const std::vector<std::function<void(UpgradeWindow&)>> ways = {
      [](UpgradeWindow&) {},
      [](UpgradeWindow& w) {
        Choose(w, Rec::tempest);
        MouseDownOn(*w.Label1[0], vbLeftButton, 5, 5);
      },
      [](UpgradeWindow& w) {
        Choose(w, Rec::tempest);
        w.Label1[1]->SetVisible(true);
        MouseDownOn(*w.Label1[1], vbLeftButton, 5, 5);
      },
  };
  for (size_t i = 0; i < ways.size(); ++i) {
    Open(kTank, [&](UpgradeWindow& w) {
      ways[i](w);
      EXPECT_EQ(w.chosen_row, -1) << i;
      EXPECT_EQ(w.Label21->Caption(), "") << i;
      ClickControl(*w.Label10);
    });
    EXPECT_EQ(NationRecord.production_points(1), 1000) << i;
    EXPECT_EQ(UnitImage(kTank), before) << i;
  }
}

// The unit cell lists the unit's own class (not class 0), the transport cell lists nothing, whatever the
// class; a transport cell chooses nothing.
TEST_F(UpgradeWindowTest, RightPanelListsTheUnitsClassOrNothing) {
  Open(kScouts, [](UpgradeWindow& w) {
    EXPECT_EQ(w.Label14[0]->Caption(), "Scout Car           ");
    w.Label1[1]->SetVisible(true);
    MouseDownOn(*w.Label1[1], vbLeftButton, 5, 5);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(w.Label14[k]->Visible()) << k;
    ClickControl(*w.Label18[0]);
    EXPECT_EQ(w.chosen_row, -1) << "an empty page chooses nothing";
    EXPECT_EQ(w.Label3[1]->Caption(), "Soft Attack") << "headings";
    MouseDownOn(*w.Label1[0], vbLeftButton, 5, 5);
    EXPECT_EQ(chosen_class, 2);
    EXPECT_EQ(w.Label14[0]->Caption(), "Scout Car           ");
    EXPECT_EQ(w.Label14[1]->Caption(), "Armoured Car        ");
    Choose(w, Rec::armoured_car);
    ClickControl(*w.Label19[0]);
    EXPECT_EQ(w.Label21->Caption(), " 35") << "a transport cell changes nothing";
    ClickControl(*w.Label10);
  });
  EXPECT_EQ(unit_table(kScouts, UnitField::uRec), Rec::armoured_car);
  EXPECT_EQ(unit_table(kScouts, UnitField::clss), 2);
  EXPECT_EQ(Trimmed(ReadUnitName(kScouts)), "Scouts") << "a name of its own is kept";
}

// The transport side names the equipment of the vehicle the unit rides (trans1 holds its index), and
// nothing of the window writes trans1.
TEST_F(UpgradeWindowTest, TheVehiclesEquipmentIsNamed) {
  EquipUnit(kScouts, Rec::truck, "Trucks");
  unit_table(kRifles, UnitField::trans1) = kScouts;
  unit_table(kScouts, UnitField::trans1) = kRifles;
  Open(kRifles, [](UpgradeWindow& w) {
    EXPECT_EQ(Trimmed(w.Label17[3]->Caption()), "Field Truck");
    EXPECT_EQ(w.Label17[4]->Caption(), "cost:  25");
    EXPECT_TRUE(w.Label1[1]->Visible());
    ClickControl(*w.Label10);
  });
  EXPECT_EQ(unit_table(kRifles, UnitField::trans1), kScouts);
}

// Refits and the marks of a paid upgrade: the unit's own equipment is priced by its improved words
// (word 21 and the unit's state words left out); turn 0 leaves the unit free, a later turn marks it
// moved and fired unless the change was free; a unit of full strength 5 pays half.
TEST_F(UpgradeWindowTest, RefitsAndMarksAsATable) {
  struct Case {
    const char* what;
    std::vector<int> researched;  // words of class 1 with research
    int full_strength, turn;
    const char* price;
    bool marked;
    const char* name;  // the unit's name afterwards
  };
  const std::vector<Case> cases = {
      {"three improved words", {W::soft_attack, W::hard_attack, W::initiative}, 10, 3, " 12", true, "Warden Tank Mk-30"},
      {"the same at full strength 5", {W::soft_attack, W::hard_attack, W::initiative}, 5, 3, " 6", true, "Warden Tank Mk-30"},
      {"one improved word, in turn 0", {W::hard_attack}, 10, 0, " 4", false, "Warden Tank Mk-10"},
      {"no improved word: free and unmarked", {}, 10, 3, " 0", false, "Warden Tank"},
      {"research on the unit's morale word only", {W::morale}, 10, 3, " 0", false, "Warden Tank Mk-10"},
  };
  for (const Case& c : cases) {
    EquipUnit(kTank, Rec::warden, "Warden Tank");
    unit_table(kTank, UnitField::moved) = unit_table(kTank, UnitField::fired) = 0;
    unit_table(kTank, UnitField::full_strength) = static_cast<int16_t>(c.full_strength);
    for (int w = 0; w <= 30; ++w) NationRecord.rd_points(1, 1, w) = 0;
    for (int w : c.researched) NationRecord.rd_points(1, 1, w) = 10;
    turn = static_cast<int16_t>(c.turn);
    NationRecord.production_points(1) = 100;
    Open(kTank, [&](UpgradeWindow& w) {
      Choose(w, Rec::warden);
      EXPECT_EQ(w.Label21->Caption(), c.price) << c.what;
      ClickControl(*w.Label10);
    });
    EXPECT_EQ(NationRecord.production_points(1), 100 - std::stoi(c.price)) << c.what;
    EXPECT_EQ(unit_table(kTank, UnitField::moved), c.marked ? 1 : 0) << c.what;
    EXPECT_EQ(unit_table(kTank, UnitField::fired), c.marked ? 1 : 0) << c.what;
    EXPECT_EQ(Trimmed(ReadUnitName(kTank)), c.name) << c.what;
  }
  // Refitted once, the same refit finds nothing more to improve.
  NationRecord.rd_points(1, 1, W::hard_attack) = 10;
  EquipUnit(kTank, Rec::warden, "Warden Tank");
  Open(kTank, [](UpgradeWindow& w) {
    Choose(w, Rec::warden);
    ClickControl(*w.Label10);
  });
  Open(kTank, [](UpgradeWindow& w) {
    Choose(w, Rec::warden);
    EXPECT_EQ(w.Label21->Caption(), " 0");
  });
}

// NEXT pages six candidates at a time and comes back to the first page.
TEST_F(UpgradeWindowTest, PagesOfCandidates) {
  WriteList("basic.eqs", ListText({{"All", {Rec::warden, Rec::tempest, Rec::warden, Rec::tempest, Rec::warden, Rec::tempest, Rec::warden}}}));
  Open(kTank, [](UpgradeWindow& w) {
    EXPECT_TRUE(w.Label12->Visible());
    ClickControl(*w.Label12);
    EXPECT_EQ(unit_page, 7);
    EXPECT_TRUE(w.Label14[0]->Visible());
    for (int k = 1; k < 6; ++k) EXPECT_FALSE(w.Label14[k]->Visible()) << k;
    ClickControl(*w.Label18[3]);
    EXPECT_EQ(w.chosen_row, -1) << "an empty cell";
    ClickControl(*w.Label12);
    EXPECT_EQ(unit_page, 1);
    ClickControl(*w.Label13);
    EXPECT_EQ(transport_page, 1) << "no ground transport rows";
  });
}

// Hover: the buttons and the right panel's cells turn bold under the mouse, only the one under it as it
// passes from one straight onto the next, normal again over the window's free area.
TEST_F(UpgradeWindowTest, HoverMakesBold) {
  Open(kTank, [](UpgradeWindow& w) {
    const std::vector<Label*> hovered = {w.Label10, w.Label11, w.Label13, w.Label1[0]};
    for (Label* label : hovered) {
      MouseMoveOn(*label, 3, 3);
      for (const Label* other : hovered) EXPECT_EQ(other->FontBold(), other == label) << label->Name() << " under the pointer: " << other->Name();
    }
    MouseMoveOnForm(w, 300, 500);
    for (Label* label : {w.Label10, w.Label11, w.Label12, w.Label13, w.Label1[0]}) EXPECT_FALSE(label->FontBold()) << label->Name();
  });
}

// ---- The rules behind the window, as tables ----

TEST(UpgradeRules, PricesOfNewEquipmentAndRefits) {
  struct Case { int price; bool refit; int improved, full_strength, share; };
  for (const Case& c : std::vector<Case>{{90, false, 0, 10, 45},
                                         {90, false, 0, 5, 22},   // 45 / 2 = 22.5, to the even 22
                                         {75, false, 0, 10, 38},  // 37.5 to the even 38
                                         {80, true, 3, 10, 12},   // 40 / 10 x 3
                                         {80, true, 0, 10, 0},
                                         {80, true, 3, 5, 6},     // 20 / 10 x 3
                                         {150, true, 1, 10, 8},   // 7.5 to the even 8
                                         {90, true, 0, 10, 0}})
    EXPECT_EQ(UpgradeShare(c.price, c.refit, c.improved, c.full_strength), c.share)
        << c.price << (c.refit ? " refit " : " new ") << c.improved << " fs " << c.full_strength;
}

TEST_F(UpgradeWindowTest, ImprovedWordsLeaveOutWord21ThePriceAndTheUnitsState) {
  VbTable<int16_t> candidate(31);
  for (int w = 1; w <= 30; ++w) candidate(w) = static_cast<int16_t>(PresentEquipmentValue(kTank, w));
  EXPECT_EQ(CountImprovedWords(kTank, candidate), 0);
  candidate(W::towing) = static_cast<int16_t>(candidate(W::towing) + 5);
  EXPECT_EQ(CountImprovedWords(kTank, candidate), 0) << "word 21 does not count";
  candidate(W::morale) = 20;
  candidate(W::spotting) = 30;
  EXPECT_EQ(CountImprovedWords(kTank, candidate), 0) << "morale and spotting reach are the unit's";
  candidate(W::soft_attack) = static_cast<int16_t>(candidate(W::soft_attack) + 1);
  candidate(W::hard_attack) = static_cast<int16_t>(candidate(W::hard_attack) + 2);
  candidate(Eq::move_rate) = static_cast<int16_t>(candidate(Eq::move_rate) + 1);
  candidate(Eq::cost) = static_cast<int16_t>(candidate(Eq::cost) + 50);
  EXPECT_EQ(CountImprovedWords(kTank, candidate), 3) << "a price raised for the equipment's age is no improvement";
  // The movement the unit has now is in its own field.
  unit_table(kTank, UnitField::move_rate) = 9;
  EXPECT_EQ(CountImprovedWords(kTank, candidate), 2);
}

}  // namespace
