if(TIDYBURG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # With the sanitizers' instrumentation GCC 12 reports "may be used uninitialized" inside the
  # standard library's own headers (std::function in <regex>); the plain builds keep the warning.
  add_compile_options(-Wno-maybe-uninitialized)
endif()
