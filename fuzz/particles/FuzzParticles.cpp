// Particle descriptions as the game loads them (ParticleSystem::create with a name the search
// paths resolve), then a second of the burst run and drawn: any file gives a working system or an
// empty one that is logged, and running it stays within its limits.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/ParticleSystem.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct World {
  World() {
    fuzz::quiet();
    folder = fuzz::scratchFolder() / "particles";
    std::filesystem::create_directories(folder);
    engine::Platform::instance().searchPaths().addPath(folder.string());
    engine::Director::instance().setDesignResolutionSize(256, 192,
                                                         engine::ResolutionPolicy::ExactFit);
    renderer = std::make_unique<engine::CanvasRenderer>(64, 48);
  }
  std::filesystem::path folder;
  std::unique_ptr<engine::CanvasRenderer> renderer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  fuzz::writeFile(world.folder / "burst.plist", data, size);
  engine::Platform::instance().random().seed(1);
  {
    engine::Scene* scene = engine::Scene::create();
    engine::ParticleSystem* burst = engine::ParticleSystem::create("burst.plist");
    burst->setPosition(128, 96);
    scene->addChild(burst);
    burst->onEnter();
    for (int frame = 0; frame < 60 && !burst->isFinished(); ++frame) {
      burst->update(1.0f / 60.0f);
      if (burst->particleCount() >
          static_cast<std::size_t>(engine::ParticleConfig::kMaxParticlesLimit))
        __builtin_trap();
    }
    world.renderer->renderFrame(*scene);
    burst->onExit();
  }
  fuzz::endOfInput();
  return 0;
}
