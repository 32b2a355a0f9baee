/*
 * Keeps the game's rule settings in global variables and carries them to and from a text file of
 * line pairs, a key line followed by a value line. One table ties each setting to its variable,
 * key and default, and reading, defaulting, writing and fault messages all walk that table in its
 * order. On a read, each value line is checked and stored on its own; a refused value puts its
 * setting back to the default and adds a message to the result. Writing builds the whole text from
 * the current variables and then saves it in one step.
 */
#include "game/dialogs/options_file.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

uint8_t Show_unspotted = 0;
int16_t Supply_Rules = 0;
int16_t Prestige_Production = 0;
int16_t AutoSave = 0;
uint8_t Naval_Transport = 0;
int16_t Combat_Overruns = 0;
uint8_t Weather_Rules = 0;
int16_t Disband_Option = 0;
int16_t aiWar = 0;
int16_t Naval_Air_Rules = 0;
int16_t Naval_Speed_Multiplier = 0;
int16_t Fuel_Percentage = 0;
int16_t Sound_Effects = 0;
// Starts at 0, while its table default is 1. The objectives window multiplies a computer side's
// production by it, so that figure shows as 0 until the options have been read or defaulted.
float AI_Setting = 0;
int16_t Leader_Command_Control = 0;
int16_t Allied_Equipment_Purchase = 0;
int16_t Partisans = 0;
int16_t Replacement_Rule = 0;
int16_t Combat_System = 0;
int16_t New_Unit_Placement = 0;
int16_t Rail_Movement_Rule = 0;
int16_t New_Unit_Training = 0;
int16_t Critical_Hit_Number = 0;
int16_t Lend_Lease = 0;
int16_t RD_Opt = 0;

// These two have no row in the option table, so reading, defaulting and writing leave them
// untouched.
int32_t ai_experience_bonus = 0;
int16_t unused_option = 0;

namespace {

// One option of the file: where it lives, its key line and its default.
struct OptionSlot {
  const char* key;
  const char* global;  // the option's name, for messages
  // Exactly one of the three pointers is set in each row. It selects the accepted range, the cast
  // and the way the value is written.
  uint8_t* byte_value = nullptr;
  int16_t* int_value = nullptr;
  float* real_value = nullptr;
  bool has_default = true;  // options without one keep their start-up value when the file is missing
  double default_value = 0;
};

// The braces fill OptionSlot by position, so the order of its fields must match here, in Int and
// in the AI_Setting row.
OptionSlot Byte(const char* key, const char* global, uint8_t& value, double fallback) {
  return {key, global, &value, nullptr, nullptr, true, fallback};
}
OptionSlot Int(const char* key, const char* global, int16_t& value, double fallback,
               bool has_default = true) {
  return {key, global, nullptr, &value, nullptr, has_default, fallback};
}

// A row's position is its option number, counted from 1, and the file holds values by that
// position alone. Inserting or moving a row would make existing files feed the wrong variables.
// The loops in ReadOptionsFile also need at least kOptionCount rows here.
const std::vector<OptionSlot>& Options() {
  static const std::vector<OptionSlot> options = {
      Byte("Show_unspotted 0=no 1=yes", "Show_unspotted", Show_unspotted, 0),
      Int("Supply_Rules 0=none 1= standard, 2=advanced", "Supply_Rules", Supply_Rules, 2),
      Int("Prestige_Production 0=old prestige 1=new production", "Prestige_Production",
          Prestige_Production, 1),
      Int("AutoSave 0=off 1=on", "AutoSave", AutoSave, 0),
      Byte("Naval_Transport 0=standard 1=stay on map", "Naval_Transport", Naval_Transport, 0),
      Int("Combat Overruns 0=no 1=yes", "Combat_Overruns", Combat_Overruns, 1),
      Byte("Weather Rules: 0=none 1=big map 2=QX standard", "Weather_Rules", Weather_Rules, 1),
      Int("disband options 1=recover full 2=recover half with delay", "Disband_Option",
          Disband_Option, 2),
      Int("aiWar 0=No 1=Yes (AI coutries declare war on each other)", "aiWar", aiWar, 1),
      Int("naval and air rules 0=standard 1=optional", "Naval_Air_Rules", Naval_Air_Rules, 0),
      Int("Naval Speed Multiplier e-file value x 1 - 5. Only if naval and air rules = 1 ! )",
          "Naval_Speed_Multiplier", Naval_Speed_Multiplier, 1),
      Int("fuel percentage of production 50% default", "Fuel_Percentage", Fuel_Percentage, 50),
      Int("Sound Effects 0=off 1=on", "Sound_Effects", Sound_Effects, 1),
      {"AI Setting 1=Normal 2=Twice production 100 Experience bonus, etc.", "AI_Setting", nullptr,
       nullptr, &AI_Setting, true, 1},
      Int("Leader command/control option 0=no 1=yes", "Leader_Command_Control",
          Leader_Command_Control, 1),
      Int("allied equipment purchase 0=none 1=limited 2=full", "Allied_Equipment_Purchase",
          Allied_Equipment_Purchase, 1),
      Int("partisans 0=no 1=yes ( Always 0 in scenario type 0 games )", "Partisans", Partisans, 1),
      Int("Replacement Rule (0=standard 1=Incremental)", "Replacement_Rule", Replacement_Rule, 0),
      Int("Combat system (0=standard 1=optional)", "Combat_System", Combat_System, 0, false),
      Int("New Unit Placement hexes (0=standard 1=Origianl Home Nation Hexes)", "New_Unit_Placement",
          New_Unit_Placement, 0, false),
      Int("Rail Movement Rule (0=Rail Points 1=Rail Units (stay on map))", "Rail_Movement_Rule",
          Rail_Movement_Rule, 0, false),
      Int("New Unit Training / Exp penalty 0=No 1=Yes", "New_Unit_Training", New_Unit_Training, 0,
          false),
      Int("Critical hit number", "Critical_Hit_Number", Critical_Hit_Number, 0, false),
      Int("Lend Lease (Active Allies Fuel Exchange Option) 0=No 1=Yes", "Lend_Lease", Lend_Lease, 1),
      Int("Research and Developement R/D 0=No 1=Yes", "RD_Opt", RD_Opt, 0, false),
  };
  return options;
}

void SetDefault(const OptionSlot& slot) {
  // Such an option stays as it is now: 0 if nothing was ever stored, otherwise the value from an
  // earlier read.
  if (!slot.has_default) return;
  if (slot.byte_value) *slot.byte_value = static_cast<uint8_t>(slot.default_value);
  if (slot.int_value) *slot.int_value = static_cast<int16_t>(slot.default_value);
  if (slot.real_value) *slot.real_value = static_cast<float>(slot.default_value);
}

// True when the text begins, after blanks, with something the lenient number reading takes as a number.
bool HoldsNumber(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  // One sign and then one point may precede the first digit: "-.5" passes, while "-", "." and "-
  // 5" do not.
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// The value item of a value line: what a list-input read of the line gives, "" for a blank line.
std::string FirstItemOf(const std::string& path, const std::string& line) {
  // The empty result fails HoldsNumber, so a blank value line is reported as a fault instead of
  // being read as 0.
  if (line.find_first_not_of(" \t") == std::string::npos) return "";
  ItemReader item(path, line);
  return item.ReadText();
}

std::string Place(const std::string& path, int option) {
  return path + ": line " + std::to_string(2 * option) + " (" + Options()[option - 1].global + ")";
}

// Stores one value item into its option; returns a fault text, or "" when the value was taken.
std::string StoreValue(const OptionSlot& slot, int option, const std::string& item,
                       const std::string& path) {
  const std::string place = Place(path, option);
  if (!HoldsNumber(item))
    return place + " is \"" + item + "\" where a number belongs; the default is used.";
  const double value = Val(item);
  if (slot.real_value) {
    // The limit is tested before the cast, since converting a double beyond float's range is
    // undefined. The value is not rounded, so 1.5 stays 1.5.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
      return place + " is " + item + ", too large a number; the default is used.";
    *slot.real_value = static_cast<float>(value);
    return "";
  }
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range test below sees the
  // rounded number: for a byte option 255.4 is taken as 255, but 255.5 becomes 256 and is refused.
  double rounded = RoundHalfEven(value);
  // These two are clamped before the range test, so -40000 becomes 0 without a fault. Lend_Lease
  // turns 7 into 1, while Critical_Hit_Number has no upper clamp and 40000 is still refused.
  if (slot.int_value == &Critical_Hit_Number && rounded < 0) rounded = 0;
  if (slot.int_value == &Lend_Lease) rounded = rounded < 0 ? 0 : (rounded > 1 ? 1 : rounded);
  const double low = slot.byte_value ? 0 : -32768;
  const double high = slot.byte_value ? 255 : 32767;
  if (rounded < low || rounded > high)
    return place + " is " + item + ", outside " + PlainNumber(static_cast<long long>(low)) + " to " +
           PlainNumber(static_cast<long long>(high)) + "; the default is used.";
  // The disbanding refund is divided by this choice, so only its two meaningful values are taken.
  if (slot.int_value == &Disband_Option && rounded != 1 && rounded != 2)
    return place + " is " + item + " where 1 or 2 belongs; the default is used.";
  if (slot.byte_value) *slot.byte_value = static_cast<uint8_t>(rounded);
  if (slot.int_value) *slot.int_value = static_cast<int16_t>(rounded);
  return "";
}

}  // namespace

// Options count from 1. The at() call throws std::out_of_range for 0 or a number past the table,
// and the returned reference stays valid because the list is static.
const std::string& OptionKeyLine(int option) {
  static std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (const OptionSlot& slot : Options()) all.push_back(slot.key);
    return all;
  }();
  return keys.at(option - 1);
}

void SetDefaultOptions() {
  for (const OptionSlot& slot : Options()) SetDefault(slot);
}

OptionsReadResult ReadOptionsFile() {
  OptionsReadResult result;
  const std::string path = GamePath("\\opt_set.txt");
  if (!FileExists(path)) {
    SetDefaultOptions();
    return result;
  }
  result.file_found = true;
  // The file is read line by line: the n-th value line feeds option n whatever its key line says, so
  // an empty or damaged line spoils only its own option and never shifts the ones after it.
  int option = 1;
  // The counter lives outside the try, so after an early end it still names the first option
  // without a value.
  try {
    ItemReader lines(path);
    for (; option <= kOptionCount; ++option) {
      const OptionSlot& slot = Options()[option - 1];
      std::string value_line;
      try {
        lines.ReadLine();  // the key line
        value_line = lines.ReadLine();
      } catch (const DataFileError&) {
        // A key line without a value line after it also ends here, with that option counted as not
        // read.
        break;  // the file ends here
      }
      const std::string item = FirstItemOf(path, value_line);
      const std::string fault = StoreValue(slot, option, item, path);
      if (!fault.empty()) {
        // StoreValue writes nothing when it reports a fault, so without this the option would keep
        // its value from before the read.
        SetDefault(slot);
        result.faults.push_back(fault);
      }
    }
  } catch (const std::exception& error) {
    // The counter has not moved on, so the option being read when the error came is reset below
    // with all later ones.
    result.faults.push_back(error.what());
  }
  // A complete read leaves the counter at kOptionCount + 1 and skips this block. If the file ends
  // at option 7, options 1 to 6 keep what was read and the rest are reset.
  if (option <= kOptionCount) {
    // A short or unreadable file: every option not read takes its default.
    result.faults.push_back(path + ": ends before the value of option " + std::to_string(option) +
                            " (" + Options()[option - 1].global +
                            "); the defaults are used from there on.");
    for (int rest = option; rest <= kOptionCount; ++rest) SetDefault(Options()[rest - 1]);
  }
  return result;
}

std::string OptionRealText(float value) {
  // Written the same whatever the machine's locale: a point, never a comma.
  char buffer[32];
  // Seven significant digits hide the noise of widening a float: 0.1f gives "0.1", then ".1"
  // below. Large values take an exponent, so 1e10 ends as "1E+10". The longest result fits well
  // within the buffer.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                 std::chars_format::general, 7).ptr;
  std::string text(buffer, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  // No zero before the point for values between -1 and 1: ".5", "-.25".
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

std::string OptionsFileText() {
  std::string text;
  for (const OptionSlot& slot : Options()) {
    // The quotes hold a key with a comma in it, such as that of Supply_Rules, together as one
    // item. Every option must yield exactly two lines, since ReadOptionsFile pairs them by count.
    text += "\"" + std::string(slot.key) + "\"\r\n";
    if (slot.real_value) text += OptionRealText(*slot.real_value);
    if (slot.byte_value) text += PlainNumber(*slot.byte_value);
    if (slot.int_value) text += PlainNumber(*slot.int_value);
    text += "\r\n";
  }
  return text;
}

// Returns "" on success and otherwise the error's text, so a caller has to test the result to
// notice a failed save.
std::string WriteOptionsFile() {
  const std::string path = GamePath("\\opt_set.txt");
  try {
    SaveFileAtomically(path, OptionsFileText());
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}
