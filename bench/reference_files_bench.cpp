// The reference tables whose length a data set chooses: the weapons table grows with every gun a set
// describes, and its reading must stay linear in its length.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "game/data/reference_files.h"
#include "tests/support/temporary_folder.h"

namespace {

// A weapons table of `rows` guns under the demo table's sixteen columns.
std::string WeaponsTable(int rows) {
  std::string text =
      "wpn_no,sa_calibre,calibre_mm,barrel,mount,sa_fp,ap_hard,ap_soft,he_hard,he_soft,heat,heat_soft,apcr,"
      "wpn_type,wpn_description,-1\r\n";
  for (int row = 1; row <= rows; ++row) {
    text += std::to_string(row);
    for (int column = 1; column <= 12; ++column) text += "," + std::to_string((row * 7 + column * 13) % 120);
    text += "," + std::to_string(20 + row % 100) + "mm L/" + std::to_string(30 + row % 40) + ",\"Gun " +
            std::to_string(row) + "\",0\r\n";
  }
  return text;
}

void ReadWeaponsTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  TemporaryFolder folder;
  const std::string text = WeaponsTable(rows);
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
