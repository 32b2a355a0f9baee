#include "demo/demo_nations.h"

#include <fstream>

#include "demo/demo_picture.h"

const std::vector<DemoNation>& DemoNations() {
  static const std::vector<DemoNation> nations = {
      {"Alvora", Rgb(58, 96, 168), Rgb(236, 236, 228), FlagDesign::kCross},
      {"Belmark", Rgb(118, 122, 130), Rgb(232, 232, 232), FlagDesign::kStripes},
      {"Corvenia", Rgb(62, 126, 70), Rgb(236, 204, 72), FlagDesign::kDisc},
      {"Drusia", Rgb(166, 50, 46), Rgb(240, 196, 64), FlagDesign::kDiagonal},
  };
  return nations;
}

uint32_t IconRowColour(int row) {
  const auto& nations = DemoNations();
  const int index = row % static_cast<int>(nations.size() + 1);
  return index == 0 ? Rgb(150, 140, 100) : nations[static_cast<size_t>(index - 1)].colour;
}

std::string WriteDemoNationsFiles(const std::string& target) {
  const std::string folder = target + "/default/nations/";
  const auto& nations = DemoNations();
  std::ofstream list(folder + "nations.txt", std::ios::binary | std::ios::trunc);
  std::ofstream medals(folder + "medals.txt", std::ios::binary | std::ios::trunc);
  list << nations.size() << "\r\n";
  medals << "Medal rows\r\n";
  for (size_t i = 0; i < nations.size(); ++i) {
    // The tile number T gives counter row T - 1: the nations' own rows follow the three generic rows,
    // two counter rows (ordinary and core) each.
    const size_t nation = i + 1;
    list << nations[i].name << "," << 2 * (2 + nation) + 1 << "\r\n";
    medals << nations[i].name << "," << nation << "\r\n";
  }
  if (!list || !medals) return folder + "nations.txt: could not be written";
  return {};
}
