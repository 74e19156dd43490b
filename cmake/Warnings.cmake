# Warnings for the project's own targets. Third-party headers come in as SYSTEM and stay quiet.
function(tidyburg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wconversion -Wno-sign-conversion -Wnull-dereference
                                           -Wformat=2 -Wimplicit-fallthrough)
  # Only on our own targets: third-party code is never built with it, its headers come in as SYSTEM.
  if(TIDYBURG_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One call for every project library or program: warnings, the repository include root.
function(tidyburg_target target)
  tidyburg_warnings(${target})
  target_include_directories(${target} PUBLIC ${TIDYBURG_ROOT})
endfunction()
