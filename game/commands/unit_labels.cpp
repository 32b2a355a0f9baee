/*
 * Builds the texts that describe a unit from its row in the unit table and its own equipment copy,
 * and puts them into the main map's labels and the info window. The text functions take a unit
 * number and give an empty string when it is no unit, so the window procedures can pass a number
 * on unchecked. uLabel4 is the centre of the display: it remembers the unit in described_unit,
 * which RefreshUnitDescriptions uses to draw the same unit again after a change. Equipment names
 * come from one copy of the names file, held until it is forgotten or the folder or equipment set
 * changes.
 */
#include "game/commands/unit_labels.h"

#include <algorithm>

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/unit_info_window.h"
#include "game/data/equipment_file.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/shown_unit_names.h"
#include "game/data/tables.h"
#include "game/dialogs/message_window.h"
#include "game/data/options_file.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "platform/forms/pump.h"

namespace {

constexpr char kCR = '\r';
// Length of a name record (unit names and equipment names alike).
constexpr int kNameLength = 20;

// Words of the unit's own equipment copy that the texts read.
constexpr int kSoftAttackWord = 2;
// Each of these words holds a row number of the weapons table; 0 or less means no gun in that
// place.
constexpr int kFirstGunWord = 3;  // the main gun; words 4 to 7 hold further guns
constexpr int kLastGunWord = 7;
constexpr int kTargetTypeWord = 9;
constexpr int kMoraleWord = 10;
constexpr int kWeaponRangeWord = 13;
constexpr int kMoveModeWord = 16;
constexpr int kMoveRateWord = 17;
constexpr int kTowingCapacityWord = 21;
constexpr int kCostWord = 22;
constexpr int kWeightWord = 37;
constexpr int kHullFrontWord = 46;
constexpr int kHullSideRearWord = 47;
constexpr int kTurretFrontWord = 48;
constexpr int kTurretSideRearWord = 49;
constexpr int kFirstMachineGunWord = 60;  // bow, hull rear, coaxial, turret rear, anti-aircraft

// Columns of the weapons table.
constexpr int kCalibreColumn = 2;
constexpr int kBarrelColumn = 3;
constexpr int kMountColumn = 4;
constexpr int kApHardColumn = 6;
constexpr int kApSoftColumn = 7;
constexpr int kHeHardColumn = 8;
constexpr int kHeSoftColumn = 9;

constexpr int kHardTarget = 1;
constexpr int kNavalMoveMode = MoveMode::naval;
constexpr int kLeaderClass = 20;
constexpr int kProductionClass = 19;
constexpr int kDepotClass = 18;

// Reads the unit table with no range test of its own, so callers test IsUnit first. W below does
// test its range, because the equipment copy can be smaller than the unit table.
int16_t F(int u, int field) { return unit_table(u, field); }
// A word of unit u's own equipment copy; 0 when the copy does not reach the unit.
int16_t W(int u, int word) {
  return u >= 0 && u <= unit_equipment.Upper(2) && word <= unit_equipment.Upper(1) ? unit_equipment(word, u) : int16_t{0};
}

// Rows count from 1, so an empty gun word of 0 is no weapon. The dimensions are tested first,
// because the upper bound of the second one has a meaning only in a two-dimensional table.
bool HasWeaponRow(int w) { return weapons_table.Dimensions() == 2 && w >= 1 && w <= weapons_table.Upper(2); }
// A cell of the weapons table; a column the table does not have reads 0.
int Weapon(int column, int w) { return column <= weapons_table.Upper(1) ? weapons_table(column, w) : 0; }

std::string Barrel(int w) {
  switch (Weapon(kBarrelColumn, w)) {
    case -1: return "*";
    case 1: return "L";
    case 2: return "LL";
    default: return "";
  }
}

std::string Name(int u) { return ShownUnitName(static_cast<int16_t>(u)); }

// Classes 18 and 19 have no text here, and UnitInfoText leaves out the class line for them. The
// classes that give "-" do get a line.
std::string ClassText(int clss) {
  switch (clss) {
    case 0: return "Infantry";
    case 1: return "Tank/AFV";
    case 2: return "Recon SC/AC";
    case 3: return "Cannon/Gun";
    case 4: return "Howitzer";
    case 5: return "Anti-Aircraft";
    case 6: return "Mortar";
    case 7: return "Fortification";
    case 8: case 9: case 10: case 11: case 13: case 14: case 16: return "-";
    case 12: return "Lt Ship";
    case 15: return "Ground Transport";
    case 17: return "Naval Transport";
    case 20: return "Leader/Single Man/CMD";
    default: return "";
  }
}

// An unknown state shows its number, so that 7 reads "7?".
std::string MoraleText(int state) {
  switch (state) {
    case 0: return "Good Order";
    case 1: return "Pinned";
    case 2: return "Broken";
    case 3: return "Broken DM";
    default: return PlainNumber(state) + "?";
  }
}

// A mode outside the table gives an empty name; UnitInfoText then prints an empty line in its
// place.
std::string MoveModeName(int mode) {
  return mode >= 0 && mode <= move_mode_names.Upper() && move_mode_names.Dimensions() == 1 ? move_mode_names(mode) : "";
}

// Walks a load chain from its head; a damaged chain cannot hang it.
template <class Visit>
void WalkLoad(int head, Visit&& visit) {
  // Limits the walk to unit_count + 1 visits, so a chain that leads back into itself still ends. A
  // chain without a loop has at most one visit for each unit and is not cut short.
  int steps = 0;
  for (int p = head; IsUnit(p) && steps <= unit_count; p = F(p, UnitField::next_unit), ++steps) visit(p);
}

// The copy of the equipment names file and what it was read for.
struct EquipmentNames {
  std::string key;    // program folder and set name
  std::string bytes;  // the file's bytes; empty when it is missing
  bool read = false;
};
// The one copy, made at the first call and shared by the reader and both functions that forget it.
EquipmentNames& Names() {
  static EquipmentNames names;
  return names;
}

}  // namespace

// A fresh record has read false, which makes the next CachedEquipmentName call go to the file
// again.
void ForgetCachedEquipmentNames() { Names() = EquipmentNames{}; }

// Reads the whole file when there is no copy yet or the key has changed, then cuts the name out of
// the bytes in memory. The result is 20 characters long whatever the input.
std::string CachedEquipmentName(int16_t n) {
  EquipmentNames& names = Names();
  // The line break keeps folder and set name apart, so that two different pairs do not run
  // together into the same key.
  const std::string key = ProgramFolder() + '\n' + EquipmentSetName();
  if (!names.read || names.key != key) {
    const std::string path = EquipmentNamesPath();
    // A missing file leaves the bytes empty but still counts as read, so it is not looked for
    // again at each label; a file that appears later is seen after a forget or a change of key.
    names.bytes = !path.empty() && FileExists(path) ? ReadWholeFile(path) : std::string();
    names.key = key;
    names.read = true;
  }
  // Starts as 20 spaces, which is what a negative number, or a record past the end of the file,
  // returns. A record cut off by the end of the file keeps spaces in its missing part.
  std::string name(kNameLength, ' ');
  if (n < 0) return name;
  // Records count from 0 with nothing between them: record 3 takes bytes 60 to 79.
  const size_t start = static_cast<size_t>(kNameLength) * static_cast<size_t>(n);
  for (size_t i = 0; i < static_cast<size_t>(kNameLength) && start + i < names.bytes.size(); ++i)
    name[i] = names.bytes[start + i];
  return name;
}

void ForgetEquipmentNames() { Names() = EquipmentNames(); }

// Calibre 75 with barrel 1 and no known mount gives "75mm L" as the first line; calibre 12 or less
// gives "MG" without its number. The result already ends in a carriage return, so callers append
// it as it is.
std::string WeaponLines(int16_t w) {
  if (!HasWeaponRow(w)) return "";
  const int calibre = Weapon(kCalibreColumn, w);
  std::string line = calibre <= 12 ? "MG" : PlainNumber(calibre) + "mm ";
  line += Barrel(w);
  switch (Weapon(kMountColumn, w)) {
    case 1: line += "Fast Turret"; break;
    case 2: line += "Slow or One Man Turret"; break;
    case 3: line += "Hull Mount or No-Turret"; break;
    default: break;
  }
  line += kCR;
  line += "AP H/S:" + PlainNumber(Weapon(kApHardColumn, w)) + "/" + PlainNumber(Weapon(kApSoftColumn, w)) + kCR;
  line += "HE H/S:" + PlainNumber(Weapon(kHeHardColumn, w)) + "/" + PlainNumber(Weapon(kHeSoftColumn, w)) + kCR;
  return line;
}

// uLabel4 compares this text with the one in the open info window to decide whether to draw it
// again, so a value left out here does not bring the window up to date when it changes.
std::string UnitInfoText(int16_t u) {
  if (!IsUnit(u)) return "";
  std::string text;
  auto line = [&text](const std::string& s) { text += s + kCR; };
  const int nation = F(u, UnitField::nation), side = F(u, UnitField::side);
  // A nation or side outside its name table gives an empty name, and the line is still printed
  // with its colon.
  const std::string nation_name = nation >= 0 && nation <= NationRecord.name.Upper() ? NationRecord.name(nation) : "";
  const std::string side_name = side >= 0 && side <= SideRecord.name.Upper() ? SideRecord.name(side) : "";
  line(nation_name + ": " + side_name);
  line("Unit # " + Str(u) + (F(u, UnitField::cmdr) > 0 ? "/" + Str(F(u, UnitField::cmdr)) : ""));
  line(Name(u));
  const int clss = F(u, UnitField::clss);
  // Leaves out depots (18), production (19) and unknown classes, for which ClassText has only an
  // empty string.
  if ((clss >= 0 && clss <= 17) || clss == 20) line(ClassText(clss));
  line(MoraleText(F(u, UnitField::morale_state)));
  line("SA-FP:  " + PlainNumber(W(u, kSoftAttackWord)));
  line("Range: " + PlainNumber(W(u, kWeaponRangeWord)));
  line("Morale: " + PlainNumber(W(u, kMoraleWord)));
  line("Experience: " + Str(F(u, UnitField::exp)));
  // Appended without the line helper, because WeaponLines ends its own lines; the helper would add
  // an empty line after each gun.
  for (int word = kFirstGunWord; word <= kLastGunWord; ++word)
    if (W(u, word) > 0) text += WeaponLines(W(u, word));
  // The order must follow the equipment words from kFirstMachineGunWord on, since the loop pairs
  // label k with word 60 + k.
  const char* machine_guns[] = {"BMG: ", "Hull RMG: ", "CMG: ", "Turret RMG: ", "AAMG: "};
  for (int k = 0; k < 5; ++k)
    if (W(u, kFirstMachineGunWord + k) > 0) line(machine_guns[k] + PlainNumber(W(u, kFirstMachineGunWord + k)));
  if (W(u, kTargetTypeWord) == kHardTarget) {
    line("Hull Front:" + PlainNumber(W(u, kHullFrontWord)));
    line("Hull S/R:" + PlainNumber(W(u, kHullSideRearWord)));
    line("Turret Front:" + PlainNumber(W(u, kTurretFrontWord)));
    line("Turret S/R:" + PlainNumber(W(u, kTurretSideRearWord)));
    line("Rear: AP to Kill + 1");
  } else {
    line("Soft Target");
  }
  line("Ammo " + Str(F(u, UnitField::ammo)) + "/" + Str(F(u, UnitField::max_ammo)));
  line("Fuel " + Str(F(u, UnitField::fuel)) + "/" + Str(F(u, UnitField::max_fuel)));
  line(MoveModeName(W(u, kMoveModeWord)));
  // Each point of strength lost takes one from the speed, down to 1 at the lowest: rate 6 at
  // strength 7 of 10 gives 6 + 7 - 10 = 3. Only naval units print the reduced figure; others show
  // the full rate.
  const int rate = W(u, kMoveRateWord);
  int speed = rate;
  if (F(u, UnitField::strength) < F(u, UnitField::full_strength))
    speed = std::max(rate + F(u, UnitField::strength) - F(u, UnitField::full_strength), 1);
  // Immobility is read from the unit table's move rate, while the printed rate comes from the
  // equipment copy.
  if (F(u, UnitField::move_rate) < 0)
    line("Immobilized");
  else if (W(u, kMoveModeWord) == kNavalMoveMode && speed < rate)
    line("Movement: " + Str(speed) + "/" + Str(rate) + " (Damaged)");
  else
    line("Movement: " + Str(rate));
  // Names only the first unit of the load; CombatInfoText walks the whole chain.
  const int load = F(u, UnitField::trans2);
  if (IsUnit(load)) {
    // A load with a weight counts as towed and is shown against the towing capacity of u; one
    // without a weight counts as carried.
    if (W(load, kWeightWord) > 0)
      line("Towing " + Name(load) + PlainNumber(W(load, kWeightWord)) + "/" + PlainNumber(W(u, kTowingCapacityWord)));
    else
      line("Carrying " + Name(load));
  }
  line("Supply Condition: " + Str(F(u, UnitField::supply)));
  if (F(u, UnitField::mission) > 0) line("Formation:");
  return text;
}

std::string HoveredUnitText(int16_t u) {
  if (!IsUnit(u)) return "";
  const std::string n = Trim(Name(u));
  const int morale = W(u, kMoraleWord);
  std::string text = "[" + Str(u) + "] " + n;
  // For a leader the brackets hold morale and leadership: morale 8 with leadership 2 gives 8+2. At
  // zero or below the sign is turned before printing, so that -1 reads 8-1 and not 8--1.
  if (F(u, UnitField::clss) == kLeaderClass) {
    const int leadership = F(u, UnitField::leadership);
    text += leadership > 0 ? "(" + Str(morale) + "+" + Str(leadership) + ")" : Str(morale) + "-" + Str(-leadership);
  } else {
    text += "(" + Str(F(u, UnitField::strength)) + "/" + Str(F(u, UnitField::full_strength)) + ")";
  }
  text += kCR;
  text += "Ammo:" + Str(F(u, UnitField::ammo)) + " Fuel:" + Str(F(u, UnitField::fuel));
  // For air units the mission word is read as altitude or task, and values not listed add nothing.
  // This test comes before the class, so only surface units show production or entrenchment.
  if (F(u, UnitField::surface_or_air) != 0) {
    switch (F(u, UnitField::mission)) {
      case 1: text += " Alt: Low"; break;
      case 3: text += " Alt: Hi"; break;
      case 4: text += " Night"; break;
      case 5: text += " Torp"; break;
      default: break;
    }
  } else if (F(u, UnitField::clss) == kProductionClass) {
    text += " Prod:" + Str(W(u, kCostWord));
  } else {
    // Entrenchment is kept in tenths of a shown level and cut down, so 27 shows as 2.
    text += " Ent:" + Str(F(u, UnitField::entrenchment) / 10);
  }
  text += kCR;
  text += CachedEquipmentName(F(u, UnitField::uRec));
  return text;
}

// Being pinned (state 1) is not enough. A negative supply word counts only for the side to move,
// so the label of another side's unit does not turn red for it.
bool HoveredUnitInTrouble(int16_t u) {
  if (!IsUnit(u)) return false;
  return F(u, UnitField::morale_state) > 1 || W(u, kMoveRateWord) < 0 ||
         (F(u, UnitField::side) == current_side && F(u, UnitField::supply) < 0);
}

std::string ActiveUnitText(int16_t number, int16_t u) {
  if (!IsUnit(u)) return "";
  const std::string name = Name(u);
  std::string text = "[" + Str(number) + "] " + name + "(" + Str(F(u, UnitField::strength)) + ")" + kCR;
  text += "Ammo:" + Str(F(u, UnitField::ammo)) + " Fuel:" + Str(F(u, UnitField::fuel)) +
          " Ent:" + Str(F(u, UnitField::entrenchment) / 10) + kCR;
  // Experience is shown in whole hundreds: 250 reads as 2.
  text += name + " Exp:" + Str(F(u, UnitField::exp) / 100);
  return text;
}

// The fire values and the main gun appear only when the unit table gives a range above 0; morale,
// mission and load lines do not depend on it.
std::string CombatInfoText(int16_t u) {
  std::string text;
  if (!IsUnit(u)) return text;
  if (F(u, UnitField::weapon_range) > 0) {
    if (W(u, kSoftAttackWord) > 0)
      text += PlainNumber(W(u, kSoftAttackWord)) + "-" + PlainNumber(F(u, UnitField::weapon_range)) + "-" +
              PlainNumber(W(u, kMoraleWord)) + kCR;
    const int gun = W(u, kFirstGunWord);
    // Calibre 0 stands for no gun, which skips the whole gun line.
    const int calibre = HasWeaponRow(gun) ? Weapon(kCalibreColumn, gun) : 0;
    if (calibre > 0) {
      // Calibre 13 is named "HMG" here, while WeaponLines prints it as a number with "mm"; above
      // 13 the bare number is shown.
      text += calibre < 13 ? "MG" : calibre == 13 ? "HMG" : PlainNumber(calibre);
      text += Barrel(gun);
      switch (Weapon(kMountColumn, gun)) {
        case 1: text += " Fast Turret"; break;
        case 2: text += " Slow Turret"; break;
        case 3: text += " Non-Turreted"; break;
        default: break;
      }
      text += kCR;
    }
  }
  const int morale = F(u, UnitField::morale_state);
  if (morale == 1) text += std::string("Pinned Down") + kCR;
  if (morale == 2 || morale == 3) text += std::string("Routed/Broken") + kCR;
  if (F(u, UnitField::mission) == 200) text += std::string("Fanatic") + kCR;
  if (F(u, UnitField::mission) == 201) text += std::string("Heroic") + kCR;
  // Goes through the whole load chain, one line for each unit in it.
  WalkLoad(F(u, UnitField::trans2), [&text](int p) { text += Name(p) + " (prc)" + kCR; });
  return text;
}

// ---- The main map window's procedures ---------------------------------------------------------------

void MainMapWindow::ShowUnitInfoWindow(int16_t& u) {
  // Closing Form12 belongs to this call only. uLabel4 goes straight to DescribeInInfoWindow, which
  // is how an open message survives a refresh.
  if (Form12.Loaded()) Form12->Unload();
  DescribeInInfoWindow(u);
}

void MainMapWindow::DescribeInInfoWindow(int16_t u) {
  UnitInfoWindow& info = *Form7;
  // The window is filled and shown first, because its place on the screen is read below to set the
  // label.
  info.ShowText(UnitInfoText(u));
  // The map's copy stands exactly under the window's text: its place is counted from the map picture's
  // corner on the screen, not from the screen's own, which set it as far right and down as the picture
  // stands from the screen's corner; a window above or left of the picture puts it at the picture's edge.
  const int picture_top = Top() / TwipsPerPixelY() + Picture1->Top();
  // The window's place is in twips and the picture's in pixels, so the first is converted. With
  // Left 1500, 15 twips to a pixel and the picture at 10, the picture starts at 110; text at 300
  // on the screen puts the label at 190.
  const int picture_left = Left() / TwipsPerPixelX() + Picture1->Left();
  const int top = std::max(0, info.TextTopOnScreen() - picture_top);
  const int left = std::max(0, info.TextLeftOnScreen() - picture_left);
  Label9->Move(left, top, Label9->Width(), Label9->Height());
  // Set before the label's width and height are read for the test below, so that the fit is judged
  // with the new text in place.
  Label9->SetCaption(UnitInfoText(u));
  // Where the window's text reaches outside the map picture the copy cannot stand whole under it: it is
  // not shown, rather than cut at the picture's edge or set beside the window, where its lines showed
  // twice over the map.
  const bool under = info.TextTopOnScreen() >= picture_top && info.TextLeftOnScreen() >= picture_left &&
                     top + Label9->Height() <= Picture1->ScaleHeight() && left + Label9->Width() <= Picture1->ScaleWidth();
  Label9->SetVisible(unit_info_shown != 0 && under);
  Label9->Refresh();
}

void KeepDepotSupplyMark(int16_t u) {
  // Fuel of exactly 0 counts as none and gives -1.
  if (IsUnit(u) && Supply_Rules == 4 && F(u, UnitField::clss) == kDepotClass)
    unit_table(u, UnitField::supply) = static_cast<int16_t>(F(u, UnitField::fuel) > 0 ? 1 : -1);
}

// Brings the label, the medals and, if open, the info window to unit u. A number that is no unit
// leaves the earlier description standing.
void MainMapWindow::uLabel4(int16_t& u) {
  if (!IsUnit(u)) return;
  described_unit = u;
  // Must come before the colour and the texts, which both read the supply word it may change.
  KeepDepotSupplyMark(u);
  // Label1's colour serves as the normal one, so the red goes away once the trouble is over.
  Label4->SetForeColor(HoveredUnitInTrouble(u) ? vbRed : Label1->ForeColor());
  bltMedals(u);
  Label4->SetCaption(HoveredUnitText(u));
  // The info window describes the unit the label does: the next unit picked by a key, or the unit a
  // move or a fire has just changed, not the one the pointer last passed over. A message shown meanwhile
  // stays open.
  if (unit_info_shown == -1 && Form7.Loaded() && Form7->Text() != UnitInfoText(u)) DescribeInInfoWindow(u);
}

void MainMapWindow::RefreshUnitDescriptions() {
  if (!IsUnit(described_unit)) return;
  // A copy is passed because uLabel4 takes a reference and assigns described_unit itself.
  int16_t u = described_unit;
  uLabel4(u);
}

// The number shown is cur_unit, while the name and values are those of the unit passed in.
void MainMapWindow::ShowActiveUnitLabel(int16_t& unit) { Label1->SetCaption(ActiveUnitText(cur_unit, unit)); }

// When cur_unit is no unit the text is empty, which clears the label.
void MainMapWindow::uCmbtInfoLabel() { CmbtInfoLabel->SetCaption(CombatInfoText(cur_unit)); }

// Takes back the choice made by Label12_Click. Only mission 5 is reset to 0, so any other mission
// the unit has is kept.
void MainMapWindow::Label11_Click() {
  Label11->SetFontBold(true);
  Label12->SetFontBold(false);
  if (IsUnit(cur_unit) && F(cur_unit, UnitField::mission) == 5) unit_table(cur_unit, UnitField::mission) = 0;
}

// Sets mission 5 over whatever mission the unit had, then closes the orders menu. The bold label
// marks which of the two was chosen last.
void MainMapWindow::Label12_Click() {
  Label12->SetFontBold(true);
  Label11->SetFontBold(false);
  if (IsUnit(cur_unit)) unit_table(cur_unit, UnitField::mission) = 5;
  UnloadOrdersMenu();
}
