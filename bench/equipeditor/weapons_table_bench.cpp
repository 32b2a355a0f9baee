// The equipment editor's reading of the weapons table, which must stay linear in the table's length.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/weapons_table_text.h"
#include "equipeditor/weapons_table.h"
#include "tests/support/temporary_folder.h"

namespace {

void ReadEditorWeaponsTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  TemporaryFolder folder;
  const std::string text = WeaponsTableText(rows);
  const std::string path = folder.Write("weapons_table.csv", text);
  for (auto _ : state) {
    const WeaponsTable table = ReadWeaponsTable(path);
    // Checked on every pass, inside the timed loop, so a read that drops rows or reports a fault
    // fails the run instead of passing for a fast one.
    if (table.cells.Upper(2) != rows || !table.fault.empty()) state.SkipWithError("the table lost rows");
    benchmark::DoNotOptimize(table.cells.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(rows);
}
// Complexity() fits a growth curve to the times of the three sizes, using the row count each run
// hands to SetComplexityN.
BENCHMARK(ReadEditorWeaponsTable)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
