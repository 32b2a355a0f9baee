// The demo numbers its move modes as the game's rules and windows do: the move mode file, the blocks of
// the movement costs and every equipment type's mode agree, and the generator refuses sources that
// number them otherwise, so the force review's fixed names and the names the other windows read from
// the file stay the same.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "demo/equipment.h"
#include "demo/move_modes.h"
#include "game/data/move_modes.h"
#include "tests/support/temporary_folder.h"

namespace {

const std::string kSources = DRAVEX_DEMO_SOURCES;

// A copy of the demo's move mode file and movement costs, each passed through `change` first.
class MoveModeSources : public TemporaryFolder {
 public:
  MoveModeSources(const std::function<std::string(std::string)>& modes,
                  const std::function<std::string(std::string)>& costs) {
    Write("reference/data/movemode.txt", modes(Source("movemode.txt")));
    Write("reference/data/movecost.txt", costs(Source("movecost.txt")));
  }
  static std::string Source(const std::string& name) {
    std::ifstream in(kSources + "/reference/data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

std::string Same(std::string text) { return text; }
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}
std::string Swap(std::string text, const std::string& a, const std::string& b) {
  const size_t at = text.find(a), bt = text.find(b);
  if (at == std::string::npos || bt == std::string::npos) return text;
  const std::string marker = "\x01";
  text.replace(at, a.size(), marker);
  text.replace(text.find(b), b.size(), a);
  text.replace(text.find(marker), marker.size(), b);
  return text;
}

}  // namespace

TEST(DemoMoveModes, TheModeFileAndTheCostsNumberModesAsTheGame) {
  EXPECT_EQ(CheckMoveModeNumbering(kSources), "");
  const std::vector<std::string> names = ReadMoveModeNames(kSources + "/reference/data/movemode.txt");
  ASSERT_GE(names.size(), static_cast<size_t>(kMoveModeCount));
  for (int m = 0; m < kMoveModeCount; ++m) EXPECT_EQ(names[static_cast<size_t>(m)], kMoveModeNames[m]) << m;
}

// A demo numbered otherwise is refused, naming the file and the first mode out of place: the modes of
// the file swapped (wheeled first, or rail before the mountain troops), a name spelt otherwise than the
// force review spells it, the cost blocks swapped while the names stay.
TEST(DemoMoveModes, ADemoNumberedOtherwiseIsRefused) {
  const struct {
    const char* what;
    std::function<std::string(std::string)> modes, costs;
    const char* file;
    const char* fault;
  } cases[] = {
      {"modes swapped", [](std::string t) { return Swap(t, ",Tracked,", ",Wheeled,"); }, Same, "movemode.txt",
       ": mode 0 is named \"Wheeled\"; the game numbers its modes 0 Tracked, 1 Half-Track, 2 Wheeled"},
      {"the last two modes swapped", [](std::string t) { return Swap(t, ",Mountain,", ",Rail,"); }, Same,
       "movemode.txt", ": mode 8 is named \"Rail\"; the game numbers its modes"},
      {"a name spelt otherwise", [](std::string t) { return Replace(t, "Half-Track", "Half-track"); }, Same,
       "movemode.txt", ": mode 1 is named \"Half-track\""},
      {"costs swapped", Same, [](std::string t) { return Swap(t, "*Tracked", "*Wheeled"); }, "movecost.txt",
       ": block 0 is \"*Wheeled\", not the costs of mode 0 \"Tracked\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MoveModeSources sources(c.modes, c.costs);
    const std::string fault = CheckMoveModeNumbering(sources.Path());
    EXPECT_EQ(fault.rfind(sources / "reference/data/" + c.file, 0), 0u) << fault;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
}

// Every mode of the game's list is checked, the last ones too: a mode renamed, whichever it is, is
// refused by its number.
TEST(DemoMoveModes, EveryModeOfTheListIsChecked) {
  for (int m = 0; m < kMoveModeCount; ++m) {
    SCOPED_TRACE(kMoveModeNames[m]);
    const std::string row = "\n" + std::to_string(m) + "," + kMoveModeNames[m] + ",";
    MoveModeSources sources(
        [&row, m](std::string t) { return Replace(t, row, "\n" + std::to_string(m) + ",Hover,"); }, Same);
    const std::string fault = CheckMoveModeNumbering(sources.Path());
    EXPECT_NE(fault.find(": mode " + std::to_string(m) + " is named \"Hover\""), std::string::npos) << fault;
  }
}

// Each equipment type names its mode, and the number it gets is that mode's row of the mode file: the
// tanks are tracked (0), the trucks and scout cars wheeled (2). A number in place of a name is refused,
// since it would not follow the file.
TEST(DemoMoveModes, EquipmentNamesItsModeAsTheModeFileNumbersIt) {
  const std::vector<DemoEquipment> types = ReadEquipmentSource(kSources + "/equipment.txt");
  auto mode_of = [&types](const std::string& name) {
    for (const DemoEquipment& type : types)
      if (type.name == name) return static_cast<int>(type.record.move_mode);
    return -1;
  };
  EXPECT_EQ(mode_of("Drusian Heavy Tank"), 0);
  EXPECT_EQ(mode_of("Ranger Light Tank"), 0);
  EXPECT_EQ(mode_of("Field Truck"), 2);
  EXPECT_EQ(mode_of("Scout Car"), 2);
  EXPECT_EQ(mode_of("Alvoran Rifles"), 3);
  EXPECT_EQ(mode_of("Armoured Train"), 9);

  TemporaryFolder folder;
  folder.Write("reference/data/movemode.txt", MoveModeSources::Source("movemode.txt"));
  const std::string path = folder.Write("equipment.txt", "Tank | class=1 move_mode=2\n");
  try {
    ReadEquipmentSource(path);
    ADD_FAILURE() << "a move mode by number was taken";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("line 1: \"move_mode=2\" names no move mode"), std::string::npos)
        << error.what();
  }
}
