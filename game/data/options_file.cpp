#include "game/data/options_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <system_error>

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

int32_t ai_experience_bonus = 0;
int16_t unused_option = 0;

namespace {

// The values an option can mean, as its key line gives them.
struct Allowed {
  double low = 0;
  double high = 1;
};
constexpr double kNoLimit = std::numeric_limits<double>::max();
constexpr Allowed kYesNo{0, 1};

// One option of the file: where it lives, its key line, its default and the values it can mean.
struct OptionSlot {
  const char* key;
  const char* global;  // the option's name, for messages
  uint8_t* byte_value = nullptr;
  int16_t* int_value = nullptr;
  float* real_value = nullptr;
  bool has_default = true;  // options without one keep their start-up value when the file is missing
  double default_value = 0;
  Allowed allowed;
};

OptionSlot Byte(const char* key, const char* global, uint8_t& value, double fallback, Allowed allowed) {
  return {key, global, &value, nullptr, nullptr, true, fallback, allowed};
}
OptionSlot Int(const char* key, const char* global, int16_t& value, double fallback, Allowed allowed,
               bool has_default = true) {
  return {key, global, nullptr, &value, nullptr, has_default, fallback, allowed};
}

const std::vector<OptionSlot>& Options() {
  // The rule choices are the numbers the key lines name; the window also offers a third choice for the
  // purchase points and the combat system. The naval speed multiplier, the disbanding choice and the
  // computer's factor divide or multiply, so they must be at least 1 (the factor: not below 0, a 0
  // being repaired to 1 after reading).
  static const std::vector<OptionSlot> options = {
      Byte("Show_unspotted 0=no 1=yes", "Show_unspotted", Show_unspotted, 0, kYesNo),
      Int("Supply_Rules 0=none 1= standard, 2=advanced", "Supply_Rules", Supply_Rules, 2, {0, 2}),
      Int("Prestige_Production 0=old prestige 1=new production", "Prestige_Production",
          Prestige_Production, 1, {0, 2}),
      Int("AutoSave 0=off 1=on", "AutoSave", AutoSave, 0, kYesNo),
      Byte("Naval_Transport 0=standard 1=stay on map", "Naval_Transport", Naval_Transport, 0, kYesNo),
      Int("Combat Overruns 0=no 1=yes", "Combat_Overruns", Combat_Overruns, 1, kYesNo),
      Byte("Weather Rules: 0=none 1=big map 2=QX standard", "Weather_Rules", Weather_Rules, 1, {0, 2}),
      Int("disband options 1=recover full 2=recover half with delay", "Disband_Option",
          Disband_Option, 2, {1, 2}),
      Int("aiWar 0=No 1=Yes (AI coutries declare war on each other)", "aiWar", aiWar, 1, kYesNo),
      Int("naval and air rules 0=standard 1=optional", "Naval_Air_Rules", Naval_Air_Rules, 0, kYesNo),
      Int("Naval Speed Multiplier e-file value x 1 - 5. Only if naval and air rules = 1 ! )",
          "Naval_Speed_Multiplier", Naval_Speed_Multiplier, 1, {1, 5}),
      Int("fuel percentage of production 50% default", "Fuel_Percentage", Fuel_Percentage, 50,
          {0, kNoLimit}),
      Int("Sound Effects 0=off 1=on", "Sound_Effects", Sound_Effects, 1, kYesNo),
      {"AI Setting 1=Normal 2=Twice production 100 Experience bonus, etc.", "AI_Setting", nullptr,
       nullptr, &AI_Setting, true, 1, {0, kNoLimit}},
      Int("Leader command/control option 0=no 1=yes", "Leader_Command_Control",
          Leader_Command_Control, 1, kYesNo),
      Int("allied equipment purchase 0=none 1=limited 2=full", "Allied_Equipment_Purchase",
          Allied_Equipment_Purchase, 1, {0, 2}),
      Int("partisans 0=no 1=yes ( Always 0 in scenario type 0 games )", "Partisans", Partisans, 1,
          kYesNo),
      Int("Replacement Rule (0=standard 1=Incremental)", "Replacement_Rule", Replacement_Rule, 0,
          kYesNo),
      Int("Combat system (0=standard 1=optional)", "Combat_System", Combat_System, 0, {0, 2}, false),
      Int("New Unit Placement hexes (0=standard 1=Origianl Home Nation Hexes)", "New_Unit_Placement",
          New_Unit_Placement, 0, kYesNo, false),
      Int("Rail Movement Rule (0=Rail Points 1=Rail Units (stay on map))", "Rail_Movement_Rule",
          Rail_Movement_Rule, 0, kYesNo, false),
      Int("New Unit Training / Exp penalty 0=No 1=Yes", "New_Unit_Training", New_Unit_Training, 0,
          kYesNo, false),
      Int("Critical hit number", "Critical_Hit_Number", Critical_Hit_Number, 0, {0, kNoLimit}, false),
      Int("Lend Lease (Active Allies Fuel Exchange Option) 0=No 1=Yes", "Lend_Lease", Lend_Lease, 1,
          kYesNo),
      Int("Research and Developement R/D 0=No 1=Yes", "RD_Opt", RD_Opt, 0, kYesNo, false),
  };
  return options;
}

void SetDefault(const OptionSlot& slot) {
  if (!slot.has_default) return;
  if (slot.byte_value) *slot.byte_value = static_cast<uint8_t>(slot.default_value);
  if (slot.int_value) *slot.int_value = static_cast<int16_t>(slot.default_value);
  if (slot.real_value) *slot.real_value = static_cast<float>(slot.default_value);
}

// The allowed values in words: "0 or 1", "0, 1 or 2", "1 to 5", "0 or more".
std::string AllowedText(double low, double high) {
  const std::string first = PlainNumber(static_cast<long long>(low));
  if (high == kNoLimit) return first + " or more";
  const std::string last = PlainNumber(static_cast<long long>(high));
  if (high == low + 1) return first + " or " + last;
  if (high == low + 2) return first + ", " + PlainNumber(static_cast<long long>(low + 1)) + " or " + last;
  return first + " to " + last;
}

// The value item of a value line: what a list-input read of the line gives, "" for a blank line.
std::string FirstItemOf(const std::string& path, const std::string& line) {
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
  std::string number = item;
  while (!number.empty() && (number.back() == ' ' || number.back() == '\t')) number.pop_back();
  number.erase(0, std::min(number.size(), number.find_first_not_of(" \t")));
  // The whole item must be the number: "2x" is no more a choice than "x" is.
  if (!IsNumberText(number))
    return place + " is \"" + item + "\" where a number belongs; the default is used.";
  // Read the same whatever the machine's locale: the point is the decimal separator.
  const char* first = number.data() + (number[0] == '+' ? 1 : 0);
  double value = 0;
  if (std::from_chars(first, number.data() + number.size(), value).ec != std::errc())
    return place + " is " + number + ", a number out of range; the default is used.";
  // The two options whose reading has always brought a value back into range still do.
  if (slot.int_value == &Critical_Hit_Number && value < 0) value = 0;
  if (slot.int_value == &Lend_Lease) value = std::clamp(value, 0.0, 1.0);
  if (slot.real_value && std::fabs(value) > std::numeric_limits<float>::max())
    return place + " is " + number + ", a number out of range; the default is used.";
  // A whole-number option is rounded first (halves to even), so 2.5 is the choice 2; its type bounds
  // what "or more" can reach.
  if (!slot.real_value) value = static_cast<double>(RoundHalfEven(value));
  const double low = slot.allowed.low;
  const double high = slot.byte_value ? std::min(slot.allowed.high, 255.0)
                      : slot.int_value ? std::min(slot.allowed.high, 32767.0)
                                       : slot.allowed.high;
  if (value < low || value > high)
    return place + " is " + number + " where " + AllowedText(low, high) + " belongs; the default is used.";
  if (slot.byte_value) *slot.byte_value = static_cast<uint8_t>(value);
  if (slot.int_value) *slot.int_value = static_cast<int16_t>(value);
  if (slot.real_value) *slot.real_value = static_cast<float>(value);
  return "";
}

}  // namespace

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
  try {
    ItemReader lines(path);
    for (; option <= kOptionCount; ++option) {
      const OptionSlot& slot = Options()[option - 1];
      std::string value_line;
      try {
        lines.ReadLine();  // the key line
        value_line = lines.ReadLine();
      } catch (const DataFileError&) {
        break;  // the file ends here
      }
      const std::string item = FirstItemOf(path, value_line);
      const std::string fault = StoreValue(slot, option, item, path);
      if (!fault.empty()) {
        SetDefault(slot);
        result.faults.push_back(fault);
      }
    }
  } catch (const std::exception& error) {
    result.faults.push_back(error.what());
  }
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
    text += "\"" + std::string(slot.key) + "\"\r\n";
    if (slot.real_value) text += OptionRealText(*slot.real_value);
    if (slot.byte_value) text += PlainNumber(*slot.byte_value);
    if (slot.int_value) text += PlainNumber(*slot.int_value);
    text += "\r\n";
  }
  return text;
}

std::string WriteOptionsFile() {
  const std::string path = GamePath("\\opt_set.txt");
  try {
    SaveFileAtomically(path, OptionsFileText());
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}
