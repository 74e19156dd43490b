#include "tests/soak/RandomChild.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "player/ScreenReading.h"

namespace soak {

using engine::TouchPhase;
using Kind = RandomChild::Step::Kind;

RandomChild::RandomChild(std::uint32_t seed, engine::Application& app) : random_(seed), app_(app) {}

int RandomChild::between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

bool RandomChild::chance(double p) {
  return std::bernoulli_distribution(p)(random_);
}

engine::Vec2 RandomChild::near(engine::Vec2 point, float spread) {
  std::uniform_real_distribution<float> d(-spread, spread);
  return {point.x + d(random_), point.y + d(random_)};
}

// Most presses go to something the screen shows (that is what a child aims at); the rest
// anywhere on the screen, now and then just off it.
engine::Vec2 RandomChild::pickPoint() {
  const engine::Rect area = player::visibleArea();
  if (chance(0.65)) {
    const engine::Scene* scene = player::runningScene();
    std::vector<engine::Node*> shown;
    if (scene != nullptr)
      shown = player::descendantsWhere(scene, [](const engine::Node* n) {
        return player::isShown(n) && player::hasSize(n) && player::isOnScreen(n) &&
               n->getOpacity() > 0;
      });
    if (!shown.empty()) {
      const engine::Node* target =
          shown[static_cast<std::size_t>(between(0, static_cast<int>(shown.size()) - 1))];
      const engine::Rect box = player::worldBox(target);
      std::uniform_real_distribution<float> x(box.getMinX(), box.getMaxX());
      std::uniform_real_distribution<float> y(box.getMinY(), box.getMaxY());
      const engine::Vec2 p{x(random_), y(random_)};
      return {std::clamp(p.x, area.getMinX(), area.getMaxX()),
              std::clamp(p.y, area.getMinY(), area.getMaxY())};
    }
  }
  const float margin = chance(0.05) ? 40.0f : 0.0f;
  std::uniform_real_distribution<float> x(area.getMinX() - margin, area.getMaxX() + margin);
  std::uniform_real_distribution<float> y(area.getMinY() - margin, area.getMaxY() + margin);
  return {x(random_), y(random_)};
}

void RandomChild::touch(TouchPhase phase, engine::Vec2 point) {
  steps_.push_back({Kind::Touch, phase, point});
}

void RandomChild::idle(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({Kind::Idle, {}, {}});
}

void RandomChild::planGesture() {
  const int pick = between(0, 99);
  if (pick < 32) {  // a tap, sometimes a double tap
    ++tally_.taps;
    const engine::Vec2 p = pickPoint();
    touch(TouchPhase::Began, p);
    if (chance(0.3)) idle(between(1, 8));
    touch(TouchPhase::Ended, near(p, 2));
    if (chance(0.2)) {
      touch(TouchPhase::Began, near(p, 4));
      touch(TouchPhase::Ended, near(p, 4));
    }
  } else if (pick < 42) {  // a burst: down and up on alternate frames, here and there
    ++tally_.bursts;
    const engine::Vec2 p = pickPoint();
    const bool roaming = chance(0.5);
    for (int n = between(5, 40); n > 0; --n) {
      const engine::Vec2 at = roaming ? pickPoint() : near(p, 12);
      touch(TouchPhase::Began, at);
      touch(TouchPhase::Ended, at);
    }
  } else if (pick < 62) {  // a drag, straight or wandering, slow or fast
    ++tally_.drags;
    engine::Vec2 p = pickPoint();
    const engine::Vec2 to = pickPoint();
    const int frames = between(2, 90);
    const bool wander = chance(0.4);
    touch(TouchPhase::Began, p);
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      const engine::Vec2 straight = p + (to - p) * t;
      touch(TouchPhase::Moved, wander ? near(straight, 25) : straight);
    }
    if (chance(0.2)) idle(between(1, 30));
    touch(TouchPhase::Ended, to);
  } else if (pick < 72) {  // a hold of one to five seconds, still or trembling
    ++tally_.holds;
    const engine::Vec2 p = pickPoint();
    touch(TouchPhase::Began, p);
    const bool tremble = chance(0.5);
    for (int i = between(60, 300); i > 0; --i) {
      if (tremble && chance(0.3))
        touch(TouchPhase::Moved, near(p, 6));
      else
        idle(1);
    }
    touch(TouchPhase::Ended, near(p, 6));
  } else if (pick < 78) {  // the host cancels a touch (a call comes in, the pointer is gone)
    ++tally_.cancels;
    const engine::Vec2 p = pickPoint();
    touch(TouchPhase::Began, p);
    for (int i = between(0, 30); i > 0; --i) touch(TouchPhase::Moved, near(p, 40));
    touch(TouchPhase::Cancelled, p);
  } else if (pick < 84) {  // the back key, now and then twice
    ++tally_.backs;
    steps_.push_back({Kind::Back, {}, {}});
    if (chance(0.3)) steps_.push_back({Kind::Back, {}, {}});
  } else if (pick < 87) {  // the app loses its focus for a while, perhaps with a finger down
    ++tally_.focusLosses;
    if (chance(0.5)) touch(TouchPhase::Began, pickPoint());
    steps_.push_back({Kind::Background, {}, {}});
    idle(between(1, 300));
    steps_.push_back({Kind::Foreground, {}, {}});
  } else {  // a pause to look
    idle(between(1, 120));
  }
}

void RandomChild::beforeFrame() {
  if (steps_.empty()) planGesture();
  const Step step = steps_.front();
  steps_.pop_front();
  engine::Director& director = engine::Director::instance();
  switch (step.kind) {
    case Kind::Touch:
      // A finger that is down when a new press starts was lost on the way: the host ends it.
      if (step.phase == TouchPhase::Began && down_)
        director.queueTouch(TouchPhase::Cancelled, step.point);
      else if (step.phase != TouchPhase::Began && !down_)
        return;  // nothing to move or lift
      director.queueTouch(step.phase, step.point);
      down_ = step.phase == TouchPhase::Began || step.phase == TouchPhase::Moved;
      return;
    case Kind::Back:
      director.queueKey(engine::KeyCode::Back, true);
      director.queueKey(engine::KeyCode::Back, false);
      return;
    case Kind::Background:
      if (down_) director.queueTouch(TouchPhase::Cancelled, {});
      down_ = false;
      if (!background_) app_.applicationDidEnterBackground();
      background_ = true;
      return;
    case Kind::Foreground:
      if (background_) app_.applicationWillEnterForeground();
      background_ = false;
      return;
    case Kind::Idle:
      return;
  }
}

void RandomChild::letGo() {
  steps_.clear();
  engine::Director& director = engine::Director::instance();
  if (down_) director.queueTouch(TouchPhase::Cancelled, {});
  down_ = false;
  if (background_) app_.applicationWillEnterForeground();
  background_ = false;
}

std::string RandomChild::tallyText() const {
  return std::to_string(tally_.taps) + " taps, " + std::to_string(tally_.bursts) + " bursts, " +
         std::to_string(tally_.drags) + " drags, " + std::to_string(tally_.holds) + " holds, " +
         std::to_string(tally_.cancels) + " cancelled touches, " + std::to_string(tally_.backs) +
         " back keys, " + std::to_string(tally_.focusLosses) + " focus losses";
}

}  // namespace soak
