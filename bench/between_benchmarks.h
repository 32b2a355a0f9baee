#pragma once
// What a benchmark program runs between two benchmarks, so that each gives the figure it gives alone
// in a process of its own whatever ran before it.

// Makes `reset` run before the first benchmark of the program and after each one (its time is no
// benchmark's); returns true, so that a file can register it at namespace scope as it registers its
// benchmarks. A program that registers none runs its benchmarks one after the other as they are.
bool ResetBetweenBenchmarks(void (*reset)());
