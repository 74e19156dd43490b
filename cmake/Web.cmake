# The WebAssembly build (scripts/web.sh configures it with emscripten's toolchain file): the
# engine, the game and the built-in player for a page, without the desktop host, its window and
# sound, the JNI bridge, the tests and the benchmarks. The C libraries the browser does not give
# are built by scripts/web-deps.sh into TIDYBURG_WEB_DEPS.
set(TIDYBURG_WEB_DEPS "${CMAKE_BINARY_DIR}/deps" CACHE PATH
    "Prefix of the WebAssembly libraries built by scripts/web-deps.sh")
if(NOT EXISTS "${TIDYBURG_WEB_DEPS}/lib/libsqlite3.a")
  message(FATAL_ERROR "no WebAssembly libraries in ${TIDYBURG_WEB_DEPS}: run scripts/web-deps.sh")
endif()
set(SQLite3_INCLUDE_DIR "${TIDYBURG_WEB_DEPS}/include" CACHE PATH "")
set(SQLite3_LIBRARY "${TIDYBURG_WEB_DEPS}/lib/libsqlite3.a" CACHE FILEPATH "")

# The libraries' pkg-config files are the prefix's only, never the machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${TIDYBURG_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
find_package(PkgConfig REQUIRED)
# pkg-config names the libraries; they are all static in the prefix, with what they use themselves
# (cairo's pixman, fontconfig's expat) linked beside them.
add_link_options(-L${TIDYBURG_WEB_DEPS}/lib)
link_libraries(-lpixman-1 -lexpat)
# A page runs the game on one thread: the engine's helpers for parallel work run inline there.
add_library(Threads::Threads INTERFACE IMPORTED)
# The host bridge's JNI half is compiled against the JDK's headers and never called in a page.
set(TIDYBURG_JDK "/usr/lib/jvm/java-17-openjdk-amd64" CACHE PATH "JDK providing the JNI headers")
set(TIDYBURG_JNI_INCLUDE_DIR "${TIDYBURG_JDK}/include" CACHE PATH "")
set(TIDYBURG_JNI_MD_INCLUDE_DIR "${TIDYBURG_JDK}/include/linux" CACHE PATH "")

# What the toolchain's older standard library lacks (web/compat); and on a 32-bit target a
# 64-bit size narrowed to size_t is a warning, not a fault of the desktop code; the compiler
# warns that it takes the coroutine support from std::experimental, which is what it is there.
include_directories(SYSTEM ${TIDYBURG_ROOT}/web/compat)
add_compile_options(-Wno-error=shorten-64-to-32 -Wno-deprecated-experimental-coroutine)

# Exceptions are part of the engine's and the game's error handling. The built-in player's
# coroutines hand over to each other by tail calls, which WebAssembly has as a feature of its own.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)

foreach(dir engine/core engine/platform engine/audio engine/render engine/ui game/host game/app
            game/menus game/room game/popup game/routes player web tests/web/pages)
  add_subdirectory(${dir})
endforeach()
