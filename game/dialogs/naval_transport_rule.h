#pragma once
// The naval transport rule changed in the Game Options window: the sides' pools of naval transports
// and the transport ships on the map brought in line with the new rule.

// Transports stay on the map now: the sides' owned and in-use counts start again from 0.
void ClearNavalTransportCounts();
// Transports go back to the sides' pools: every live transport ship counts once as owned by the side
// of its nation; a loaded one stays on the map and counts as in use, an empty one leaves the map.
void ReturnNavalTransportsToPools();
