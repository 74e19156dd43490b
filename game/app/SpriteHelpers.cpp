/*
 * Creates sprites, attaches them to a parent and places them. The shorter forms all end in the
 * overload with a z-order, which does the work.
 */
#include "game/app/SpriteHelpers.h"

#include "engine/render/Sprite.h"

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position,
                             float scaleX, float scaleY) {
  engine::Sprite* sprite = createSprite(parent, file, position);
  sprite->setScale(scaleX, scaleY);
  return sprite;
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position) {
  // Four arguments select the z-order overload; the scaling one takes five.
  return createSprite(parent, file, position, 0);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position,
                             int z) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  parent->addChild(sprite, z);
  sprite->setPosition(position);
  return sprite;
}
