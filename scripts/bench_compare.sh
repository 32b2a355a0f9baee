#!/usr/bin/env bash
# Compares each benchmark of a benchmark program run with all the others in one process against the
# same benchmark run alone in a process of its own, and prints, for each, the processor time of one
# iteration both ways and their ratio (whole / alone). A benchmark that leaves something behind for the
# ones after it (tables kept large, a cache, a heap cut into pieces, a hook, a window left loaded) shows
# as ratios far from 1 after it; run whole, each benchmark should give the figure it gives alone.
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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program with the arguments after WAY and adds the processor time of one iteration of each
# benchmark it ran to the file WAY, one "name<TAB>time<TAB>unit" a line, read from the program's JSON
# report (one key a line). A failed run ends the comparison, showing the end of what it wrote.
run_times() {
  local way=$1
  shift
  if ! "$PROGRAM" "$@" --benchmark_out="$work/run.json" --benchmark_out_format=json \
    >/dev/null 2>"$work/errors" </dev/null; then
    echo "$PROGRAM $* failed:" >&2
    tail -n 5 "$work/errors" >&2
    return 1
  fi
  awk '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"name":/ { name = value($0); kind = ""; time = ""; unit = "" }
    /"run_type":/ { kind = value($0) }
    /"cpu_time":/ { time = value($0) }
    /"time_unit":/ { unit = value($0) }
    /^    }/ { if (kind == "iteration") print name "\t" time "\t" unit }' "$work/run.json" >>"$work/$way"
}

run_whole() { run_times whole --benchmark_filter="$FILTER"; }

run_each_alone() {
  local name pattern
  for name in "${names[@]}"; do
    # The name, matched whole and as it is written.
    pattern=$(printf '%s' "$name" | sed 's/[][\.*^$+?(){}|]/\\&/g')
    run_times alone --benchmark_filter="^${pattern}\$"
  done
}

# The median of each benchmark's times of the rounds, one "name<TAB>time<TAB>unit" a line.
medians() {
  sort -t "$(printf '\t')" -k1,1 -k2,2g "$work/$1" | awk -F'\t' '
    function flush() { if (n > 0) print name "\t" (n % 2 ? times[(n + 1) / 2] : (times[n / 2] + times[n / 2 + 1]) / 2) "\t" unit }
    $1 != name { flush(); name = $1; n = 0 }
    { times[++n] = $2; unit = $3 }
    END { flush() }'
}

mapfile -t names < <("$PROGRAM" --benchmark_filter="$FILTER" --benchmark_list_tests 2>/dev/null </dev/null)
if [ ${#names[@]} -eq 0 ]; then
  echo "$PROGRAM has no benchmark matching $FILTER" >&2
  exit 1
fi
for round in $(seq "$ROUNDS"); do
  echo "Round $round of $ROUNDS: $PROGRAM whole ($FILTER) and each of its ${#names[@]} benchmarks alone..." >&2
  if [ $((round % 2)) -eq 1 ]; then
    run_whole
    run_each_alone
  else
    run_each_alone
    run_whole
  fi
done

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
  }' <(medians alone) <(medians whole) | { printf "%-60s %12s %12s %-3s %6s\n" "benchmark" "whole" "alone" "" "ratio"; cat; }
