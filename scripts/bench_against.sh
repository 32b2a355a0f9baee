#!/usr/bin/env bash
# Compares the benchmarks of the checkout with those of an earlier revision: builds the earlier
# revision's benchmark programs in a git worktree beside the checkout (the compiler cache keeps that
# short) and the checkout's own, both configured and built as scripts/setup.sh does (RelWithDebInfo,
# only the benchmark programs), runs each program of both builds whole, in turn, on one pinned core for
# a number of rounds, and prints, for each benchmark both builds have, the median processor time of one
# iteration both ways and their ratio (new / old), marking a ratio above 1.10 "slower" and one below
# 0.90 "faster", and the geometric mean of the ratios.
#
# Usage: scripts/bench_against.sh REVISION [FILTER] [ROUNDS]
#   REVISION  the earlier revision (a commit, a branch, a tag: anything git names)
#   FILTER    a --benchmark_filter that picks the benchmarks compared (all of them)
#   ROUNDS    how many rounds are run; each runs every benchmark program of both builds once, and the
#             median of the rounds counts (5)
# The worktree of the earlier revision is "<checkout>-against" beside the checkout, kept for the next
# comparison (git worktree remove drops it); BENCH_WORKTREE names another, for a second comparison run
# at the same time. DRAVEX_JOBS sets the build jobs as for scripts/setup.sh;
# BENCH_CORE the core the programs run on (the last one this process may use). On a shared machine the
# figures move with its load: the rounds take the new program and the old one in turn (new first, then
# old first), so that a load that comes and goes weighs on both alike; use enough rounds, and run again
# with a filter where one stands out. The library's flags may also come from the environment:
# BENCHMARK_MIN_TIME=0.1 shortens each run (both builds alike).
set -euo pipefail

REVISION=${1:?usage: scripts/bench_against.sh REVISION [FILTER] [ROUNDS]}
FILTER=${2:-.}
ROUNDS=${3:-5}
export QT_QPA_PLATFORM=offscreen

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OLD_DIR=${BENCH_WORKTREE:-$ROOT_DIR-against}
CORE=${BENCH_CORE:-$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr ',-' '\n' | tail -n 1)}

BENCH_WORK=$(mktemp -d)
trap 'rm -rf "$BENCH_WORK"' EXIT
source "$ROOT_DIR/scripts/bench_times.sh"

commit=$(git -C "$ROOT_DIR" rev-parse --verify --quiet "$REVISION^{commit}") || {
  echo "git does not know the revision $REVISION" >&2
  exit 1
}

# Builds the benchmark programs of the tree at DIR with that tree's own scripts/setup.sh, so that an
# earlier revision is configured and built as it was then; a failed build ends the comparison, showing
# the end of its log.
build_benchmarks() {
  local dir=$1 log="$BENCH_WORK/build.log"
  echo "Building the benchmark programs in $dir..." >&2
  if ! (cd "$dir" && BUILD_ONLY=bench/all bash -c 'set -euo pipefail; source scripts/setup.sh') >"$log" 2>&1; then
    echo "The build in $dir failed:" >&2
    tail -n 20 "$log" >&2
    return 1
  fi
}

if [ -e "$OLD_DIR/.git" ]; then
  git -C "$OLD_DIR" checkout --quiet --detach "$commit"
else
  git -C "$ROOT_DIR" worktree add --quiet --detach "$OLD_DIR" "$commit"
fi
build_benchmarks "$OLD_DIR"
build_benchmarks "$ROOT_DIR"

# The benchmark programs both builds have that run a benchmark the filter picks.
programs=()
for program in "$ROOT_DIR"/build/bench/*_bench; do
  name=$(basename "$program")
  if [ ! -x "$program" ] || [ ! -x "$OLD_DIR/build/bench/$name" ]; then continue; fi
  if [ -n "$(bench_names "$program" "$FILTER")" ] && [ -n "$(bench_names "$OLD_DIR/build/bench/$name" "$FILTER")" ]; then
    programs+=("$name")
  fi
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "No benchmark program of both builds has a benchmark matching $FILTER in each" >&2
  exit 1
fi

run() { bench_run_times "$BENCH_WORK/$1" taskset -c "$CORE" "$2/build/bench/$3" --benchmark_filter="$FILTER"; }

for round in $(seq "$ROUNDS"); do
  echo "Round $round of $ROUNDS on core $CORE: ${programs[*]} ($FILTER), of the checkout and of $REVISION..." >&2
  for program in "${programs[@]}"; do
    if [ $((round % 2)) -eq 1 ]; then
      run new "$ROOT_DIR" "$program"
      run old "$OLD_DIR" "$program"
    else
      run old "$OLD_DIR" "$program"
      run new "$ROOT_DIR" "$program"
    fi
  done
done

echo "The checkout ($(git -C "$ROOT_DIR" rev-parse --short HEAD)) against $REVISION ($(git -C "$ROOT_DIR" rev-parse --short "$commit")), $ROUNDS rounds:"
bench_ratio_table new old 0.90 1.10 <(bench_medians "$BENCH_WORK/new") <(bench_medians "$BENCH_WORK/old")
