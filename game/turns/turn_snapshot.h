#pragma once
// The turn-start snapshot of the play-by-e-mail mode: every hex's two stack heads and control bytes,
// column by column, then every unit's fields, all little-endian, with no header.

#include <cstddef>
#include <string>

// The snapshot of the game as it stands.
std::string TurnSnapshotBytes();
// How many bytes a snapshot of the loaded map and units takes.
std::size_t TurnSnapshotSize();
// Puts the game back in the state of a snapshot (the first TurnSnapshotSize() bytes of `bytes`); a
// shorter snapshot throws DataFileError naming `path` and changes nothing.
void ApplyTurnSnapshot(const std::string& path, const std::string& bytes);
