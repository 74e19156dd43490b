#!/usr/bin/env bash
# The web benchmark: builds the page (scripts/web.sh --build-only) with the resource pack of a
# Release desktop build, then measures the page in headless chromium beside that build's
# bench_frames (bench/web/web_bench.js says what it prints).
#
# usage: bench/web/run.sh [DESKTOP_BUILD]
#   DESKTOP_BUILD: a Release build with its pack and bench_frames built (default build/).
#   WEB_BUILD: where the page is built (default DESKTOP_BUILD/web, where the browser tests build
#   it). JOBS: build jobs (default 4). WEB_DEPS, as scripts/web.sh reads it, and the variables
#   web_bench.js reads are passed on.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
desktop="$(realpath -m "${1:-$root/build}")"
frames="$desktop/bench/frames/bench_frames"
if [ ! -x "$frames" ] || [ ! -d "$desktop/assets" ]; then
  echo "bench/web/run.sh: no $frames or $desktop/assets: build a Release desktop build first" >&2
  echo "  (cmake --build $desktop --target assets bench_frames)" >&2
  exit 2
fi
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$desktop/CMakeCache.txt" 2>/dev/null; then
  echo "bench/web/run.sh: $desktop is not a Release build: its frame times say little" >&2
fi
web="$(realpath -m "${WEB_BUILD:-$desktop/web}")"
BUILD_DIR="$web" WEB_PACK="$desktop/assets" JOBS="${JOBS:-4}" "$root/scripts/web.sh" --build-only
exec node "$root/bench/web/web_bench.js" "$web/site" "$frames"
