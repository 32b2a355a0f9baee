// The equipment editor's work over a whole large e-file (3000 records): the icon list and the passes
// that rewrite records in place, each as its command does it, files included.

#include <benchmark/benchmark.h>

#include "bench/equipeditor/large_equipment_file.h"
#include "equipeditor/icon_list.h"
#include "equipeditor/icon_sheet.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_passes.h"
#include "equipeditor/stored_records.h"
#include "equipeditor/text_listing.h"
#include "platform/runtime/file_system.h"

namespace {

// The demo icon sheet's size: 20 x 24 cells of 60 x 50 pixels, so 480 cells are listed.
constexpr int kSheetWidth = 1200, kSheetHeight = 1200;

void LoadFiveNations() {
  eqp_nation_count = 5;
  eqp_nation_names.Redim(5);
  for (int k = 1; k <= 5; ++k) eqp_nation_names(k) = "Nation " + std::to_string(k);
}

void IconListOf3000Records(benchmark::State& state) {
  OpenLargeEquipmentFile();
  LoadFiveNations();
  const ListedNations nations{eqp_nation_count, &eqp_nation_names};
  for (auto _ : state) {
    const std::string list =
        BuildIconList(ReadAllStoredRecords(), HighestIconCell(kSheetWidth, kSheetHeight, 60, 50), nations);
    SaveFileAtomically(IconListPath(), list);
  }
  state.SetItemsProcessed(state.iterations() * kLargeEquipmentRecordCount);
}
BENCHMARK(IconListOf3000Records)->Unit(benchmark::kMillisecond);

// Swaps nation 1 for 2 and back, so that every pass rewrites a sixth of the records.
void SwapNationPassOver3000Records(benchmark::State& state) {
  OpenLargeEquipmentFile();
  bool forth = true;
  for (auto _ : state) {
    SwapNationNumbersInFile(forth ? 1 : 2, forth ? 2 : 1);
    forth = !forth;
  }
  state.SetItemsProcessed(state.iterations() * kLargeEquipmentRecordCount);
}
BENCHMARK(SwapNationPassOver3000Records)->Unit(benchmark::kMillisecond);

// The default sounds on a fresh file (every record written), then on one that has them (none written).
void DefaultSoundsPassOver3000Records(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    OpenLargeEquipmentFile();
    state.ResumeTiming();
    AssignDefaultSoundsToFile();
  }
  state.SetItemsProcessed(state.iterations() * kLargeEquipmentRecordCount);
}
BENCHMARK(DefaultSoundsPassOver3000Records)->Unit(benchmark::kMillisecond);

void TextListingOf3000Records(benchmark::State& state) {
  OpenLargeEquipmentFile();
  for (auto _ : state) SaveFileAtomically(TextListingPath(), BuildTextListing(ReadAllStoredRecords(), -1));
  state.SetItemsProcessed(state.iterations() * kLargeEquipmentRecordCount);
}
BENCHMARK(TextListingOf3000Records)->Unit(benchmark::kMillisecond);

}  // namespace
