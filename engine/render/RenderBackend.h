#pragma once

#include <string>

namespace engine {

class CanvasFactory;

// What draws the pixels: cairo on the CPU (the reference every pixel test compares against), or
// OpenGL ES 3.0 as WebGL 2 has it (phones and browsers draw through it).
enum class RenderBackend { Cairo, Gles };

// "cairo" / "gles".
const char* renderBackendName(RenderBackend backend);
// The backend named `name` ("cairo" or "gles"); false for any other name.
bool renderBackendFromName(const std::string& name, RenderBackend& backend);

// Makes `backend` the one every CanvasRenderer and RenderTexture created from now on draws with;
// those made before keep the backend they were made with. Cairo always succeeds. For Gles the
// first call makes an OpenGL ES 3 context current on this thread, once for the process: the host's
// if it made one current before (SDL's in a window), else a headless EGL one without a window
// (surfaceless, or a pbuffer, on whatever driver EGL offers, software included). When no context
// can be had the backend stays as it was, `error` says why and the call returns false; a later
// call may try again.
//
// Drawing with Gles happens on the thread that made the context current (the game's one thread).
// Switching back and forth between the two is allowed, e.g. playing the same seeded game once with
// each; the context stays for the process.
bool useRenderBackend(RenderBackend backend, std::string& error);
RenderBackend currentRenderBackend();

// The canvases of `backend`: the one place that knows every backend.
const CanvasFactory& canvasFactory(RenderBackend backend);

}  // namespace engine
