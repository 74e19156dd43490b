#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "game/room/DirtTools.h"

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
struct Touch;
}  // namespace engine

class CommonClass;
class RoomView;

// The room's dirt layer (child of RoomView, tag 5050): the dustbin stage, the six-tool panel, and
// the level's completion overlay. It runs the first cleaning phase of a room in two stages: the
// trash lying about is dragged into a dustbin that rolls in, then six tools come in one after
// another, each fading its own kind of dirt a little on every tick of contact. When the last tool
// retires it calls the room's addedTask(). Contract with the room: create(), init(), DustBinIn()
// and the public overlay.
//
// Like the room, the layer keeps its state in public fields (and in the opacities of its pictures:
// 255 a piece still there, 254 a piece on its way into the bin, 0 a piece cleaned), so that the
// room, the built-in player and the tests read the same state the touch code reads.
class DirtView : public engine::Layer {
 public:
  // heldTool when no tool is under the finger.
  static constexpr int kNoTool = 100;
  static constexpr std::size_t kArrowCount = 36;

  // A built dirt layer (init run) for the level in ViewNo, not yet added to the room.
  static DirtView* create();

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

  // --- State ----------------------------------------------------------------------------------
  // The completion overlay (z-order 100, tag 4040); the room calls its ViewComplete() at the end.
  CommonClass* overlay = nullptr;

  // The dustbin: body, the lid drawn over the trash falling in, and the cap that pops off.
  engine::Sprite* binBody = nullptr;
  engine::Sprite* binLid = nullptr;
  engine::Sprite* binCap = nullptr;
  engine::Label* countLabel = nullptr;  // trash left, on the lid
  engine::Sprite* lidArrow = nullptr;   // points at the lid while a piece is dragged
  engine::Sprite* toolTip = nullptr;    // the invisible hit marker at the held tool's working end

  // By tool number 1..6 (entry 0 stays empty).
  std::array<engine::Sprite*, dirttools::kToolSlots> tools{};
  std::array<engine::Vec2, dirttools::kToolSlots> toolHomes{};
  // The dirty looks of tools 2, 4, 5 and 6, by tool number; null for the others.
  std::array<engine::Sprite*, dirttools::kToolSlots> toolOverlays{};
  std::array<engine::Sprite*, 2> mopBucket{};
  engine::ParticleSystem* netParticle = nullptr;    // on the web brush
  engine::ParticleSystem* sprayParticle = nullptr;  // on the spray
  engine::ParticleSystem* broomParticle = nullptr;  // on the broom

  // One per piece of the kind the held tool cleans; pieces past the last arrow go without one.
  std::array<engine::Sprite*, kArrowCount> arrows{};

  // The trash and its rings, pairwise: trashRings[i] is the ring of trash[i], or null once that
  // piece has been dropped into the bin (it stays in `trash` until its fall ends).
  std::vector<engine::Sprite*> trash;
  std::vector<engine::Sprite*> trashRings;
  std::vector<engine::Vec2> trashPoints;
  int trashSet = 0;  // the level's trash pictures "%dDustbinDirt%d.png"

  std::vector<engine::Sprite*> cobwebs;
  std::vector<engine::Sprite*> mopMarks;
  std::vector<engine::Sprite*> wallDust;
  std::vector<engine::Sprite*> waterMarks;  // waterMarks[i] belongs to wallDust[i]
  std::vector<engine::Sprite*> floorDirt;
  std::vector<engine::Sprite*> spongeDirt;

  // Pieces still to clean, per kind.
  int trashLeft = 0;
  int cobwebsLeft = 0;
  int mopMarksLeft = 0;
  int wallToWet = 0;
  int wallToWipe = 0;
  int floorDirtLeft = 0;
  int spongeDirtLeft = 0;

  int phase = dirttools::kFirstTool;  // tool in play 1..6; 7 once the tools stage is over
  // The piece being dragged (null: none). The piece itself, not its place in `trash`, which
  // shifts as other pieces finish their fall.
  engine::Sprite* heldTrash = nullptr;
  int heldTool = kNoTool;  // tool under the finger 1..6, or kNoTool
  bool trashActive = false;
  bool praiseLock = false;  // a praise voice played less than 2.5 s ago
  bool toolScheduled = false;
  engine::Vec2 trashStart;  // where the dragged piece was picked up
  engine::Vec2 touchPos;    // last touch point, in the layer's space
  engine::TouchListener* touchListener = nullptr;

 private:
  // Layer set-up (DirtView.cpp).
  void setAllDirts();
  void addTrash();
  void addDustbin();
  void addTools();
  void addArrows();
  void updateTouchPos(engine::Touch* touch);
  RoomView* room() const;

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

  int arrowDirection_ = 0;  // of the arrows' bounce, as setArrowDirection last set it
  // Where each arrow stands when it is not in the air (its bounce hops about this point).
  std::array<engine::Vec2, kArrowCount> arrowRest_{};
};
