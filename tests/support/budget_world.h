#pragma once
// The computer core's world for the purchase planning and programmes: the core world (nations 1 and 2
// on side 1, the enemy nation 3 on side 2) with nation 1 commanded by the computer, the purchase
// requests read back from the buyer's step notes, and every setting the planning reads set back after
// each test. Header-only.

#include <string>
#include <vector>

#include "game/computer/buy_and_place.h"
#include "game/computer/production_budgets.h"
#include "game/computer/purchase_weights.h"
#include "game/data/options_file.h"
#include "game/data/scenario_file.h"
#include "game/movement/human_move.h"
#include "game/purchase/purchase_lists.h"
#include "platform/runtime/random.h"
#include "tests/support/computer_core_world.h"

class BudgetWorld : public ComputerCoreWorld {
 protected:
  void SetUp() override {
    ComputerCoreWorld::SetUp();
    saved_last_class_ = last_class_index;
    ResetPlanning();
    // The programmes are tested on their requests: each one the buyer takes up counts as placed.
    AnswerAiPurchasesForTests([] { return int16_t{AiPurchaseResult::placed}; });
  }
  void TearDown() override {
    AnswerAiPurchasesForTests({});
    ResetPlanning();
    last_class_index = saved_last_class_;
    ComputerCoreWorld::TearDown();
  }
  uint8_t saved_last_class_ = 0;
  static void ResetPlanning() {
    CloseAiPlanFile();
    scenario_file.clear();
    airfield_count = 0;
    production_mean = 0;
    last_turn = 0;
    New_Unit_Placement = 0;
    command_state = 0;
    purchase_weights.Erase();
    ClearPurchaseEquipmentList();  // no list an earlier test's purchases read
    SeedRandom(1);
  }

  // A world with the units; every nation is the computer's, its home code its number, its list holding
  // every class, and nobody sees anything.
  static void MakeBudgetWorld(const std::vector<CoreUnit>& units, int columns = 12, int rows = 12) {
    Make(units, columns, rows);
    recon_map.Fill(0);
    for (int n = 1; n <= nation_count; ++n) {
      NationRecord.strategic_commander(n) = 1;
      NationRecord.home_code(n) = static_cast<int16_t>(n);
    }
    // Every nation's list holds every class.
    last_class_index = 17;
    purchase_weights.Redim(nation_count, 17);
    purchase_weights.Fill(1);
    current_nation = 1;
    current_side = 1;
  }

  // The objectives as in SetObjectives, each with the kind `kind` (2 important), held for 5 turns and
  // with their owner's side.
  static void SetHeldObjectives(std::initializer_list<std::vector<int>> rows, int kind = 2) {
    SetObjectives(rows);
    for (int k = 1; k <= objective_count; ++k) {
      control_map.Cell(objectives(k, ObjectiveField::x), objectives(k, ObjectiveField::y), 1) = static_cast<uint8_t>(kind);
      objectives(k, ObjectiveField::turns_held) = 5;
    }
    BuildAiCityLists();
  }

  // The purchases asked of the buyer since the recording started, as "x,y class c mix m target t".
  static std::vector<std::string> Purchases() {
    std::vector<std::string> out;
    const std::string head = "AiBuyAndPlaceUnit ";
    for (const std::string& step : RecordedAiSteps())
      if (step.rfind(head, 0) == 0) out.push_back(step.substr(head.size()));
    return out;
  }
};
