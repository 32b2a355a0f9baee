#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/reference_files.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The demo's movement costs for `count` modes: its blocks of modes 0 to 9 cut or repeated, each headed
// "*" and its number.
std::string MoveCostsOfModes(const std::string& demo, int count) {
  std::vector<std::string> blocks;
  for (size_t at = demo.find("\r\n*"); at != std::string::npos;) {
    const size_t next = demo.find("\r\n*", at + 2);
    const std::string block = demo.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    blocks.push_back(block.substr(block.find("\r\n")));
    at = next;
  }
  std::string text = "Movement costs\r\n" + std::to_string(count) + "\r\n";
  for (int m = 0; m < count; ++m) {
    const std::string& rows = blocks[static_cast<size_t>(m) % blocks.size()];
    text += "*" + std::to_string(m) + rows + (rows.size() >= 2 && rows.substr(rows.size() - 2) == "\r\n" ? "" : "\r\n");
  }
  return text;
}

}  // namespace

// The equipment editor tells the person of a move-mode file of fewer modes than the game's rules move
// units of, and the game does not start with one: started on files of 0 to 12 modes, the editor noted
// which it told of, and the game, given each with movement costs for as many modes, refuses exactly
// those and starts with the others.
TEST(EditorReadMoveModes, TheGameRefusesTheFilesTheEditorTellsOf) {
  const std::string written = std::string(DRAVEX_EXCHANGE_FOLDER) + "/movemodes";
  std::ifstream listing(written + "/expected.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(listing, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 13u) << written << "/expected.txt";
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    std::istringstream parts(line);
    std::string name, count, word;
    std::getline(parts, name, '|');
    std::getline(parts, count, '|');
    std::getline(parts, word);
    TempGameFolder folder;
    CopyDemoFiles(folder.Path(), {"data/classes.txt", "data/terrain.txt", "data/movecost.txt", "data/bigicons.txt",
                                  "data/months.txt", "data/cmbtmod.txt", "data/rd.csv", "data/sa.csv",
                                  "data/AP_TK.csv", "weather.txt", "flags.xy"});
    const std::string costs = folder / "data/movecost.txt";
    WriteFileText(costs, MoveCostsOfModes(FileText(costs), std::stoi(count)));
    WriteFileText(folder / "data/movemode.txt", FileText(written + "/" + name));
    ResetTestHooks();
    const std::string message = LoadStartupReferenceTables();
    FreeReferenceTables();
    EXPECT_EQ(!message.empty(), word == "told") << message;
  }
}
