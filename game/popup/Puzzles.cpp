/*
 * Builds a drag-and-fit or wire-joining puzzle under a host node and judges each touch against it.
 * PuzzelSetup must run first: it fills the sprite slots, targets and touch areas that the other
 * methods read. A touch goes through a pick-up, which sets selectedPiece, then drags, which test
 * for a fit or a join, and last a drop, which releases what is still held. A fit or join clears
 * selectedPiece while the finger is still down, so the rest of that touch does nothing. Sprite
 * opacity doubles as game state, so changing one for looks also changes the rules.
 */
#include "game/popup/Puzzles.h"

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/HintHand.h"
#include "game/app/Parking.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/popup/PuzzleLayouts.h"

namespace {

// The one code that takes the wire branches of the set-up and the hint; any other code is handled
// as a picture puzzle.
constexpr int kWirePuzzle = 50;
// The wire puzzle keeps the count of five that every five-piece puzzle has; it finishes on its
// four joined wires, not on the count.
constexpr int kWirePieceCount = 5;
constexpr int kWires = 4;

// These values are compared exactly, not as ranges: a tray piece faded to 250 could not be picked
// up until it is back at 255.
constexpr std::uint8_t kInPlay = 255;
constexpr std::uint8_t kGhost = 150;
// One step below kInPlay, so the test for 255 in dragPiece fails once the picture is placed, while
// placePiece can still tell it from a hidden one.
constexpr std::uint8_t kPlacedByDrag = 254;  // codes 1 and 17: placed, looks like 255
constexpr std::uint8_t kHidden = 0;

// Z orders among the children of puzzelLayer: the held picture at 10 draws above one put back at
// 1.
constexpr int kDraggedZ = 10;
constexpr int kDroppedZ = 1;
// The dragged piece floats this far above the finger, so the finger does not hide it.
constexpr float kLift = 100;

// The length of one leg: the wire hint goes there and back in 1.6 s, the picture hint goes one way
// in 0.8 s.
constexpr float kHintSeconds = 0.8f;
constexpr float kPuzzleCloseDelay = 1.5f;
constexpr float kWireCloseDelay = 1.0f;

// One pair of wire ends: the ends (1..8), the joined wire (pieceSprites index) and its spark.
struct WirePair {
  // All three count from 1, so the touch area of end 7 is wireRects[6].
  int left, right, wire;
  engine::Color4F spark;
};
// Each end stands in exactly one pair. Holding end 8, for example, gives partner 3 and joined wire
// 3.
constexpr WirePair kWirePairs[kWires] = {
    {1, 7, 1, {0.54f, 0.85f, 0.196f, 1}},
    {2, 5, 2, {1, 0.38f, 0.211f, 1}},
    {3, 8, 3, {0, 0.6f, 0.94f, 1}},
    {4, 6, 4, {1, 0.22f, 0.29f, 1}},
};

const WirePair& pairOf(int end) {
  for (const WirePair& p : kWirePairs)
    if (p.left == end || p.right == end) return p;
  return kWirePairs[0];  // ends are 1..8, all paired
}

struct WireEnd {
  const char* picture;
  engine::Vec2 at;
  engine::Rect touchArea;
};
// Entry e - 1 is end e: the first four form the left column, the last four the right. The touch
// areas do not overlap, so a touch lies in one of them at most.
constexpr WireEnd kWireEndPlaces[PuzzleBoard::kWireEnds] = {
    {"50Wire1.png", {310, 631}, {330, 575, 150, 60}},
    {"50Wire2.png", {311, 532}, {330, 480, 150, 60}},
    {"50Wire3.png", {311, 417}, {330, 365, 150, 60}},
    {"50Wire4.png", {311, 307}, {330, 255, 150, 60}},
    {"50Wire5.png", {716, 662}, {550, 600, 150, 60}},
    {"50Wire6.png", {717, 549}, {550, 485, 150, 60}},
    {"50Wire7.png", {716, 435}, {550, 375, 150, 60}},
    {"50Wire8.png", {718, 311}, {550, 250, 150, 60}},
};
struct JoinedWire {
  const char* picture;
  engine::Vec2 at;
};
// Entry w - 1 is joined wire w, the number kept in kWirePairs; reordering one table without the
// other would show the wrong wire.
constexpr JoinedWire kJoinedWires[kWires] = {
    {"50Wire11.png", {514, 567}},
    {"50Wire12.png", {513, 594}},
    {"50Wire13.png", {514, 384}},
    {"50Wire14.png", {514, 435}},
};
constexpr engine::Vec2 kSparkAt{19, 179};

engine::Vec2 centreOf(const engine::Rect& r) {
  return {r.getMidX(), r.getMidY()};
}

}  // namespace

void PuzzleBoard::PuzzelSetup(engine::Node* host, engine::Sprite* hand, int puzzleCode,
                              std::function<void()> solved) {
  // Set before anything else, because the set-up methods, startHint and dragsPlacedPicture read
  // this member and not the parameter.
  code = puzzleCode;
  host_ = host;
  hand_ = hand;
  solved_ = std::move(solved);

  const PuzzleLayout layout = puzzleLayout(code);
  pieceCount = code == kWirePuzzle ? kWirePieceCount : static_cast<int>(layout.pieces.size());
  piecesLeft = pieceCount;

  // A plain node at the origin: puzzle coordinates are the host's coordinates.
  puzzelLayer = engine::make<engine::Node>();
  host->addChild(puzzelLayer, 0);

  // The dimmed backdrop is made of a half-size picture doubled; on a wide screen it is also
  // widened by bgS, so that it covers the whole screen and not only the design area.
  puzzelBg = createSprite(puzzelLayer, "BlackBg.png", {512, 384}, 2 * bgS, 2);
  puzzelFrame = createSprite(puzzelLayer, layout.framePicture, layout.framePosition,
                             layout.frameScale.x, layout.frameScale.y);
  puzzelPanel = createSprite(puzzelLayer, layout.panelPicture, layout.panelPosition,
                             layout.panelScale.x, layout.panelScale.y);

  if (code == kWirePuzzle) {
    setUpWires();
  } else {
    setUpPictures();
  }
  // Comes last, since the hint takes its path from the tray pieces, targets and touch areas filled
  // in just above.
  startHint();
}

// Makes the pictures in the order of layout.order but stores each under its own index, so the
// stacking can change without renumbering a piece.
void PuzzleBoard::setUpPictures() {
  const PuzzleLayout layout = puzzleLayout(code);
  const int n = static_cast<int>(layout.pieces.size());

  auto makePlaced = [&](int k) {
    const PuzzlePiece& piece = layout.pieces[static_cast<std::size_t>(k - 1)];
    engine::Sprite* placed = createSprite(puzzelLayer, piece.placed, piece.target);
    placed->setRotation(piece.rotation);
    // Kept apart from the sprite, whose own position is no guide to the target once it is parked
    // or dragged.
    pieceTargets[static_cast<std::size_t>(k)] = piece.target;
    if (dragsPlacedPicture()) {
      park(placed);  // it comes under the finger when its tray piece is picked up
    } else {
      // It already stands on its target; from here on only its opacity changes.
      placed->setOpacity(kHidden);
    }
    placedSprites[static_cast<std::size_t>(k)] = placed;
  };
  auto makeTray = [&](int k) {
    const PuzzlePiece& piece = layout.pieces[static_cast<std::size_t>(k - 1)];
    engine::Sprite* tray = createSprite(puzzelLayer, piece.tray, piece.slot);
    // At opacity 0 it fails the test in pickUpPiece, so it cannot be taken before it is offered.
    if (piece.offeredLater) tray->setOpacity(kHidden);
    pieceSprites[static_cast<std::size_t>(k)] = tray;
  };

  for (const PuzzleStep& step : layout.order) {
    switch (step.kind) {
      case PuzzleStep::Base: {
        engine::Sprite* base = createSprite(puzzelLayer, layout.base, layout.baseAt);
        if (layout.silhouetteOpacity != 0) {
          base->setColor(engine::Color3B::black());
          base->setOpacity(layout.silhouetteOpacity);
        }
        placedSprites[0] = base;
        break;
      }
      case PuzzleStep::Piece:
        makePlaced(step.index);
        makeTray(step.index);
        break;
      case PuzzleStep::Placed:
        makePlaced(step.index);
        break;
      case PuzzleStep::Tray:
        makeTray(step.index);
        break;
      case PuzzleStep::Extra: {
        const PuzzleExtra& extra = layout.extras[static_cast<std::size_t>(step.index - 1)];
        engine::Sprite* picture = createSprite(puzzelLayer, extra.picture, extra.at);
        picture->setOpacity(extra.opacity);
        // Slots 1 to n belong to the pieces, so with 3 pieces extra 1 lands in slot 4. The sum
        // must stay below kSlots.
        placedSprites[static_cast<std::size_t>(n + step.index)] = picture;
        break;
      }
    }
  }
}

void PuzzleBoard::setUpWires() {
  for (int w = 1; w <= kWires; ++w) {
    const JoinedWire& joined = kJoinedWires[w - 1];
    pieceSprites[static_cast<std::size_t>(w)] =
        createSprite(puzzelLayer, joined.picture, joined.at);
    // Opacity 0 also means "not joined yet" to the count in joinWires.
    pieceSprites[static_cast<std::size_t>(w)]->setOpacity(kHidden);
  }
  for (int e = 1; e <= kWireEnds; ++e) {
    const WireEnd& end = kWireEndPlaces[e - 1];
    placedSprites[static_cast<std::size_t>(e)] = createSprite(puzzelLayer, end.picture, end.at);
    wireRects[static_cast<std::size_t>(e - 1)] = end.touchArea;
  }
  // A child of the host and not of puzzelLayer. It is stopped at once, so it gives no sparks until
  // pickUpWireEnd restarts it.
  effectParticle = engine::ParticleSystem::create("electricity_particle.plist");
  effectParticle->setPosition(kSparkAt);
  effectParticle->stopSystem();
  host_->addChild(effectParticle);
}

void PuzzleBoard::startHint() {
  if (hand_ == nullptr) return;
  engine::Vec2 from, to;
  std::shared_ptr<engine::ActionInterval> round;
  if (code == kWirePuzzle) {
    // Ends 1 and 7 are a pair, so the hand shows a real solution: from (405, 605) to (625, 405)
    // and back.
    from = centreOf(wireRects[0]);
    to = centreOf(wireRects[6]);
    round = engine::Sequence::create({engine::Place::create(from),
                                      engine::MoveTo::create(kHintSeconds, to),
                                      engine::MoveTo::create(kHintSeconds, from)});
  } else {
    if (pieceSprites[1] == nullptr) return;  // a code without pieces has nothing to point at
    from = pieceSprites[1]->getPosition();
    to = pieceTargets[1];
    // Starting with Place puts the hand back on the tray slot at the start of each round, as no
    // move leads back.
    round = engine::Sequence::create(
        {engine::Place::create(from), engine::MoveTo::create(kHintSeconds, to)});
  }
  loopHintHand(hand_, round);
}

// --- picture puzzles -------------------------------------------------------------------------

void PuzzleBoard::pickUpPiece(engine::Vec2 touch) {
  // One hold at a time: a second pick-up would overwrite pickStart, and the first piece could no
  // longer return to its slot.
  if (selectedPiece != 0) return;
  // Should two tray pieces both be under the finger, the one with the higher index is taken.
  int k = 0;
  for (int i = 1; i <= pieceCount; ++i) {
    engine::Sprite* piece = pieceSprites[static_cast<std::size_t>(i)];
    if (piece != nullptr && piece->getOpacity() == kInPlay &&
        piece->getBoundingBox().containsPoint(touch)) {
      k = i;
    }
  }
  if (k == 0) return;

  if (hand_ != nullptr) hand_->setVisible(false);
  playSound("pickup.mp3");
  engine::Sprite* piece = pieceSprites[static_cast<std::size_t>(k)];
  engine::Sprite* placed = placedSprites[static_cast<std::size_t>(k)];
  // Read later by dropPiece, to send the piece back, and by offerNextPiece, to fill the slot it
  // left.
  pickStart = piece->getPosition();
  selectedPiece = k;
  if (dragsPlacedPicture()) {
    // The tray piece is hidden but not moved, so a failed drop only has to make it visible again.
    piece->setOpacity(kHidden);
    placed->setLocalZOrder(kDraggedZ);
    placed->setPosition(touch);
  } else {
    placed->setOpacity(kGhost);  // shows where the piece goes
    piece->setLocalZOrder(kDraggedZ);
    piece->setPosition(touch);
  }
  // Placed picture 3 is itself under the finger here, so the extra picture in slot 4 marks the
  // goal instead.
  if (code == 17 && k == 3) placedSprites[4]->setOpacity(kGhost);
}

// Tests for a fit on each move, so a piece snaps into place during the drag and needs no release.
void PuzzleBoard::dragPiece(engine::Vec2 touch) {
  const int k = selectedPiece;
  if (k == 0) return;
  engine::Sprite* piece = pieceSprites[static_cast<std::size_t>(k)];
  engine::Sprite* placed = placedSprites[static_cast<std::size_t>(k)];
  const engine::Vec2 target = pieceTargets[static_cast<std::size_t>(k)];

  engine::Sprite* dragged = dragsPlacedPicture() ? placed : piece;
  // A touch at (400, 300) puts the picture at (400, 400). The fit is judged by this lifted
  // picture, not by the finger.
  dragged->setPosition(touch.x, touch.y + kLift);

  // The tolerance is the size of the dragged picture: it fits once it covers its own target.
  const bool fits =
      dragsPlacedPicture()
          ? placed->getBoundingBox().containsPoint(target) && placed->getOpacity() == kInPlay
          : piece->getBoundingBox().containsPoint(target) && placed->getOpacity() != kInPlay;
  if (fits) placePiece(k);
}

void PuzzleBoard::placePiece(int k) {
  engine::Sprite* piece = pieceSprites[static_cast<std::size_t>(k)];
  engine::Sprite* placed = placedSprites[static_cast<std::size_t>(k)];
  const engine::Vec2 target = pieceTargets[static_cast<std::size_t>(k)];

  completionBurst(host_, target);
  selectedPiece = 0;
  if (dragsPlacedPicture()) {
    placed->setOpacity(kPlacedByDrag);
    placed->setPosition(target);
    placed->setColor(engine::Color3B::white());
  } else {
    placed->setOpacity(kInPlay);
  }
  // On the codes that drag the tray piece it keeps opacity 255, so parking it is what takes it out
  // of reach of pickUpPiece.
  park(piece);
  --piecesLeft;

  if (code == 16) offerNextPiece();
  // Holds only once: both sides are hidden below, so the test fails when piece 3 is placed.
  if (code == 17 && placedSprites[1]->getOpacity() == kPlacedByDrag &&
      placedSprites[2]->getOpacity() == kPlacedByDrag) {
    // Both sides are in: the centre joins the tray and the silhouette shows its colours.
    pieceSprites[3]->setOpacity(kInPlay);
    placedSprites[0]->setColor(engine::Color3B::white());
    placedSprites[0]->setOpacity(kInPlay);
    placedSprites[1]->setOpacity(kHidden);
    placedSprites[2]->setOpacity(kHidden);
  }
  if (piecesLeft == 0) puzzleSolved();
}

// Opacity tells what has been offered: pieces in the tray and pieces already placed both stay at
// 255, so the first of 6 to 12 with another value is next. If piece 2 is placed while piece 6 is
// still hidden, piece 6 appears where piece 2 stood. Once all are offered, the slot stays empty.
void PuzzleBoard::offerNextPiece() {
  for (int i = 6; i <= 12; ++i) {
    engine::Sprite* next = pieceSprites[static_cast<std::size_t>(i)];
    if (next->getOpacity() != kInPlay) {
      next->setPosition(pickStart);
      next->setOpacity(kInPlay);
      return;
    }
  }
}

// Reached when piecesLeft falls to 0. The final look is set before the delay starts, so it is on
// view for the whole 1.5 s.
void PuzzleBoard::puzzleSolved() {
  if (code == 1) {
    // The finished picture in colour replaces the pieces, with a second burst over it.
    engine::Sprite* base = placedSprites[0];
    base->setColor(engine::Color3B::white());
    base->setOpacity(kInPlay);
    completionBurst(host_, base->getPosition());
    for (int i = 1; i <= pieceCount; ++i) placedSprites[static_cast<std::size_t>(i)]->setOpacity(0);
  }
  if (code == 17) {
    // Slot 4, a ghost since piece 3 was picked up, turns solid and takes over from the placed
    // picture.
    placedSprites[3]->setOpacity(kHidden);
    placedSprites[4]->setOpacity(kInPlay);
  }
  runAfter(host_, kPuzzleCloseDelay, solved_);
}

// Reverses pickUpPiece for a piece that did not fit; after a fit selectedPiece is 0 and nothing
// moves.
void PuzzleBoard::dropPiece() {
  const int k = selectedPiece;
  if (k == 0) return;
  engine::Sprite* piece = pieceSprites[static_cast<std::size_t>(k)];
  engine::Sprite* placed = placedSprites[static_cast<std::size_t>(k)];
  if (dragsPlacedPicture()) {
    placed->setLocalZOrder(kDroppedZ);
    park(placed);
    piece->setOpacity(kInPlay);
    if (code == 17 && k == 3) placedSprites[4]->setOpacity(kHidden);
  } else {
    piece->setLocalZOrder(kDroppedZ);
    // Here the tray piece itself was dragged, so it needs its old position back as well as its old
    // depth.
    piece->setPosition(pickStart);
    placed->setOpacity(kHidden);
  }
  selectedPiece = 0;
}

// --- wire puzzle -----------------------------------------------------------------------------

void PuzzleBoard::pickUpWireEnd(engine::Vec2 touch) {
  if (selectedPiece != 0) return;
  for (int e = 1; e <= kWireEnds; ++e) {
    // Both tests are needed: the touch area stays after a join, and only the opacity tells whether
    // the end is still loose.
    if (!wireRects[static_cast<std::size_t>(e - 1)].containsPoint(touch) ||
        placedSprites[static_cast<std::size_t>(e)]->getOpacity() != kInPlay) {
      continue;
    }
    RepeatSound("electricity.mp3");
    if (hand_ != nullptr) hand_->setVisible(false);
    playSound("pickup.mp3");
    const WirePair& pair = pairOf(e);
    selectedPiece = e;
    // The held end may be on either side: end 5 is the right of pair 2, so its partner is the
    // left, end 2.
    partnerWire = pair.left == e ? pair.right : pair.left;
    effectParticle->setStartColor(pair.spark);
    effectParticle->setEndColor(pair.spark);
    effectParticle->setPosition(touch);  // sparks from the finger, not from where it last was
    // Undoes the stopSystem of the set-up or of the last hold; without it the spark would stay
    // dead.
    effectParticle->resetSystem();
    effectParticle->setVisible(true);
    return;
  }
}

void PuzzleBoard::dragWireEnd(engine::Vec2 touch) {
  if (selectedPiece == 0) return;
  effectParticle->setPosition(touch);
  // Only the partner's area counts, so crossing another end does nothing. With end 6 held the
  // partner is 4, and a touch at (400, 280) joins them.
  if (partnerWire != 0 &&
      wireRects[static_cast<std::size_t>(partnerWire - 1)].containsPoint(touch) &&
      placedSprites[static_cast<std::size_t>(selectedPiece)]->getOpacity() == kInPlay) {
    joinWires(selectedPiece, partnerWire);
  }
}

void PuzzleBoard::joinWires(int end, int partner) {
  effectParticle->setVisible(false);
  effectParticle->stopSystem();
  stopRepeatSound();
  // Hiding both ends also bars them from being picked up again.
  placedSprites[static_cast<std::size_t>(end)]->setOpacity(kHidden);
  placedSprites[static_cast<std::size_t>(partner)]->setOpacity(kHidden);
  engine::Sprite* joined = pieceSprites[static_cast<std::size_t>(pairOf(end).wire)];
  joined->setOpacity(kInPlay);
  completionBurst(host_, joined->getPosition());
  partnerWire = 0;
  selectedPiece = 0;

  // A single wire still hidden leaves the puzzle open; only the join that completes the set goes
  // on to the closing delay.
  for (int w = 1; w <= kWires; ++w)
    if (pieceSprites[static_cast<std::size_t>(w)]->getOpacity() != kInPlay) return;
  runAfter(host_, kWireCloseDelay, solved_);
}

// The loose ends never move while held, only the spark does, so there is no picture to put back.
void PuzzleBoard::dropWireEnd() {
  if (selectedPiece == 0) return;
  effectParticle->setVisible(false);
  effectParticle->stopSystem();
  partnerWire = 0;
  selectedPiece = 0;
}
