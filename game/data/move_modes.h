#pragma once
// The move modes as the game's rules number them (the movement costs, the fuel rules, a supply depot's
// reach shown as trucks move) and as the force review names them. A game folder's "\data\movemode.txt"
// names its modes in the same order, so that every window that names a unit's mode names the same one.

// Modes that carry a name of their own: 0 to 7.
inline constexpr int kNamedMoveModeCount = 8;
// The name of each of those modes.
inline constexpr const char* kMoveModeNames[kNamedMoveModeCount] = {"Tracked", "Half-Track", "Wheeled", "Leg",
                                                                     "Towed",   "Air",        "Naval",   "All-Terrain"};
