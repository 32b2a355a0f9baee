#pragma once
// The computer's air strikes, escorts and fighter cover: whether an aircraft can fly to a hex and come
// back, whether enemy aircraft threaten a strike there, which fighter escorts it, where a fighter flies
// to cover the bombers, and how an aircraft picks a safer neighbouring hex. (IsOutnumberedInAir is in
// force_counts.h, FindNearestEnemyAirAttacker in unit_finders.h.)

#include <cstdint>
#include <functional>

// threat := what the first enemy interceptor (fighter or tactical bomber with ammunition and the fuel to
// come over (x, y) and home) weighs against unit u's strike there, 0 when none; then escort := a fighter
// to go with the strike (FindEscortFighter, else the first own unmoved fighter of 10 or more that can
// strike the hex), and threat := 0 when one is named. The escort is only named, not moved.
void CallAirStrikeOnHex(int16_t u, int16_t x, int16_t y, int16_t& threat, int16_t& escort);
// escort := a fighter for the strike of `striker` on (x, y), 0 when none: one of an allied nation in
// the hex's air stack, else in a neighbour's, else one of the striker's carrier group that can go and
// come back, else one already taken as its escort (moved 1000 + striker), else the first own fighter of
// 10 or more with the reach and the way home.
void FindEscortFighter(int16_t x, int16_t y, int16_t& striker, int16_t& escort);
// dialog_answer := 1 when aircraft a can fly to (x, y) (at least half its move rate) and back to the
// unit its cmdr names (its carrier), else 0.
void CheckStrikeRangeAndReturn(int16_t a, int16_t x, int16_t y);
// Sends the first own unmoved fighter of 10 or more that can strike (x, y) and come home over the hex:
// fighter := it. ad := an own air-defence unit within 1 hex when cur_unit stands on the ground. Both
// are 1 when no side has aircraft; fighter := 1 when the nation buys no fighters.
void AiSendFighterCover(int16_t x, int16_t y, int16_t& ad, int16_t& fighter);
// The fighter cover ("CAP") of the fighter cur_unit: it flies to the first tactical bomber with
// strength that no fighter covers and that it can reach and come home from (or to a safer hex beside
// it). `maze` is cleared first, whatever the unit. The arguments are not read.
void AiFlyFighterCover(int16_t unused_a, int16_t unused_b);
// The hex a covering fighter flies to, near (x, y): the neighbour where the target finder names a live
// enemy target, else the safer neighbour AiFindSaferNeighbour gives; (x, y) stays when neither.
void AiSearchNeighboursForTarget(int16_t& x, int16_t& y, int16_t unused);
// (bx, by) := the hex near the target hex (x, y) where the aircraft cur_unit meets the least fire and
// can come home: the target itself when no worse than its own hex, its own hex when that is a safe
// landing neighbour, else the neighbour with the least air-defence fire, else a free neighbour; -1, -1
// when none. fire := the fire met there as each step measures it.
void AiFindSaferNeighbour(int16_t& x, int16_t& y, int16_t& bx, int16_t& by, int16_t& fire);
// unit := the nearest aircraft at war with current_nation (on the map, strength above 0) to (x, y), a
// later unit winning a tie; distance := its distance, map_max_x + map_max_y when none (unit unchanged).
void FindNearestEnemyAirUnit(int16_t x, int16_t y, int16_t& distance, int16_t& unit);
// AiMoveUnitTo (aircraft, x, y) for a flight made to attack, then `attack`. The move marks a unit it
// moved as done firing (9), so that a computer unit either moves or fires; but an attack flight is flown
// to fire, so while `attack` runs that mark is lifted, when the aircraft was free to fire before the
// flight, made no shot on the way (every shot takes a round) and still flies. A lifted mark comes back
// when `attack` fires nothing.
void AiFlyToAttack(int16_t aircraft, int16_t x, int16_t y, const std::function<void()>& attack);
