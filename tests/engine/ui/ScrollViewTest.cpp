/*
 * Drives a scroll view with simulated touches and stepped frames, then checks where its inner
 * container stands and which events its one button reported. The fixture builds scene, layer, view
 * and button anew for each test, so each starts unscrolled with no events. Touches are mostly
 * given in the layer's coordinates: a point of the content lies there at the view's position plus
 * the inner container's position plus its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/TestPicture.h"
#include "tests/support/Harness.h"

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Type = Button::TouchEventType;

namespace {

// A 400 × 300 view at (100, 100) of the layer onto 2000 × 300 of content, with one 100 × 60
// button at (150, 150) of the content.
class ScrollViewTest : public ::testing::Test {
 protected:
  // Declared first because members are initialised in this order and the scene below comes from
  // it.
  testsupport::Harness h;
  Scene* scene = h.runEmptyScene();
  Layer* layer = make<Layer>();
  ScrollView* view = ScrollView::create({400, 300});
  Button* button = Button::create(testPicture(100, 60));
  std::vector<Type> events;

  ScrollViewTest() {
    scene->addChild(layer);
    view->setPosition(100, 100);
    view->setContentSize({2000, 300});
    layer->addChild(view);
    button->setPosition(150, 150);
    view->addChild(button);
    button->addTouchEventListener([this](Button*, Type t) { events.push_back(t); });
  }

  // 0 at the left end, and negative once the content has moved left to show what lies further
  // right.
  float innerX() const { return view->getInnerContainerPosition().x; }
};

TEST_F(ScrollViewTest, ChildrenGoIntoTheInnerContainer) {
  EXPECT_EQ(button->getParent(), view->getInnerContainer());
  // Setter and getter are no pair here: setContentSize() in the fixture sized the inner container,
  // while getContentSize() gives the size passed to create().
  EXPECT_EQ(view->getContentSize(), Size(400, 300));  // the view
  EXPECT_EQ(view->getInnerContainerSize(), Size(2000, 300));
}

TEST_F(ScrollViewTest, TapOnAChildButtonEnds) {
  h.tap(view->getInnerContainer(), {150, 150});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
  EXPECT_FLOAT_EQ(innerX(), 0.0f);
}

TEST_F(ScrollViewTest, SmallWobbleWithinTheThresholdIsStillATap) {
  h.touchDown(layer, {250, 250});
  h.touchMove(layer, {246, 253});
  // The release is 6 units from the start and adds no second Moved.
  h.touchUp(layer, {244, 250});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Moved, Type::Ended));
}

TEST_F(ScrollViewTest, DragStartingOnAButtonScrollsAndCancelsTheTap) {
  h.drag(layer, {250, 250}, {150, 250}, 10);
  EXPECT_THAT(events, Not(Contains(Type::Ended)));
  EXPECT_EQ(events.front(), Type::Began);
  EXPECT_EQ(events.back(), Type::Canceled);
  EXPECT_FLOAT_EQ(innerX(), -100.0f);  // moved with the finger
}

TEST_F(ScrollViewTest, DragThatComesBackToItsStartStillIsNoTap) {
  h.touchDown(layer, {250, 250});
  h.touchMove(layer, {200, 250});
  h.touchMove(layer, {250, 250});
  // The release is exactly where the touch began, so its distance alone would pass for a tap; the
  // 50 units travelled in between must count.
  h.touchUp(layer, {250, 250});
  EXPECT_THAT(events, Not(Contains(Type::Ended)));
  EXPECT_FLOAT_EQ(innerX(), 0.0f);
}

TEST_F(ScrollViewTest, ReleaseFarAwayWithoutAnyMoveIsNoTap) {
  h.touchDown(layer, {250, 250});
  // The release alone covers the 20 units, so it has to scroll the content as well as cancel the
  // press.
  h.touchUp(layer, {230, 250});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Canceled));
  EXPECT_FLOAT_EQ(innerX(), -20.0f);
}

TEST_F(ScrollViewTest, DragIsClampedAtBothEnds) {
  h.drag(layer, {300, 200}, {450, 200}, 5);  // towards the right: the left end is the limit
  EXPECT_FLOAT_EQ(innerX(), 0.0f);
  // Each drag covers 380 units inside the view: four would reach −1520, and the fifth must stop
  // short of −1900.
  h.drag(layer, {490, 200}, {110, 200}, 5);
  h.drag(layer, {490, 200}, {110, 200}, 5);
  h.drag(layer, {490, 200}, {110, 200}, 5);
  h.drag(layer, {490, 200}, {110, 200}, 5);
  h.drag(layer, {490, 200}, {110, 200}, 5);
  EXPECT_FLOAT_EQ(innerX(), -1600.0f);  // view 400 − content 2000
}

TEST_F(ScrollViewTest, SetPositionIsClamped) {
  struct Case {
    float asked, expected;
  };
  for (const Case c :
       {Case{50, 0}, Case{0, 0}, Case{-100, -100}, Case{-1600, -1600}, Case{-5000, -1600}}) {
    // Positions are absolute, so the cases can share one view without resetting it.
    view->setInnerContainerPosition({c.asked, 0});
    EXPECT_FLOAT_EQ(innerX(), c.expected) << "asked " << c.asked;
  }
}

TEST_F(ScrollViewTest, ContentNarrowerThanTheViewStaysAtTheLeft) {
  // View minus content is now +100, which must not become the right end's position: both ends are
  // 0.
  view->setContentSize({300, 300});
  view->setInnerContainerPosition({-50, 0});
  EXPECT_FLOAT_EQ(innerX(), 0.0f);
  view->scrollToRight(0);
  EXPECT_FLOAT_EQ(innerX(), 0.0f);
}

TEST_F(ScrollViewTest, DragOutsideTheViewDoesNotScroll) {
  // The view ends at x = 500, so the whole drag passes to the right of it.
  h.drag(layer, {600, 200}, {560, 200}, 5);
  EXPECT_FLOAT_EQ(innerX(), 0.0f);
}

TEST_F(ScrollViewTest, ScrollToLeftIsLinearOverItsTimeAndStartsNextFrame) {
  view->scrollToRight(0);
  EXPECT_FLOAT_EQ(innerX(), -1600.0f);
  view->scrollToLeft(1.0f);
  EXPECT_TRUE(view->isAutoScrolling());
  // 60 steps make the second: 30 cover half of the 1600 units, and after 59 about 27 are still
  // left.
  h.step(30);
  EXPECT_NEAR(innerX(), -800.0f, 0.01f);
  h.step(29);
  EXPECT_LT(innerX(), 0.0f);
  h.step(1);
  EXPECT_FLOAT_EQ(innerX(), 0.0f);
  EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewTest, ScrollToRightReachesTheRightEnd) {
  view->scrollToRight(0.5f);
  h.step(30);
  EXPECT_FLOAT_EQ(innerX(), -1600.0f);
}

TEST_F(ScrollViewTest, ATouchOnTheViewStopsAScrollByCode) {
  view->scrollToRight(1.0f);
  h.step(30);
  // Inside the view but below the button, which spans y 220 to 280, so the touch is the view's
  // own. Without it the next 30 steps would finish the scroll.
  h.touchDown(layer, {300, 350});
  const float caught = innerX();
  h.step(30);
  EXPECT_FLOAT_EQ(innerX(), caught);
  h.touchUp(layer, {300, 350});
}

TEST_F(ScrollViewTest, ButtonsMoveWithTheContent) {
  view->setInnerContainerPosition({-100, 0});
  h.tap(layer, {150, 250});  // the button's centre is now at 100 + 150 − 100 in the layer
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
}

TEST_F(ScrollViewTest, ButtonScrolledOutOfTheViewIsNotHit) {
  button->setPosition(20, 150);  // half of it sticks out of the view on the left
  view->setInnerContainerPosition({-30, 0});
  // The button spans x 40 to 140 in the layer (100 − 30 + 20, and 50 to either side), while the
  // view begins at 100. So 95 is on the button only, and 115 is on both.
  h.tap(layer, {95, 250});  // on the button, but left of the view
  EXPECT_THAT(events, IsEmpty());
  h.tap(layer, {115, 250});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
}

TEST_F(ScrollViewTest, DisabledViewNeitherScrollsNorLetsItsButtonsBePressed) {
  view->setTouchEnabled(false);
  // This is the button's centre. The button itself is still enabled, so only the view's state
  // keeps it from being pressed.
  h.tap(layer, {250, 250});
  h.drag(layer, {300, 200}, {150, 200}, 5);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FLOAT_EQ(innerX(), 0.0f);
}

TEST_F(ScrollViewTest, DisabledButtonInsideGetsNothingButTheViewStillScrolls) {
  button->setTouchEnabled(false);
  // The drag starts on the disabled button, which must not swallow the touch.
  h.drag(layer, {250, 250}, {150, 250}, 5);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FLOAT_EQ(innerX(), -100.0f);
}

TEST_F(ScrollViewTest, ScaledParentScalesTheTravelAndTheThreshold) {
  layer->setScale(2.0f);  // one unit of the view is two world units
  // Doubled about the layer's centre, the button must move in to stay on the screen.
  view->setPosition(300, 200);
  // 8 view units of travel (16 world units): still a tap, and the content follows by 8.
  h.touchDown(layer, {450, 350});
  // The button's centre is at (300 + 150, 200 + 150). Both touches are in layer units, so travel
  // left in world units would show as −16 instead of −8.
  h.touchMove(layer, {442, 350});
  h.touchUp(layer, {442, 350});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Moved, Type::Ended));
  EXPECT_FLOAT_EQ(innerX(), -8.0f);
}

}  // namespace
