# Shared by ./run and ./test: installs what is missing from Debian's packages, configures and builds.
# Sourced, not run: it leaves BUILD_DIR, GAME_FOLDER and JOBS set for the caller.

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The build folder: build/ of the checkout, unless DRAVEX_BUILD_DIR names another (a benchmark
# comparison builds the checkout apart from it).
BUILD_DIR=${DRAVEX_BUILD_DIR:-"$ROOT_DIR/build"}
GAME_FOLDER="$BUILD_DIR/gamefolder"
# Build and test jobs: every core this process may use, unless DRAVEX_JOBS says otherwise.
JOBS=${DRAVEX_JOBS:-$(nproc)}

# lld links the programs and suites several times faster than the system's default linker (the build
# falls back to gold without it).
REQUIRED_PACKAGES=(g++ cmake ninja-build ccache lld pkg-config qt6-base-dev qt6-multimedia-dev
  libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth openbox)

# The fuzz targets' compiler and its fuzzing and sanitizer libraries: wanted by ./test, not needed to build.
FUZZ_PACKAGES=(clang libclang-rt-dev)

# ---- Where the time goes: each step's wall time and the processor time of what it ran ----------------

STEP_NAMES=()
STEP_WALL=()
STEP_CPU=()
RUNNING_STEP=""

mkdir -p "$BUILD_DIR"
STEP_TIMES_FILE="$BUILD_DIR/.step_times"

# CHILDREN_CPU := processor seconds (user + system) of the finished child processes of this shell so
# far. It must run in this shell itself (not in a $(...) subshell, which has children of its own).
read_children_cpu() {
  times >"$STEP_TIMES_FILE"
  CHILDREN_CPU=$(tail -n 1 "$STEP_TIMES_FILE" | awk '{
    total = 0
    for (i = 1; i <= NF; i++) { split($i, ms, "m"); sub("s", "", ms[2]); total += ms[1] * 60 + ms[2] }
    printf "%.1f", total }')
}

# Runs a command as a named step of the run and notes its wall and processor time. A step that fails
# ends the run (set -e), and the split printed at exit shows where it stopped.
timed_step() {
  local name=$1
  shift
  RUNNING_STEP=$name
  local wall_start cpu_start
  wall_start=$(date +%s.%N)
  read_children_cpu
  cpu_start=$CHILDREN_CPU
  "$@"
  read_children_cpu
  STEP_NAMES+=("$name")
  STEP_WALL+=("$(awk -v a="$wall_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')")
  STEP_CPU+=("$(awk -v a="$cpu_start" -v b="$CHILDREN_CPU" 'BEGIN { printf "%.1f", b - a }')")
  RUNNING_STEP=""
}

# Prints the steps' times as a table, the step that was cut short (if any) last.
print_time_split() {
  local total_wall=0 total_cpu=0 i
  echo
  echo "Where the time went ($JOBS jobs, $(nproc) cores usable; the load was $(cut -d' ' -f1-3 /proc/loadavg)):"
  printf '  %-22s %9s %12s\n' "step" "wall s" "processor s"
  for i in "${!STEP_NAMES[@]}"; do
    printf '  %-22s %9s %12s\n' "${STEP_NAMES[$i]}" "${STEP_WALL[$i]}" "${STEP_CPU[$i]}"
    total_wall=$(awk -v a="$total_wall" -v b="${STEP_WALL[$i]}" 'BEGIN { printf "%.1f", a + b }')
    total_cpu=$(awk -v a="$total_cpu" -v b="${STEP_CPU[$i]}" 'BEGIN { printf "%.1f", a + b }')
  done
  [ -n "$RUNNING_STEP" ] && printf '  %-22s %9s\n' "$RUNNING_STEP" "(failed)"
  printf '  %-22s %9s %12s\n' "total" "$total_wall" "$total_cpu"
}

# ---- Packages and the build ---------------------------------------------------------------------------

# Installs the packages named (all of REQUIRED_PACKAGES without arguments) that are missing.
install_missing_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${REQUIRED_PACKAGES[@]}")
  local missing=()
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_build() {
  cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

# Builds what the caller needs: the targets BUILD_ONLY names (./run: the game folder, whose target builds
# the three programs first), or everything but the top-level folders that BUILD_LEAVES_OUT names (./test
# leaves out the benchmarks, which a plain `cmake --build build` still builds): each folder's own
# targets, as Ninja names them ("game/all").
build_everything() {
  local targets=()
  if [ -n "${BUILD_ONLY:-}" ]; then
    read -r -a targets <<<"$BUILD_ONLY"
  elif [ -n "${BUILD_LEAVES_OUT:-}" ]; then
    mapfile -t targets < <(ninja -C "$BUILD_DIR" -t targets all | sed -n 's#^\([A-Za-z0-9_]*\)/all: phony$#\1/all#p' \
      | grep -v -x -E "($BUILD_LEAVES_OUT)/all")
  fi
  cmake --build "$BUILD_DIR" -j "$JOBS" ${targets[@]:+--target "${targets[@]}"}
}

timed_step "packages" install_missing_packages
timed_step "configure" configure_build
timed_step "build" build_everything
