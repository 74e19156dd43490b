#!/usr/bin/env bash
# Builds for WebAssembly the C libraries the web build needs that the browser does not give, from
# their Debian source packages, into a prefix: headers in include/, static libraries in lib/. The
# sources come through apt with a private configuration kept in the prefix, so the machine's own
# package sources stay as they are. Each library is built once; delete its stamp file
# (lib/.built-NAME) or the prefix to build it again.
#
# The default prefix is kept for the machine, not the checkout (web_deps_prefix in
# scripts/web-env.sh): it is named after this script and the toolchain, so every checkout and
# every fresh clone of the same sources shares one build of the libraries, and a change to either
# builds them anew in a prefix of its own.
#
# usage: scripts/web-deps.sh [PREFIX]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-4}"
# shellcheck source=scripts/web-env.sh
source "$root/scripts/web-env.sh"
prefix="$(realpath -m "${1:-$(web_deps_prefix)}")"

mkdir -p "$prefix"
# One build of a prefix at a time: two builds started together (two test runs) share the first's.
exec 9>"$prefix/.lock"
flock 9
mkdir -p "$prefix"/{include,lib/pkgconfig,src} "$prefix"/apt/{lists/partial,cache/archives/partial}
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

# unpack PACKAGE: the Debian source tree of PACKAGE, patched, in src/; prints its folder. When
# the mirror lacks the Debian patch file of a package, its original source is used as it is.
unpack() {
  local package="$1"
  (cd "$prefix/src" &&
    { ls -d "$package"-*/ >/dev/null 2>&1 || {
      apt-get source -qq --download-only "$package" >/dev/null 2>&1 || true
      dpkg-source --no-check -x "$package"_*.dsc >/dev/null 2>&1 || {
        echo "web-deps: $package unpacked without its Debian patches" >&2
        tar xf "$package"_*.orig.tar.*
      }
    }; })
  ls -d "$prefix/src/$package"-*/ | head -1 | sed 's:/$::'
}

# cmake_library NAME CMAKE-ARGS...: a CMake-built library, installed into the prefix.
cmake_library() {
  local name="$1" src
  shift
  src="$(unpack "$name")"
  # Some keep their CMake project in a folder of the library's name.
  [ -f "$src/CMakeLists.txt" ] || src="$src/$name"
  emcmake cmake -S "$src" -B "$src/web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$src/web.log" 2>&1
  cmake --build "$src/web" -j "$jobs" >>"$src/web.log" 2>&1
  cmake --install "$src/web" >>"$src/web.log" 2>&1
}

# configure_library NAME [SUBFOLDER] -- CONFIGURE-ARGS...: an autotools-built library.
configure_library() {
  local name="$1" sub="" src
  shift
  if [ "$1" != "--" ]; then sub="$1"; shift; fi
  shift
  src="$(unpack "$name")"
  (cd "$src" && EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" CFLAGS="-O2" \
    emconfigure ./configure --host="${CONFIGURE_HOST:-wasm32-unknown-emscripten}" --prefix="$prefix" \
    --disable-shared --enable-static "$@" >"$src/web.log" 2>&1 &&
    emmake make -j "$jobs" -C "./$sub" install >>"$src/web.log" 2>&1)
}

built() { [ -f "$prefix/lib/.built-$1" ]; }
done_with() { touch "$prefix/lib/.built-$1"; echo "web-deps: $1 built"; }

# SQLite: the settings store. Its one-file form is generated from the tree by its own (native)
# build, then compiled alone: no threads, no loadable extensions in a page.
build_sqlite3() {
  local src
  src="$(unpack sqlite3)"
  mkdir -p "$src/native" && (cd "$src/native" && ../configure --quiet >/dev/null &&
    make -s sqlite3.c >/dev/null)
  emcc -O2 -c "$src/native/sqlite3.c" -o "$src/native/sqlite3.wasm.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$src/native/sqlite3.wasm.o"
  cp "$src/native/sqlite3.h" "$src/native/sqlite3ext.h" "$prefix/include/"
}

# zlib: PNG chunk checksums and the PNG writer.
build_zlib() {
  local src
  src="$(unpack zlib)"
  rm -rf "$src/web" && mkdir -p "$src/web"
  (cd "$src/web" && CFLAGS="-O2" emconfigure ../configure --static --prefix="$prefix" >/dev/null &&
    emmake make -s -j "$jobs" libz.a >/dev/null && cp libz.a "$prefix/lib/" &&
    cp ../zlib.h zconf.h "$prefix/include/")
  mkdir -p "$prefix/lib/pkgconfig"
  sed -e "s|@prefix@|$prefix|; s|@exec_prefix@|\${prefix}|; s|@libdir@|\${exec_prefix}/lib|" \
    -e "s|@sharedlibdir@|\${libdir}|; s|@includedir@|\${prefix}/include|" \
    -e "s|@VERSION@|$(basename "$src" | sed 's/zlib-//; s/\.dfsg//')|" \
    "$src/zlib.pc.in" > "$prefix/lib/pkgconfig/zlib.pc"
}

# libpng: the pictures of the pack and the PNG writer.
build_libpng() {
  cmake_library libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

# FreeType: the labels' glyphs.
build_freetype() {
  cmake_library freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include"
}

# libjpeg-turbo (TurboJPEG): the .jpg pictures. Without SIMD (none for WebAssembly); the type
# sizes are given, since CMake's probe of them reads the wrong thing from a WebAssembly object.
build_libjpeg_turbo() {
  cmake_library libjpeg-turbo -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=ON \
    -DWITH_JAVA=OFF -DSIZE_T=4 -DHAVE_SIZE_T=TRUE -DUNSIGNED_LONG=4 -DHAVE_UNSIGNED_LONG=TRUE
}

# libplist: the particle descriptions. Its build needs autoreconf, so its few C files are
# compiled directly.
build_libplist() {
  local src
  src="$(unpack libplist)"
  rm -rf "$src/web" && mkdir -p "$src/web"
  for file in "$src"/src/*.c "$src"/libcnary/*.c; do
    emcc -O2 -c "$file" -I"$src/include" -I"$src/src" -I"$src/libcnary/include" -DHAVE_MEMMEM \
      -o "$src/web/$(basename "$file" .c).o"
  done
  rm -f "$prefix/lib/libplist-2.0.a"
  emar rcs "$prefix/lib/libplist-2.0.a" "$src"/web/*.o
  cp -r "$src/include/plist" "$prefix/include/"
  sed -e "s|@prefix@|$prefix|; s|@exec_prefix@|$prefix|; s|@libdir@|$prefix/lib|" \
    -e "s|@includedir@|$prefix/include|; s|@PACKAGE_NAME@|libplist|" \
    -e "s|@PACKAGE_VERSION@|$(basename "$src" | sed 's/libplist-//')|" \
    "$src/src/libplist-2.0.pc.in" > "$prefix/lib/pkgconfig/libplist-2.0.pc"
}

# pixman: cairo's compositing, without the SIMD paths WebAssembly has no code for.
build_pixman() {
  configure_library pixman pixman -- --disable-openmp --disable-mmx --disable-sse2 \
    --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-iwmmxt \
    --disable-mips-dspr2 --disable-gtk --disable-libpng --disable-timers --disable-gnuplot
  cp "$(unpack pixman)/pixman-1.pc" "$prefix/lib/pkgconfig/"
}

# expat: fontconfig's configuration reader. Its CMake configuration writes the feature macros
# without the value the code tests for.
build_expat() {
  local src
  src="$(unpack expat)/expat"
  emcmake cmake -S "$src" -B "$src/web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
    -DEXPAT_BUILD_DOCS=OFF -DEXPAT_SHARED_LIBS=OFF >"$src/web.log" 2>&1
  sed -i 's/^#define XML_DTD$/#define XML_DTD 1/; s/^#define XML_NS$/#define XML_NS 1/' \
    "$src/web/expat_config.h"
  cmake --build "$src/web" -j "$jobs" >>"$src/web.log" 2>&1
  cmake --install "$src/web" >>"$src/web.log" 2>&1
}

# fontconfig: the fallback font's lookup (a page has no fonts of its own to find, so the pack's
# font is the one used). Its configure script is older than emscripten's name, so it is given a
# 32-bit host of another name.
build_fontconfig() {
  local src
  CONFIGURE_HOST=i686-pc-linux-gnu configure_library fontconfig src -- --disable-docs \
    --disable-nls --disable-cache-build --with-default-fonts=/fonts \
    --with-cache-dir=/tmp/fontconfig --with-baseconfigdir=/etc/fonts
  src="$(unpack fontconfig)"
  (cd "$src" && emmake make -C fontconfig install >>"$src/web.log" 2>&1 &&
    emmake make install-pkgconfigDATA >>"$src/web.log" 2>&1)
}

# cairo: the canvas. One thread (no mutexes), image surfaces with FreeType and PNG only; its spline
# callbacks are given the signature they are called with (scripts/web/cairo-spline-callbacks.py).
build_cairo() {
  local src
  src="$(unpack cairo)"
  python3 "$root/scripts/web/cairo-spline-callbacks.py" "$src/src"
  # Debian's patches leave the autotools inputs newer than their outputs; nothing is regenerated.
  (cd "$src" && EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" CFLAGS="-O2 -DCAIRO_NO_MUTEX=1" \
    ax_cv_c_float_words_bigendian=no emconfigure ./configure --host=i686-pc-linux-gnu \
    --prefix="$prefix" --disable-shared --enable-static --disable-xlib --disable-xcb \
    --disable-xlib-xrender --disable-gl --disable-glesv2 --disable-glesv3 --disable-egl \
    --disable-glx --disable-wgl --disable-quartz --disable-win32 --disable-script --disable-ps \
    --disable-pdf --disable-svg --disable-interpreter --disable-trace --disable-gobject \
    --disable-full-testing --disable-valgrind --disable-symbol-lookup --enable-ft --enable-fc \
    --enable-png --disable-pthread >"$src/web.log" 2>&1 &&
    emmake make -j "$jobs" -C src install ACLOCAL=: AUTOCONF=: AUTOMAKE=: AUTOHEADER=: \
      CFLAGS="-O2 -DCAIRO_NO_MUTEX=1" >>"$src/web.log" 2>&1)
}

# Each wave is built side by side, once the waves before it are done: what a library needs is in
# an earlier wave (zlib before libpng and FreeType, those and expat before fontconfig, everything
# before cairo). A configure script runs on one core, so side by side is where the time goes.
waves=("sqlite3 zlib libjpeg-turbo libplist pixman expat" "libpng freetype" "fontconfig" "cairo")

# The sources first, one at a time: apt keeps one download folder.
for wave in "${waves[@]}"; do
  for name in $wave; do
    built "$name" && continue
    case "$name" in libpng) unpack libpng1.6 ;; *) unpack "$name" ;; esac >/dev/null
  done
done

for wave in "${waves[@]}"; do
  pids=() names=()
  for name in $wave; do
    built "$name" && continue
    ("build_${name//-/_}") &
    pids+=($!) names+=("$name")
  done
  failed=0
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      done_with "${names[$i]}"
    else
      log="$(ls "$prefix"/src/"${names[$i]}"*/web.log "$prefix"/src/"${names[$i]}"*/*/web.log 2>/dev/null | head -1)"
      echo "web-deps: ${names[$i]} failed${log:+; the end of $log:}" >&2
      [ -n "$log" ] && tail -20 "$log" >&2
      failed=1
    fi
  done
  [ "$failed" -eq 0 ] || exit 1
done

# Everything is built: the sources are no longer needed (a library built again fetches them anew).
rm -rf "$prefix/src" "$prefix/apt/cache"
echo "web-deps: all libraries in $prefix"
