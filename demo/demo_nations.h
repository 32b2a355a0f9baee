#pragma once
// The invented nations of the demo world, with the colours and flag designs the pictures use.

#include <cstdint>
#include <string>
#include <vector>

// How a nation's flag is drawn from simple shapes.
enum class FlagDesign { kCross, kStripes, kDisc, kDiagonal };

// One nation of the demo nations file (nation k is element k - 1).
struct DemoNation {
  std::string name;        // the name as the nations file and the flag files write it
  uint32_t colour;         // the nation's colour (0x00BBGGRR) on counters and icons
  uint32_t second_colour;  // the flag's second colour
  FlagDesign flag;         // the flag's design
};

// The nations of the default set, in file order.
const std::vector<DemoNation>& DemoNations();
// The number nation n (from 1) has in the nations file and the orders of battle as its counter tile:
// the nations' own rows follow the three generic rows, two counter rows (ordinary and core) each.
int DemoNationTile(int nation);
// The nation number (from 1) of a demo nation's name; 0 when no nation has it.
int DemoNationNumber(const std::string& name);
// The colour of icon colour row r: 0 neutral, then nation r; the rows repeat every five.
uint32_t IconRowColour(int row);

// Writes the default set's nations\nations.txt and nations\medals.txt below `target`.
std::string WriteDemoNationsFiles(const std::string& target);
