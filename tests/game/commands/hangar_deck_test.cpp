// The hangar deck: the aircraft on a carrier's deck shown on a strip, one picked and launched onto the
// carrier's hex; and a unit put aboard a rail transport.

#include "game/commands/hangar_deck_window.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/hangar_deck.h"
#include "game/commands/main_map_window.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/movement/carrier_decks.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/numbers.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

// The Salt Coast with every unit placed: the ESS Meridian is the carrier; aircraft are put on its deck
// as a case needs them.
class HangarDeck : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    Form6.Unload();
    current_side = 1;
    carrier_ = static_cast<int16_t>(UnitNamed("ESS Meridian"));
    ASSERT_EQ(unit_table(carrier_, clss), 14);
    hangar_table.Redim(1, 2);
    hangar_table(0, 0) = 1;
    hangar_table(1, 0) = carrier_;
    hangar_table(1, 2) = 60;
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
  }
  void TearDown() override {
    EndDemoGame();
    hangar_selected = 0;
  }

  // Puts the units on the carrier's deck, the first named first in its chain.
  void PutOnDeck(std::initializer_list<int> aircraft) {
    int previous = 0;
    for (int a : aircraft) {
      UnlinkUnitFromHex(static_cast<int16_t>(a));
      SetUnitFields(a, {{status, -1}, {trans1, carrier_}, {carrier, carrier_}, {next_unit, 0}});
      if (previous == 0) hangar_table(1, 1) = static_cast<int16_t>(a);
      else unit_table(previous, next_unit) = static_cast<int16_t>(a);
      previous = a;
    }
  }
  std::vector<int> Deck() const {
    std::vector<int> deck;
    for (int16_t a : DeckAircraft(carrier_)) deck.push_back(a);
    return deck;
  }
  // The n-th aircraft of the strip clicked, counting from 1 at its left edge.
  static void ClickSlot(int n) {
    MouseDownOn(*Form22->Picture1, vbLeftButton, static_cast<float>((n - 1) * icon_width + icon_width / 2), 10);
  }
  // Opens the deck as a player does: the carrier active, a click on the passenger panel.
  void OpenDeck() {
    cur_unit = carrier_;
    ClickControl(*Form1->Label6);
    ASSERT_TRUE(Form22.Loaded());
  }
  TempGameFolder folder_;
  int16_t carrier_ = 0;
};

// Launching B from a deck of A, B and C leaves C and A, and B on the carrier's hex, on the map.
TEST_F(HangarDeck, LaunchingTheMiddleAircraft) {
  const int a = UnitNamed("Meridian Air Group"), b = UnitNamed("Belmark Fighters"), c = UnitNamed("Harrier Squadron");
  PutOnDeck({a, b, c});
  OpenDeck();
  EXPECT_EQ(Form22->Caption(), "Hanger Deck Details CV # " + PlainNumber(carrier_) + ": " + ReadUnitName(carrier_));
  EXPECT_FALSE(Form22->HScroll1->Visible()) << "three aircraft fit the strip";
  ClickSlot(2);
  EXPECT_EQ(hangar_selected, b);
  EXPECT_EQ(Form1->Label4->Caption().rfind("[" + Str(b) + "]", 0), 0u) << "the hovered-unit label tells the aircraft";
  ClickControl(*Form22->Label1[1]);
  EXPECT_EQ(Deck(), (std::vector<int>{c, a}));
  EXPECT_EQ(unit_table(b, status), 0);
  EXPECT_EQ(unit_table(b, trans1), 0);
  EXPECT_EQ(unit_table(b, carrier), 0);
  EXPECT_EQ(unit_table(b, mapx), unit_table(carrier_, mapx));
  EXPECT_EQ(unit_table(b, mapy), unit_table(carrier_, mapy));
  EXPECT_EQ(air_stack(unit_table(carrier_, mapx), unit_table(carrier_, mapy)), b);
  EXPECT_TRUE(Form22.Loaded()) << "the window stays open";
  // B stays chosen, but it is off the deck: a second launch changes nothing.
  ClickControl(*Form22->Label1[1]);
  EXPECT_EQ(Deck(), (std::vector<int>{c, a}));
  EXPECT_EQ(ChainFrom(air_stack(unit_table(carrier_, mapx), unit_table(carrier_, mapy))).front(), b);
  ClickControl(*Form22->Label1[0]);
  DeleteUnloadedForms();
  EXPECT_FALSE(Form22.Loaded());
}

// The only aircraft launched leaves the deck empty; a click past the last aircraft chooses none, and
// the launch button neither lights nor launches while none is chosen.
TEST_F(HangarDeck, NothingChosenNothingLaunched) {
  const int a = UnitNamed("Meridian Air Group");
  PutOnDeck({a});
  OpenDeck();
  ClickSlot(3);
  EXPECT_EQ(hangar_selected, 0);
  MouseMoveOn(*Form22->Label1[1], 5, 5);
  EXPECT_EQ(Form22->Label1[1]->Tag(), "0") << "the launch button does not light";
  MouseMoveOn(*Form22->Label1[0], 5, 5);
  EXPECT_EQ(Form22->Label1[0]->Tag(), "1") << "the exit button lights";
  MouseMoveOnForm(*Form22, 2, 2);
  EXPECT_EQ(Form22->Label1[0]->Tag(), "0");
  ClickControl(*Form22->Label1[1]);
  EXPECT_EQ(Deck(), (std::vector<int>{a}));
  ClickSlot(1);
  ClickControl(*Form22->Label1[1]);
  EXPECT_TRUE(Deck().empty());
  EXPECT_EQ(hangar_table(1, 1), 0);
}

// A deck of more aircraft than the strip shows gets a scroll bar, and the strip follows it: the
// aircraft past its width can be chosen and launched.
TEST_F(HangarDeck, TheStripFollowsItsScrollBar) {
  std::vector<int> aircraft;
  for (const char* name : {"Meridian Air Group", "Belmark Fighters", "Harrier Squadron", "Estravan Bombers", "Expedition Staff",
                           "Colonel Ilse Marr", "1st Estravan Rifles"})
    aircraft.push_back(UnitNamed(name));
  PutOnDeck({aircraft[0], aircraft[1], aircraft[2], aircraft[3], aircraft[4], aircraft[5], aircraft[6]});
  OpenDeck();
  const int shown = Form22->Picture1->ScaleWidth() / icon_width;
  ASSERT_LT(shown, 7);
  EXPECT_TRUE(Form22->HScroll1->Visible());
  EXPECT_EQ(Form22->HScroll1->Max(), 7 - shown);
  Form22->HScroll1->SetValue(Form22->HScroll1->Max());
  ClickSlot(shown);
  EXPECT_EQ(hangar_selected, aircraft[6]) << "the last aircraft, at the strip's right edge";
  ClickControl(*Form22->Label1[1]);
  EXPECT_EQ(Deck().size(), 6u);
  EXPECT_EQ(unit_table(aircraft[6], status), 0);
  EXPECT_EQ(Form22->HScroll1->Max(), 6 - shown);
}

// The passenger panel opens the deck only for a carrier.
TEST_F(HangarDeck, OnlyACarrierHasADeck) {
  cur_unit = static_cast<int16_t>(UnitNamed("ESS Sabre"));
  Form1->Label6_Click();
  EXPECT_FALSE(Form22.Loaded());
  cur_unit = carrier_;
  Form1->Label6_Click();
  EXPECT_TRUE(Form22.Loaded());
}

// A unit put aboard a rail transport leaves its hex and rides (status -1, not waiting off the map),
// first in the load, the units aboard before it behind it. The validation of the units, which runs at
// every save and end of a side, leaves them aboard whether naval transports stay on the map or not.
TEST(RailBoarding, TheBoardingUnitRidesFirstInTheLoad) {
  const uint8_t kept_naval_transport = Naval_Transport;
  for (uint8_t naval_transport : {0, 1}) {
    SCOPED_TRACE("Naval_Transport " + std::to_string(naval_transport));
    Naval_Transport = naval_transport;
    MakeSmallWorld(4, 4, {{}, {}, {}});
    SetUnitFields(1, {{clss, 15}, {move_mode, 9}, {strength, 10}});
    PlaceUnitInHex(1, 1, 1);
    PlaceUnitInHex(1, 1, 2);
    PlaceUnitInHex(1, 1, 3);
    LoadUnitAboardTransport(1, 2);
    LoadUnitAboardTransport(1, 3);
    ValidateUnits();
    EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().front().prompt;
    EXPECT_EQ(ChainFrom(unit_table(1, trans2)), (std::vector<int>{3, 2}));
    for (int u : {2, 3}) {
      EXPECT_EQ(unit_table(u, status), -1) << u;
      EXPECT_EQ(unit_table(u, carrier), 1) << u;
      EXPECT_EQ(unit_table(u, mounted_on), 1) << u;
      EXPECT_GT(unit_table(u, strength), 0) << u;
    }
    EXPECT_EQ(ChainFrom(ground_stack(1, 1)), (std::vector<int>{1}));
    EraseAllGameTables();
    ResetTestHooks();
  }
  Naval_Transport = kept_naval_transport;
}

}  // namespace
