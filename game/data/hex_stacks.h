#pragma once
// The hex stacks: each hex's ground chain and air chain of units, and each vehicle's chain of the units
// it carries. Every part of the game links units into and out of these chains through the operations
// here, and takes the sums over them from here.
//
// A chain's head is `ground_stack(x, y)`, `air_stack(x, y)` or a vehicle's `UnitRecord.trans2`; it goes
// on through each member's `UnitRecord.next_unit` and ends at 0. The unit linked last comes first: it is
// the one the map shows on top and a click picks.

#include <cstdint>
#include <vector>

#include "game/data/tables.h"

// A count that grows whenever a unit may have changed where it stands or what it can do: each link and
// unlink below, each fire carried out, each computer move. Answers kept about units are good while it
// stays the same.
uint64_t UnitsChangeCount();
// Grows UnitsChangeCount.
void NoteUnitsChanged();
// Starts UnitsChangeCount again from 0, once no answer kept against it is left (ForgetKeptSearches).
void RestartUnitsChangeCount();

// Links unit u at the front of the chain of its layer (`UnitRecord.surface_or_air`: 0 ground, 1 air; no
// chain for any other layer) at (x, y), and puts it there: its column, row and status 0 (on the map).
void PlaceUnitInHex(int16_t x, int16_t y, int16_t u);
// Takes unit u out of the chain of its layer at its own column and row and clears its link; its
// position and status stay. A unit missing from that chain leaves the chain as it is.
void UnlinkUnitFromHex(int16_t u);
// Takes unit u out of the passenger chain of the vehicle in its `UnitRecord.mounted_on` and clears its
// link; its vehicle and status stay.
void UnlinkPassenger(int16_t u);

// Units of this class and above (depots, trains, leaders, headquarters) weigh nothing on the stack limit.
inline constexpr int kFirstWeightlessClass = 18;

// What unit u weighs on the stack limit: its strength when it fights (below class 18, with strength
// left), else nothing. The moves' stack sums, the arrivals and the opening all weigh a stack by it.
int StackWeight(int u);
// What a hex stack holds, as the stack limit weighs it: its fighting units and their strength, and its
// other units (depots, trains, leaders, headquarters and the destroyed), which weigh nothing. A move
// lets a fighting unit in while the strength stays within the limit, so no more fighting units than the
// limit's number come together by moving (a stack may still grow heavier where it stands, by
// replacements and arrivals); the others come into any hex, as many as come.
struct StackLoad {
  int weight = 0;    // the strength of its fighting units
  int fighting = 0;  // its fighting units
  int others = 0;    // its other units
  void Add(int u);
  // True when a stack of this load may keep unit u beside it: a unit that weighs nothing always, a
  // fighting unit while fewer fighting units than the limit's number stand there. A stack within it may
  // be heavier than the limit.
  bool Keeps(int u) const;
  // True when unit u may come into a stack of this load: the stack keeps it and, when it fights, its
  // strength stays within the limit with the others' (or no fighting unit stands there yet, so that a
  // unit stronger than the limit finds a hex too). A unit that weighs nothing comes into any stack,
  // however heavy.
  bool Takes(int u) const;
};
// The load of the chain from `head`.
StackLoad LoadOfChain(int head);
// True when unit u may be put into the stack of its layer at (x, y) without filling it past the limit
// (StackLoad::Takes): its ground stack, or its air stack under Naval_Air_Rules 0, where the limit holds
// for aircraft too. An air stack under the other rules, a unit of no chain, or a game with no limit set
// takes any unit.
bool HexStackHasRoomFor(int16_t u, int x, int y);

// 1 when cur_unit may join the ground stack of (x, y): every unit there allied with current_nation, and
// their strength with cur_unit's own within stack_limit; else 0.
int16_t CanJoinGroundStack(int16_t x, int16_t y);
// The computer's name for the same test; its third argument is not used.
inline int16_t HexHasRoomAmongAllies(int16_t x, int16_t y, int16_t) { return CanJoinGroundStack(x, y); }
// sum := what the units of the air stack of (x, y) weigh on the stack limit (StackWeight: no depots,
// trains, leaders or headquarters) when cur_layer_air is -1, else those of its ground stack.
void SumStackStrengthInHex(int16_t& x, int16_t& y, int& sum);
// sum := the strength of the units vehicle v carries; leader := 1 when one of them is of class 20.
void SumPassengerStrength(int16_t v, int& sum, int16_t& leader);
// Clears unit u's load link (`trans2`) unless the load's first unit is carried (status -1): a link to a
// unit that stands on the map or still waits is no load, and moving u must not move that unit.
void ForgetLoadNotAboard(int16_t u);
// Who names each unit as what carries it: the units whose `carrier` names it, and the tanks and recons
// whose rider (`trans1`) it is, as the unit table stands when it is made. It answers the three questions
// below as they would be answered by going through the whole table, for as long as no link naming a
// carrier or a rider is made (links may be cleared): the loss of a long chain of loads asks them of
// every unit it takes.
class CarryingNames {
 public:
  CarryingNames();
  // The units whose `carrier` named t, in unit order.
  std::vector<int16_t> NamingAsCarrier(int16_t t) const { return Range(by_carrier_, t); }
  // The tanks and recons whose rider named u, in unit order.
  std::vector<int16_t> TanksNamingAsRider(int16_t u) const { return Range(by_rider_, u); }

 private:
  // Units grouped by the unit they name: the group of unit t runs from first[t] to first[t + 1].
  struct Groups {
    std::vector<int> first;
    std::vector<int16_t> units;
  };
  static std::vector<int16_t> Range(const Groups& groups, int16_t t);
  Groups by_carrier_, by_rider_;
};

// The vehicle that carried unit u (status -1) rides on the ground: the ground transport, mount, tank or
// recon whose load holds u as u's `mounted_on` says, or the tank or recon whose rider (`trans1`) u is;
// 0 when u is not carried or no vehicle names it. `names`, when given, stands for the whole table.
int16_t GroundVehicleOf(int16_t u, const CarryingNames* names = nullptr);
// The unit that carries unit u: its ground vehicle, else, for a unit carried or stowed (status -1 or
// -2), the transport or carrier its `carrier` names; 0 when nothing carries u.
int16_t CarrierOfUnit(int16_t u, const CarryingNames* names = nullptr);
// The units that unit t carries, each once: the carried or stowed members (status below 0) of the load
// its `trans2` heads, then every other unit that names t as what carries it (a tank's rider, the cargo
// of a ship, an aircraft or a train, the aircraft on a carrier's deck).
std::vector<int16_t> UnitsCarriedBy(int16_t t, const CarryingNames* names = nullptr);

// Before another world window is loaded: the units on the map of the loaded window go back to world
// coordinates (columns wrapping round the world) and off the map. The hex chains are left to the loader.
void ShiftUnitsByOffset();

// Calls visit(u) for each unit of the chain from `head`, in order; a visit that returns true ends the
// walk, and the result is then true. The walk stops at a link that names no unit and after unit_count
// steps, so that a damaged chain cannot hang it.
template <class Visit>
bool AnyUnitInChain(int head, Visit&& visit) {
  int steps = 0;
  for (int u = head; u >= 1 && u <= unit_count && steps <= unit_count; u = unit_table(u, UnitField::next_unit), ++steps)
    if (visit(u)) return true;
  return false;
}
