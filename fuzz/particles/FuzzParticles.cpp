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
#include "engine/render/ParticleConfigRanges.h"
#include "engine/render/ParticleSystem.h"
#include "fuzz/DrawingWorld.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::DrawingWorld world("particles");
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
      if (burst->particleCount() > static_cast<std::size_t>(engine::kMaxLiveParticles))
        __builtin_trap();
    }
    world.renderer->renderFrame(*scene);
    burst->onExit();
  }
  fuzz::endOfInput();
  return 0;
}
