#include "game/turns/bonus_points.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"

namespace {

// Reads the next record of `size` items; false at the file's end or when the file ends inside it.
bool ReadRecord(ItemReader& reader, size_t size, std::vector<std::string>& items) {
  items.clear();
  while (items.size() < size) {
    if (reader.AtEnd()) return false;
    items.push_back(reader.ReadText());
  }
  return true;
}

// A number of slots as the side tables keep it: a byte.
uint8_t SlotCount(double value) {
  const long long count = RoundHalfEven(value);
  return static_cast<uint8_t>(count < 0 ? 0 : count > 255 ? 255 : count);
}

}  // namespace

void ApplyScenarioBonusPoints() {
  const std::string ppt = ScenarioCompanionPath("ppt");
  const std::string scr = ScenarioCompanionPath("scr");
  try {
    std::vector<std::string> record;
    if (FileExists(ppt)) {
      ItemReader reader(ppt);
      if (!reader.AtEnd()) reader.ReadText();  // the heading
      while (ReadRecord(reader, 3, record)) {
        if (Val(record[0]) != turn) continue;
        const long long nation = RoundHalfEven(Val(record[1]));
        if (nation < 1 || nation > nation_count || nation > NationRecord.side.Upper() ||
            NationRecord.side(static_cast<int>(nation)) != current_side)
          continue;
        int32_t& points = NationRecord.production_points(static_cast<int>(nation));
        points = ClampToInt32(RoundHalfEven(points + Val(record[2])));
        break;
      }
    }
    // The scenario's unit slots: each record of this turn for the side to move gives the side's core
    // and auxiliary slots, which a battle's purchases fill (nothing else gives a new battle any).
    if (FileExists(scr)) {
      ItemReader reader(scr);
      while (ReadRecord(reader, 4, record)) {
        const long long side = RoundHalfEven(Val(record[1]));
        if (Val(record[0]) != turn || side != current_side || side < 0 || side > SideRecord.core_slots.Upper() ||
            side > SideRecord.aux_slots.Upper())
          continue;
        SideRecord.core_slots(static_cast<int>(side)) = SlotCount(Val(record[2]));
        SideRecord.aux_slots(static_cast<int>(side)) = SlotCount(Val(record[3]));
      }
    }
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
  }
}

void MainMapWindow::Check_Bonus_Prestige() { ApplyScenarioBonusPoints(); }
