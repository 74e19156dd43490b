/*
 * Turns touches on a picture into press events with an optional zoom. The touch handlers start a
 * press by setting pressed_, follow it by asking hitTest and the enclosing ScrollView, and finish
 * it through endPress, which clears the state before it reports. Press scaling goes through
 * setZoomed alone, so the saved scale always belongs to the zoom being shown. onEnter registers
 * the listener, and cleanup resets the state so that the button can be added again.
 */
#include "engine/ui/Button.h"

#include "engine/core/Director.h"
#include "engine/core/EventListeners.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/render/StandInPicture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ScrollView.h"

namespace engine {

Button::Button() : listener_(TouchListener::create()) {
  setAnchorPoint({0.5f, 0.5f});
  listener_->setSwallowTouches(false);
  listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(*t); };
  listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(*t); };
  listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(*t); };
  listener_->onTouchCancelled = [this](Touch* t) { onTouchCancelled(*t); };
}

Button::~Button() = default;

Button* Button::create(const std::string& picture) {
  auto* button = make<Button>();
  button->loadTexture(picture);
  return button;
}

void Button::loadTexture(const std::string& picture) {
  // A missing picture (logged once by the cache) must not leave a button that cannot be seen or
  // pressed: it shows the stand-in at its size.
  std::shared_ptr<Texture> texture = TextureCache::instance().get(picture);
  setTexture(texture ? std::move(texture) : standInPicture());
  // setTexture writes the texture's own name into picture_, so the requested name must be stored
  // after it.
  picture_ = picture;  // kept even when missing, so a dump names what was asked for
}

void Button::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  picture_ = texture_ ? texture_->name() : std::string();
  if (texture_) {
    setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
  } else {
    // With a zero size hitTest refuses the button, so one without a picture cannot be pressed.
    setContentSize({0, 0});
  }
}

void Button::draw(Canvas& canvas, const AffineTransform& world) {
  if (!texture_) return;
  canvas.drawTexture(TextureDraw::ofNode(*this, *texture_), world);
}

// --- Press zoom ---------------------------------------------------------------------------------

void Button::setPressedActionEnabled(bool enabled) {
  if (!enabled) setZoomed(false);
  zoomEnabled_ = enabled;
}

// The value is added to 1, so 0.1 enlarges to 1.1 times and 0 turns the zoom off. A zoom already
// showing keeps its size until the next one starts.
void Button::setZoomScale(float scale) {
  zoomScale_ = scale;
}

void Button::setZoomed(bool zoomed) {
  if (zoomed == zoomed_) return;
  if (zoomed) {
    // zoomed_ stays false here, so the later call that ends the zoom returns early and does not
    // write back a scale that was never saved.
    if (!zoomEnabled_ || zoomScale_ == 0.0f) return;
    // The axes are saved apart because they may differ: scales 2 and 1 with a zoom of 0.1 show as
    // 2.2 and 1.1, then return to 2 and 1.
    scaleXBeforeZoom_ = getScaleX();
    scaleYBeforeZoom_ = getScaleY();
    setScale(scaleXBeforeZoom_ * (1.0f + zoomScale_), scaleYBeforeZoom_ * (1.0f + zoomScale_));
  } else {
    setScale(scaleXBeforeZoom_, scaleYBeforeZoom_);
  }
  zoomed_ = zoomed;
}

// --- Touches ------------------------------------------------------------------------------------

void Button::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  listener_->setEnabled(enabled);
  if (!enabled && pressed_) {
    setZoomed(false);
    pressed_ = false;
  }
}

void Button::addTouchEventListener(TouchEventListener listener) {
  onEvent_ = std::move(listener);
}

void Button::registerListener() {
  if (listenerRegistered_) return;
  Director::instance().eventDispatcher().addListener(listener_, this);
  listenerRegistered_ = true;
}

void Button::onEnter() {
  registerListener();
  Node::onEnter();
}

void Button::cleanup() {
  // Node::cleanup drops this node's listeners; a button added again registers afresh.
  Node::cleanup();
  listenerRegistered_ = false;
  if (pressed_) {
    setZoomed(false);
    pressed_ = false;
  }
}

ScrollView* Button::enclosingScrollView() const {
  for (Node* n = getParent(); n != nullptr; n = n->getParent())
    if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
  return nullptr;
}

bool Button::hitTest(Vec2 world) const {
  if (getScaleX() == 0.0f || getScaleY() == 0.0f) return false;
  const Size size = getContentSize();
  if (size.width <= 0.0f || size.height <= 0.0f) return false;
  for (const Node* n = this; n != nullptr; n = n->getParent())
    if (!n->isVisible()) return false;
  // Each enclosing view must agree, not just the nearest: a point outside an outer view misses
  // even if the inner one contains it.
  for (Node* n = getParent(); n != nullptr; n = n->getParent()) {
    if (const auto* view = dynamic_cast<const ScrollView*>(n)) {
      if (!view->isTouchEnabled() || !view->containsWorldPoint(world)) return false;
    }
  }
  const Vec2 inParent = getParent() != nullptr ? getParent()->convertToNodeSpace(world) : world;
  return getBoundingBox().containsPoint(inParent);
}

void Button::notify(TouchEventType type) {
  if (onEvent_) {
    // Copy: the call-back may replace the listener or remove this button.
    TouchEventListener callback = onEvent_;
    callback(this, type);
  }
}

// State and scale are put back before the report, so the call-back sees isPressed() false and can
// start its own scale action from the resting size. notify comes last because the call-back may
// remove the button.
void Button::endPress(TouchEventType type) {
  pressed_ = false;
  setZoomed(false);
  notify(type);
}

bool Button::onTouchBegan(Touch& touch) {
  pressed_ = false;
  if (!touchEnabled_ || !hitTest(touch.getLocation())) return false;
  pressed_ = true;
  setZoomed(true);
  notify(TouchEventType::Began);
  return true;
}

void Button::onTouchMoved(Touch& touch) {
  if (!pressed_) return;
  if (const ScrollView* view = enclosingScrollView(); view && view->isScrollingTouch(touch)) {
    endPress(TouchEventType::Canceled);
    return;
  }
  // hitTest reads the bounding box, which the zoom enlarges: judge with the scale of the press.
  setZoomed(false);
  // A button 180 wide with a zoom of 0.08 reaches 97.2 instead of 90 from its centre; a finger 95
  // away must count as outside, or the zoom would keep itself on.
  setZoomed(hitTest(touch.getLocation()));
  notify(TouchEventType::Moved);
}

void Button::onTouchEnded(Touch& touch) {
  if (!pressed_) return;
  const ScrollView* view = enclosingScrollView();
  const bool scrolled = view != nullptr && view->isScrollingTouch(touch);
  setZoomed(false);
  const bool inside = !scrolled && hitTest(touch.getLocation());
  endPress(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Button::onTouchCancelled(Touch& /*touch*/) {
  if (pressed_) endPress(TouchEventType::Canceled);
}

}  // namespace engine
