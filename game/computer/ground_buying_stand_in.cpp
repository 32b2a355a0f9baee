#include <string>

#include "game/computer/ai_step_log.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/purchase_weights.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"

// STAND-IN: the computer's ground buying finds the cheapest row; until then no class has a row.
void PickCheapestOfCategory(int16_t, int16_t&, int16_t& price) { price = 0; }

// STAND-IN: the computer's ground buying scores the classes; until then none scores.
void ChoosePurchaseCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& price) {
  row = clss = equipment = price = 0;
  ai_submode = 0;
}

// STAND-IN: the computer's ground buying builds and places the unit; until then the request is noted
// ("AiBuyAndPlaceUnit x,y class c mix m target t") and counts as bought, nothing being placed or charged.
// A class missing from the list gives -3 and a nation a person commands buys nothing, as the buyer will.
void AiBuyAndPlaceUnit(int16_t& x, int16_t& y, int16_t& result) {
  const int n = current_nation;
  if (ai_buy_class >= 0 && n >= 0 && n <= purchase_weights.Upper(1) && ai_buy_class <= purchase_weights.Upper(2) &&
      purchase_weights(n, ai_buy_class) == 0) {
    result = -3;
    return;
  }
  result = 0;
  if (n < 0 || n > NationRecord.strategic_commander.Upper() || NationRecord.strategic_commander(n) == 0) return;
  const std::string note = "AiBuyAndPlaceUnit " + std::to_string(x) + "," + std::to_string(y) + " class " +
                           std::to_string(ai_buy_class) + " mix " + std::to_string(ai_submode) + " target " +
                           std::to_string(ai_buy_target);
  NoteAiStep(note.c_str());
  cur_unit = 0;
  result = 1;
}

// STAND-IN: the computer's ground buying finds the cheapest row; until then no class has a row.
void FindCheapestEquipment(int16_t&, int16_t, int16_t& price) { price = 0; }
