// The equipment files of a set under any bytes (the target's name picks which): the game's own
// equipment and names files read record by record, or a foreign pair converted into them. Every record
// number reads (zeros past the end), damage is told naming the file, and a conversion writes whole files.

#include <filesystem>
#include <string>

#include "game/data/equipment_file.h"
#include "platform/runtime/file_system.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// Reads every record the equipment file holds, and the numbers just outside it.
void ReadEveryRecord() {
  const int64_t records = FileLength(EquipmentFilePath()) / EquipmentRecord::kByteSize;
  for (int64_t n = -1; n <= records + 1 && n <= 32767; ++n) LoadEquipmentRecord(static_cast<int16_t>(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  equipment_set = "default";
  hex_scale = 1;
  if (std::string(DRAVEX_FUZZ_TARGET) == "equipment_conversion") {
    std::filesystem::remove(EquipmentFilePath());
    std::filesystem::remove(EquipmentNamesPath());
    WriteInputFile("default/equipment/mordelix.eqp", data, size);
    WriteInputFile("default/equipment/mordelix.ext", data, size);
    if (ConvertForeignEquipmentFile() &&
        (FileLength(EquipmentFilePath()) % EquipmentRecord::kByteSize != 0 ||
         FileLength(EquipmentNamesPath()) != FileLength(EquipmentFilePath()) / EquipmentRecord::kByteSize * 20))
      StopFuzzing("A conversion wrote files of different record counts.");
  } else {
    WriteInputFile("default/equipment/dvteqp.eqp", data, size);
    WriteInputFile("default/equipment/dvteqp.txt", data, size);
    WarnIfEquipmentFilesDamaged();
  }
  ReadEveryRecord();
  RequireShownMessagesNameTheirFiles();
  return 0;
}
