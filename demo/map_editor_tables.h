#pragma once
// The map editor's tile declarations for the demo tile sheet, under mapedit\: which tiles random
// placement may choose, the road sides of every tile, the auto-draw tiles with their side marks, and
// the lists derived from them.

#include <string>

// Writes randomtile.dat, roadinfo.dat, ptiles.dat, patterns.dat, the random lists <TTT>.rnd and the
// terrain pattern lists t<NN>\<key>.txt below `target`. Returns an empty string or what could not be
// written.
std::string WriteMapEditorTables(const std::string& target);
