#pragma once
// War, alliances and side changes: how nations go to war, leave their side, join a side and ally with
// their side-mates. Sides 1..A are the alliance sides of the order of battle (A = side_count -
// nation_count); side A + n is nation n's own side, on which it stands alone; side 0 is out of play.

#include <cstdint>

// A: the number of alliance sides, side_count - nation_count as a 16-bit number.
int16_t AllianceSideCount();
// True when nation n stands on its own side A + n (a neutral, or a nation that left its side).
bool StandsOnOwnSide(int n);

// Nation a declares war on nation b: their sides are drawn in (a's side-mates only when a person leads
// a's politics), alliances in the way break, a declaration on a side-mate is a revolt (a leaves for its
// own side), the declaration is shown in the message window (unless dialog_kind is 99) and the
// relations of b's partners toward a fall.
void DeclareWar(int16_t a, int16_t b);
// Carries out nation n's change of side, once its new side is in NationRecord.side: logs it in
// "temp.log", makes peace and alliance inside the side, hands the side its units, airfields and
// objectives, and shares the side's wars.
void JoinNationToSide(int16_t n);
// Puts at war every pair of nations on two different alliance sides that are neither allied nor at
// war already (one entry per visit, both orders visited). Nations out of play (side 0) and nations
// standing on their own side stay at peace until someone declares war.
void SetWarBetweenSides();
// Unit u has entered a hex of nation q, with which its nation is not at war: the player is asked to
// declare war on q; yes declares it, no interns (eliminates) the unit, which may change u.
void EnterNeutralTerritory(int16_t& u, int16_t q);
