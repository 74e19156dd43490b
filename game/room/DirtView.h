#pragma once

#include "engine/core/Layer.h"

class CommonClass;

// The room's dirt layer (child of RoomView, tag 5050): the dustbin stage, the six-tool panel, and
// the level's completion overlay. Contract with the room; the layer's own fields and handlers are
// declared by the layer.
class DirtView : public engine::Layer {
 public:
  // A built dirt layer (init run) for the level in ViewNo, not yet added to the room.
  static DirtView* create();

  const char* className() const override { return "DirtView"; }

  bool init();

  // Starts the dustbin stage (on a cleaned level: hides the trash and nothing else).
  void DustBinIn();

  // The completion overlay (z-order 100, tag 4040); the room calls its ViewComplete() at the end.
  CommonClass* overlay = nullptr;
};
