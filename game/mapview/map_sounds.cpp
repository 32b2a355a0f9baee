#include "game/mapview/map_sounds.h"

#include <string>

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/show_hex.h"
#include "game/data/common_services.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"
#include "platform/sound/sound.h"

namespace {

// Equipment words of the sounds and the gun.
constexpr int kMoveSoundWord = 31;
constexpr int kGroundAttackSoundWord = 32;
constexpr int kHardAttackWord = 3;
// The weapons table's calibre column.
constexpr int kCalibreColumn = 2;

// A live unit whose own equipment copy is there to be read.
bool HasEquipmentCopy(int unit) { return IsUnit(unit) && unit <= unit_equipment.Upper(2); }

int16_t EquipmentWord(int16_t unit, int word) { return unit_equipment(word, unit); }

}  // namespace

int MainGunCalibre(int16_t unit) {
  if (!HasEquipmentCopy(unit)) return 0;
  // The row comes from a unit's word; a row the table does not hold means no gun rather than a read
  // past the table.
  const int row = EquipmentWord(unit, kHardAttackWord);
  if (weapons_table.Dimensions() != 2 || weapons_table.Upper(1) < kCalibreColumn || row < 0 ||
      row > weapons_table.Upper(2))
    return 0;
  return weapons_table(kCalibreColumn, row);
}

void PlayFireSounds(int16_t firer, int16_t ignored, int16_t target) {
  (void)ignored;
  if (!HasEquipmentCopy(firer)) return;
  // Instant mode plays nothing but draws the same numbers, so that a game replays the same either way.
  const bool audible = !InstantMode();
  if (audible) PlaySound(GamePath("\\sounds\\" + std::to_string(EquipmentWord(firer, kGroundAttackSoundWord)) + ".wav"), true);
  const int calibre = MainGunCalibre(firer);
  std::string impact;
  if (calibre > 20) {
    const int n = static_cast<int>(21 * Rnd() + 1) - 1;
    // The explosion is shown on an open map (no map window is opened for it), and not in instant mode.
    if (HasEquipmentCopy(target) && Form1.Loaded() && audible) {
      const int16_t x = unit_table(target, UnitField::mapx), y = unit_table(target, UnitField::mapy);
      ShowHexOnMaps(x, y);
      Form1->Explosion(x, y);
    }
    impact = "\\sounds\\explosions\\AEXPLO" + std::to_string(n) + ".wav";
  } else if (calibre >= 13) {
    // The draw keeps the generator's sequence as the small-arms branch leaves it.
    (void)Rnd();
    impact = "\\sounds\\hmg\\hmg01.wav";
  } else {
    const int n = static_cast<int>(20 * Rnd() + 1) - 1;
    impact = "\\sounds\\thwips\\IEXPLO" + std::to_string(n) + ".wav";
  }
  if (audible) PlaySound(GamePath(impact), true);
}

void PlayUnitSound(int16_t unit) {
  if (Sound_Effects == 0 || !HasEquipmentCopy(unit)) return;
  PlaySoundFile(GamePath("\\sounds\\" + std::to_string(EquipmentWord(unit, kMoveSoundWord)) + ".wav"), 0);
}
