#!/bin/sh
# Checks that ./run builds what a person who wants to play needs, and nothing more: the three programs
# and the demo game folder, none of the test suites or benchmarks.
#   run_build_check.sh SOURCE_DIR BUILD_DIR
# Exits 77 (ctest's "skipped") where the build folder is not a Ninja build.
set -u
source_dir=$1
build_dir=$2
if [ ! -f "$build_dir/build.ninja" ] || ! command -v ninja >/dev/null 2>&1; then
  echo "skipped: $build_dir is not a Ninja build"
  exit 77
fi
targets=$(sed -n 's/^BUILD_ONLY=//p' "$source_dir/run")
if [ -z "$targets" ]; then
  echo "./run names no targets of its own (BUILD_ONLY): it would build everything"
  exit 1
fi
# Every file the commands of those targets write, by the folder of the build it lies in.
outputs=$(ninja -C "$build_dir" -t commands $targets | grep -oE ' -o [^ ]+' | sed 's/^ -o //')
status=0
for program in gamefolder/dravex gamefolder/dravex_map gamefolder/dravex_editor; do
  if ! printf '%s\n' "$outputs" | grep -q -x "$program"; then
    echo "./run ($targets) does not build $program"
    status=1
  fi
done
extra=$(printf '%s\n' "$outputs" | grep -E '^(tests|bench)/' | head -5)
if [ -n "$extra" ]; then
  echo "./run ($targets) builds tests or benchmarks it never runs, for example:"
  printf '%s\n' "$extra"
  status=1
fi
[ $status -eq 0 ] && echo "./run builds $targets: the three programs and the demo folder, no tests or benchmarks"
exit $status
