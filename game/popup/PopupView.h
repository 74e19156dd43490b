#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "game/popup/Catalogue.h"
#include "game/popup/Puzzles.h"
#include "game/popup/Scrubbing.h"
#include "game/popup/WaterDrops.h"

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

class CommonClass;

// The close-up layer in which a mini-game runs, for the code it is made with. Over a room it is
// added by the room (z-order 50, tag 911), inherits the room's scale, receives the touches until
// its game is finished, calls what it was made with (the room's PopupCallBack()) and removes
// itself (DoneEvent). As a scene of its own (the aeroplane wash, or any code run from the command
// line) it scales itself by the display fit, logs "popup done CODE" when its game is finished and
// opens the city map, and the back key leaves it for the city map (the aeroplane wash's own overlay
// owns the key there). A popup is never reused.
//
// The frame (this class) builds what every mini-game shares, dispatches the touches by the kind
// of game and closes; the puzzles live in `puzzle` (Puzzles.h), the scrubbing games in the
// members that follow the frame's.
class PopupView : public engine::Layer {
 public:
  // A child with this tag is a popup open on top of this one (the aeroplane's second popup):
  // while it exists, this popup ignores its touches.
  static constexpr int kPopupTag = 911;
  static constexpr int kPopupZOrder = 50;

  // A new popup for `code`, built before it has a parent; `done` runs when its game is finished,
  // just before the popup closes. A code that is no mini-game (popupPlays, Catalogue.h) gets only
  // the frame, which never closes: screens ask popupPlays() before they open one.
  static PopupView* create(int code, std::function<void()> done);
  // A new scene whose only layer is a new popup for SelectedPuzzel, scaled by (iSx, iSy); without
  // an overlay of its own the popup takes the back key (SceneBackKey.h).
  static engine::Scene* createScene();

  const char* className() const override { return "PopupView"; }

  // One touch at a time; began always claims it.
  bool onTouchesBegan(engine::Touch* touch);
  void onTouchesMoved(engine::Touch* touch);
  void onTouchesEnded(engine::Touch* touch);

  // Ends the popup: what it was made with (over a room, the room's PopupCallBack()), the exit
  // sound, and its removal; a scene of its own opens the city map instead of being removed.
  void DoneEvent();
  // Ends the aeroplane wash (code 84): the repaired part, a burst, and 2 s later the overlay's
  // ViewComplete(). Also called by the second popup on its parent.
  void DoneAirPlane();

  // Builds the puzzle of SelectedPuzzel (codes 50 and below) into `puzzle`.
  void PuzzelSetup();

  // --- the frame --------------------------------------------------------------------------------
  int code = 0;  // the code the popup was built for
  engine::Sprite* handIcon = nullptr;
  engine::Sprite* bgSprite = nullptr;
  engine::Sprite* sceneBgSprite = nullptr;
  engine::Sprite* frameSprite = nullptr;
  engine::Sprite* objectSprite = nullptr;
  engine::Sprite* objectSprite2 = nullptr;
  engine::Sprite* objectSprite3 = nullptr;
  std::array<engine::Sprite*, 6> toolIcons{};    // [1..5]
  std::array<engine::Sprite*, 7> toolSprites{};  // [1..6], parked while not held
  engine::ParticleSystem* toolParticle = nullptr;
  engine::ParticleSystem* effectParticle = nullptr;
  engine::ParticleSystem* waterParticle = nullptr;
  CommonClass* overlay = nullptr;  // code 84 only
  int selectedTool = 0;            // 1..5; 0 = none
  engine::Vec2 pickStart;          // where the picked-up tool icon stood
  engine::Vec2 touchPos;
  engine::Vec2 touchStartPos;
  engine::TouchListener* touchListener = nullptr;

  // --- the puzzles (codes 1-13, 15-17 and 50) --------------------------------------------------
  PuzzleBoard puzzle;

  // --- the scrubbing games (codes 51-55 and 71-84) ---------------------------------------------
  static constexpr std::size_t kDirtSlots = 200;
  // The dirt texture, the brush and the check points of the layer being erased.
  Scrubbing scrub;
  std::array<engine::Sprite*, kDirtSlots> dirtSprites{};  // dirt, cracks, germs: [1..]
  std::array<engine::Sprite*, kDirtSlots> gumSprites{};   // second-layer pictures: [1..]
  int progressCount = 0;  // gum pieces, spots, germs or drops of the running stage done
  int dirtLayers = 0;     // gum pieces (51-55), stage (81, 82, 84) or plate (83)
  bool gumPhase = false;  // codes 51-55: the gum may be rubbed off by finger

  // The set-up of a scrubbing code from its catalogue row: backdrop, pictures, dirt texture and
  // bake, tool icons, held tools and counters.
  void ScrubSetup();
  // The brush, the dirt texture (above every picture so far) and the first layer's check points.
  void DirtSetup();
  // One erasing pass of the held tool along the stroke, brush at the finger plus (dx, dy).
  void masking(int dx, int dy, float scale);
  // Appends the check points of (code, dirtLayers).
  void DirtpushBack();
  // The blinking hint hand at `from` (type 0, the only type).
  void showHint(engine::Vec2 from, engine::Vec2 to, int type);

  // Touch began on a scrubbing game: picks up the first offered tool under the finger.
  void pickUpTool();
  // Touch moved on a scrubbing game: the held tool works, or the finger rubs gum.
  void workWithTool();

  // --- the scenes (codes 81-84) ----------------------------------------------------------------
  engine::Sprite* flushSprite = nullptr;          // code 81: the flush, in dirt slot 14 too
  std::array<engine::Sprite*, 5> plateSprites{};  // code 83: [1..4] the washed plates, in order
  engine::Sprite* basketFrontSprite = nullptr;    // code 83: the basket's front, over the plates
  WaterDrops waterDrops;                          // code 84: the drops (dropPoints)

  // Code 84: the 42 water drops, made after the scene's pictures and before the dirt texture,
  // so that they lie beneath it.
  void addWaterDrops();

 protected:
  // Builds the frame and the game of `code`.
  bool init(int code, std::function<void()> done);
  // Makes `popup` the only layer of a new scene of its own, which it closes by opening the map.
  static engine::Scene* sceneOf(PopupView* popup);

 private:
  MiniGame kind_ = MiniGame::None;
  std::function<void()> done_;
  bool runsAlone_ = false;

  // Lifting the finger with a tool held puts the tool back on its icon.
  void releaseHeldTool();
  // Code 84, armed: the second popup with the puzzle of the repaired part.
  void openRepairPuzzle();

  // The scrubbing programmes (StagePrograms.cpp): what the end of each tool's stage does, the
  // finger rubbing of gum, and the steps they share.
  void endToolStage(int tool);
  void rubGum();
  void endScraperStage();
  // The tools of the scenes that do not erase, on every move: code 81's paint, code 82's germ
  // spray, code 84's towel on the water drops.
  void paintSpots();
  void sprayGerms();
  void wipeDrops();
  // Code 81 after its last tool: the flush, then the popup closes.
  void flush();
  // Code 83: a washed plate goes to the basket and the next comes into the sink.
  void plateWashed();
  void nextPlate();
  // Code 84 on a level cleaned before: the finished plane, nothing left to do.
  void showFinishedPlane();
  void parkHeldTool();
  void toolBurst();
  void slideInTool(int k);
  void closeAfter(float seconds);
  // Bakes `pictures` into the dirt texture at design scale.
  void bakeLayer(std::initializer_list<engine::Node*> pictures);
  // The node that carries the popup's display scale: the room above it, or the popup itself
  // when it runs as a scene of its own.
  engine::Node* scaleCarrier();
};
