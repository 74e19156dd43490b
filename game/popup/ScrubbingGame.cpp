/*
 * Turns the touches of a scrubbing popup into tool work: a touch on an icon takes its tool, moves
 * drag the tool and erase, and lifting the finger puts it back. Each move looks up the held tool's
 * rule and passes it to Scrubbing, which stamps the stroke and reports whether check points are
 * left; once none are, the tool's stage ends. The number in selectedTool ties it together,
 * indexing the icon, the held picture and the rule alike. Set-up has to come before touches, since
 * erasing needs the brush and texture made there. The remaining methods are building blocks for
 * set-up and for the ends of stages.
 */
#include "game/popup/ScrubbingGame.h"

#include <utility>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/HintHand.h"
#include "game/app/NodeEffects.h"
#include "game/app/Parking.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/popup/CheckPoints.h"

namespace {

// The welding torch never goes further left than this; the brush still follows the finger.
constexpr float kTorchLeftmost = 500;

// The scraper rocks to and fro on the object.
engine::ActionPtr wiggle() {
  // The four turns add up to zero (8, 0, -8, 0 degrees over one second), so the tool ends at the
  // angle it started from, however often this is repeated.
  return engine::Sequence::create(
      {engine::RotateBy::create(0.25f, 8), engine::RotateBy::create(0.25f, -8),
       engine::RotateBy::create(0.25f, -8), engine::RotateBy::create(0.25f, 8)});
}

// The spray bottle is squeezed once.
engine::ActionPtr squeeze() {
  return engine::Animate::create({"PanelTool31.png", "PanelTool3.png"}, 0.15f);
}

// The rules of a code that has none: no tool erases.
const ScrubRow kNoRules{};

}  // namespace

ScrubbingGame::ScrubbingGame(PopupHost host, int popupCode)
    : host_(std::move(host)), row_(scrubRow(popupCode)), kind_(miniGameOf(popupCode)) {
  // With the fallback, row_ is never null. These rules still offer tools 1 and 2, but scrubTool()
  // finds no row for such a code, so a held tool would go to workOnPictures().
  if (row_ == nullptr) row_ = &kNoRules;
  code = popupCode;
}

void ScrubbingGame::setUp() {
  ScrubSetup();
  progressCount = 0;
}

// --- touches -----------------------------------------------------------------------------------

void ScrubbingGame::touchBegan(engine::Vec2 at) {
  // Both ends of the stroke start here; otherwise the first move would erase a line from where the
  // previous stroke stopped.
  touchPos = at;
  touchStartPos = at;
  pickUpTool();
}

void ScrubbingGame::touchMoved(engine::Vec2 at) {
  touchPos = at;
  workWithTool();
}

// Lifting makes no erasing pass of its own: only moves erase.
void ScrubbingGame::touchEnded(engine::Vec2 at) {
  touchPos = at;
  releaseHeldTool();
}

void ScrubbingGame::pickUpTool() {
  // The loop stops at the first tool taken, so where icons overlap the lower number wins, and a
  // tool already held blocks a second one.
  for (int k = 1; k <= row().toolsOffered && selectedTool == 0; ++k) {
    engine::Sprite* icon = toolIcons[static_cast<std::size_t>(k)];
    if (icon == nullptr || !icon->getBoundingBox().containsPoint(touchPos)) continue;
    // An icon below full opacity cannot be taken. Taking a tool sets its icon to 0, and only
    // releaseHeldTool() brings it back to 255.
    if (icon->getOpacity() != 255) continue;
    if (kind_ == MiniGame::AeroplaneWash && k == 5) RepeatSound("weldMachine.mp3");
    icon->setOpacity(0);
    tapSound();
    pickStart = icon->getPosition();
    selectedTool = k;
    if (engine::Sprite* tool = toolSprites[static_cast<std::size_t>(k)])
      tool->setPosition(touchPos);
    if (kind_ == MiniGame::Welding && k == 1) RepeatSound("weldMachine.mp3");
    if (kind_ == MiniGame::AeroplaneWash && k == 2) RepeatSound("Shower.mp3");
  }
}

void ScrubbingGame::workWithTool() {
  // Only in this kind of game does a finger without a tool do anything, and then only once
  // gumPhase is set.
  if (kind_ == MiniGame::CrackAndGum && selectedTool == 0) {
    if (gumPhase) rubGum();
    return;
  }
  if (selectedTool == 0) return;
  engine::Sprite* tool = toolSprites[static_cast<std::size_t>(selectedTool)];
  if (tool == nullptr) return;
  tool->setPosition(touchPos);
  const ScrubTool* rule = scrubTool(code, selectedTool);
  // Tool 3 of codes 81, 82 and 84 has no erasing rule, for example; it works on pictures, and the
  // stroke start stays where it was.
  if (rule == nullptr) {
    workOnPictures();
    return;
  }
  // Only the picture is held back. With the finger at x = 300 the torch stands at 500, while the
  // brush goes to 300 - 186 = 114.
  if (rule->extra == ToolExtra::TorchLimit && tool->getPositionX() < kTorchLeftmost)
    tool->setPosition(kTorchLeftmost, touchPos.y);
  const bool layerDone = masking(*rule);

  // The brush, which masking() has just moved, decides this, not the finger or the tool's picture.
  const bool onObject = objectSprite != nullptr && objectSprite->getBoundingBox().containsPoint(
                                                       scrub.brushSprite->getPosition());
  // Moves arrive faster than the motion ends; without the check for running actions, new ones
  // would pile up on the tool.
  if (onObject && tool->getNumberOfRunningActions() == 0) {
    if (rule->extra == ToolExtra::Wiggle) tool->runAction(wiggle());
    if (rule->extra == ToolExtra::SprayAnimation) tool->runAction(squeeze());
  }
  // layerDone is true on every pass that finds no points left, not just on the one that took the
  // last.
  if (layerDone) endToolStage(selectedTool);
}

void ScrubbingGame::releaseHeldTool() {
  if (selectedTool == 0) return;
  stopRepeatSound();
  const auto slot = static_cast<std::size_t>(selectedTool);
  if (toolIcons[slot] != nullptr) toolIcons[slot]->setOpacity(255);
  if (toolSprites[slot] != nullptr) park(toolSprites[slot]);
  selectedTool = 0;
}

// --- the erasing ---------------------------------------------------------------------------------

void ScrubbingGame::DirtSetup() {
  // Call this after the pictures the dirt should cover have been added, and with dirtLayers
  // already set, since it selects the check points.
  scrub.DirtSetup(layer(), code, dirtLayers);
}

// Set dirtLayers for the coming layer first. The leading :: reaches the free function, which this
// method's own name would otherwise hide.
void ScrubbingGame::DirtpushBack() {
  ::DirtpushBack(scrub.dirtPoints, code, dirtLayers);
}

bool ScrubbingGame::masking(const ScrubTool& tool) {
  Scrubbing::Pass pass;
  pass.offset = tool.offset;
  pass.stampScale = tool.stampScale;
  pass.sound = tool.sound;
  pass.soundInterval = tool.soundInterval;
  // A sponge's foam is slot 5; a code without one simply has none to thicken.
  if (tool.extra == ToolExtra::Foam) pass.foam = toolSprites[5];
  // Looked up on each pass because it can depend on the tool: in code 84 the layer is wiped when 7
  // points remain, but with tool 5 only when 3 remain.
  pass.threshold = clearThreshold(code, selectedTool);
  return scrub.masking(layer(), hand(), touchStartPos, touchPos, pass).layerDone;
}

void ScrubbingGame::showHint(engine::Vec2 from, engine::Vec2 /*to*/, int type) {
  if (hand() == nullptr || type != 0) return;
  blinkHintHand(hand(), from, HintBlink::Popup);
}

// --- steps the stage programmes share ----------------------------------------------------------

void ScrubbingGame::parkHeldTool() {
  // Unlike releaseHeldTool(), this leaves the icon at opacity 0, so the tool cannot be taken
  // again. As selectedTool becomes 0, the later lift of the finger does not restore it either.
  if (selectedTool != 0) {
    if (engine::Sprite* tool = toolSprites[static_cast<std::size_t>(selectedTool)]) park(tool);
  }
  selectedTool = 0;
}

// The brush stays where the last pass put it, so this also works after the tool has been parked.
void ScrubbingGame::toolBurst() {
  completionBurst(layer(), scrub.brushSprite->getPosition());
}

void ScrubbingGame::slideInTool(int k) {
  engine::Sprite* icon = toolIcons[static_cast<std::size_t>(k)];
  if (icon == nullptr) return;
  // The icon has to be set up 1024 to the right of its final place: one made at x = 1424 comes to
  // rest at 400, 1.3 seconds after this call.
  icon->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.5f), engine::MoveBy::create(0.8f, {-1024, 0})}));
}

void ScrubbingGame::closeAfter(float seconds) {
  // The callback holds a bare this, so the game must still exist when the wait is over.
  runAfter(layer(), seconds, [this] { close(); });
}

void ScrubbingGame::close() {
  host_.close();
}

// Finds the node whose scale bake() sets to 1 for a moment: the layer's parent, or the layer
// itself if it has no parent or hangs directly in the scene.
engine::Node* ScrubbingGame::scaleCarrier() {
  engine::Node* parent = layer()->getParent();
  if (parent == nullptr || dynamic_cast<engine::Scene*>(parent) != nullptr) return layer();
  return parent;
}

void ScrubbingGame::bakeLayer(std::initializer_list<engine::Node*> pictures) {
  scrub.bake(scaleCarrier(), pictures);
}

// --- the set-up's pictures -----------------------------------------------------------------------

engine::Sprite* ScrubbingGame::picture(const std::string& file, engine::Vec2 at, float sx,
                                       float sy) {
  return createSprite(layer(), file, at, sx, sy);
}

void ScrubbingGame::blackBackdrop() {
  bgSprite = picture("BlackBg.png", kWindowCentre, 2 * bgS, 2);
}

void ScrubbingGame::dirtAndGum(std::size_t k, const std::string& dirt, const std::string& gum,
                               engine::Vec2 at) {
  dirtSprites[k] = picture(dirt, at);
  gumSprites[k] = picture(gum, at);
}

engine::Sprite* ScrubbingGame::icon(std::size_t k, const std::string& file, engine::Vec2 at) {
  toolIcons[k] = picture(file, at);
  RepeatEffect(toolIcons[k]);
  return toolIcons[k];
}

// The anchor is the point of the picture that sits on the finger, because moves set the tool's
// position to the touch itself.
engine::Sprite* ScrubbingGame::held(std::size_t k, const std::string& file, engine::Vec2 anchor) {
  toolSprites[k] = createSprite(layer(), file, kParkedPosition);
  toolSprites[k]->setAnchorPoint(anchor);
  return toolSprites[k];
}

// The position is in the tool's own coordinates, and as its child the emitter is moved and parked
// along with it. Grouped makes particles already emitted follow too, instead of trailing behind.
engine::ParticleSystem* ScrubbingGame::carried(engine::Sprite* tool, const char* file,
                                               engine::Vec2 at, int z) {
  auto* particle = engine::ParticleSystem::create(file);
  particle->setPosition(at);
  particle->setPositionType(engine::ParticleSystem::PositionType::Grouped);
  tool->addChild(particle, z);
  return particle;
}

engine::Sprite* ScrubbingGame::weldingSpark(engine::Sprite* torch) {
  engine::Sprite* spark = createSprite(torch, "BusWelding3.png", {18, 1070}, kBehindTool);
  // Anchored at the middle of its right edge, the spark keeps that end fixed on the torch while
  // its width flickers between 0.7 and 0.6.
  spark->setAnchorPoint({1, 0.5f});
  spark->setRotation(8);
  spark->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, 0.7f, 0.7f), engine::ScaleTo::create(0.2f, 0.6f, 0.7f)})));
  return spark;
}

void ScrubbingGame::colour(engine::ParticleSystem* particle, float r, float g, float b) {
  particle->setStartColor({r, g, b, 1});
  particle->setEndColor({r, g, b, 1});
}

// Given in the sprite's own unscaled coordinates, so it suits placing a child, not finding the
// sprite in the popup: a 200 x 80 picture gives {100, 40}.
engine::Vec2 ScrubbingGame::centreOf(const engine::Sprite* s) {
  return {s->getContentSize().width / 2, s->getContentSize().height / 2};
}
