/*
 * Checks how touches and key releases reach screens through the listeners that the screen helpers
 * add. Two layers sit in one scene, the second a z-order higher, and their handlers write name,
 * phase and point into one shared log. A test drives input through the harness and compares the
 * whole log, so the order between the screens counts as well as the calls themselves.
 */
#include "game/app/ScreenInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "tests/game/support/GameWorld.h"

namespace {

// Two screens stacked in one scene, each with the helper's listener, logging what they get.
class ScreenInput : public gametest::GameTest {
 protected:
  void SetUp() override {
    gametest::GameTest::SetUp();
    engine::Scene* scene = harness().runEmptyScene();
    below_ = engine::make<engine::Layer>();
    above_ = engine::make<engine::Layer>();
    scene->addChild(below_, 0);
    scene->addChild(above_, 1);
  }

  // The name is captured by value because the handlers run long after this call has returned. With
  // withEnded false the ended handler stays an empty std::function, which is the case the cancel
  // test without one needs.
  engine::TouchListener* listen(engine::Node* screen, const std::string& name, bool withEnded) {
    ScreenTouchHandlers handlers;
    handlers.began = [this, name](engine::Touch* t) {
      log_.push_back(name + ":began " + at(t));
      return true;
    };
    handlers.moved = [this, name](engine::Touch* t) { log_.push_back(name + ":moved " + at(t)); };
    if (withEnded)
      handlers.ended = [this, name](engine::Touch* t) { log_.push_back(name + ":ended " + at(t)); };
    return addScreenTouchListener(screen, std::move(handlers));
  }

  // The casts drop the fraction, so a point logs as "140,210" and not with the six decimals that
  // std::to_string gives a float.
  static std::string at(const engine::Touch* t) {
    return std::to_string(static_cast<int>(t->getLocation().x)) + "," +
           std::to_string(static_cast<int>(t->getLocation().y));
  }

  engine::Layer* below_ = nullptr;
  engine::Layer* above_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(ScreenInput, ACancelledTouchReachesTheScreenAsEndedAtItsLastPoint) {
  engine::TouchListener* listener = listen(above_, "above", true);
  EXPECT_TRUE(listener->isEnabled());
  EXPECT_FALSE(listener->isSwallowTouches());
  listen(below_, "below", true);
  harness().touchDown(nullptr, {100, 200});
  harness().touchMove(nullptr, {140, 210});
  // The cancel is given no point, so the 140,210 in the ended lines has to come from the last
  // move.
  harness().touchCancel();
  EXPECT_EQ(log_, (std::vector<std::string>{"above:began 100,200", "below:began 100,200",
                                            "above:moved 140,210", "below:moved 140,210",
                                            "above:ended 140,210", "below:ended 140,210"}));
}

TEST_F(ScreenInput, AScreenWithoutAnEndedHandlerTakesACancelWithoutOne) {
  listen(above_, "above", false);
  harness().touchDown(nullptr, {10, 20});
  harness().touchCancel();
  // A second touch after the cancel shows that the first one left nothing behind that blocks new
  // input. The tap also lifts the finger, which logs nothing without an ended handler.
  harness().tap(nullptr, {30, 40});
  EXPECT_EQ(log_, (std::vector<std::string>{"above:began 10,20", "above:began 30,40"}));
}

TEST_F(ScreenInput, TheBackKeyListenerHearsEveryReleasedKey) {
  std::vector<engine::KeyCode> released;
  engine::KeyListener* keys =
      addScreenKeyListener(above_, [&](engine::KeyCode key) { released.push_back(key); });
  harness().backKey();
  // Switching the listener off makes the second back key go unheard, so the list ends with one
  // entry.
  keys->setEnabled(false);
  harness().backKey();
  EXPECT_EQ(released, (std::vector<engine::KeyCode>{engine::KeyCode::Back}));
}

}  // namespace
