/*
 * Keeps one process-wide choice of drawing backend, Cairo until useRenderBackend() changes it, and
 * maps a backend to its name and its canvas factory.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/cairo/CairoCanvasFactory.h"
#include "engine/render/gles/GlesCanvasFactory.h"
#include "engine/render/gles/GlesContext.h"

namespace engine {
namespace {

RenderBackend& current() {
  static RenderBackend backend = RenderBackend::Cairo;
  return backend;
}

}  // namespace

const char* renderBackendName(RenderBackend backend) {
  return backend == RenderBackend::Gles ? "gles" : "cairo";
}

bool renderBackendFromName(const std::string& name, RenderBackend& backend) {
  if (name == "cairo") {
    backend = RenderBackend::Cairo;
    return true;
  }
  if (name == "gles") {
    backend = RenderBackend::Gles;
    return true;
  }
  // An unknown name leaves the caller's `backend` untouched.
  return false;
}

bool useRenderBackend(RenderBackend backend, std::string& error) {
  // The context is ensured before the choice is stored, so a failure leaves the former backend in
  // force; Cairo skips the check.
  if (backend == RenderBackend::Gles && !GlesContext::ensure(error)) return false;
  current() = backend;
  return true;
}

RenderBackend currentRenderBackend() {
  return current();
}

const CanvasFactory& canvasFactory(RenderBackend backend) {
  return backend == RenderBackend::Gles ? glesCanvasFactory() : cairoCanvasFactory();
}

}  // namespace engine
