#pragma once
// Diplomatic events and reparations: every declaration, alliance, broken alliance and surrender
// changes a nation's standing (its victory points) by the other nation's weight in the world's
// production, is shown to the players and is logged with its turn; reparation terms move production
// points from payer to payee once a game turn.

#include <cstdint>
#include <string>

// What happened between two nations (the code of RecordDiplomaticEvent).
enum DiplomaticEventCode : int16_t {
  kDeclaresWar = 1,                 // the nation declares war on the other
  kAlliesWith = 2,                  // the nation allies with the other
  kBreaksAlliance = 3,              // the nation breaks its alliance with the other
  kProductionCitiesOccupied = 4,    // all of the nation's production cities are occupied
  kSurrendersConditionally = 5,     // the nation surrenders conditionally to the other
  kAcceptsConditional = 6,          // the other accepts the nation's conditional surrender
  kSurrendersUnconditionally = 7,   // the nation surrenders unconditionally to the other
  kAcceptsUnconditional = 8,        // the other accepts the nation's unconditional surrender
};

// An event's line and who it changes: `change` is added to the victory points of `nation_changed`.
struct DiplomaticEvent {
  std::string line;        // the text shown and logged (after "Turn n: ")
  int nation_changed = 0;  // the nation whose standing changes (0 none)
  int change = 0;          // the change of its standing
};
// The line and standing change of event `code` between `nation` and `other`, on the current
// production figures (production_mean taken as at least 1).
DiplomaticEvent DescribeDiplomaticEvent(int16_t nation, int16_t other, int16_t code);

// Records event `code` of `nation` toward `other`: the standing changes, the line is shown (unless
// dialog_kind is 13) and appended as "Turn n: <line>" to the history log, or to "temp.log" when no
// history log is kept. command_state is 0 afterwards.
void RecordDiplomaticEvent(int16_t nation, int16_t other, int16_t code);

// The amount that payer i owes payee j this turn under their running term: a quarter (term 1) or a
// half (term 2) of i's production, nothing while they are at war, at most i's points and never below 0.
int32_t ReparationAmount(int i, int j);
// Pays every running reparation term once, shows each payment, and counts the terms down.
void PayReparations();
