#pragma once
// The one road by which the computer adds a unit to the map: the class is settled, the equipment choice
// builds the template, an entry hex is found and the unit is placed (and charged) there.

#include <cstdint>
#include <functional>

// `AiPurchaseResult`: what AiBuyAndPlaceUnit reports to its planner.
namespace AiPurchaseResult {
enum : int16_t {
  placed = 1,        // a unit was bought and placed
  nothing = 0,       // nothing was bought
  no_entry_hex = -2, // the unit was built but no entry hex was found (nothing charged)
  no_such_class = -3 // the requested class has no row in the nation's purchase list
};
}

// The class of a purchase without a request for a draw d of 1 to 18 near (x, y): 9 in 18 infantry, 2
// tanks, 1 each of recon, anti-tank, artillery (not beside friendly artillery or a river), the
// anti-aircraft group, air defence, fighters and tactical bombers, each falling back as the nation's
// list requires, and infantry for a class the list lacks.
int16_t AiDrawnPurchaseClass(int d, int16_t x, int16_t y);
// Buys one unit for current_nation near the planner's wish (x, y): the class of ai_buy_class (used once
// in mixes 0 to 2) or drawn, the row of the purchase mix. The unit enters at the side's first border
// objective out of enemy reach where it may stand, else at the nearest linked border hex where it may
// stand. An air unit is first sent to the nearest ready airfield, which x and y then hold. cur_unit is
// the new unit afterwards (0 when none); nothing is left pending.
void AiBuyAndPlaceUnit(int16_t& x, int16_t& y, int16_t& result);

// Lets the tests of the purchase programmes see their requests alone: while set, a request the buyer
// takes up (a class the list holds, a nation the computer commands) is noted and answered by `answer`,
// and nothing is bought. An empty function gives the requests back to the buyer.
void AnswerAiPurchasesForTests(std::function<int16_t()> answer);
