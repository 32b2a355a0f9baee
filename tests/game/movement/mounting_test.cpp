// Mounting and unloading on a small world with an equipment set of the test's own: which vehicle a
// unit takes, what riding and setting down change, and new units copied from riding or carrying ones.

#include "game/movement/mounting.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/turns/game_date.h"
#include "tests/support/purchase_world.h"

namespace {

enum Record : int { kAverages, kRifles, kTruck, kTank, kHorses, kLeader };

// Equipment words of the riders and vehicles.
constexpr int kTargetType = 9, kMoveMode = 16, kIcon = 23, kAnimation = 25, kPortage = 36, kWeight = 37,
              kMountedIcon = 41;
constexpr int kHorsesIcon = 40, kLancersIcon = 77;

int16_t& F(int u, int field) { return unit_table(u, field); }

class Mounting : public PurchaseWorld {
 protected:
  void SetUp() override {
    PurchaseWorld::SetUp();
    WriteEquipment({{"Averages", {}},
                    Equipment("Rifles", 0, 12),
                    Equipment("Truck", 15, 25, 1, 1940, {{Eq::move_mode, 1}, {Eq::move_rate, 8}}),
                    Equipment("Tank", 1, 100, 1, 1940, {{Eq::move_mode, 0}, {Eq::move_rate, 6}}),
                    Equipment("Draft Horses", 15, 20, 1, 1940, {{Eq::move_mode, 3}, {kIcon, kHorsesIcon}, {kAnimation, 1501}}),
                    Equipment("Leader", 20, 80)});
    Keep(year, 1941);
  }

  // Units of nation 1 in hex (3, 3): each (class, strength, equipment record), unit 1 first.
  void Units(const std::vector<std::array<int, 3>>& units) {
    std::vector<WorldUnit> world;
    for (const auto& u : units) world.push_back({0, static_cast<int16_t>(u[1]), 1, 1, static_cast<int16_t>(u[0])});
    MakeWorld(world);
    for (int u = 1; u <= unit_count; ++u) {
      const int record = units[static_cast<size_t>(u - 1)][2];
      F(u, UnitField::uRec) = static_cast<int16_t>(record);
      F(u, UnitField::move_rate) = 8;
      SetEquipmentWords(u, {{kMoveMode, record == kRifles || record == kHorses ? 3 : 1}});
      if (record == kHorses) SetEquipmentWords(u, {{kIcon, kHorsesIcon}, {kAnimation, 1501}});
      if (record == kTank) SetEquipmentWords(u, {{kTargetType, 1}, {kMoveMode, 0}});
    }
    for (int u = unit_count; u >= 1; --u) PlaceUnitInHex(3, 3, static_cast<int16_t>(u));
  }
  static int Transport(int u) {
    int16_t t = 0;
    FindTransportToMount(static_cast<int16_t>(u), t);
    return t;
  }
};

// The vehicle chosen, by room, date, leaders and the unit's own vehicle.
TEST_F(Mounting, TheVehicleChosen) {
  struct Case {
    std::string name;
    std::vector<std::array<int, 3>> units;  // unit 1 the one that mounts
    std::function<void()> before;
    int transport;
  };
  const std::vector<Case> cases = {
      {"an empty truck with room", {{0, 6, kRifles}, {15, 10, kTruck}}, [] {}, 2},
      {"a truck without room for the second rider",
       {{0, 5, kRifles}, {15, 10, kTruck}, {0, 6, kRifles}}, [] { MountDismount(3); }, 0},
      {"another truck with room takes the second rider",
       {{0, 5, kRifles}, {15, 10, kTruck}, {0, 6, kRifles}, {15, 10, kTruck}}, [] { MountDismount(3); }, 4},
      {"the unit's own truck comes first", {{0, 2, kRifles}, {15, 10, kTruck}, {15, 10, kTruck}},
       [] { F(3, UnitField::cmdr) = 1; }, 3},
      {"the unit's own truck waiting to arrive is not taken", {{0, 2, kRifles}, {15, 10, kTruck}},
       [] {
         F(2, UnitField::cmdr) = 1;
         UnlinkUnitFromHex(2);
         F(2, UnitField::status) = -2;
       },
       0},
      {"nor its own truck carried aboard a ship in the hex", {{0, 2, kRifles}, {15, 10, kTruck}, {17, 12, kTruck}},
       [] {
         F(2, UnitField::cmdr) = 1;
         UnlinkUnitFromHex(2);
         F(2, UnitField::status) = -2;
         F(2, UnitField::carrier) = 3;
         F(3, UnitField::trans2) = 2;
       },
       0},
      {"a lone truck never mounts itself", {{15, 10, kTruck}}, [] {}, 0},
      {"a truck does not take itself when another has room", {{15, 4, kTruck}, {15, 10, kTruck}}, [] {}, 2},
      {"infantry takes no tank before 1943", {{0, 6, kRifles}, {1, 3, kTank}}, [] {}, 0},
      {"from 1943 an empty tank is taken, weaker or not", {{0, 6, kRifles}, {1, 3, kTank}},
       [] { year = 1943; }, 2},
      {"the early nation's late war starts in 1942", {{0, 6, kRifles}, {1, 3, kTank}},
       [] {
         year = 1942;
         current_nation = 20;
       },
       2},
      {"a leader avoids a truck that carries a leader",
       {{20, 1, kLeader}, {15, 10, kTruck}, {15, 10, kTruck}, {20, 1, kLeader}, {0, 2, kRifles}},
       [] {
         MountDismount(4);  // the other leader takes truck 2
         MountDismount(5);  // the rifles then take truck 3, which is no longer empty
       },
       3},
      {"with no other truck a leader joins one that carries a leader",
       {{20, 1, kLeader}, {15, 10, kTruck}, {20, 1, kLeader}}, [] { MountDismount(3); }, 2},
      {"infantry with a mounted icon takes the horses first",
       {{0, 6, kRifles}, {15, 10, kTruck}, {15, 8, kHorses}}, [] { SetEquipmentWords(1, {{kMountedIcon, kLancersIcon}}); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Units(c.units);
    c.before();
    EXPECT_EQ(Transport(1), c.transport);
    current_nation = 1;
    year = 1941;
  }
}

TEST_F(Mounting, RidingAndSettingDown) {
  Units({{15, 10, kTruck}, {0, 3, kRifles}, {0, 3, kRifles}, {0, 3, kRifles}});
  SetEquipmentWords(2, {{kPortage, 2}, {kWeight, 5}});
  F(1, UnitField::spotted) = 7;

  // Set-up: the truck is charged nothing.
  turn = 0;
  MountDismount(2);
  EXPECT_EQ(F(1, UnitField::trans2), 2);
  EXPECT_EQ(F(2, UnitField::mounted_on), 1);
  EXPECT_EQ(F(2, UnitField::status), -1);
  EXPECT_EQ(F(1, UnitField::moves_used), 0);
  // During play the truck's used points become the larger of the rider's portage and weight (set, not
  // added), and a truck left with less than a point has moved.
  turn = 3;
  F(1, UnitField::moves_used) = 4;
  MountDismount(3);
  EXPECT_EQ(F(1, UnitField::moves_used), 0);
  EXPECT_EQ(F(1, UnitField::moved), 0);
  SetEquipmentWords(4, {{kWeight, 8}});
  MountDismount(4);
  EXPECT_EQ(F(1, UnitField::moves_used), 8);
  EXPECT_EQ(F(1, UnitField::moved), 1);
  EXPECT_EQ(ChainFrom(F(1, UnitField::trans2)), (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), std::vector<int>{1});

  // The unload sets every rider down in the order of the load, each seen as the truck is; nothing
  // rides the truck any more, and neither the riders nor the truck are marked as riding or carrying.
  MountDismount(1);
  EXPECT_EQ(F(1, UnitField::trans2), 0);
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{2, 3, 4, 1}));
  for (int r : {2, 3, 4}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(F(r, UnitField::status), 0);
    EXPECT_EQ(F(r, UnitField::spotted), 7);
    EXPECT_EQ(F(r, UnitField::mounted_on), 0);
  }
  EXPECT_EQ(F(1, UnitField::mounted_on), 0);
}

TEST_F(Mounting, TheRiderOfHorsesIsDrawnMountedAndTheHorsesGetTheirIconBack) {
  Units({{0, 4, kRifles}, {15, 8, kHorses}});
  SetEquipmentWords(1, {{kMountedIcon, kLancersIcon}});
  turn = 3;
  MountDismount(1);
  EXPECT_EQ(unit_equipment(kIcon, 2), kLancersIcon);
  EXPECT_EQ(F(2, UnitField::trans2), 1);
  EXPECT_EQ(F(2, UnitField::cmdr), 1);
  EXPECT_EQ(F(2, UnitField::moves_used), 0) << "the horses' movement is not charged";
  EXPECT_EQ(F(1, UnitField::mounted_on), 2);
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), std::vector<int>{2});

  MountDismount(2);
  EXPECT_EQ(unit_equipment(kIcon, 2), kHorsesIcon);
  EXPECT_EQ(F(2, UnitField::trans2), 0);
  EXPECT_EQ(F(1, UnitField::trans1), 2) << "the rider keeps its horses as its partner";
  EXPECT_EQ(F(1, UnitField::mounted_on), 0);
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{1, 2}));
}

// The unit that moves for a rider: the vehicle whose load it heads, found by mounted_on, or by trans1
// where mounted_on holds the riding flag 1; a unit deeper in a load, one on the map and a vehicle move
// themselves.
TEST_F(Mounting, ARiderAtTheHeadOfItsLoadHandsTheMoveToItsVehicle) {
  Units({{15, 10, kTruck}, {0, 3, kRifles}, {0, 3, kRifles}, {0, 4, kRifles}, {15, 8, kHorses}});
  SetEquipmentWords(4, {{kMountedIcon, kLancersIcon}});
  MountDismount(4);  // on the horses
  MountDismount(2);
  MountDismount(3);  // the truck's load: 3, then 2
  ASSERT_EQ(ChainFrom(F(1, UnitField::trans2)), (std::vector<int>{3, 2}));
  ASSERT_EQ(F(5, UnitField::trans2), 4);
  EXPECT_EQ(UnitThatMoves(3), 1) << "unit 1 named by mounted_on, not taken for the riding flag";
  EXPECT_EQ(UnitThatMoves(2), 2) << "deeper in the load";
  EXPECT_EQ(UnitThatMoves(4), 5);
  EXPECT_EQ(UnitThatMoves(5), 5);
  EXPECT_EQ(UnitThatMoves(1), 1);
  // The riding flag 1 with the vehicle in trans1.
  F(4, UnitField::mounted_on) = 1;
  F(4, UnitField::trans1) = 5;
  EXPECT_EQ(UnitThatMoves(4), 5);
  // A rider set down moves itself.
  MountDismount(5);
  EXPECT_EQ(UnitThatMoves(4), 4);
}

// A copy is a unit of its own: it carries nothing and rides nothing, whatever its source did.
TEST_F(Mounting, ACopyCarriesNothingAndRidesNothing) {
  Units({{0, 4, kRifles}, {15, 8, kHorses}, {0, 3, kRifles}, {15, 10, kTruck}});
  NationRecord.production_points(1) = 1000;
  SetEquipmentWords(1, {{kMountedIcon, kLancersIcon}});
  MountDismount(1);  // the rider on the horses (unit 2, whose cmdr it becomes)
  MountDismount(3);  // the rifles on the truck
  ASSERT_EQ(F(2, UnitField::cmdr), 1);
  ASSERT_EQ(F(4, UnitField::trans2), 3);

  struct CopyCase {
    std::string name;
    int source, record;
  };
  for (const CopyCase& c : {CopyCase{"of the horses", 2, kHorses}, CopyCase{"of the truck", 4, kTruck},
                            CopyCase{"of a rider", 3, kRifles}}) {
    SCOPED_TRACE(c.name);
    CreateUnitFromCopy(static_cast<int16_t>(c.source), static_cast<int16_t>(c.record), 0, 5, 5, 2);
    const int copy = cur_unit;
    ASSERT_GT(copy, 4);
    EXPECT_EQ(F(copy, UnitField::trans2), 0);
    EXPECT_EQ(F(copy, UnitField::mounted_on), 0);
    EXPECT_EQ(F(copy, UnitField::carrier), 0);
    EXPECT_EQ(F(copy, UnitField::status), 0);
    EXPECT_NE(F(copy, UnitField::cmdr), 1) << "the source's rider is not the copy's";
    EXPECT_EQ(ground_stack(5, 5), copy);
  }
  // The sources keep what they carry.
  EXPECT_EQ(ChainFrom(F(4, UnitField::trans2)), std::vector<int>{3});
  EXPECT_EQ(F(2, UnitField::trans2), 1);
  EXPECT_EQ(F(2, UnitField::cmdr), 1);
}

}  // namespace
