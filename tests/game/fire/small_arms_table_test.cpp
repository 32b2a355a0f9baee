#include "game/fire/small_arms_table.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/movement/line_of_sight.h"
#include "tests/support/fire_world.h"

namespace {

// The calibre steps, at both ends of each band: a gun's calibre decides its fire power against men.
TEST(CalibreToFirepower, GivesTheFirePowerOfEachCalibreBand) {
  const struct {
    int16_t calibre, fire_power;
  } cases[] = {{0, 0},    {19, 0},   {20, 1},   {29, 1},   {30, 2},    {36, 2},    {37, 4},   {49, 4},
               {50, 6},   {59, 6},   {60, 8},   {69, 8},   {70, 12},   {79, 12},   {80, 16},  {99, 16},
               {100, 20}, {119, 20}, {120, 24}, {149, 24}, {150, 30},  {199, 30},  {200, 36}, {32767, 36}};
  for (const auto& c : cases) EXPECT_EQ(CalibreToFirepower(c.calibre), c.fire_power) << "calibre " << c.calibre;
}

// The column is the highest threshold reached: fractions below 2 stay in column 0.
TEST(SmallArmsColumn, IsTheHighestThresholdTheFirePowerReaches) {
  const struct {
    double fire_power;
    int column;
  } cases[] = {{-3, 0}, {0, 0},  {1.5, 0}, {1.99, 0}, {2, 1},   {3.9, 1}, {4, 2},    {6, 3},   {8, 4},
               {11.9, 4}, {12, 5}, {16, 6}, {20, 7},  {24, 8},  {29.9, 8}, {30, 9}, {35.9, 9}, {36, 10}, {500, 10}};
  for (const auto& c : cases) EXPECT_EQ(SmallArmsColumn(c.fire_power), c.column) << "fire power " << c.fire_power;
}

// Totals above the table read its last row; a negative total reads its first row instead of reading
// before the table.
TEST(SmallArmsRow, HoldsTheTotalToTheTable) {
  EXPECT_EQ(SmallArmsRow(-7), 0);
  EXPECT_EQ(SmallArmsRow(0), 0);
  EXPECT_EQ(SmallArmsRow(9), 9);
  EXPECT_EQ(SmallArmsRow(15), 15);
  EXPECT_EQ(SmallArmsRow(18), 15);
}

TEST(SmallArmsResultText, WritesEachResultCode) {
  const struct {
    int16_t code;
    const char* text;
  } cases[] = {{0, " -No Effect-"}, {1, "1KIA"}, {2, "2KIA"}, {9, "9KIA"}, {10, "K/0"}, {11, "K/1"}, {19, "K/9"},
               {20, "0MC"},         {22, "2MC"}, {29, "9MC"}, {30, "PTC"}, {31, ""},    {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(SmallArmsResultText(c.code), c.text) << "code " << c.code;
}

class SmallArmsRoll : public FireWorld {};

// The roll reads the cell of its column and row and writes the line the player reads, in message_text
// and at the end of the results list.
TEST_F(SmallArmsRoll, ReadsTheCellAndWritesTheLine) {
  struct Case {
    float multiplier, fire_power;
    int16_t calibre, modifier;
    std::vector<int> dice;
    int column, row;
    const char* line;
  };
  const Case cases[] = {
      {1, 4, 0, 0, {3, 4}, 2, 7, "4 FP: UMDR=7: 1MC"},
      {1, 12, 0, -1, {2, 3}, 5, 4, "12 FP: UMDR=5 - 1 = 4: K/1"},
      {0.5f, 0, 37, 0, {1, 1}, 1, 2, "2 FP: UMDR=2: 1MC"},          // calibre 37 gives 4, halved
      {0.25f, 0, 120, 2, {6, 6}, 3, 14, "6 FP: UMDR=12 + 2 = 14: 1MC"},  // calibre 120 gives 24, a quarter
      {1, 6, 0, 6, {6, 6}, 3, 15, "6 FP: UMDR=12 + 6 = 18: 1MC"},   // the text keeps the uncapped total
      {1, 2.5f, 0, -5, {1, 2}, 1, 0, "2.5 FP: UMDR=3 - 5 = -2: 1MC"},  // a negative total reads row 0
      {0.5f, 3, 0, 0, {2, 2}, 0, 4, "1.5 FP: UMDR=4: 1MC"},
      {1, 0, 0, 0, {4, 4}, 0, 8, "0 FP: UMDR=8: 1MC"},  // no fire power still rolls, in column 0
  };
  for (const Case& c : cases) {
    sa_table.Redim(10, 15);
    sa_table(c.column, c.row) = c.line[std::string(c.line).size() - 2] == 'M' ? 21 : 11;
    Form21->List1->Clear();
    SeedForDice(c.dice);
    int16_t dice = 0, result = -1;
    RollInfantryFireTable(c.multiplier, c.fire_power, c.calibre, c.modifier, dice, result);
    EXPECT_EQ(dice, c.dice[0] + c.dice[1]) << c.line;
    EXPECT_EQ(result, sa_table(c.column, c.row)) << c.line;
    EXPECT_EQ(message_text, c.line);
    EXPECT_EQ(ResultLines(), std::vector<std::string>{c.line});
  }
}

// A result of no effect leaves two blanks after the colon.
TEST_F(SmallArmsRoll, NoEffectReadsAsSuch) {
  SeedForDice({1, 2});
  int16_t dice = 0, result = -1;
  RollInfantryFireTable(1, 8, 0, 0, dice, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(message_text, "8 FP: UMDR=3:  -No Effect-");
}

// Moving on foot or towed costs the firer's target cover (FFNAM, and FFMO in the open); the terrain and
// the line of sight add theirs. The lines come in that order.
TEST_F(SmallArmsRoll, ModifiersOfMovementTerrainAndSight) {
  struct Case {
    int16_t move_mode, moves_used;
    uint8_t terrain_effect;
    int16_t hindrance;
    int16_t modifier;
    const char* lines;
  };
  const Case cases[] = {
      {3, 2, 0, 0, -2, "FFNAM: -1\rFFMO: -1\r"},
      {4, 5, 0, 0, -2, "FFNAM: -1\rFFMO: -1\r"},
      {3, 2, 2, 0, 1, "FFNAM: -1\rTEM: +2\r"},
      {3, 1, 0, 0, 0, ""},  // one point moved: neither
      {0, 4, 0, 0, 0, ""},  // a tracked vehicle on the move: neither
      {0, 0, 3, 2, 5, "TEM: +3\rLOS: +2\r"},
      {3, 0, 0, -1, -1, ""},  // a negative hindrance counts without a line
  };
  for (const Case& c : cases) {
    Make({{.move_mode = c.move_mode}});
    unit_table(1, UnitField::moves_used) = c.moves_used;
    terrain_values(1, 0) = c.terrain_effect;
    los_hindrance = c.hindrance;
    message_text.clear();
    int16_t modifier = 0;
    AddFireModifiers(modifier, 1);
    EXPECT_EQ(modifier, c.modifier) << c.lines;
    EXPECT_EQ(message_text, c.lines);
  }
  los_hindrance = 0;
}

// The leader found is the first of the moving side from the head of the stack that is in good order,
// on the map, with strength and arrived.
TEST_F(SmallArmsRoll, FindsTheFirstFitLeaderOfTheSideToMove) {
  Make({{.clss = 20, .side = 2, .nation = 2},  // 1: pinned
        {.clss = 20, .side = 2, .nation = 2},  // 2: not yet arrived
        {.clss = 20, .side = 1},               // 3: the other side's
        {.clss = 0, .side = 2, .nation = 2},   // 4: not a leader
        {.clss = 20, .side = 2, .nation = 2},  // 5: the one
        {.clss = 20, .side = 2, .nation = 2}});  // 6: fit too, but later in the stack
  unit_table(1, UnitField::morale_state) = 1;
  unit_table(2, UnitField::EnterTurn) = 5;
  int16_t hq = -1;
  FindFriendlyHqInHex(4, hq);
  EXPECT_EQ(hq, 5);
  current_side = 1;
  FindFriendlyHqInHex(4, hq);
  EXPECT_EQ(hq, 3) << "the side compared is the side whose turn it is";
  unit_table(3, UnitField::strength) = 0;
  FindFriendlyHqInHex(4, hq);
  EXPECT_EQ(hq, 0);
}

}  // namespace
