/*
 * Applies the rules for who controls sides and nations directly to the shared SideRecord and
 * NationRecord tables, keeping no state of its own. The setters change a side's controller, a
 * nation's posture and its three flags together where they depend on each other, and the row texts
 * are worked out afresh from those tables. A list filled before a setter ran must therefore be
 * filled again.
 */
#include "game/dialogs/player_control.h"

#include <algorithm>

#include "game/data/tables.h"

namespace {

// A nation's side, 0 (not in play) for a nation beyond the tables.
int SideOf(int nation) {
  return nation >= 0 && nation <= NationsInTables() ? NationRecord.side(nation) : 0;
}

// True when the side exists in the tables and the computer plays it.
bool SidePlayedByComputer(int side) {
  return side >= 0 && side <= SidesInTables() && SideRecord.computer(side) != 0;
}

// Hands a nation and all three of its flags to one player.
void SetAllOfNation(int nation, int16_t choice) {
  NationRecord.ai_posture(nation) = choice;
  const auto flag = static_cast<uint8_t>(choice);
  NationRecord.political_leader(nation) = flag;
  NationRecord.strategic_commander(nation) = flag;
  NationRecord.tactical_command(nation) = flag;
}

}  // namespace

int NationsInTables() {
  // The smallest bound of all the columns used here wins, so a loop up to this value stays inside
  // each of them; one column with an upper bound of 0 makes such loops run zero times.
  return std::min({static_cast<int>(nation_count), NationRecord.name.Upper(), NationRecord.side.Upper(),
                   NationRecord.ai_posture.Upper(), NationRecord.political_leader.Upper(),
                   NationRecord.strategic_commander.Upper(), NationRecord.tactical_command.Upper()});
}

int SidesInTables() {
  return std::min({static_cast<int>(side_count), SideRecord.name.Upper(), SideRecord.computer.Upper()});
}

void CopySideControlToNations() {
  for (int n = 1; n <= NationsInTables(); ++n) {
    const int side = SideOf(n);
    if (side <= SidesInTables()) {
      // Only the low byte is kept, so a side value of -1 would become 255, still nonzero.
      const auto computer = static_cast<uint8_t>(SideRecord.computer(side) & 0xFF);
      NationRecord.political_leader(n) = computer;
      NationRecord.strategic_commander(n) = computer;
    }
    // This depends on the nation's own posture, not its side, and only switches the command on; a
    // posture of 0 leaves it as it was.
    if (NationRecord.ai_posture(n) > 0) NationRecord.tactical_command(n) = 1;
  }
}

std::string ControlMark(bool computer) { return computer ? " AI" : " H"; }

int NationOfCoalitionRow(int side) {
  // With 12 sides and 10 nations the offset is 2: row 3 gives nation 1, row 12 gives nation 10,
  // and rows 1 and 2 give 0.
  const int nation = side - (side_count - nation_count);
  return nation < 0 ? 0 : nation;
}

std::string CoalitionRowText(int side) {
  const std::string& name = SideRecord.name(side);
  const int nation = NationOfCoalitionRow(side);
  const int joined = SideOf(nation);
  // The last test matters because SideOf gives 0 for a nation beyond the tables, which would
  // otherwise read as having joined side 0.
  if (side == 1 || side == 2 || joined == side || nation > NationsInTables())
    return name + ControlMark(SidePlayedByComputer(side));
  const std::string coalition = joined <= SidesInTables() ? SideRecord.name(joined) : "";
  return name + " ( " + coalition + " )";
}

std::string CountryRowText(int nation) {
  return NationRecord.name(nation) + ControlMark(NationRecord.ai_posture(nation) > 0);
}

void SetSideController(int side, int16_t choice) {
  if (side < 0 || side > SidesInTables()) return;
  SideRecord.computer(side) = choice;
  for (int n = 1; n <= NationsInTables(); ++n)
    if (NationRecord.side(n) == side) SetAllOfNation(n, choice);
}

void SetNationController(int nation, int16_t choice) {
  if (nation < 0 || nation > NationsInTables()) return;
  SetAllOfNation(nation, choice);
  const int side = NationRecord.side(nation);
  // The posture was just written, so 0 means the choice was a person. The side's other nations
  // keep their posture and flags.
  if (NationRecord.ai_posture(nation) == 0 && side <= SidesInTables() && SideRecord.computer(side) > 0)
    SideRecord.computer(side) = 0;
}

void SetAllNationsOfSideToComputer(int nation) {
  if (nation < 0 || nation > NationsInTables()) return;
  const int side = NationRecord.side(nation);
  for (int n = 1; n <= NationsInTables(); ++n)
    if (NationRecord.side(n) == side) SetAllOfNation(n, 1);
}

void SetNationFlag(int nation, NationFlag flag, uint8_t value) {
  if (nation < 0 || nation > NationsInTables()) return;
  switch (flag) {
    case NationFlag::political_leader: NationRecord.political_leader(nation) = value; break;
    case NationFlag::strategic_commander: NationRecord.strategic_commander(nation) = value; break;
    case NationFlag::tactical_command:
      NationRecord.tactical_command(nation) = value;
      // Any nonzero command counts, so the mixed setting 2 also gives posture 1.
      if (value > 0) NationRecord.ai_posture(nation) = 1;
      break;
  }
  // Checked after the new value is stored. Clearing the tactical command alone keeps the posture
  // while either other flag is still set.
  if (NationRecord.political_leader(nation) == 0 && NationRecord.strategic_commander(nation) == 0 &&
      NationRecord.tactical_command(nation) == 0)
    NationRecord.ai_posture(nation) = 0;
}
