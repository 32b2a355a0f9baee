#include "demo/demo_nations.h"

#include <fstream>

#include "demo/demo_picture.h"

const std::vector<DemoNation>& DemoNations() {
  static const std::vector<DemoNation> nations = {
      {"Alvora", Rgb(58, 96, 168), Rgb(236, 236, 228), FlagDesign::kCross},
      {"Belmark", Rgb(118, 122, 130), Rgb(232, 232, 232), FlagDesign::kStripes},
      {"Corvenia", Rgb(62, 126, 70), Rgb(236, 204, 72), FlagDesign::kDisc},
      {"Drusia", Rgb(166, 50, 46), Rgb(240, 196, 64), FlagDesign::kDiagonal},
      {"Estrava", Rgb(214, 176, 40), Rgb(40, 60, 120), FlagDesign::kStripes},
  };
  return nations;
}

int DemoNationTile(int nation) { return 2 * (2 + nation) + 1; }

int DemoNationNumber(const std::string& name) {
  const auto& nations = DemoNations();
  for (size_t i = 0; i < nations.size(); ++i)
    if (nations[i].name == name) return static_cast<int>(i) + 1;
  return 0;
}

uint32_t IconRowColour(int row) {
  // The icon sheet keeps five colour rows a symbol set, neutral and the first four nations, whatever
  // number of nations the set has: the equipment's icon numbers count on it.
  const auto& nations = DemoNations();
  const int index = row % 5;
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
    // The tile number T gives counter row T - 1.
    const int nation = static_cast<int>(i) + 1;
    list << nations[i].name << "," << DemoNationTile(nation) << "\r\n";
    medals << nations[i].name << "," << nation << "\r\n";
  }
  if (!list || !medals) return folder + "nations.txt: could not be written";
  return {};
}
