/*
 * Checks how aircraft land on carrier decks, take off again and go down with a lost carrier, using
 * small worlds built in the shared global tables. A deck is a row of hangar_table: column 0 names
 * the carrier, column 1 heads the chain of aircraft aboard, and cell (0, 0) keeps the highest row
 * taken. Carriers are listed with AddCarrierToList before aircraft land, since a unit without a
 * row has no room. The last test reaches the landing through ResupplyFromCarrierInHex and its
 * question window instead of calling it directly.
 */
#include <gtest/gtest.h>

#include "game/data/carrier_lists.h"
#include "game/data/game_state.h"
#include "game/data/equipment_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/move_state.h"
#include "game/dialogs/confirmation_window.h"
#include "game/turns/carrier_resupply.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/game_world.h"

namespace {

// Carrier 1 (deck 10) of side 1 at (2, 2), a carrier 2 of side 2 at (4, 4) (deck 6), and aircraft 3 to
// 7 of strengths 4, 5, 2, 1 and 0 in the air over (1, 1).
class CarrierDecks : public testing::Test {
 protected:
  void SetUp() override {
    MakeSmallWorld(6, 6, {{.strength = 3, .clss = 14}, {.strength = 3, .side = 2, .clss = 14},
                          {.layer = 1, .strength = 4, .clss = 8}, {.layer = 1, .strength = 5, .clss = 8},
                          {.layer = 1, .strength = 2, .clss = 8}, {.layer = 1, .strength = 1, .clss = 8},
                          {.layer = 1, .strength = 0, .clss = 8}});
    PlaceUnitInHex(2, 2, 1);
    PlaceUnitInHex(4, 4, 2);
    for (int16_t a = 3; a <= 7; ++a) {
      PlaceUnitInHex(1, 1, a);
      // Fuel starts well below the maximum, so a landing that fills the tanks (3 to 20) can be
      // told from a refusal that leaves them alone.
      SetUnitFields(a, {{UnitField::max_fuel, 20}, {UnitField::max_ammo, 8}, {UnitField::fuel, 3}});
    }
    hangar_table.Erase();
    equipment_record.Redim(75);
    // This slot gives the deck size at the moment a carrier is listed, so it is set before each
    // call. Carrier 1 keeps its 10 although the slot reads 6 by the time aircraft land.
    equipment_record(41) = 10;
    AddCarrierToList(1);
    equipment_record(41) = 6;
    AddCarrierToList(2);
  }
  void TearDown() override { hangar_table.Erase(); }
  static int Free(int16_t c) {
    int16_t capacity = 0, used = 0, free = 0;
    GetFlightDeckLoad(c, capacity, used, free);
    return free;
  }
};

TEST_F(CarrierDecks, ADeckTakesAircraftWithinItsCapacity) {
  LandAircraftOnCarrier(3, 1);
  LandAircraftOnCarrier(4, 1);
  EXPECT_EQ(Free(1), 1);
  LandAircraftOnCarrier(5, 1);
  EXPECT_EQ(unit_table(5, UnitField::status), 0) << "strength 2 does not fit in 1";
  EXPECT_EQ(unit_table(5, UnitField::fuel), 3) << "a refused aircraft with fuel keeps it";
  LandAircraftOnCarrier(6, 1);
  // Strengths 4 + 5 + 1 fill the deck of 10 exactly. Aircraft 7 has strength 0, so it still fits
  // when no room is left.
  LandAircraftOnCarrier(7, 1);
  EXPECT_EQ(Free(1), 0);
  EXPECT_EQ(ChainFrom(hangar_table(1, 1)), (std::vector<int>{7, 6, 4, 3})) << "the last landed first";
  EXPECT_EQ(unit_table(3, UnitField::fuel), 20);
  EXPECT_EQ(unit_table(3, UnitField::ammo), 8);
  EXPECT_EQ(unit_table(3, UnitField::carrier), 1);
  EXPECT_EQ(unit_table(3, UnitField::trans1), 1);
  EXPECT_EQ(unit_table(3, UnitField::moved), 1);
  EXPECT_EQ(ChainFrom(air_stack(1, 1)), (std::vector<int>{5}));
  EXPECT_EQ(no_undo, 1);
  unit_table(5, UnitField::fuel) = 0;
  LandAircraftOnCarrier(5, 1);
  EXPECT_EQ(unit_table(5, UnitField::fuel), 1) << "a refused aircraft without fuel gets a point";
  EXPECT_EQ(Free(9), 0) << "a unit without a row has no room";
}

// Landing 3, 4, 6 leaves the deck chain as 6, 4, 3, and the release turns that order round in the
// air stack over the carrier's hex. Aircraft 5 fits on carrier 2, whose deck of 6 takes its
// strength of 5.
TEST_F(CarrierDecks, TheSideToMoveGetsItsAircraftBackFirstLandedOnTop) {
  for (int16_t a : {3, 4, 6}) LandAircraftOnCarrier(a, 1);
  LandAircraftOnCarrier(5, 2);
  current_side = 1;
  ReleaseCarrierDeckAircraft();
  EXPECT_EQ(ChainFrom(air_stack(2, 2)), (std::vector<int>{3, 4, 6}));
  EXPECT_EQ(hangar_table(1, 1), 0);
  EXPECT_EQ(unit_table(3, UnitField::carrier), 0);
  EXPECT_EQ(unit_table(3, UnitField::status), 0);
  EXPECT_EQ(hangar_table(2, 1), 5) << "side 2's deck waits for its own turn";
}

TEST_F(CarrierDecks, ALostCarriersRowIsTakenByTheNextCarrier) {
  MakeSmallWorld(6, 6, {{.strength = 3, .clss = 14}, {.strength = 3, .clss = 14}, {.strength = 3, .clss = 14},
                        {.layer = 1, .strength = 2, .clss = 8}, {.strength = 3, .clss = 14}});
  hangar_table.Erase();
  for (int16_t c = 1; c <= 3; ++c) AddCarrierToList(c);
  PlaceUnitInHex(1, 1, 4);
  LandAircraftOnCarrier(4, 2);
  RemoveCarrierFromList(2);
  EXPECT_EQ(unit_table(4, UnitField::strength), 0) << "the deck goes down with the ship";
  // The count in (0, 0) does not drop when a carrier goes: row 2 is emptied in place and rows 1
  // and 3 stay where they are, so row numbers remain valid.
  EXPECT_EQ(hangar_table(0, 0), 3);
  EXPECT_EQ(hangar_table(2, 0), 0);
  AddCarrierToList(5);
  EXPECT_EQ(hangar_table(2, 0), 5);
  EXPECT_EQ(hangar_table(0, 0), 3);
  current_nation = 1;
  unit_table(3, UnitField::strength) = 0;
  ListFriendlyCarriers();
  EXPECT_EQ(friendly_carriers(0), 3);
  // Carrier 5 stands third here but holds hangar row 2, so a position in this list is not a hangar
  // row.
  EXPECT_EQ(friendly_carriers(3), 5);
  // The list follows the alliance matrix even for a nation's entry with itself; clearing that one
  // cell empties it.
  alliance_matrix(1, 1) = 0;
  ListFriendlyCarriers();
  EXPECT_EQ(friendly_carriers(0), 0);
}

// An aircraft put down over its own carrier is offered the deck: the computer lands at once, a person is
// asked "Land on Aircraft Carrier ?" and lands on yes; an enemy carrier or a deck too full asks nothing.
TEST(CarrierLanding, AnAircraftOverItsCarrierIsOfferedTheDeck) {
  struct Case {
    const char* what;
    int16_t side, strength, busy;
    bool offered, yes, lands;
  };
  const Case cases[] = {
      {"computer", 1, 4, 1, false, false, true},
      {"person says yes", 1, 4, 0, true, true, true},
      {"person says no", 1, 4, 0, true, false, false},
      {"deck too small", 1, 11, 0, false, false, false},
      {"enemy carrier", 2, 4, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSmallWorld(6, 6, {{.strength = 3, .clss = 14}, {.layer = 1, .strength = c.strength, .side = c.side, .clss = 9}});
    PlaceUnitInHex(2, 2, 1);
    PlaceUnitInHex(2, 2, 2);
    hangar_table.Erase();
    equipment_record.Redim(75);
    equipment_record(41) = 10;
    AddCarrierToList(1);
    cur_unit = 2;
    computer_busy = c.busy;
    dialog_kind = 0;  // no question open, whatever an earlier test left
    std::string asked;
    // The window is modal and is answered inside the call below, so the handler has to be in place
    // first. If no question comes up, the text stays empty.
    OnModalShown([&](Form& form) {
      auto& window = dynamic_cast<ConfirmationWindow&>(form);
      asked = window.Label1->Caption();
      Label& button = c.yes ? *window.Label3 : *window.Label2;
      MouseDownOn(button, vbLeftButton, 4, 4);
      MouseUpOn(button, vbLeftButton, 4, 4);
    });
    ResupplyFromCarrierInHex(2);
    // The handler refers to this round's local variables, so it is taken away before they go out
    // of scope.
    OnModalShown(nullptr);
    DeleteUnloadedForms();
    EXPECT_EQ(asked, c.offered ? "Land on Aircraft Carrier ?" : "");
    EXPECT_EQ(unit_table(2, UnitField::status), c.lands ? -1 : 0);
    EXPECT_EQ(unit_table(2, UnitField::carrier), c.lands ? 1 : 0);
    EXPECT_EQ(dialog_kind, 0);
    computer_busy = 0;
    cur_unit = 0;
    no_undo = 0;  // a landing cannot be undone; the next test's moves can
    hangar_table.Erase();
  }
  ClearGameState();
}

}  // namespace
