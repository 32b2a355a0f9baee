#include "game/turns/leader_phase.h"

#include "game/data/game_state.h"
#include "game/fire/fire_missions.h"

// STAND-IN: the leader phase creates the nations' leaders on turn 1, caps moves, marks units out of
// command and rallies broken ones; until then it does only its last step, the side's fire missions.
void RunLeaderPhase() {
  computer_busy = -1;
  LandFireMissions();
  computer_busy = 0;
}
