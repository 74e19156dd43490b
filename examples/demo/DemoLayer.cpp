/*
 * Builds a small playable screen from the engine's parts: a panel of dirt that a finger rubs away,
 * a sliding strip of buttons and a status line. build() lays the parts out in 1024 by 768 units
 * and scales the whole layer at the end. Touches on the panel draw one reused stamp sprite into
 * the dirt's render texture, while taps arrive through the buttons' own call-backs. The handlers
 * also keep the demo's shared counters and flags up to date.
 */
#include "examples/demo/DemoLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EventListeners.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "examples/demo/DemoPictures.h"
#include "examples/demo/DemoState.h"

namespace demo {

namespace {

using engine::Vec2;

constexpr engine::Color4F kDirtColour{0.42f, 0.30f, 0.17f, 1.0f};
constexpr float kStampSpacing = 6.0f;  // design units between stamps along a stroke
const char* const kFont = "DroidSans-Bold.ttf";

// The pack's picture when it has one, else the demo's own stand-in (said once in the log).
template <class MakeStandIn>
std::shared_ptr<engine::Texture> picture(const std::string& file, MakeStandIn makeStandIn) {
  if (auto texture = pictureOrNull(file)) return texture;
  engine::log("demo: " + file + " is not in the pack, drawing a stand-in");
  return makeStandIn();
}

}  // namespace

engine::Scene* DemoLayer::createScene(Vec2 fitScale, float diffX) {
  engine::Scene* scene = engine::Scene::create();
  auto* layer = engine::make<DemoLayer>();
  layer->build(fitScale, diffX);
  scene->addChild(layer);
  return scene;
}

// The labels and the panel must exist before input arrives, because the handlers use status_ and
// dirt_ unchecked. The fit scale covers the whole layer, so the parts keep design units: with an x
// scale of 0.75, diffX is about 170.7 and a width of 1365.3 shrinks to 1024.
void DemoLayer::build(Vec2 fitScale, float diffX) {
  addBackground(diffX);
  addLabels();
  addDirt();
  addButtons(diffX);
  listen();
  setScale(fitScale.x, fitScale.y);
}

void DemoLayer::addBackground(float diffX) {
  auto* background = engine::Sprite::create();
  background->setTexture(picture("loadingbg.jpg", [] {
    return makeGradientPicture("demo-background", 1024, 768, {70, 140, 220, 255},
                               {190, 230, 255, 255});
  }));
  background->setPosition(512, 384);
  const float width = background->getContentSize().width;
  if (width > 0) background->setScaleX((1024.0f + 2.0f * diffX) / width);
  const float height = background->getContentSize().height;
  if (height > 0) background->setScaleY(768.0f / height);
  addChild(background, -10);

  auto* stars = engine::ParticleSystem::create("BgStar.plist");
  stars->setPosition(512, 560);
  addChild(stars, -5);
}

void DemoLayer::addLabels() {
  auto* title = engine::Label::createWithTTF("Tidyburg engine demo", kFont, 44);
  title->enableOutline({40, 40, 90, 255}, 3);
  title->setPosition(512, 715);
  addChild(title, 5, kTitleTag);

  status_ =
      engine::Label::createWithTTF("Rub the dirt away, tap a button, drag the strip", kFont, 24);
  status_->setTextColor({255, 255, 200, 255});
  status_->enableShadow({0, 0, 0, 160}, {2, -2}, 2);
  status_->setPosition(512, 655);
  addChild(status_, 5, kStatusTag);
}

void DemoLayer::addDirt() {
  constexpr int kWidth = 480, kHeight = 260;
  auto* clean = engine::Sprite::create();
  clean->setTexture(picture("LevelBg.jpg", [] {
    return makeGradientPicture("demo-clean", kWidth, kHeight, {255, 255, 255, 255},
                               {150, 220, 160, 255});
  }));
  // Only a piece of the panel's size is used, so a larger pack picture does not show around the
  // dirt that lies over it.
  clean->setTextureRect({0, 0, kWidth, kHeight});
  clean->setPosition(512, 400);
  addChild(clean, 0);

  dirt_ = engine::RenderTexture::create(kWidth, kHeight);
  dirt_->setPosition(512, 400);
  addChild(dirt_, 1, kDirtTag);
  resetDirt();

  auto* brush = engine::Sprite::create();
  brush->setTexture(picture("BurnSprite.png", [] { return makeBrushPicture("demo-brush", 48); }));
  brush->setBlendMode(engine::BlendMode::Erase);
  // The brush is never added to a parent, so stamp_ shares ownership to keep it alive for later
  // strokes.
  stamp_ = std::static_pointer_cast<engine::Sprite>(brush->shared_from_this());
}

void DemoLayer::resetDirt() {
  dirt_->clear(kDirtColour);
  demoStamps = 0;
}

void DemoLayer::addButtons(float diffX) {
  // Across the whole visible width, as the city map does it.
  strip_ = engine::ScrollView::create({1024.0f + 2.0f * diffX, 150});
  strip_->setPosition(-diffX, 30);
  // This sets the size of the content, not of the window. With diffX 0 the window is 1024 wide and
  // the content can slide 1176 units to the left.
  strip_->setContentSize({2200, 150});
  addChild(strip_, 10, kScrollTag);

  const engine::Color4B colours[] = {{230, 80, 80, 255},
                                     {240, 170, 40, 255},
                                     {90, 190, 90, 255},
                                     {60, 150, 230, 255},
                                     {170, 90, 220, 255}};
  for (int i = 0; i < kButtons; ++i) {
    auto* button = engine::make<engine::Button>();
    if (auto texture = pictureOrNull("HomeBtn.png")) {
      button->setTexture(std::move(texture));
    } else {
      const auto& c = colours[static_cast<std::size_t>(i) % std::size(colours)];
      button->setTexture(makeButtonPicture("demo-button-" + std::to_string(i + 1), 180, 110, c));
    }
    button->setPosition(110.0f + 210.0f * static_cast<float>(i), 75.0f);
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.08f);
    button->addTouchEventListener([this, i](engine::Button* b, engine::Button::TouchEventType t) {
      // A press that turns into a drag of the strip finishes with Canceled, so it does not count
      // as a tap.
      if (t != engine::Button::TouchEventType::Ended) return;
      ++demoTaps;
      demoLastButton = i + 1;
      status_->setString("Button " + std::to_string(i + 1) +
                         " tapped (taps: " + std::to_string(demoTaps) + ")");
      engine::audio().playEffect("Other button.mp3", false, 1.0f, 0.0f, 1.0f);
      // A second quick tap must not leave two sequences working on the same scale. The button has
      // already dropped its press zoom when Ended arrives, and the last step brings the scale to
      // 1.
      b->stopAllActions();
      b->runAction(engine::Sequence::create(
          {engine::ScaleTo::create(0.1f, 1.15f), engine::ScaleTo::create(0.1f, 1.0f)}));
    });
    strip_->addChild(button, 0, i + 1);
  }
}

void DemoLayer::listen() {
  auto touches = engine::TouchListener::create();
  touches->onTouchBegan = [this](engine::Touch* t) {
    const Vec2 local = dirt_->convertToNodeSpace(t->getLocation());
    const engine::Size size = dirt_->getContentSize();
    erasing_ = engine::Rect(0, 0, size.width, size.height).containsPoint(local);
    demoErasing = erasing_;
    if (erasing_) stampAt(t->getLocation());
    return erasing_;
  };
  touches->onTouchMoved = [this](engine::Touch* t) {
    if (erasing_) eraseAlong(t->getPreviousLocation(), t->getLocation());
  };
  touches->onTouchEnded = [this](engine::Touch* t) {
    // The last stretch up to the release point is erased before the flag falls. If the finger has
    // not moved, this still adds one stamp.
    if (erasing_) eraseAlong(t->getPreviousLocation(), t->getLocation());
    erasing_ = demoErasing = false;
  };
  touches->onTouchCancelled = [this](engine::Touch*) { erasing_ = demoErasing = false; };
  engine::Director::instance().eventDispatcher().addListener(touches, this);

  auto keys = engine::KeyListener::create();
  keys->onKeyReleased = [this](engine::KeyCode key) {
    if (key != engine::KeyCode::Back) return;
    resetDirt();
    status_->setString("The dirt is back");
    engine::log("demo: back key, dirt restored");
  };
  engine::Director::instance().eventDispatcher().addListener(keys, this);
}

void DemoLayer::eraseAlong(Vec2 fromWorld, Vec2 toWorld) {
  const Vec2 from = dirt_->convertToNodeSpace(fromWorld);
  const Vec2 to = dirt_->convertToNodeSpace(toWorld);
  // A stretch of 20 units gives ceil(20 / 6) = 4 steps, so the stamps fall 5 apart. The minimum of
  // 1 lets a stretch of zero length still leave a stamp.
  const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / kStampSpacing)));
  dirt_->begin();
  // Counting starts at 1 because the start point was already stamped by the previous stretch or by
  // stampAt; at the last step f is 1, so the end point gets its stamp.
  for (int i = 1; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    stamp_->setPosition(from + (to - from) * f);
    dirt_->drawNode(stamp_.get());
    ++demoStamps;
  }
  dirt_->end();
}

void DemoLayer::stampAt(Vec2 world) {
  // The render texture covers [0, w] × [0, h] at one pixel per unit, and the stamp has no
  // parent, so its position is the pixel it lands on: the point in the panel's own space.
  stamp_->setPosition(dirt_->convertToNodeSpace(world));
  dirt_->begin();
  dirt_->drawNode(stamp_.get());
  dirt_->end();
  // Counted as in eraseAlong, so the total since the last resetDirt includes the first stamp of
  // each press.
  ++demoStamps;
}

}  // namespace demo
