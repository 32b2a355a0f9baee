/*
 * Checks how names written with backslashes and in any letter case become real paths under the
 * program folder, and which names are turned away. GamePath walks the name part by part, taking
 * the spelling found on disk where there is one; CheckedGamePath does the same but throws
 * DataFileError for a name that StaysInsideProgramFolder rejects.
 */
#include "platform/runtime/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/data_file_error.h"
#include "tests/support/temporary_folder.h"

namespace {

// The program folder is shared state outside the fixture, so it is set before each test and
// cleared afterwards; otherwise a later test would see a folder already removed.
class Paths : public testing::Test {
 protected:
  void SetUp() override { SetProgramFolder(folder_.Path()); }
  void TearDown() override { SetProgramFolder(""); }
  TemporaryFolder folder_;
};

TEST_F(Paths, GamePathsFindFilesWhateverTheirLetterCase) {
  folder_.Write("Scenario/DVQX/Opening.SCN", "");
  folder_.Write("data/terrain.txt", "");
  const std::string root = folder_.Path();
  struct Case {
    std::string game_path;
    std::string native;
  };
  const Case cases[] = {
      {"\\scenario\\dvqx\\opening.scn", root + "/Scenario/DVQX/Opening.SCN"},
      {"scenario\\DvQx\\", root + "/Scenario/DVQX/"},
      {"\\data\\terrain.txt", root + "/data/terrain.txt"},
      {"\\DATA\\\\Terrain.TXT", root + "/data/terrain.txt"},
      {"\\scenario\\New\\Game.sav", root + "/Scenario/New/Game.sav"},  // missing parts keep their case
      {"/data/./terrain.txt", root + "/data/terrain.txt"},
      {"\\data  \\terrain.txt        ", root + "/data/terrain.txt"},  // padded names
      {"", root},
      {root + "/DATA/terrain.TXT", root + "/data/terrain.txt"},  // already joined once
  };
  for (const Case& c : cases) EXPECT_EQ(GamePath(c.game_path), c.native) << c.game_path;
  EXPECT_EQ(CheckedGamePath("\\Scenario\\dvqx\\opening.scn"), root + "/Scenario/DVQX/Opening.SCN");

  // A file made after a first look is found at the next.
  EXPECT_EQ(GamePath("\\data\\Fresh.TXT"), root + "/data/Fresh.TXT");
  folder_.Write("data/fresh.txt", "");
  // The same name now yields the spelling on disk, so an earlier miss must not be remembered.
  EXPECT_EQ(GamePath("\\data\\Fresh.TXT"), root + "/data/fresh.txt");
}

TEST_F(Paths, NamesFromFilesCannotLeadOutsideTheGameFolder) {
  // Blanks that pad a part are dropped when the path is built, so ".. " has to count as "..".
  const char* refused[] = {
      "..\\..\\etc\\passwd", "\\scenario\\..\\..\\x", "C:\\temp\\x.ini", "c:x.sav", "../x", "a/../../b", "\\.. \\x"};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(StaysInsideProgramFolder(name));
    EXPECT_THROW(CheckedGamePath(name, "opening.scn"), DataFileError);
  }
  // The length is passed because the text would otherwise end at the zero byte.
  EXPECT_FALSE(StaysInsideProgramFolder(std::string("a\0b", 3)));
  EXPECT_FALSE(StaysInsideProgramFolder(folder_.Path() + "/../x"));
  // A ".." is accepted while it stays below the start: "a\.." only returns to scenario. Leading
  // separators still mean the program folder.
  for (const char* name : {"\\scenario\\a\\..\\b.scn", "\\\\server\\x", "x..y.scn", "/abs.sav"}) {
    EXPECT_TRUE(StaysInsideProgramFolder(name)) << name;
  }
  try {
    CheckedGamePath("..\\secret.txt", "C:/games/scenario/opening.scn");
    FAIL();
  } catch (const DataFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "C:/games/scenario/opening.scn: the name \"..\\secret.txt\" leads outside the game folder");
  }
}

}  // namespace
