#pragma once
// Units riding other units. A ground transport (class 15), or late in the war a tank or recon, carries
// a load: its `trans2` names the first unit aboard and the load chains on through `next_unit`; each unit
// aboard has `mounted_on` naming its vehicle and status -1, lies in no hex chain and keeps the position
// of the hex where it mounted. A mount (word 25 of its equipment copy 1501, such as horses) carries one
// rider, takes the rider as its `cmdr` and is drawn with the rider's mounted icon (the rider's word 41)
// until the rider dismounts. New units made as copies of others are made here too.

#include <cstdint>

// transport := the vehicle of unit u's hex that u would mount, 0 when none: a ground transport whose
// commander u is, then (infantry with a mounted icon) a mount, then an empty ground transport (late in
// the war also an empty tank or recon for infantry and foot leaders), then for leaders a transport with
// no leader aboard, then any ground transport (late in the war also a tank or recon) with room for u.
// Room means the vehicle's strength covers its load and u. A unit never mounts itself.
void FindTransportToMount(int16_t u, int16_t& transport);
// The rule of the mount command: a mount carrying a rider lets it down (its own icon back, the rider
// keeping it as its partner in trans1); any other unit carrying a load sets it down on its hex, first
// to last; a unit carrying nothing mounts the vehicle FindTransportToMount chooses, which pays the
// rider's portage from its movement during play. The current unit is unchanged.
void MountDismount(int16_t unit);
// The unit that moves when `unit` is to move: a rider at the head of its vehicle's load (its vehicle in
// mounted_on, or the riding flag 1 in mounted_on with the vehicle in trans1) hands the move to the
// vehicle, which carries all its riders; any other unit moves itself.
int16_t UnitThatMoves(int16_t unit);
// The unload of the mount command onto hex (x, y): every unit `unit` carries is set down there, first
// to last, in the hex's ground stack with status 0, seen as the carrier is, riding nothing any more
// (the carrier's own mark of a load is cleared too). The mount command uses the carrier's own hex; a
// ship puts its load ashore on a hex beside it.
void UnloadOntoHex(int16_t unit, int16_t x, int16_t y);
// Makes a new unit from the source unit's fields (or from the scratch unit 0, whose equipment, side and
// nation the caller sets first, taking the type's values from equipment record `equipment`) with
// `strength` factors, named after the equipment, and has the main window place it on hex (x, y), where
// it becomes the current unit. The copy carries nothing and rides nothing; a depot gets strength 1
// and no fuel or ammunition. The third argument is not read.
void CreateUnitFromCopy(int16_t source, int16_t equipment, int16_t unused, int16_t x, int16_t y, int16_t strength);
