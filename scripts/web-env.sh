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

# The machine's own prefix of the web build's libraries (scripts/web-deps.sh): named after the
# scripts that build them and the toolchain's version, so a change to either gets a prefix of its
# own. TIDYBURG_CACHE_DIR moves the folder (default: the user's cache folder).
web_deps_prefix() {
  local here key
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  key="$( { cat "$here/web-deps.sh" "$here"/web/*; emcc --version 2>/dev/null | head -1; } |
    sha256sum | cut -c1-16)"
  echo "${TIDYBURG_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tidyburg}/web-deps-$key"
}
