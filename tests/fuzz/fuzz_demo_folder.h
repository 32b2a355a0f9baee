#pragma once
// The demo game folder copied once into the fuzzing folder, for the targets that read a file among the
// others of a whole game folder (a game, a scenario, a map being edited, an equipment set).

#include <string>

// Copies the demo game folder (DRAVEX_FUZZ_DEMO_FOLDER) into the fuzzing folder, the first time only:
// the reference tables, equipment sets, scenarios with their map set, saves, pictures and sounds.
void UseDemoGameFolder();
// The demo file at `relative` ("scenario/velmarch.map") as it was copied.
const std::string& DemoFileBytes(const std::string& relative);
// The demo file at `relative` read straight from the demo game folder ("" when it is not there), for the
// known cases a target writes before any fuzzing.
std::string ReadDemoFolderFile(const std::string& relative);
