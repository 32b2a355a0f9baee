#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "bench/between_benchmarks.h"
#include "platform/forms/application.h"

namespace {

void (*between_benchmarks)() = nullptr;

// The reporter the command line asks for (console, JSON or CSV), which runs the program's reset after
// the runs of each benchmark are reported: the library reports a benchmark once all its repetitions
// have run, before it starts the next.
class ResettingReporter : public benchmark::BenchmarkReporter {
 public:
  ResettingReporter() : shown_(benchmark::CreateDefaultDisplayReporter()) {}
  bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& report) override {
    shown_->ReportRuns(report);
    if (between_benchmarks) between_benchmarks();
  }
  void Finalize() override { shown_->Finalize(); }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> shown_;
};

}  // namespace

bool ResetBetweenBenchmarks(void (*reset)()) {
  between_benchmarks = reset;
  return true;
}

// The benchmarks run without a display, as the tests do, so every layer can be timed anywhere.
int main(int argc, char** argv) {
  // The allocator's limits are fixed where a game's process settles once it has freed its first large
  // tables: left free to move, they rose only after such a benchmark, so every later large buffer came
  // from the kept heap instead of fresh pages, and a benchmark run after a large game read its files up
  // to twice as fast as alone.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  StartHeadlessApplication(argc, argv);
  if (between_benchmarks) between_benchmarks();
  ResettingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
