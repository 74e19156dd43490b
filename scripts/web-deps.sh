#!/usr/bin/env bash
# Builds for WebAssembly the C libraries the web build needs that the browser does not give, from
# their Debian source packages, into a prefix (default build-web/deps): headers in include/,
# static libraries in lib/. The sources come through apt with a private configuration kept in
# the prefix, so the machine's own package sources stay as they are. Each library is built once;
# delete its stamp file (lib/.built-NAME) or the prefix to build it again.
#
# usage: scripts/web-deps.sh [PREFIX]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(realpath -m "${1:-$root/build-web/deps}")"
jobs="${JOBS:-4}"
# shellcheck source=scripts/web-env.sh
source "$root/scripts/web-env.sh"

mkdir -p "$prefix"/{include,lib,src} "$prefix"/apt/{lists/partial,cache/archives/partial}
apt_conf="$prefix/apt/apt.conf"
if [ ! -f "$apt_conf" ]; then
  # The suite the machine runs, as a source-only list of its own.
  suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  mirror="$(grep -hoE '^URIs: *[^ ]+' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    head -1 | sed 's/^URIs: *//')"
  [ -n "$mirror" ] || mirror="$(awk '$1=="deb"{print $2; exit}' /etc/apt/sources.list)"
  echo "deb-src $mirror $suite main" > "$prefix/apt/sources.list"
  cat > "$apt_conf" <<CONF
Dir::Etc::SourceList "$prefix/apt/sources.list";
Dir::Etc::SourceParts "$prefix/apt/no-parts";
Dir::State::Lists "$prefix/apt/lists";
Dir::Cache "$prefix/apt/cache";
CONF
  mkdir -p "$prefix/apt/no-parts"
fi
export APT_CONFIG="$apt_conf"
[ -n "$(ls "$prefix/apt/lists" | grep -i sources || true)" ] || apt-get update -qq

# unpack PACKAGE: the Debian source tree of PACKAGE, patched, in src/; prints its folder.
unpack() {
  local package="$1"
  (cd "$prefix/src" &&
    { ls -d "$package"-*/ >/dev/null 2>&1 ||
      { apt-get source -qq --download-only "$package" >/dev/null 2>&1 &&
        dpkg-source --no-check -x "$package"_*.dsc >/dev/null; }; })
  ls -d "$prefix/src/$package"-*/ | head -1 | sed 's:/$::'
}

built() { [ -f "$prefix/lib/.built-$1" ]; }
done_with() { touch "$prefix/lib/.built-$1"; echo "web-deps: $1 built"; }

# SQLite: the settings store. Its one-file form is generated from the tree by its own (native)
# build, then compiled alone: no threads, no loadable extensions in a page.
if ! built sqlite3; then
  src="$(unpack sqlite3)"
  mkdir -p "$src/native" && (cd "$src/native" && ../configure --quiet >/dev/null &&
    make -s sqlite3.c >/dev/null)
  emcc -O2 -c "$src/native/sqlite3.c" -o "$src/native/sqlite3.wasm.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$src/native/sqlite3.wasm.o"
  cp "$src/native/sqlite3.h" "$src/native/sqlite3ext.h" "$prefix/include/"
  done_with sqlite3
fi

# zlib: PNG chunk checksums and the PNG writer.
if ! built zlib; then
  src="$(unpack zlib)"
  rm -rf "$src/web" && mkdir -p "$src/web"
  (cd "$src/web" && CFLAGS="-O2" emconfigure ../configure --static --prefix="$prefix" >/dev/null &&
    emmake make -s -j "$jobs" libz.a >/dev/null && cp libz.a "$prefix/lib/" &&
    cp ../zlib.h zconf.h "$prefix/include/")
  done_with zlib
fi
