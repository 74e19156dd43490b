#pragma once

#include <string>

namespace engine {

// The process's one OpenGL ES 3 context. The host's own, when one is current on this thread when
// first asked (SDL's, in a window); else a headless EGL context without a window: on the
// surfaceless platform when the driver offers it, else on a tiny pbuffer of the default display.
// Nothing here asks for a GPU: Mesa's software driver does.
class GlesContext {
 public:
  // Makes sure a context is current; false with the reason when none can be had.
  static bool ensure(std::string& error);
  // Whether a context has been had (and so GL calls may be made on this thread).
  static bool ready();
  // Counts every context this process has had: objects made in one are not freed into another.
  static unsigned generation();
  // "OpenGL ES 3.0 Mesa … (llvmpipe …)" or so, for logs and reports.
  static std::string describe();
};

}  // namespace engine
