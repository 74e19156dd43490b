#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// Small pictures made in memory for the canvas tests, and sprites showing them.
namespace engine::testing {

inline constexpr Color4B kClear{0, 0, 0, 0};

// A picture of `w` x `h` pixels of `fill` (transparent) with the given pixels set (x, y from the
// top-left).
struct Dot {
  int x, y;
  Color4B colour;
};
inline std::shared_ptr<Texture> picture(int w, int h, const std::vector<Dot>& dots,
                                        Color4B fill = kClear) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h), premultiply(fill));
  for (const Dot& d : dots) px[static_cast<std::size_t>(d.y * w + d.x)] = premultiply(d.colour);
  return std::make_shared<Texture>("picture", w, h, std::move(px));
}

// A picture with a gradient, opaque or with the given alpha everywhere; or transparent but for a
// gradient block [x0, x1) x [y0, y1), as a layer with one spot of dirt on it.
inline std::shared_ptr<Texture> gradient(int w, int h, std::uint8_t alpha = 255, int x0 = 0,
                                         int y0 = 0, int x1 = -1, int y1 = -1) {
  if (x1 < 0) x1 = w;
  if (y1 < 0) y1 = h;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h), 0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      px[static_cast<std::size_t>(y * w + x)] =
          premultiply({static_cast<std::uint8_t>(x * 255 / w),
                       static_cast<std::uint8_t>((y * 7) % 256), 90, alpha});
  return std::make_shared<Texture>("gradient", w, h, std::move(px));
}

inline Sprite* sprite(Node* parent, std::shared_ptr<Texture> texture, Vec2 at, int z = 0) {
  Sprite* s = Sprite::create();
  s->setTexture(std::move(texture));
  s->setPosition(at);
  parent->addChild(s, z);
  return s;
}

}  // namespace engine::testing
