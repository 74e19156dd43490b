#!/usr/bin/env bash
# The whole game played headless by the built-in player, and one contact sheet of the screen at
# the end of every level (as its celebration starts), so a person can look at the whole game in
# one picture. The player's touches are recorded with a note at each celebration, then replayed
# with a shot after each note: the shots are of the very run that was played.
# Usage: scripts/whole-game-sheet.sh [BUILD_DIR] [WxH]
#   writes BUILD_DIR/sheets/whole-game-WxH.png (default: build, 1024x768), the shots beside it
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size=${2:-1024x768}
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j "${JOBS:-6}" --target tidyburg tidyburg-shot-sheet assets
out="$build/sheets"
shots="$out/whole-game-$size"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$shots"
mkdir -p "$shots"

"$build/tidyburg" --headless --size "$size" --seed 1 --data-dir "$work/played" \
  --autoplay --record "$work/game.txt"
awk -v dir="$(cd "$shots" && pwd)" '
  { print }
  /^# level [0-9]+ clean/ { printf "shot %s/level-%02d.png\n", dir, $3 }' \
  "$work/game.txt" > "$work/shots.txt"
"$build/tidyburg" --headless --size "$size" --seed 1 --data-dir "$work/replayed" \
  --script "$work/shots.txt"

labels=()
for shot in "$shots"/level-*.png; do
  level=$(basename "$shot" .png)
  labels+=("Level ${level#level-}=$shot")
done
"$build/tidyburg-shot-sheet" "$out/whole-game-$size.png" 7 256 "${labels[@]}"
echo "$out/whole-game-$size.png"
