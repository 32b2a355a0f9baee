// The equipment editor's readers under any bytes (the target's name picks which): its nations file,
// an e-file with its names file listed, repaired and packed as the editor does on opening a file, a
// foreign text file converted into neweqp.eqp, the special attributes file, the icon names file, the
// two comma-separated imports (through to the imported pair opened in the record window) and the
// country equipment lists the nation update reads. A file is read
// or refused naming itself, and every record the pair holds can be read.

#include <string>

#include "equipeditor/country_lists.h"
#include "equipeditor/csv_exchange.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/foreign_text_import.h"
#include "equipeditor/icon_names.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/old_layout.h"
#include "platform/runtime/file_system.h"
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

// A foreign text file: converted whole or refused, never written in part.
void ConvertForeignText(const uint8_t* data, size_t size) {
  DeleteFile(NewForeignEquipmentPath());
  ConvertForeignTextFile(WriteInputFile("foreign/units.dvf", data, size));
  const int64_t written = FileLength(NewForeignEquipmentPath());
  if (written != 0 && (written - 2) % kForeignEquipmentUnitSize != 0) StopFuzzing("neweqp.eqp holds a part of a unit.");
}

// An icon names file: every slot reads as 20 characters, and a rename lands where it belongs.
void ReadIconNames(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("equipment/icons.str", data, size);
  IconNames names;
  if (!names.Open(path)) return;
  const long long slots = static_cast<long long>(size) / kIconNameLength + 2;
  for (long long n = 0; n < slots; ++n) {
    if (names.Name(n).size() != kIconNameLength) StopFuzzing("An icon name is not 20 characters.");
  }
  names.Rename(slots, "Renamed");
  if (FileLength(path) != (slots + 1) * kIconNameLength) StopFuzzing("A rename did not end the file at its slot.");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  const std::string target = DRAVEX_FUZZ_TARGET;
  if (target == "editor_equipment") {
    OpenAndList(data, size);
  } else if (target == "editor_foreign_text") {
    ConvertForeignText(data, size);
  } else if (target == "editor_icon_names") {
    ReadIconNames(data, size);
  } else if (target == "editor_specattr") {
    const std::string path = WriteInputFile("data/specattr.txt", data, size);
    try {
      ReadSpecialAttributes(path);
    } catch (const DataFileError& error) {
      RequireNamesFile(error.what(), path);
    }
  } else if (target == "editor_csv" || target == "editor_column_csv" || target == "editor_eqs") {
    const std::string path = WriteInputFile(target == "editor_eqs" ? "default/equipment/x.eqs" : "in.csv", data, size);
    try {
      if (target == "editor_eqs") {
        ReadListedRecordNumbers(path);
      } else {
        const ImportedPair pair = target == "editor_csv" ? ReadExportLayoutCsv(path) : ReadColumnMappedCsv(path);
        if (pair.efile.size() / EquipmentRecord::kByteSize != pair.names.size() / kNameLength)
          StopFuzzing("An import made names and records of different counts.");
        // Through to the imported pair opened in the record window, as the menu commands do (the window's
        // consistency findings about the record it shows name no file).
        RequireShownMessagesNameTheirFiles();
        // The pair of the input before is gone, so the import asks nothing before it writes its own.
        DeleteFile(FuzzFolder() + "/temp/dvteqp.eqp");
        DeleteFile(FuzzFolder() + "/temp/dvteqp.txt");
        if (target == "editor_csv") CreateEqpFromCsv(path);
        else ImportColumnMappedCsv(path);
        if (!EquipmentPairOpen() || static_cast<size_t>(last_record + 1) != pair.efile.size() / EquipmentRecord::kByteSize)
          StopFuzzing("The imported pair did not open with its records.");
        return 0;
      }
    } catch (const DataFileError& error) {
      RequireNamesFile(error.what(), path);
    }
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
