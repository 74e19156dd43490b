#pragma once

#include <cstdlib>
#include <string>

namespace e2e {

// A click of a real mouse on the X display of an Xvfb run, through the XTest extension
// (tests/e2e/xclick.py): a shell command for the run's script, and whether this machine has what
// it needs (python3 and the X client libraries).
inline bool canClickOnX() {
  return std::system(
             "python3 -c 'import ctypes; ctypes.cdll.LoadLibrary(\"libX11.so.6\"); "
             "ctypes.cdll.LoadLibrary(\"libXtst.so.6\")' >/dev/null 2>&1") == 0;
}

inline std::string clickOnX(int x, int y) {
  return std::string("python3 ") + TIDYBURG_XCLICK + " " + std::to_string(x) + " " +
         std::to_string(y);
}

}  // namespace e2e
