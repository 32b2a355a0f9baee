// The start window's opening of a saved game (declared in start_window.h): the file into the tables,
// then what is derived from them, the main map window and the checks of a reloaded game.

#include <map>
#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/computer/computer_sides.h"
#include "game/data/carrier_lists.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/over_full_hexes.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/saved_game.h"
#include "game/data/scenario_file.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/tile_types.h"
#include "game/data/unit_validation.h"
#include "game/data/world_map.h"
#include "game/dialogs/counted_boxes.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/markers.h"
#include "game/movement/line_of_sight.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/game_date.h"
#include "platform/runtime/data_file_error.h"

namespace {

constexpr int kNavalTransportClass = 17;
// Files written before this version word kept embarked units on their transport's values.
constexpr int kEmbarkedValuesVersion = 598;
constexpr int kAntiAircraftWord = 38;

// A side's transport counts never below what it uses, and a transport record that names no type while
// holding values is cleared: that side's record only, the others are sound.
void RepairTransportCounts() {
  for (int s = 1; s <= side_count; ++s) {
    if (SideRecord.naval_transport_owned(s) < SideRecord.naval_transport_used(s))
      SideRecord.naval_transport_owned(s) = SideRecord.naval_transport_used(s);
    if (SideRecord.air_transport_owned(s) < SideRecord.air_transport_used(s))
      SideRecord.air_transport_owned(s) = SideRecord.air_transport_used(s);
    for (VbTable<int16_t>* record : {&SideRecord.naval_transport_record, &SideRecord.air_transport_record})
      if ((*record)(s, 0) == 0 && (*record)(s, 1) > 0)
        for (int word = 0; word <= record->Upper(2); ++word) (*record)(s, word) = 0;
  }
}

// Under the pooled naval transports, a transport whose cargo link names a unit that does not name it as
// its carrier keeps no cargo: that unit is aboard another, or stands on its own, and stays so. Nothing is
// removed: the check of the units has kept every live unit of the file, an empty transport among them
// (one whose load was another's), and the opening loses none of them.
void DropNavalCargoNotAboard(int16_t version) {
  if (version < kEmbarkedValuesVersion) RebuildEmbarkedTransports();
  for (int j = 1; j <= unit_count; ++j) {
    if (unit_table(j, UnitField::strength) <= 0 || unit_table(j, UnitField::clss) != kNavalTransportClass) continue;
    const int t = unit_table(j, UnitField::trans1);
    if (t >= 1 && t <= unit_count && unit_table(t, UnitField::carrier) != j) unit_table(j, UnitField::trans1) = 0;
  }
}

// Each unit's counter row and anti-aircraft value from its nation and its equipment record, each record
// read once.
void RefreshEquipmentWords() {
  std::map<int, int16_t> anti_aircraft;
  for (int j = 1; j <= unit_count; ++j) {
    const int record = unit_table(j, UnitField::uRec);
    auto found = anti_aircraft.find(record);
    if (found == anti_aircraft.end()) {
      LoadEquipmentRecord(static_cast<int16_t>(record));
      found = anti_aircraft.emplace(record, equipment_record(kAntiAircraftWord)).first;
    }
    const int nation = unit_table(j, UnitField::nation);
    unit_equipment(0, j) = nation >= 0 && nation <= NationRecord.tile_id.Upper() ? NationRecord.tile_id(nation) : 0;
    unit_equipment(1, j) = found->second;
  }
}

// Sets the surplus of each hex over the stack limit down around it, and tells each such hex in a box
// naming the file. A surplus that no hex of the map takes refuses the file, naming the hex: its units
// would stay in one stack that every fire and move of a turn walks whole.
void SetDownOverFullHexes(const std::string& path) {
  const std::vector<OverFullHex> hexes = SetDownSurplusOfOverFullHexes();
  for (const OverFullHex& hex : hexes)
    if (hex.no_room > 0) throw DataFileError(path, DescribeOverFullHex(hex));
  CountedBoxes boxes("more hexes like these.");
  for (const OverFullHex& hex : hexes) boxes.Show(path + ": " + DescribeOverFullHex(hex));
  boxes.TellTheRest();
}

}  // namespace

void StartWindow::LoadSavedGame(const std::string& path) {
  const int16_t version = ReadSavedGameFile(path);
  LoadScenarioHcdFile();
  TakeWindowColumnParity();
  BuildHexPixelTable();
  BuildAirfieldTable();
  ListFriendlyCarriers();
  ShowMapWindowInPlace();
  Form1->LoadList1();
  if (hex_outlines_on == -1) Form1->ShowHexOutlines();
  if (deployment_pending == -1) {
    Form6->BuildMyTroops();
    Form6->Show();
  }
  RepairTransportCounts();
  previous_unit = 0;
  ValidateUnits();
  ValidateWindowStacks();
  SetDownOverFullHexes(path);
  ResetAiPostures();
  FixHexTerrainTypes();
  if (Naval_Transport == 0) DropNavalCargoNotAboard(version);
  RefreshEquipmentWords();
  if (scenario_type == 0) CountUnitsPerSide();
  ComputeEndYear();
  LoadNationTiles();
  obj_pss.Redim(objective_count);
  // The date routine's lasting work: a turn length of 0 becomes 1 (its date is not used here).
  int16_t date_turns = 0, date_month = 0, date_day = 0, date_year = 0;
  ComputeGameDate(date_turns, date_month, date_day, date_year);
  MarkSpottedUnitsSeen();
  LoadWeaponsTable();
}
