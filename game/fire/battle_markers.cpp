#include "game/fire/battle_markers.h"

VbTable<int16_t> map_markers;
