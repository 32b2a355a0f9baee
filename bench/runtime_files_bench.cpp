// The file services whose cost grows with the size of a game: item-text reading, whole-table saves,
// and finding a file whatever its letter case in a crowded folder.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb_table.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr int kUnitFields = 66;

// An order of battle of `units` lines: a quoted name and the unit's numbers.
std::string OrderOfBattle(int units) {
  std::string text;
  for (int u = 1; u <= units; ++u) {
    text += "\"" + std::to_string(u) + "th Rifles\"";
    for (int f = 0; f < 20; ++f) text += "," + std::to_string((u * 31 + f * 7) % 500);
    text += "\r\n";
  }
  return text;
}

void ReadOrderOfBattle(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  const std::string text = OrderOfBattle(units);
  for (auto _ : state) {
    ItemReader reader("oob.txt", text);
    long long sum = 0;
    for (int u = 0; u < units; ++u) {
      benchmark::DoNotOptimize(reader.ReadText());
      for (int f = 0; f < 20; ++f) sum += reader.ReadNumber();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadOrderOfBattle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A damaged file whose items stand far apart across blank lines (and a number padded with blanks inside
// its quotes): its reading must stay linear in its length.
void ReadAcrossBlankLines(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  std::string text = "\"first\"\r\n";
  for (int line = 0; line < lines; ++line) text += "\r\n";
  text += "\"" + std::string(static_cast<size_t>(lines), ' ') + "7\"\r\n";
  for (auto _ : state) {
    ItemReader reader("blank.txt", text);
    int items = 0;
    while (!reader.AtEnd() && items <= lines) {
      reader.ReadText();
      ++items;
    }
    benchmark::DoNotOptimize(items);
    ItemReader number("blank.txt", text.substr(text.rfind('"', text.size() - 4)));
    benchmark::DoNotOptimize(number.ReadNumber());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(lines);
}
BENCHMARK(ReadAcrossBlankLines)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

void SaveUnitTable(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  TemporaryFolder folder;
  VbTable<std::int16_t> unit_table(units, kUnitFields - 1);
  for (std::size_t n = 0; n < unit_table.size(); ++n) unit_table.data()[n] = static_cast<std::int16_t>(n % 977);
  for (auto _ : state) {
    AtomicSave save(folder / "game.sav");
    {
      BinaryFile file(save.TemporaryPath());
      file.PutInt16(1, 7);
      file.PutTable(kCurrentPosition, unit_table);
    }
    save.Commit();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(unit_table.size() * 2));
}
BENCHMARK(SaveUnitTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void FindFileInAnyCase(benchmark::State& state) {
  TemporaryFolder folder;
  for (int i = 0; i < state.range(0); ++i) folder.Write("Scenario/Map" + std::to_string(i) + ".MAP", "");
  SetProgramFolder(folder.Path());
  for (auto _ : state) benchmark::DoNotOptimize(GamePath("\\scenario\\map17.map"));
  SetProgramFolder("");
}
BENCHMARK(FindFileInAnyCase)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
