/*
 * These tests send touches through the harness to a button on a layer and compare the events its
 * callback records. A press has to begin on the button; moves are then reported wherever they go,
 * and the place of the release decides between Ended and Canceled. Around that path the tests
 * cover states that make a button unreachable, the press zoom, and changes made in the middle of a
 * press or from inside the callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/StandInPicture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/TestPicture.h"
#include "tests/support/Harness.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = Button::TouchEventType;

namespace {

class ButtonTest : public ::testing::Test {
 protected:
  // Declared first because members are initialised in this order: the scene comes from h, and the
  // nodes are made after it.
  testsupport::Harness h;
  Scene* scene = h.runEmptyScene();
  Layer* layer = make<Layer>();
  Button* button = Button::create(testPicture(100, 60));
  // What the callback has reported so far, in order. It is not cleared between touches unless a
  // test does so.
  std::vector<Type> events;

  ButtonTest() {
    scene->addChild(layer);
    button->setPosition(300, 200);  // box [250, 350] × [170, 230] in the layer
    layer->addChild(button);
    button->addTouchEventListener([this](Button*, Type t) { events.push_back(t); });
  }
};

TEST_F(ButtonTest, TakesThePictureSizeAndChangesWithTheNewPicture) {
  EXPECT_EQ(button->getContentSize(), Size(100, 60));
  EXPECT_EQ(button->pictureName(), testPicture(100, 60));
  button->loadTexture(testPicture(40, 30));
  EXPECT_EQ(button->getContentSize(), Size(40, 30));
  EXPECT_EQ(button->pictureName(), testPicture(40, 30));
}

TEST_F(ButtonTest, TapInsideEndsAndReleaseOutsideCancels) {
  // A tap is a press and a release without a move, hence no Moved.
  h.tap(layer, {300, 200});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));

  events.clear();
  h.touchDown(layer, {260, 180});
  h.touchMove(layer, {500, 500});
  h.touchUp(layer, {500, 500});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Moved, Type::Canceled));
}

// Leaving the box does not settle a press: only the release point counts, and (300, 210) is inside
// again.
TEST_F(ButtonTest, LeavingAndComingBackBeforeReleaseStillEnds) {
  h.touchDown(layer, {300, 200});
  h.touchMove(layer, {600, 200});
  h.touchMove(layer, {300, 210});
  h.touchUp(layer, {300, 210});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Moved, Type::Moved, Type::Ended));
}

// The touch goes down at (100, 100), outside the box, so the button never takes it on, and later
// moves and the release over it go unreported.
TEST_F(ButtonTest, PressThatBeganElsewhereNeverEndsOnTheButton) {
  h.touchDown(layer, {100, 100});
  h.touchMove(layer, {300, 200});
  h.touchUp(layer, {300, 200});
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ButtonTest, EdgesOfTheBoxAreInside) {
  // hitTest takes world points, so the layer's coordinates are converted first. The two corners at
  // (250, 170) and (350, 230) count as inside; x = 351 is one unit past the edge.
  EXPECT_TRUE(button->hitTest(layer->convertToWorldSpace({250, 170})));
  EXPECT_TRUE(button->hitTest(layer->convertToWorldSpace({350, 230})));
  EXPECT_FALSE(button->hitTest(layer->convertToWorldSpace({351, 200})));
}

// One way to put a button out of reach. The name also becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct UnreachableCase {
  const char* name;
  // Runs after the fixture has built the scene and before the first touch.
  std::function<void(Layer*, Button*)> setUp;
};

// How the case shows in test names and failure messages.
void PrintTo(const UnreachableCase& c, std::ostream* os) {
  *os << c.name;
}

class UnreachableButtonTest : public ButtonTest,
                              public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(UnreachableButtonTest, GetsNoEventAtAll) {
  GetParam().setUp(layer, button);
  h.tap(layer, {300, 200});
  // The whole drag stays within the box, so the absence of events is due to the case's state and
  // not to the position.
  h.drag(layer, {300, 200}, {310, 205}, 3);
  EXPECT_THAT(events, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreachableButtonTest,
    ::testing::Values(
        UnreachableCase{"TouchDisabled", [](Layer*, Button* b) { b->setTouchEnabled(false); }},
        UnreachableCase{"ScaledToZero", [](Layer*, Button* b) { b->setScale(0); }},
        UnreachableCase{"ScaledToZeroHorizontally", [](Layer*, Button* b) { b->setScaleX(0); }},
        UnreachableCase{"Invisible", [](Layer*, Button* b) { b->setVisible(false); }},
        UnreachableCase{"ParentInvisible", [](Layer* l, Button*) { l->setVisible(false); }},
        UnreachableCase{"NoPictureAtAll",
                        [](Layer*, Button* b) { b->setTexture(std::shared_ptr<Texture>()); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A lost picture must not leave a game with nothing to press: the stand-in takes its place.
TEST_F(ButtonTest, AButtonWhosePictureIsMissingShowsTheStandInAndCanStillBePressed) {
  button->loadTexture("no-such-picture.png");
  EXPECT_EQ(button->getContentSize(), Size(kStandInSide, kStandInSide));
  EXPECT_EQ(button->pictureName(), "no-such-picture.png");
  h.tap(layer, {300 + kStandInSide / 2, 200});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
}

TEST_F(ButtonTest, DisablingDuringAPressEndsItSilently) {
  h.touchDown(layer, {300, 200});
  // The press is dropped at once and without a Canceled, so the release that follows finds nothing
  // to end.
  button->setTouchEnabled(false);
  h.touchUp(layer, {300, 200});
  EXPECT_THAT(events, ElementsAre(Type::Began));
  EXPECT_FALSE(button->isPressed());

  button->setTouchEnabled(true);
  h.tap(layer, {300, 200});
  // The first Began is left over from the press that was dropped.
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Began, Type::Ended));
}

TEST_F(ButtonTest, HitTestUsesTheParentsSpace) {
  layer->setScale(0.5f);  // about the design centre (512, 384)
  // The scale brings (300, 200) to (406, 292): 512 - 212 / 2 and 384 - 184 / 2. That lies outside
  // the box [250, 350] × [170, 230], so a button that did not convert the point to its parent's
  // space would miss it.
  const Vec2 world = layer->convertToWorldSpace({300, 200});
  EXPECT_NE(world, Vec2(300, 200));
  // With no node given, the point is taken as a world point.
  h.tap(nullptr, world);
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
}

TEST_F(ButtonTest, PressZoomScalesWhileHeldInsideAndRestores) {
  button->setScale(2.0f);
  button->setPressedActionEnabled(true);
  button->setZoomScale(0.1f);
  h.touchDown(layer, {300, 200});
  // The zoom is a share of the button's own scale: 2.0 * (1 + 0.1) = 2.2, not 2.1.
  EXPECT_FLOAT_EQ(button->getScaleX(), 2.2f);
  EXPECT_FLOAT_EQ(button->getScaleY(), 2.2f);
  h.touchMove(layer, {900, 700});
  EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f);
  h.touchMove(layer, {300, 200});
  EXPECT_FLOAT_EQ(button->getScaleX(), 2.2f);
  h.touchUp(layer, {300, 200});
  EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f);
  // The scale changes at once, with no frame stepped and no action left running that could alter
  // it later.
  EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

// The zoom needs both settings: the first press has the action off, the second has it on with a
// zoom of zero.
TEST_F(ButtonTest, NoZoomWithoutThePressedActionOrWithZoomZero) {
  h.touchDown(layer, {300, 200});
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  h.touchUp(layer, {300, 200});

  button->setPressedActionEnabled(true);
  button->setZoomScale(0);
  h.touchDown(layer, {300, 200});
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  h.touchUp(layer, {300, 200});
}

TEST_F(ButtonTest, CallBackMayRemoveItsOwnButton) {
  // Replaces the fixture's callback; if both were called, each event would be recorded twice.
  button->addTouchEventListener([this](Button* b, Type t) {
    events.push_back(t);
    // The button is still in the middle of delivering Ended here, so it must stay alive until the
    // callback returns.
    if (t == Type::Ended) b->removeFromParent();
  });
  h.tap(layer, {300, 200});
  h.step(2);  // the removed button is freed at the end of the frame
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  h.tap(layer, {300, 200});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
}

TEST_F(ButtonTest, ListensAgainAfterBeingRemovedAndAddedBack) {
  button->removeFromParent();  // cleanup drops its listener
  // Added back before any frame passes, as a removed button is freed at the end of the frame. The
  // game's callback survives the removal: events arrive without it being set again.
  layer->addChild(button);
  h.tap(layer, {300, 200});
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
}

TEST_F(ButtonTest, DoesNotSwallowTheTouchFromTheLayerBelow) {
  int layerBegan = 0;
  auto listener = TouchListener::create();
  listener->onTouchBegan = [&](Touch*) {
    ++layerBegan;
    // Returning true claims the touch for the layer, and the button must still get its own events.
    return true;
  };
  h.director().eventDispatcher().addListener(listener, layer);
  h.tap(layer, {300, 200});
  EXPECT_EQ(layerBegan, 1);
  EXPECT_THAT(events, ElementsAre(Type::Began, Type::Ended));
}

}  // namespace
