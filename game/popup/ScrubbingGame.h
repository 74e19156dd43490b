#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "engine/core/Math.h"
#include "game/popup/Catalogue.h"
#include "game/popup/PopupGame.h"
#include "game/popup/ScrubState.h"
#include "game/popup/ScrubTools.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// A scrubbing game (crack and gum 51-55, two-tool scrubs 71-79, welding 80, and, through the scene
// games derived from it, 81-84): the tools offered at the side are picked up by a touch and, as the
// finger moves, erase the dirt baked into the dirt texture; when `masking` reports a layer done,
// the code's stage programme runs (the next layer, the next tool, or the popup's closing).
//
// The game owns its pictures' slots and its counters (ScrubState); the scene graph owns the
// pictures, which are all children of the popup.
class ScrubbingGame : public PopupGame, protected ScrubState {
 public:
  ScrubbingGame(PopupHost host, int code);

  // The set-up of the code from its row: backdrop, pictures, dirt texture and bake, tool icons,
  // held tools and counters.
  void setUp() override;
  // Touch began: picks up the first offered tool under the finger.
  void touchBegan(engine::Vec2 at) override;
  // Touch moved: the held tool works, or the finger rubs gum.
  void touchMoved(engine::Vec2 at) override;
  // Touch ended: a tool still held goes back on its icon.
  void touchEnded(engine::Vec2 at) override;

  // The game as it stands, for those who read it (the tests and the benchmarks).
  const ScrubState& state() const { return *this; }

 protected:
  static constexpr engine::Vec2 kWindowCentre{512, 384};
  // Tools not offered yet wait one window width to the right of their place.
  static constexpr float kWaiting = 1024;
  // Particles and sparks carried by a held tool lie behind it.
  static constexpr int kBehindTool = -1;
  // A finished game closes this long after its last stage.
  static constexpr float kCloseDelay = 1.0f;

  // The pictures of the code, in the order they stack (ScrubSetups.cpp; the scenes have their
  // own).
  virtual void ScrubSetup();
  // What the end of the stage of `tool` does (StagePrograms.cpp; the scenes have their own).
  virtual void endToolStage(int tool);
  // A held tool without erasing rules works on pictures instead (the scenes' spots, germs and
  // drops); a code without such a tool has none.
  virtual void workOnPictures() {}

  // The brush, the dirt texture (above every picture so far) and the first layer's check points.
  void DirtSetup();
  // One erasing pass of the held tool along the stroke; true when the layer it erases is done.
  bool masking(const ScrubTool& tool);
  // Appends the check points of (code, dirtLayers).
  void DirtpushBack();
  // The blinking hint hand at `from` (type 0, the only type).
  void showHint(engine::Vec2 from, engine::Vec2 to, int type);

  // The steps the stage programmes share.
  void parkHeldTool();
  void toolBurst();
  void slideInTool(int k);
  void closeAfter(float seconds);
  void close();
  // Bakes `pictures` into the dirt texture at design scale.
  void bakeLayer(std::initializer_list<engine::Node*> pictures);
  // The toilet's and the bath's scene brush is done: its layer (dirt 2) is baked away, the
  // second layer's points come and the soapy brush slides in.
  void endSceneBrushStage();
  // Stage `layer` of a washroom scene: dirt `layer` baked away, its points loaded, tool
  // `nextTool` slides in.
  void nextWashLayer(int layer, int nextTool);

  // The set-up's pictures, all children of the popup.
  engine::Sprite* picture(const std::string& file, engine::Vec2 at, float sx = 1, float sy = 1);
  // The dimmed room: the half-size black picture doubled, and widened over the screen margins.
  void blackBackdrop();
  // Dirt k and gum k, the gum lying exactly over its dirt.
  void dirtAndGum(std::size_t k, const std::string& dirt, const std::string& gum, engine::Vec2 at);
  // Tool icon k, pulsing.
  engine::Sprite* icon(std::size_t k, const std::string& file, engine::Vec2 at);
  // Held tool k, parked, with its anchor.
  engine::Sprite* held(std::size_t k, const std::string& file, engine::Vec2 anchor = {0.5f, 0.5f});
  // A particle system carried by a held tool, its particles moving with the tool.
  static engine::ParticleSystem* carried(engine::Sprite* tool, const char* file, engine::Vec2 at,
                                         int z = kBehindTool);
  // The welding spark, a child of `torch` behind it, flickering for as long as it lives.
  static engine::Sprite* weldingSpark(engine::Sprite* torch);
  static void colour(engine::ParticleSystem* particle, float r, float g, float b);
  static engine::Vec2 centreOf(const engine::Sprite* s);

  engine::Node* layer() const { return host_.layer; }
  engine::Sprite* hand() const { return host_.hand; }
  const ScrubRow& row() const { return *row_; }

 private:
  void pickUpTool();
  void workWithTool();
  // Lifting the finger with a tool held puts the tool back on its icon.
  void releaseHeldTool();
  // Codes 51-55: the scraper's stage ends and the gum waits for the finger.
  void endScraperStage();
  void rubGum();
  // Codes 71-79: the first tool's cracks and gum baked away.
  void bakeFirstLayer();
  // The set-up rows of codes 51-55, 71-79 and 80.
  void setUpCrackAndGum();
  void setUpTwoTools();
  void setUpWelding();
  // The tools of the set-up rows: codes 51-55's scraper; 71-75's small scraper and spray; 77-79's
  // scraper and a spray bottle of the code's own.
  void scraper(engine::Vec2 iconAt);
  void scraperAndSpray(float iconY, float iconX, float r, float g, float b);
  void scraperAndOwnSpray(const std::string& bottle, engine::Vec2 iconAt, engine::Vec2 sprayAt,
                          int sprayZ, float r, float g, float b);
  // The node that carries the popup's display scale: the room above it, or the popup itself
  // when it runs as a scene of its own.
  engine::Node* scaleCarrier();

  PopupHost host_;
  const ScrubRow* row_;
  MiniGame kind_;
};
