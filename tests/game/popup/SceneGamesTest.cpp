// The scene mini-games (the toilet 81, the bath 82, the kitchen sink 83 and the aeroplane wash 84)
// as a player meets them: each run as a scene of its own, played by touches through the
// dispatcher with the finger kept on the screen, read back from the popup's nodes, the audio log
// and the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/app/SettingsKeys.h"
#include "game/menus/CommonClass.h"
#include "game/popup/AeroplaneWash.h"
#include "game/popup/CheckPoints.h"
#include "game/popup/KitchenSink.h"
#include "game/popup/PopupView.h"
#include "game/popup/PopupView2.h"
#include "game/popup/Puzzles.h"
#include "game/popup/ScrubState.h"
#include "game/popup/ScrubTools.h"
#include "game/popup/ToiletGame.h"
#include "tests/game/popup/GameOf.h"
#include "tests/game/popup/ScenePlayer.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using namespace scenetest;

class SceneGame : public gametest::GameTest {
 protected:
  // Takes the size from surface(), so a derived fixture changes the screen by overriding that one
  // method.
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.surface = surface();
    options.usePack = true;
    return options;
  }
  virtual engine::Size surface() const { return {1024, 768}; }

  void SetUp() override {
    GameTest::SetUp();
    applyDisplayFitOnce(surface());
  }

  // Leaves ViewNo alone, so a test that depends on the level sets it before calling this. A second
  // call in the same test replaces the running scene.
  PopupView* open(int code) {
    SelectedPuzzel = code;
    harness().director().runWithScene(PopupView::createScene());
    harness().step();
    return static_cast<PopupView*>(harness().scene()->childAt(0));
  }

  // Made on the first call and then kept, so all the strokes of one test come from the same
  // player.
  ScenePlayer& play() {
    if (!player_) player_.emplace(harness());
    return *player_;
  }

  // Counts every play since the log began, not since the last call. A test that wants only the new
  // ones takes the count beforehand and compares the difference.
  int count(const std::string& file) {
    const auto files = world().effectFilesPlayed();
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }
  bool logged(const std::string& line) {
    const auto lines = world().logLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool levelCleaned(int level) {
    return engine::Platform::instance().settings().getBool(levelCleanKey(level), false);
  }
  // A scene that is waiting to take over counts as shown already, so a change can be seen before
  // the next frame. The name is that of the scene's first child, or empty when there is none.
  std::string screenShown() const {
    engine::Director& d = engine::Director::instance();
    engine::Scene* s = d.getPendingScene() != nullptr ? d.getPendingScene() : d.getRunningScene();
    return s != nullptr && s->getChildrenCount() > 0 ? s->childAt(0)->className() : "";
  }
  // Bursts of the completion particle now on the popup, and where.
  static std::vector<Vec2> burstsOn(const PopupView* p) {
    std::vector<Vec2> at;
    for (engine::Node* n : p->getChildren())
      if (n->pictureName() == "Tool_Completion.plist") at.push_back(n->getPosition());
    return at;
  }

 private:
  std::optional<ScenePlayer> player_;
};

// --- played through, every code on both screen shapes
// ---------------------------------------------

struct PlayCase {
  int code;
  engine::Size surface;
  // GoogleTest finds this by argument-dependent lookup and prints the case in words instead of as
  // raw bytes.
  friend void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << "code " << c.code << " at " << c.surface.width << "x" << c.surface.height;
  }
};

class PlayedThrough : public SceneGame, public ::testing::WithParamInterface<PlayCase> {
 protected:
  // SetUp reads this through the base class, so the parameter decides both the world's surface and
  // the display fit.
  engine::Size surface() const override { return GetParam().surface; }
};

TEST_P(PlayedThrough, FromSetUpToItsEnd) {
  const int code = GetParam().code;
  ViewNo = 5;
  PopupView* p = open(code);
  play().playThrough(p);
  // A fatal failure inside playThrough only leaves that helper, so the test has to stop here
  // itself before reading a half-played scene.
  if (HasFatalFailure()) return;
  if (code == 84) {
    EXPECT_TRUE(levelCleaned(5)) << "the overlay records the aeroplane level";
    // The wheel's puzzle sets this to 15 while it is open, so 84 shows that the hand-back restored
    // it.
    EXPECT_EQ(SelectedPuzzel, 84);
    EXPECT_EQ(p->scrubbing()->objectSprite2->getOpacity(), 255) << "the repaired wheel shows";
    EXPECT_EQ(p->scrubbing()->objectSprite3->getOpacity(), 0);
    EXPECT_GT(popuptest::gameOf<AeroplaneWash>(p).overlay()->nextButton()->getScale(), 0.5f)
        << "replay and next are offered";
    EXPECT_EQ(popuptest::gameOf<AeroplaneWash>(p).overlay()->replayButton()->getScale(), 1);
    EXPECT_EQ(screenShown(), "PopupView") << "the scene stays until the player leaves";
  } else {
    // The toilet closes only after its flush has run, which takes about 5 s. The bath and the sink
    // close within 1.1 s of the end of playThrough.
    harness().advance(code == 81 ? 5.3 : 1.1);
    EXPECT_TRUE(logged("popup done " + std::to_string(code)));
    EXPECT_EQ(count("PopupExit.mp3"), 1);
    // ViewNo is 5 for the rooms too, so a room that recorded its own end would set this very flag.
    EXPECT_FALSE(levelCleaned(5)) << "only the room's overlay records a room";
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, PlayedThrough,
                         ::testing::Values(PlayCase{81, {1024, 768}}, PlayCase{82, {1024, 768}},
                                           PlayCase{83, {1024, 768}}, PlayCase{84, {1024, 768}},
                                           PlayCase{81, {1920, 1080}}, PlayCase{82, {1920, 1080}},
                                           PlayCase{83, {1920, 1080}}, PlayCase{84, {1920, 1080}}));

// --- set-up -------------------------------------------------------------------------------------

TEST_F(SceneGame, EachSceneFillsTheViewAndStartsOnItsFirstStage) {
  for (int code : {81, 82, 83, 84}) {
    SCOPED_TRACE(code);
    PopupView* p = open(code);
    EXPECT_EQ(p->scrubbing()->dirtLayers, 1);
    EXPECT_EQ(p->scrubbing()->progressCount, 0);
    EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), checkPointsOf(code, 1).size());
    // The aeroplane keeps its backdrop in another field than the three rooms do.
    Sprite* backdrop = code == 84 ? p->scrubbing()->sceneBgSprite : p->scrubbing()->bgSprite;
    ASSERT_NE(backdrop, nullptr);
    EXPECT_NE(backdrop->pictureName(), "BlackBg.png");
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), bgS);
    // Only the first stage's tool is on the screen; the others wait beyond its right edge.
    const int first = code == 82 ? 3 : 1;
    for (std::size_t k = 1; k <= 5; ++k) {
      Sprite* icon = p->scrubbing()->toolIcons[k];
      // Not every scene has five tools, and the slots without one are null.
      if (icon == nullptr) continue;
      const bool onScreen = icon->getBoundingBox().intersectsRect({0, 0, 1024, 768});
      EXPECT_EQ(onScreen, static_cast<int>(k) == first) << "icon " << k;
    }
  }
}

TEST_F(SceneGame, TheToiletBakesOnlyItsFirstDirtAndHidesIt) {
  PopupView* p = open(81);
  // The sprite is hidden but its picture has been drawn into the dirt texture, which the next
  // check proves by an opaque pixel under the first check point. Were it left visible, rubbing the
  // texture clean would show no change.
  EXPECT_FALSE(p->scrubbing()->dirtSprites[1]->isVisible());
  EXPECT_GT(p->scrubbing()
                ->scrub.dirtTexture
                ->pixel(static_cast<int>(p->scrubbing()->scrub.dirtPoints[0].x),
                        static_cast<int>(p->scrubbing()->scrub.dirtPoints[0].y))
                .a,
            0);
  for (std::size_t k = 5; k <= 10; ++k)
    EXPECT_EQ(p->scrubbing()->dirtSprites[k]->getOpacity(), 0) << k;
  // The negative scale turns this spot upside down, at one and a half times its height.
  EXPECT_FLOAT_EQ(p->scrubbing()->dirtSprites[9]->getScaleY(), -1.5f);
  // The flush is reached both by index 14 and by the game's own accessor. Both must be the same
  // sprite, or a change made through one would not show in the other.
  EXPECT_EQ(p->scrubbing()->dirtSprites[14], popuptest::gameOf<ToiletGame>(p).flushSprite());
  EXPECT_EQ(popuptest::gameOf<ToiletGame>(p).flushSprite()->getOpacity(), 0);
  EXPECT_EQ(p->scrubbing()->objectSprite, nullptr)
      << "the tool extras have no object to test against";
}

TEST_F(SceneGame, TheAeroplaneCarriesItsOverlayAndDropsBeneathTheTexture) {
  ViewNo = 5;
  PopupView* p = open(84);
  ASSERT_NE(popuptest::gameOf<AeroplaneWash>(p).overlay(), nullptr);
  EXPECT_EQ(p->getChildByTag(CommonClass::kTag), popuptest::gameOf<AeroplaneWash>(p).overlay());
  EXPECT_EQ(popuptest::gameOf<AeroplaneWash>(p).overlay()->getLocalZOrder(), 100);
  ASSERT_EQ(popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints.size(), 42u);
  const auto children = p->getChildren();
  // The place in the child list stands for the drawing order here: a lower index is drawn earlier
  // and so lies beneath.
  const auto at = [&](const engine::Node* n) {
    return std::find(children.begin(), children.end(), n) - children.begin();
  };
  // The drops have to lie under the dirt, so that they come into view only where the texture has
  // been rubbed away.
  EXPECT_LT(at(popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints.back()),
            at(p->scrubbing()->scrub.dirtTexture));
  EXPECT_GT(at(p->scrubbing()->objectSprite3), at(p->scrubbing()->scrub.dirtTexture))
      << "the broken wheel shows above";
  // The repaired wheel is present from the start but transparent. The puzzle's hand-back makes it
  // visible.
  EXPECT_EQ(p->scrubbing()->objectSprite2->getOpacity(), 0);
  EXPECT_FLOAT_EQ(p->getScaleX(), iSx);
}

// --- code 81: the toilet
// --------------------------------------------------------------------------

TEST_F(SceneGame, ToiletNoPointsAfterTheSoapAndPaintEndsOnlyOnTheSixthSpot) {
  PopupView* p = open(81);
  play().eraseStage(p, 1);
  EXPECT_EQ(p->scrubbing()->dirtLayers, 2);
  EXPECT_EQ(p->scrubbing()->dirtSprites[2]->getOpacity(), 0) << "baked into the texture";
  harness().advance(ScenePlayer::kSlideIn);
  play().eraseStage(p, 2);
  // This stage is measured by progressCount, which counts painted spots, and not by points left
  // over.
  EXPECT_TRUE(p->scrubbing()->scrub.dirtPoints.empty()) << "the paint stage needs no check points";
  harness().advance(ScenePlayer::kSlideIn);

  play().pick(p, 3);
  ASSERT_EQ(p->scrubbing()->selectedTool, 3);
  // Paint five spots, then go on painting over them for a long time.
  for (std::size_t k = 5; k <= 9; ++k) play().brushTo(p, centre(p->scrubbing()->dirtSprites[k]));
  EXPECT_EQ(p->scrubbing()->progressCount, 5);
  EXPECT_EQ(count("PaintSfx.mp3"), 5);
  // i % 5 goes round spots 5 to 9 twenty times. If strokes were counted instead of spots, the
  // stage would end here with the sixth spot still unpainted.
  for (int i = 0; i < 100; ++i)
    play().brushTo(p, centre(p->scrubbing()->dirtSprites[5 + static_cast<std::size_t>(i % 5)]));
  EXPECT_EQ(p->scrubbing()->progressCount, 5) << "a painted spot is not painted again";
  EXPECT_EQ(p->scrubbing()->selectedTool, 3);
  EXPECT_TRUE(p->scrubbing()->scrub.dirtPoints.empty());
  // The sixth spot ends the stage.
  const Vec2 spot8 = p->scrubbing()->dirtSprites[8]->getPosition(),
             spot9 = p->scrubbing()->dirtSprites[9]->getPosition();
  // The finger is still down when the stage ends, so the game itself must let go of the tool:
  // selectedTool is 0 before any touch is lifted.
  play().brushTo(p, centre(p->scrubbing()->dirtSprites[10]));
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  EXPECT_EQ(p->scrubbing()->dirtLayers, 3);
  // The fourth stage's points are loaded by the stroke that ends the third, before its tool has
  // slid in.
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 22u);
  for (std::size_t k : {3u, 5u, 6u, 7u, 8u, 9u, 10u})
    EXPECT_EQ(p->scrubbing()->dirtSprites[k]->getOpacity(), 0);
  const auto bursts = burstsOn(p);
  EXPECT_NE(std::find(bursts.begin(), bursts.end(), spot8), bursts.end());
  EXPECT_NE(std::find(bursts.begin(), bursts.end(), spot9), bursts.end());
  harness().touchUp(p, p->scrubbing()->touchPos);
  EXPECT_EQ(p->scrubbing()->toolIcons[3]->getOpacity(), 0)
      << "a finished tool is not offered again";
}

TEST_F(SceneGame, ToiletFlushesThenCloses) {
  PopupView* p = open(81);
  play().eraseStage(p, 1);
  harness().advance(ScenePlayer::kSlideIn);
  play().eraseStage(p, 2);
  harness().advance(ScenePlayer::kSlideIn);
  play().pictureStage(p, 3, unionOf(dirt(p, 5, 10)));
  harness().advance(ScenePlayer::kSlideIn);
  // The sound must belong to the end of the last stage, so none may have been played before it.
  ASSERT_EQ(count("Flush.mp3"), 0);
  play().eraseStage(p, 4);
  if (HasFatalFailure()) return;
  EXPECT_EQ(count("Flush.mp3"), 1);
  EXPECT_EQ(p->scrubbing()->dirtSprites[4]->getOpacity(), 0) << "the water goes down";
  EXPECT_EQ(popuptest::gameOf<ToiletGame>(p).flushSprite()->getOpacity(), 255);
  // From here the advances add up from the stage's end: 1.0, 3.0, 4.8 and 5.3 s. Changing one
  // shifts all the checks after it.
  harness().advance(1.0);
  EXPECT_LT(popuptest::gameOf<ToiletGame>(p).flushSprite()->getOpacity(), 255)
      << "fading after 0.5 s";
  EXPECT_GT(popuptest::gameOf<ToiletGame>(p).flushSprite()->getOpacity(), 0);
  harness().advance(2.0);
  EXPECT_LT(popuptest::gameOf<ToiletGame>(p).flushSprite()->getScaleX(), 0.98f)
      << "shrinking from 2 s";
  harness().advance(1.8);  // 4.8 s: the flush has shrunk and gone
  // The shrinking is over at 4.8 s but the popup must not have closed yet. It may do so only in
  // the last half second.
  EXPECT_NEAR(popuptest::gameOf<ToiletGame>(p).flushSprite()->getScaleX(), 0.25f, 1e-3);
  EXPECT_FALSE(logged("popup done 81"));
  harness().advance(0.5);  // 5.3 s
  EXPECT_TRUE(logged("popup done 81"));
}

// --- code 82: the bath --------------------------------------------------------------------------

TEST_F(SceneGame, BathASprayedGermIsNotCountedTwiceAndTheBrushGoesOverTheGrimeTwice) {
  PopupView* p = open(82);
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 69u)
      << "loaded at set-up, unused by the spray";
  play().pick(p, 3);
  ASSERT_EQ(p->scrubbing()->selectedTool, 3);
  // Strokes 8 units to either side of the germ's centre, so the brush keeps moving without leaving
  // it. Ten moves must count one germ and play one sound.
  for (int i = 0; i < 10; ++i)
    play().brushTo(p, centre(p->scrubbing()->dirtSprites[6]) + Vec2{i % 2 ? 8.0f : -8.0f, 0});
  EXPECT_EQ(p->scrubbing()->progressCount, 1);
  EXPECT_EQ(count("spray.mp3"), 1);
  // 254 looks like full opacity but marks the germ as sprayed, which keeps later strokes from
  // counting it again.
  EXPECT_EQ(p->scrubbing()->dirtSprites[6]->getOpacity(), 254);
  EXPECT_EQ(p->scrubbing()->dirtSprites[6]->pictureName(), "92germs12.png");
  for (std::size_t k : {5u, 7u, 8u}) play().brushTo(p, centre(p->scrubbing()->dirtSprites[k]));
  EXPECT_EQ(p->scrubbing()->progressCount, 4);
  // Spraying takes no points away. Their number changes only when the fifth germ ends the stage.
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 69u);
  play().brushTo(p, centre(p->scrubbing()->dirtSprites[9]));
  EXPECT_EQ(p->scrubbing()->selectedTool, 0) << "the fifth germ ends the spray";
  for (std::size_t k = 5; k <= 9; ++k) EXPECT_EQ(p->scrubbing()->dirtSprites[k]->getOpacity(), 0);
  EXPECT_EQ(p->scrubbing()->dirtSprites[1]->getOpacity(), 0);
  // The first table twice over, one copy after the other.
  const auto table = checkPointsOf(82, 1);
  // 2 * 69 = 138, so each place has to be brushed twice before its two points are gone.
  ASSERT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 138u);
  EXPECT_TRUE(std::equal(table.begin(), table.end(), p->scrubbing()->scrub.dirtPoints.begin()));
  EXPECT_TRUE(
      std::equal(table.begin(), table.end(), p->scrubbing()->scrub.dirtPoints.begin() + 69));
  harness().touchUp(p, p->scrubbing()->touchPos);
  harness().advance(ScenePlayer::kSlideIn);

  // The second stage ends after 134 cleaned points.
  play().pick(p, 1);
  ASSERT_EQ(p->scrubbing()->selectedTool, 1);
  // Counts the moves that made the list shorter. The result is exact only if no move takes more
  // than one point, and 138 - 134 = 4 bears that out.
  int cleaned = 0;
  std::size_t before = p->scrubbing()->scrub.dirtPoints.size();
  const Rect area = dirtArea(p);
  // Rows are half a brush apart and moves a quarter of a brush, so neighbouring strokes overlap
  // and leave no point between them.
  const float side = p->scrubbing()->scrub.brushSprite->getBoundingBox().size.width;
  // At most eight passes, so a stage that never ends fails the checks below instead of hanging the
  // test.
  for (int pass = 0; pass < 8 && p->scrubbing()->selectedTool == 1; ++pass) {
    for (float y = area.getMinY();
         y <= area.getMaxY() + side / 4 && p->scrubbing()->selectedTool == 1; y += side / 2) {
      for (float x = area.getMinX();
           x <= area.getMaxX() + side / 4 && p->scrubbing()->selectedTool == 1; x += side / 4) {
        play().brushTo(p, {x, y});
        // The move that ends the stage loads the next table.
        if (p->scrubbing()->scrub.dirtPoints.size() < before || p->scrubbing()->selectedTool == 0)
          ++cleaned;
        before = p->scrubbing()->scrub.dirtPoints.size();
      }
    }
  }
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  EXPECT_EQ(cleaned, 134) << "the 134th cleaned point leaves four, fewer than five: the rest goes";
  EXPECT_EQ(p->scrubbing()->dirtLayers, 2);
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 35u);
}

// --- code 83: the kitchen sink -------------------------------------------------------------------

TEST_F(SceneGame, KitchenTheSpongeComesBackOnlyWithTheNextPlateInTheSink) {
  PopupView* p = open(83);
  // Kept now because the plate travels to the basket and has to come back to this very place.
  const Vec2 sink = p->scrubbing()->dirtSprites[0]->getPosition();
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 19u);
  play().eraseStage(p, 1);
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 19u) << "loaded at once, for the next plate";
  // At this moment the first plate is already in the basket and the next one not yet in the sink,
  // which is the gap the test is about.
  harness().advance(1.2);
  EXPECT_EQ(p->scrubbing()->dirtSprites[0]->getOpacity(), 0) << "in the basket";
  EXPECT_EQ(popuptest::gameOf<KitchenSink>(p).plateSprites()[1]->getOpacity(), 255);
  EXPECT_EQ(popuptest::gameOf<KitchenSink>(p).plateSprites()[2]->getOpacity(), 0);
  EXPECT_EQ(p->scrubbing()->toolIcons[1]->getOpacity(), 0);
  // Presses where the sponge's icon is, although it is transparent just now. The touch has to be
  // refused for as long as the next plate is missing.
  play().pick(p, 1);
  EXPECT_EQ(p->scrubbing()->selectedTool, 0) << "no sponge while the plate is on its way";
  harness().touchUp(p, p->scrubbing()->touchPos);
  harness().advance(0.3);  // about 1.4 s after the stage end
  EXPECT_EQ(p->scrubbing()->toolIcons[1]->getOpacity(), 255);
  EXPECT_EQ(p->scrubbing()->dirtSprites[0]->getPosition(), sink);
  EXPECT_EQ(p->scrubbing()->dirtSprites[0]->getOpacity(), 255);
  EXPECT_EQ(p->scrubbing()->gumSprites[2]->getOpacity(), 0) << "the top plate of the stack";
  EXPECT_EQ(p->scrubbing()->gumSprites[3]->getOpacity(), 255);
  EXPECT_EQ(p->scrubbing()->dirtLayers, 2);
  // 19 + 19 = 38: the second load is added to the first and does not replace it.
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 38u)
      << "the next plate is washed against both loads";
  EXPECT_FALSE(p->scrubbing()->dirtSprites[1]->isVisible());
  EXPECT_GT(p->scrubbing()
                ->scrub.dirtTexture->pixel(static_cast<int>(sink.x), static_cast<int>(sink.y))
                .a,
            0)
      << "the next plate's dirt is baked";

  // Three more plates, each given 1.5 s, since the sponge cannot be picked again until the next
  // plate is in the sink.
  for (int plate = 2; plate <= 4; ++plate) {
    play().eraseStage(p, 1);
    harness().advance(1.5);
  }
  for (std::size_t k = 1; k <= 4; ++k)
    EXPECT_EQ(popuptest::gameOf<KitchenSink>(p).plateSprites()[k]->getOpacity(), 255) << k;
  EXPECT_EQ(p->scrubbing()->toolIcons[1]->getOpacity(), 0) << "no fifth plate";
  // The two advances close in on the end from both sides: still open 2.3 s after the fourth
  // plate's last stroke, and closed by 2.6 s.
  harness().advance(0.8);
  EXPECT_FALSE(logged("popup done 83"));
  harness().advance(0.3);  // 1 s after the fourth plate's step into the basket
  EXPECT_TRUE(logged("popup done 83"));
}

// --- code 84: the aeroplane
// ------------------------------------------------------------------------

TEST_F(SceneGame, AeroplaneTheShowerGoesOverTheSpongesPointsAndDropsAppear) {
  ViewNo = 5;
  PopupView* p = open(84);
  play().eraseStage(p, 1);
  // The layer stays at 1, unlike after the other stages, because the shower works through the same
  // table of points as the sponge.
  EXPECT_EQ(p->scrubbing()->dirtLayers, 1);
  const auto table = checkPointsOf(84, 1);
  ASSERT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 56u);
  EXPECT_TRUE(std::equal(table.begin(), table.end(), p->scrubbing()->scrub.dirtPoints.begin()));
  EXPECT_EQ(p->scrubbing()->dirtSprites[1]->getOpacity(), 0);
  EXPECT_EQ(p->scrubbing()->dirtSprites[3]->getOpacity(), 0);
  for (Sprite* drop : popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints)
    EXPECT_EQ(drop->getOpacity(), 255);
  harness().advance(ScenePlayer::kSlideIn);
  play().pick(p, 2);
  ASSERT_EQ(p->scrubbing()->selectedTool, 2);
  EXPECT_EQ(count("Shower.mp3"), 1) << "the shower loops from the pick";
  // Lifted so that eraseStage can pick the shower itself. The pick above only served to hear the
  // sound start.
  harness().touchUp(p, p->scrubbing()->touchPos);
  play().eraseStage(p, 2);
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 0u);
  // The towel's icon is checked with no time advanced, so its one running action must have been
  // started by the end of the shower.
  EXPECT_EQ(p->scrubbing()->toolIcons[3]->getNumberOfRunningActions(), 1u) << "the towel slides in";
}

TEST_F(SceneGame, AeroplaneTheTowelStageEndsOnTheThirtySixthDrop) {
  ViewNo = 5;
  PopupView* p = open(84);
  play().eraseStage(p, 1);
  harness().advance(ScenePlayer::kSlideIn);
  play().eraseStage(p, 2);
  harness().advance(ScenePlayer::kSlideIn);
  play().pick(p, 3);
  ASSERT_EQ(p->scrubbing()->selectedTool, 3);
  // A drop counts as wet at full opacity. Wiping one takes it below 255.
  auto wet = [&] {
    return std::count_if(popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints.begin(),
                         popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints.end(),
                         [](Sprite* d) { return d->getOpacity() == 255; });
  };
  // Wipe drop by drop, each where it hangs now, until 35 are gone.
  for (std::size_t i = 0; p->scrubbing()->progressCount < 35 && i < 42; ++i)
    play().brushTo(p,
                   popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints[i]->getPosition());
  ASSERT_EQ(p->scrubbing()->progressCount, 35);
  // 42 drops less the 35 wiped.
  EXPECT_EQ(wet(), 7);
  harness().touchUp(p, p->scrubbing()->touchPos);
  EXPECT_EQ(p->scrubbing()->toolIcons[3]->getOpacity(), 255)
      << "lifted: the towel is back on its icon";
  play().pick(p, 3);
  // The count lives in the scrub state and not in the touch, so lifting the finger does not start
  // the stage over.
  EXPECT_EQ(p->scrubbing()->progressCount, 35) << "and picked again, the count goes on";
  for (std::size_t i = 0; p->scrubbing()->selectedTool == 3 && i < 42; ++i) {
    Sprite* d = popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints[i];
    // Drops already wiped are passed over, so the stroke goes only to one that can still raise the
    // count from 35 to 36.
    if (d->getOpacity() == 255) play().brushTo(p, d->getPosition());
  }
  EXPECT_EQ(p->scrubbing()->selectedTool, 0) << "the 36th drop ends the stage";
  // 42 - 36 = 6 drops were never touched, and the end of the stage clears them.
  EXPECT_EQ(wet(), 0) << "the six still wet vanish with the rest";
  EXPECT_EQ(p->scrubbing()->progressCount, 0);
  EXPECT_EQ(p->scrubbing()->dirtLayers, 2);
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 26u);
  EXPECT_EQ(p->scrubbing()->dirtSprites[2]->getOpacity(), 0);
  const auto bursts = burstsOn(p);
  EXPECT_NE(std::find(bursts.begin(), bursts.end(), Vec2{518, 352}), bursts.end());
}

TEST_F(SceneGame, AeroplaneTheWelderCleansSeventeenPointsDownToFewerThanFour) {
  ViewNo = 5;
  PopupView* p = open(84);
  play().eraseStage(p, 1);
  harness().advance(ScenePlayer::kSlideIn);
  play().eraseStage(p, 2);
  harness().advance(ScenePlayer::kSlideIn);
  play().pictureStage(p, 3, dropArea(p));
  harness().advance(ScenePlayer::kSlideIn);
  play().eraseStage(p, 4);
  harness().advance(ScenePlayer::kSlideIn);
  ASSERT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 17u);
  play().pick(p, 5);
  ASSERT_EQ(p->scrubbing()->selectedTool, 5);
  EXPECT_EQ(count("weldMachine.mp3"), 1);
  // A copy, because brushing removes points from the live list and would upset a loop over it.
  const std::vector<Vec2> points = p->scrubbing()->scrub.dirtPoints;
  int cleaned = 0;
  for (Vec2 q : points) {
    if (p->scrubbing()->selectedTool != 5) break;
    const std::size_t before = p->scrubbing()->scrub.dirtPoints.size();
    play().brushTo(p, q);
    // The last move also counts here: it empties the list, from 4 points to 0, and no new table
    // follows to hide the drop.
    if (p->scrubbing()->scrub.dirtPoints.size() < before) ++cleaned;
  }
  // 17 - 14 = 3, the first number below four.
  EXPECT_EQ(cleaned, 14) << "three points left is fewer than four: the rest goes";
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  // As with the sprayed germ, 254 is a mark and not a visible change: the wheel now waits for a
  // touch.
  EXPECT_EQ(p->scrubbing()->objectSprite3->getOpacity(), 254) << "armed";
  EXPECT_TRUE(p->handIcon()->isVisible());
  EXPECT_EQ(p->handIcon()->getPosition(), p->scrubbing()->objectSprite3->getPosition());
}

TEST_F(SceneGame, AeroplaneArmedATouchAnywhereOpensThePuzzleWhichHandsBack) {
  ViewNo = 5;
  PopupView* p = open(84);
  play().washPlane(p);
  if (HasFatalFailure()) return;
  // Opening the aeroplane may already have played this sound, so the puzzle's own entry is
  // measured from here.
  const int entries = count("PopupEntry.mp3");
  harness().tap(p, {950, 80});  // far from the wheel
  PopupView2* second = secondPopup(p);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SelectedPuzzel, 15);
  // Full opacity takes the mark away, so another touch cannot open a second puzzle.
  EXPECT_EQ(p->scrubbing()->objectSprite3->getOpacity(), 255) << "no longer armed: opened once";
  EXPECT_FALSE(p->handIcon()->isVisible());
  EXPECT_EQ(count("PopupEntry.mp3"), entries + 1);
  EXPECT_EQ(second->getLocalZOrder(), 50);

  // Tools and touches on the aeroplane do nothing meanwhile; a cancelled drag puts the piece back.
  p->scrubbing()->toolIcons[1]->setOpacity(255);
  // The icon was made opaque just before, so the pick can be refused only because the puzzle is
  // open and not because the icon is hidden.
  harness().tap(p, centre(p->scrubbing()->toolIcons[1]));
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  p->scrubbing()->toolIcons[1]->setOpacity(0);
  const Vec2 slot = second->puzzle()->view().pieceSprites[1]->getPosition();
  // Takes up the first piece and lets the system cancel the touch in mid-air. The piece must
  // return to its slot and nothing may stay selected.
  harness().touchDown(second, slot);
  harness().touchMove(second, {500, 300});
  harness().touchCancel();
  EXPECT_EQ(second->puzzle()->view().pieceSprites[1]->getPosition(), slot);
  EXPECT_EQ(second->puzzle()->view().selectedPiece, 0);

  play().solveRepair(second);
  // By 1.6 s the puzzle has closed and handed back, but the level is not yet recorded. The further
  // 2.1 s bring the total to 3.7 s, by which time the overlay has recorded it.
  harness().advance(1.6);
  EXPECT_EQ(p->getChildByTag(PopupView::kPopupTag), nullptr);
  EXPECT_EQ(SelectedPuzzel, 84);
  EXPECT_EQ(count("PopupExit.mp3"), 1);
  EXPECT_EQ(p->scrubbing()->objectSprite2->getOpacity(), 255);
  EXPECT_FALSE(levelCleaned(5)) << "the exit sound comes before the level completes";
  harness().advance(2.1);
  EXPECT_TRUE(levelCleaned(5));
  EXPECT_EQ(count("starComplete.mp3"), 1);
}

TEST_F(SceneGame, AeroplaneOnACleanedLevelShowsTheFinishedPlane) {
  ViewNo = 5;
  // Has to be stored before open(), because the scene chooses between the dirty and the finished
  // plane while it is being set up.
  engine::Platform::instance().settings().setBool(levelCleanKey(5), true);
  PopupView* p = open(84);
  for (std::size_t k = 1; k <= 8; ++k)
    EXPECT_EQ(p->scrubbing()->dirtSprites[k]->getScale(), 0) << k;
  EXPECT_EQ(p->scrubbing()->objectSprite2->getOpacity(), 255);
  EXPECT_EQ(p->scrubbing()->objectSprite3->getOpacity(), 0);
  // A transparent pixel in the middle of the plane shows that no dirt was baked at all. The replay
  // test reads the same pixel and expects the opposite.
  EXPECT_EQ(p->scrubbing()->scrub.dirtTexture->pixel(500, 400).a, 0);
  for (std::size_t k = 1; k <= 5; ++k)
    EXPECT_FALSE(p->scrubbing()->toolIcons[k]->getBoundingBox().intersectsRect({0, 0, 1024, 768}))
        << "no tool on the screen: icon " << k;
  // Two taps on the finished plane: neither may pick a tool or open the wheel's puzzle.
  harness().tap(p, {880, 604});
  harness().tap(p, {226, 175});
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  EXPECT_EQ(p->getChildByTag(PopupView::kPopupTag), nullptr);
  EXPECT_EQ(popuptest::gameOf<AeroplaneWash>(p).overlay()->replayButton()->getScale(), 1);
  EXPECT_EQ(popuptest::gameOf<AeroplaneWash>(p).overlay()->nextButton()->getScale(), 1);
  EXPECT_EQ(popuptest::gameOf<AeroplaneWash>(p).overlay()->homeButton()->getScale(), 0);
}

// The overlay's replay of level 5 comes back to the wash, dirty again.
TEST_F(SceneGame, AeroplaneReplayReturnsToTheWash) {
  ViewNo = 5;
  engine::Platform::instance().settings().setBool(levelCleanKey(5), true);
  PopupView* p = open(84);
  // The tap goes to the overlay's own button, whose centre is given in the overlay's coordinates
  // and not in the popup's.
  harness().tap(popuptest::gameOf<AeroplaneWash>(p).overlay(),
                centre(popuptest::gameOf<AeroplaneWash>(p).overlay()->replayButton()));
  // The flag is cleared at once, before the scene changes. Otherwise the new scene would again
  // show the finished plane.
  EXPECT_FALSE(levelCleaned(5));
  harness().advance(1.1);
  EXPECT_EQ(NextNo, 3);
  harness().advance(4.1);  // the loading screen
  // Fatal, because the cast below is valid only if the loading screen has given way to a
  // PopupView.
  ASSERT_EQ(screenShown(), "PopupView");
  // The replay builds a new popup, so the checks go through this pointer and no longer through p.
  PopupView* again = static_cast<PopupView*>(harness().scene()->childAt(0));
  EXPECT_EQ(again->code(), 84);
  EXPECT_EQ(again->scrubbing()->objectSprite2->getOpacity(), 0) << "the wheel is broken again";
  EXPECT_EQ(again->scrubbing()->dirtSprites[1]->getScale(), 1);
  EXPECT_GT(again->scrubbing()->scrub.dirtTexture->pixel(500, 400).a, 0) << "and the plane dirty";
}

// --- lifting and cancelling ----------------------------------------------------------------------

struct CancelCase {
  int code;
  int tool;
  friend void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << "code " << c.code << " tool " << c.tool;
  }
};
class CancelledTouch : public SceneGame, public ::testing::WithParamInterface<CancelCase> {};

// A cancelled touch ends as a release: the tool back on its icon, progress kept, sound stopped.
TEST_P(CancelledTouch, PutsTheToolBackAndKeepsTheProgress) {
  const CancelCase c = GetParam();
  ViewNo = 5;
  PopupView* p = open(c.code);
  play().pick(p, c.tool);
  ASSERT_EQ(p->scrubbing()->selectedTool, c.tool);
  // The bath's spray works on the germ sprites 5 to 9 and not on the dirt, so its strokes have to
  // cross those instead.
  const Rect area = c.code == 82 ? unionOf(dirt(p, 5, 9)) : dirtArea(p);
  // A third of the way across the dirt: some of it done, not all.
  for (int i = 0; i < 30; ++i)
    play().brushTo(p,
                   {area.getMinX() + static_cast<float>(i) * area.size.width / 90, area.getMidY()});
  const std::size_t left = p->scrubbing()->scrub.dirtPoints.size();
  const int progress = p->scrubbing()->progressCount;
  // Tools that rub take points off the list while the spray raises progressCount, so either one
  // proves that there is progress to keep.
  ASSERT_TRUE(left < checkPointsOf(c.code, 1).size() || progress > 0) << "nothing done yet";
  // Remembered before the cancel, so that the stop event can be matched to this very sound and not
  // to some other.
  const unsigned soundId = onSound;
  harness().touchCancel();
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  EXPECT_EQ(p->scrubbing()->toolIcons[static_cast<std::size_t>(c.tool)]->getOpacity(), 255);
  EXPECT_TRUE(isParked(p->scrubbing()->toolSprites[static_cast<std::size_t>(c.tool)]));
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), left);
  EXPECT_EQ(p->scrubbing()->progressCount, progress);
  bool stopped = false;
  // Searches the whole recording for a stop with that id. Stopping a different effect would not
  // satisfy the test.
  for (const auto& e : recording().events())
    if (e.kind == "effect" && e.what == "stop" && e.id == soundId) stopped = true;
  EXPECT_TRUE(stopped);
  play().pick(p, c.tool);
  EXPECT_EQ(p->scrubbing()->selectedTool, c.tool) << "the tool can be picked again";
}

// The tool each scene starts with, as no other is on the screen yet. For the bath that is 3.
INSTANTIATE_TEST_SUITE_P(Tools, CancelledTouch,
                         ::testing::Values(CancelCase{81, 1}, CancelCase{82, 3}, CancelCase{83, 1},
                                           CancelCase{84, 1}));

}  // namespace
