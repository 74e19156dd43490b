// Pictures as the game loads them: a file the search paths resolve, decoded through the texture
// cache into a sprite, which is then drawn scaled and turned. Any bytes give a picture or the
// logged stand-in, never a read or write out of bounds, and never more than the pixel limit.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "fuzz/DrawingWorld.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::DrawingWorld world("pictures");
  fuzz::writeFile(world.folder / "picture.png", data, size);
  engine::TextureCache::instance().removeAll();  // the same name holds new bytes each time
  {
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sprite = engine::Sprite::create("picture.png");
    const auto& texture = sprite->getTexture();
    if (!texture || static_cast<std::int64_t>(texture->width()) * texture->height() >
                        engine::Texture::kMaxPixels)
      __builtin_trap();
    sprite->setPosition(128, 96);
    sprite->setRotation(30);
    sprite->setScale(0.5f);
    scene->addChild(sprite);
    world.renderer->renderFrame(*scene);
    sprite->setTextureRect({-2, -2, 5, 5});  // past the picture's edges
    world.renderer->renderFrame(*scene);
  }
  fuzz::endOfInput();
  return 0;
}
