#!/usr/bin/env bash
# Compares the benchmarks of the checkout with those of an earlier revision, telling a slowdown from
# noise. Builds the earlier revision's benchmark programs in a git worktree of its own and the
# checkout's in a build folder of its own, both configured and built as each tree's scripts/setup.sh
# does (RelWithDebInfo, only the benchmark programs; the compiler cache serves what either tree compiled
# before, wherever it lies). Then, in each round, runs every benchmark alone, the checkout's program and
# the earlier one's one after the other (the checkout's first in odd rounds, the earlier one's first in
# even ones) on one pinned core, so that a load that comes and goes weighs on both of a round's pair.
# It says beforehand how long the runs will take, and how long is left after each round.
#
# For each program and each benchmark both builds have, it prints the median processor time of one
# iteration both ways, the median of the rounds' ratios new / old and their range over the rounds, and
# marks "slower" only where, in three rounds or more, every round's ratio lies above 1.10 and so does
# the checkout's fastest time against the earlier one's slowest, "faster" only where they all lie below
# 0.90; then, for each program, the geometric mean of its ratios, the benchmarks past the band on
# the median but left unmarked, the counters (the work done) that differ, the benchmarks only one
# build has, and those both have that gave no time, with the error they gave.
#
# Usage: scripts/bench_against.sh REVISION [FILTER] [ROUNDS]
#   REVISION  the earlier revision (a commit, a branch, a tag: anything git names)
#   FILTER    a --benchmark_filter that picks the benchmarks compared (all of them)
#   ROUNDS    how many rounds are run; each runs every benchmark picked once on each side (5)
# What it builds stays in the checkout, in build-against-1 (the checkout's benchmark build, one level
# below the checkout as build/ is, so the compiler cache serves build/'s compiles to it) and in
# build-against-1/earlier (the earlier revision's worktree and its build), kept for the next comparison:
# a comparison started while another runs takes build-against-2, and so on. Remove them with
#   rm -rf build-against-*/ && git worktree prune
# (a worktree "<checkout>-against" beside the checkout, left by this script's earlier form, goes with
# git worktree remove --force <checkout>-against). DRAVEX_JOBS sets the build jobs as for
# scripts/setup.sh; BENCH_CORE the core the programs run on (the last one this process may use). The
# library's flags may also come from the environment: BENCHMARK_MIN_TIME=0.1 shortens each run.
set -euo pipefail

# Prints the usage above (from its "Usage:" line on) and ends.
usage() {
  sed -n '/^# Usage:/,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//' >&2
  exit 1
}
[ $# -ge 1 ] && [ $# -le 3 ] || usage
REVISION=$1
FILTER=${2:-.}
ROUNDS=${3:-5}
if ! [[ $ROUNDS =~ ^[1-9][0-9]*$ ]]; then
  echo "ROUNDS must be a whole number of 1 or more, not $ROUNDS" >&2
  usage
fi
export QT_QPA_PLATFORM=offscreen

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CORE=${BENCH_CORE:-$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr ',-' '\n' | tail -n 1)}

BENCH_WORK=$(mktemp -d)
trap 'rm -rf "$BENCH_WORK"' EXIT
source "$ROOT_DIR/scripts/bench_times.sh"

# The revision is taken as a name only, never as an option of git's.
commit=$(git -C "$ROOT_DIR" rev-parse --verify --quiet --end-of-options "$REVISION^{commit}") || {
  echo "git does not know the revision $REVISION" >&2
  exit 1
}

# SLOT := the first of build-against-1, build-against-2... that no other comparison holds; held (locked)
# until this one ends, so two comparisons at once never build in the same folder.
slot_number=1
while :; do
  SLOT="$ROOT_DIR/build-against-$slot_number"
  mkdir -p "$SLOT"
  exec {slot_lock}>"$SLOT/.lock"
  flock -n "$slot_lock" && break
  exec {slot_lock}>&-
  slot_number=$((slot_number + 1))
done
OLD_DIR="$SLOT/earlier"
NEW_BUILD="$SLOT"
OLD_BUILD="$OLD_DIR/build"

# A duration in seconds as a person reads it.
duration() {
  awk -v s="$1" 'BEGIN { s = int(s + 0.5); if (s < 60) printf "%d s", s; else if (s < 3600) printf "%d min %d s", s / 60, s % 60; else printf "%d h %d min", s / 3600, (s % 3600) / 60 }'
}
# The clock time SECONDS from now.
finish_time() { date -d "@$(($(date +%s) + ${1%.*}))" +%H:%M; }
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

# Builds the benchmark programs of the tree at DIR in BUILD_DIR with that tree's own scripts/setup.sh,
# so that an earlier revision is configured and built as it was then (its setup.sh may not know
# DRAVEX_BUILD_DIR: the earlier tree's build is then its own build/ all the same). The compiler cache
# takes a path below the checkout as relative to the folder it compiles in, and hashes no folder, so
# that the same sources at the same depth below a build folder are compiled once for every tree.
# Says how many compiles the cache served. A failed build ends the comparison, showing the end of its
# log.
build_benchmarks() {
  local dir=$1 build_dir=$2 what=$3 log="$BENCH_WORK/build.log" started
  started=$(now)
  echo "Building the benchmark programs of $what in $build_dir..." >&2
  rm -f "$BENCH_WORK/ccache.log"
  if ! (cd "$dir" && CCACHE_BASEDIR="$ROOT_DIR" CCACHE_NOHASHDIR=1 CCACHE_STATSLOG="$BENCH_WORK/ccache.log" \
    DRAVEX_BUILD_DIR="$build_dir" BUILD_ONLY=bench/all bash -c 'set -euo pipefail; source scripts/setup.sh') >"$log" 2>&1; then
    echo "The build in $build_dir failed:" >&2
    tail -n 20 "$log" >&2
    return 1
  fi
  local compiles=0 cached=0
  if [ -s "$BENCH_WORK/ccache.log" ]; then
    compiles=$(grep -c '^# ' "$BENCH_WORK/ccache.log" || true)
    cached=$(grep -c -E '^(direct|preprocessed)_cache_hit$' "$BENCH_WORK/ccache.log" || true)
  fi
  echo "  built in $(duration "$(since "$started")"): $compiles files compiled, $cached of them served by the compiler cache" >&2
}

if git -C "$OLD_DIR" rev-parse --git-dir >/dev/null 2>&1 && [ -e "$OLD_DIR/.git" ]; then
  git -C "$OLD_DIR" checkout --quiet --force --detach "$commit"
else
  rm -rf -- "$OLD_DIR"
  git -C "$ROOT_DIR" worktree prune
  git -C "$ROOT_DIR" worktree add --quiet --detach "$OLD_DIR" "$commit"
fi
build_benchmarks "$OLD_DIR" "$OLD_BUILD" "$REVISION"
build_benchmarks "$ROOT_DIR" "$NEW_BUILD" "the checkout"

# The benchmarks each side's programs have that the filter picks, and how long a program takes to
# start (the listing starts each program once).
SAMPLES="$BENCH_WORK/samples"
: >"$SAMPLES"
listing_started=$(now)
listings=0
mapfile -t programs < <({ ls -- "$NEW_BUILD/bench"; ls -- "$OLD_BUILD/bench"; } 2>/dev/null | grep '_bench$' | sort -u)
for program in "${programs[@]}"; do
  for side in new old; do
    build=$NEW_BUILD
    [ "$side" = old ] && build=$OLD_BUILD
    [ -f "$build/bench/$program" ] && [ -x "$build/bench/$program" ] || continue
    bench_names "$build/bench/$program" "$FILTER" | bench_listed "$side" "$program" >>"$SAMPLES"
    listings=$((listings + 1))
  done
done
start_seconds=$(awk -v t="$(since "$listing_started")" -v n="$listings" 'BEGIN { printf "%.2f", n ? t / n : 0 }')

# The benchmarks both sides have, "program<TAB>name" a line, in the order the checkout lists them.
awk -F'\t' '$1 == "L" && $2 == "old" { old[$3 "\t" $4] = 1 } $1 == "L" && $2 == "new" { new[++n] = $3 "\t" $4 }
  END { for (k = 1; k <= n; k++) if (new[k] in old) print new[k] }' "$SAMPLES" >"$BENCH_WORK/common"
mapfile -t common <"$BENCH_WORK/common"
if [ ${#common[@]} -eq 0 ]; then
  echo "No benchmark that both builds have matches $FILTER" >&2
  bench_paired_report new old 0.90 1.10 "$SAMPLES" || true
  exit 1
fi

# The time a run of each benchmark took in the last comparison in this folder that ran it
# ("program<TAB>name<TAB>seconds" a line); the others are taken to take at least the start of a program
# and one and a half times the least time the library times a benchmark for (it runs it until a run of
# many iterations lasts that long), before what the benchmark sets up: round 1 tells the rest.
KNOWN_TIMES="$SLOT/run_seconds"
min_time=${BENCHMARK_MIN_TIME:-0.5}
min_time=${min_time%s}
estimate=$(awk -F'\t' -v known_file="$KNOWN_TIMES" -v start="$start_seconds" -v min_time="$min_time" -v rounds="$ROUNDS" '
  BEGIN { while ((getline line < known_file) > 0) { split(line, f, "\t"); known[f[1] "\t" f[2]] = f[3] } }
  { key = $1 "\t" $2; if (key in known) { total += known[key]; seen++ } else total += start + 1.5 * min_time }
  END { printf "%.0f\t%d\n", total * 2 * rounds, seen }' "$BENCH_WORK/common")
estimate_seconds=${estimate%%	*}
known_count=${estimate##*	}
if [ "$known_count" -eq ${#common[@]} ]; then
  how_long="about $(duration "$estimate_seconds"), done about $(finish_time "$estimate_seconds") (as they ran in the last comparison here)"
else
  how_long="at least $(duration "$estimate_seconds") ($known_count of them as they ran in the last comparison here, the others"
  how_long+=" as $start_seconds s to start and $min_time s of timing, before what each sets up); round 1 tells more"
fi
echo "new: the checkout ($(git -C "$ROOT_DIR" rev-parse --short HEAD)); old: $REVISION ($(git -C "$ROOT_DIR" rev-parse --short "$commit"))." \
  "${#common[@]} benchmarks ($FILTER) in $ROUNDS rounds, each run alone on each side in each round on core $CORE:" \
  "$((${#common[@]} * 2 * ROUNDS)) runs, $how_long." >&2

# Runs one benchmark of one side for a round, noting its time; a program that fails gives the benchmark
# no time in that round, its last words as the reason.
run_one() {
  local side=$1 program=$2 name=$3 round=$4 build=$NEW_BUILD started
  [ "$side" = old ] && build=$OLD_BUILD
  started=$(now)
  if ! bench_run_samples "$SAMPLES" "$side" "$program" "$round" taskset -c "$CORE" "$build/bench/$program" \
    --benchmark_filter="$(bench_exact_filter "$name")" --benchmark_repetitions=1; then
    printf 'E\t%s\t%s\t%s\t%s\t%s\n' "$side" "$program" "$name" "$round" \
      "the program failed: $(tail -n 1 "$BENCH_WORK/errors" | tr '\t' ' ')" >>"$SAMPLES"
  fi
  printf '%s\t%s\t%s\n' "$program" "$name" "$(since "$started")" >>"$BENCH_WORK/run_seconds"
}

progress_shown=false
[ -t 2 ] && progress_shown=true
runs_started=$(now)
for round in $(seq "$ROUNDS"); do
  round_started=$(now)
  k=0
  for entry in "${common[@]}"; do
    program=${entry%%	*}
    name=${entry#*	}
    k=$((k + 1))
    $progress_shown && printf '\r\033[KRound %d of %d, benchmark %d of %d: %s %s' "$round" "$ROUNDS" "$k" "${#common[@]}" "$program" "$name" >&2
    if [ $((round % 2)) -eq 1 ]; then
      run_one new "$program" "$name" "$round"
      run_one old "$program" "$name" "$round"
    else
      run_one old "$program" "$name" "$round"
      run_one new "$program" "$name" "$round"
    fi
  done
  $progress_shown && printf '\r\033[K' >&2
  left=$(awk -v all="$(since "$runs_started")" -v done_rounds="$round" -v rounds="$ROUNDS" 'BEGIN { printf "%.0f", all / done_rounds * (rounds - done_rounds) }')
  if [ "$round" -lt "$ROUNDS" ]; then
    echo "Round $round of $ROUNDS took $(duration "$(since "$round_started")"); about $(duration "$left") left (done about $(finish_time "$left"))." >&2
  else
    echo "Round $round of $ROUNDS took $(duration "$(since "$round_started")"); the runs took $(duration "$(since "$runs_started")") in all." >&2
  fi
done

# The mean time of a run of each benchmark run now, with those of the others known before, for the next
# comparison's estimate.
awk -F'\t' -v known_file="$KNOWN_TIMES" '
  BEGIN { while ((getline line < known_file) > 0) { split(line, f, "\t"); known[f[1] "\t" f[2]] = f[3] } }
  { key = $1 "\t" $2; sum[key] += $3; n[key]++ }
  END {
    for (key in sum) known[key] = sprintf("%.2f", sum[key] / n[key])
    for (key in known) print key "\t" known[key]
  }' "$BENCH_WORK/run_seconds" >"$BENCH_WORK/known" && mv -- "$BENCH_WORK/known" "$KNOWN_TIMES"

echo "new: the checkout ($(git -C "$ROOT_DIR" rev-parse --short HEAD)); old: $REVISION ($(git -C "$ROOT_DIR" rev-parse --short "$commit"))"
bench_paired_report new old 0.90 1.10 "$SAMPLES"
