/*
 * Builds small game folders on disk and checks what the start code reads from them: the file
 * lists, the descriptions beside the files and the hex sizes. ListStartFiles may rewrite the kind
 * it is given and may change the global scenario_folder, and ReadFileDescription then looks for a
 * scenario's text in that folder. Tests that call only the reader therefore set the folder
 * themselves first.
 */
#include "game/data/start_files.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "tests/support/temp_game_folder.h"

namespace {

using Names = std::vector<std::string>;

// The order ignores case, since byte order would put "Zeta.scn" before "alpha.SCN", and the
// extension matches in either case. The text file and the subfolder's camp.scn stay out of the
// scenario list.
TEST(StartFiles, EachKindListsItsFolderSortedByName) {
  TempGameFolder folder;
  folder.Write("scenario/Zeta.scn", "");
  folder.Write("scenario/alpha.SCN", "");
  folder.Write("scenario/alpha.txt", "");
  folder.Write("scenario/dvqx/camp.scn", "");
  folder.Write("sav/one.sav", "");
  folder.Write("sav/two.eml", "");
  struct Case {
    std::string kind, listed_kind, folder;
    Names names;
  };
  // The order of the cases matters: "cam" moves scenario_folder to the campaign folder, and "sav"
  // and "eml" leave it there, so their expected folder is the one "cam" set.
  const Case cases[] = {
      {"scn", "scn", "\\scenario\\", {"alpha.SCN", "Zeta.scn"}},
      {"cam", "scn", "\\scenario\\dvqx\\", {"camp.scn"}},
      {"sav", "sav", "\\scenario\\dvqx\\", {"one.sav"}},
      {"eml", "eml", "\\scenario\\dvqx\\", {"two.eml"}},
  };
  for (const Case& c : cases) {
    // A copy, because the call changes its argument: "cam" comes back as "scn".
    std::string kind = c.kind;
    EXPECT_EQ(ListStartFiles(kind), c.names) << c.kind;
    EXPECT_EQ(kind, c.listed_kind);
    EXPECT_EQ(scenario_folder, c.folder) << "after " << c.kind;
  }
}

TEST(StartFiles, AnEmptyOrMissingFolderListsNothing) {
  TempGameFolder folder;
  for (std::string kind : {"scn", "cam", "sav", "eml"}) EXPECT_TRUE(ListStartFiles(kind).empty()) << kind;
}

TEST(StartFiles, DescriptionsAreReadBesideTheListedFile) {
  TempGameFolder folder;
  folder.Write("scenario/long.txt",
               "\"Crossing at Velm\",\"June 1947\",\"Battle\"\r\n\"one\"\r\n\"two, with a comma\"\r\n"
               "\"three\"\r\n\"four\"\r\n\"five\"\r\n\"six is never shown\"\r\n");
  folder.Write("scenario/three.txt", "\"Harrow Ridge\"\r\n\"October 1947\"\r\n\"Battle\"\r\n");
  folder.Write("scenario/one.txt", "\"Only a title\"\r\n");
  folder.Write("scenario/dvqx/camp.txt", "\"Estrava Rising\",\"1946\",\"Campaign\"\r\n");
  folder.Write("sav/game1.txt", "\"Saved at turn 4\",\"Alvora\",\"turn 4\"\r\n");
  struct Case {
    const char* what;
    std::string kind, name;
    bool found;
    Names lines;
  };
  // The title line joins three items with three blanks, whether they share a line or stand on
  // three. Missing items count as empty, so "Only a title" ends in two separators, six blanks. The
  // saved game and the e-mail turn share game1.txt, as only the base name counts.
  const Case cases[] = {
      {"six lines at most", "scn", "long.scn", true,
       {"Crossing at Velm   June 1947   Battle", "one", "two, with a comma", "three", "four", "five"}},
      {"three items give the title line alone", "scn", "three.scn", true,
       {"Harrow Ridge   October 1947   Battle"}},
      {"a short file shows what it holds", "scn", "one.scn", true, {"Only a title      "}},
      {"no description", "scn", "none.scn", false, {}},
      {"a saved game's description lies beside it", "sav", "game1.sav", true,
       {"Saved at turn 4   Alvora   turn 4"}},
      {"an e-mail turn without one", "eml", "game1.eml", true, {"Saved at turn 4   Alvora   turn 4"}},
  };
  for (const Case& c : cases) {
    scenario_folder = "\\scenario\\";
    const FileDescription description = ReadFileDescription(c.kind, c.name);
    EXPECT_EQ(description.found, c.found) << c.what;
    EXPECT_EQ(description.lines, c.lines) << c.what;
    EXPECT_EQ(description.fault, "") << c.what;
  }
  // A campaign scenario has the kind "scn" too, so the folder alone decides which text is read.
  scenario_folder = "\\scenario\\dvqx\\";
  EXPECT_EQ(ReadFileDescription("scn", "camp.scn").title, "Estrava Rising");
}

TEST(HexInfoFile, SizesFromTheFileOrTheDefaults) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: no file
    int width, height, edge, icon_width, column_step, row_step;
    bool fault;
  };
  // The column step is the top edge plus half the spare width, rounded down: 30 + (61 - 30) / 2 =
  // 45, and 50 + (90 - 50) / 2 = 70. The row step equals the height. Sizes read before a fault are
  // kept: width 90 with the default edge 30 gives 60.
  const Case cases[] = {
      {"no file", nullptr, 60, 50, 30, 60, 45, 50, false},
      {"a larger hex", "\"w\",90\r\n\"h\",70\r\n\"t\",50\r\n\"iw\",64\r\n\"ih\",52\r\n", 90, 70, 50, 64, 70, 70, false},
      {"an odd spare width is halved down", "\"w\",61\r\n\"h\",50\r\n\"t\",30\r\n\"iw\",60\r\n\"ih\",50\r\n", 61, 50, 30, 60, 45, 50, false},
      {"text where a size belongs", "\"w\",90\r\n\"h\",tall\r\n", 90, 50, 30, 60, 60, 50, true},
      {"a short file", "\"w\",90\r\n", 90, 50, 30, 60, 60, 50, true},
      {"a zero size", "\"w\",0\r\n\"h\",50\r\n\"t\",30\r\n\"iw\",60\r\n\"ih\",50\r\n", 60, 50, 30, 60, 45, 50, true},
  };
  for (const Case& c : cases) {
    TempGameFolder folder;
    if (c.file) folder.Write("data/hex_info.txt", c.file);
    const std::string fault = ReadHexInfoFile();
    EXPECT_EQ(hex_width, c.width) << c.what;
    EXPECT_EQ(hex_height, c.height) << c.what;
    EXPECT_EQ(hex_top_edge, c.edge) << c.what;
    EXPECT_EQ(icon_width, c.icon_width) << c.what;
    EXPECT_EQ(column_step, c.column_step) << c.what;
    EXPECT_EQ(row_step, c.row_step) << c.what;
    EXPECT_EQ(!fault.empty(), c.fault) << c.what;
    if (c.fault) {
      EXPECT_NE(fault.find("hex_info.txt"), std::string::npos) << fault;
    }
  }
}

}  // namespace
