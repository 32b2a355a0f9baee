#pragma once
// The map editor's learnt road, river and bridge patterns for the demo tile sheet, as a mapmaker who
// drew with every demo tile would have taught them: a road or river placed with auto-tiling on joins the
// neighbours that connect to it, running straight on from a single neighbour, bending or branching
// toward two or three, a road crossing where four roads meet, and a road laid over a river becomes the
// bridge that carries it across.

#include <map>
#include <string>

// One family's learnt patterns: for each side mask ("1-0-0-1-0-0", north first), the tile each
// neighbour key ("37-0-0-52-0-0") asks for.
using LearntPatternFamily = std::map<std::string, std::map<std::string, int>>;

// The demo's road patterns.
LearntPatternFamily DemoRoadPatterns();
// The demo's river patterns.
LearntPatternFamily DemoRiverPatterns();
// The demo's bridge patterns.
LearntPatternFamily DemoBridgePatterns();

// Writes mapedit\roadpatterns, riverpatterns and bridgepatterns below `target`, one file a side mask in
// the learnt pattern layout (records "key,tile", then the end marker "-1"). Returns an empty string or
// what could not be written.
std::string WriteLearntPatterns(const std::string& target);
