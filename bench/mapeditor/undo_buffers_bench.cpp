// The undo snapshot of a 300 x 300 map: writing it (F5, and every bulk command before it changes the
// map), and undo putting it back, with and without the full redraw of a 1920 x 1080 view that follows.

#include <benchmark/benchmark.h>

#include "bench/mapeditor/large_map.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/undo_buffers.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"

namespace {

void WriteUndoSnapshotOf300By300(benchmark::State& state) {
  EditorFolder folder("dravex-bench-undo-write");
  StartWithALargeMap(folder);
  for (auto _ : state) Form1->WriteAutosave();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(WriteUndoSnapshotOf300By300)->Unit(benchmark::kMillisecond);

void RestoreUndoSnapshotOf300By300(benchmark::State& state) {
  EditorFolder folder("dravex-bench-undo-restore");
  StartWithALargeMap(folder);
  Form1->WriteAutosave();
  for (auto _ : state) RestoreUndoSnapshot();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(RestoreUndoSnapshotOf300By300)->Unit(benchmark::kMillisecond);

void UndoWithRedrawOf1920By1080(benchmark::State& state) {
  EditorFolder folder("dravex-bench-undo-command");
  StartWithALargeMap(folder);
  Form1->Move(0, 0, 2080 * kTwipsPerPixel, 1210 * kTwipsPerPixel);
  Form1->WriteAutosave();
  for (auto _ : state) Form1->RestoreAutosave();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(UndoWithRedrawOf1920By1080)->Unit(benchmark::kMillisecond);

}  // namespace
