#!/usr/bin/env bash
# Compares each benchmark of a benchmark program run with all the others in one process against the
# same benchmark run alone in a process of its own, and prints, for each, the processor time of one
# iteration both ways and their ratio (whole / alone). A benchmark that leaves something behind for the
# ones after it (tables kept large, a cache, a heap cut into pieces, a hook, a window's size) shows as
# ratios far from 1 after it; run whole, each benchmark should give the figure it gives alone.
#
# Usage: scripts/bench_compare.sh [PROGRAM] [FILTER] [REPETITIONS]
#   PROGRAM      the benchmark program (build/bench/dravex_bench)
#   FILTER       a --benchmark_filter that picks the benchmarks compared (all of them)
#   REPETITIONS  how many times each run is repeated; the median counts (3)
# Runs headless; on a shared machine the figures move with its load, so compare ratios, and run again
# where one stands out.
set -euo pipefail

PROGRAM=${1:-build/bench/dravex_bench}
FILTER=${2:-.}
REPETITIONS=${3:-3}
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The processor time of one iteration of each benchmark of a run (the median of the repetitions), one
# "name<TAB>time<TAB>unit" a line, read from the program's JSON report (one key a line).
medians() {
  "$PROGRAM" "$@" --benchmark_repetitions="$REPETITIONS" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/run.json" --benchmark_out_format=json >/dev/null 2>&1
  awk -v repetitions="$REPETITIONS" '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"name":/ { name = value($0); kind = ""; aggregate = ""; time = ""; unit = "" }
    /"run_type":/ { kind = value($0) }
    /"aggregate_name":/ { aggregate = value($0) }
    /"cpu_time":/ { time = value($0) }
    /"time_unit":/ { unit = value($0) }
    /^    }/ {
      if (repetitions > 1 && kind == "aggregate" && aggregate == "median") { sub(/_median$/, "", name); print name "\t" time "\t" unit }
      if (repetitions <= 1 && kind == "iteration") print name "\t" time "\t" unit
    }' "$work/run.json"
}

echo "Running $PROGRAM whole ($FILTER)..." >&2
medians --benchmark_filter="$FILTER" >"$work/whole"
echo "Running each benchmark alone..." >&2
"$PROGRAM" --benchmark_filter="$FILTER" --benchmark_list_tests 2>/dev/null | while read -r name; do
  # The name, matched whole and as it is written.
  pattern=$(printf '%s' "$name" | sed 's/[][\.*^$+?(){}|]/\\&/g')
  medians --benchmark_filter="^${pattern}\$"
done >"$work/alone"

awk -F'\t' '
  NR == FNR { alone[$1] = $2; next }
  ($1 in alone) && alone[$1] > 0 {
    ratio = $2 / alone[$1]
    printf "%-60s %12.4g %12.4g %-3s %6.2f\n", $1, $2, alone[$1], $3, ratio
    sum += log(ratio); n++
    if (ratio > 1.25 || ratio < 0.8) off++
  }
  END {
    if (n == 0) exit 1
    printf "\n%d benchmarks: whole / alone %.3f on the geometric mean; %d beyond 0.8 to 1.25\n", n, exp(sum / n), off
  }' "$work/alone" "$work/whole" | { printf "%-60s %12s %12s %-3s %6s\n" "benchmark" "whole" "alone" "" "ratio"; cat; }
