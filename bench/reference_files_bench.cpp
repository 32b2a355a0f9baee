// The reference tables whose length a data set chooses: the weapons table grows with every gun a set
// describes, and its reading must stay linear in its length.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/weapons_table_text.h"
#include "game/data/reference_files.h"
#include "tests/support/temporary_folder.h"

namespace {

void ReadWeaponsTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  TemporaryFolder folder;
  const std::string text = WeaponsTableText(rows);
  const std::string path = folder.Write("weapons_table.csv", text);
  for (auto _ : state) {
    const VbTable<int16_t> table = ReadWeaponsTableFile(path);
    if (table.Upper(2) != rows) state.SkipWithError("the table lost rows");
    benchmark::DoNotOptimize(table.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(rows);
}
BENCHMARK(ReadWeaponsTable)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
