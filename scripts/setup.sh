# Shared by ./run and ./test: installs what is missing from Debian's packages, configures and builds.
# Sourced, not run: it leaves BUILD_DIR and GAME_FOLDER set for the caller.

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="$ROOT_DIR/build"
GAME_FOLDER="$BUILD_DIR/gamefolder"

REQUIRED_PACKAGES=(g++ cmake ninja-build ccache pkg-config qt6-base-dev qt6-multimedia-dev
  libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth)

# The fuzz targets' compiler and its fuzzing and sanitizer libraries: wanted by ./test, not needed to build.
FUZZ_PACKAGES=(clang libclang-rt-dev)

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

build_everything() {
  cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}

install_missing_packages
build_everything
