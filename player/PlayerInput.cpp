/*
 * Passes touches straight to the director's queue, and turns one back key into a press followed at
 * once by its release.
 */
#include "player/PlayerInput.h"

#include "engine/core/Director.h"

namespace player {

void DirectorInput::touch(engine::TouchPhase phase, engine::Vec2 world) {
  engine::Director::instance().queueTouch(phase, world);
}

void DirectorInput::backKey() {
  engine::Director& director = engine::Director::instance();
  director.queueKey(engine::KeyCode::Back, true);
  director.queueKey(engine::KeyCode::Back, false);
}

}  // namespace player
