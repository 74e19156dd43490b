#!/usr/bin/env bash
# Checks the formatting, builds everything with warnings as errors in our own targets, and runs
# every test (the layering check among them).
#   BUILD_DIR  build folder (default: build)
#   BUILD_TYPE CMake build type (default: Release)
#   SANITIZE   ON for AddressSanitizer + UndefinedBehaviorSanitizer (default: OFF)
#   BENCH      OFF to leave the benchmarks out (default: ON); they are not tests, so a second
#              build that only runs the tests need not build them
#   UNITY      ON to compile each target's files in batches (default: OFF), much quicker; the
#              default build compiles every file alone, which checks that each has its includes
#   JOBS       parallel jobs (default: number of processors, at most 4)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
build_type=${BUILD_TYPE:-Release}
sanitize=${SANITIZE:-OFF}
bench=${BENCH:-ON}
unity=${UNITY:-OFF}
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4
# Leaks reported inside Mesa's driver libraries are the driver's (see the file), not ours.
if [ "$sanitize" = ON ]; then
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/scripts/lsan-mesa.supp"
fi

./scripts/check-format.sh
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" -DTIDYBURG_SANITIZE="$sanitize" \
  -DTIDYBURG_BENCH="$bench" -DTIDYBURG_UNITY="$unity" -DTIDYBURG_WERROR=ON
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
