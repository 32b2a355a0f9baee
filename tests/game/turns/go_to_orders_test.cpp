// The standing go-to orders at the end of a person's turn: units walk toward their targets, stand and
// defend where they arrive, report an attack's arrival, and lose orders that cannot be carried out.

#include "game/turns/go_to_orders.h"

#include <gtest/gtest.h>

#include <string>

#include "game/computer/ai_phase.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/turn_world.h"

namespace {

constexpr int16_t kDefend = 11, kAttack = 12, kSkip = 13;

// A rifle company of nation 1 (side 1) and one of nation 3 (side 2).
WorldUnit North() { return {0, 5, 1, 1, 0}; }
WorldUnit South() { return {0, 5, 3, 2, 0}; }

class GoToOrders : public TurnWorld {
 protected:
  // Unit u, a foot unit of move rate 3, gets the standing order toward (x, y).
  static void Order(int u, int16_t order, int x, int y, int core = 0) {
    SetUnitFields(u, {{UnitField::order, order}, {UnitField::order_x, x}, {UnitField::order_y, y},
                      {UnitField::core, core}, {UnitField::move_rate, 3}, {UnitField::move_mode, 0}});
  }
  static int X(int u) { return unit_table(u, UnitField::mapx); }
  static int Y(int u) { return unit_table(u, UnitField::mapy); }
  static int16_t OrderOf(int u) { return unit_table(u, UnitField::order); }
  static int16_t Moved(int u) { return unit_table(u, UnitField::moved); }
};

// What one pass of the orders does with one unit of the side, by its order and where it stands.
TEST_F(GoToOrders, EachOrderOnePass) {
  const struct {
    const char* label;
    int x, y;           // where the unit stands
    int16_t order;
    int tx, ty;         // its target
    int core;
    int16_t moved_before, clss;
    int x_after, y_after;
    int16_t order_after, moved_after;
    bool reported;
  } cases[] = {
      {"defending its own hex", 3, 2, kDefend, 3, 2, 0, 0, 0, 3, 2, kDefend, 9, false},
      {"a target never set", 3, 2, kDefend, 0, 0, 0, 0, 0, 3, 2, kDefend, 0, false},
      {"an attack off the map", 3, 2, kAttack, 20, 2, 0, 0, 0, 3, 2, 0, 0, false},
      {"an attack reached by a core unit", 1, 2, kAttack, 3, 2, 1, 0, 0, 3, 2, kDefend, 1, true},
      {"an attack reached by an auxiliary", 1, 2, kAttack, 3, 2, 0, 0, 0, 3, 2, 0, 1, true},
      {"moved by hand already", 1, 2, kDefend, 3, 2, 0, 1, 0, 1, 2, kDefend, 1, false},
      {"a leader skipping the turn", 1, 2, kSkip, 0, 0, 0, 0, 20, 1, 2, 0, 1, false},
      {"a rifle company skipping the turn", 1, 2, kSkip, 0, 0, 0, 0, 0, 1, 2, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Make({{North(), c.x, c.y}, {South(), 7, 5}});
    Order(1, c.order, c.tx, c.ty, c.core);
    SetUnitFields(1, {{UnitField::moved, c.moved_before}, {UnitField::clss, c.clss}});
    current_side = 1;
    Form1->Label7->SetCaption("Date");
    ExecuteGoToOrders();
    EXPECT_EQ(X(1), c.x_after);
    EXPECT_EQ(Y(1), c.y_after);
    EXPECT_EQ(OrderOf(1), c.order_after);
    EXPECT_EQ(Moved(1), c.moved_after);
    EXPECT_EQ(Form1->Label7->Caption(), c.reported ? "Unit: 1\rreached target." : "Date");
    if (std::string(c.label) == "a target never set") {
      EXPECT_EQ(unit_table(1, UnitField::order_x), 3);
      EXPECT_EQ(unit_table(1, UnitField::order_y), 2);
    }
    EXPECT_EQ(cur_unit, 0) << "no unit stays current after the orders";
    EXPECT_EQ(ai_phase, 0);
    EXPECT_EQ(computer_busy, 0);
    TearDown();
    SetUp();
  }
}

// A far target is reached over several turns, a turn's move at a time; the other side's orders wait
// for its own turn, and a unit that cannot move at all loses its order.
TEST_F(GoToOrders, AFarTargetTakesSeveralTurns) {
  Make({{North(), 0, 2}, {North(), 0, 4}, {South(), 7, 5}});
  Order(1, kDefend, 7, 2);
  Order(2, kDefend, 7, 4);
  SetUnitFields(2, {{UnitField::move_rate, 0}});
  Order(3, kAttack, 5, 5);
  current_side = 1;
  ExecuteGoToOrders();
  EXPECT_EQ(HexDistance(X(1), Y(1), 7, 2), 4) << "three hexes nearer";
  EXPECT_EQ(Moved(1), 1);
  EXPECT_EQ(unit_table(1, UnitField::fired), 9);
  EXPECT_EQ(OrderOf(1), kDefend);
  EXPECT_EQ(X(2), 0);
  EXPECT_EQ(OrderOf(2), 0) << "stuck where it stands";
  EXPECT_EQ(X(3), 7) << "not its side's turn";
  EXPECT_EQ(OrderOf(3), kAttack);

  for (int pass = 0; pass < 3; ++pass) {
    SetUnitFields(1, {{UnitField::moved, 0}, {UnitField::moves_used, 0}});
    ExecuteGoToOrders();
  }
  EXPECT_EQ(X(1), 7);
  EXPECT_EQ(Y(1), 2);
  EXPECT_EQ(Moved(1), 9) << "finished on its target";
}

}  // namespace
