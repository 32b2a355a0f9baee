// The equipment editor's readers under any bytes (the target's name picks which): its nations file,
// and an e-file with its names file listed, repaired and packed as the editor does on opening a file.
// A file is read or refused naming itself, and every record the pair holds can be read.

#include <string>

#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The nations of the demo set, which the unit list's repairs are judged against.
constexpr int16_t kDemoNationCount = 4;

void OpenAndList(const uint8_t* data, size_t size) {
  efile_path = WriteInputFile("default/equipment/dvteqp.eqp", data, size);
  WriteInputFile("default/equipment/dvteqp.txt", data, size);
  if (!OpenEquipmentPair()) return;
  const size_t rows = ListNamesWithRepairs(kDemoNationCount).size();
  if (static_cast<int>(rows) != last_record + 1) StopFuzzing("The unit list does not show every record.");
  const PackedCopy packed = BuildPackedCopy();
  if (packed.records.size() != packed.names.size() / kNameLength * EquipmentRecord::kByteSize)
    StopFuzzing("A packed copy has names and records of different counts.");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  if (std::string(DRAVEX_FUZZ_TARGET) == "editor_equipment") {
    OpenAndList(data, size);
  } else {
    const std::string path = WriteInputFile("default/nations/nations.txt", data, size);
    try {
      ReadEditorNationsFile(path);
    } catch (const DataFileError& error) {
      RequireNamesFile(error.what(), path);
    }
  }
  RequireShownMessagesNameTheirFiles();
  return 0;
}
