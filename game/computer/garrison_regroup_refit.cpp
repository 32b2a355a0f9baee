#include "game/computer/garrison_regroup_refit.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void RegroupPhase() { NoteAiStep("RegroupPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void RefitPhase() { NoteAiStep("RefitPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiHomeNationHexes() { NoteAiStep("AiHomeNationHexes"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiGarrisonConqueredHexes() { NoteAiStep("AiGarrisonConqueredHexes"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void RegroupDivisionPhase(int16_t, int16_t, int16_t) { NoteAiStep("RegroupDivisionPhase"); }
