#!/usr/bin/env bash
# Builds Tidyburg (Release, into build/) and plays it: in a window when there is a display,
# otherwise headless through a short scripted tour whose screenshot, state dump and event log land
# in build/play/. Extra arguments go to tidyburg (for example --size 1920x1080 or --seed 7).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/tidyburg "$@"
fi

play="$PWD/build/play"
mkdir -p "$play"
cat > "$play/tour.txt" <<TOUR
# A short tour; points are in the design units of the screen's root layer (1024 x 768).
wait 1.5                     # the splash, then the title screen
shot $play/title.png
tap 183 391                  # the title screen's play button
wait 5.5                     # the loading screen, then the city map
drag 700 300 300 300 0.5     # scroll the city a little
wait 1
shot $play/map.png
dump $play/state.json
TOUR

echo "play: no display, running headless"
build/tidyburg --headless --script "$play/tour.txt" --log "$play/events.log" "$@"
echo "play: screenshots $play/title.png $play/map.png"
echo "play: state dump  $play/state.json"
echo "play: event log   $play/events.log"
