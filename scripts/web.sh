#!/usr/bin/env bash
# Builds the game for a web page into build-web/ (the libraries it needs first, once, by
# scripts/web-deps.sh) and serves build-web/site on the loopback address.
#
# usage: scripts/web.sh [--build-only] [PORT]
#   BUILD_DIR, JOBS: the folder and the jobs. WEB_PACK: a resource pack already generated (a
#   desktop build's assets/ folder); by default the pack generator is built for the desktop in
#   BUILD_DIR/native and writes the pack there. WEB_DEPS: where scripts/web-deps.sh keeps the
#   libraries it builds (default: the machine's own prefix, shared by every checkout; see
#   scripts/web-deps.sh).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build-web}")"
jobs="${JOBS:-4}"
serve=1
if [ "${1:-}" = "--build-only" ]; then
  serve=0
  shift
fi
port="${1:-8080}"
# shellcheck source=scripts/web-env.sh
source "$root/scripts/web-env.sh"

pack="${WEB_PACK:-}"
if [ -z "$pack" ]; then
  # The pack is generated on this machine by the desktop's own generator.
  cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Release -DTIDYBURG_TESTS=OFF \
    -DTIDYBURG_BENCH=OFF >/dev/null
  cmake --build "$build/native" -j "$jobs" --target assets
  pack="$build/native/assets"
fi
pack="$(realpath "$pack")"

deps="$(realpath -m "${WEB_DEPS:-$(web_deps_prefix)}")"
JOBS="$jobs" "$root/scripts/web-deps.sh" "$deps"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTIDYBURG_WERROR=ON \
  -DTIDYBURG_WEB_DEPS="$deps" -DTIDYBURG_WEB_PACK="$pack" >/dev/null
# The pack is read when the page is linked: a newer pack links it again.
if [ "$pack" -nt "$build/site/tidyburg.data" ] || [ -n "$(find "$pack" -newer "$build/site/tidyburg.data" -print -quit 2>/dev/null)" ]; then
  rm -f "$build/site/tidyburg.js"
fi
cmake --build "$build" -j "$jobs"

if [ "$serve" -eq 1 ]; then
  echo "web: serving $build/site at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$build/site" "$port" >/dev/null 2>&1
fi
