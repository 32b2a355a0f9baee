#pragma once
// Map clicks in pending command modes: a command that does not act at once leaves a mode that the next
// click on the map completes (a commander's assignment with Shift, a fire mission's battery and target
// hex, a unit's facing, the home objectives, an attack order's target, a supply city or depot, an
// engineer's railroad hexside, a rail move's destination, an embark choice, the deployment and the
// placement of a bought unit). The map click offers each click to these modes at fixed points of its
// order (main map window: TakeClickInGroupA, TakeClickInGroupB and DeploymentClick in pending_modes.cpp;
// the placement of a bought unit, PlaceBoughtUnit, in map_clicks.cpp).

#include <cstdint>
#include <string>

// -1 after the attack button: the next click gives the active unit's attack order its target hex.
extern int16_t picking_attack_target;
// -1 while the embark command waits for the click that chooses its transport.
extern int16_t embark_choice_mode;

// The fire-mission messages a click can give, each shown in the confirmation window.
inline constexpr const char* kSpotOnlyAdjacent = "You may only spot for adjacent mortars.";
inline constexpr const char* kMissionOutOfRange = "Out of range.\rFire Mission Cancelled.";
inline constexpr const char* kSpotterCannotSee = "Spotting Unit can not Observe/See this Hex.\rContinue the request, or Cancel  ?";
inline constexpr const char* kRequestCancelled = "Request Cancelled.";
inline constexpr const char* kMissionScheduled = "Mission Scheduled";
inline constexpr const char* kSelectTargetHex = "Select Target Hex";

// The battery a fire-mission click finds in hex (x, y): the first unit from the top of its ground stack
// of class 4 or 6, of the side to move and in good order; 0 when none.
int16_t FindBatteryInHex(int16_t x, int16_t y);
// Shows `text` in the confirmation window and waits until it is closed (dialog_answer holds the answer).
void ShowInConfirmationWindow(const std::string& text);
