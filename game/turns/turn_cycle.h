#pragma once
// The turn cycle's rules: what ends a side's turn, what a new game turn changes, and how the next side
// starts. The main map window's EndTurn runs them in order (game/turns/turn_cycle.cpp); each rule is a
// function of its own, so that a test can try it without playing a turn.

#include <cstdint>
#include <vector>

// True while the turn loop runs: the end-turn command, the AI options hand-over and a second call of
// the loop (an event served during a long turn) do nothing meanwhile.
bool TurnLoopRunning();

// True when side s exists and is played by a person (its computer flag 0).
bool SidePlayedByPerson(int side);
// The lowest-numbered nation of side s, 0 when the side has none.
int16_t FirstNationOfSide(int side);
// The nation that acts for side s: its first nation played by a person, else its first nation; 0 none.
int16_t ActingNationOfSide(int side);
// How many (nation of side s, any nation) pairs are at war.
int WarCountOfSide(int side);

// What a side has brought to the battle, its units counted for the side of their nation: the strength
// its combat units (class below 15) have left, a unit waiting to arrive after the last turn not counted,
// and whether it ever had any in the battle (a combat unit on record, or combat factors its nations have
// lost).
struct SideForces {
  int64_t strength = 0;
  bool fielded = false;
  // True when the side fought and has no combat strength left: destroyed, or broken and out of play.
  bool OutOfTheBattle() const { return fielded && strength <= 0; }
};
// The forces of sides 1 .. side_count (index 0 unused).
std::vector<SideForces> ForcesOfSides();
// The side whose combat units (class below 15) alone have strength left, counted by their nation's
// side as ForcesOfSides counts them; 0 when none or more than one has any.
int16_t SoleSideWithStrength();

// What a side's morale rests on: the strength of its combat units still in play and the factors its
// nations have lost.
struct SideMorale {
  int32_t strength = 0;  // strength of the side's units of class below 15 with strength above 0
  int32_t lost = 0;      // factors lost by the side's nations in classes 0 to 14
};
SideMorale MoraleOfSide(int side);
// True when the side breaks: it has lost more than 0.7 times the strength it has left, and has some left.
bool SideBreaks(const SideMorale& morale);
// True when a side has nothing left to run away with but losses: it broke before (or lost everything),
// and its turn passes without a word.
bool SideAlreadyGone(const SideMorale& morale);
// Takes every unit of the side with strength out of play: strength 0, out of its hex, the load that
// carries it and the carrier deck it stands on; its carriers' deck rows are retired.
void TakeSideOutOfPlay(int side);

// Victory points after a new turn's drift: a tenth (at least 1) toward 0, then kept within -100 .. 100.
int16_t DriftedVictoryPoints(int16_t points);
// The new game turn's victory-point drift for every nation.
void DriftVictoryPoints();
// "<nation> has the most Victory Points with <n>" for each nation that holds the highest value (1 or more).
void AnnounceVictoryPointLeaders();
// The start-of-turn alert of a person's side: a unit with a standing order (11 to 19) that sees an
// enemy within its spotting range loses the order, and its hex and the enemy's are shown.
void RaiseStandingOrderAlerts();
// Every unit of the side to move may move and fire again: moves used, moved and fired cleared.
void ResetSideUnits();
// The turn counters of a new game turn: rail moves, countdowns, and the turns every objective and
// airfield has been held.
void CountNewTurnHolding();
