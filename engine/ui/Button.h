#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class ScrollView;
class Texture;
class TouchListener;
struct Touch;

// A touchable picture with a touch-event call-back.
//
// The button draws its picture itself (no child node), so its own opacity, tint and flips apply
// to it. The content size is the picture's pixel size; the anchor is the centre. A missing or
// broken picture is logged once by the texture cache and the button shows the stand-in picture
// (StandInPicture.h) at its size, so it can still be seen and pressed.
//
// Hit test: the touch, in the parent's coordinates, lies in the button's bounding box (edges
// included); a button scaled to 0 in either direction, an invisible one (or one under an
// invisible parent) and one given no picture at all (zero size) are never hit. Inside a
// ScrollView the touch must also lie inside the view rectangle, and the view's touches must be
// enabled.
//
// Events: Began when a press starts on the button; Moved for each move of that press; Ended
// when it is released inside the button; Canceled when it is released outside, when the press
// turns into a scroll of an enclosing ScrollView (its travel beyond
// ScrollView::kTapCancelDistance; the button stops following the touch then), or when the
// running scene takes the touch away.
//
// Claim rules: the button's listener does not swallow. The button, drawn above the view that
// holds it, sees the press first and claims it; the view below still gets the press and scrolls.
// The button learns that the press became a scroll by asking the nearest enclosing ScrollView
// (ScrollView::isScrollingTouch), which judges from the touch itself, so the order in which
// the two hear a move does not matter.
//
// Press zoom: with setPressedActionEnabled(true) the button is scaled by (1 + zoomScale) while a
// press on it is held inside it, and gets its scale from the start of the press back when the
// finger leaves it or lets go. The zoom sets the scale directly and runs no action, so
// getNumberOfRunningActions() reports only the actions the game runs.
class Button : public Node {
 public:
  enum class TouchEventType { Began, Moved, Ended, Canceled };
  using TouchEventListener = std::function<void(Button*, TouchEventType)>;

  Button();
  ~Button() override;
  static Button* create(const std::string& picture);
  const char* className() const override { return "Button"; }

  // Changes the picture; the content size follows it.
  void loadTexture(const std::string& picture);
  // Shows a picture that did not come from a file (a generated one); its name is the picture name.
  void setTexture(std::shared_ptr<Texture> texture);
  const std::string& getPictureFile() const { return picture_; }

  void setPressedActionEnabled(bool enabled);
  bool isPressedActionEnabled() const { return zoomEnabled_; }
  void setZoomScale(float scale);
  float getZoomScale() const { return zoomScale_; }

  // A disabled button hears nothing; disabling it during a press ends that press silently.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }

  // Replaces any earlier listener.
  void addTouchEventListener(TouchEventListener listener);

  bool isPressed() const { return pressed_; }
  // Whether a world point hits the button (see the class comment).
  bool hitTest(Vec2 world) const;

  void draw(Canvas& canvas, const AffineTransform& world) override;
  const std::string& pictureName() const override { return picture_; }
  void onEnter() override;
  void cleanup() override;

 private:
  bool onTouchBegan(Touch& touch);
  void onTouchMoved(Touch& touch);
  void onTouchEnded(Touch& touch);
  void onTouchCancelled(Touch& touch);
  void registerListener();
  ScrollView* enclosingScrollView() const;
  void setZoomed(bool zoomed);
  void endPress(TouchEventType type);
  void notify(TouchEventType type);

  std::string picture_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<TouchListener> listener_;
  bool listenerRegistered_ = false;
  bool touchEnabled_ = true;
  TouchEventListener onEvent_;

  bool zoomEnabled_ = false;
  float zoomScale_ = 0.1f;
  bool pressed_ = false;
  bool zoomed_ = false;
  float scaleXBeforeZoom_ = 1.0f, scaleYBeforeZoom_ = 1.0f;
};

}  // namespace engine
