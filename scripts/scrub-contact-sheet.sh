#!/usr/bin/env bash
# Contact sheets of every scrubbing code (51-55, 71-80) at set-up, half-way through its first
# stage and finished, played by touches at 1024x768 and at 1920x1080: two PNG files in OUT_DIR
# (default: <build>/sheets). The run also checks that the dirt visibly came off where the brush
# went. Usage: scripts/scrub-contact-sheet.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
out_dir=${OUT_DIR:-$build_dir/sheets}
if [ ! -d "$build_dir" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" -j "${JOBS:-6}" --target game_popup_scrubbing_test assets
mkdir -p "$out_dir"
TIDYBURG_SHEET_DIR=$(cd "$out_dir" && pwd) "$build_dir/tests/game/popup/game_popup_scrubbing_test" \
  --gtest_also_run_disabled_tests --gtest_filter='ScrubContactSheet.*'
ls -1 "$out_dir"/scrub-sheet-*.png
