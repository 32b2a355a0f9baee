/*
 * Turns the readable unit table into two binary files that run in parallel: one holds the records,
 * the other the names in slots of 20 bytes, and a type is matched to its name by position alone.
 * The order of the source lines is therefore the order of both files. The reader checks the whole
 * source and throws at the first malformed line. The writer catches that and returns the text
 * before it opens its outputs, so a bad source leaves earlier output untouched. The target folder
 * must already exist.
 */
#include "demo/equipment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "demo/move_modes.h"
#include "demo/source_lines.h"

namespace {

// The field of a type's move mode.
constexpr int kMoveModeField = 16;

// The match is exact, upper and lower case included; -1 serves the caller as "no such field".
int FieldNumber(const std::string& name) {
  for (int k = 0; k < EquipmentRecord::kFieldCount; ++k)
    if (name == kEquipmentFieldNames[k]) return k;
  return -1;
}

// A type's move mode is written by its name in the move mode file, never by number: the file alone
// says which number a mode has, so the equipment follows it wherever it stands.
int16_t MoveModeNumber(const std::string& where, const std::string& pair, const std::string& name,
                       const std::vector<std::string>& modes) {
  // The position in the list is the mode's number, so reordering the move mode file renumbers the
  // equipment at the next build.
  for (size_t m = 0; m < modes.size(); ++m)
    if (modes[m] == name) return static_cast<int16_t>(m);
  std::string known;
  for (const std::string& mode : modes) known += (known.empty() ? "" : ", ") + mode;
  throw std::runtime_error(where + "\"" + pair + "\" names no move mode of the move mode file (" + known + ")");
}

}  // namespace

std::vector<DemoEquipment> ReadEquipmentSource(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + " not found.");
  std::vector<DemoEquipment> table;
  std::vector<std::string> modes;  // read at the first move mode named
  std::string line;
  for (int line_number = 1; std::getline(in, line); ++line_number) {
    const std::string where = path + ", line " + std::to_string(line_number) + ": ";
    // Skipped lines still count in line_number, so messages give the line an editor shows. The
    // empty test must come first, because the second one looks at character 0.
    if (TrimSource(line).empty() || TrimSource(line)[0] == '#') continue;
    const auto bar = line.find('|');
    if (bar == std::string::npos) throw std::runtime_error(where + "no \"|\" after the name");
    DemoEquipment entry{TrimSource(line.substr(0, bar)), ' ', EquipmentRecord{}};
    // The source spells the mark as two characters, a backslash and a zero. "Tank\0" is cut to the
    // 4 letters of "Tank", and its slot is later filled with 16 NULs. This happens before the
    // length check, so the mark does not count toward the 20 characters.
    if (entry.name.size() >= 2 && entry.name.compare(entry.name.size() - 2, 2, "\\0") == 0) {
      entry.name.resize(entry.name.size() - 2);
      entry.padding = '\0';
    }
    // The writer computes 20 minus the length as an unsigned number, which would wrap round for a
    // longer name.
    if (entry.name.size() > 20) throw std::runtime_error(where + "name longer than 20 characters");
    std::istringstream pairs(line.substr(bar + 1));
    std::string pair;
    while (pairs >> pair) {
      const auto equals = pair.find('=');
      const int field = equals == std::string::npos ? -1 : FieldNumber(pair.substr(0, equals));
      if (field < 0) throw std::runtime_error(where + "\"" + pair + "\" names no field");
      if (field == kMoveModeField) {
        // Loaded once for the whole table, and not at all when no line names a move mode.
        if (modes.empty()) modes = ReadMoveModeNames(MoveModeFileOf(path));
        entry.record.Field(field) = MoveModeNumber(where, pair, pair.substr(equals + 1), modes);
        continue;
      }
      char* end = nullptr;
      const char* digits = pair.c_str() + equals + 1;
      const long value = std::strtol(digits, &end, 10);
      // Refuses "field=" with nothing after it, trailing characters as in "12x", and values the
      // cast to 16 bits below would change.
      if (end == digits || *end != '\0' || value < -32768 || value > 32767)
        throw std::runtime_error(where + "\"" + pair + "\" is no 16-bit number");
      entry.record.Field(field) = static_cast<int16_t>(value);
    }
    table.push_back(entry);
  }
  return table;
}

std::string WriteDemoEquipment(const std::string& sources, const std::string& target) {
  std::vector<DemoEquipment> table;
  try {
    table = ReadEquipmentSource(sources + "/equipment.txt");
  } catch (const std::exception& error) {
    return error.what();
  }
  const std::string folder = target + "/default/equipment/";
  std::ofstream records(folder + "dvteqp.eqp", std::ios::binary | std::ios::trunc);
  std::ofstream names(folder + "dvteqp.txt", std::ios::binary | std::ios::trunc);
  for (const DemoEquipment& entry : table) {
    const auto bytes = entry.record.ToBytes();
    records.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // No separator or line end follows a name: entry n starts at byte 20 * n.
    names << (entry.name + std::string(20 - entry.name.size(), entry.padding));
  }
  if (!records || !names) return folder + "dvteqp.eqp: could not be written";
  return {};
}
