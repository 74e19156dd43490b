#pragma once

#include <array>
#include <memory>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "engine/core/Touch.h"
#include "engine/ui/Button.h"

namespace engine {
class Node;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

// The city map: a long, horizontally scrolling city with one tappable place per level. Cleaned
// places show their clean picture; places 6 and 17 hold two levels each and lead to the sub-level
// screen, every other place opens its room. The first map of a process glides from the right end
// of the city to the left end; later maps reopen where the player last chose a place.
class LevelScreenScroll2 : public engine::Layer {
 public:
  // Width of the scrolling city and the lowest scroll position a remembered one is clamped to.
  static constexpr float kContentWidth = 13448.0f;
  static constexpr int kLowestLevelX = -12409;
  static constexpr int kTileCount = 12;
  static constexpr float kTileStep = 1126.0f;
  static constexpr int kDecorationCount = 21;
  // Seconds between two calls of createClouds().
  static constexpr float kCloudInterval = 10.0f;

  static engine::Scene* createScene();

  const char* className() const override { return "LevelScreenScroll2"; }

  bool init();

  // The place buttons' touch-event callback: only a completed tap chooses a place.
  void SelectItem(engine::Button* sender, engine::Button::TouchEventType type);
  // Starts the sky on the first call; every later call sends one more cloud across the city.
  void createClouds();

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void keybackOn();
  void onKeyReleased(engine::KeyCode key);

  // --- read access for dumps and tests --------------------------------------------------------
  engine::Node* homeButton() const { return home_; }
  engine::ScrollView* scrollView() const { return scroll_; }
  // The scrolling content (the scroll view's inner container).
  engine::Node* content() const { return content_; }
  // Button of a level, nullptr for levels 5 and 18 (they have no place of their own) and for
  // numbers outside 1 ... 28.
  engine::Button* placeButton(int level) const;
  engine::Node* backgroundTile(int index) const;
  engine::Node* decoration(int index) const;
  engine::TouchListener* touchListener() const { return touchListener_; }
  engine::KeyListener* keyListener() const { return keyListener_; }
  engine::Vec2 lastTouchInContent() const { return touchInContent_; }
  engine::Vec2 lastTouchInLayer() const { return touchInLayer_; }

 private:
  void addHomeButton();
  void addScrollView();
  void addBackground();
  // The city's places and decorations, in the order they are drawn (LevelScreenScroll2Places.cpp).
  void addCity();
  void addDecoration(const char* picture, engine::Vec2 position);
  void addPlace(int level, engine::Vec2 position);
  void showCleanedPlaces();
  void restoreScrollPosition();
  void armPlaceButtons();
  void addPlanes();
  void addCloud(engine::Vec2 position, float distance);
  void recordTouch(const engine::Touch* touch);

  engine::Node* home_ = nullptr;
  engine::ScrollView* scroll_ = nullptr;
  engine::Node* content_ = nullptr;
  std::array<engine::Node*, kTileCount> tiles_{};
  std::array<engine::Node*, kDecorationCount> decorations_{};
  int decorationsAdded_ = 0;
  std::array<engine::Button*, 28> places_{};
  engine::TouchListener* touchListener_ = nullptr;
  engine::KeyListener* keyListener_ = nullptr;
  engine::Vec2 touchInContent_;
  engine::Vec2 touchInLayer_;
  bool cloudsStarted_ = false;
};
