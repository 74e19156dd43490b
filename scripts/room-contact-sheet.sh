#!/usr/bin/env bash
# Contact sheets of all 27 rooms at their start (the dustbin just arrived, nothing cleaned yet),
# each opened by the headless host with --level N as a tap on its place would open it: one sheet
# at 1024x768 and one at 1920x1080, written to OUT_DIR (default: <build>/sheets) as
# rooms-1024x768.png and rooms-1920x1080.png. Usage: scripts/room-contact-sheet.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
out_dir=${OUT_DIR:-$build_dir/sheets}
if [ ! -d "$build_dir" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" -j "${JOBS:-6}" --target tidyburg tidyburg-shot-sheet assets
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The room opens 5 s in (splash, the place's tap, the loading screen); 3 s later its dustbin has
# rolled in and the trash is ready to be picked up.
printf 'wait 8\nshot %s\n' "$work/shot.png" > "$work/script.txt"

for size in 1024x768 1920x1080; do
  shots=()
  for level in 1 2 3 4 {6..28}; do
    rm -rf "$work/data"
    if ! "$build_dir/tidyburg" --headless --size "$size" --level "$level" --seed 1 \
      --data-dir "$work/data" --script "$work/script.txt" > "$work/run.log" 2>&1; then
      cat "$work/run.log" >&2
      echo "room-contact-sheet: level $level at $size failed" >&2
      exit 1
    fi
    mv "$work/shot.png" "$work/room-$level.png"
    shots+=("Room $level=$work/room-$level.png")
  done
  "$build_dir/tidyburg-shot-sheet" "$out_dir/rooms-$size.png" 6 400 "${shots[@]}"
done
ls -1 "$out_dir"/rooms-*.png
