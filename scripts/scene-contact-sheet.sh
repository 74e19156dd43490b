#!/usr/bin/env bash
# Contact sheets of the scene mini-games (the toilet 81, the bath 82, the kitchen sink 83, the
# aeroplane wash 84 with its drops close up, and its second popup's puzzle 15) at set-up, half-way
# and finished, played by touches at 1024x768 and at 1920x1080: two PNG files in OUT_DIR (default:
# <build>/sheets). The run also checks that the plane visibly got clean and that the drops
# visibly run down. Usage: scripts/scene-contact-sheet.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
out_dir=${OUT_DIR:-$build_dir/sheets}
if [ ! -d "$build_dir" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" -j "${JOBS:-6}" --target game_popup_scene_sheet assets
mkdir -p "$out_dir"
TIDYBURG_SHEET_DIR=$(cd "$out_dir" && pwd) "$build_dir/tests/game/popup/game_popup_scene_sheet" \
  --gtest_also_run_disabled_tests --gtest_filter='SceneContactSheet.*'
ls -1 "$out_dir"/scene-sheet-*.png
