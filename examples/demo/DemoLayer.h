#pragma once

#include <memory>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
class RenderTexture;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

namespace demo {

// The desktop's stand-in screen until the game is linked: a background picture, a title and a
// status label, a particle system, a patch of dirt (a render texture) that the finger erases with
// a brush stamp, and a scrolling strip of buttons. It uses the pack's pictures when they are
// there and pictures of its own when they are not.
//
// Layout in the layer's design units (1024 × 768, scaled by the display fit like a game screen):
//   title label (tag 1) at (512, 715); status label (tag 2) at (512, 655);
//   dirt panel (tag 3), 480 × 260, centred at (512, 400);
//   scroll view (tag 4) across the visible width, (1024 + 2 diffX) × 150 at (−diffX, 30), content
//   2200 × 150, ten buttons (tags 1 … 10) centred at (110 + 210 i, 75) of the content.
class DemoLayer : public engine::Layer {
 public:
  static constexpr int kTitleTag = 1, kStatusTag = 2, kDirtTag = 3, kScrollTag = 4;
  static constexpr int kButtons = 10;

  static engine::Scene* createScene(engine::Vec2 fitScale, float diffX);
  const char* className() const override { return "DemoLayer"; }

  void build(engine::Vec2 fitScale, float diffX);

 private:
  void addBackground(float diffX);
  void addLabels();
  void addDirt();
  void addButtons(float diffX);
  void listen();
  void eraseAlong(engine::Vec2 fromWorld, engine::Vec2 toWorld);
  void stampAt(engine::Vec2 world);
  void resetDirt();

  engine::Label* status_ = nullptr;
  engine::RenderTexture* dirt_ = nullptr;
  engine::ScrollView* strip_ = nullptr;
  std::shared_ptr<engine::Sprite> stamp_;  // drawn into the dirt, never part of the tree
  bool erasing_ = false;
};

}  // namespace demo
