// The dirt layer's set-up and its touch handlers; the dustbin stage is in DirtDustbin.cpp and the
// tools panel in DirtTools.cpp.
#include "game/room/DirtView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelProgress.h"
#include "game/app/Parking.h"
#include "game/app/ScreenInput.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/menus/CommonClass.h"
#include "game/room/DirtDustbin.h"
#include "game/room/DirtLayouts.h"

namespace {

using namespace dirttools;

// Builds the cleaning phase's sprites up front, with the bin and the tools placed where they wait
// for their entrance, then turns touches into picking up, dragging and putting back. setAllDirts
// has to run first, because it fills the trash points and the counters that addTrash and
// addDustbin read. Lists that belong together share an index: a piece of trash with its point and
// ring, a wall dust with its water mark. The touch handlers leave the finger's place in touchPos,
// and heldTrash and heldTool decide which helper a move or a release reaches.
constexpr float kOverlayGlobalZ = 100.0f;
constexpr float kArrowGlobalZ = 10.0f;
// These are local orders among the layer's children. Trash at 3 lies between the bin's body (0)
// and its cap (9) and lid (10), so a piece dropped in shows in front of the body but behind the
// cap.
constexpr int kTrashZ = 3;
constexpr int kRingZ = 5;
constexpr int kToolTipZ = 100;
constexpr int kLidArrowZ = 1000;

// A particle system on a tool's head, behind its picture, silent until the tool cleans.
engine::ParticleSystem* addToolParticles(engine::Sprite* tool, int kind, const char* file) {
  engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
  // The point is in the tool picture's own space, so as a child the emitter follows the tool's
  // position and rotation without being moved itself.
  particles->setPosition(toolTipInPicture(kind, tool->getContentSize()));
  particles->setPositionType(engine::ParticleSystem::PositionType::Grouped);
  particles->stopSystem();
  tool->addChild(particles, -1);
  return particles;
}

}  // namespace

DirtView* DirtView::create(std::function<void()> toolsDone) {
  auto* layer = engine::make<DirtView>();
  layer->toolsDone_ = std::move(toolsDone);
  layer->init();
  return layer;
}

// Run once per layer: the set-up appends to its lists without clearing them, so a second run would
// double the pieces.
bool DirtView::init() {
  trashActive = false;
  toolScheduled = false;
  praiseLock = false;
  phase = kFirstTool;
  heldTrash = nullptr;
  heldTool = kNoTool;

  overlay = CommonClass::create();
  addChild(overlay, CommonClass::kZOrder, CommonClass::kTag);
  overlay->setGlobalZOrder(kOverlayGlobalZ);

  setAllDirts();
  addTrash();
  addDustbin();

  // The hit marker is never meant to be seen; it serves through its position and box, which
  // tipHitsPiece compares with a piece.
  toolTip = createSprite(this, "BurnSprite.png", kParkedPosition, kToolTipZ);
  toolTip->setScale(2.0f);
  toolTip->setOpacity(0);

  addTools();
  addArrows();

  // It points at where the lid stands once the bin has rolled in.
  const engine::Vec2 lidIn{dustbin::restingX(), binLid->getPositionY()};
  lidArrow = createSprite(this, "hint_Arrow.png",
                          {lidIn.x, lidIn.y + 0.75f * binLid->getContentSize().height}, kLidArrowZ);
  // A jump with no displacement ends where it began, so the endless repeat dips 10 units and comes
  // back without drifting.
  lidArrow->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::JumpBy::create(0.8f, {0, 0}, -10.0f, 1)})));
  lidArrow->setVisible(false);

  // The callbacks capture this layer, so the listener must not outlive it.
  touchListener =
      addScreenTouchListener(this, {
                                       [this](engine::Touch* t) { return onTouchBegan(t); },
                                       [this](engine::Touch* t) { onTouchMoved(t); },
                                       [this](engine::Touch* t) { onTouchEnded(t); },
                                   });
  return true;
}

void DirtView::setAllDirts() {
  const DirtLayout layout = dirtLayoutOf(ViewNo);
  trashSet = layout.trashSet;
  for (const DesignPoint& point : layout.trashPoints) trashPoints.push_back(point.resolve(iDiffX));

  auto place = [this](const std::vector<DirtPiece>& pieces, std::vector<engine::Sprite*>& into) {
    for (const DirtPiece& piece : pieces) {
      engine::Sprite* sprite = createSprite(this, piece.picture, piece.point.resolve(iDiffX));
      if (piece.scale != 1.0f) sprite->setScale(piece.scale);
      into.push_back(sprite);
    }
  };
  place(layout.wallDust, wallDust);
  place(layout.floorDirt, floorDirt);
  place(layout.mopMarks, mopMarks);
  place(layout.cobwebs, cobwebs);
  place(layout.spongeDirt, spongeDirt);
  // One water mark per wall dust, in the same order and at the same point, so index i means the
  // same spot in both lists.
  for (const engine::Sprite* dust : wallDust) {
    engine::Sprite* water = createSprite(this, kWaterMarkPicture, dust->getPosition());
    water->setOpacity(0);
    waterMarks.push_back(water);
  }

  cobwebsLeft = static_cast<int>(cobwebs.size());
  mopMarksLeft = static_cast<int>(mopMarks.size());
  floorDirtLeft = static_cast<int>(floorDirt.size());
  // Two tools work on the same wall dust, so it is counted twice: 4 pieces give 4 to wipe and 4 to
  // wet.
  wallToWipe = static_cast<int>(wallDust.size());
  wallToWet = static_cast<int>(wallDust.size());
  spongeDirtLeft = static_cast<int>(spongeDirt.size());

  // A cleaned room keeps its pieces, hidden, so nothing is left to clean.
  if (levelCleaned(ViewNo)) {
    // The water marks need no entry here, as they were created at opacity 0.
    for (auto* kind : {&mopMarks, &floorDirt, &cobwebs, &wallDust, &spongeDirt})
      for (engine::Sprite* piece : *kind) piece->setScale(0.0f);
  }

  // Only as many pieces of trash as there are points to lay them at.
  trashLeft = std::min(layout.trashCount, static_cast<int>(trashPoints.size()));
}

void DirtView::addTrash() {
  const DirtLayout layout = dirtLayoutOf(ViewNo);
  // trashLeft was capped at the number of points, so k - 1 stays in range: 12 pieces wanted with
  // 10 points gives k = 1..10 and indices 0..9.
  for (int k = 1; k <= trashLeft; ++k) {
    const engine::Vec2 at = trashPoints[static_cast<std::size_t>(k - 1)];
    trash.push_back(createSprite(this, layout.trashPicture(k), at, kTrashZ));
    engine::Sprite* ring = createSprite(this, "hint_Round.png", at, kRingZ);
    ring->setOpacity(0);
    // Odd pieces turn their ring one way and even pieces the other, a full turn in 3 seconds.
    ring->runAction(engine::RepeatForever::create(
        engine::RotateBy::create(3.0f, k % 2 == 1 ? 360.0f : -360.0f)));
    trashRings.push_back(ring);
  }
}

void DirtView::addDustbin() {
  const float x = dustbin::startX();
  binBody = createSprite(this, "dustbeen.png", {x, 185}, 0);
  binLid = createSprite(this, "dustbeenUp.png", {x, 87}, 10);
  binCap = createSprite(this, "dustbeenCap.png", {x, 180}, 9);

  // Reads trashLeft, so the label starts at the capped count and not at the layout's own number.
  countLabel = engine::Label::createWithTTF(std::to_string(trashLeft), "DroidSans-Bold.ttf", 50);
  countLabel->setTextColor({255, 255, 255, 255});
  countLabel->enableOutline({0, 0, 0, 255}, 2);
  countLabel->setPosition(70, 120);
  // As a child of the lid the number travels with it, and its position is measured in the lid's
  // picture.
  binLid->addChild(countLabel);
}

void DirtView::addTools() {
  for (int t = kFirstTool; t <= kLastTool; ++t) {
    const auto slot = static_cast<std::size_t>(t);
    const ToolLook& look = toolLook(t);
    // The resting place is stored unshifted, while the sprite starts 600 units to its left: a home
    // at x 100 puts the tool at -500.
    toolHomes[slot] = toolHome(t);
    engine::Sprite* tool =
        createSprite(this, look.picture, {toolHomes[slot].x - kOffScreenShift, toolHomes[slot].y});
    tool->setAnchorPoint(look.anchor);
    tool->setRotation(look.rotation);
    tool->setFlippedX(look.flippedAtRest);
    tools[slot] = tool;
    if (look.dirtyLook != nullptr) {
      const engine::Size size = tool->getContentSize();
      engine::Sprite* dirty =
          createSprite(tool, look.dirtyLook, {size.width * 0.5f, size.height * 0.5f});
      dirty->setOpacity(0);
      // The overlay is a sprite of its own, so it is mirrored along with the tool to keep the two
      // pictures matching.
      dirty->setFlippedX(look.flippedAtRest);
      toolOverlays[slot] = dirty;
    }
  }
  // The emitters hang on finished tool sprites, so this must follow the loop above.
  netParticle = addToolParticles(tools[kWebBrush], kWebBrush, "NetDust.plist");
  sprayParticle = addToolParticles(tools[kSpray], kSpray, "Spray.plist");
  sprayParticle->setRotation(180.0f);
  broomParticle = addToolParticles(tools[kBroom], kBroom, "BroomDust.plist");

  // The mop is in the panel but not yet usable: it waits for its bucket.
  tools[kMop]->setOpacity(kOutOfPlayOpacity);
  // The bucket gets the same 600-unit shift as the tools; with iDiffX at 0 it waits at x -415.
  // Both of its pictures share this point.
  const engine::Vec2 bucketAt{185.0f - iDiffX - kOffScreenShift, 82.0f};
  mopBucket[0] = createSprite(this, "FloorMop2.png", bucketAt);
  mopBucket[1] = createSprite(this, "FloorMop3.png", bucketAt);

  for (int t = kFirstTool; t <= kLastTool; ++t)
    if (toolLook(t).pulsesFromStart) pulseTool(t);
}

void DirtView::addArrows() {
  // Arrows are reused from a fixed set, so their rest points start at the parking place, in step
  // with the sprites created below.
  arrowRest_.fill(kParkedPosition);
  for (engine::Sprite*& arrow : arrows) {
    arrow = createSprite(this, "hint_Arrow.png", kParkedPosition);
    arrow->setGlobalZOrder(kArrowGlobalZ);
    // Anchored at the bottom middle, so an arrow's position is the middle of its lower edge and it
    // turns about that point.
    arrow->setAnchorPoint({0.5f, 0.0f});
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::JumpBy::create(0.5f, {0, 0}, -20.0f, 1),
        engine::DelayTime::create(0.0f),
    })));
  }
}

void DirtView::showLevelComplete() {
  if (overlay != nullptr) overlay->ViewComplete();
}

void DirtView::addFloorDirt(engine::Sprite* piece) {
  addChild(piece);
  floorDirt.push_back(piece);
  // The counter is set to the whole list's size, not raised by one, so add pieces before the broom
  // has cleaned any: 5 laid out plus this one gives 6.
  floorDirtLeft = static_cast<int>(floorDirt.size());
}

void DirtView::updateTouchPos(engine::Touch* touch) {
  // Converted to layer space, the space in which the pieces and tools are placed, so the helpers
  // can compare positions directly.
  touchPos = convertToNodeSpace(touch->getLocation());
}

bool DirtView::onTouchBegan(engine::Touch* touch) {
  // Comes before the pick-ups, so that they act on this touch's place and not on the previous
  // one's.
  updateTouchPos(touch);
  // Trash can be picked up only while trashActive is set, which init leaves off; the tool pick-up
  // has no such gate here.
  if (trashActive) pickUpTrash();
  pickUpTool();
  return true;
}

void DirtView::onTouchMoved(engine::Touch* touch) {
  updateTouchPos(touch);
  if (heldTrash != nullptr) dragTrash();
  if (heldTool != kNoTool) dragTool();
}

void DirtView::onTouchEnded(engine::Touch* touch) {
  updateTouchPos(touch);
  // Runs on any release, whether or not something is held.
  if (soundON) stopRepeatSound();
  if (heldTrash != nullptr) returnTrash();
  if (heldTool != kNoTool) putBackTool();
}
