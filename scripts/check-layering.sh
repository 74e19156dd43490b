#!/usr/bin/env bash
# Checks the layering that lets a phone host replace the backends without touching the game, and
# names the file and line of every breach:
#   - nothing under game/ includes SDL or cairo, or a backend header of the engine;
#   - <jni.h> only in the host bridge's own files (game/host/Jni*), whose headers nothing outside
#     game/host includes;
#   - nothing in game/app includes a screen (game/menus, game/room, game/popup);
#   - nothing under engine/ includes a game, desktop or example header, nor examples/ a game one;
#   - the built-in player (player/) reads the screen through the engine only: no game, desktop
#     or example header;
#   - no engine header outside engine/render/cairo/ includes cairo or SDL, and the cairo backend's
#     headers are included only by engine/render and by the engine's tests and benchmarks;
#   - with a build folder: no source of the game's targets is compiled with cairo's or SDL's
#     include folders on its command line, nor with the JDK's outside the bridge (the build keeps
#     them private to the targets that use them).
# Usage: scripts/check-layering.sh [BUILD_DIR]      exit 0 clean, 1 with the breaches listed
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build_dir=${1:-}

# Tracked and new (not ignored) sources, as they are in the working tree.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- engine game desktop examples player tests bench tools fuzz
  else
    find engine game desktop examples player tests bench tools fuzz -type f
  fi | grep -E '\.(h|hpp|cpp|cc)$' | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done
}

breaches=$(
  # (grep finds no include in some batch of files: not a failure.)
  { sources | tr '\n' '\0' | xargs -0 -r grep -nHE '^[[:space:]]*#[[:space:]]*include' || true; } | awk '
    {
      # path:line:text
      path = $0; sub(/:.*/, "", path)
      rest = substr($0, length(path) + 2)
      line = rest; sub(/:.*/, "", line)
      header = substr(rest, length(line) + 2)
      sub(/^[^<"]*[<"]/, "", header); sub(/[>"].*$/, "", header)
      where = path ":" line ": "
      sdl = header ~ /^SDL2?[\/_.]|^SDL\.h$/
      cairo = header ~ /(^|\/)cairo[-.\/]/ || header ~ /^cairo\.h$/
      jni = header ~ /(^|\/)jni(_md)?\.h$/
      backend = header ~ /^engine\/render\/cairo\// || header == "engine/audio/SdlMixerAudio.h"
      if (path ~ /^game\//) {
        if (sdl) print where "the game includes SDL (" header ")"
        if (cairo) print where "the game includes cairo (" header ")"
        if (backend) print where "the game includes an engine backend (" header ")"
        if (jni && path !~ /^game\/host\/Jni[^\/]*$/)
          print where "<" header "> outside the host bridge'"'"'s Jni* files"
        if (path ~ /^game\/app\// && header ~ /^game\/(menus|room|popup)\//)
          print where "game/app includes a screen (" header ")"
      }
      if (header ~ /^game\/host\/Jni/ && path !~ /^game\/host\//)
        print where "a JNI header of the host bridge outside game/host (" header ")"
      if (path ~ /^engine\//) {
        if (header ~ /^(game|desktop|examples)\//) print where "the engine includes " header
        if (path ~ /\.h$/ && path !~ /^engine\/render\/cairo\// && (cairo || sdl))
          print where "a public engine header includes " header
      }
      if (path ~ /^player\// && header ~ /^(game|desktop|examples)\//)
        print where "the player includes " header
      if (path ~ /^examples\// && header ~ /^game\//)
        print where "the engine example includes the game (" header ")"
      if (header ~ /^engine\/render\/cairo\// && path !~ /^(engine\/render|tests\/engine|bench)\//)
        print where "the cairo backend is private to engine/render (" header ")"
    }'
)

if [ -n "$build_dir" ]; then
  commands="$build_dir/compile_commands.json"
  if [ ! -f "$commands" ]; then
    breaches+=$'\n'"$commands: missing (configure with CMAKE_EXPORT_COMPILE_COMMANDS)"
  else
    # CMake's compile database: per source a "directory" line (the build folder of the target's
    # CMakeLists) before its "command" line. The game's targets are those built under game/; a
    # tool that compiles a game source for itself (the pack generator reads the layouts) is not.
    build_root=$(cd "$build_dir" && pwd)
    from_build=$(awk -v root="$root/" -v game_build="$build_root/game/" '
      /"directory":/ {
        directory = $0; sub(/.*"directory": "/, "", directory); sub(/".*/, "", directory)
      }
      /"command":/ && index(directory "/", game_build) == 1 {
        file = $0; sub(/.* -c /, "", file); sub(/",?$/, "", file); sub(root, "", file)
        bridge = index(directory "/", game_build "host/") == 1
        n = split($0, words, " ")
        for (i = 1; i < n; ++i) {
          dir = ""
          if (words[i] == "-isystem" || words[i] == "-I") dir = words[i + 1]
          else if (words[i] ~ /^-I/) dir = substr(words[i], 3)
          if (dir ~ /cairo|pixman|SDL2/ || (dir ~ /\/jvm\/|openjdk/ && !bridge))
            print file ": compiled with the include folder " dir
        }
      }' "$commands" | sort -u)
    [ -n "$from_build" ] && breaches+=$'\n'"$from_build"
  fi
fi

breaches=$(printf '%s\n' "$breaches" | sed '/^$/d')
if [ -n "$breaches" ]; then
  echo "$breaches"
  echo "layering: $(printf '%s\n' "$breaches" | wc -l) breach(es)"
  exit 1
fi
echo "layering: clean"
