// The level-complete overlay: when it celebrates, the level is done; its next button leads on.

#include "player/Gestures.h"
#include "player/PlayerPace.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

engine::Node* button(const engine::Node* overlay, std::string_view picture) {
  return firstChildWhere(overlay, [picture](const engine::Node* n) {
    return pictureIs(n, picture) && hasSize(n) && isShown(n);
  });
}

}  // namespace

bool overlayOffersNext(const engine::Node* overlay) {
  return button(overlay, "Setting_next.png") != nullptr;
}

bool overlayCelebrates(const engine::Node* overlay) {
  // The next button breathes between its full size and a little less once the level is done;
  // a level cleaned before shows it still, at full size.
  const engine::Node* next = button(overlay, "Setting_next.png");
  return next != nullptr && next->getScaleX() < 1.0f;
}

Plan finishLevel(PlayContext& c, NodeRef overlay) {
  c.goalReached();
  if (c.allDone()) co_return;
  while (true) {
    c.lookFor("the overlay's next button to lead on");
    if (const engine::Node* next = button(overlay.get(), "Setting_next.png")) {
      co_await tap(c, touchPoint(next));
      co_await c.wait(kLeaveWaitSeconds);
    } else {
      co_await c.frame();
    }
  }
}

Plan replayLevel(PlayContext& c, NodeRef overlay) {
  c.lookFor("the replay button of a level cleaned before");
  if (const engine::Node* replay = button(overlay.get(), "Setting_replay.png")) {
    co_await tap(c, touchPoint(replay));
    co_await c.wait(kLeaveWaitSeconds);
  } else {
    co_await c.frame();
  }
}

}  // namespace player
