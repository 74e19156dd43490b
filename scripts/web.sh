#!/usr/bin/env bash
# Builds the game for a web page into build-web/ (the libraries it needs first, once, by
# scripts/web-deps.sh) and serves build-web/site on the loopback address.
#
# usage: scripts/web.sh [--build-only] [PORT]   (BUILD_DIR, JOBS change the folder and the jobs)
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

JOBS="$jobs" "$root/scripts/web-deps.sh" "$build/deps"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTIDYBURG_WERROR=ON \
  -DTIDYBURG_WEB_DEPS="$build/deps" >/dev/null
cmake --build "$build" -j "$jobs"

if [ "$serve" -eq 1 ]; then
  echo "web: serving $build/site at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$build/site" "$port" >/dev/null 2>&1
fi
