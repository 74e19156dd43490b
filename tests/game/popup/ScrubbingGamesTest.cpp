// The scrubbing codes 51-55 and 71-80 as a player meets them: set up from their catalogue rows,
// played by touches through the dispatcher, read back from the popup's nodes, the texture's
// pixels, the audio log and the event log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/HintHand.h"
#include "game/app/Parking.h"
#include "game/popup/CheckPoints.h"
#include "game/popup/PopupView.h"
#include "game/popup/ScrubState.h"
#include "game/popup/ScrubTools.h"
#include "game/popup/ScrubbingGame.h"
#include "tests/game/popup/ScrubPlayer.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Sprite;
using engine::Vec2;

// Drives whole popups with simulated touches and compares what is left behind with fixed
// expectations. ScrubGame opens a code and hands the playing to a ScrubPlayer, while the tests
// read the live state through scrubbing(). A tool stage works through scrub.dirtPoints; its end
// loads the second tool's layer in the two-tool codes, or leads after a pause to the gum phase in
// 51-55. The last stage is followed by a delay of about a second before the done event. Game time
// is moved on by the harness, so the waits between stages belong to the order of calls.
std::vector<int> scrubCodes() {
  return {51, 52, 53, 54, 55, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
}

// Fixture shared by the suites below. The world's surface and the display fit both come from the
// virtual surface(), so a subclass that overrides that one method changes the two together and
// they cannot disagree.
class ScrubGame : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.surface = surface();
    options.usePack = true;
    return options;
  }
  virtual engine::Size surface() const { return {1024, 768}; }

  void SetUp() override {
    // The base set-up has to come first, because it builds the world with worldOptions(); the fit
    // is then applied to the same size.
    GameTest::SetUp();
    applyDisplayFitOnce(surface());
  }

  // The popup for `code` as a scene of its own (no room above it).
  PopupView* open(int code) {
    // createScene() takes no code, so the global has to hold it before the call. The cast at the
    // end relies on the popup being the scene's first child, and the step in between lets the
    // director take up the new scene.
    SelectedPuzzel = code;
    harness().director().runWithScene(PopupView::createScene());
    harness().step();
    return static_cast<PopupView*>(harness().scene()->childAt(0));
  }

  static Vec2 centre(const engine::Node* n) { return scrubtest::ScrubPlayer::centre(n); }
  // Returns a fresh player by value for each call. Nothing is remembered in the player between two
  // helper calls; what carries over is the state of the harness and the popup.
  scrubtest::ScrubPlayer player() { return scrubtest::ScrubPlayer(harness()); }
  void pick(PopupView* p, int k) { player().pick(p, k); }
  void brushTo(PopupView* p, Vec2 at) { player().brushTo(p, at); }
  int rubOver(PopupView* p, const std::vector<Sprite*>& pictures) {
    return player().rubOver(p, pictures);
  }
  static std::vector<Sprite*> layerOf(PopupView* p, int tool) {
    return scrubtest::ScrubPlayer::layerOf(p, tool);
  }
  void playToolStage(PopupView* p, int tool) { player().playToolStage(p, tool); }
  int rubGumOff(PopupView* p, std::size_t k) { return player().rubGumOff(p, k); }
  void playThrough(PopupView* p) { player().playThrough(p); }

  // Matches a whole line, not a part of it, so a done event is found only when its code is the
  // exact end of the line.
  bool logged(const std::string& line) {
    const auto lines = world().logLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Counts the stops of effects recorded so far, whichever effect they belong to. A test therefore
  // takes the count before its action and compares afterwards instead of expecting a fixed number.
  int effectStops() {
    int n = 0;
    for (const auto& e : recording().events())
      if (e.kind == "effect" && e.what == "stop") ++n;
    return n;
  }
};

// --- set-up rows ---------------------------------------------------------------------------------

struct SetUpRow {
  // One expected set-up. The lists count from 0 but the popup's slots count from 1, so slot k is
  // compared with entry k - 1. An entry missing from dirt or gum means that the slot must be null.
  // PrintTo is found by GoogleTest through the argument's type and shortens the parameter in its
  // output to the code.
  int code;
  const char* backdrop;
  const char* frame;
  Vec2 frameScale;
  std::vector<const char*> objects;
  std::vector<const char*> dirt;
  std::vector<const char*> gum;
  // Slot numbers, counted from 1 unlike the list positions. A picture named here must be invisible
  // as a node yet still show up in the dirt texture.
  std::vector<std::size_t> hiddenDirt;
  std::vector<const char*> icons;  // icon 2 of the two-tool codes waits beyond the right edge
  std::vector<const char*> held;
  std::vector<Vec2> anchors;
  // Equals the number of dirt pictures for 51-55 and is 0 for 71-80, so adding a crack to one of
  // the first five rows means raising this number too.
  int dirtLayers;
  friend void PrintTo(const SetUpRow& r, std::ostream* os) { *os << "code " << r.code; }
};

const std::vector<SetUpRow>& setUpRows() {
  // Anchors as fractions of the held picture's size, from its lower left corner: foot is the
  // middle of the lower edge, mid the centre. They decide which point of the tool sits at its
  // position.
  const Vec2 mid{0.5f, 0.5f}, grip{0.75f, 0.75f}, foot{0.5f, 0}, torch{0.12f, 0.82f};
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<SetUpRow> rows = {
      {51,
       "51Pbg.jpg",
       "51Pbg1.png",
       {1, 1},
       {"51Pbg2.png"},
       {"51Pcrack1.png", "51Pcrack2.png"},
       {"51Pgum1.png", "51Pgum2.png"},
       {},
       {"51PTool1.png"},
       {"51PuseTool1.png"},
       {mid},
       2},
      {52,
       "BlackBg.png",
       "PopUpPopup2.png",
       {0.95f, 1},
       {"52Pbg1.png"},
       {"52Pcrack1.png"},
       {"52Pgum1.png"},
       {},
       {"51PTool1.png"},
       {"51PuseTool1.png"},
       {mid},
       1},
      {53,
       "BlackBg.png",
       "PopUpPopup2.png",
       {0.95f, 1},
       {"53Pbg1.png"},
       {"52Pcrack1.png"},
       {"52Pgum1.png"},
       {},
       {"51PTool1.png"},
       {"51PuseTool1.png"},
       {mid},
       1},
      {54,
       "BlackBg.png",
       "PopUpPopup4.png",
       {1, 1},
       {"54Pbg1.png"},
       {"54Pcrack1.png", "54Pcrack2.png", "54Pcrack3.png"},
       {"54Pgum1.png", "54Pgum2.png", "54Pgum3.png"},
       {},
       {"51PTool1.png"},
       {"51PuseTool1.png"},
       {mid},
       3},
      {55,
       "BlackBg.png",
       "PopUpPopup.png",
       {1.3f, 1.12f},
       {"55Pbg1.png"},
       {"55Pcrack1.png", "55Pcrack2.png"},
       {"52Pgum1.png", "52Pgum1.png"},
       {},
       {"51PTool1.png"},
       {"51PuseTool1.png"},
       {mid},
       2},
      {71,
       "BlackBg.png",
       "PopUpPopup.png",
       {1.2f, 1},
       {"71Pbg1.png"},
       {"71Pcrack1.png"},
       {"71Pgum1.png"},
       {},
       {"71PTool1.png", "71PTool2.png"},
       {"71PuseTool1.png", "71PTool2.png"},
       {grip, foot},
       0},
      {72,
       "BlackBg.png",
       "PopUpPopup.png",
       {1.2f, 1},
       {"72Pbg1.png"},
       {"71Pcrack1.png"},
       {"71Pgum1.png"},
       {},
       {"71PTool1.png", "71PTool2.png"},
       {"71PuseTool1.png", "71PTool2.png"},
       {grip, foot},
       0},
      {73,
       "BlackBg.png",
       "PopUpPopup.png",
       {1.2f, 1},
       {"73Pbg1.png"},
       {"71Pcrack1.png", "71Pcrack1.png", "71Pcrack1.png"},
       {"71Pgum1.png", "71Pgum1.png", "71Pgum1.png"},
       {},
       {"71PTool1.png", "71PTool2.png"},
       {"71PuseTool1.png", "71PTool2.png"},
       {grip, foot},
       0},
      {74,
       "BlackBg.png",
       "PopUpPopup.png",
       {1.2f, 1},
       {"74Pbg1.png"},
       {"71Pcrack1.png"},
       {"71Pgum1.png"},
       {},
       {"71PTool1.png", "71PTool2.png"},
       {"71PuseTool1.png", "71PTool2.png"},
       {grip, foot},
       0},
      {75,
       "BlackBg.png",
       "PopUpPopup.png",
       {1.2f, 1},
       {"75Pbg1.png"},
       {"71Pcrack1.png", "71Pcrack1.png", "71Pcrack1.png"},
       {"71Pgum1.png", "71Pgum1.png", "71Pgum1.png"},
       {},
       {"71PTool1.png", "71PTool2.png"},
       {"71PuseTool1.png", "71PTool2.png"},
       {grip, foot},
       0},
      {76,
       "BlackBg.png",
       "PopUpPopup2.png",
       {0.9f, 0.9f},
       {"14Puzzel0.png", "14Puzzel6.png"},
       {"76Pdust1.png"},
       {"76Pwater.png"},
       {},
       {"PanelTool3.png", "SpongeTool.png"},
       {"PanelTool3.png", "SpongeTool.png"},
       {foot, foot},
       0},
      {77,
       "BlackBg.png",
       "PopUpPopup2.png",
       {0.9f, 1},
       {"77Pbg1.png"},
       {"77Pcrack1.png"},
       {"77Pgum1.png"},
       {1},
       {"71PTool1.png", "77PTool1.png"},
       {"71PuseTool1.png", "77PTool1.png"},
       {grip, foot},
       0},
      {78,
       "BlackBg.png",
       "PopUpPopup2.png",
       {0.9f, 1},
       {"78Pbg1.png", "78Pbg1.png"},
       {"78Pcrack1.png", "78Pcrack1.png"},
       {"78Pgum1.png", "78Pgum1.png"},
       {1, 2},
       {"71PTool1.png", "78PTool1.png"},
       {"71PuseTool1.png", "78PTool1.png"},
       {grip, foot},
       0},
      {79,
       "BlackBg.png",
       "PopUpPopup2.png",
       {0.9f, 0.9f},
       {"79Pbg1.png"},
       {"79Pcrack1.png"},
       {"79Pgum1.png"},
       {1},
       {"71PTool1.png", "79PTool1.png"},
       {"71PuseTool1.png", "79PTool1.png"},
       {grip, foot},
       0},
      {80,
       "BlackBg.png",
       "PopUpPopup2.png",
       {1, 1.1f},
       {"80Pbg1.png"},
       {"80Pcrack1.png"},
       {},
       {1},
       {"80PTool1.png", "80PTool1.png"},
       {"80PTool1.png", "80PTool1.png"},
       {torch, mid},
       0},
  };
  return rows;
}

class SetUpRowTest : public ScrubGame, public ::testing::WithParamInterface<SetUpRow> {};

// ASSERT is used where a pointer is read afterwards, so that a missing picture ends the test
// instead of crashing it; plain values use EXPECT, so one run reports several differences.
TEST_P(SetUpRowTest, BuildsExactlyItsCatalogueRow) {
  const SetUpRow& row = GetParam();
  PopupView* p = open(row.code);
  ASSERT_NE(p->scrubbing()->bgSprite, nullptr);
  EXPECT_EQ(p->scrubbing()->bgSprite->pictureName(), row.backdrop);
  ASSERT_NE(p->scrubbing()->frameSprite, nullptr);
  EXPECT_EQ(p->scrubbing()->frameSprite->pictureName(), row.frame);
  EXPECT_FLOAT_EQ(p->scrubbing()->frameSprite->getScaleX(), row.frameScale.x);
  EXPECT_FLOAT_EQ(p->scrubbing()->frameSprite->getScaleY(), row.frameScale.y);
  // Rows 76 and 78 name two object pictures. For the other rows the second pointer must be null,
  // which the else branch checks.
  const Sprite* objects[] = {p->scrubbing()->objectSprite, p->scrubbing()->objectSprite2};
  for (std::size_t i = 0; i < 2; ++i) {
    if (i < row.objects.size()) {
      ASSERT_NE(objects[i], nullptr);
      EXPECT_EQ(objects[i]->pictureName(), row.objects[i]);
    } else {
      EXPECT_EQ(objects[i], nullptr);
    }
  }
  // The longest row fills three slots, so slot 4 is checked to be empty in every row. Code 80 has
  // no gum at all, and its four gum slots must be null.
  for (std::size_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    const bool hasDirt = k <= row.dirt.size(), hasGum = k <= row.gum.size();
    ASSERT_EQ(p->scrubbing()->dirtSprites[k] != nullptr, hasDirt);
    ASSERT_EQ(p->scrubbing()->gumSprites[k] != nullptr, hasGum);
    if (hasDirt) {
      EXPECT_EQ(p->scrubbing()->dirtSprites[k]->pictureName(), row.dirt[k - 1]);
      const bool hidden = std::count(row.hiddenDirt.begin(), row.hiddenDirt.end(), k) > 0;
      EXPECT_EQ(p->scrubbing()->dirtSprites[k]->isVisible(), !hidden);
      // Baked: the texture shows the crack where it lies.
      EXPECT_GT(p->scrubbing()
                    ->scrub.dirtTexture
                    ->pixel(static_cast<int>(centre(p->scrubbing()->dirtSprites[k]).x),
                            static_cast<int>(centre(p->scrubbing()->dirtSprites[k]).y))
                    .a,
                0);
    }
    if (hasGum) {
      EXPECT_EQ(p->scrubbing()->gumSprites[k]->pictureName(), row.gum[k - 1]);
      // Gum has to cover its crack exactly. The row holds no positions, so the two pictures are
      // compared with each other.
      EXPECT_EQ(p->scrubbing()->gumSprites[k]->getPosition(),
                p->scrubbing()->dirtSprites[k]->getPosition());
    }
  }
  ASSERT_GE(row.icons.size(), 1u);
  for (std::size_t k = 1; k <= row.icons.size(); ++k) {
    SCOPED_TRACE("tool " + std::to_string(k));
    Sprite* icon = p->scrubbing()->toolIcons[k];
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pictureName(), row.icons[k - 1]);
    EXPECT_EQ(icon->getOpacity(), 255);
    const bool waiting = k == 2;  // offered later (80: never)
    // An icon counts as waiting when its whole box lies past the right or the upper edge of the
    // 1024 x 768 area. The comparison works both ways: icon 1 must not be out there, icon 2 must
    // be.
    EXPECT_EQ(icon->getBoundingBox().getMinX() > 1024 || icon->getBoundingBox().getMinY() > 768,
              waiting);
    // The second icon of code 80 is left out because it is not offered, and nothing is claimed
    // about its actions.
    if (row.code != 80 || k == 1) {
      EXPECT_GT(icon->getNumberOfRunningActions(), 0u) << "pulsing";
    }
    Sprite* tool = p->scrubbing()->toolSprites[k];
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->pictureName(), row.held[k - 1]);
    EXPECT_EQ(tool->getAnchorPoint(), row.anchors[k - 1]);
    EXPECT_TRUE(isParked(tool));
  }
  EXPECT_EQ(p->scrubbing()->dirtLayers, row.dirtLayers);
  EXPECT_EQ(p->scrubbing()->progressCount, 0);
  EXPECT_FALSE(p->scrubbing()->gumPhase);
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  // Before the first touch the list holds the points of tool 1. Those of a second tool are loaded
  // when the first stage ends.
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), checkPointsOf(row.code, 1).size());
  // The texture lies above every picture the row made, the brush above it.
  const auto children = p->getChildren();
  const auto at = [&](const engine::Node* n) {
    return std::find(children.begin(), children.end(), n) - children.begin();
  };
  EXPECT_GT(at(p->scrubbing()->scrub.dirtTexture), at(p->scrubbing()->dirtSprites[1]));
  EXPECT_GT(at(p->scrubbing()->scrub.dirtTexture), at(p->scrubbing()->objectSprite));
  EXPECT_GT(at(p->scrubbing()->scrub.brushSprite), at(p->scrubbing()->scrub.dirtTexture));
}

INSTANTIATE_TEST_SUITE_P(Codes, SetUpRowTest, ::testing::ValuesIn(setUpRows()));

// The extras hang on the held tools as children, so they move and park with them. The foam starts
// at opacity 0 and gains strength while the sponge cleans. Opening code 80 replaces the first
// scene, which is why p is not read after that.
TEST_F(ScrubGame, CodesWithToolExtrasCarryThem) {
  PopupView* p = open(76);
  ASSERT_NE(p->scrubbing()->toolSprites[5], nullptr);
  EXPECT_EQ(p->scrubbing()->toolSprites[5]->pictureName(), "SpongeTool1.png");
  EXPECT_EQ(p->scrubbing()->toolSprites[5]->getParent(), p->scrubbing()->toolSprites[2]);
  EXPECT_EQ(p->scrubbing()->toolSprites[5]->getOpacity(), 0);
  ASSERT_NE(p->scrubbing()->effectParticle, nullptr);
  EXPECT_EQ(p->scrubbing()->effectParticle->getParent(), p->scrubbing()->toolSprites[1]);
  ASSERT_NE(p->scrubbing()->toolParticle, nullptr);
  EXPECT_EQ(p->scrubbing()->toolParticle->getParent(), p->scrubbing()->toolSprites[2]);

  PopupView* w = open(80);
  ASSERT_NE(w->scrubbing()->toolSprites[3], nullptr);
  EXPECT_EQ(w->scrubbing()->toolSprites[3]->pictureName(), "BusWelding3.png");
  EXPECT_EQ(w->scrubbing()->toolSprites[3]->getParent(), w->scrubbing()->toolSprites[1]);
  EXPECT_EQ(w->scrubbing()->toolSprites[3]->getLocalZOrder(), -1);
  EXPECT_GT(w->scrubbing()->toolSprites[3]->getNumberOfRunningActions(), 0u)
      << "the spark flickers";
}

// --- check points over the pictures -----------------------------------------------------------

class CheckPointsOverPictures : public ScrubGame, public ::testing::WithParamInterface<int> {};

// Every point lies on visible dirt of its layer, and rubbing over the layer's pictures cleans it.
TEST_P(CheckPointsOverPictures, LieOnTheirLayerAndARubOverItCleansIt) {
  PopupView* p = open(GetParam());
  // 51-55 and 80 have a single tool stage; in 51-55 the gum is then rubbed off by the finger,
  // without check points. The remaining codes go through two tools with a layer each.
  const int lastTool = p->code() <= 55 || p->code() == 80 ? 1 : 2;
  for (int tool = 1; tool <= lastTool; ++tool) {
    SCOPED_TRACE("tool " + std::to_string(tool));
    // The layer has to match the points now loaded: dirtPoints belongs to the current stage, so
    // this is read before the stage is played and again after the next one has begun.
    const std::vector<Sprite*> layer = layerOf(p, tool);
    for (const Vec2& point : p->scrubbing()->scrub.dirtPoints) {
      bool onDirt = false;
      for (Sprite* picture : layer) {
        if (!picture->getBoundingBox().containsPoint(point)) continue;
        // The bounding box is only a rough test, since it also covers transparent corners. Going
        // through world space to the picture's own space takes the picture's transform into
        // account, so the pixel looked up is the one drawn at that point.
        const Vec2 local = picture->convertToNodeSpace(p->convertToWorldSpace(point));
        const auto& t = *picture->getTexture();
        const int x = std::clamp(static_cast<int>(local.x), 0, t.width() - 1);
        // Node space counts y upwards, picture rows count downwards, hence the flip. With a height
        // of 100, local y 0 gives row 99 and 99.5 gives row 0. A point on the upper border, y 100,
        // would give -1, which the clamp turns into row 0.
        const int y = std::clamp(t.height() - 1 - static_cast<int>(local.y), 0, t.height() - 1);
        // Half opaque or more counts as visible dirt. One picture of the layer is enough, so a
        // point may lie on a transparent part of another.
        if (t.pixel(x, y).a >= 128) onDirt = true;
      }
      EXPECT_TRUE(onDirt) << "(" << point.x << ", " << point.y << ") lies on no dirt";
    }
    playToolStage(p, tool);
    // Gives the second icon time to slide to its place; picking tool 2 earlier would miss it.
    // After the last tool there is nothing to wait for.
    if (tool < lastTool) harness().advance(1.4);
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, CheckPointsOverPictures, ::testing::ValuesIn(scrubCodes()));

// --- every code played through --------------------------------------------------------------

class PlayedThrough : public ScrubGame, public ::testing::WithParamInterface<int> {};

TEST_P(PlayedThrough, FromSetUpToDoneEvent) {
  const int code = GetParam();
  PopupView* p = open(code);
  playThrough(p);
  const std::string done = "popup done " + std::to_string(code);
  // The two advances bracket the closing delay: at 0.9 s the event must be absent, at 1.1 s it
  // must be there.
  harness().advance(0.9);
  EXPECT_FALSE(logged(done)) << "the popup closes 1 s after the last stage, not before";
  harness().advance(0.2);
  EXPECT_TRUE(logged(done));
  const auto played = world().effectFilesPlayed();
  EXPECT_NE(std::find(played.begin(), played.end(), "PopupExit.mp3"), played.end());
}

INSTANTIATE_TEST_SUITE_P(Codes, PlayedThrough, ::testing::ValuesIn(scrubCodes()));

// --- the stages' edges ----------------------------------------------------------------------

TEST_F(ScrubGame, LiftingTheFingerKeepsTheLayerAndTheToolCanBePickedAgain) {
  PopupView* p = open(71);
  pick(p, 1);
  // A cleaned point leaves the list, so front() is asked anew for each stroke. Three strokes leave
  // 9 points, lifting the finger keeps those 9, and one more stroke after a second pick makes it
  // 8.
  for (int i = 0; i < 3; ++i) brushTo(p, p->scrubbing()->scrub.dirtPoints.front());
  ASSERT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 9u);
  // The finger is lifted where it last was. That is not the cleaned point, because the brush lies
  // at an offset from the finger.
  harness().touchUp(p, p->scrubbing()->touchPos);
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  EXPECT_EQ(p->scrubbing()->toolIcons[1]->getOpacity(), 255);
  EXPECT_TRUE(isParked(p->scrubbing()->toolSprites[1]));
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 9u);
  pick(p, 1);
  ASSERT_EQ(p->scrubbing()->selectedTool, 1);
  brushTo(p, p->scrubbing()->scrub.dirtPoints.front());
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 8u) << "the same layer goes on";
}

// Code 80 is used because its tool plays a running sound. The cancel must do what lifting does and
// also stop that sound, hence the count of stops before and after.
TEST_F(ScrubGame, ACancelledTouchPutsTheToolBackKeepsProgressAndStopsTheLoop) {
  PopupView* p = open(80);
  pick(p, 1);
  ASSERT_EQ(p->scrubbing()->selectedTool, 1);
  const auto loops = world().effectFilesPlayed();
  ASSERT_EQ(loops.back(), "weldMachine.mp3");
  for (int i = 0; i < 4; ++i) brushTo(p, p->scrubbing()->scrub.dirtPoints.front());
  ASSERT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 12u);
  const int stopsBefore = effectStops();
  harness().touchCancel();
  EXPECT_EQ(p->scrubbing()->selectedTool, 0);
  EXPECT_EQ(p->scrubbing()->toolIcons[1]->getOpacity(), 255);
  EXPECT_TRUE(isParked(p->scrubbing()->toolSprites[1]));
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 12u);
  EXPECT_GT(effectStops(), stopsBefore);
}

TEST_F(ScrubGame, TheTorchStaysRightOfFiveHundredWhileTheBrushFollowsTheFinger) {
  PopupView* p = open(80);
  pick(p, 1);
  harness().touchMove(p, {420, 300});
  EXPECT_EQ(p->scrubbing()->toolSprites[1]->getPosition(), (Vec2{500, 300}));
  // The brush is placed from the finger, not from the held-back torch: 420 - 186 = 234 and 300 +
  // 188 = 488. Taken from the torch at 500 it would be at x 314, and the dirt would come off in
  // the wrong place.
  EXPECT_EQ(p->scrubbing()->scrub.brushSprite->getPosition(), (Vec2{420 - 186, 300 + 188}));
  harness().touchMove(p, {640, 320});
  EXPECT_EQ(p->scrubbing()->toolSprites[1]->getPosition(), (Vec2{640, 320}));
}

TEST_F(ScrubGame, AToolNotSlidInYetCannotBePicked) {
  PopupView* p = open(71);
  EXPECT_GT(p->scrubbing()->toolIcons[2]->getBoundingBox().getMinX(), 1024)
      << "beyond the visible area";
  playToolStage(p, 1);
  EXPECT_EQ(p->scrubbing()->toolIcons[1]->getOpacity(), 0) << "a finished tool stays away";
  harness().advance(0.3);  // icon 2 has not started to move
  // The touch lands where icon 2 will come to rest, 0.3 s after the stage and thus before it gets
  // there. The later 1.1 s bring the total to 1.4 s, and the same place then holds a tool that can
  // be picked.
  harness().touchDown(p, {810, 620});
  EXPECT_EQ(p->scrubbing()->selectedTool, 0) << "neither the finished tool nor the waiting one";
  harness().touchUp(p, {810, 620});
  harness().advance(1.1);
  EXPECT_EQ(p->scrubbing()->toolIcons[2]->getPosition(), (Vec2{810, 620}));
  pick(p, 2);
  EXPECT_EQ(p->scrubbing()->selectedTool, 2);
}

TEST_F(ScrubGame, TheScraperWigglesOnlyOverTheObjectAndOnlyWhenStill) {
  PopupView* p = open(71);
  pick(p, 1);
  // The first position is away from the object and must start no action. The second starts one,
  // and the third falls while that one is still running and must not add another.
  brushTo(p, {100, 100});
  EXPECT_EQ(p->scrubbing()->toolSprites[1]->getNumberOfRunningActions(), 0u);
  brushTo(p, {520, 430});
  EXPECT_EQ(p->scrubbing()->toolSprites[1]->getNumberOfRunningActions(), 1u);
  brushTo(p, {530, 440});
  EXPECT_EQ(p->scrubbing()->toolSprites[1]->getNumberOfRunningActions(), 1u)
      << "one wiggle at a time";
  harness().advance(1.05);
  EXPECT_FLOAT_EQ(p->scrubbing()->toolSprites[1]->getRotation(), 0)
      << "+8 -8 -8 +8 ends where it began";
}

TEST_F(ScrubGame, TheFirstStageEndBakesTheGumAndLoadsThePointsAgain) {
  PopupView* p = open(73);
  playToolStage(p, 1);
  // Code 73 has three gum pictures, and their points replace the used-up ones as soon as the first
  // stage is over.
  EXPECT_EQ(p->scrubbing()->scrub.dirtPoints.size(), 36u);
  for (std::size_t k = 1; k <= 3; ++k) {
    // Both sets of nodes are transparent by now, so the gum the player sees comes from the texture
    // alone. That is why the next check reads pixels.
    EXPECT_EQ(p->scrubbing()->dirtSprites[k]->getOpacity(), 0);
    EXPECT_EQ(p->scrubbing()->gumSprites[k]->getOpacity(), 0);
    const Vec2 c = centre(p->scrubbing()->gumSprites[k]);
    EXPECT_GT(
        p->scrubbing()->scrub.dirtTexture->pixel(static_cast<int>(c.x), static_cast<int>(c.y)).a, 0)
        << "gum " << k << " is now in the texture";
  }
  EXPECT_EQ(p->scrubbing()->scrub.dirtTexture->pixel(100, 100).a, 0) << "nothing but the new layer";
}

TEST_F(ScrubGame, DirtComesOffWhereTheBrushWent) {
  PopupView* p = open(52);
  const Vec2 a{420, 440}, b{580, 440};
  // The dirt texture is read with popup coordinates as they are, y upwards. The picture pixels in
  // the check point test need their rows flipped; these do not.
  auto alpha = [&](Vec2 at) {
    return p->scrubbing()
        ->scrub.dirtTexture->pixel(static_cast<int>(at.x), static_cast<int>(at.y))
        .a;
  };
  // Shows that the dirt is fully opaque here beforehand. Without this, a transparent pixel after
  // the stroke would prove nothing.
  ASSERT_EQ(alpha({500, 440}), 255);
  pick(p, 1);
  brushTo(p, a);
  brushTo(p, b);
  // Samples every 5 units from 420 to 575, 32 in all, so a gap between the two ends of the stroke
  // would be noticed. The check 60 units below then limits how wide the stroke may be.
  for (float x = a.x; x < b.x; x += 5) EXPECT_EQ(alpha({x, 440}), 0) << x;
  EXPECT_EQ(alpha({500, 380}), 255) << "beside the stroke the dirt stays";
}

TEST_F(ScrubGame, GumTakesFiftySevenRubsAndGoesOnTheFiftyEighth) {
  PopupView* p = open(52);
  playToolStage(p, 1);
  EXPECT_TRUE(p->handIcon()->isVisible()) << "the hand shows how to rub";
  // The hand appears at once but the gum phase starts later: not yet at 0.5 s, running at 1.1 s.
  // Rubbing before that would not be counted from the right moment.
  harness().advance(0.5);
  EXPECT_FALSE(p->scrubbing()->gumPhase);
  harness().advance(0.6);
  ASSERT_TRUE(p->scrubbing()->gumPhase);
  Sprite* gum = p->scrubbing()->gumSprites[1];
  Sprite* crack = p->scrubbing()->dirtSprites[1];
  const Vec2 c = centre(gum);
  harness().touchDown(p, c);
  for (int i = 1; i <= 57; ++i) {
    // Alternating by one unit makes each move a real change of position. The numbers fit a loss of
    // 6 a rub for the crack and 4 for the gum: 255 - 38 * 6 = 27 and 255 - 57 * 4 = 27. The next
    // rub would leave 21 and 23, but both go straight to 0.
    harness().touchMove(p, c + Vec2{static_cast<float>(i % 2), 0});
    if (i == 38) {
      EXPECT_EQ(crack->getOpacity(), 27);
    }
    if (i == 39) {
      EXPECT_EQ(crack->getOpacity(), 0);
    }
  }
  EXPECT_EQ(gum->getOpacity(), 27);
  EXPECT_FALSE(p->handIcon()->isVisible());
  harness().touchMove(p, c);
  EXPECT_EQ(gum->getOpacity(), 0);
  // Code 52 has one gum, so the first one gone also ends the phase.
  EXPECT_EQ(p->scrubbing()->progressCount, 1);
  EXPECT_FALSE(p->scrubbing()->gumPhase);
}

TEST_F(ScrubGame, CodeFiftyFourClosesOnlyAfterItsThirdGum) {
  PopupView* p = open(54);
  playToolStage(p, 1);
  harness().advance(1.1);
  rubGumOff(p, 1);
  rubGumOff(p, 2);
  // Longer than the closing delay, so a close wrongly started by the second gum would already be
  // in the log.
  harness().advance(1.5);
  EXPECT_FALSE(logged("popup done 54"));
  rubGumOff(p, 3);
  harness().advance(1.05);
  EXPECT_TRUE(logged("popup done 54"));
}

// Code 76 as a set-up would leave it without the sponge's foam picture (slot 5).
class FoamlessSponge : public ScrubbingGame {
 public:
  using ScrubbingGame::ScrubbingGame;

 protected:
  // The base has to make the foam before it can be taken away. The slot is set to null as well as
  // the node removed, because a pointer left behind would make the game use a picture that is no
  // longer in the tree.
  void ScrubSetup() override {
    ScrubbingGame::ScrubSetup();
    toolSprites[5]->removeFromParent();
    toolSprites[5] = nullptr;
  }
};

// Runs the game without a PopupView: a bare layer, a hint hand and a callback that sets a flag.
// The flag is declared before the game because the callback refers to it.
TEST_F(ScrubGame, ASpongeWhoseFoamWasNotMadeStillScrubs) {
  engine::Scene* scene = harness().runEmptyScene();
  auto* layer = engine::make<engine::Layer>();
  scene->addChild(layer);
  bool closed = false;
  FoamlessSponge game({layer, createHintHand(layer), [&closed] { closed = true; }}, 76);
  game.setUp();
  // A reference to the live state, so the loops below see points, tool and touch position change
  // as the game runs.
  const ScrubState& s = game.state();
  ASSERT_EQ(s.toolSprites[5], nullptr);
  for (int tool : {1, 2}) {
    harness().advance(1.4);  // tool 2 slides in
    game.touchBegan(centre(s.toolIcons[static_cast<std::size_t>(tool)]));
    ASSERT_EQ(s.selectedTool, tool);
    // The offset leads from finger to brush, so the finger has to go to the point minus the offset
    // for the brush to meet it.
    const Vec2 offset = scrubTool(76, tool)->offset;
    // Stops when the tool is put back as well as when the points run out, since the end of a stage
    // can fill the list with the next layer's points. The guard ends the loop after 500 moves if a
    // point does not come off.
    for (int guard = 0; guard < 500 && s.selectedTool == tool && !s.scrub.dirtPoints.empty();
         ++guard)
      game.touchMoved(s.scrub.dirtPoints.front() - offset);
    game.touchEnded(s.touchPos);
    ASSERT_EQ(s.selectedTool, 0) << "the stage of tool " << tool << " did not end";
  }
  harness().advance(1.1);
  EXPECT_TRUE(closed);
}

TEST_F(ScrubGame, TheSpongesFoamThickensAsItCleans) {
  PopupView* p = open(76);
  playToolStage(p, 1);
  harness().advance(1.4);
  pick(p, 2);
  std::vector<int> foam;
  // A value is noted only after a stroke that took points off, so strokes without effect do not
  // shift the series. The foam gains 20 each time up to 200; the eleventh would be 220 but jumps
  // to full opacity, and the twelfth stays there.
  while (foam.size() < 12) {
    const std::size_t before = p->scrubbing()->scrub.dirtPoints.size();
    brushTo(p, p->scrubbing()->scrub.dirtPoints.front());
    if (p->scrubbing()->scrub.dirtPoints.size() < before)
      foam.push_back(p->scrubbing()->toolSprites[5]->getOpacity());
  }
  EXPECT_EQ(foam, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 255, 255}));
}

// Over a room scaled for a wide screen the bake still lands at design scale.
class WideScreenGame : public ScrubGame {
 protected:
  engine::Size surface() const override { return {1920, 1080}; }
};

TEST_F(WideScreenGame, BakesAndStrokesLandInDesignUnitsUnderARoomsScale) {
  SelectedPuzzel = 71;
  engine::Scene* scene = harness().runEmptyScene();
  auto* room = engine::make<engine::Layer>();
  // The popup inherits this scale from the room, as it would over a real one. A bake that let it
  // through would draw the gum nearer the origin and smaller.
  room->setScale(iSx, iSy);
  scene->addChild(room);
  PopupView* p = PopupView::create(SelectedPuzzel, [] {});
  room->addChild(p, PopupView::kPopupZOrder, PopupView::kPopupTag);
  harness().step();
  // With a scale of 1 the right and the wrong place for the gum would be the same pixel, and the
  // last two checks would contradict each other.
  ASSERT_LT(iSx, 1.0f);
  playToolStage(p, 1);
  EXPECT_FLOAT_EQ(room->getScaleX(), iSx) << "the room's scale is back";
  const Vec2 c = centre(p->scrubbing()->gumSprites[1]);
  EXPECT_GT(
      p->scrubbing()->scrub.dirtTexture->pixel(static_cast<int>(c.x), static_cast<int>(c.y)).a, 0);
  // This is where the gum's centre would land if the room's scale had gone into the bake, so the
  // pixel must be empty.
  EXPECT_EQ(p->scrubbing()
                ->scrub.dirtTexture->pixel(static_cast<int>(c.x * iSx), static_cast<int>(c.y * iSy))
                .a,
            0);
}

}  // namespace
