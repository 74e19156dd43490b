#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, play and generate its resources.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev libpng-dev
  libturbojpeg0-dev libplist-dev libsqlite3-dev
  libsdl2-dev libsdl2-mixer-dev nlohmann-json3-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  openjdk-17-jdk-headless
  lame libmp3lame-dev espeak-ng fonts-dejavu-core
  xvfb xauth
  emscripten nodejs tcl gperf chromium
)

run_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
run_root apt-get update
run_root apt-get install -y --no-install-recommends "${missing[@]}"
