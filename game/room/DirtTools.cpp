// The six-tool panel of the dirt layer: the tools' looks and working ends, picking a tool up and
// putting it back, the tick that fades the dirt under it, and the hand-over from one tool to the
// next.
#include "game/room/DirtTools.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Opacity.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/menus/CommonClass.h"
#include "game/room/DirtView.h"

namespace dirttools {
namespace {

// Index = tool number; entry 0 is the empty slot.
constexpr std::array<ToolLook, kToolSlots> kLooks = {{
    {},
    {"WebBrush.png", {61, 151}, {0.18f, 0.15f}, 0.0f, false, nullptr, true},
    {"FloorMop.png", {225, 350}, {0.87f, 0.85f}, 0.0f, true, "FloorMop1.png", false},
    {"PanelTool3.png", {90, 140}, {0.6f, 0.1f}, 0.0f, false, nullptr, true},
    {"PanelTool4.png", {100, 116}, {0.5f, 0.0f}, 0.0f, false, "PanelTool41.png", true},
    {"Broom.png", {150, 320}, {0.85f, 0.82f}, -25.0f, false, "Broom1.png", true},
    {"SpongeTool.png", {90, 140}, {0.5f, 0.0f}, 0.0f, false, "SpongeTool1.png", false},
}};

}  // namespace

// Out-of-range numbers are clamped, not rejected: 0 and below give the empty slot, anything past
// the sponge (kNoTool, which is 100, included) gives the sponge's look.
const ToolLook& toolLook(int tool) {
  return kLooks[static_cast<std::size_t>(std::clamp(tool, 0, kLastTool))];
}

// The table holds 4:3 positions; the panel follows the left screen edge like Edge::Left. With an
// iDiffX of 100 the web brush, listed at x 61, rests at -39.
engine::Vec2 toolHome(int tool) {
  const ToolLook& look = toolLook(tool);
  return {look.home.x - iDiffX, look.home.y};
}

// `position` is where the tool's anchor lies, and y grows upwards: the mop and the broom work
// below that point, the other tools above it. A spray picture of 100 x 200 held at (500, 300) has
// its tip at (444, 464). An unknown tool gets `position` back unchanged.
engine::Vec2 toolTipPoint(int tool, engine::Vec2 position, engine::Size pictureSize) {
  const float x = position.x;
  const float y = position.y;
  const float w = pictureSize.width;
  const float h = pictureSize.height;
  switch (tool) {
    case kWebBrush:
      return {x + 50.0f, y + 0.78f * h};
    case kMop:
      return {x - 75.0f, y - 0.72f * h};
    case kSpray:
      return {x - 0.56f * w, y + 0.82f * h};
    case kWiper:
      return {x, y + 0.6f * h};
    case kBroom:
      return {x - 22.0f, y - 0.7f * h};
    case kSponge:
      return {x, y + 0.5f * h};
    default:
      return position;
  }
}

// Takes the picture's corner as the origin, so the anchor lies at anchor * size, and reuses the
// offsets of toolTipPoint(). A mop picture of 200 x 400 has its anchor at (174, 340) and so its
// tip at (99, 52).
engine::Vec2 toolTipInPicture(int tool, engine::Size pictureSize) {
  const engine::Vec2 anchor = toolLook(tool).anchor;
  return toolTipPoint(tool, {anchor.x * pictureSize.width, anchor.y * pictureSize.height},
                      pictureSize);
}

// The web brush must have the very position of the tip inside the cobweb's box, while for the
// other tools an overlap of the two boxes is enough. The boxes are compared as they are, so tip
// and piece have to share one coordinate space.
bool tipHitsPiece(int tool, const engine::Node& tip, const engine::Node& piece) {
  if (tool == kWebBrush) return piece.getBoundingBox().containsPoint(tip.getPosition());
  return piece.getBoundingBox().intersectsRect(tip.getBoundingBox());
}

}  // namespace dirttools

namespace {

using namespace dirttools;

// The opacity steps in cleanTick() are per tick, not per second, so changing this interval also
// changes how fast dirt disappears.
constexpr float kTickSeconds = 0.015f;
// pickUpTool() schedules the tick under this key; putBackTool() and toolFinished() must unschedule
// with the same one.
constexpr const char* kTickKey = "ToolsFunction";

// Tool sounds repeat at most once per their delay while the tool keeps touching dirt.
struct ToolSound {
  const char* file;
  float delay;
};

ToolSound toolSound(int tool) {
  switch (tool) {
    case kWebBrush:
      return {"webclean.mp3", 0.4f};
    case kMop:
      return {"mop.mp3", 1.1f};
    case kSpray:
      return {"waterspray.mp3", 0.65f};
    case kWiper:
      return {"towel.mp3", 0.75f};
    case kBroom:
    case kSponge:
      return {"rub.mp3", 0.62f};
    default:
      return {"", 0.0f};
  }
}

// Arrows of the tools that clean high up (cobwebs, wall dust) stand below their piece pointing
// up; the others stand above it pointing down.
int arrowDirectionFor(int tool) {
  // The 1 or 0 returned here is the `d` of the arrow functions: 1 turns the arrow by 180 degrees,
  // makes it hop upwards and places it 15 below the piece; 0 is the reverse.
  return tool == kWebBrush || tool == kSpray || tool == kWiper ? 1 : 0;
}

// A jump with no displacement ends where it began, so the arrow keeps its rest point. The hop of
// 15 equals the distance markPiecesToClean() leaves, so its peak touches the piece's centre.
std::shared_ptr<engine::RepeatForever> arrowBounce(int d) {
  return engine::RepeatForever::create(engine::Sequence::create({
      engine::JumpBy::create(0.5f, {0, 0}, d == 1 ? 15.0f : -15.0f, 1),
      engine::DelayTime::create(0.0f),
  }));
}

// The mop and the broom rock while they scrub, by `degrees` each way.
std::shared_ptr<engine::RepeatForever> rocking(float degrees) {
  // The four turns add up to zero: with 2 degrees the tool goes 0, -2, 0, 2, 0 in 1.2 seconds.
  // Stopping it part way leaves a tilt, which putBackTool() removes.
  return engine::RepeatForever::create(engine::Sequence::create({
      engine::RotateBy::create(0.3f, -degrees),
      engine::RotateBy::create(0.3f, degrees),
      engine::RotateBy::create(0.3f, degrees),
      engine::RotateBy::create(0.3f, -degrees),
  }));
}

// The limit itself still counts as dirt. A piece starting at 255 and losing 6 a tick stands at 51
// after 34 ticks and is finished by the 35th, at 45; losing 10 a tick it takes 21.
constexpr int kFadedOut = 51;    // a piece below this opacity is gone
// Gaining 15 a tick from 0, a water mark is at 195 after 13 ticks and passes the limit on the
// 14th, at 210.
constexpr int kWetEnough = 199;  // a water mark above this opacity is wet through
constexpr int kMopFullyDirty = 250;

}  // namespace

// The current scale becomes the upper end of the pulse, so the tool must be at its resting scale
// here. From 1.0 it swings down to 0.95 and back every 1.6 seconds.
void DirtView::pulseTool(int tool) {
  engine::Sprite* sprite = tools[static_cast<std::size_t>(tool)];
  const float s = sprite->getScale();
  sprite->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(0.8f, s - 0.05f),
      engine::ScaleTo::create(0.8f, s),
  })));
}

void DirtView::setHomeButtonShown(bool shown) {
  if (overlay != nullptr && overlay->homeButton() != nullptr)
    overlay->homeButton()->setScale(shown ? 1.0f : 0.0f);
}

// Spray and wiper work through the same wall dust, and an index into it also selects the matching
// entry of waterMarks.
const std::vector<engine::Sprite*>& DirtView::piecesOf(int tool) const {
  switch (tool) {
    case kWebBrush:
      return cobwebs;
    case kMop:
      return mopMarks;
    case kSpray:
    case kWiper:
      return wallDust;
    case kBroom:
      return floorDirt;
    default:
      return spongeDirt;
  }
}

// Unlike piecesOf(), this separates spray and wiper, because each wall dust is counted once when
// wet and again when wiped. It returns a reference so that pieceCleaned() can count down in place.
int& DirtView::piecesLeft(int tool) {
  switch (tool) {
    case kWebBrush:
      return cobwebsLeft;
    case kMop:
      return mopMarksLeft;
    case kSpray:
      return wallToWet;
    case kWiper:
      return wallToWipe;
    case kBroom:
      return floorDirtLeft;
    default:
      return spongeDirtLeft;
  }
}

// These exact end values, 255 for wet and 0 for clean, are why cleanTick() sets them once a
// threshold is passed. A piece left at 45 would be found again and counted down twice.
bool DirtView::stillToClean(int tool, std::size_t piece) const {
  if (tool == kSpray) return waterMarks[piece]->getOpacity() != 255;
  return piecesOf(tool)[piece]->getOpacity() != 0;
}

// Turns all arrows, parked ones included, and restarts their hops from the stored rest points.
void DirtView::setArrowDirection(int d) {
  arrowDirection_ = d;
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    engine::Sprite* arrow = arrows[i];
    arrow->stopAllActions();
    // Stopped in mid-air, an arrow would go on hopping about that point.
    arrow->setPosition(arrowRest_[i]);
    arrow->setRotation(d == 1 ? 180.0f : 0.0f);
    arrow->runAction(arrowBounce(d));
  }
}

void DirtView::placeArrow(std::size_t i, engine::Vec2 at) {
  // The bounce hops about the point it starts from, so it starts again at the new point.
  engine::Sprite* arrow = arrows[i];
  arrow->stopAllActions();
  // Remembered apart from the sprite's position, which moves with the hop, so that
  // setArrowDirection() can return the arrow to its true place.
  arrowRest_[i] = at;
  arrow->setPosition(at);
  arrow->runAction(arrowBounce(arrowDirection_));
}

// Pieces from index 36 on have no arrow, so the index is checked first. cleanTick() calls this on
// every tick of contact; parking a parked arrow again changes nothing visible.
void DirtView::parkArrow(std::size_t piece) {
  if (piece < arrows.size()) placeArrow(piece, kParkedPosition);
}

void DirtView::parkArrowsAndTip() {
  // The tick can run before the first dragTool() of the next pick-up. A tip left at its old spot
  // could then clean dirt there.
  park(toolTip);
  for (std::size_t i = 0; i < arrows.size(); ++i) placeArrow(i, kParkedPosition);
}

void DirtView::markPiecesToClean(int tool) {
  const int d = arrowDirectionFor(tool);
  // Must come before the placing below, because placeArrow() starts the hop in the stored
  // direction.
  setArrowDirection(d);
  const std::vector<engine::Sprite*>& pieces = piecesOf(tool);
  // A kind with more pieces than arrows shows arrows on its first pieces only.
  const std::size_t marked = std::min(pieces.size(), arrows.size());
  for (std::size_t i = 0; i < marked; ++i) {
    // Arrows of finished pieces are left where they are, which is parked, since putBackTool() and
    // Func1() park the whole set.
    if (!stillToClean(tool, i)) continue;
    const engine::Vec2 at = pieces[i]->getPosition();
    // A cobweb at y 700 gets its arrow at 685, floor dirt at y 100 gets it at 115.
    placeArrow(i, {at.x, d == 1 ? at.y - 15.0f : at.y + 15.0f});
  }
}

// Only the tool of the current phase can be taken, and touchPos must already hold the new touch
// point.
void DirtView::pickUpTool() {
  if (phase < kFirstTool || phase > kLastTool) return;
  engine::Sprite* tool = tools[static_cast<std::size_t>(phase)];
  // The opacity test keeps the mop out of reach until Func5() has finished its dips and set it to
  // 255.
  if (!tool->getBoundingBox().containsPoint(touchPos) || tool->getOpacity() != 255) return;

  setHomeButtonShown(false);
  // Ends the pulse, or the flight home if the tool is caught on its way. The scale is reset
  // afterwards, because a pulse cut short would otherwise hand pulseTool() a smaller resting scale
  // next time.
  tool->stopAllActions();
  tool->setScale(1.0f);
  playSound("pickup.mp3");
  heldTool = phase;
  // The flag mirrors whether the tick is scheduled; wherever the tick is unscheduled the flag is
  // cleared too.
  if (!toolScheduled) {
    toolScheduled = true;
    schedule([this](float dt) { ToolsFunction(dt); }, kTickSeconds, kTickKey);
  }
  switch (heldTool) {
    case kWebBrush:
      tool->runAction(engine::RepeatForever::create(
          engine::Animate::create({"WebBrush.png", "WebBrush1.png"}, 0.2f)));
      break;
    case kMop:
      // The mop is mirrored at rest and unmirrored in the hand. Its dirty look is a separate
      // sprite and has to be flipped along with it.
      tool->setFlippedX(false);
      toolOverlays[kMop]->setFlippedX(false);
      break;
    default:
      break;
  }
  markPiecesToClean(heldTool);
}

// Needs a held tool: kNoTool would index far past the end of `tools`.
void DirtView::dragTool() {
  engine::Sprite* tool = tools[static_cast<std::size_t>(heldTool)];
  tool->setPosition(touchPos);
  // The content size ignores scaling, which fits because pickUpTool() has set the scale to 1.
  toolTip->setPosition(toolTipPoint(heldTool, touchPos, tool->getContentSize()));
}

// Like dragTool(), this needs a held tool. The phase stays as it is, so the same tool can be
// picked up again and its half-faded pieces keep their opacity.
void DirtView::putBackTool() {
  if (toolScheduled) {
    toolScheduled = false;
    unschedule(kTickKey);
  }
  setHomeButtonShown(true);
  // Kept because heldTool is cleared next, while the rest of the method and the delayed callback
  // still need the number.
  const int held = heldTool;
  heldTool = kNoTool;
  parkArrowsAndTip();
  playSound("putback.mp3");

  engine::Sprite* tool = tools[static_cast<std::size_t>(held)];
  tool->stopAllActions();
  switch (held) {
    case kWebBrush:
      // The two-frame animation may have stopped on either picture.
      tool->setTexture("WebBrush.png");
      break;
    case kMop:
      toolOverlays[kMop]->stopAllActions();
      tool->setFlippedX(true);
      toolOverlays[kMop]->setFlippedX(true);
      break;
    default:
      break;
  }
  // A tool let go in the middle of its rocking would rest askew, a little more each time.
  tool->setRotation(toolLook(held).rotation);
  // The pulse starts only on arrival. If the tool is grabbed before that, stopAllActions() in
  // pickUpTool() drops the callback with the move.
  tool->runAction(engine::Sequence::create({
      engine::MoveTo::create(0.2f, toolHomes[static_cast<std::size_t>(held)]),
      engine::CallFunc::create([this, held] { pulseTool(held); }),
  }));
}

// Runs on the timer, not on touch moves, so a tool held still over dirt goes on cleaning. Where
// pieces overlap, the first unfinished one in list order is worked until it is done.
void DirtView::ToolsFunction(float /*dt*/) {
  if (heldTool < kFirstTool || heldTool > kLastTool) return;
  const int tool = heldTool;
  const std::vector<engine::Sprite*>& pieces = piecesOf(tool);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!stillToClean(tool, i) || !tipHitsPiece(tool, *toolTip, *pieces[i])) continue;
    if (cleanTick(tool, i)) pieceCleaned(tool, i);
    return;  // one piece a tick
  }
}

// Does one tick of work on piece `i` and returns true on the tick that finishes it. stillToClean()
// then rules the piece out for this tool, so pieceCleaned() runs once for it.
bool DirtView::cleanTick(int tool, std::size_t i) {
  engine::Sprite* piece = piecesOf(tool)[i];
  engine::Sprite* sprite = tools[static_cast<std::size_t>(tool)];
  const ToolSound sound = toolSound(tool);
  switch (tool) {
    case kWebBrush: {
      // While soundON is set the particles are left running; a reset on every tick would keep
      // starting them afresh.
      if (!soundON) netParticle->resetSystem();
      RepeatSound(this, sound.file, sound.delay);
      parkArrow(i);
      if (engine::addOpacity(piece, -6) >= kFadedOut) return false;
      piece->setOpacity(0);
      return true;
    }
    case kMop: {
      RepeatSound(this, sound.file, sound.delay);
      // The rocking repeats without end, so it is started once per hold; pickUpTool() has cleared
      // the earlier actions, which makes the count 0 at first contact.
      if (sprite->getNumberOfRunningActions() == 0) sprite->runAction(rocking(2.0f));
      parkArrow(i);
      const int faded = engine::addOpacity(piece, -6);
      // The dirty look grows by 3 a tick and jumps to full from 250 on: starting at 0, that is on
      // the 84th tick, at 252.
      if (engine::addOpacity(toolOverlays[kMop], 3) >= kMopFullyDirty)
        toolOverlays[kMop]->setOpacity(255);
      if (faded >= kFadedOut) return false;
      piece->setOpacity(0);
      return true;
    }
    case kSpray: {
      if (!soundON) sprayParticle->resetSystem();
      RepeatSound(this, sound.file, sound.delay);
      // This animation does not repeat, so it is started again whenever it has run out and the
      // spray still touches dry wall.
      if (sprite->getNumberOfRunningActions() == 0)
        sprite->runAction(engine::Animate::create({"PanelTool3.png", "PanelTool31.png"}, 0.2f));
      parkArrow(i);
      engine::Sprite* water = waterMarks[i];
      if (engine::addOpacity(water, 15) <= kWetEnough) return false;
      water->setOpacity(255);
      return true;
    }
    case kWiper: {
      RepeatSound(this, sound.file, sound.delay);
      parkArrow(i);
      engine::Sprite* water = waterMarks[i];
      const int faded = engine::addOpacity(piece, -6);
      // The water mark is kept 6 below the dust, so both fade together: after the first tick the
      // dust is at 249 and the water at 243.
      water->setOpacity(engine::clampedOpacity(faded - 6));
      if (faded >= kFadedOut) return false;
      // The wiper's dirty look appears at once with its first finished piece, not gradually as
      // with the mop, broom and sponge.
      toolOverlays[kWiper]->setOpacity(255);
      piece->setOpacity(0);
      water->setOpacity(0);
      return true;
    }
    case kBroom: {
      if (!soundON) broomParticle->resetSystem();
      RepeatSound(this, sound.file, sound.delay);
      if (sprite->getNumberOfRunningActions() == 0) sprite->runAction(rocking(3.0f));
      parkArrow(i);
      const int faded = engine::addOpacity(piece, -10);
      // Saturates: the dirty look of a broom that has swept a lot stays fully shown.
      engine::addOpacity(toolOverlays[kBroom], 3);
      if (faded >= kFadedOut) return false;
      piece->setOpacity(0);
      return true;
    }
    case kSponge: {
      RepeatSound(this, sound.file, sound.delay);
      parkArrow(i);
      const int faded = engine::addOpacity(piece, -10);
      engine::addOpacity(toolOverlays[kSponge], 3);
      if (faded >= kFadedOut) return false;
      piece->setOpacity(0);
      return true;
    }
    default:
      return false;
  }
}

// The count reaches 0 only through this decrement, so a tool with no pieces at all would never be
// finished from here.
void DirtView::pieceCleaned(int tool, std::size_t i) {
  // The spray only wets: its burst comes once, when the whole wall is wet.
  if (tool != kSpray) completionBurst(this, piecesOf(tool)[i]->getPosition());
  praise();
  int& left = piecesLeft(tool);
  --left;
  if (left == 0) toolFinished(tool);
}

// Can run while the finger is still down; Func1() clears heldTool, so the touch no longer holds a
// tool. Func1() has to come before the phase test, as it moves the phase on.
void DirtView::toolFinished(int tool) {
  if (tool == kSpray) {
    const engine::Size win = engine::Director::instance().getWinSize();
    completionBurst(this, {win.width * 0.5f, win.height * 0.5f});
  }
  // Without this the next pickUpTool() would take the tick for scheduled and the new tool would
  // clean nothing.
  toolScheduled = false;
  unschedule(kTickKey);
  Func1();
  if (phase == kToolsDone) {
    if (toolsDone_) toolsDone_();
  } else {
    soundON = false;
    Func5();
  }
}

// Sends the finished tool away before changing `phase`, which still names it. Level 17 skips
// phases that have nothing to count down; after the sponge, 6 + 1 ends the tools stage.
void DirtView::Func1() {
  heldTool = kNoTool;
  tools[static_cast<std::size_t>(phase)]->runAction(engine::MoveBy::create(0.5f, {-2000, 0}));
  // Level 17 has no mop marks and no wall dust: the broom follows the web brush.
  phase = ViewNo == 17 && phase == kWebBrush ? kBroom : phase + 1;
  stopRepeatSound();
  parkArrowsAndTip();
  setHomeButtonShown(true);
}

// Brings in the tool of the new phase. The slides are relative, so a tool lands on its home only
// if it was waiting exactly kOffScreenShift away.
void DirtView::Func5() {
  if (phase < kFirstTool || phase > kLastTool) return;
  engine::Sprite* tool = tools[static_cast<std::size_t>(phase)];
  if (phase != kMop) {
    // The one-second wait lets the previous tool, which needs half a second, leave first.
    tool->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::MoveBy::create(0.5f, {kOffScreenShift, 0}),
    }));
    return;
  }
  // The mop comes in, dips into its bucket five times and only then can be picked up.
  auto dip = [] { return engine::JumpBy::create(0.5f, {0, 0}, 60.0f, 1); };
  // Slide, pause and five dips of half a second add up to 3.2 seconds before the mop is ready.
  tool->runAction(engine::Sequence::create({
      engine::MoveBy::create(0.5f, {kOffScreenShift, 0}),
      engine::DelayTime::create(0.2f),
      engine::CallFunc::create([] { playSound("MopSplash.mp3"); }),
      dip(),
      dip(),
      engine::CallFunc::create([] { playSound("MopSplash.mp3"); }),
      dip(),
      dip(),
      dip(),
      engine::CallFunc::create([this] {
        // This opacity is what pickUpTool() checks, so setting it is what releases the mop.
        tools[kMop]->setOpacity(255);
        pulseTool(kMop);
      }),
  }));
  // The bucket starts to leave after 2.95 seconds, when the mop is at the top of its last hop (2.7
  // to 3.2 seconds). Changing the number or length of the dips means changing this delay as well.
  for (engine::Sprite* bucket : mopBucket) {
    bucket->runAction(engine::Sequence::create({
        engine::MoveBy::create(0.5f, {kOffScreenShift, 0}),
        engine::DelayTime::create(2.45f),
        engine::MoveBy::create(0.5f, {-kOffScreenShift, 0}),
    }));
  }
}
