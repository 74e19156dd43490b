// The player's finger: what it sends, where, and never two events in one frame (the script
// language gives every touch command a frame of its own, so a recording replays frame for frame).

#include "player/Finger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/Harness.h"

namespace {

struct Sent {
  bool back;
  engine::TouchPhase phase;
  engine::Vec2 at;
};

class RecordingInput : public player::PlayerInput {
 public:
  void touch(engine::TouchPhase phase, engine::Vec2 world) override {
    sent.push_back({false, phase, world});
  }
  void backKey() override { sent.push_back({true, engine::TouchPhase::Began, {}}); }
  std::vector<Sent> sent;
};

TEST(Finger, SendsOneEventAFrameKeptOnTheScreenAndCountsPresses) {
  testsupport::Harness h({1024, 768});
  h.runEmptyScene();
  RecordingInput input;
  player::Finger finger(input);
  finger.press({-50, 900});
  EXPECT_THROW(finger.moveTo({10, 10}), std::logic_error) << "a second event in the frame";
  h.step();
  finger.moveTo({2000, 300});
  h.step();
  finger.lift();
  EXPECT_FALSE(finger.isDown());
  h.step();
  finger.lift();  // up already: nothing sent
  finger.backKey();
  ASSERT_EQ(input.sent.size(), 4u);
  EXPECT_EQ(input.sent[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(input.sent[0].at, (engine::Vec2{24, 744}))
      << "a finger stays well inside the screen, as a child's at the rim of a tablet";
  EXPECT_EQ(input.sent[1].at, (engine::Vec2{1000, 300}));
  EXPECT_EQ(input.sent[2].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(input.sent[2].at, input.sent[1].at) << "lifted where it was";
  EXPECT_TRUE(input.sent[3].back);
  EXPECT_EQ(finger.presses(), 1);
  h.step();
  EXPECT_THROW(finger.moveTo({1, 1}), std::logic_error) << "a finger that is up cannot move";
}

}  // namespace
