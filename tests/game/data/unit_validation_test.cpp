#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/movement/mounting.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// A 6 x 6 world: infantry 1 and 2 of side 1 at (2, 2), an enemy 3 of side 2 at (3, 3) with the
// naval transport 4 of side 1 that names it as its load, a fighter 5 over (1, 1).
class UnitValidation : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(6, 6, {{}, {}, {.nation = 2, .side = 2}, {.clss = 17}, {.layer = 1, .clss = 8}});
    NationRecord.side(2) = 2;
    PlaceUnitInHex(2, 2, 1);
    PlaceUnitInHex(2, 2, 2);
    PlaceUnitInHex(3, 3, 3);
    PlaceUnitInHex(3, 3, 4);
    PlaceUnitInHex(1, 1, 5);
    move_mode_uses_fuel.Redim(7);
    move_mode_uses_fuel.Fill(1);
    Naval_Transport = 1;
  }
  void TearDown() override { ResetTestHooks(); }
  static std::string Units() {
    std::string text;
    for (int u = 1; u <= unit_count; ++u)
      for (int f = 0; f < kUnitFieldCount; ++f) text += std::to_string(unit_table(u, f)) + ",";
    return text;
  }
  TempGameFolder folder_;
};

TEST_F(UnitValidation, ASoundGameIsLeftAsItIs) {
  const std::string before = Units();
  ValidateUnits();
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(Units(), before);
}

TEST_F(UnitValidation, PlantedFaultsAreRepaired) {
  // Off the map to the west: moved to column 0 and the stacks rebuilt.
  unit_table(1, UnitField::mapx) = -3;
  // Destroyed but still in its hex.
  unit_table(3, UnitField::strength) = 0;
  // A person's nation makes its side a person's.
  SideRecord.computer(1) = 1;
  ValidateUnits();
  EXPECT_EQ(unit_table(1, UnitField::mapx), 0);
  EXPECT_EQ(ChainFrom(ground_stack(0, 2)), (std::vector<int>{1}));
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), (std::vector<int>{2}));
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{4}));
  EXPECT_EQ(SideRecord.computer(1), 0);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "unit # 1 wrong hex ?");
}

// A unit that names itself as its next unit, in either layer, is cut there and keeps its place; a second
// check finds nothing.
TEST_F(UnitValidation, AUnitLinkedToItselfIsCutAndKept) {
  unit_table(1, UnitField::next_unit) = 1;
  unit_table(5, UnitField::next_unit) = 5;
  ValidateUnits();
  for (int u = 1; u <= unit_count; ++u) EXPECT_EQ(unit_table(u, UnitField::strength), 5) << u;
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)).size(), 2u);
  EXPECT_TRUE(IsUnitInHexStack(1, 0, 2, 2));
  EXPECT_EQ(ChainFrom(air_stack(1, 1)), (std::vector<int>{5}));
  EXPECT_TRUE(ShownBoxes().empty());
  const std::string after = Units();
  ValidateUnits();
  EXPECT_EQ(Units(), after);
}

// A live unit whose layer names no stack takes the layer of its move mode, the air for an aircraft, and
// stands in its hex's stack of that layer; one that stays off the map is given it too, for the day it is
// placed. A destroyed one keeps its layer.
TEST_F(UnitValidation, ALayerThatNamesNoStackTakesTheLayerOfItsMoveMode) {
  struct Case {
    int layer, move_mode, status, strength;
    int layer_after;
  };
  const Case cases[] = {{7, 0, 0, 5, 0}, {-1, 6, 0, 5, 0}, {3, 5, 0, 5, 1}, {2, 5, -2, 5, 1}, {4, 0, 0, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << ", move mode " << c.move_mode << ", status " << c.status);
    SetUp();
    UnlinkUnitFromHex(2);
    SetUnitFields(2, {{UnitField::surface_or_air, c.layer}, {UnitField::move_mode, c.move_mode},
                      {UnitField::status, c.status}, {UnitField::strength, c.strength}});
    ValidateUnits();
    EXPECT_EQ(unit_table(2, UnitField::surface_or_air), c.layer_after);
    const bool on_the_map = c.status == 0 && c.strength > 0;
    EXPECT_EQ(IsUnitInHexStack(2, c.layer_after, 2, 2), on_the_map);
    EXPECT_TRUE(IsUnitInHexStack(1, 0, 2, 2));
  }
}

// In a world game the check at opening holds the loaded window's stacks to its units: a stack that comes
// round is cut, a unit on the window missing from its hex's stack is put back (not lost), and both stacks
// are built again; a unit off the window keeps its world hex and stands in no stack.
TEST_F(UnitValidation, TheWindowOfAWorldGameIsCheckedAtOpeningAndRebuilt) {
  scenario_type = 2;
  UnlinkUnitFromHex(5);
  SetUnitFields(5, {{UnitField::status, -2}, {UnitField::mapx, 50}, {UnitField::mapy, 40}});
  unit_table(3, UnitField::next_unit) = 4;  // (3, 3): 4, 3, 4, ...
  UnlinkUnitFromHex(1);                      // (2, 2): 2 only
  ValidateUnits();
  EXPECT_TRUE(ShownBoxes().empty()) << "the full check does nothing in a world game";
  ValidateWindowStacks();
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), (std::vector<int>{2, 1}));
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{4, 3}));
  for (int u = 1; u <= 4; ++u) EXPECT_EQ(unit_table(u, UnitField::strength), 5) << u;
  EXPECT_EQ(unit_table(5, UnitField::mapx), 50);
  EXPECT_EQ(unit_table(5, UnitField::status), -2);
  EXPECT_TRUE(ChainFrom(air_stack(1, 1)).empty());
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Unit # 1 (2,2 )\rpossible error !");
}

// Past the first four findings the check only counts them, and tells how many in one box at its end: none
// after four, one after five. Each finding here is an aircraft on the map missing from its hex's stack,
// each in a hex of its own.
TEST_F(UnitValidation, FindingsPastTheFirstFourAreToldInOneBox) {
  struct Case {
    int findings;
    const char* last_box;  // after the first four
  };
  for (const Case c : {Case{4, nullptr}, {5, "And 1 more findings like these."}, {7, "And 3 more findings like these."}}) {
    SCOPED_TRACE(c.findings);
    ResetTestHooks();
    MakeSmallWorld(8, 6, std::vector<WorldUnit>(static_cast<size_t>(c.findings), WorldUnit{.layer = 1, .clss = 8}));
    for (int u = 1; u <= unit_count; ++u)
      SetUnitFields(u, {{UnitField::status, 0}, {UnitField::mapx, u - 1}, {UnitField::mapy, 1}, {UnitField::move_mode, 5}});
    ValidateUnits();
    ASSERT_EQ(ShownBoxes().size(), c.last_box ? 5u : 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_NE(ShownBoxes()[k].prompt.find("possible error !"), std::string::npos) << k;
    if (c.last_box) {
      EXPECT_EQ(ShownBoxes()[4].prompt, c.last_box);
    }
    for (int u = 1; u <= unit_count; ++u) EXPECT_TRUE(IsUnitInHexStack(u, 1, u - 1, 1)) << "the stacks rebuilt: " << u;
  }
}

// A naval transport whose load stands on the map loses the link, not the units of the load's hex.
TEST_F(UnitValidation, AStaleTransportLinkIsCutAndNothingElseIsLost) {
  Naval_Transport = 0;
  unit_table(4, UnitField::trans2) = 1;
  ValidateUnits();
  EXPECT_EQ(unit_table(4, UnitField::trans2), 0);
  EXPECT_EQ(unit_table(1, UnitField::carrier), 0);
  for (int u : {1, 2, 3, 4}) EXPECT_GT(unit_table(u, UnitField::strength), 0) << u;
}

// With the naval transports pooled, a load link that its two ends do not agree on loses its stale end
// and no unit: a naval transport that names as its load a unit aboard another transport, which names
// that unit as its cargo in turn, keeps standing, empty, and the unit stays aboard the other; a naval
// transport marked as carried by another whose load is not it stands in its hex again with its own
// cargo (or, still to arrive, waits off the map as a reinforcement), and the other keeps its load.
// Whichever of the two is numbered first; one box each, naming the units; a second check finds nothing.
TEST_F(UnitValidation, AStaleNavalTransportLinkIsDroppedAndNoUnitIsLost) {
  struct Case {
    const char* what;
    bool load_aboard_another;  // else: a transport marked as carried by one that does not carry it
    int stale, other;          // the transport whose link is stale, and the other transport
    bool arrived;
    const char* box;
    bool carried_by_none = false;  // the stale transport's carrier names no unit at all
  };
  const Case cases[] = {
      {"a load aboard another transport", true, 1, 2, true,
       "Unit # 1 (3,3 )\rnamed unit # 3 as its load, but unit # 3 is aboard unit # 2: it stays there, and unit # 1 carries nothing."},
      {"a load aboard another transport numbered first", true, 2, 1, true,
       "Unit # 2 (3,3 )\rnamed unit # 3 as its load, but unit # 3 is aboard unit # 1: it stays there, and unit # 2 carries nothing."},
      {"a transport carried by one that carries another", false, 2, 1, true,
       "Unit # 2 (3,3 )\rwas marked as carried by unit # 1, which does not carry it: it stands in its hex again."},
      {"a transport numbered first, carried by one that carries another", false, 1, 2, true,
       "Unit # 1 (3,3 )\rwas marked as carried by unit # 2, which does not carry it: it stands in its hex again."},
      {"a transport still to arrive, carried by one that carries another", false, 2, 1, false,
       "Unit # 2 (3,3 )\rwas marked as carried by unit # 1, which does not carry it: it arrives in its turn like any reinforcement."},
      {"a transport marked as carried by no unit", false, 2, 1, true,
       "Unit # 2 (3,3 )\rwas marked as carried, but nothing carries it: it stands in its hex again.", true},
  };
  constexpr int kOthersCargo = 3, kStalesCargo = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetTestHooks();
    MakeSmallWorld(6, 6, {{.clss = 17}, {.clss = 17}, {}, {}});
    move_mode_uses_fuel.Redim(7);
    move_mode_uses_fuel.Fill(1);
    Naval_Transport = 0;
    turn = 1;
    for (int u = 1; u <= unit_count; ++u) SetUnitFields(u, {{UnitField::mapx, 3}, {UnitField::mapy, 3}});
    // The other transport and its cargo, linked both ways.
    PlaceUnitInHex(3, 3, static_cast<int16_t>(c.other));
    SetUnitFields(c.other, {{UnitField::trans1, kOthersCargo}, {UnitField::trans2, kOthersCargo}});
    SetUnitFields(kOthersCargo, {{UnitField::status, -1}, {UnitField::carrier, c.other}});
    if (c.load_aboard_another) {
      PlaceUnitInHex(3, 3, static_cast<int16_t>(c.stale));
      SetUnitFields(c.stale, {{UnitField::trans1, kOthersCargo}, {UnitField::trans2, kOthersCargo}});
    } else {
      SetUnitFields(c.stale, {{UnitField::status, -1}, {UnitField::carrier, c.carried_by_none ? 0 : c.other}, {UnitField::trans1, kStalesCargo},
                              {UnitField::trans2, kStalesCargo}, {UnitField::EnterTurn, c.arrived ? 1 : 3}});
      SetUnitFields(kStalesCargo, {{UnitField::status, -1}, {UnitField::carrier, c.stale}});
    }

    ValidateUnits();
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, c.box);
    for (int u = 1; u <= 3; ++u) EXPECT_EQ(unit_table(u, UnitField::strength), 5) << "unit " << u << " kept";
    // The other transport keeps its cargo, which stays aboard it.
    EXPECT_EQ(unit_table(c.other, UnitField::trans1), kOthersCargo);
    EXPECT_EQ(unit_table(c.other, UnitField::trans2), kOthersCargo);
    EXPECT_EQ(unit_table(kOthersCargo, UnitField::carrier), c.other);
    EXPECT_EQ(unit_table(kOthersCargo, UnitField::status), -1);
    if (c.load_aboard_another) {
      EXPECT_EQ(unit_table(c.stale, UnitField::trans1), 0);
      EXPECT_EQ(unit_table(c.stale, UnitField::trans2), 0);
      EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{c.stale, c.other}));
    } else {
      EXPECT_EQ(unit_table(c.stale, UnitField::carrier), 0);
      EXPECT_EQ(unit_table(c.stale, UnitField::status), c.arrived ? 0 : -2);
      EXPECT_EQ(IsUnitInHexStack(c.stale, 0, 3, 3), c.arrived);
      EXPECT_TRUE(IsUnitInHexStack(c.other, 0, 3, 3));
      // Its own cargo stays aboard it.
      EXPECT_EQ(unit_table(kStalesCargo, UnitField::strength), 5);
      EXPECT_EQ(unit_table(kStalesCargo, UnitField::carrier), c.stale);
      EXPECT_EQ(unit_table(kStalesCargo, UnitField::status), -1);
      EXPECT_EQ(unit_table(c.stale, UnitField::trans2), kStalesCargo);
    }
    ResetTestHooks();
    ValidateUnits();
    EXPECT_TRUE(ShownBoxes().empty()) << "told once: " << ShownBoxes().front().prompt;
  }
}

// Under the pooled naval transports a load whose carrier names a transport that does not name it as its
// cargo goes aboard the transport whose load it is, told in one box that names the three units; the load
// and both transports are kept, and a second check finds nothing. A unit whose transport does not name it
// as its cargo is only told, in words.
TEST_F(UnitValidation, APooledLoadNamedAboardAnotherTransportIsToldInWords) {
  MakeSmallWorld(6, 6, {{.clss = 17}, {.clss = 17}, {}});
  move_mode_uses_fuel.Redim(7);
  move_mode_uses_fuel.Fill(1);
  Naval_Transport = 0;
  turn = 1;
  for (int u = 1; u <= unit_count; ++u) SetUnitFields(u, {{UnitField::mapx, 3}, {UnitField::mapy, 3}});
  PlaceUnitInHex(3, 3, 1);
  PlaceUnitInHex(3, 3, 2);
  // Transport 1's load is unit 3, which names transport 2 as its carrier; transport 2 carries nothing.
  SetUnitFields(1, {{UnitField::trans1, 3}, {UnitField::trans2, 3}});
  SetUnitFields(3, {{UnitField::status, -1}, {UnitField::carrier, 2}});
  ValidateUnits();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt,
            "Unit # 3 (3,3 )\rwas named aboard unit # 2, which does not carry it: it is aboard unit # 1, which does.");
  EXPECT_EQ(unit_table(3, UnitField::carrier), 1);
  EXPECT_EQ(unit_table(3, UnitField::status), -1);
  for (int u = 1; u <= 3; ++u) EXPECT_EQ(unit_table(u, UnitField::strength), 5) << "unit " << u << " kept";
  ResetTestHooks();
  ValidateUnits();
  EXPECT_TRUE(ShownBoxes().empty()) << "told once: " << ShownBoxes().front().prompt;

  // Transport 1 no longer names unit 3 as its cargo.
  ResetTestHooks();
  SetUnitFields(1, {{UnitField::trans1, 0}});
  ValidateUnits();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Unit # 3 (3,3 )\rnames unit # 1 as its transport, which does not name it as its cargo.");
}

// With the naval transports kept on the map, a unit riding a ground vehicle is carried by the vehicle's
// links, not by `carrier`: a rifle company on its truck, a rider on its horses and one on a tank keep
// their strength and raise no box. A unit marked as carried that nothing carries (its `carrier` naming no
// unit, or itself, or a transport that does not name it) stands in its hex, alive, in one box that says
// so; in its hex's stack or not, in battles and in world games.
TEST_F(UnitValidation, RidersOfGroundVehiclesAreCarriedByTheirVehicles) {
  constexpr int kRifles = 1, kTruck = 2, kHorses = 3, kLancers = 4, kTank = 5, kTankRider = 6, kAdrift = 7;
  struct Case {
    int carrier;
    bool linked;  // left at the head of its hex's stack
    int world;    // scenario_type 2
  };
  for (const Case c : {Case{0, false, 0}, {kAdrift, false, 0}, {99, false, 0}, {kTank, false, 0}, {0, true, 0},
                       {kAdrift, true, 2}, {kAdrift, false, 2}}) {
    SCOPED_TRACE(testing::Message() << "carrier " << c.carrier << (c.linked ? ", linked" : "") << (c.world ? ", world" : ""));
    ResetTestHooks();
    MakeSmallWorld(6, 6, {{}, {.strength = 10, .clss = 15}, {.strength = 8, .clss = 15}, {}, {.strength = 8, .clss = 1}, {}, {}});
    move_mode_uses_fuel.Redim(7);
    move_mode_uses_fuel.Fill(1);
    turn = 1;
    for (int u = 1; u <= unit_count; ++u) PlaceUnitInHex(static_cast<int16_t>(u <= kTruck ? 2 : u <= kLancers ? 4 : 1), 1, static_cast<int16_t>(u));
    unit_equipment(16, kHorses) = 3;
    unit_equipment(25, kHorses) = 1501;
    unit_equipment(41, kLancers) = 77;
    MountDismount(kRifles);
    MountDismount(kLancers);
    ASSERT_EQ(unit_table(kRifles, UnitField::mounted_on), kTruck);
    ASSERT_EQ(unit_table(kLancers, UnitField::mounted_on), kHorses);
    // The stack panel's "Mount / Attach to this vehicle ?" links a tank's rider from the tank alone.
    unit_table(kTankRider, UnitField::status) = -1;
    UnlinkUnitFromHex(kTankRider);
    unit_table(kTank, UnitField::trans1) = kTankRider;
    unit_table(kAdrift, UnitField::status) = -1;
    unit_table(kAdrift, UnitField::carrier) = static_cast<int16_t>(c.carrier);
    if (!c.linked) UnlinkUnitFromHex(kAdrift);
    scenario_type = static_cast<int16_t>(c.world);

    ValidateUnits();
    ValidateWindowStacks();
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, "Unit # 7 (1,1 )\rwas marked as carried, but nothing carries it: it stands in its hex again.");
    for (int rider : {kRifles, kLancers, kTankRider}) {
      EXPECT_EQ(unit_table(rider, UnitField::strength), 5) << rider;
      EXPECT_EQ(unit_table(rider, UnitField::status), -1) << rider;
    }
    EXPECT_EQ(unit_table(kAdrift, UnitField::strength), 5);
    EXPECT_EQ(unit_table(kAdrift, UnitField::status), 0);
    EXPECT_EQ(ChainFrom(ground_stack(1, 1)), (std::vector<int>{kAdrift, kTank}));
    ResetTestHooks();
    ValidateUnits();
    ValidateWindowStacks();
    EXPECT_TRUE(ShownBoxes().empty()) << "told once";
  }
}

// A hex's stack that runs into a vehicle's load (a unit's next unit is a rider, as a damaged file leaves
// it) is cut before the rider, whatever hex or layer the stack is of: the load's own links stay, so the
// truck keeps both its riders, the second of which a move left with another hex in its record. One box
// names the rider and its truck; a second check finds nothing.
TEST_F(UnitValidation, AStackRunningIntoALoadIsCutBeforeItAndTheLoadKeptWhole) {
  constexpr int kTruck = 6, kFirstRider = 7, kSecondRider = 8;
  struct Case {
    const char* what;
    int layer, x, y;
    int world;
  };
  for (const Case c : {Case{"its own hex's ground stack", 0, 4, 4, 0}, {"another hex's ground stack", 0, 2, 2, 0},
                       {"another hex's air stack", 1, 1, 1, 0},
                       {"another hex's ground stack, in a world game", 0, 2, 2, 2}}) {
    SCOPED_TRACE(c.what);
    ResetTestHooks();
    MakeSmallWorld(6, 6, {{}, {}, {.nation = 2, .side = 2}, {.clss = 17}, {.layer = 1, .clss = 8},
                          {.strength = 10, .clss = 15}, {.strength = 3}, {.strength = 3}});
    NationRecord.side(2) = 2;
    move_mode_uses_fuel.Redim(7);
    move_mode_uses_fuel.Fill(1);
    Naval_Transport = 1;
    turn = 1;
    for (const auto& [u, x, y] : {std::tuple{1, 2, 2}, {2, 2, 2}, {3, 3, 3}, {4, 3, 3}, {5, 1, 1}, {8, 4, 4}, {7, 4, 4}, {6, 4, 4}})
      PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
    MountDismount(kSecondRider);
    MountDismount(kFirstRider);
    ASSERT_EQ(ChainFrom(unit_table(kTruck, UnitField::trans2)), (std::vector<int>{kFirstRider, kSecondRider}));
    SetUnitFields(kSecondRider, {{UnitField::mapx, 5}, {UnitField::mapy, 0}});
    // The last unit of the chain named runs on into the load.
    std::vector<int> chain = ChainFrom((c.layer == 0 ? ground_stack.Table() : air_stack)(c.x, c.y));
    ASSERT_FALSE(chain.empty());
    unit_table(chain.back(), UnitField::next_unit) = kFirstRider;
    scenario_type = static_cast<int16_t>(c.world);

    ValidateUnits();
    ValidateWindowStacks();
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, "Unit # 7 (4,4 )\ris carried by unit # 6, yet the stack of hex (" + std::to_string(c.x) +
                                          "," + std::to_string(c.y) + ") led to it: it stays aboard.");
    EXPECT_EQ(ChainFrom(unit_table(kTruck, UnitField::trans2)), (std::vector<int>{kFirstRider, kSecondRider}));
    EXPECT_EQ(ChainFrom((c.layer == 0 ? ground_stack.Table() : air_stack)(c.x, c.y)), chain);
    for (int u = 1; u <= unit_count; ++u) EXPECT_GT(unit_table(u, UnitField::strength), 0) << u;
    for (int rider : {kFirstRider, kSecondRider}) EXPECT_EQ(unit_table(rider, UnitField::status), -1) << rider;
    ResetTestHooks();
    ValidateUnits();
    ValidateWindowStacks();
    EXPECT_TRUE(ShownBoxes().empty()) << "told once";
  }
}

// A unit in the stack of the other layer is told in that layer's words, once, and put back in its own:
// a ground unit in the air stack stands on the air map, an aircraft in the ground stack is an air unit on
// the ground map. A unit whose layer names no stack is told once too, and takes its move mode's layer.
TEST_F(UnitValidation, AUnitInTheOtherLayersStackIsToldInThatLayersWords) {
  struct Case {
    int unit, from_layer, to_layer, layer_before;
    const char* box;
  };
  for (const int world : {0, 2})
  for (const Case c : {Case{1, 0, 1, 0, "Unit # 1 (2,2 )\rSurface unit on air map !"},
                       {5, 1, 0, 1, "Unit # 5 (1,1 )\r air unit on ground map!"},
                       {1, 0, 0, 5, "Unit # 1 (2,2 )\r air unit on ground map!"}}) {
    SCOPED_TRACE(testing::Message() << c.box << (world ? " (world)" : ""));
    SetUp();
    scenario_type = static_cast<int16_t>(world);
    const int x = unit_table(c.unit, UnitField::mapx), y = unit_table(c.unit, UnitField::mapy);
    UnlinkUnitFromHex(static_cast<int16_t>(c.unit));
    int16_t& head = c.to_layer == 0 ? ground_stack.Cell(x, y) : air_stack(x, y);
    unit_table(c.unit, UnitField::next_unit) = head;
    head = static_cast<int16_t>(c.unit);
    unit_table(c.unit, UnitField::surface_or_air) = static_cast<int16_t>(c.layer_before);
    ValidateUnits();
    ValidateWindowStacks();
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, c.box);
    EXPECT_EQ(unit_table(c.unit, UnitField::surface_or_air), c.from_layer);
    EXPECT_TRUE(IsUnitInHexStack(c.unit, c.from_layer, x, y));
    EXPECT_FALSE(IsUnitInHexStack(c.unit, 1 - c.from_layer, x, y));
  }
}

// Units at the map's first hex, (0, 0), in both layers, stand in their stacks like any other: a sound
// game there brings no box and is left as it is, in battles and in world games.
TEST_F(UnitValidation, UnitsAtTheFirstHexStandInTheirStacks) {
  for (const int world : {0, 2}) {
    SCOPED_TRACE(world);
    SetUp();
    for (int u : {1, 5}) {
      UnlinkUnitFromHex(static_cast<int16_t>(u));
      PlaceUnitInHex(0, 0, static_cast<int16_t>(u));
    }
    scenario_type = static_cast<int16_t>(world);
    const std::string before = Units();
    ValidateUnits();
    ValidateWindowStacks();
    EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().front().prompt;
    EXPECT_EQ(Units(), before);
  }
}

// One damaged link brings one box: a head linked to itself leaves the three units behind it in no stack,
// and the one box names them all as put back; a unit waiting off the map linked at the head is told, and
// the units cut off with it are named in its box.
TEST_F(UnitValidation, OneDamagedLinkBringsOneBoxNamingTheUnitsItLeftOut) {
  struct Case {
    bool waiting_at_head;
    const char* box;
  };
  for (const Case c : {Case{false, "Unit # 3 (4,4 )\rpossible error !\rAlso put back in the stack of their hex: units # 4 and 5."},
                       {true, "Unit # 6 (4,4 )\ris not on the map !\rAlso put back in the stack of their hex: units # 2, 3, 4 and 5."}}) {
    SCOPED_TRACE(c.box);
    ResetTestHooks();
    MakeSmallWorld(6, 6, std::vector<WorldUnit>(6));
    turn = 1;
    for (int u = 5; u >= 1; --u) PlaceUnitInHex(4, 4, static_cast<int16_t>(u));  // 1, 2, 3, 4, 5
    if (c.waiting_at_head) {
      SetUnitFields(6, {{UnitField::status, -2}, {UnitField::mapx, 4}, {UnitField::mapy, 4}});
      unit_table(6, UnitField::next_unit) = unit_table(1, UnitField::next_unit);
      unit_table(1, UnitField::next_unit) = 6;
    } else {
      unit_table(2, UnitField::next_unit) = 2;
    }
    ValidateUnits();
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, c.box);
    EXPECT_EQ(ChainFrom(ground_stack(4, 4)).size(), 5u);
    ResetTestHooks();
    ValidateUnits();
    EXPECT_TRUE(ShownBoxes().empty()) << "told once";
  }
}

// A live unit on the map whose hex lies past the map's edge is moved to the edge and put in its stack,
// told once: in battles, and on a world game's loaded window.
TEST_F(UnitValidation, AUnitPastTheMapsEdgeIsMovedOntoItOnce) {
  for (const int world : {0, 2}) {
    SCOPED_TRACE(world);
    SetUp();
    UnlinkUnitFromHex(1);
    unit_table(1, UnitField::mapx) = 9;
    scenario_type = static_cast<int16_t>(world);
    ValidateUnits();
    ValidateWindowStacks();
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, "Unit # 1 (9,2 )\rstood off the map: it is moved to the map's edge.");
    EXPECT_TRUE(IsUnitInHexStack(1, 0, 5, 2));
    ResetTestHooks();
    ValidateUnits();
    ValidateWindowStacks();
    EXPECT_TRUE(ShownBoxes().empty()) << "told once";
  }
}

// Whatever the length of a hex's stack, its live units count as standing in it and a destroyed unit
// still linked there is taken out, the others kept in their order: stacks of a few units, and ones
// longer than the check walks for each unit it asks about.
TEST_F(UnitValidation, StacksOfEveryLengthKeepTheirUnitsAndLoseTheirDestroyedOnes) {
  for (const int units : {2, 15, 16, 17, 60}) {
    for (const bool destroyed_at_end : {false, true}) {
      SCOPED_TRACE(testing::Message() << units << " units, the destroyed one at the chain's " << (destroyed_at_end ? "end" : "head"));
      ResetTestHooks();
      MakeSmallWorld(6, 6, std::vector<WorldUnit>(static_cast<size_t>(units)));
      for (int u = 1; u <= units; ++u) PlaceUnitInHex(4, 4, static_cast<int16_t>(u));
      const std::string before = Units();
      ValidateUnits();
      EXPECT_TRUE(ShownBoxes().empty());
      EXPECT_EQ(Units(), before);

      // The chain runs from the last unit placed to the first.
      const int destroyed = destroyed_at_end ? 1 : units;
      unit_table(destroyed, UnitField::strength) = 0;
      ValidateUnits();
      std::vector<int> kept;
      for (int u = units; u >= 1; --u)
        if (u != destroyed) kept.push_back(u);
      EXPECT_EQ(ChainFrom(ground_stack(4, 4)), kept);
      EXPECT_TRUE(ShownBoxes().empty());
    }
  }
}

}  // namespace
