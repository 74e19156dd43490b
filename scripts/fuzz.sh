#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for a few seconds on its corpus; any finding fails.
# Without clang (or its fuzzer runtime) it says so and skips.
#   BUILD_DIR     build folder (default: build-fuzz)
#   FUZZ_SECONDS  seconds each target runs (default: 5)
#   JOBS          parallel jobs (default: number of processors, at most 4)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-5}
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4

if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
  echo "fuzz: clang not found; the fuzz targets are skipped (scripts/setup.sh installs clang)"
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "fuzz: clang cannot link libFuzzer (no compiler runtime); the fuzz targets are skipped" \
    "(scripts/setup.sh installs libclang-rt-dev)"
  exit 0
fi

cmake -S . -B "$build_dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDYBURG_FUZZ=ON -DTIDYBURG_TESTS=OFF -DTIDYBURG_BENCH=OFF \
  -DFUZZ_SECONDS="$seconds"
cmake --build "$build_dir" -j "$jobs" --target fuzz_targets
# The stores and fonts the targets write each input to are quicker to sync in memory.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
