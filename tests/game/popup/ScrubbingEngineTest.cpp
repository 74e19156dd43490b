// The erasing engine on its own: a plain layer stands in for the popup.
#include "game/popup/Scrubbing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/popup/CheckPoints.h"
#include "game/popup/ScrubTools.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Vec2;

// Fully opaque, so an untouched pixel reads back as alpha 255 and an erased one as 0.
constexpr engine::Color4F kDirt{0.4f, 0.3f, 0.1f, 1.0f};

// Runs the erasing engine on a bare scene without PopupView. Tests call setUpFor first, then drive
// masking through stroke and read the result from the texture, the point list and the count of
// random draws.
class ScrubbingEngine : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.usePack = true;
    return options;
  }

  // A room-like carrier holding a popup-like layer, the scrubbing set up for `code` inside it and
  // the texture filled with opaque dirt.
  void setUpFor(int code, float carrierScale = 1.0f) {
    engine::Scene* scene = harness().runEmptyScene();
    carrier = engine::make<engine::Layer>();
    // Only the carrier is scaled; strokes, points and texture pixels stay in the popup's own
    // units, which is what the scaled cases check.
    carrier->setScale(carrierScale);
    scene->addChild(carrier);
    popup = engine::make<engine::Layer>();
    carrier->addChild(popup);
    hand = engine::Sprite::create("HandIcon.png");
    popup->addChild(hand);
    scrub.DirtSetup(popup, code, 1);
    // Replaces whatever the set-up drew with solid dirt, so that the alpha checks do not depend on
    // a code's pictures.
    scrub.dirtTexture->beginWithClear(kDirt);
    scrub.dirtTexture->end();
    harness().step();
  }

  // masking takes the start point by reference and moves it on, so it goes through the member,
  // where a test can read it afterwards. The result tells whether this move cleaned a point.
  bool stroke(Vec2 from, Vec2 to, Scrubbing::Pass pass = {}) {
    start = from;
    return scrub.masking(popup, hand, start, to, pass).cleaned;
  }

  std::uint8_t alphaAt(float x, float y) const {
    // The texture has one pixel per popup unit, so a popup position serves as a pixel index once
    // its fraction is cut off.
    return scrub.dirtTexture->pixel(static_cast<int>(x), static_cast<int>(y)).a;
  }

  // How many numbers the game's random source has handed out since it was seeded.
  static int randomDrawsSinceSeed() {
    // Asking costs a draw itself, so call this once per seeding. After 30 draws the value taken
    // here is the 31st, which a fresh source with the same seed yields at n = 30.
    const std::uint32_t next = engine::Platform::instance().random().next();
    engine::RandomSource fresh(gametest::GameWorld::kSeed);
    for (int n = 0; n < 10000; ++n)
      if (fresh.next() == next) return n;
    // Reached when the value is not among the first 10000, for instance because the source was not
    // seeded with kSeed.
    return -1;
  }

  engine::Layer* carrier = nullptr;
  engine::Layer* popup = nullptr;
  engine::Sprite* hand = nullptr;
  Scrubbing scrub;
  // Outlives a single stroke, as the finger's last position does between moves.
  Vec2 start;
};

// The brush is visible to no one at set-up: it has opacity 0 and sits far outside the window,
// while the texture is centred on it, at half of 1024 x 768.
TEST_F(ScrubbingEngine, SetUpParksAnInvisibleBrushAboveAWindowSizedTexture) {
  setUpFor(77);
  ASSERT_NE(scrub.brushSprite, nullptr);
  EXPECT_EQ(scrub.brushSprite->pictureName(), "BurnSprite.png");
  EXPECT_EQ(scrub.brushSprite->getParent(), popup);
  EXPECT_EQ(scrub.brushSprite->getLocalZOrder(), 100);
  EXPECT_EQ(scrub.brushSprite->getOpacity(), 0);
  EXPECT_EQ(scrub.brushSprite->getPosition(), (Vec2{999999, 999999}));
  EXPECT_FLOAT_EQ(scrub.brushSprite->getScaleX(), 1.4f);
  ASSERT_NE(scrub.dirtTexture, nullptr);
  EXPECT_EQ(scrub.dirtTexture->getParent(), popup);
  EXPECT_EQ(scrub.dirtTexture->getPosition(), (Vec2{512, 384}));
  EXPECT_EQ(scrub.dirtTexture->getContentSize(), (engine::Size{1024, 768}));
  EXPECT_EQ(scrub.dirtPoints.size(), checkPointsOf(77, 1).size());
}

// A known stroke, read back from the texture: gone under the stroke, untouched beside it, each
// stamp turned by its own number from the game's random source.
struct StrokeCase {
  const char* name;
  float carrierScale;
  // Shifts the stamps away from the finger: with {-85, -70} a stroke starting at (300, 300) erases
  // from (215, 230).
  Vec2 offset;
  float stampScale;
  friend void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }
};

// The base fixture is not parameterised, so the parameter interface is added beside it; setUpFor
// and the readers are inherited.
class MaskingReadBack : public ScrubbingEngine, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(MaskingReadBack, ErasesExactlyAlongTheStroke) {
  const StrokeCase& c = GetParam();
  setUpFor(52, c.carrierScale);
  // Seeded only after the set-up, so that draws made there cannot enter the count of stamps.
  engine::Platform::instance().random().seed(gametest::GameWorld::kSeed);
  Scrubbing::Pass pass;
  pass.offset = c.offset;
  pass.stampScale = c.stampScale;
  const Vec2 from{300, 300}, to{330, 300};
  stroke(from, to, pass);

  EXPECT_EQ(randomDrawsSinceSeed(), 30) << "one turn per design unit of the 30-unit stroke";
  EXPECT_EQ(start, to) << "the next stroke starts where this one ended";
  EXPECT_FALSE(hand->isVisible());
  // The brush's opaque core is 13 units across at scale 1: every unit of the stroke is cleared
  // that far to either side, and nothing farther than the brush reaches is touched.
  const float core = 12 * c.stampScale, reach = 25 * c.stampScale;
  const Vec2 o = c.offset;
  // The end point itself is left out: 30 stamps cover the units from 300 up to 329.
  for (float x = from.x; x < to.x; x += 1) {
    for (float dy : {-core, 0.0f, core}) {
      ASSERT_EQ(alphaAt(x + o.x, 300 + dy + o.y), 0) << "x " << x << " dy " << dy;
    }
  }
  // The four checks just outside the stroke stop a brush that is too large or misplaced from
  // passing. At scale 1 without an offset they read y 325 and 275 at x 315, then x 275 and 355 at
  // y 300.
  EXPECT_EQ(alphaAt(315 + o.x, 300 + reach + o.y), 255);
  EXPECT_EQ(alphaAt(315 + o.x, 300 - reach + o.y), 255);
  EXPECT_EQ(alphaAt(from.x - reach + o.x, 300 + o.y), 255);
  EXPECT_EQ(alphaAt(to.x + reach + o.x, 300 + o.y), 255);
  EXPECT_EQ(alphaAt(700, 600), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, MaskingReadBack,
    ::testing::Values(StrokeCase{"plain", 1.0f, {0, 0}, 1.0f},
                      // over a room scaled for 1920 x 1080: stamps still land in popup units
                      StrokeCase{"scaled room", 1.875f, {0, 0}, 1.0f},
                      StrokeCase{"offset tool", 1.0f, {-85, -70}, 1.0f},
                      StrokeCase{"big stamps", 1.4f, {5, 60}, 2.0f}));

// The stamp is drawn into the texture without becoming a child, so the popup's child count must
// stay the same however many strokes are made.
TEST_F(ScrubbingEngine, TheStampNeverJoinsThePopup) {
  setUpFor(52);
  const std::size_t children = popup->getChildrenCount();
  stroke({300, 300}, {340, 310});
  stroke({340, 310}, {360, 300});
  EXPECT_EQ(popup->getChildrenCount(), children);
}

TEST_F(ScrubbingEngine, AMoveOfDistanceZeroStampsNothingButMovesTheBrushAndCleans) {
  setUpFor(71);
  engine::Platform::instance().random().seed(gametest::GameWorld::kSeed);
  // Copied rather than referenced, because the stroke removes this very point from the list.
  const Vec2 first = scrub.dirtPoints.front();
  Scrubbing::Pass pass;
  // Eleven points are left after the move, well above 5, so the layer cannot vanish and upset the
  // alpha check.
  pass.threshold = 5;
  // Equal ends give a stroke of no length. Many tests below use this to clean points one by one
  // without erasing any pixels.
  EXPECT_TRUE(stroke(first, first, pass));
  EXPECT_EQ(scrub.brushSprite->getPosition(), first);
  EXPECT_EQ(scrub.dirtPoints.size(), 11u);
  EXPECT_EQ(randomDrawsSinceSeed(), 0);
  EXPECT_EQ(alphaAt(first.x, first.y), 255) << "nothing stamped";
  EXPECT_TRUE(hand->isVisible());
}

// Strokes no finger makes (a point far off the screen, an infinity, a NaN) end with no more stamps
// than a way across the texture needs and still erase where they cross it; a finger's stroke,
// even one that leaves the texture, keeps one stamp per unit.
TEST_F(ScrubbingEngine, AStrokeToAFarPointStampsOnlyWhereItCanReachTheTexture) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  // Across the texture's diagonal plus the half-width of a turned 50-unit stamp at either end.
  constexpr int kWayAcross = 1400;
  // The diagonal is 1280 and a turned 50-unit stamp reaches about 35 beyond its centre, so a full
  // crossing needs about 1351 stamps; 1400 leaves a little room.
  const struct {
    const char* what;
    Vec2 from, to;
    // The lower bound follows the part of the stroke inside the texture. From (880, 620) at 45
    // degrees the top edge is 148 units up, about 209 along the stroke, so at least 200 stamps are
    // asked for. Finger strokes have equal bounds, which demands one stamp per unit exactly.
    int fewest, most;
    std::vector<Vec2> erased;
  } cases[] = {
      {"to 1e30", {880, 620}, {1e30f, 1e30f}, 200, kWayAcross, {{900, 640}, {1000, 740}}},
      {"back from 1e30", {1e30f, 1e30f}, {500, 400}, 500, kWayAcross, {{600, 500}, {850, 750}}},
      {"across from far to far",
       {-1e30f, 384},
       {1e30f, 384},
       1024,
       kWayAcross,
       {{5, 384}, {512, 384}, {1020, 384}}},
      {"to infinity", {500, 300}, {inf, 300}, 500, kWayAcross, {{600, 300}, {1020, 300}}},
      {"far past the texture", {2000, 2000}, {1e30f, 2000}, 0, 0, {}},
      {"to a NaN", {500, 300}, {nan, nan}, 0, 0, {}},
      {"from a NaN", {nan, 300}, {500, 300}, 0, 0, {}},
      {"a finger leaving the texture", {-200, 300}, {100, 300}, 300, 300, {{50, 300}}},
      {"a finger's jump corner to corner", {0, 0}, {1024, 768}, 1280, 1280, {{512, 384}}},
  };
  setUpFor(73);
  for (const auto& c : cases) {
    // Filled afresh for each case, otherwise an area erased by an earlier stroke would let a later
    // case pass.
    scrub.dirtTexture->beginWithClear(kDirt);
    scrub.dirtTexture->end();
    engine::Platform::instance().random().seed(gametest::GameWorld::kSeed);
    stroke(c.from, c.to);
    const int stamps = randomDrawsSinceSeed();
    EXPECT_GE(stamps, c.fewest) << c.what;
    EXPECT_LE(stamps, c.most) << c.what;
    for (const Vec2& p : c.erased) EXPECT_EQ(alphaAt(p.x, p.y), 0) << c.what << " at " << p.x;
    // NaN equals nothing, itself included, so the comparison would fail for a stroke that ends
    // there.
    if (!std::isnan(c.to.x)) {
      EXPECT_EQ(start, c.to) << c.what << ": the next stroke starts there";
    }
  }
  // After a NaN the next stroke starts afresh from where the finger now is.
  scrub.dirtTexture->beginWithClear(kDirt);
  scrub.dirtTexture->end();
  start = {nan, nan};
  // Called directly because stroke would overwrite the start. This first move has no usable start
  // and only sets it to (400, 200); the second then erases from there to (420, 200), across x 410.
  scrub.masking(popup, hand, start, {400, 200}, {});
  scrub.masking(popup, hand, start, {420, 200}, {});
  EXPECT_EQ(alphaAt(410, 200), 0);
}

TEST_F(ScrubbingEngine, TwoPointsUnderTheBrushGoOneAMoveInListOrder) {
  setUpFor(71);
  // (509, 479) and (515, 489) both lie in the 24-unit box of the half-size brush at (512, 484);
  // so does (518, 498)? No: 498 is beyond 484 + 12.
  const Vec2 at{512, 484};
  // The stroke stays at one spot, so the brush box spans x 500 to 524 and y 472 to 496 for all
  // three moves. Each move removes at most one point, which is why the second point needs a move
  // of its own.
  Scrubbing::Pass pass;
  pass.threshold = 5;
  ASSERT_TRUE(stroke(at, at, pass));
  EXPECT_EQ(scrub.dirtPoints.front(), (Vec2{515, 489})) << "the earlier point went first";
  ASSERT_TRUE(stroke(at, at, pass));
  EXPECT_EQ(scrub.dirtPoints.front(), (Vec2{518, 498}));
  EXPECT_FALSE(stroke(at, at, pass)) << "nothing left under the brush";
  EXPECT_EQ(scrub.dirtPoints.size(), 10u);
}

// The layer goes when fewer points than the threshold remain, however the points are cleaned.
struct ThresholdCase {
  int code;
  std::size_t points;
  // The count of cleaned points at which the remainder goes. For code 73 the 28th leaves 8 of 36
  // and the layer stays; the 29th leaves 7 and it vanishes.
  int vanishesOnCleanedPoint;
  friend void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << "code " << c.code; }
};

// Runs every case through the game's own clearThreshold, so a changed threshold or point list has
// to be matched in the case table.
class ClearThreshold : public ScrubbingEngine,
                       public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ClearThreshold, TheRestOfTheLayerVanishesAtOnce) {
  const ThresholdCase& c = GetParam();
  setUpFor(c.code);
  ASSERT_EQ(scrub.dirtPoints.size(), c.points);
  Scrubbing::Pass pass;
  pass.threshold = clearThreshold(c.code, 1);
  pass.sound = "gumSound.mp3";
  pass.soundInterval = 0.79f;
  // Stops one point short of the vanishing one, proving that the layer does not go too early.
  for (int cleaned = 1; cleaned < c.vanishesOnCleanedPoint; ++cleaned) {
    const Vec2 p = scrub.dirtPoints.front();
    ASSERT_TRUE(stroke(p, p, pass));
    ASSERT_EQ(scrub.dirtPoints.size(), c.points - static_cast<std::size_t>(cleaned));
    // No stroke here has any length, so nothing is stamped, and this pixel can only change when
    // the whole texture is cleared.
    ASSERT_EQ(alphaAt(900, 700), 255) << "the layer is still there after point " << cleaned;
  }
  // The deciding point: the list is emptied and the texture cleared within the same call, with no
  // further move needed.
  const Vec2 p = scrub.dirtPoints.front();
  ASSERT_TRUE(stroke(p, p, pass));
  EXPECT_TRUE(scrub.dirtPoints.empty());
  EXPECT_EQ(alphaAt(900, 700), 0);
  EXPECT_EQ(alphaAt(10, 10), 0);
  // Searches the whole recording, since the stop may come among other recorded events.
  bool stopped = false;
  for (const auto& e : recording().events())
    if (e.kind == "effect" && e.what == "stop") stopped = true;
  EXPECT_TRUE(stopped) << "the scrubbing sound stops with the layer";
}

INSTANTIATE_TEST_SUITE_P(Codes, ClearThreshold,
                         ::testing::Values(ThresholdCase{73, 36, 29}, ThresholdCase{80, 16, 14},
                                           ThresholdCase{75, 36, 27}, ThresholdCase{52, 32, 28}));

// Opacity starts at 0 and gains 20 with each cleaned point up to 200 at the tenth. The eleventh
// jumps straight to 255, and the twelfth shows that it stays there.
TEST_F(ScrubbingEngine, FoamThickensByTwentyAPointThenShowsFully) {
  setUpFor(76);
  engine::Sprite* foam = engine::Sprite::create("SpongeTool1.png");
  foam->setOpacity(0);
  popup->addChild(foam);
  Scrubbing::Pass pass;
  pass.foam = foam;
  // Twelve of the 27 points are cleaned, leaving 15, so the layer's vanishing plays no part in the
  // opacities seen.
  pass.threshold = 5;
  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) {
    const Vec2 p = scrub.dirtPoints.front();
    ASSERT_TRUE(stroke(p, p, pass));
    seen.push_back(foam->getOpacity());
  }
  EXPECT_EQ(seen, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 255, 255}));
}

TEST_F(ScrubbingEngine, ThrottledSoundPlaysOncePerIntervalOfCleanedPoints) {
  setUpFor(52);
  Scrubbing::Pass pass;
  pass.sound = "gumSound.mp3";
  pass.soundInterval = 0.79f;
  pass.threshold = 5;
  // No time passes between these three strokes, so although each cleans a point, only the first
  // may sound.
  for (int i = 0; i < 3; ++i) {
    const Vec2 p = scrub.dirtPoints.front();
    stroke(p, p, pass);
  }
  EXPECT_EQ(world().effectFilesPlayed(), (std::vector<std::string>{"gumSound.mp3"}));
  // Just longer than the 0.79 s interval, so the next cleaned point is allowed to play the sound
  // again.
  harness().advance(0.85);
  const Vec2 p = scrub.dirtPoints.front();
  stroke(p, p, pass);
  EXPECT_EQ(world().effectFilesPlayed(),
            (std::vector<std::string>{"gumSound.mp3", "gumSound.mp3"}));
}

TEST_F(ScrubbingEngine, BakeDrawsPicturesAtDesignScaleAndRestoresTheCarrier) {
  setUpFor(71, 1.5f);
  // The dirt from setUpFor would make each pixel opaque; on an empty texture any alpha must come
  // from the baked pictures.
  scrub.dirtTexture->clear({0, 0, 0, 0});
  engine::Sprite* crack = engine::Sprite::create("71Pcrack1.png");
  crack->setPosition(528, 523);
  popup->addChild(crack);
  engine::Sprite* hidden = engine::Sprite::create("71Pgum1.png");
  hidden->setPosition(200, 200);
  // Handed to bake along with the crack, so its absence from the texture shows that visibility is
  // respected, not that it was left off the list.
  hidden->setVisible(false);
  popup->addChild(hidden);
  scrub.bake(carrier, {crack, hidden});
  // bake is given the carrier, and its scale of 1.5 must be back afterwards, or the room would
  // stay drawn at the wrong size.
  EXPECT_FLOAT_EQ(carrier->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(carrier->getScaleY(), 1.5f);
  EXPECT_GT(alphaAt(528, 523), 0) << "the crack's middle, at one pixel per design unit";
  EXPECT_EQ(alphaAt(528 * 1.5f, 523 * 1.2f), 0) << "not where the room's scale would put it";
  EXPECT_EQ(alphaAt(200, 200), 0) << "an invisible picture draws nothing";
}

TEST(CheckPointTable, AppendsWithoutClearingAndOnlyForCodesWithLists) {
  std::vector<Vec2> points;
  DirtpushBack(points, 73, 0);
  EXPECT_EQ(points.size(), 36u);
  // The list for code 73 comes out the same for 0 and 7 as the third argument, and is added behind
  // the first 36 points. Callers that want a fresh list must clear it themselves.
  DirtpushBack(points, 73, 7);
  ASSERT_EQ(points.size(), 72u);
  for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(points[i], points[i + 36]);
  std::vector<Vec2> none;
  // A code without a list adds nothing and leaves the vector as it was.
  DirtpushBack(none, 50, 1);
  DirtpushBack(none, 84, 0);
  EXPECT_TRUE(none.empty());
}

// Sizes, extents, first and last points of every list, as the layers were designed.
struct ListCase {
  int code;
  std::size_t points;
  // The smallest and largest x and y over the whole list, which catch a mistyped coordinate in the
  // middle that the end points would miss.
  float x0, x1, y0, y1;
  std::vector<Vec2> first;
  Vec2 last;
};

TEST(CheckPointTable, EveryListHasItsSizeExtentAndEnds) {
  const std::vector<ListCase> cases = {
      {51, 12, 438, 697, 331, 453, {{438, 453}, {471, 430}, {511, 403}}, {697, 384}},
      {52, 32, 396, 601, 357, 506, {{476, 448}, {492, 471}, {514, 462}}, {461, 486}},
      {53, 32, 396, 601, 357, 506, {{476, 448}, {492, 471}, {514, 462}}, {461, 486}},
      {54, 14, 283, 737, 283, 345, {{283, 345}, {311, 332}, {340, 313}}, {737, 284}},
      {55, 56, 215, 797, 302, 476, {{305, 396}, {332, 421}, {357, 406}}, {671, 423}},
      {71, 12, 502, 547, 479, 539, {{509, 479}, {515, 489}, {518, 498}}, {505, 532}},
      {72, 12, 502, 547, 479, 539, {{509, 479}, {515, 489}, {518, 498}}, {505, 532}},
      {73, 36, 322, 727, 479, 539, {{509, 479}, {515, 489}, {518, 498}}, {325, 532}},
      {74, 12, 502, 547, 479, 539, {{509, 479}, {515, 489}, {518, 498}}, {505, 532}},
      {75, 36, 342, 707, 479, 539, {{509, 479}, {515, 489}, {518, 498}}, {345, 532}},
      {76, 27, 356, 719, 332, 520, {{387, 520}, {381, 475}, {451, 517}}, {718, 338}},
      {77, 19, 347, 634, 436, 592, {{347, 472}, {362, 471}, {376, 472}}, {629, 592}},
      {78, 21, 274, 713, 370, 595, {{274, 593}, {287, 594}, {301, 595}}, {713, 370}},
      {79, 21, 424, 568, 354, 525, {{461, 354}, {472, 367}, {477, 381}}, {568, 441}},
      {80, 16, 552, 751, 378, 612, {{552, 378}, {566, 388}, {587, 398}}, {751, 599}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.code);
    const auto list = checkPointsOf(c.code, 1);
    // An assertion rather than an expectation, because the indexing and back() below rely on the
    // list having its full size.
    ASSERT_EQ(list.size(), c.points);
    // Start values beyond any coordinate on the screen, so the first point replaces all four.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Vec2& p : list) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y0, c.y0);
    EXPECT_EQ(y1, c.y1);
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(list[i], c.first[i]);
    EXPECT_EQ(list.back(), c.last);
  }
  // Code 73's spots: centre, then right (+180), then left (-180).
  const auto spots = checkPointsOf(73, 1);
  // Each spot has 12 points, so index 12 is the first point of the second spot, at x 689, and
  // index 24 that of the third, at 329. The shifts also explain the extent: 502 - 180 = 322 and
  // 547 + 180 = 727.
  EXPECT_EQ(spots[12], (Vec2{509 + 180, 479}));
  EXPECT_EQ(spots[24], (Vec2{509 - 180, 479}));
}

}  // namespace
