#pragma once
// A unit's fire or assault against another: every attack of the game, whoever orders it, and the
// assessments that show its odds, go through ResolveFire.

#include <cstdint>

// `FireMode`: how a fire is carried out.
namespace FireMode {
enum : int16_t {
  ordered = 0,        // the full fire: display, restrictions, dice and losses
  contact = 2,        // a moving unit meets an enemy its own move revealed: never refused for having fired
  assess_artillery = 10,  // the computer's estimate of an artillery firer: worked out, nothing rolled
  assess = 11,        // the hover read-outs' estimate
  assess_other = 13,  // the computer's estimate of any other firer
  evaded = -1         // written back when a submarine target evaded
};
}
// True for the assessment modes (10 and above): nothing is rolled for effect and no unit changes.
inline bool IsAssessment(int16_t mode) { return mode >= FireMode::assess_artillery; }

// The to-hit numbers of the last fire or estimate at its fire range: against vehicles (classes 1, 2
// and 15), against every other target, and for area fire. A shot hits when two dice plus the modifier
// are at most the number.
extern int16_t tohit_vehicle;
extern int16_t tohit_infantry;
extern int16_t tohit_area;
// The firer and target of the last assessment; while they match, a repeated assessment only shows the
// results window again. An ordered or contact fire and a right click on the map clear them.
extern int16_t last_fire_firer;
extern int16_t last_fire_target;

// The fire range in quarter-hex steps (40 m) over `distance` hexes with the random part r (0 to 3):
// from two hexes on, 4 for each hex beyond the first plus r (2 hexes give 4 to 7, 3 hexes 8 to 11);
// nearer, 1 (point blank) for the target the firer has acquired, else r. Held to 16 bits.
int16_t FireRange(int distance, int r, bool target_acquired);

// Resolves the firer's fire or assault against the target in `mode` (FireMode). Below 10 it is carried
// out: riders bail out, both units are spotted and turn to face each other, the range and the report
// header go to the combat results window, then a minefield strikes a mover that meets it, or infantry
// closes in on armour, or a vehicle over-runs infantry in the open, or small arms and the main gun
// fire; losses, experience and markers follow, and the firer has fired for the turn. From 10 on it is
// only worked out and reported (results window, Label10 and Label2 of the main map window). A leader,
// a unit without weapons or ammunition, an artillery unit that moved, a unit that has fired, one whose
// sight is blocked and a broken unit beyond point blank do not fire. Afterwards `target` names the last
// unit shot at (0, with the firer, when an assessed firer has no weapons) and `mode` is -1 when a
// submarine evaded. ai_phase is as it was before the call.
void ResolveFire(int16_t& firer, int16_t& target, int16_t& mode);
