#include "game/computer/ai_step_log.h"
#include "game/computer/air_strikes.h"

// STAND-IN: the computer's air orders find escorts; until then no fighter escorts.
void FindEscortFighter(int16_t, int16_t, int16_t&, int16_t& escort) { escort = 0; }

// STAND-IN: the computer's air orders send fighter cover; until then none goes.
void AiSendFighterCover(int16_t, int16_t, int16_t&, int16_t&) { NoteAiStep("AiSendFighterCover"); }

// STAND-IN: the computer's air orders fly the strike; until then nothing flies and no escort is named.
void CallAirStrikeOnHex(int16_t, int16_t, int16_t, int16_t&, int16_t& escort) {
  NoteAiStep("CallAirStrikeOnHex");
  escort = 0;
}
