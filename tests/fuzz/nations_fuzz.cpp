// A set's nations and medals files under any bytes (the target's name picks which): a file is read or
// refused naming itself, and the nation names read go on to the flags, where a name that cannot name a
// file is told once and never reaches outside the program folder.

#include <string>

#include "game/data/nations_file.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The nations of the demo set, whose medals file seeds the medals target.
constexpr int kDemoNationCount = 4;

void ReadNations(const std::string& path) {
  const NationsFile nations = ReadNationsFile(path);
  nation_count = nations.count;
  CreateNationsFileArrays();
  for (int i = 1; i <= nation_count; ++i) NationRecord.name(i) = nations.names[static_cast<size_t>(i)];
  LoadNationFlags();
  RequireShownMessagesNameTheirFiles();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  const bool medals = std::string(DRAVEX_FUZZ_TARGET) == "medals";
  const std::string path = WriteInputFile(medals ? "default/nations/medals.txt" : "default/nations/nations.txt", data, size);
  try {
    if (medals) ReadMedalsFile(path, kDemoNationCount);
    else ReadNations(path);
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
  return 0;
}
