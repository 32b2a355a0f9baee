// The organization window (F6) on the demo's production scenario "The Occupation": Alvora, the first
// nation to move, has nine unattached units and three groups: its field HQ (with Colonel Voss and the
// lancer tanks), Colonel Voss (with two rifle regiments) and its field guns, which head a group of none.
// Estrava has two unattached units (its depots, of one factor, are none) and no group.

#include "game/commands/organization_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/organization.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/cut_text_report.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int16_t kAlvora = 1, kEstrava = 5;

class OrganizationOfGroups : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "velmarch_occupation.scn");
    ASSERT_TRUE(Form1.Loaded());
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
    current_nation = kAlvora;
    cur_unit = 0;
  }
  void TearDown() override { EndDemoGame(); }

  static OrganizationWindow& Open() {
    Form25->Show(vbModeless);
    return *Form25;
  }
  static std::string Name(int u) {
    std::string name = ReadUnitName(static_cast<int16_t>(u));
    return TrimTrailingNullsAndSpaces(name);
  }
  static std::vector<std::string> Names(const std::vector<int16_t>& list) {
    std::vector<std::string> names;
    for (size_t i = 1; i < list.size(); ++i) names.push_back(Name(list[i]));
    return names;
  }
  // The names in grid row r, from column 0 to the last filled one.
  static std::vector<std::string> Row(const OrganizationWindow& w, int r) {
    std::vector<std::string> names;
    for (int c = 0; c <= 30; ++c)
      if (w.grid[r][c] != 0) names.push_back(Name(w.grid[r][c]));
    return names;
  }
  // A left click on unattached row `row`, or on grid cell (row, column), as a person clicks.
  static void ClickUnattached(OrganizationWindow& w, int row) {
    ClickOn(*w.Label1, vbLeftButton, 10, static_cast<float>(row * icon_height + 5));
  }
  static void ClickCell(OrganizationWindow& w, int row, int column) {
    ClickOn(*w.Label2, vbLeftButton, static_cast<float>(column * icon_width + 5), static_cast<float>(row * icon_height + 5));
  }
  // The row of the unattached unit `name`, the column scrolled (as a person scrolls it) to show it.
  static int RowOf(OrganizationWindow& w, const std::string& name) {
    for (size_t i = 1; i < w.mTroops.size(); ++i) {
      if (Name(w.mTroops[i]) != name) continue;
      const int entry = static_cast<int>(i);
      if (entry - w.FirstVisibleEntry() > 7 || entry < w.FirstVisibleEntry())
        w.VScroll1->SetValue(std::min(entry, w.VScroll1->Max()));
      return entry - w.FirstVisibleEntry();
    }
    ADD_FAILURE() << name << " is not unattached";
    return -1;
  }
  TempGameFolder folder_;
};

// The lists as they open: the unattached units by class, the leaders by number with their members by
// class, an artillery unit heading a row of its own; past eight unattached units the column scrolls.
TEST_F(OrganizationOfGroups, TheListsShowTheUnattachedUnitsAndTheGroups) {
  OrganizationWindow& w = Open();
  EXPECT_EQ(w.Caption(), "Organization");
  EXPECT_EQ(Names(w.mTroops),
            (std::vector<std::string>{"3rd Alvoran Rifles", "4th Alvoran Rifles", "5th Alvoran Rifles",
                                      "Alvoran Light Armour", "Dunmoor Scouts", "Alvoran AT Company", "Alvoran Field Guns",
                                      "Dunmoor Flak", "Alvoran Field HQ"}));
  EXPECT_EQ(w.mTroops[0], 9);
  EXPECT_EQ(Names(w.mDiv), (std::vector<std::string>{"Alvoran Field HQ", "Colonel Anna Voss", "Alvoran Field Guns"}));
  EXPECT_EQ(Row(w, 0), (std::vector<std::string>{"Alvoran Field HQ", "Alvoran Lancer Tanks", "Colonel Anna Voss"}));
  EXPECT_EQ(Row(w, 1), (std::vector<std::string>{"Colonel Anna Voss", "1st Alvoran Rifles", "2nd Alvoran Rifles"}));
  EXPECT_EQ(Row(w, 2), (std::vector<std::string>{"Alvoran Field Guns"}));
  EXPECT_TRUE(w.VScroll1->Visible());
  EXPECT_EQ(w.VScroll1->Max(), 2);
  EXPECT_FALSE(w.VScroll2->Visible());
  // The column is drawn: the first row holds an icon, not the black of an empty row.
  const Surface& image = w.Image();
  bool drawn = false;
  for (int x = 0; x < icon_width && !drawn; ++x)
    for (int y = 0; y < icon_height && !drawn; ++y) drawn = image.GetPixel(w.Label1->Left() + x, w.Label1->Top() + y) != 0;
  EXPECT_TRUE(drawn);

  // Estrava's two unattached units need no scroll bar.
  w.Unload();
  current_nation = kEstrava;
  OrganizationWindow& e = Open();
  EXPECT_EQ(Names(e.mTroops), (std::vector<std::string>{"Velm Garrison", "Velm Bridge Guard"}));
  EXPECT_FALSE(e.VScroll1->Visible());
  // A click below the last entry selects nothing.
  cur_unit = 7;
  ClickUnattached(e, 5);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(e.Label4->Caption(), "");
}

// Clicks select: an unattached unit by its row (scrolled), a group by its row and a unit by its cell;
// scrolling the grid right drops the leader and packs the rest from the left edge; an empty cell selects
// nothing.
TEST_F(OrganizationOfGroups, ClicksSelectUnitsAndGroups) {
  OrganizationWindow& w = Open();
  ClickUnattached(w, 0);
  const int third = UnitNamed("3rd Alvoran Rifles");
  EXPECT_EQ(cur_unit, third);
  EXPECT_EQ(w.Label4->Caption(), "Unit # " + std::to_string(third) + ": " + ReadUnitName(static_cast<int16_t>(third)));
  ClickScrollBar(*w.VScroll1, ScrollBarPart::kTroughAfter);
  EXPECT_EQ(w.FirstVisibleEntry(), 2);
  EXPECT_EQ(cur_unit, 0) << "scrolling drops the selection";
  ClickUnattached(w, 7);
  EXPECT_EQ(Name(cur_unit), "Alvoran Field HQ");

  ClickCell(w, 1, 2);
  EXPECT_EQ(w.SelectedGroup(), UnitNamed("Colonel Anna Voss"));
  EXPECT_EQ(w.Label5->Caption(), "Group # 2 Name: " + ReadUnitName(w.SelectedGroup()));
  EXPECT_EQ(w.Text1->Text(), "Colonel Anna Voss");
  EXPECT_EQ(Name(cur_unit), "2nd Alvoran Rifles");
  EXPECT_TRUE(w.Label6->Visible());
  EXPECT_EQ(w.Text2->Text(), "130");
  ClickCell(w, 2, 3);
  EXPECT_EQ(cur_unit, 0) << "an empty cell";
  EXPECT_EQ(w.Label6->Caption(), "");
  ClickCell(w, 6, 0);
  EXPECT_EQ(w.Label5->Caption(), "") << "a row below the last group";

  w.HScroll1->SetValue(1);
  EXPECT_EQ(Row(w, 0).front(), "Alvoran Field HQ") << "the grid table keeps every column";
  ClickCell(w, 0, 0);
  EXPECT_EQ(Name(cur_unit), "Alvoran Lancer Tanks") << "the icon drawn at the left edge";
}

// The five commands, each with the lists rebuilt and the selection dropped afterwards.
TEST_F(OrganizationOfGroups, TheCommandsRenameDetachGroupAttachAndSetExperience) {
  OrganizationWindow& w = Open();
  const int voss = UnitNamed("Colonel Anna Voss"), first = UnitNamed("1st Alvoran Rifles"),
            second = UnitNamed("2nd Alvoran Rifles"), third = UnitNamed("3rd Alvoran Rifles"),
            fourth = UnitNamed("4th Alvoran Rifles"), fifth = UnitNamed("5th Alvoran Rifles"),
            guns = UnitNamed("Alvoran Field Guns"), garrison = UnitNamed("Velm Garrison");

  // Rename Div: the leader and its members.
  ClickCell(w, 1, 0);
  w.Text1->SetText("Voss Brigade");
  ClickControl(*w.Command1);
  for (int u : {voss, first, second}) EXPECT_EQ(Name(u), "Voss Brigade");
  EXPECT_EQ(cur_unit, 0);

  // Attach to a named group: the unit takes the group's name and leaves the unattached column.
  ClickCell(w, 1, 0);
  ClickUnattached(w, RowOf(w, "3rd Alvoran Rifles"));
  ClickControl(*w.Command4);
  EXPECT_EQ(unit_table(third, UnitField::cmdr), voss);
  EXPECT_EQ(Name(third), "Voss Brigade");
  EXPECT_EQ(w.mTroops[0], 8);
  EXPECT_EQ(Row(w, 1).size(), 4u);

  // Detach: the equipment's name, no commander, back among the unattached.
  ClickCell(w, 1, 1);
  EXPECT_EQ(cur_unit, first);
  ClickControl(*w.Command2);
  EXPECT_EQ(unit_table(first, UnitField::cmdr), 0);
  EXPECT_EQ(Name(first), "Alvoran Rifles");
  EXPECT_EQ(w.mTroops[0], 9);

  // The guns detached take their equipment's name; a unit attached to that unnamed group keeps its own.
  ClickUnattached(w, RowOf(w, "Alvoran Field Guns"));
  EXPECT_EQ(cur_unit, guns);
  ClickControl(*w.Command2);
  EXPECT_EQ(Name(guns), "105mm Howitzer");
  ClickCell(w, 2, 0);
  EXPECT_EQ(w.SelectedGroup(), guns);
  ClickUnattached(w, RowOf(w, "4th Alvoran Rifles"));
  ClickControl(*w.Command4);
  EXPECT_EQ(unit_table(fourth, UnitField::cmdr), guns);
  EXPECT_EQ(Name(fourth), "4th Alvoran Rifles");

  // Create New Group: a rifle regiment as its own commander leaves both panels.
  ClickUnattached(w, RowOf(w, "5th Alvoran Rifles"));
  ClickControl(*w.Command3);
  EXPECT_EQ(unit_table(fifth, UnitField::cmdr), fifth);
  for (size_t i = 1; i < w.mTroops.size(); ++i) EXPECT_NE(w.mTroops[i], fifth);
  for (size_t i = 1; i < w.mDiv.size(); ++i) EXPECT_NE(w.mDiv[i], fifth);

  // Set Exp: a member sets its whole group on its side, the leader's own stays; refused text changes
  // nothing and says why.
  const int16_t voss_exp = unit_table(voss, UnitField::exp);
  ClickCell(w, 1, 1);
  EXPECT_EQ(cur_unit, second);
  for (const char* refused : {"12.5", "abc", "40000", "", "-32769"}) {
    w.Text2->SetText(refused);
    ClickControl(*w.Command5);
  }
  ASSERT_EQ(ShownBoxes().size(), 5u);
  EXPECT_EQ(ShownBoxes()[0].prompt, kExperienceRefused);
  EXPECT_EQ(unit_table(second, UnitField::exp), 130);
  w.Text2->SetText(" 175 ");
  ClickControl(*w.Command5);
  EXPECT_EQ(unit_table(second, UnitField::exp), 175);
  EXPECT_EQ(unit_table(third, UnitField::exp), 175);
  EXPECT_EQ(unit_table(voss, UnitField::exp), voss_exp);
  // With an unattached unit selected: every unit of its side without a commander; other sides keep theirs.
  ClickUnattached(w, RowOf(w, "Dunmoor Scouts"));
  w.Text2->SetText("-32768");
  ClickControl(*w.Command5);
  EXPECT_EQ(unit_table(first, UnitField::exp), -32768);
  EXPECT_EQ(unit_table(UnitNamed("Alvoran Light Armour"), UnitField::exp), -32768);
  EXPECT_EQ(unit_table(garrison, UnitField::exp), 100);
  EXPECT_EQ(unit_table(second, UnitField::exp), 175);
}

// Beside an unattached unit stands the unit it carries or the one that carries it, and nothing else: a
// tank whose vehicle mark (1, the mark of every bought tank) names no partner stands alone; with a rifle
// company riding it, the tank shows the riflemen and the riflemen the tank.
TEST_F(OrganizationOfGroups, APartnerStandsBesideOnlyWhereOneCarriesTheOther) {
  const int16_t armour = static_cast<int16_t>(UnitNamed("Alvoran Light Armour"));
  const int16_t rifles = static_cast<int16_t>(UnitNamed("3rd Alvoran Rifles"));
  unit_table(armour, UnitField::mounted_on) = 1;
  // The picture in the partner's cell of unattached row `row`: black, or the icon of unit `u`.
  auto partner_cell_is = [](OrganizationWindow& w, int row, int u) {
    const Surface& image = w.Image();
    const int icon = u == 0 ? 0 : unit_equipment(23, u), per_row = std::max<int>(icons_per_row, 1);
    const int left = w.Label1->Left() + icon_width, top = w.Label1->Top() + row * icon_height;
    for (int x = 0; x < icon_width; ++x)
      for (int y = 0; y < icon_height; ++y) {
        const int32_t expected =
            u == 0 ? 0 : icons_dc.GetPixel(icon % per_row * icon_width + x, icon / per_row * icon_height + y);
        if (image.GetPixel(left + x, top + y) != expected) return false;
      }
    return true;
  };
  OrganizationWindow& w = Open();
  EXPECT_TRUE(partner_cell_is(w, RowOf(w, "Alvoran Light Armour"), 0)) << "no partner beside a lone tank";
  w.Unload();

  // The stack panel's "Mount / Attach to this vehicle ?" as it links a tank's rider.
  unit_table(rifles, UnitField::status) = -1;
  UnlinkUnitFromHex(rifles);
  unit_table(armour, UnitField::trans1) = rifles;
  OrganizationWindow& again = Open();
  EXPECT_TRUE(partner_cell_is(again, RowOf(again, "Alvoran Light Armour"), rifles));
  EXPECT_TRUE(partner_cell_is(again, RowOf(again, "3rd Alvoran Rifles"), armour));
}

// Counters come from the counter sheet's cells: a strength past its columns and a nation row past its
// rows take the last cell there is, and nothing is read beyond the sheet.
TEST_F(OrganizationOfGroups, CountersAreHeldToTheCounterSheet) {
  const int scouts = UnitNamed("Dunmoor Scouts");
  unit_table(scouts, UnitField::strength) = 3000;
  NationRecord.tile_id(kAlvora) = 500;
  OrganizationWindow& w = Open();
  ClickScrollBar(*w.VScroll1, ScrollBarPart::kTroughAfter);
  const int row = RowOf(w, "Dunmoor Scouts");
  ASSERT_GE(row, 0);
  const int last_column = counters_dc.Width() / 16 - 1, last_row = counters_dc.Height() / 12 - 1;
  const Surface& image = w.Image();
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 12; ++y)
      ASSERT_EQ(image.GetPixel(w.Label1->Left() + 22 + x, w.Label1->Top() + row * icon_height + 37 + y),
                counters_dc.GetPixel(last_column * 16 + x, last_row * 12 + y));
}

}  // namespace

namespace {

// On every screen size: the window opens whole on the screen, unscrolled, holds every control whole, none
// over another, and its grid shows whole columns of icons of which the scroll bar reaches the last column
// of members (the window ran past an 800-pixel screen; with a column less, the commands at its right
// stood past its edge).
class OrganizationWindowsOnScreen : public OrganizationOfGroups {};

TEST_F(OrganizationWindowsOnScreen, EveryControlStandsWholeInTheWindow) {
  OrganizationWindow& w = Open();
  ReportShownFaults("the organization window");
  const std::vector<Control*> controls{w.VScroll1, w.Label1, w.Label2, w.VScroll2, w.HScroll1, w.Label4,
                                       w.Label5, w.Label6, w.Label3, w.Text1, w.Text2, w.Command1,
                                       w.Command5, w.Command2, w.Command3, w.Command4};
  for (const Control* c : controls) {
    SCOPED_TRACE(c->Name());
    EXPECT_GE(c->Left(), 0);
    EXPECT_LE(c->Left() + c->Width(), w.ScaleWidth());
    EXPECT_LE(c->Top() + c->Height(), w.ScaleHeight());
  }
  // The boxes and commands of the lower rows stand clear of each other and of the lines at their left.
  const std::vector<Control*> lower{w.Label4, w.Label3, w.Text1, w.Text2, w.Command1, w.Command5};
  for (size_t a = 0; a < lower.size(); ++a)
    for (size_t b = a + 1; b < lower.size(); ++b) {
      const Control &p = *lower[a], &q = *lower[b];
      const bool apart = p.Left() + p.Width() <= q.Left() || q.Left() + q.Width() <= p.Left() ||
                         p.Top() + p.Height() <= q.Top() || q.Top() + q.Height() <= p.Top();
      EXPECT_TRUE(apart) << p.Name() << " and " << q.Name() << " overlap";
    }
  ASSERT_EQ(w.Label2->Width() % icon_width, 0);
  const int shown = w.Label2->Width() / icon_width;
  EXPECT_GE(shown, 1);
  EXPECT_EQ(w.HScroll1->Width(), w.Label2->Width());
  EXPECT_EQ(w.HScroll1->Max() + shown - 1, 19) << "the last column of members comes into view, and no further";
}

}  // namespace
