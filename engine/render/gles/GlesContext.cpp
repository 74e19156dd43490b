#include "engine/render/gles/GlesContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

struct State {
  bool ready = false;
  unsigned generation = 0;
};

State& state() {
  static State s;
  return s;
}

#ifndef __EMSCRIPTEN__
bool hasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

std::string eglFailure(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

// A headless context on `display`: with no surface at all where the display allows it, else with
// a 1x1 pbuffer (the frames go to frame buffers anyway).
bool makeHeadless(EGLDisplay display, std::string& error) {
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    error = eglFailure("eglInitialize");
    return false;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error = eglFailure("eglBindAPI(OpenGL ES)");
    return false;
  }
  const bool surfaceless =
      hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     surfaceless ? 0 : EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs < 1) {
    error = "no EGL configuration offers OpenGL ES 3 with 8-bit RGBA";
    return false;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    error = eglFailure("eglCreateContext(OpenGL ES 3.0)");
    return false;
  }
  EGLSurface surface = EGL_NO_SURFACE;
  if (!surfaceless) {
    const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, pbuffer);
    if (surface == EGL_NO_SURFACE) {
      error = eglFailure("eglCreatePbufferSurface");
      eglDestroyContext(display, context);
      return false;
    }
  }
  if (!eglMakeCurrent(display, surface, surface, context)) {
    error = eglFailure("eglMakeCurrent");
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
    return false;
  }
  return true;
}

bool headless(std::string& error) {
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  std::string reasons;
  if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay != nullptr) {
      EGLDisplay display =
          getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      if (display != EGL_NO_DISPLAY && makeHeadless(display, error)) return true;
      reasons = "surfaceless display: " + (display == EGL_NO_DISPLAY ? "none" : error) + "; ";
    }
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && makeHeadless(display, error)) return true;
  error = "no OpenGL ES 3 context: " + reasons +
          "default display: " + (display == EGL_NO_DISPLAY ? std::string("none") : error);
  return false;
}

#endif

bool versionAtLeast3() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  return version != nullptr && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

}  // namespace

bool GlesContext::ensure(std::string& error) {
  State& s = state();
  if (s.ready) return true;
#ifdef __EMSCRIPTEN__
  // In a page the host makes a WebGL 2 context on its canvas current first; there is no headless
  // one to fall back on, and a GL call without a context would throw in the page's script.
  if (emscripten_webgl_get_current_context() == 0) {
    error = "no WebGL 2 context is current on the page's canvas";
    return false;
  }
#else
  // A context the host made current (SDL's window context, through EGL or the window system's
  // own API) is used as it is.
  const bool hostHasOne =
      eglGetCurrentContext() != EGL_NO_CONTEXT || glGetString(GL_VERSION) != nullptr;
  if (!hostHasOne && !headless(error)) return false;
#endif
  if (!versionAtLeast3()) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    error = std::string("the current context is not OpenGL ES 3 but ") +
            (version != nullptr ? version : "unknown");
    return false;
  }
  s.ready = true;
  ++s.generation;
  // Mesa's software driver frees the textures a process deleted only once the work queued before
  // them is done: at exit that work is finished first, so that nothing the process let go of is
  // still held when it ends (a leak checker looks then).
  static const bool finishAtExit = std::atexit([] {
                                     if (state().ready) glFinish();
                                   }) == 0;
  (void)finishAtExit;
  return true;
}

bool GlesContext::ready() {
  return state().ready;
}

unsigned GlesContext::generation() {
  return state().generation;
}

std::string GlesContext::describe() {
  if (!ready()) return "no OpenGL ES context";
  const auto text = [](GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return std::string(s != nullptr ? s : "?");
  };
  return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

}  // namespace engine
