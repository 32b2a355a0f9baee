// The equipment editor's whole-file passes on an e-file of 3000 records and a nations file of 40
// nations: writing every country equipment list and figuring every unit cost.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "equipeditor/country_lists.h"
#include "equipeditor/efile_open.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_cost.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/paths.h"

namespace {

constexpr int kRecords = 3000;
constexpr int kNations = 40;
constexpr int kClasses = 21;

// A record of every kind: classes, costs (some 0), nations (a third generic) and values spread out.
EquipmentRecord Generated(int n) {
  EquipmentRecord record{};
  for (int k = 1; k <= 45; ++k) record.Field(k) = static_cast<int16_t>((n * 7 + k * 13) % 20);
  record.class_ = static_cast<int16_t>(n % kClasses);
  record.cost = static_cast<int16_t>(n % 11 == 0 ? 0 : 10 + n % 300);
  record.N1 = static_cast<int16_t>(n % 3 == 0 ? 0 : 1 + n % kNations);
  record.N2 = record.N1;
  return record;
}

// A program folder of the benchmark's own holding the generated e-file, opened as "File Open" does.
class LargeEquipmentFolder {
 public:
  LargeEquipmentFolder() {
    namespace fs = std::filesystem;
    path_ = fs::temp_directory_path() / "dravex-bench-equipment-editor";
    fs::remove_all(path_);
    fs::create_directories(path_ / "default/equipment");
    fs::create_directories(path_ / "default/nations");
    fs::copy(fs::path(DRAVEX_GAME_FOLDER) / "data", path_ / "data", fs::copy_options::recursive);
    fs::copy_file(fs::path(DRAVEX_GAME_FOLDER) / "default/equipment/weapons_table.csv",
                  path_ / "default/equipment/weapons_table.csv");
    std::ofstream nations(path_ / "default/nations/nations.txt", std::ios::binary);
    nations << kNations << "\r\n";
    for (int k = 1; k <= kNations; ++k) nations << "Nation " << k << "," << k << "\r\n";
    nations.close();
    std::ofstream efile(path_ / "default/equipment/dvteqp.eqp", std::ios::binary);
    std::ofstream names(path_ / "default/equipment/dvteqp.txt", std::ios::binary);
    for (int n = 0; n < kRecords; ++n) {
      efile << Generated(n).ToBytes();
      names << ("Type " + std::to_string(n) + std::string(kNameLength, ' ')).substr(0, kNameLength);
    }
    efile.close();
    names.close();
    SetProgramFolder(path_.string());
    OpenEquipmentFileWithNations((path_ / "default/equipment/dvteqp.eqp").string());
  }
  ~LargeEquipmentFolder() {
    ResetTestHooks();
    CloseFile(kEfileNumber);
    CloseFile(kNamesFileNumber);
    SetProgramFolder("");
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> ClassNames() {
  std::vector<std::string> names;
  for (int c = 0; c < kClasses; ++c) names.push_back("Class " + std::to_string(c));
  return names;
}

void CreateCountryEquipmentListsOf3000Records(benchmark::State& state) {
  LargeEquipmentFolder folder;
  const std::vector<std::string> classes = ClassNames();
  for (auto _ : state) WriteCountryEquipmentLists(classes);
  state.counters["lists"] = kNations + 1;
}
BENCHMARK(CreateCountryEquipmentListsOf3000Records)->Unit(benchmark::kMillisecond);

void FigureUnitCostsOf3000Records(benchmark::State& state) {
  LargeEquipmentFolder folder;
  int round = 0;
  for (auto _ : state) {
    // Every pass finds every cost to change, as on a file whose values were just edited.
    state.PauseTiming();
    for (int n = 1; n < kRecords; ++n) {
      StoredRecord stored = ReadStoredRecord(static_cast<int16_t>(n));
      stored.record.soft_attack = static_cast<int16_t>(round + n % 5);
      WriteStoredFields(static_cast<int16_t>(n), stored.record);
    }
    ++round;
    state.ResumeTiming();
    FigureUnitCosts();
  }
  state.counters["records"] = kRecords;
}
BENCHMARK(FigureUnitCostsOf3000Records)->Unit(benchmark::kMillisecond);

}  // namespace
