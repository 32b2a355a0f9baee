/*
 * Computes 3000 records from their index and a parallel run of fixed-width names, writes both to a
 * folder under the system's temporary directory and opens them as the editor's current pair. Each
 * call writes both files again, so records changed by one benchmark do not carry over into the
 * next. The folder is made on the first call and reused after that.
 */
#include "bench/equipeditor/large_equipment_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "equipeditor/equipment_store.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

// A unit type made from its number alone, so every run sees the same file.
EquipmentRecord GeneratedRecord(int n) {
  EquipmentRecord record{};
  record.class_ = static_cast<int16_t>(n % 21);
  record.move_mode = static_cast<int16_t>((n / 3) % 10);
  record.move_rate = static_cast<int16_t>(1 + n % 12);
  record.img1 = static_cast<int16_t>((n * 7) % 480);
  record.BigIcon = static_cast<int16_t>(n % 300);
  record.N1 = static_cast<int16_t>(n % 6);
  // Runs one ahead of N1 and wraps: record 5 gets N1 = 5 and N2 = 0.
  record.N2 = static_cast<int16_t>((n + 1) % 6);
  record.rel_Month = static_cast<int16_t>(1 + n % 12);
  record.rel_Year = static_cast<int16_t>(1930 + n % 15);
  record.last_Year = static_cast<int16_t>(1945 + n % 5);
  record.cost = static_cast<int16_t>(10 + n % 400);
  return record;
}

const std::string& BenchFolder() {
  static const std::string folder = [] {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "dravex-bench-editor";
    std::filesystem::create_directories(path / "equipment");
    // The exit handler must be a plain function, so it cannot capture path and spells the folder
    // out again; the two must match.
    std::atexit([] { std::filesystem::remove_all(std::filesystem::temp_directory_path() / "dravex-bench-editor"); });
    return path.string();
  }();
  return folder;
}

}  // namespace

void OpenLargeEquipmentFile() {
  SetProgramFolder(BenchFolder());
  std::string records, names;
  for (int n = 0; n < kLargeEquipmentRecordCount; ++n) {
    records += GeneratedRecord(n).ToBytes();
    char name[32];
    // Ten characters of text and a number padded to ten make exactly the 20 taken below.
    std::snprintf(name, sizeof name, "Unit type %-10d", n);
    names += std::string(name, 20);
  }
  efile_path = BenchFolder() + "/equipment/large.eqp";
  WriteWholeFile(efile_path, records);
  WriteWholeFile(BenchFolder() + "/equipment/large.txt", names);
  // Records count from 0, so 3000 of them end at 2999.
  if (!OpenEquipmentPair() || last_record != kLargeEquipmentRecordCount - 1) {
    std::fprintf(stderr, "the large equipment file could not be opened\n");
    std::exit(1);
  }
}
