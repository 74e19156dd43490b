/*
 * Gives a popup scene its own way out: a delayed timer adds a key listener, whose handler shuts
 * off input before it changes the scene.
 */
#include "game/popup/SceneBackKey.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/EventListeners.h"
#include "engine/core/Node.h"
#include "game/app/Destination.h"
#include "game/app/ScreenInput.h"
#include "game/routes/SceneRouter.h"

namespace {
constexpr float kBackKeyDelay = 2.0f;
}

void leaveForMapOnBackKey(engine::Node* popup, engine::TouchListener* popupTouches) {
  popup->scheduleOnce(
      [popup, popupTouches](float) {
        engine::KeyListener* keys = addScreenKeyListener(popup, {});
        // Assigned after the listener exists, because the handler captures it to switch it off;
        // other keys leave it enabled.
        keys->onKeyReleased = [keys, popupTouches](engine::KeyCode key) {
          if (key != engine::KeyCode::Back) return;
          // Once: a second press while the loading screen comes must not route again.
          keys->setEnabled(false);
          if (popupTouches != nullptr) popupTouches->setEnabled(false);
          engine::audio().stopAllEffects();
          NextScene(Destination::CityMap);
        };
      },
      kBackKeyDelay, "keybackOn");
}
