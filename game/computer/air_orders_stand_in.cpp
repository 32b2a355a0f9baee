#include "game/computer/ai_step_log.h"
#include "game/computer/air_orders.h"
#include "game/data/game_state.h"
#include "game/movement/hex_queries.h"

// STAND-IN: the computer's air orders weigh the way back to the carrier; until then the general reach
// test of aircraft answers.
void CheckStrikeRangeAndReturn(int16_t aircraft, int16_t x, int16_t y) {
  dialog_answer = CanAirUnitStrikeHex(x, y, aircraft) == 1 ? 1 : 0;
}

// STAND-IN: the computer's air orders fly the fighter cover; until then no fighter flies it.
void AiFlyFighterCover(int16_t&, int16_t&) { NoteAiStep("AiFlyFighterCover"); }
