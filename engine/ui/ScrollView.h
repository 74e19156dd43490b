#pragma once

#include <memory>

#include "engine/core/Node.h"

namespace engine {

class TouchListener;
struct Touch;

// A horizontally scrolling window onto a wider content node (the inner container).
//
// Geometry: the view is this node's own content size (anchor (0, 0) by default, so its position
// is its lower-left corner); the content is the inner container's size. The inner container sits
// at x in [viewWidth − contentWidth, 0] ("right end" … "left end"); when the content is narrower
// than the view the range collapses to 0. The y position is kept in the same way, which for
// content as tall as the view means 0. There is no bounce, no inertia and no scroll bar.
//
// Children: addChild() on a ScrollView puts the child into the inner container (it hides
// Node::addChild; through a Node* the call reaches Node::addChild and the child would sit on the
// view itself, above the content). addContent() says the same thing explicitly.
//
// Touches: the view's listener does not swallow. A touch that begins inside the view rectangle
// is tracked; every move places the content at its position when the touch began plus the
// finger's horizontal travel (in the view's own units), clamped. A touch whose travel from its
// start exceeds kTapCancelDistance becomes a scroll: Buttons inside the view cancel their tap
// (they ask isScrollingTouch()). A touch that begins stops a running scrollToLeft/Right.
//
// With touches disabled the view neither scrolls under the finger nor lets the Buttons inside
// it be pressed: a map whose view has been switched off stays still. Drawing is not clipped to
// the view rectangle (the canvas draws one flat list); content outside the view stays visible
// where nothing covers it.
class ScrollView : public Node {
 public:
  // Travel of the finger, in the view's units, beyond which a touch is a scroll and no longer a
  // tap on a button inside the view.
  static constexpr float kTapCancelDistance = 10.0f;

  ScrollView();
  ~ScrollView() override;
  static ScrollView* create(Size viewSize);
  const char* className() const override { return "ScrollView"; }

  void setViewSize(Size size);
  Size getViewSize() const { return getContentSize(); }
  // The size of the scrolling content (the inner container), not of the view.
  void setContentSize(Size size) override;
  Size getInnerContainerSize() const;

  Node* getInnerContainer() const { return inner_; }
  Vec2 getInnerContainerPosition() const;
  void setInnerContainerPosition(Vec2 position);  // clamped; stops a running scroll

  // Content to the left end (inner x = 0) or the right end (inner x = viewWidth − contentWidth),
  // linearly over `seconds` of game time, starting with the next frame; 0 moves at once.
  void scrollToLeft(float seconds);
  void scrollToRight(float seconds);
  bool isAutoScrolling() const { return autoScrolling_; }

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }

  // Children go into the inner container.
  void addChild(Node* child);
  void addChild(Node* child, int localZ);
  void addChild(Node* child, int localZ, int tag);
  void addContent(Node* child) { addChild(child); }

  // True while `touch` is tracked by this view and has travelled beyond kTapCancelDistance since
  // it began (once true, it stays true for the rest of the touch).
  bool isScrollingTouch(const Touch& touch) const;
  // Whether a world point lies inside the view rectangle.
  bool containsWorldPoint(Vec2 world) const;

  void onEnter() override;
  void cleanup() override;

 private:
  void scrollTo(float x, float seconds);
  void stepAutoScroll(float dt);
  void stopAutoScroll();
  Vec2 clamped(Vec2 position) const;
  void registerListener();
  bool travelledTooFar(const Touch& touch) const;

  bool onTouchBegan(Touch& touch);
  void onTouchMoved(Touch& touch);
  void onTouchEnded(Touch& touch);

  Node* inner_ = nullptr;
  std::shared_ptr<TouchListener> listener_;
  bool listenerRegistered_ = false;
  bool touchEnabled_ = true;

  bool tracking_ = false;
  bool scrolling_ = false;
  Vec2 touchStartLocal_;
  Vec2 innerAtTouchStart_;

  bool autoScrolling_ = false;
  float autoFromX_ = 0, autoToX_ = 0;
  double autoElapsed_ = 0, autoDuration_ = 0;
};

}  // namespace engine
