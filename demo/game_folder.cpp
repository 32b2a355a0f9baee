/*
 * Builds a complete game folder by making its directories and then running the writers one after
 * another. Each step returns an empty string or a message, and the first message ends the run and
 * goes to the caller. What earlier steps wrote stays in place. The order carries dependencies:
 * some writers open files without making their folders, and the plan files are derived from the
 * scenarios found on disk.
 */
#include "demo/game_folder.h"

#include "demo/big_icons.h"
#include "demo/demo_battles.h"
#include "demo/demo_nations.h"
#include "demo/demo_world.h"
#include "demo/dialog_pictures.h"
#include "demo/effect_sounds.h"
#include "demo/equipment.h"
#include "demo/foreign_set.h"
#include "demo/game_sounds.h"
#include "demo/interface_pictures.h"
#include "demo/learnt_patterns.h"
#include "demo/map_editor_tables.h"
#include "demo/move_modes.h"
#include "demo/reference_tables.h"
#include "demo/small_arms_check.h"
#include "demo/start_folder.h"
#include "demo/terrain_pictures.h"
#include "demo/unit_pictures.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {
// The folders the game expects to find below its program folder, present even when empty.
const char* const kGameFolders[] = {
    "data",          "graphics",         "bmp",      "icons",   "flags",
    "nationtiles",   "graphics/pics",    "sounds",           "scenario", "scenario/dvqx", "sav",
    "history",       "ai",               "world",    "worldsectors", "default/nations",
    "default/equipment", "mapedit", "dvset", "dv_files", "pictures", "dvt_info",
};

// The computer's plan file of each scenario ("\ai\" and the scenario's file name), empty, as the
// computer's first war turn on it makes it.
std::string WriteComputerPlanFiles(const std::string& target) {
  namespace fs = std::filesystem;
  // Passed to the iterator so that a folder that cannot be opened does not throw: the loop then
  // runs zero times and the check after it reports the error.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(target) / "scenario", error)) {
    // The scan does not descend, so scenarios in scenario/dvqx get no plan here. The extension
    // must be in lower case.
    if (!entry.is_regular_file() || entry.path().extension() != ".scn") continue;
    const fs::path plan = fs::path(target) / "ai" / entry.path().filename();
    // Opening with "wb" would empty an existing plan, so one that is already there is kept.
    if (fs::exists(plan)) continue;
    // Opening and closing is enough to leave a file of zero bytes.
    std::FILE* file = std::fopen(plan.string().c_str(), "wb");
    if (file == nullptr) return plan.string() + ": cannot be made";
    std::fclose(file);
  }
  if (error) return target + "/scenario: " + error.message();
  return {};
}
}  // namespace

std::string AssembleGameFolder(const std::string& sources, const std::string& target) {
  namespace fs = std::filesystem;
  for (const char* folder : kGameFolders) {
    std::error_code error;
    // Makes missing parents too, such as "default" for "default/nations", and does not count an
    // existing folder as an error, so a target can be assembled again.
    fs::create_directories(fs::path(target) / folder, error);
    if (error) return target + "/" + folder + ": " + error.message();
  }
  if (std::string failure = WriteStartFiles(sources, target); !failure.empty()) return failure;
  // This check and the next receive only the sources; a failure ends the run before the equipment
  // is written.
  if (std::string failure = CheckMoveModeNumbering(sources); !failure.empty()) return failure;
  if (std::string failure = CheckSmallArmsTable(sources); !failure.empty()) return failure;
  if (std::string failure = CopyReferenceTables(sources, target); !failure.empty()) return failure;
  if (std::string failure = WriteDemoNationsFiles(target); !failure.empty()) return failure;
  if (std::string failure = WriteDemoEquipment(sources, target); !failure.empty()) return failure;
  if (std::string failure = WriteDemoBattles(sources, target); !failure.empty()) return failure;
  if (std::string failure = WriteDemoWorld(sources, target); !failure.empty()) return failure;
  // Must follow the steps that put scenarios into the folder, since a scenario added later would
  // get no plan file.
  if (std::string failure = WriteComputerPlanFiles(target); !failure.empty()) return failure;
  if (std::string failure = WriteTerrainPictures(target); !failure.empty()) return failure;
  if (std::string failure = WriteMapEditorTables(target); !failure.empty()) return failure;
  if (std::string failure = WriteLearntPatterns(target); !failure.empty()) return failure;
  // Relies on dvset, data, dv_files and pictures from the folder list, as it makes none of them
  // itself.
  if (std::string failure = WriteDemoForeignSet(sources, target); !failure.empty()) return failure;
  if (std::string failure = WriteUnitPictures(target); !failure.empty()) return failure;
  if (std::string failure = WriteInterfacePictures(target); !failure.empty()) return failure;
  if (std::string failure = WriteBigIcons(target); !failure.empty()) return failure;
  if (std::string failure = WriteDialogPictures(target); !failure.empty()) return failure;
  if (std::string failure = WriteGameSounds(target); !failure.empty()) return failure;
  if (std::string failure = WriteEffectSounds(target); !failure.empty()) return failure;
  return {};
}
