/*
 * Turns a screen's callbacks into touch and key listeners and registers them with the director's
 * event dispatcher, tied to the screen's node. The caller gets back a plain pointer and does not
 * own the listener.
 */
#include "game/app/ScreenInput.h"

#include <memory>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

engine::TouchListener* addScreenTouchListener(engine::Node* screen, ScreenTouchHandlers handlers) {
  auto listener = engine::TouchListener::create();
  listener->setSwallowTouches(false);
  listener->setEnabled(true);
  listener->onTouchBegan = std::move(handlers.began);
  if (handlers.moved) listener->onTouchMoved = std::move(handlers.moved);
  if (handlers.ended) {
    // Copied, not moved: the cancel callback below needs the same handler, and moving it here
    // could leave that one empty.
    listener->onTouchEnded = handlers.ended;
    // The engine keeps a cancelled touch at its last known point.
    listener->onTouchCancelled = std::move(handlers.ended);
  }
  // Read before the std::move below, after which `listener` may be empty.
  engine::TouchListener* raw = listener.get();
  engine::Director::instance().eventDispatcher().addListener(std::move(listener), screen);
  return raw;
}

engine::KeyListener* addScreenKeyListener(engine::Node* screen,
                                          std::function<void(engine::KeyCode)> released) {
  auto listener = engine::KeyListener::create();
  listener->onKeyReleased = std::move(released);
  engine::KeyListener* raw = listener.get();
  engine::Director::instance().eventDispatcher().addListener(std::move(listener), screen);
  return raw;
}
