// The computer's long moves on small strips of land: which way MoveUnitTowardTarget sends a unit (road,
// rail, a base on the way, a called transport), when it leaves the unit alone, how own units in the way
// make room, and the bases FindBaseForUnitNear picks.

#include "game/computer/unit_moves.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/unit_tasks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/move_executor.h"
#include "game/turns/history_log.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "game/movement/map_facts.h"
#include "tests/support/computer_move_world.h"
#include "tests/support/route_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using ComputerMove::kLegMode;

constexpr int kMover = 1, kOther = 2, kEnemy = 3, kHelper = 4;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
Hex Neighbour(int x, int y, int16_t direction) {
  int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
  StepToNeighbourHex(nx, ny, direction);
  return {nx, ny};
}

class UnitMoves : public testing::Test {
 protected:
  // 40 x 12 clear land; unit 1 the mover (ours, 5), 2 another of ours (8), 3 an enemy, 4 another of ours.
  void SetUp() override {
    MakeComputerMoveWorld(40, 12, {{0, 5, 1, 1, 0}, {0, 8, 1, 1, 0}, {0, 5, 2, 2, 0}, {0, 5, 1, 1, 0}});
  }
  void TearDown() override { ClearComputerMoveWorld(); }
};

// One call of MoveUnitTowardTarget for unit 1 standing on (4, 5): the world as the case changes it, the
// target, and where the unit is and what mark it has afterwards.
struct TowardCase {
  std::string name;
  std::function<void()> build;
  Hex target;
  bool moves;
  int mark_after;
};

TEST_F(UnitMoves, WhenTheMoveTowardATargetLeavesTheUnitAloneOrMovesIt) {
  const Hex east = Neighbour(4, 5, HexDirection::south_east);
  const std::vector<TowardCase> cases = {
      {"a plain move to a free hex next door", [] {}, east, true, 1},
      {"move rate -1 is never moved", [] { unit_table(kMover, UnitField::move_rate) = -1; }, east, false, 0},
      {"an aircraft on a linked hex stays",
       [] {
         unit_table(kMover, UnitField::move_mode) = MoveMode::air;
         unit_equipment(ComputerMove::kTargetTypeWord, kMover) = 2;
         LayRoad(4, 5, {HexDirection::north});
       },
       {20, 5}, false, 0},
      {"water and no free naval transport",
       [] {
         for (int x = 20; x <= map_max_x; ++x)
           for (int y = 0; y <= map_max_y; ++y) land_mass(x, y) = 2;
       },
       {25, 5}, false, 0},
      {"a full target next door",
       [east] { PlaceMover(kOther, east.x, east.y, 4); }, east, false, 0},
      {"a neutral target next door without a treaty",
       [east] { control_map.Cell(east.x, east.y, 0) = 3; }, east, false, 0},
      {"a neutral target next door under a treaty",
       [east] {
         control_map.Cell(east.x, east.y, 0) = 3;
         treaty_until_turn(3, 1) = treaty_until_turn(1, 3) = 5;
       },
       east, true, 1},
      {"held (3) is cleared and moved", [] { unit_table(kMover, UnitField::moved) = 3; }, east, true, 1},
      {"finished (9) is cleared and moved", [] { unit_table(kMover, UnitField::moved) = 9; }, east, true, 1},
      {"moved (1) keeps its mark and stays", [] { unit_table(kMover, UnitField::moved) = 1; }, east, false, 1},
  };
  for (const TowardCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearComputerMoveWorld();
    SetUp();
    PutComputerUnit(kMover, 4, 5, MoveMode::wheeled, 6);
    c.build();
    cur_unit = kHelper;
    ai_phase = 13;
    MoveUnitTowardTarget(kMover, static_cast<int16_t>(c.target.x), static_cast<int16_t>(c.target.y));
    EXPECT_EQ(Where(kMover) == c.target, c.moves);
    if (!c.moves) {
      EXPECT_EQ(Where(kMover), (Hex{4, 5}));
    }
    EXPECT_EQ(unit_table(kMover, UnitField::moved), c.mark_after);
    EXPECT_EQ(cur_unit, kHelper) << "the caller's unit is given back";
    EXPECT_EQ(ai_phase, 13) << "the caller's step is given back";
  }
}

// An aircraft without the fuel to reach its target flies to the side's airfield on the way.
TEST_F(UnitMoves, AnAircraftShortOfFuelFliesToTheAirfieldOnTheWay) {
  for (const int fuel : {12, 40}) {
    SCOPED_TRACE(fuel == 12 ? "fuel short of the target" : "fuel enough");
    ClearComputerMoveWorld();
    SetUp();
    terrain_map.Cell(12, 5, 0) = terrain_map.Cell(30, 5, 0) = 6;
    AddOwnAirfield(12, 5);
    AddOwnAirfield(30, 5);
    AddObjective(12, 5, 1);
    PutComputerUnit(kMover, 2, 5, MoveMode::air, 40, 2, fuel);
    unit_table(kMover, UnitField::surface_or_air) = 1;
    UnlinkUnitFromHex(kMover);
    PlaceUnitInHex(2, 5, kMover);
    control_map.Cell(2, 5, 0) = 0;
    MoveUnitTowardTarget(kMover, 30, 5);
    EXPECT_EQ(Where(kMover), fuel == 12 ? (Hex{12, 5}) : (Hex{30, 5}));
  }
}

// The target sits in a neutral enclave that no route enters: heading there the unit gets nowhere and
// is marked done, while an own objective well on the way draws it off toward that objective.
TEST_F(UnitMoves, AFarTargetIsApproachedByAnOwnObjectiveOnTheWay) {
  for (const bool with_objective : {false, true}) {
    SCOPED_TRACE(with_objective ? "an own objective 25 hexes nearer the target" : "no objective on the way");
    ClearComputerMoveWorld();
    SetUp();
    const Hex target{38, 5};
    control_map.Cell(target.x, target.y, 0) = 3;
    WalkHexRing(static_cast<int16_t>(target.x), static_cast<int16_t>(target.y), 1, RingOrder::kStepThenVisit,
                [](int16_t hx, int16_t hy) {
                  if (OnMap(hx, hy)) control_map.Cell(hx, hy, 0) = 3;
                  return false;
                });
    if (with_objective) AddObjective(30, 5, 1);
    PutComputerUnit(kMover, 2, 5, MoveMode::wheeled, 2);
    MoveUnitTowardTarget(kMover, static_cast<int16_t>(target.x), static_cast<int16_t>(target.y));
    if (with_objective) {
      EXPECT_NE(Where(kMover), (Hex{2, 5}));
      EXPECT_LT(HexDistance(Where(kMover).x, Where(kMover).y, 30, 5), HexDistance(2, 5, 30, 5));
    }
    EXPECT_EQ(unit_table(kMover, UnitField::moved), 1);
  }
}

TEST_F(UnitMoves, ALongWayOnALinkedHexGoesByRailWhileRailMovesRemain) {
  for (const int rail_points : {1, 0}) {
    SCOPED_TRACE(rail_points == 1 ? "a rail move left" : "no rail moves left");
    ClearComputerMoveWorld();
    SetUp();
    std::vector<int16_t> east;
    for (int i = 0; i < 15; ++i) {
      east.push_back(HexDirection::south_east);
      east.push_back(HexDirection::north_east);
    }
    LayRail(4, 5, east);
    NationRecord.rail_points(1) = static_cast<int16_t>(rail_points);
    computer_busy = -1;
    PutComputerUnit(kMover, 4, 5, MoveMode::wheeled, 2);
    MoveUnitTowardTarget(kMover, 34, 5);
    if (rail_points == 1) {
      EXPECT_EQ(Where(kMover), (Hex{34, 5}));
      EXPECT_EQ(NationRecord.rail_moves_used(1), 1);
    } else {
      EXPECT_LT(Where(kMover).x, 10) << "on its own wheels it gets only a few hexes";
      EXPECT_EQ(NationRecord.rail_moves_used(1), 0);
    }
  }
}

// Across water: the nearest empty computer transport is called to an own port on the sea the unit
// stands by; the side must have a transport free for the crossing to be tried at all.
TEST_F(UnitMoves, ACrossingCallsTheNearestEmptyTransportToAPort) {
  // Columns 12 to 17 are sea (their own water body 3), land mass 2 beyond.
  for (int x = 12; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      land_mass(x, y) = x <= 17 ? 3 : 2;
      if (x <= 17) {
        terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
        control_map.Cell(x, y, 0) = 0;
      }
    }
  terrain_map.Cell(11, 5, 0) = MoveTerrain::port;
  const int port = AddObjective(11, 5, 1);
  SideRecord.naval_transport_owned(1) = 1;
  Naval_Transport = 1;
  unit_table(kHelper, UnitField::clss) = 17;
  PutComputerUnit(kHelper, 15, 10, MoveMode::naval, 8, 3);
  PutComputerUnit(kMover, 6, 5, MoveMode::wheeled, 4);
  MoveUnitTowardTarget(kMover, 25, 5);
  EXPECT_LT(HexDistance(Where(kHelper).x, Where(kHelper).y, objectives(port, ObjectiveField::x),
                        objectives(port, ObjectiveField::y)),
            HexDistance(15, 10, 11, 5));
  EXPECT_EQ(unit_table(kHelper, UnitField::moved), 1);
}

// A naval transport that cannot sail on beside an empty land hex names the unwritten landing (in the
// event log while the computer plays, so that nobody has to close a box) and makes room at sea.
TEST_F(UnitMoves, AStuckTransportBesideEmptyLandLogsTheUnwrittenLandingAndGoesOn) {
  for (int x = 0; x <= 15; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
      control_map.Cell(x, y, 0) = 0;
      land_mass(x, y) = 3;
    }
  TempGameFolder folder;
  computer_busy = -1;
  // No route for a landing: the side has no transport on its tally.
  Naval_Transport = 1;
  SideRecord.naval_transport_owned(1) = 1;
  unit_table(kMover, UnitField::clss) = 17;
  PutComputerUnit(kMover, 15, 5, MoveMode::naval, 3, 3);
  MoveUnitTowardTarget(kMover, 39, 5);
  EXPECT_EQ(ReadWholeFile(GamePath("\\temp.log")), QuotedLine("No Code yet."));
  EXPECT_TRUE(ShownBoxes().empty()) << "no box waits for a person";
  EXPECT_NE(Where(kMover), (Hex{15, 5})) << "the transport made room at sea";
}

// An empty naval transport within reach of a land target and with no landing beside it sails to the
// hex of its reach with the most landing hexes around it, no farther from the target.
TEST_F(UnitMoves, ATransportInReachSailsBesideTheMostLandingHexes) {
  for (int x = 0; x <= 15; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
      control_map.Cell(x, y, 0) = 0;
      land_mass(x, y) = 3;
    }
  SideRecord.naval_transport_owned(1) = 1;
  unit_table(kMover, UnitField::clss) = 17;
  PutComputerUnit(kMover, 10, 5, MoveMode::naval, 8, 3);
  MoveUnitTowardTarget(kMover, 17, 5);
  EXPECT_EQ(Where(kMover).x, 15) << "beside the coast";
  EXPECT_LE(HexDistance(Where(kMover).x, Where(kMover).y, 17, 5), 2);
  EXPECT_EQ(unit_table(kMover, UnitField::moved), 1);
}

struct BaseCase {
  std::string name;
  std::function<void()> build;
  int expected;  // objective row, 0 none
};

TEST_F(UnitMoves, TheBaseOnTheWayIsNeverFartherFromTheUnitThanTheTarget) {
  // The unit stands on (2, 5) and heads for (38, 5), 36 hexes east.
  const std::vector<BaseCase> cases = {
      {"an objective 30 hexes on", [] { AddObjective(32, 5, 1); }, 1},
      {"the first of two equally placed objectives", [] { AddObjective(30, 4, 1), AddObjective(30, 6, 1); }, 1},
      {"the nearer of two to the unit", [] { AddObjective(34, 5, 1), AddObjective(30, 5, 1); }, 2},
      {"less than 25 hexes nearer the target", [] { AddObjective(14, 5, 1); }, 0},
      {"beyond the target", [] { AddObjective(39, 2, 1); }, 0},
      {"an enemy objective", [] { AddObjective(30, 5, 2); }, 0},
  };
  for (const BaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearComputerMoveWorld();
    SetUp();
    c.build();
    PutComputerUnit(kMover, 2, 5, MoveMode::wheeled, 2);
    cur_unit = kMover;
    int16_t base = -5;
    FindBaseForUnitNear(38, 5, base, kMover);
    EXPECT_EQ(base, c.expected);
    if (base > 0) {
      EXPECT_LT(HexDistance(2, 5, objectives(base, ObjectiveField::x), objectives(base, ObjectiveField::y)), 36);
    }
  }
}

TEST_F(UnitMoves, AircraftAndShipsTakeTheirOwnKindOfBase) {
  // An aircraft with fuel 20 on (2, 5) for (38, 5): the airfield in its fuel nearest the target.
  AddOwnAirfield(10, 5);
  AddOwnAirfield(21, 5);
  AddOwnAirfield(30, 5);
  const int first = AddObjective(10, 5, 1), second = AddObjective(21, 5, 1);
  AddObjective(30, 5, 1);
  PutComputerUnit(kMover, 2, 5, MoveMode::air, 10, 2, 20);
  cur_unit = kMover;
  int16_t base = 0;
  FindBaseForUnitNear(38, 5, base, kMover);
  EXPECT_EQ(base, second);
  unit_table(kMover, UnitField::fuel) = 10;
  FindBaseForUnitNear(38, 5, base, kMover);
  EXPECT_EQ(base, first);

  // A warship standing on land that is no port is a fault, named in the event log while the computer
  // plays; the search goes on.
  TempGameFolder folder;
  computer_busy = -1;
  PutComputerUnit(kOther, 3, 5, MoveMode::naval, 6, 3);
  cur_unit = kOther;
  FindBaseForUnitNear(38, 5, base, kOther);
  EXPECT_EQ(base, 0) << "no port on the target's sea";
  EXPECT_EQ(ReadWholeFile(GamePath("\\temp.log")), QuotedLine("please report that you found a bug."));
  EXPECT_TRUE(ShownBoxes().empty());
}

// Own units that block the way make room one after another, each asked once: the last of this chain
// stands on the target and never leaves it, so the stop keeps naming it, and it must not be asked for
// ever. The call ends with nobody moved.
TEST_F(UnitMoves, BlockersAreEachAskedOnceAndTheCallEnds) {
  // A corridor one hex wide along row 5 (the rest mountain): the mover, a blocker of 8, one of 8 on the
  // target.
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (y != 5) terrain_map.Cell(x, y, 0) = MoveTerrain::mountain;
  unit_table(kHelper, UnitField::strength) = unit_table(kHelper, UnitField::full_strength) = 8;
  PutComputerUnit(kMover, 4, 5, MoveMode::wheeled, 2);
  PutComputerUnit(kOther, 5, 5, MoveMode::wheeled, 6);
  PutComputerUnit(kHelper, 6, 5, MoveMode::wheeled, 6);
  cur_unit = kMover;
  maze_kind = MazeKind::none;
  AiMoveUnitTo(kMover, 6, 5);
  ASSERT_EQ(move_blocker, kOther) << "the first blocker stopped the move";
  MoveBlockersThenRetry(kMover, 6, 5);
  EXPECT_EQ(cur_unit, kMover);
  EXPECT_EQ(Where(kMover), (Hex{4, 5}));
  EXPECT_EQ(Where(kOther), (Hex{5, 5}));
  EXPECT_EQ(Where(kHelper), (Hex{6, 5}));

  // A blocker that can make room does, and the unit follows.
  UnlinkUnitFromHex(kHelper);
  SetUnitFields(kMover, {{UnitField::moved, 0}, {UnitField::moves_used, 0}});
  SetUnitFields(kOther, {{UnitField::moved, 0}, {UnitField::moves_used, 0}});
  maze_kind = MazeKind::none;
  AiMoveUnitTo(kMover, 6, 5);
  if (move_blocker == kOther) {
    MoveBlockersThenRetry(kMover, 6, 5);
    EXPECT_NE(Where(kOther), (Hex{5, 5}));
  }
  EXPECT_NE(Where(kMover), (Hex{4, 5}));
}

}  // namespace
