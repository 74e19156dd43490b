#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasRenderer.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

// What a target that draws its input needs, made once per process: a folder of its own on the
// search paths for the input's file, a small design size and a small surface to draw on.
struct DrawingWorld {
  explicit DrawingWorld(const std::string& name) {
    quiet();
    folder = scratchFolder() / name;
    std::filesystem::create_directories(folder);
    engine::Platform::instance().searchPaths().addPath(folder.string());
    engine::Director::instance().setDesignResolutionSize(256, 192,
                                                         engine::ResolutionPolicy::ExactFit);
    renderer = std::make_unique<engine::CanvasRenderer>(64, 48);
  }
  std::filesystem::path folder;
  std::unique_ptr<engine::CanvasRenderer> renderer;
};

}  // namespace fuzz
