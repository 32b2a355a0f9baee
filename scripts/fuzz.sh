# Sourced by ./test after setup.sh: builds the fuzz targets with clang in a build folder of their own
# (libFuzzer, address and undefined-behaviour sanitizers) and runs each for a few seconds, seeded from
# the demo game folder. Without clang and its fuzzing library the runs are skipped, saying so.

FUZZ_BUILD_DIR="$BUILD_DIR/fuzz"

# True when clang++ can build and link a libFuzzer target with the sanitizers.
clang_can_fuzz() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1
  local result=$?
  rm -rf "$probe"
  return $result
}

configure_fuzz_build() {
  cmake -S "$ROOT_DIR" -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDRAVEX_FUZZ=ON -DDRAVEX_FUZZ_SEED_FOLDER="$GAME_FOLDER" >/dev/null
}

build_fuzz_targets() {
  cmake --build "$FUZZ_BUILD_DIR" -j "$JOBS" --target fuzz_targets
}

run_fuzz_runs() {
  ctest --test-dir "$FUZZ_BUILD_DIR" --output-on-failure -j "$JOBS"
}

# Installs clang where it is missing and says whether it can fuzz.
fuzz_compiler_ready() {
  # Debian's clang is installed when it is missing and the package sources have it; a machine without
  # it still runs every other test.
  install_missing_packages "${FUZZ_PACKAGES[@]}" || echo "Could not install ${FUZZ_PACKAGES[*]}."
  FUZZ_COMPILER_READY=0
  clang_can_fuzz && FUZZ_COMPILER_READY=1
  return 0
}

run_fuzz_targets() {
  timed_step "fuzz packages" fuzz_compiler_ready
  if [ "$FUZZ_COMPILER_READY" != 1 ]; then
    echo "Fuzz targets skipped: clang++ with libFuzzer and the sanitizers is not available."
    return 0
  fi
  timed_step "fuzz configure" configure_fuzz_build
  timed_step "fuzz build" build_fuzz_targets
  timed_step "fuzz runs" run_fuzz_runs
}
