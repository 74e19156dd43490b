#pragma once

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

class DirtView;

// The layer of one room level (ViewNo): background, the level's items and tasks, the hint hand,
// and the dirt layer that runs the first cleaning phase. Contract with the dirt layer and the
// popups; the room's own fields and handlers are declared by the room.
class RoomView : public engine::Layer {
 public:
  static constexpr int kPopupTag = 911;
  static constexpr int kPopupZOrder = 50;
  static constexpr int kDirtLayerTag = 5050;

  // A new scene holding a new, initialised room.
  static engine::Scene* createScene();

  const char* className() const override { return "RoomView"; }

  bool init();

  // Called by the dirt layer when its tools stage ends (and by the room itself): arms the first
  // room task, or runs the next step of the drag levels 26-28.
  void addedTask();
  // Called by the popup when its mini-game is complete, before the popup removes itself.
  void PopupCallBack();
  // The level was cleaned before: its cleaned look at once.
  void DirectCallBack();

  DirtView* dirtLayer = nullptr;
};
