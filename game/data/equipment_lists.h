#pragma once
// The equipment lists (.eqs) of an equipment set, which name class by class the equipment a nation may
// buy; the equipment editor writes them. This is the reading the purchase list is built from.

#include <cstdint>
#include <string>
#include <vector>

// One class of an equipment list: its heading and the equipment record numbers listed under it.
struct EquipmentListClass {
  std::string heading;           // the class name, as the list gives it (not used to choose the class)
  std::vector<int16_t> numbers;  // the record numbers, in file order
};

// The most equipment numbers a list may name in all: the purchase list counts its rows in 16 bits.
inline constexpr int kMostListedEquipment = 32767;

// Reads an equipment list: its title item is passed over; then, until the end, a class heading and the
// numbers that follow it up to -1 (an item that is no number counts as 0; a last class whose -1 is
// missing ends with the file). A number beyond 16 bits, or more numbers than kMostListedEquipment,
// throws DataFileError naming the file and item.
std::vector<EquipmentListClass> ReadEquipmentListFile(const std::string& path);
