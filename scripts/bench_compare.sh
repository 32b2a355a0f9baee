#!/usr/bin/env bash
# Compares each benchmark of a benchmark program run with all the others in one process against the
# same benchmark run alone in a process of its own, and prints, for each, the processor time of one
# iteration both ways, the median of the rounds' ratios (whole / alone) and their range over the rounds,
# marking those that lie past 0.8 or 1.25 in every round, and their geometric mean. A benchmark that
# leaves something behind for the ones after it (tables kept large, a cache, a heap cut into pieces, a
# hook, a window left loaded) shows as ratios far from 1 after it; run whole, each benchmark should give
# the figure it gives alone.
#
# Usage: scripts/bench_compare.sh [PROGRAM] [FILTER] [ROUNDS]
#   PROGRAM  the benchmark program (build/bench/dravex_bench)
#   FILTER   a --benchmark_filter that picks the benchmarks compared (all of them)
#   ROUNDS   how many rounds are run; each round runs the program whole once and each benchmark alone
#            once, and the median of the rounds counts (3)
# Runs headless. On a shared machine the figures move with its load: the rounds take the whole run and
# the runs alone in turn (whole first, then alone first), so that a load that comes and goes weighs on
# both ways alike; compare ratios, and run again where one stands out. The library's flags may also come
# from the environment: BENCHMARK_MIN_TIME=0.1 shortens each run (both ways alike).
set -euo pipefail

PROGRAM=${1:-build/bench/dravex_bench}
FILTER=${2:-.}
ROUNDS=${3:-3}
export QT_QPA_PLATFORM=offscreen

BENCH_WORK=$(mktemp -d)
trap 'rm -rf "$BENCH_WORK"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/bench_times.sh"
SAMPLES="$BENCH_WORK/samples"
NAME=$(basename -- "$PROGRAM")

# Runs the command after ROUND, noting its benchmarks' figures as those of SIDE; a failed run ends the
# comparison, showing the end of what it wrote.
run() {
  local side=$1 round=$2
  shift 2
  if ! bench_run_samples "$SAMPLES" "$side" "$NAME" "$round" "$@"; then
    echo "$* failed:" >&2
    tail -n 5 "$BENCH_WORK/errors" >&2
    exit 1
  fi
}

run_whole() { run whole "$1" "$PROGRAM" --benchmark_filter="$FILTER"; }

run_each_alone() {
  local name
  for name in "${names[@]}"; do run alone "$1" "$PROGRAM" --benchmark_filter="$(bench_exact_filter "$name")"; done
}

mapfile -t names < <(bench_names "$PROGRAM" "$FILTER")
if [ ${#names[@]} -eq 0 ]; then
  echo "$PROGRAM has no benchmark matching $FILTER" >&2
  exit 1
fi
for side in whole alone; do printf '%s\n' "${names[@]}" | bench_listed "$side" "$NAME" >>"$SAMPLES"; done
for round in $(seq "$ROUNDS"); do
  echo "Round $round of $ROUNDS: $PROGRAM whole ($FILTER) and each of its ${#names[@]} benchmarks alone..." >&2
  if [ $((round % 2)) -eq 1 ]; then
    run_whole "$round"
    run_each_alone "$round"
  else
    run_each_alone "$round"
    run_whole "$round"
  fi
done

bench_paired_report whole alone 0.8 1.25 "$SAMPLES"
