#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "game/room/DirtState.h"
#include "game/room/DirtTools.h"

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine

// The room's dirt layer (child of RoomView, tag 5050): the dustbin stage, the six-tool panel, and
// the level's completion overlay. It runs the first cleaning phase of a room in two stages: the
// trash lying about is dragged into a dustbin that rolls in, then six tools come in one after
// another, each fading its own kind of dirt a little on every tick of contact. When the last tool
// retires it calls what it was created with (the room's addedTask()). Contract with the room:
// create(), init(), DustBinIn() and showLevelComplete(). Its state (DirtState) only it changes;
// view() shows it to the tests and the built-in player.
class DirtView : public engine::Layer, private DirtState {
 public:
  using DirtState::kArrowCount;
  using DirtState::kNoTool;
  // Looks opaque, but the layer's touches take only pieces and tools at 255: a piece falling into
  // the bin, the mop waiting for its bucket.
  static constexpr std::uint8_t kOutOfPlayOpacity = 254;

  // A built dirt layer (init run) for the level in ViewNo, not yet added to the room;
  // `toolsDone` runs when the last tool retires (the room arms its first task there).
  static DirtView* create(std::function<void()> toolsDone = {});

  const char* className() const override { return "DirtView"; }

  bool init();

  // Starts the dustbin stage (on a cleaned level: hides the trash and nothing else).
  void DustBinIn();

  // The tool tick, every 0.015 s while a tool is held.
  void ToolsFunction(float dt);
  // Retires the finished tool and moves `phase` on.
  void Func1();
  // Brings in the tool of the new `phase`.
  void Func5();
  // Turns every arrow (1: pointing up from below a piece, 0: pointing down from above it) and
  // restarts its bounce.
  void setArrowDirection(int d);
  // The layer ignores touches for `seconds` (the room still gets them).
  void touchStop(float seconds);

  // The layer's one-touch listener; began always claims the touch, which the room sees too.
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);

  // Shows the level's completion on the overlay (its ViewComplete), at the end of the level.
  void showLevelComplete();

  // A piece of floor dirt more than the level lays out, for the broom to clean like the others.
  void addFloorDirt(engine::Sprite* piece);

  // The layer's state, read-only.
  const DirtState& view() const { return *this; }

 private:
  // Layer set-up (DirtView.cpp).
  void setAllDirts();
  void addTrash();
  void addDustbin();
  void addTools();
  void addArrows();
  void updateTouchPos(engine::Touch* touch);

  // Dustbin stage (DirtDustbin.cpp).
  void pickUpTrash();
  void dragTrash();
  void dropTrash();
  void trashInBin(engine::Sprite* piece);
  void returnTrash();
  void pulseTrash(engine::Sprite* piece);
  void showRings(bool shown);
  void startToolsStage();
  // A praise voice, at most one per 2.5 s.
  void praise();

  // Tools stage (DirtTools.cpp).
  void pickUpTool();
  void dragTool();
  void putBackTool();
  void pulseTool(int tool);
  void markPiecesToClean(int tool);
  void parkArrowsAndTip();
  const std::vector<engine::Sprite*>& piecesOf(int tool) const;
  int& piecesLeft(int tool);
  bool stillToClean(int tool, std::size_t piece) const;
  // One tick of contact of `tool` with piece `piece`; true when the piece has just been cleaned.
  bool cleanTick(int tool, std::size_t piece);
  void pieceCleaned(int tool, std::size_t piece);
  void toolFinished(int tool);
  void placeArrow(std::size_t i, engine::Vec2 at);
  void parkArrow(std::size_t piece);
  void setHomeButtonShown(bool shown);

  std::function<void()> toolsDone_;
  int arrowDirection_ = 0;  // of the arrows' bounce, as setArrowDirection last set it
  // Where each arrow stands when it is not in the air (its bounce hops about this point).
  std::array<engine::Vec2, kArrowCount> arrowRest_{};
};
