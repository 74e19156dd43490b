/*
 * Slides an inner node behind a fixed window, by finger or by a timed scroll. Both routes move
 * only the inner node and pass their targets through clamped(), so the content stays within its
 * range. An accepted touch stops a timed scroll before it records its starting point. Buttons
 * inside read the tracking state kept here to tell a tap from a drag.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/EventListeners.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {
const std::string kAutoScrollKey = "engine.ScrollView.autoScroll";
// Sums of float frame steps fall a hair short of the duration they add up to.
constexpr double kTimeSlack = 1e-6;
}  // namespace

ScrollView::ScrollView() : listener_(TouchListener::create()) {
  setAnchorPoint({0, 0});
  inner_ = make<Node>();
  inner_->setAnchorPoint({0, 0});
  // The qualified call puts the container on the view itself; this class's own addChild would hand
  // inner_ to inner_.
  Node::addChild(inner_);

  listener_->setSwallowTouches(false);
  listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(*t); };
  listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(*t); };
  listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(*t); };
  listener_->onTouchCancelled = [this](Touch* t) { onTouchEnded(*t); };
}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create(Size viewSize) {
  auto* view = make<ScrollView>();
  view->setViewSize(viewSize);
  view->setContentSize(viewSize);
  return view;
}

// --- Geometry -----------------------------------------------------------------------------------

void ScrollView::setViewSize(Size size) {
  // The override in this class resizes the content, so the window's size has to go through Node.
  Node::setContentSize(size);
  inner_->setPosition(clamped(inner_->getPosition()));
}

void ScrollView::setContentSize(Size size) {
  inner_->setContentSize(size);
  inner_->setPosition(clamped(inner_->getPosition()));
}

Size ScrollView::getInnerContainerSize() const {
  return inner_->getContentSize();
}

// Both lower bounds are capped at 0, which keeps std::clamp's low limit from passing its high one
// when the content is smaller than the view. With a view 1024 wide and content 2200 wide, x stays
// in [-1176, 0]: -1300 becomes -1176 and 40 becomes 0.
Vec2 ScrollView::clamped(Vec2 position) const {
  const Size view = getContentSize();
  const Size content = inner_->getContentSize();
  const float minX = std::min(0.0f, view.width - content.width);
  const float minY = std::min(0.0f, view.height - content.height);
  return {std::clamp(position.x, minX, 0.0f), std::clamp(position.y, minY, 0.0f)};
}

Vec2 ScrollView::getInnerContainerPosition() const {
  return inner_->getPosition();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
  stopAutoScroll();
  inner_->setPosition(clamped(position));
}

bool ScrollView::containsWorldPoint(Vec2 world) const {
  const Vec2 local = convertToNodeSpace(world);
  const Size view = getContentSize();
  return Rect(0, 0, view.width, view.height).containsPoint(local);
}

// --- Scrolling by code --------------------------------------------------------------------------

void ScrollView::scrollToLeft(float seconds) {
  scrollTo(0.0f, seconds);
}

void ScrollView::scrollToRight(float seconds) {
  scrollTo(getContentSize().width - inner_->getContentSize().width, seconds);
}

void ScrollView::scrollTo(float x, float seconds) {
  stopAutoScroll();
  // Clamping first spreads the time over the distance the content can really cover.
  const float target = clamped({x, inner_->getPositionY()}).x;
  if (!(seconds > 0)) {
    inner_->setPositionX(target);
    return;
  }
  autoScrolling_ = true;
  autoFromX_ = inner_->getPositionX();
  autoToX_ = target;
  autoElapsed_ = 0;
  autoDuration_ = seconds;
  schedule([this](float dt) { stepAutoScroll(dt); }, 0.0f, kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
  autoElapsed_ += dt;
  if (autoElapsed_ + kTimeSlack >= autoDuration_) {
    // The end value is set outright, so rounding leaves no remainder. On the way, a scroll from 0
    // to -1176 over 2 seconds stands at -294 after 0.5.
    inner_->setPositionX(autoToX_);
    stopAutoScroll();
    return;
  }
  const auto f = static_cast<float>(autoElapsed_ / autoDuration_);
  inner_->setPositionX(autoFromX_ + (autoToX_ - autoFromX_) * f);
}

void ScrollView::stopAutoScroll() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  unschedule(kAutoScrollKey);
}

// --- Children -----------------------------------------------------------------------------------

void ScrollView::addChild(Node* child) {
  inner_->addChild(child);
}
void ScrollView::addChild(Node* child, int localZ) {
  inner_->addChild(child, localZ);
}
void ScrollView::addChild(Node* child, int localZ, int tag) {
  inner_->addChild(child, localZ, tag);
}

// --- Touches ------------------------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  listener_->setEnabled(enabled);
  if (!enabled) tracking_ = scrolling_ = false;
}

void ScrollView::registerListener() {
  if (listenerRegistered_) return;
  Director::instance().eventDispatcher().addListener(listener_, this);
  listenerRegistered_ = true;
}

void ScrollView::onEnter() {
  registerListener();
  Node::onEnter();
}

void ScrollView::cleanup() {
  // Node::cleanup drops this node's listeners and timers; a view added again registers afresh.
  Node::cleanup();
  listenerRegistered_ = false;
  // The timer is gone, so the flag must fall with it, or isAutoScrolling() would stay true with
  // nothing moving.
  autoScrolling_ = false;
  tracking_ = scrolling_ = false;
}

// Travel counts in both directions although touches scroll only x: 6 across and 8 up is exactly 10
// and still a tap, while 12 straight up is a scroll.
bool ScrollView::travelledTooFar(const Touch& touch) const {
  const Vec2 travel = convertToNodeSpace(touch.getLocation()) - touchStartLocal_;
  return travel.length() > kTapCancelDistance;
}

// scrolling_ remembers a limit passed earlier, even if the finger comes back; the direct measure
// covers a move this view has not heard yet.
bool ScrollView::isScrollingTouch(const Touch& touch) const {
  return tracking_ && (scrolling_ || travelledTooFar(touch));
}

bool ScrollView::onTouchBegan(Touch& touch) {
  tracking_ = scrolling_ = false;
  if (!touchEnabled_ || !containsWorldPoint(touch.getLocation())) return false;
  for (const Node* n = this; n != nullptr; n = n->getParent())
    if (!n->isVisible()) return false;
  stopAutoScroll();
  tracking_ = true;
  touchStartLocal_ = convertToNodeSpace(touch.getLocation());
  innerAtTouchStart_ = inner_->getPosition();
  return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
  if (!tracking_) return;
  if (travelledTooFar(touch)) scrolling_ = true;
  const float travelX = convertToNodeSpace(touch.getLocation()).x - touchStartLocal_.x;
  // Measured from the start of the touch, not from the last move: starting at -100, a finger 150
  // to the right holds the content at 0, and coming back to 80 puts it at -20.
  inner_->setPosition(clamped({innerAtTouchStart_.x + travelX, inner_->getPositionY()}));
}

void ScrollView::onTouchEnded(Touch& touch) {
  if (!tracking_) return;
  // The release point may differ from the last move, so it is applied while tracking_ is still
  // set.
  onTouchMoved(touch);
  tracking_ = scrolling_ = false;
}

}  // namespace engine
