/*
 * Lays out the demo folder for fuzzing and remembers the bytes of each file found there, so a
 * target can restore a file that an earlier input overwrote. UseDemoGameFolder must run before
 * DemoFileBytes, which otherwise finds an empty map and stops the run. ReadDemoFolderFile depends
 * on neither, so it also works while known cases are written, before the fuzzing folder exists.
 */
#include "tests/fuzz/fuzz_demo_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/fuzz/fuzz_input.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string>& DemoBytes() {
  static std::map<std::string, std::string> bytes;
  return bytes;
}

}  // namespace

void UseDemoGameFolder() {
  static bool copied = false;
  if (copied) return;
  copied = true;
  const fs::path demo = DRAVEX_FUZZ_DEMO_FOLDER;
  if (!fs::is_directory(demo)) StopFuzzing("The demo game folder " + demo.string() + " is not there to fuzz on.");
  // Everything but the programs themselves.
  for (const auto& entry : fs::directory_iterator(demo)) {
    // Folders usually carry the execute bit too, so only regular files are tested for it.
    if (entry.is_regular_file() && (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
    fs::copy(entry.path(), fs::path(FuzzFolder()) / entry.path().filename(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  // Walks the fuzzing folder, not the demo, so a file already written there is remembered as well.
  for (const auto& entry : fs::recursive_directory_iterator(FuzzFolder()))
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      // Keys use forward slashes, as in "default/equipment/dvteqp.eqp"; DemoFileBytes matches them
      // exactly.
      DemoBytes()[fs::relative(entry.path(), FuzzFolder()).generic_string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}

const std::string& DemoFileBytes(const std::string& relative) {
  const auto found = DemoBytes().find(relative);
  if (found == DemoBytes().end()) StopFuzzing("The demo game folder has no " + relative + ".");
  return found->second;
}

std::string ReadDemoFolderFile(const std::string& relative) {
  std::ifstream in(fs::path(DRAVEX_FUZZ_DEMO_FOLDER) / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
