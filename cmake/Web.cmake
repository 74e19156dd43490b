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

# Exceptions are part of the engine's and the game's error handling.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

foreach(dir engine/core engine/platform web tests/web/pages)
  add_subdirectory(${dir})
endforeach()
