#include "demo/equipment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "demo/source_lines.h"

namespace {

int FieldNumber(const std::string& name) {
  for (int k = 0; k < EquipmentRecord::kFieldCount; ++k)
    if (name == kEquipmentFieldNames[k]) return k;
  return -1;
}

}  // namespace

std::vector<DemoEquipment> ReadEquipmentSource(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + " not found.");
  std::vector<DemoEquipment> table;
  std::string line;
  for (int line_number = 1; std::getline(in, line); ++line_number) {
    const std::string where = path + ", line " + std::to_string(line_number) + ": ";
    if (TrimSource(line).empty() || TrimSource(line)[0] == '#') continue;
    const auto bar = line.find('|');
    if (bar == std::string::npos) throw std::runtime_error(where + "no \"|\" after the name");
    DemoEquipment entry{TrimSource(line.substr(0, bar)), ' ', EquipmentRecord{}};
    if (entry.name.size() >= 2 && entry.name.compare(entry.name.size() - 2, 2, "\\0") == 0) {
      entry.name.resize(entry.name.size() - 2);
      entry.padding = '\0';
    }
    if (entry.name.size() > 20) throw std::runtime_error(where + "name longer than 20 characters");
    std::istringstream pairs(line.substr(bar + 1));
    std::string pair;
    while (pairs >> pair) {
      const auto equals = pair.find('=');
      const int field = equals == std::string::npos ? -1 : FieldNumber(pair.substr(0, equals));
      if (field < 0) throw std::runtime_error(where + "\"" + pair + "\" names no field");
      char* end = nullptr;
      const char* digits = pair.c_str() + equals + 1;
      const long value = std::strtol(digits, &end, 10);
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
    names << (entry.name + std::string(20 - entry.name.size(), entry.padding));
  }
  if (!records || !names) return folder + "dvteqp.eqp: could not be written";
  return {};
}
