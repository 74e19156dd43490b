# Sourced by the web scripts: Debian's emscripten runs offline from its frozen cache, and its
# tools find their node modules only through NODE_PATH.
for dir in /usr/share/nodejs /usr/lib/nodejs; do
  if [ -d "$dir" ]; then
    export NODE_PATH="${NODE_PATH:+$NODE_PATH:}$dir"
    break
  fi
done
if ! command -v emcc >/dev/null 2>&1; then
  echo "web: emcc not found (Debian's emscripten package; ./scripts/setup.sh installs it)" >&2
  exit 1
fi
