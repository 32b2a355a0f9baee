// STAND-IN: the map command interface's own issues build these panels, read-outs and commands; until
// then each does the least its callers rely on.

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"

// STAND-IN: the command chain display (the map commands' issue).
void HighlightCommandChain() {}

// STAND-IN: the command overlays (the keyboard and button commands' issue): nothing is lit yet.
void MarkSupportingArtillery() {}
void BuildFireRangeOverlay() {}
int16_t TestUnitStrikeRange(int16_t, int16_t) { return 1; }
void AutoMoveActiveUnit() {}
