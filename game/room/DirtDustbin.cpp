// The dustbin stage of the dirt layer: the bin rolls in, the trash is dragged into it piece by
// piece, and when the last piece is in the bin leaves and the first tool comes in.
#include "game/room/DirtDustbin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelProgress.h"
#include "game/app/Parking.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/room/DirtView.h"

namespace dustbin {
namespace {

constexpr int kFromTheLeftLevel = 8;
constexpr int kFurtherInLevel = 27;

float screenWidth() {
  return engine::Director::instance().getWinSize().width;
}

}  // namespace

// The bin's x while it waits outside the screen. With a width of 1024 and iDiffX 0 this is -954 on
// level 8, 1884 on level 27 and 1978 elsewhere; adding slideIn gives resting places of 70, 860 and
// 954.
float startX() {
  const float w = screenWidth();
  switch (ViewNo) {
    case kFromTheLeftLevel:
      return 70.0f - w - iDiffX;
    case kFurtherInLevel:
      return w + 860.0f + iDiffX;
    default:
      return w + 954.0f + iDiffX;
  }
}

// The signed way in: to the right on level 8, to the left on the others. The same value negated
// takes the bin out again, so both moves stay in step.
float slideIn() {
  const float w = std::trunc(screenWidth());
  return ViewNo == kFromTheLeftLevel ? w : -w;
}

float restingX() {
  return startX() + slideIn();
}

}  // namespace dustbin

namespace {

constexpr float kTouchStopAfterDrop = 0.52f;
constexpr float kPraiseLockSeconds = 2.5f;
constexpr float kHeldTrashGlobalZ = 10.0f;
constexpr int kHeldTrashZ = 5;
constexpr int kLyingTrashZ = 1;
constexpr std::uint8_t kRingShown = 150;

bool wideScreen() {
  return iDiffX != 0.0f;
}

}  // namespace

// On a level already cleaned the pieces are shrunk to nothing and the bin stays outside. Otherwise
// body, lid and cap share the same delay and move, so they travel as one.
void DirtView::DustBinIn() {
  if (levelCleaned(ViewNo)) {
    for (engine::Sprite* piece : trash) piece->setScale(0.0f);
    return;
  }
  const float x = dustbin::slideIn();
  for (engine::Sprite* part : {binBody, binLid}) {
    part->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::MoveBy::create(1.0f, {x, 0}),
    }));
  }
  // The cap pops off once the bin stands, and the trash may be picked up.
  binCap->runAction(engine::Sequence::create({
      engine::DelayTime::create(1.0f),
      engine::MoveBy::create(1.0f, {x, 0}),
      engine::DelayTime::create(0.3f),
      engine::MoveBy::create(0.2f, {0, 60}),
      engine::MoveBy::create(1.0f, {-x, 0}),
      engine::CallFunc::create([this] {
        // Reached 3.5 s after the start, when the cap has gone back the way it came; the pieces
        // begin to pulse only now.
        trashActive = true;
        showRings(true);
        for (engine::Sprite* piece : trash) pulseTrash(piece);
      }),
  }));
}

void DirtView::showRings(bool shown) {
  // An entry is null while its piece is falling into the bin, because dropTrash has already
  // removed that ring.
  for (engine::Sprite* ring : trashRings)
    if (ring != nullptr) ring->setOpacity(shown ? kRingShown : 0);
}

void DirtView::pulseTrash(engine::Sprite* piece) {
  const float small = wideScreen() ? 1.1f : 0.9f;
  const float large = wideScreen() ? 1.2f : 1.0f;
  piece->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(0.5f, small),
      engine::ScaleTo::create(0.5f, large),
  })));
}

// Takes the first piece in list order that is under the finger and fully opaque. If there is none,
// nothing changes.
void DirtView::pickUpTrash() {
  const auto picked = std::find_if(trash.begin(), trash.end(), [this](const engine::Sprite* p) {
    return p->getBoundingBox().containsPoint(touchPos) && p->getOpacity() == 255;
  });
  if (picked == trash.end()) return;
  engine::Sprite* piece = *picked;

  showRings(false);
  setHomeButtonShown(false);
  playSound("pickup.mp3");
  // The endless pulse has to stop first, or it would overwrite the scale set on the next line.
  piece->stopAllActions();
  piece->setScale(wideScreen() ? 1.1f : 1.0f);
  piece->setLocalZOrder(kHeldTrashZ);
  piece->setGlobalZOrder(kHeldTrashGlobalZ);
  heldTrash = piece;
  // Remembered so that returnTrash can put the piece back where it lay.
  trashStart = piece->getPosition();
  lidArrow->setVisible(true);
}

// Needs a held piece. The piece rides 80 above the finger, so it can meet the bin before the
// finger does. dropTrash clears heldTrash, so nothing may use it after that call.
void DirtView::dragTrash() {
  heldTrash->setPosition(touchPos.x, touchPos.y + 80.0f);
  // Touching the bin's box is enough, edge to edge.
  if (heldTrash->getBoundingBox().intersectsRect(binBody->getBoundingBox()) &&
      heldTrash->getOpacity() == 255)
    dropTrash();
}

void DirtView::dropTrash() {
  engine::Sprite* piece = heldTrash;
  heldTrash = nullptr;
  setHomeButtonShown(true);
  // Slightly longer than the 0.5 s fall, so no other piece is picked up while this one is still on
  // its way.
  touchStop(kTouchStopAfterDrop);
  lidArrow->setVisible(false);

  // trash and trashRings run in parallel, one ring for each piece at the same index. The ring's
  // entry is therefore set to null rather than erased, which keeps the later pieces matched to
  // their rings.
  const auto at =
      static_cast<std::size_t>(std::find(trash.begin(), trash.end(), piece) - trash.begin());
  if (at < trashRings.size() && trashRings[at] != nullptr) {
    engine::Sprite* ring = trashRings[at];
    park(ring);
    removeChild(ring);
    trashRings[at] = nullptr;  // the piece keeps its place in `trash` until its fall ends
  }

  piece->setOpacity(kOutOfPlayOpacity);
  piece->setPosition(binBody->getPositionX(),
                     binBody->getPositionY() + binBody->getContentSize().height);
  piece->setLocalZOrder(kLyingTrashZ);
  piece->setGlobalZOrder(0.0f);
  playSound("dustbinDrop.mp3");
  piece->runAction(engine::Sequence::create({
      engine::Spawn::create({
          engine::JumpTo::create(0.5f, binLid->getPosition(), 100.0f, 1),
          engine::ScaleTo::create(0.5f, 0.6f),
          engine::RotateBy::create(0.5f, 360.0f),
      }),
      engine::CallFunc::create([this, piece] { trashInBin(piece); }),
  }));
}

// Runs at the end of the fall and takes the piece out of both lists, the scene and the count. The
// stage ends when the trash list is empty.
void DirtView::trashInBin(engine::Sprite* piece) {
  praise();
  const auto at = std::find(trash.begin(), trash.end(), piece);
  if (at != trash.end()) {
    // The ring goes first, because its index is worked out from `at`, which erasing from trash
    // makes invalid.
    trashRings.erase(trashRings.begin() + (at - trash.begin()));
    trash.erase(at);
  }
  removeChild(piece);
  --trashLeft;
  countLabel->setString(std::to_string(trashLeft));

  if (!trash.empty()) {
    showRings(true);
    return;
  }
  trashActive = false;
  countLabel->setVisible(false);
  const float out = -dustbin::slideIn();
  binBody->runAction(engine::Sequence::create({
      engine::DelayTime::create(1.0f),
      engine::MoveBy::create(0.5f, {out, 0}),
  }));
  // The lid leaves together with the body and also carries the callback, so the tools stage starts
  // 1.5 s after the last piece is in.
  binLid->runAction(engine::Sequence::create({
      engine::DelayTime::create(1.0f),
      engine::MoveBy::create(0.5f, {out, 0}),
      engine::CallFunc::create([this] { startToolsStage(); }),
  }));
}

void DirtView::startToolsStage() {
  // Level 18 has no cobwebs, mop marks or wall dust: it starts with the broom.
  if (ViewNo == 18) phase = dirttools::kBroom;
  // phase is the index into tools, so the level 18 choice has to be made before this line.
  tools[static_cast<std::size_t>(phase)]->runAction(
      engine::MoveBy::create(0.5f, {dirttools::kOffScreenShift, 0}));
  playSound("Panelcome.mp3");
}

// Undoes a pick-up that did not reach the bin. The pulse is started anew because pickUpTrash
// stopped it.
void DirtView::returnTrash() {
  engine::Sprite* piece = heldTrash;
  heldTrash = nullptr;
  showRings(true);
  setHomeButtonShown(true);
  lidArrow->setVisible(false);
  piece->setLocalZOrder(kLyingTrashZ);
  piece->setPosition(trashStart);
  playSound("putback.mp3");
  pulseTrash(piece);
}

// Pieces that land within 2.5 s of the last praise get none, so quick drops do not pile up the
// sounds.
void DirtView::praise() {
  if (praiseLock) return;
  praiseLock = true;
  runAfter(this, kPraiseLockSeconds, [this] { praiseLock = false; });
  SoundAppriciation();
}

// Turns the whole touch listener off, not just the trash, and a one-shot timer turns it on again.
void DirtView::touchStop(float seconds) {
  touchListener->setEnabled(false);
  scheduleOnce([this](float) { touchListener->setEnabled(true); }, seconds, "touchStop");
}
