// "Finding Targets" on the driver's small world: each free unit of the side gets its orders by its
// class, the same with the kept fire answers as with the plain rules; and the retreat's caption.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_tasks.h"
#include "game/computer/war_turn_ground_steps.h"
#include "game/movement/threat_assessment.h"
#include "platform/runtime/random.h"
#include "tests/support/turn_world.h"

namespace {

class FindingTargets : public TurnWorld {
 protected:
  void TearDown() override {
    target_unit = 0;
    ai_phase = 0;
    TurnWorld::TearDown();
  }
  // Gives unit u the move, weapons and equipment words of a unit of its class on the 8 x 6 shore.
  static void Equip(int u, int mode, int rate, int range, int soft, int hard, int target_type) {
    SetUnitFields(u, {{UnitField::move_mode, mode}, {UnitField::move_rate, rate}, {UnitField::fuel, 20},
                      {UnitField::max_fuel, 20}, {UnitField::weapon_range, range}, {UnitField::ammo, 5},
                      {UnitField::max_ammo, 5}, {UnitField::spotted, 1}, {UnitField::EnterTurn, 1},
                      {UnitField::full_strength, unit_table(u, UnitField::strength)}});
    SetEquipmentWords(u, {{2, soft}, {3, hard}, {9, target_type}, {22, 10}});
    unit_table(u, UnitField::soft_attack) = static_cast<int16_t>(soft);
  }
  // Belmark (side 2, the computer's) to move on turn 3 of a production scenario, the whole shore seen.
  void MakeShore() {
    Make({{{0, 5, 1, 1, 0}, 1, 2},   // 1 Alvora infantry
          {{0, 5, 3, 2, 0}, 6, 2},   // 2 Belmark infantry on a hex Belmark holds
          {{0, 5, 3, 2, 3}, 6, 4},   // 3 Belmark anti-tank company
          {{0, 1, 3, 2, 20}, 7, 1},  // 4 Belmark headquarters
          {{1, 10, 3, 2, 8}, 7, 5},  // 5 Belmark fighter
          {{0, 5, 3, 2, 0}, 4, 5},   // 6 Belmark infantry beside its guns
          {{0, 5, 3, 2, 4}, 4, 4},   // 7 Belmark guns
          {{0, 4, 1, 1, 1}, 0, 5}},  // 8 Alvora tank
         false, true);
    SeeWholeMap();
    class_ranges.Redim(20, 20);
    Equip(1, Mode::foot, 3, 1, 3, 0, 0);
    Equip(2, Mode::foot, 3, 1, 3, 0, 0);
    Equip(3, Mode::wheeled, 3, 1, 1, 4, 0);
    Equip(4, Mode::foot, 3, 0, 0, 0, 0);
    Equip(5, Mode::air, 10, 1, 1, 0, 2);
    Equip(6, Mode::foot, 3, 1, 3, 0, 0);
    Equip(7, Mode::wheeled, 2, 3, 4, 0, 0);
    Equip(8, Mode::tracked, 4, 1, 2, 5, 1);
    control_map.Cell(6, 2, 0) = 3;
    scenario_type = 1;
    turn = 3;
    current_side = 2;
    current_nation = 3;
    computer_busy = -1;
    ai_phase = 0;
    target_unit = 0;
  }
  struct Pinned {
    int x, y, moved, fired, times_targeted;
  };
  static std::vector<Pinned> State() {
    std::vector<Pinned> state;
    for (int u = 1; u <= unit_count; ++u)
      state.push_back({unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), unit_table(u, UnitField::moved),
                       unit_table(u, UnitField::fired), unit_table(u, UnitField::times_targeted)});
    return state;
  }
};

// A scripted "Finding Targets", pinned unit by unit: the infantry on its held hex is done (1), the
// infantry beside its guns is held (3); the anti-tank company and the guns each choose the last enemy
// in index order (the tank, chosen twice), find it beyond their weapon range and close with it (moved
// 1, fired 9 for a computer move); the Alvoran units, the headquarters and the fighter are not the
// step's, and no order or carrier link is given.
TEST_F(FindingTargets, EachFreeUnitActsByItsClass) {
  MakeShore();
  AiFindTargets();
  const Pinned expected[] = {{1, 2, 0, 0, 0}, {6, 2, 1, 0, 0}, {3, 5, 1, 9, 0}, {7, 1, 0, 0, 0},
                             {7, 5, 0, 0, 0}, {4, 5, 3, 0, 0}, {2, 5, 1, 9, 0}, {0, 5, 0, 0, 2}};
  const std::vector<Pinned> state = State();
  for (int u = 1; u <= unit_count; ++u) {
    const Pinned& e = expected[u - 1];
    const Pinned& a = state[static_cast<size_t>(u - 1)];
    EXPECT_EQ(a.x * 100 + a.y, e.x * 100 + e.y) << "unit " << u;
    EXPECT_EQ(a.moved, e.moved) << "unit " << u;
    EXPECT_EQ(a.fired, e.fired) << "unit " << u;
    EXPECT_EQ(a.times_targeted, e.times_targeted) << "unit " << u;
    EXPECT_EQ(unit_table(u, UnitField::order), 0) << "unit " << u;
    EXPECT_EQ(unit_table(u, UnitField::cmdr), 0) << "unit " << u;
  }
}

// The kept answers of EnemyFireAgainstUnitAt against the plain rules, on seeded random shores: the same
// answers through a mix of questions and moves, and the same "Finding Targets" from the same start.
TEST_F(FindingTargets, KeptFireAnswersMatchThePlainRules) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    auto build = [&] {
      MakeShore();
      std::mt19937 random(seed);
      for (int u = 1; u <= unit_count; ++u) {
        if (unit_table(u, UnitField::status) < 0 || unit_table(u, UnitField::surface_or_air) != 0) continue;
        UnlinkUnitFromHex(static_cast<int16_t>(u));
        PlaceUnitInHex(static_cast<int16_t>(random() % 8), static_cast<int16_t>(random() % 6), static_cast<int16_t>(u));
      }
      for (int a = 0; a < 20; ++a) class_ranges(static_cast<int>(random() % 21), static_cast<int>(random() % 21)) = 255;
    };
    auto questions = [&](bool kept) {
      std::vector<int> answers;
      std::mt19937 random(seed * 31);
      std::unique_ptr<EnemyFireCache> cache;
      if (kept) cache = std::make_unique<EnemyFireCache>();
      for (int q = 0; q < 200; ++q) {
        const int16_t x = static_cast<int16_t>(random() % 8), y = static_cast<int16_t>(random() % 6);
        const int16_t u = static_cast<int16_t>(1 + random() % unit_count);
        const int16_t filters[] = {-1, 4, 6, 8};
        const int16_t filter = filters[random() % 4];
        cur_unit = static_cast<int16_t>(1 + random() % unit_count);
        if (q % 17 == 16 && unit_table(u, UnitField::status) >= 0) {
          UnlinkUnitFromHex(u);
          PlaceUnitInHex(x, y, u);
          continue;
        }
        if (q % 23 == 22) {
          // A loss, as a fire leaves it (and tells the kept answers).
          unit_table(u, UnitField::strength) = 0;
          NoteUnitsChanged();
        }
        answers.push_back(EnemyFireAgainstUnitAt(x, y, u, filter));
        answers.push_back(EnemyFireAgainstUnitAt(x, y, u, filter));
      }
      return answers;
    };
    build();
    const std::vector<int> plain = questions(false);
    build();
    const std::vector<int> kept = questions(true);
    EXPECT_EQ(kept, plain) << seed;

    build();
    SeedRandom(seed);
    const int16_t count = unit_count;
    for (int16_t u = 1; u <= count; ++u) {
      // The step's own selection, unit by unit, without the kept answers.
      const bool free = unit_table(u, UnitField::side) == 2 && unit_table(u, UnitField::moved) == 0 &&
                        unit_table(u, UnitField::fired) == 0 && unit_table(u, UnitField::clss) != 20 &&
                        unit_table(u, UnitField::surface_or_air) == 0 && unit_table(u, UnitField::strength) > 0 &&
                        control_map(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), 1) == 0;
      if (!free) continue;
      cur_unit = u;
      AiUnitOrders();
    }
    const auto plain_turn = State();
    build();
    SeedRandom(seed);
    AiFindTargets();
    const auto kept_turn = State();
    for (size_t i = 0; i < plain_turn.size(); ++i) {
      EXPECT_EQ(kept_turn[i].x, plain_turn[i].x) << seed << " unit " << i + 1;
      EXPECT_EQ(kept_turn[i].y, plain_turn[i].y) << seed << " unit " << i + 1;
      EXPECT_EQ(kept_turn[i].moved, plain_turn[i].moved) << seed << " unit " << i + 1;
      EXPECT_EQ(kept_turn[i].fired, plain_turn[i].fired) << seed << " unit " << i + 1;
    }
  }
}

// The retreat shows "Run Away !" and gives the caption back afterwards, message_text empty.
TEST_F(FindingTargets, TheRetreatGivesTheCaptionBack) {
  MakeShore();
  Form1->Label3->SetCaption("Finding Targets");
  cur_unit = 2;
  RetreatUnitToSafety();
  EXPECT_EQ(Form1->Label3->Caption(), "Finding Targets");
  EXPECT_TRUE(message_text.empty());
}

}  // namespace
