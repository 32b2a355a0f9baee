// The demo's target sizes read as the to-hit rule reads them: a gun hits when two dice and the
// modifiers are at most its to-hit number, and the target's size is one of the modifiers, so a small
// target is positive (harder to hit) and a big one negative.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/equipment.h"

namespace {

const std::string kEquipmentSource = std::string(DRAVEX_DEMO_SOURCES) + "/equipment.txt";

}  // namespace

// Riflemen and a scout car are small targets, a heavy tank and a carrier big ones; along each line of
// types of one kind, smallest first, no type is a smaller target than the one before it.
TEST(DemoTargetSizes, BigTypesAreEasierToHitThanSmallOnes) {
  const std::vector<DemoEquipment> types = ReadEquipmentSource(kEquipmentSource);
  auto size_of = [&types](const std::string& name) {
    for (const DemoEquipment& type : types)
      if (type.name == name) return static_cast<int>(type.record.size_mod);
    ADD_FAILURE() << "no type " << name;
    return 0;
  };
  EXPECT_GT(size_of("Alvoran Rifles"), 0);
  EXPECT_GT(size_of("Scout Car"), 0);
  EXPECT_LT(size_of("Drusian Heavy Tank"), 0);
  EXPECT_LT(size_of("Skyhold Carrier"), 0);
  const std::vector<std::vector<std::string>> kinds = {
      {"Scout Car", "Ranger Light Tank", "Kestrel Medium Tank", "Drusian Heavy Tank"},
      {"Warden Tank", "Tempest Tank"},
      {"47mm Field AT Gun", "105mm Howitzer", "88mm Heavy Flak"},
      {"Swift Fighter", "Harrier Dive Bomber", "Albatross Bomber"},
      {"Shark Submarine", "Lance Destroyer", "Bastion Cruiser", "Skyhold Carrier"},
  };
  for (const std::vector<std::string>& kind : kinds)
    for (size_t k = 1; k < kind.size(); ++k)
      EXPECT_LE(size_of(kind[k]), size_of(kind[k - 1])) << kind[k] << " is a smaller target than " << kind[k - 1];
}
