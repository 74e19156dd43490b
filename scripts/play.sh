#!/usr/bin/env bash
# Builds Tidyburg (Release, into build/: the game, its resource pack and the contact-sheet tool,
# none of the tests or benchmarks) and plays it: in a window when there is a display, otherwise
# headless, where the built-in player plays level 1 through (title, city map, the room's trash,
# tools, puzzle and tasks, the celebration) and the run's shots, a contact sheet of them, its state
# dump and event log land in build/play/. Extra arguments go to tidyburg (for example
# --size 1920x1080 or --seed 7).
#   PLAY_LEVEL  the level the headless run plays (default 1)
#   PLAY_SHOTS  how many shots it takes (default 9, at least 4)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs" --target tidyburg assets tidyburg-shot-sheet

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/tidyburg "$@"
fi

level=${PLAY_LEVEL:-1}
count=${PLAY_SHOTS:-9}
[ "$count" -ge 4 ] || { echo "play: PLAY_SHOTS must be at least 4" >&2; exit 2; }
play="$PWD/build/play"
rm -rf "$play"
mkdir -p "$play/shots"
# The recording is replayed with the seed it was played with: 1 unless the arguments give one.
seed=(--seed 1)
for argument in "$@"; do [ "$argument" = --seed ] && seed=(); done

echo "play: no display, the built-in player plays level $level headless"
# First the player plays and its touches are recorded; then the recording is replayed with shots
# spread over it, so the shots are of the very run that was played.
build/tidyburg --headless "${seed[@]}" --data-dir "$play/played" --autoplay "$level" \
  --record "$play/level.txt" "$@"

# A recorded script is one frame a command: `wait S` lasts S seconds, every other command a frame.
# The shots go in before the first touch (the title screen), before the second (the city map),
# then before commands spread evenly over the rest of the level's touches and moves (the room, its
# tools, its puzzle and tasks: where the player is busy), and at the end of the run.
awk -v dir="$play/shots" -v count="$count" -v state="$play/state.json" '
  function length_of(line) { return line ~ /^wait / ? substr(line, 6) + 0 : (line ~ /^#/ ? 0 : 1 / 60) }
  function input(line) { return line !~ /^(wait |#|$)/ }
  function shot() { taken++; printf "shot %s/shot-%02d-%07.1fs.png\n", dir, taken, t }
  NR == FNR { inputs += input($0); next }
  {
    if (input($0)) {
      seen++
      if (seen <= 2 || (taken < count - 1 && seen - 2 >= (inputs - 2) * (taken - 2) / (count - 3)))
        shot()
    }
    print
    t += length_of($0)
  }
  END { printf "wait 1\n"; t += 1; shot(); printf "dump %s\n", state }' \
  "$play/level.txt" "$play/level.txt" > "$play/shots.txt"

build/tidyburg --headless "${seed[@]}" --data-dir "$play/replayed" --script "$play/shots.txt" \
  --log "$play/events.log" "$@"

labels=()
for shot in "$play"/shots/shot-*.png; do
  name=$(basename "$shot" .png)
  seconds=${name##*-}
  seconds=${seconds%s}
  labels+=("$(printf '%.1f s' "$seconds")=$shot")
done
build/tidyburg-shot-sheet "$play/sheet.png" 3 400 "${labels[@]}"

echo "play: contact sheet $play/sheet.png"
echo "play: shots         $play/shots/"
echo "play: state dump    $play/state.json"
echo "play: event log     $play/events.log"
