// Combining like units and splitting factors off a unit, on the purchase tests' small world.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/dialogs/message_window.h"
#include "game/purchase/unit_detach.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/game_world.h"
#include "tests/support/purchase_world.h"

namespace {

constexpr int kRifles = 1;

class UnitManagement : public PurchaseWorld {
 protected:
  void SetUp() override {
    PurchaseWorld::SetUp();
    WriteEquipment({{"Averages", {}}, Equipment("Rifles", 0, 12)});
  }
  // Units of Rifles in hex (2, 2), the first named standing on top; unit 1 is active.
  void Hex(const std::vector<std::pair<int, int>>& strength_and_exp) {
    std::vector<WorldUnit> units(strength_and_exp.size());
    MakeWorld(units);
    for (size_t i = 0; i < strength_and_exp.size(); ++i) {
      const int u = static_cast<int>(i) + 1;
      SetUnitFields(u, {{UnitField::strength, strength_and_exp[i].first}, {UnitField::exp, strength_and_exp[i].second},
                        {UnitField::uRec, kRifles}, {UnitField::status, 0}, {UnitField::moved, 1}});
    }
    for (int u = static_cast<int>(strength_and_exp.size()); u >= 1; --u) PlaceUnitInHex(2, 2, static_cast<int16_t>(u));
    cur_unit = 1;
    NationRecord.production_points(1) = 1000;
  }
  static int16_t F(int u, int field) { return unit_table(u, field); }
  // Detach with n = 0, the number typed into the message window being `typed`.
  static void DetachTyped(int16_t unit, const std::string& typed) {
    OnModalShown([typed](Form& window) {
      if (auto* entry = dynamic_cast<MessageWindow*>(&window)) {
        entry->Text1->SetText(typed);
        entry->Unload();
      }
    });
    Detach(0, unit);
    OnModalShown(nullptr);
  }
};

// 4 factors at 200 with two like units of 2 at 100 become 8 at 150 (167 after the first merge); a unit
// of another morale state in between stays, and so do the active unit's full strength and marks.
TEST_F(UnitManagement, CombineMergesLikeUnitsWithTheWeightedExperience) {
  Hex({{4, 200}, {2, 100}, {3, 100}, {2, 100}});
  SetUnitFields(3, {{UnitField::morale_state, 1}});
  SetUnitFields(1, {{UnitField::full_strength, 5}});
  CombineLikeUnits();
  EXPECT_EQ(F(1, UnitField::strength), 8);
  EXPECT_EQ(F(1, UnitField::exp), 150);
  EXPECT_EQ(F(1, UnitField::full_strength), 5);
  EXPECT_EQ(F(1, UnitField::moved), 1);
  EXPECT_EQ(F(2, UnitField::strength), 0);
  EXPECT_EQ(F(4, UnitField::strength), 0);
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), (std::vector<int>{1, 3}));

  // A unit that moved a different distance is not like it; nor is anything while the active unit
  // carries riders.
  Hex({{4, 200}, {2, 100}, {2, 100}});
  SetUnitFields(2, {{UnitField::moves_used, 1}});
  SetUnitFields(1, {{UnitField::trans2, 3}});
  CombineLikeUnits();
  EXPECT_EQ(F(1, UnitField::strength), 4);
  SetUnitFields(1, {{UnitField::trans2, 0}});
  CombineLikeUnits();
  EXPECT_EQ(F(1, UnitField::strength), 6);
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), (std::vector<int>{1, 2}));
}

// Experience in hundredths times strength leaves the 16-bit range; the mean does not.
TEST_F(UnitManagement, CombineTakesTheMeanWide) {
  Hex({{10, 20000}, {10, 20000}});
  CombineLikeUnits();
  EXPECT_EQ(F(1, UnitField::strength), 20);
  EXPECT_EQ(F(1, UnitField::exp), 20000);
}

// From 6 factors without riders 1 to 5 may be typed; with riders of 2, 1 to 4. A number the caller
// passes is held to the same bounds. The new unit is charged, carries nothing, and both may move again.
TEST_F(UnitManagement, DetachLimitsWithAndWithoutRiders) {
  struct Case { int riders; std::string typed; bool splits; };
  for (const Case& c : std::vector<Case>{{0, "0", false}, {0, "6", false}, {0, "5", true}, {0, "1", true},
                                         {2, "4", true}, {2, "5", false}}) {
    Hex({{6, 100}, {c.riders, 0}});
    if (c.riders > 0) {
      UnlinkUnitFromHex(2);
      SetUnitFields(1, {{UnitField::trans2, 2}});
    } else {
      UnlinkUnitFromHex(2);
    }
    SetUnitFields(1, {{UnitField::fired, 1}});
    const int count = unit_count;
    DetachTyped(1, c.typed);
    const int n = std::stoi(c.typed);
    EXPECT_EQ(cur_unit, 1) << c.typed;
    if (!c.splits) {
      EXPECT_EQ(F(1, UnitField::strength), 6) << c.riders << " " << c.typed;
      EXPECT_EQ(NationRecord.production_points(1), 1000);
      continue;
    }
    const int made = dialog_answer;
    ASSERT_GT(made, count - (c.riders > 0 ? 0 : 1)) << c.typed;
    EXPECT_EQ(F(1, UnitField::strength), 6 - n);
    EXPECT_EQ(F(made, UnitField::strength), n);
    EXPECT_EQ(F(made, UnitField::full_strength), n);
    EXPECT_EQ(F(made, UnitField::trans2), 0);
    for (int u : {1, made}) {
      EXPECT_EQ(F(u, UnitField::moved), 0);
      EXPECT_EQ(F(u, UnitField::fired), 0);
    }
    EXPECT_EQ(NationRecord.production_points(1), 1000 - 12 * n);
    EXPECT_EQ(ground_stack(2, 2), made);
  }

  // The fire routine's numbers.
  Hex({{6, 100}, {2, 0}});
  UnlinkUnitFromHex(2);
  SetUnitFields(1, {{UnitField::trans2, 2}});
  cur_unit = 0;
  for (int n : {5, 6, -1}) {
    Detach(static_cast<int16_t>(n), 1);
    EXPECT_EQ(F(1, UnitField::strength), 6) << n;
  }
  Detach(1, 1);
  EXPECT_EQ(F(1, UnitField::strength), 5);
  EXPECT_EQ(cur_unit, 0);
}

}  // namespace
