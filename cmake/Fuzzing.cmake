# libFuzzer targets (fuzz/): with TIDYBURG_FUZZ every target of the build is compiled with clang's
# coverage instrumentation for the fuzzer and with AddressSanitizer and UndefinedBehaviorSanitizer,
# so that the fuzzer sees into the engine and any finding stops the run.
if(TIDYBURG_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TIDYBURG_FUZZ needs clang (CXX=clang++); scripts/fuzz.sh sets it up")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
