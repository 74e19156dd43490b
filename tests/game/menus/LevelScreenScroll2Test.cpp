/*
 * Runs the scrolling city map in a simulated game world and checks its layout, its scroll
 * position, the choice of a place, the ways out and the moving sky. openMap() builds the map and
 * makes it the running screen; openMapShowing() also scrolls it so that a given place can be
 * tapped. Two globals decide where a map opens: isFirst asks for the opening glide, otherwise
 * LevelX is restored, so both must be set before the map is built. Results are read from ViewNo,
 * LevelX and NextNo, from the recording host and sound log, and from the nodes themselves.
 */
#include "game/menus/LevelScreenScroll2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SettingsKeys.h"
#include "game/host/HostHelper.h"
#include "game/host/HostServices.h"
#include "tests/game/support/GameWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One frame at 60 frames per second, used to express tolerances as a number of frames.
constexpr float kDt = 1.0f / 60.0f;
// The content's x when the map shows its right end on a 4:3 screen.
constexpr float kRightEnd = 1024.0f - LevelScreenScroll2::kContentWidth;

// Stands in for the host and keeps only the names of logged events; the other calls do nothing,
// and rendering is never reported as disabled.
class RecordingHost : public HostServices {
 public:
  void requestReview() override {}
  // The view is copied into a string, so the log does not depend on the caller's buffer.
  void logEvent(std::string_view name) override { events.emplace_back(name); }
  void shareTo(std::string_view) override {}
  bool disableRender() override { return false; }
  std::vector<std::string> events;
};

// Looks only at the running scene, not at a pending one. After a route a test therefore has to
// step one frame before it can expect "Loading". The result is empty when there is no scene or the
// scene has no child.
std::string runningScreen() {
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr || scene->getChildrenCount() == 0) return {};
  return scene->childAt(0)->className();
}

// Keeps the order of getChildren(), which lets tests tell equal pictures apart by index, such as
// the two planes or the seven first clouds.
std::vector<engine::Node*> childrenShowing(const engine::Node* parent, std::string_view picture) {
  std::vector<engine::Node*> found;
  for (engine::Node* child : parent->getChildren())
    if (child->pictureName() == picture) found.push_back(child);
  return found;
}

// Every level that has a place of its own.
std::vector<int> placeLevels() {
  // Levels 5 and 18 are left out because they have no button; they share the places of 6 and 17.
  std::vector<int> levels;
  for (int level = 1; level <= kLevelCount; ++level)
    if (level != 5 && level != 18) levels.push_back(level);
  return levels;
}

class CityMapTest : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.usePack = true;
    return options;
  }
  void SetUp() override {
    GameTest::SetUp();
    // The helper is given a plain pointer to a member of this fixture, so it has to be taken back
    // before the fixture is destroyed; TearDown() does that first.
    HostHelper::setFallbackServices(&host_);
  }
  void TearDown() override {
    HostHelper::setFallbackServices(nullptr);
    GameTest::TearDown();
  }

  // Builds a map through its scene factory and makes it the running screen.
  LevelScreenScroll2* openMap() {
    engine::Scene* scene = LevelScreenScroll2::createScene();
    engine::Director& director = harness().director();
    // The first scene starts the director and later ones replace the running scene, so a test may
    // open several maps in a row. The step afterwards lets the replacement take effect.
    if (director.getRunningScene() == nullptr) {
      director.runWithScene(scene);
    } else {
      director.replaceScene(scene);
    }
    harness().step();
    auto* map = dynamic_cast<LevelScreenScroll2*>(scene->childAt(0));
    EXPECT_NE(map, nullptr);
    return map;
  }

  // A map opened later in the process, scrolled so that `level`'s place is in the middle of the
  // screen.
  LevelScreenScroll2* openMapShowing(int level) {
    // Clearing isFirst makes the map open at LevelX instead of gliding. The first map is opened
    // only to read where the place stands, and the second is the one returned.
    isFirst = false;
    LevelScreenScroll2* probe = openMap();
    const float placeX = probe->placeButton(level)->getPositionX();
    // Bringing the place to screen x 512 needs a content x of 512 minus its own x. Place 24 at
    // 1452 gives -940. Place 1 at 269 gives 243, which is clamped to 0, so near the ends the place
    // is on screen but not centred.
    LevelX = std::clamp(static_cast<int>(512.0f - placeX), LevelScreenScroll2::kLowestLevelX, 0);
    return openMap();
  }

  // The point is in the node's own coordinates, as the taps on that node expect; it is not a
  // screen position.
  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
  }

  // A fatal assertion leaves only this helper, not the calling test, and it requires the void
  // return type.
  void tapPlace(LevelScreenScroll2* map, int level) {
    engine::Button* button = map->placeButton(level);
    ASSERT_NE(button, nullptr);
    harness().tap(button, centreOf(button));
  }

  // Runs frames until the game clock reads at least `seconds`.
  void advanceTo(double seconds) {
    while (harness().director().gameTime() < seconds) harness().step();
  }

  // Fresh for every test, since the test framework builds a new fixture each time, so the event
  // log starts empty.
  RecordingHost host_;
};

// --- layout ---------------------------------------------------------------------------------

TEST_F(CityMapTest, PlacesStandAtTheirSpotsWithTheirTagsAndLevels5And18HaveNone) {
  LevelScreenScroll2* map = openMap();
  // Positions are in the coordinates of the scrolled content, so most x values lie far beyond the
  // 1024 units of one screen.
  struct Spot {
    int level;
    engine::Vec2 position;
  };
  const Spot spots[] = {
      {1, {269, 469}},    {2, {721, 469}},    {3, {270, 271}},    {4, {722, 273}},
      {6, {13155, 356}},  {7, {12269, 483}},  {8, {12279, 264}},  {9, {6055, 405}},
      {10, {5340, 426}},  {11, {7209, 415}},  {12, {6492, 398}},  {13, {11805, 331}},
      {14, {11823, 584}}, {15, {11432, 334}}, {16, {11431, 589}}, {17, {8326, 502}},
      {19, {9247, 298}},  {20, {9586, 307}},  {21, {10878, 296}}, {22, {10538, 306}},
      {23, {2559, 427}},  {24, {1452, 430}},  {25, {2080, 549}},  {26, {3095, 428}},
      {27, {3572, 549}},  {28, {4202, 428}}};
  for (const Spot& spot : spots) {
    SCOPED_TRACE("level " + std::to_string(spot.level));
    engine::Button* button = map->placeButton(spot.level);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), map->content());
    EXPECT_EQ(button->getPosition(), spot.position);
    EXPECT_EQ(button->getTag(), spot.level);
    EXPECT_EQ(button->getLocalZOrder(), 0);
    // The button's own press zoom is off in both settings, so it does not scale when touched.
    EXPECT_FALSE(button->isPressedActionEnabled());
    EXPECT_EQ(button->getZoomScale(), 0.0f);
    EXPECT_TRUE(button->isTouchEnabled());
  }
  // Levels without a place, and numbers just outside 1 to 28, give null rather than a wrong
  // button.
  EXPECT_EQ(map->placeButton(5), nullptr);
  EXPECT_EQ(map->placeButton(18), nullptr);
  EXPECT_EQ(map->placeButton(0), nullptr);
  EXPECT_EQ(map->placeButton(29), nullptr);
}

TEST_F(CityMapTest, DecorationsAndPlacesAreDrawnInTheCitysOrder) {
  // The order as the city is painted: the decorations in their order, with the groups of
  // places slotted in after the decoration they follow.
  const std::vector<std::string> decorations = {
      "LevelBgTree2.png", "LevelBgTree2.png", "LevelBgTree1.png", "LevelHome1.png",
      "LevelHome11.png",  "LevelHome15.png",  "LevelHome12.png",  "LevelHome13.png",
      "LevelHome14.png",  "LevelName1.png",   "LevelName2.png",   "LevelName3.png",
      "LevelName4.png",   "LevelHome22.png",  "LevelHome2.png",   "LevelName7.png",
      "LevelName8.png",   "LevelHome3.png",   "LevelHome4.png",   "LevelHome6.png",
      "LevelHome7.png"};
  // Each group goes directly behind the named decoration: after LevelHome1.png come places 1 to 4,
  // then the list continues with LevelHome11.png.
  const std::vector<std::pair<std::string, std::vector<int>>> placesAfter = {
      {"LevelHome1.png", {1, 2, 3, 4}},
      {"LevelName4.png", {17}},
      {"LevelHome2.png", {6, 7, 8}},
      {"LevelHome3.png", {9, 10, 11, 12}},
      {"LevelHome4.png", {13, 14, 15, 16}},
      {"LevelHome6.png", {19, 20, 21, 22}},
      {"LevelHome7.png", {23, 24, 25, 26, 27, 28}}};
  std::vector<std::string> expected;
  // Walks the 21 decorations and inserts the 26 places, 47 pictures in all. LevelBgTree2.png
  // occurs twice, which is harmless only because no group is tied to it; a group behind a repeated
  // picture would be inserted twice.
  for (const std::string& picture : decorations) {
    expected.push_back(picture);
    for (const auto& [after, levels] : placesAfter)
      if (after == picture)
        for (int level : levels) expected.push_back("Level" + std::to_string(level) + ".png");
  }

  LevelScreenScroll2* map = openMap();
  // Filtering on order 0 leaves out the background tiles at -3 and the planes, clouds and sky
  // particles at -2.
  std::vector<std::string> drawn;
  for (engine::Node* child : map->content()->getChildren())
    if (child->getLocalZOrder() == 0) drawn.push_back(child->pictureName());
  EXPECT_THAT(drawn, ElementsAreArray(expected));
  ASSERT_NE(map->decoration(LevelScreenScroll2::kDecorationCount - 1), nullptr);
  EXPECT_EQ(map->decoration(LevelScreenScroll2::kDecorationCount - 1)->getPosition(),
            engine::Vec2(2839, 437));
}

TEST_F(CityMapTest, TwelveMirroredTilesCoverTheCityBehindEverything) {
  LevelScreenScroll2* map = openMap();
  for (int i = 0; i < LevelScreenScroll2::kTileCount; ++i) {
    SCOPED_TRACE("tile " + std::to_string(i));
    engine::Node* tile = map->backgroundTile(i);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->pictureName(), "LevelBg.jpg");
    EXPECT_TRUE(tile->isFlippedX());
    // The anchor is the middle of the left edge, so a tile's x is where it begins: tile 0 at 0,
    // tile 1 at 1126, tile 11 at 12386.
    EXPECT_EQ(tile->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_EQ(tile->getPosition(), engine::Vec2(1126.0f * static_cast<float>(i), 384.0f));
    EXPECT_EQ(tile->getLocalZOrder(), -3);
  }
  // Counts by picture as well, so that an extra tile unknown to backgroundTile() would be noticed.
  EXPECT_EQ(childrenShowing(map->content(), "LevelBg.jpg").size(), 12u);
  // The last tile reaches past the end of the city: no gap at the right end.
  const engine::Rect last = map->backgroundTile(11)->getBoundingBox();
  EXPECT_GE(last.getMaxX(), LevelScreenScroll2::kContentWidth);
}

struct FitCase {
  const char* name;
  engine::Size surface;
  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class CityMapFitTest : public CityMapTest, public ::testing::WithParamInterface<FitCase> {
 protected:
  // Starts from the base options, so the resource pack stays on and only the surface differs.
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options = CityMapTest::worldOptions();
    options.surface = GetParam().surface;
    return options;
  }
};

TEST_P(CityMapFitTest, HomeSitsInTheTopLeftCornerAndTheViewSpansTheVisibleWidth) {
  // Has to come before openMap(), because the scale, the home button and the view size are
  // compared with the fit values the map was built under.
  applyDisplayFitOnce(GetParam().surface);
  LevelScreenScroll2* map = openMap();

  EXPECT_EQ(map->getScaleX(), iSx);
  EXPECT_EQ(map->getScaleY(), iSy);

  engine::Node* home = map->homeButton();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->pictureName(), "Setting_home.png");
  EXPECT_EQ(home->getParent(), map);
  EXPECT_EQ(home->getLocalZOrder(), 100);
  const engine::Size picture = home->getContentSize();
  ASSERT_GT(picture.width, 0.0f) << "the resource pack is missing";
  // Computed in double and narrowed once, because the comparison is exact.
  EXPECT_EQ(home->getPositionX(), static_cast<float>(0.55 * picture.width - iDiffX));
  EXPECT_EQ(home->getPositionY(), static_cast<float>(768.0 - 0.6 * picture.height));

  engine::ScrollView* view = map->scrollView();
  EXPECT_EQ(view->getParent(), map);
  EXPECT_EQ(view->getLocalZOrder(), 50);
  // The view reaches iDiffX units beyond the design area on both sides. With iDiffX = 100 it would
  // run from -100 to 1124, a width of 1224.
  EXPECT_EQ(view->getPosition(), engine::Vec2(-iDiffX, 0.0f));
  EXPECT_EQ(view->getViewSize(), engine::Size(1024.0f + 2.0f * iDiffX, 768.0f));
  // The content is exactly as high as the view, which leaves nothing to scroll vertically.
  EXPECT_EQ(view->getInnerContainerSize(), engine::Size(LevelScreenScroll2::kContentWidth, 768.0f));
  // The view's left edge is the left edge of the visible range.
  EXPECT_NEAR(map->convertToWorldSpace({-iDiffX, 0.0f}).x, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, CityMapFitTest,
                         ::testing::Values(FitCase{"FourByThree", {1024, 768}},
                                           FitCase{"FullHd", {1920, 1080}},
                                           FitCase{"Tall", {2340, 1080}}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- cleaned pictures -----------------------------------------------------------------------

struct CleanedCase {
  const char* name;
  std::vector<int> cleanedLevels;
  // Listed apart from the stored flags because the two sets differ: a place that stands for two
  // levels needs both flags.
  std::set<int> placesShownCleaned;
  friend void PrintTo(const CleanedCase& c, std::ostream* os) { *os << c.name; }
};

class CityMapCleanedTest : public CityMapTest, public ::testing::WithParamInterface<CleanedCase> {};

TEST_P(CityMapCleanedTest, PlacesShowTheirCleanedPictureFromTheStore) {
  // The flags are stored before the map is opened, since the map is expected to show them as soon
  // as it is built.
  for (int level : GetParam().cleanedLevels)
    engine::Platform::instance().settings().setBool(levelCleanKey(level), true);
  LevelScreenScroll2* map = openMap();
  for (int level : placeLevels()) {
    SCOPED_TRACE("level " + std::to_string(level));
    const bool cleaned = GetParam().placesShownCleaned.count(level) > 0;
    // The cleaned picture has an underscore in its name: Level7.png becomes Level_7.png.
    const std::string expected = (cleaned ? "Level_" : "Level") + std::to_string(level) + ".png";
    EXPECT_EQ(map->placeButton(level)->getPictureFile(), expected);
    EXPECT_GT(map->placeButton(level)->getContentSize().width, 0.0f);
  }
}

// Place 6 turns clean only when 5 and 6 are both stored, and place 17 only with 17 and 18. One
// flag of a pair changes nothing, which is why those rows expect an empty set.
INSTANTIATE_TEST_SUITE_P(
    StoreContents, CityMapCleanedTest,
    ::testing::Values(CleanedCase{"FreshInstall", {}, {}},
                      CleanedCase{"SinglePlaces", {1, 7, 16, 28}, {1, 7, 16, 28}},
                      CleanedCase{"Level5Alone", {5}, {}}, CleanedCase{"Level6Alone", {6}, {}},
                      CleanedCase{"Levels5And6", {5, 6}, {6}},
                      CleanedCase{"Level17Alone", {17}, {}}, CleanedCase{"Level18Alone", {18}, {}},
                      CleanedCase{"Levels17And18", {17, 18}, {17}},
                      CleanedCase{"Everything",
                                  {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                   15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
                                  {1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                   15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}}),
    [](const auto& test) { return std::string(test.param.name); });

// --- scroll position ------------------------------------------------------------------------

TEST_F(CityMapTest, TheFirstMapOfAProcessGlidesFromTheRightEndToTheLeftEndWhateverLevelX) {
  // A stored position that would be visible if the first map used it; the glide has to win over
  // it.
  LevelX = -3000;
  // A precondition: if isFirst were already false, the map would restore LevelX and the timing
  // below would mean nothing.
  ASSERT_TRUE(isFirst);
  LevelScreenScroll2* map = openMap();
  EXPECT_FALSE(isFirst);
  engine::Node* content = map->content();

  // Times are absolute readings of the game clock. They can be counted from the building of the
  // map because it is opened at the very start of the test.
  advanceTo(0.1);
  EXPECT_FLOAT_EQ(content->getPositionX(), kRightEnd);
  advanceTo(0.28);  // the glide back starts 0.31 s after the map was built
  EXPECT_FLOAT_EQ(content->getPositionX(), kRightEnd);

  // Linear over 5.0 s: half-way 2.5 s after it started (give or take three frames).
  const float perFrame = -kRightEnd / 5.0f * kDt;
  advanceTo(0.31 + 2.5);
  EXPECT_NEAR(content->getPositionX(), kRightEnd * 0.5f, 3.0f * perFrame);
  // At 4.85 s into the glide 0.15 s are left, about nine frames of travel, so the content must
  // still be more than one frame away from 0. At 5.1 s it must rest exactly at 0.
  advanceTo(0.31 + 4.85);
  EXPECT_LT(content->getPositionX(), -perFrame);
  advanceTo(0.31 + 5.1);
  EXPECT_EQ(content->getPositionX(), 0.0f);
}

TEST_F(CityMapTest, TheGlideEndsAtTheRightEndOfAWideScreensView) {
  applyDisplayFitOnce({1920, 1080});
  LevelScreenScroll2* map = openMap();
  // Still before the glide sets off at 0.31 s, so this reads the position at the right end. A
  // wider view shows 2 * iDiffX more of the city, so the content is shifted less far than on a 4:3
  // screen.
  harness().advance(0.1);
  EXPECT_NEAR(map->content()->getPositionX(),
              1024.0f + 2.0f * iDiffX - LevelScreenScroll2::kContentWidth, 1e-2f);
}

struct RestoreCase {
  int storedLevelX;
  int restoredX;
  friend void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << "LevelX " << c.storedLevelX << " opens at " << c.restoredX;
  }
};

class CityMapRestoreTest : public CityMapTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(CityMapRestoreTest, LaterMapsReopenAtLevelXClamped) {
  isFirst = false;
  LevelX = GetParam().storedLevelX;
  LevelScreenScroll2* map = openMap();
  // The clamped value is also written back to LevelX, not just applied to the content.
  EXPECT_EQ(LevelX, GetParam().restoredX);
  EXPECT_EQ(map->content()->getPositionX(), static_cast<float>(GetParam().restoredX));
  // No glide on a later map.
  harness().advance(6.0);
  EXPECT_EQ(map->content()->getPositionX(), static_cast<float>(GetParam().restoredX));
  EXPECT_FALSE(isFirst);
}

// -12409 is the lowest position: it is kept as it is, while -12410, one step further, is pulled
// back to it. A positive value such as 250 would leave a gap at the left end and becomes 0.
INSTANTIATE_TEST_SUITE_P(StoredPositions, CityMapRestoreTest,
                         ::testing::Values(RestoreCase{0, 0}, RestoreCase{-3071, -3071},
                                           RestoreCase{-12409, -12409}, RestoreCase{-12410, -12409},
                                           RestoreCase{-99999, -12409}, RestoreCase{250, 0}));

TEST_F(CityMapTest, AMapReopenedInTheSameProcessReturnsWhereThePlaceWasChosen) {
  LevelScreenScroll2* first = openMap();
  // The drag below needs a still map, so the glide of 5.31 s has to finish first.
  harness().advance(6.0);  // the tour is over: the city's left end
  ASSERT_EQ(first->content()->getPositionX(), 0.0f);
  // Clear of every place, so the drag only scrolls.
  harness().drag(first, {900, 650}, {100, 650}, 16);
  const float scrolledTo = first->content()->getPositionX();
  ASSERT_NEAR(scrolledTo, -800.0f, 0.5f);
  // Place 24 stands at 1452 and is on screen at about 652 after scrolling by 800.
  tapPlace(first, 24);
  ASSERT_EQ(ViewNo, 24);
  EXPECT_EQ(LevelX, static_cast<int>(scrolledTo));

  LevelScreenScroll2* again = openMap();
  EXPECT_EQ(again->content()->getPositionX(), static_cast<float>(LevelX));
  // The first map cleared isFirst, so this one must stay put; one second is past the moment when a
  // glide would set off.
  harness().advance(1.0);
  EXPECT_EQ(again->content()->getPositionX(), static_cast<float>(LevelX));
}

// --- choosing a place -----------------------------------------------------------------------

struct RouteCase {
  int level;
  // The value expected in NextNo after the delay.
  int destination;
  friend void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << "place " << c.level << " to destination " << c.destination;
  }
};

class CityMapRouteTest : public CityMapTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(CityMapRouteTest, ATapSendsTheLevelEventBurstsAndRoutesAfterOneSecond) {
  const int level = GetParam().level;
  LevelScreenScroll2* map = openMapShowing(level);
  // openMapShowing() leaves a whole number in LevelX and the content stands there, so storing the
  // position again on the tap must not change it.
  const int shownAt = LevelX;
  engine::Button* button = map->placeButton(level);

  tapPlace(map, level);

  EXPECT_EQ(ViewNo, level);
  EXPECT_EQ(LevelX, shownAt);
  EXPECT_THAT(host_.events, ElementsAre("Level_" + std::to_string(level)));
  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("Particle1.mp3"));
  const auto bursts = childrenShowing(button, "Tool_Completion.plist");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->getLocalZOrder(), 100000);
  EXPECT_EQ(bursts[0]->getPosition(), centreOf(button));
  // Touches and scrolling stop with the tap itself, a full second before the map leaves, so the
  // position stored in LevelX stays the one on screen.
  EXPECT_FALSE(map->touchListener()->isEnabled());
  EXPECT_FALSE(map->scrollView()->isTouchEnabled());

  // The two checks at 0.9 s and 1.05 s enclose the one-second delay.
  harness().advance(0.9);
  EXPECT_EQ(runningScreen(), "LevelScreenScroll2");
  harness().advance(0.15);
  EXPECT_EQ(NextNo, GetParam().destination);
  // NextNo is set when the delay ends, but the new scene only runs from the next frame on.
  harness().step();
  EXPECT_EQ(runningScreen(), "Loading");
}

// Places 6 and 17, which each stand for two levels, lead to destination 4; the single places in
// this list lead to 2.
INSTANTIATE_TEST_SUITE_P(Places, CityMapRouteTest,
                         ::testing::Values(RouteCase{1, 2}, RouteCase{4, 2}, RouteCase{6, 4},
                                           RouteCase{7, 2}, RouteCase{17, 4}, RouteCase{19, 2},
                                           RouteCase{28, 2}),
                         [](const auto& test) {
                           return "Level" + std::to_string(test.param.level);
                         });

// A content x of -1234.75 is stored as -1234. Rounding down or to the nearest whole number would
// give -1235, so the value tells the methods apart.
TEST_F(CityMapTest, TheStoredPositionIsTruncatedTowardsZero) {
  isFirst = false;
  LevelScreenScroll2* map = openMap();
  map->scrollView()->setInnerContainerPosition({-1234.75f, 0.0f});
  engine::Button* button = map->placeButton(24);  // at x 1452: on screen at 217.25
  harness().tap(button, centreOf(button));
  EXPECT_EQ(ViewNo, 24);
  EXPECT_EQ(LevelX, -1234);
}

// The drag starts on a place and ends 300 units to the left, so the same touch could count as a
// tap or as a scroll. It must scroll only.
TEST_F(CityMapTest, ADragThatScrollsTheMapChoosesNoPlace) {
  LevelScreenScroll2* map = openMapShowing(10);
  const float startX = map->content()->getPositionX();
  engine::Button* button = map->placeButton(10);
  // World points: the button travels with the content under the finger.
  const engine::Vec2 from = button->convertToWorldSpace(centreOf(button));
  harness().drag(nullptr, from, from + engine::Vec2(-300.0f, 0.0f), 10);

  EXPECT_NEAR(map->content()->getPositionX(), startX - 300.0f, 0.5f);
  // 16 is what ViewNo holds before a place is chosen in these tests, so it means that nothing was
  // picked.
  EXPECT_EQ(ViewNo, 16);
  EXPECT_THAT(host_.events, IsEmpty());
  EXPECT_THAT(world().effectFilesPlayed(), IsEmpty());
  EXPECT_TRUE(map->touchListener()->isEnabled());
  EXPECT_TRUE(map->scrollView()->isTouchEnabled());
  // Longer than the one-second delay of a choice, so a hidden route would have happened by now.
  harness().advance(1.5);
  EXPECT_EQ(runningScreen(), "LevelScreenScroll2");

  // The map still answers a plain tap afterwards.
  harness().tap(button, centreOf(button));
  EXPECT_EQ(ViewNo, 10);
}

// What a drag over the map leaves behind, read back from the map, the globals, the host and the
// sound log.
struct DragOutcome {
  float contentX = 0;
  // The last touch point as the map keeps it, once in its own coordinates and once in those of the
  // moving content.
  engine::Vec2 touchInLayer;
  engine::Vec2 touchInContent;
  int viewNo = 0;
  std::vector<std::string> events;
  std::vector<std::string> sounds;
  bool listenerEnabled = false;
  bool scrollEnabled = false;
  // The running screen 1.5 s after the touch ended, late enough for a wrongly started route to
  // show.
  std::string screenLater;
  float contentXAfterNextDrag = 0;
};

TEST_F(CityMapTest, ADragCancelledHalfWayLeavesTheMapAsAReleaseThereWould) {
  // Plays the same drag on a newly opened map and differs only in how the touch ends. The two
  // outcomes can then be compared field by field with exact equality.
  auto play = [this](bool cancel) {
    DragOutcome out;
    host_.events.clear();
    // The host's event list is cleared for each run, but the sound log keeps growing, so its
    // length is noted and only later entries are taken.
    const std::size_t soundsBefore = world().effectFilesPlayed().size();
    LevelScreenScroll2* map = openMapShowing(10);
    engine::Button* button = map->placeButton(10);
    // Down on a place and half of a 300-unit drag to the left: the place is scrolled, not tapped.
    const engine::Vec2 from = button->convertToWorldSpace(centreOf(button));
    harness().touchDown(nullptr, from);
    // Five moves of 30 units end at -150. The release below happens at that same point, so it adds
    // no movement that a cancel, which carries no position, would lack.
    for (int i = 1; i <= 5; ++i)
      harness().touchMove(nullptr, from + engine::Vec2(-30.0f * static_cast<float>(i), 0));
    if (cancel) {
      harness().touchCancel();
    } else {
      harness().touchUp(nullptr, from + engine::Vec2(-150.0f, 0));
    }
    out.contentX = map->content()->getPositionX();
    out.touchInLayer = map->lastTouchInLayer();
    out.touchInContent = map->lastTouchInContent();
    out.viewNo = ViewNo;
    out.listenerEnabled = map->touchListener()->isEnabled();
    out.scrollEnabled = map->scrollView()->isTouchEnabled();
    // The events and sounds are collected after this wait, so late effects of the touch are
    // included.
    harness().advance(1.5);
    out.screenLater = runningScreen();
    out.events = host_.events;
    // Held in one local list so that the begin and end iterators used below belong to the same
    // container.
    const auto sounds = world().effectFilesPlayed();
    out.sounds.assign(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end());
    // The touch is over either way: the next drag scrolls on from where this one left the map.
    harness().drag(nullptr, {600, 650}, {500, 650}, 5);
    out.contentXAfterNextDrag = map->content()->getPositionX();
    return out;
  };
  const DragOutcome released = play(false);
  const DragOutcome cancelled = play(true);

  // These checks only show that both endings agree; the ones after them show that the release
  // itself is right, since two equal but wrong runs would pass here.
  EXPECT_EQ(cancelled.contentX, released.contentX);
  EXPECT_EQ(cancelled.touchInLayer, released.touchInLayer);
  EXPECT_EQ(cancelled.touchInContent, released.touchInContent);
  EXPECT_EQ(cancelled.viewNo, released.viewNo);
  EXPECT_EQ(cancelled.events, released.events);
  EXPECT_EQ(cancelled.sounds, released.sounds);
  EXPECT_EQ(cancelled.listenerEnabled, released.listenerEnabled);
  EXPECT_EQ(cancelled.scrollEnabled, released.scrollEnabled);
  EXPECT_EQ(cancelled.screenLater, released.screenLater);
  EXPECT_EQ(cancelled.contentXAfterNextDrag, released.contentXAfterNextDrag);
  // And the release itself is the plain scroll it should be.
  EXPECT_EQ(released.viewNo, 16);
  EXPECT_THAT(released.events, IsEmpty());
  EXPECT_TRUE(released.listenerEnabled);
  EXPECT_EQ(released.screenLater, "LevelScreenScroll2");
  EXPECT_NEAR(released.contentXAfterNextDrag, released.contentX - 100.0f, 0.5f);
}

TEST_F(CityMapTest, OnceAPlaceIsChosenNothingElseOnTheMapResponds) {
  LevelScreenScroll2* map = openMapShowing(1);
  tapPlace(map, 1);
  ASSERT_EQ(ViewNo, 1);
  // Taken after the choice, so the drag further down is measured against the position at which the
  // map was locked.
  const float x = map->content()->getPositionX();

  // Tries the three other things a player can do: another place, the home button and scrolling. A
  // second place would change ViewNo, home would add its own sound, and the drag would move the
  // content.
  tapPlace(map, 2);
  harness().tap(map, map->homeButton()->getPosition());
  harness().drag(map, {600, 300}, {200, 300}, 8);

  EXPECT_EQ(ViewNo, 1);
  EXPECT_THAT(host_.events, ElementsAre("Level_1"));
  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("Particle1.mp3"));
  EXPECT_EQ(map->content()->getPositionX(), x);
  // The first choice must still go through; the refused touches may not cancel its delay.
  harness().advance(1.0);
  EXPECT_EQ(NextNo, 2);
}

TEST_F(CityMapTest, APlaceThatRunsAnActionIgnoresTheTap) {
  LevelScreenScroll2* map = openMapShowing(3);
  // A delay changes nothing on screen, so what blocks the tap is that an action is running, not
  // how the button looks. It lasts longer than the test.
  map->placeButton(3)->runAction(engine::DelayTime::create(5.0f));
  tapPlace(map, 3);
  EXPECT_EQ(ViewNo, 16);
  EXPECT_THAT(host_.events, IsEmpty());
  EXPECT_TRUE(map->touchListener()->isEnabled());
  EXPECT_TRUE(map->scrollView()->isTouchEnabled());
}

// --- home and back --------------------------------------------------------------------------

TEST_F(CityMapTest, HomePressesAndLeavesForTheTitleScreenAfterAShortDelay) {
  // Home leads to destination 0, so NextNo starts at another value to make the change visible.
  NextNo = 1;
  LevelScreenScroll2* map = openMap();
  engine::Node* home = map->homeButton();
  harness().tap(home, centreOf(home));

  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("Other button.mp3"));
  EXPECT_FALSE(map->touchListener()->isEnabled());
  EXPECT_GT(home->getNumberOfRunningActions(), 0u);  // the press effect
  // Still unchanged at 0.3 s and set at 0.45 s, which encloses the delay.
  harness().advance(0.3);
  EXPECT_EQ(NextNo, 1);
  harness().advance(0.15);
  EXPECT_EQ(NextNo, 0);
  const auto& events = recording().events();
  ASSERT_FALSE(events.empty());
  // Checking the last entry also shows that no sound was started after the effects were stopped.
  EXPECT_EQ(events.back().what, "stop-all");
  harness().step();
  EXPECT_EQ(runningScreen(), "Loading");
}

// The home tap switches the touch listener off at once, while its route is still waiting. A place
// tapped in that gap must not replace the way out.
TEST_F(CityMapTest, APlaceTappedWhileHomeIsPressingIsNotChosen) {
  LevelScreenScroll2* map = openMapShowing(1);
  harness().tap(map->homeButton(), centreOf(map->homeButton()));
  tapPlace(map, 1);
  EXPECT_EQ(ViewNo, 16);
  EXPECT_THAT(host_.events, IsEmpty());
}

TEST_F(CityMapTest, HomeWhilePressingIsIgnored) {
  LevelScreenScroll2* map = openMap();
  engine::Node* home = map->homeButton();
  // Any running action counts as pressing, even a plain delay, so neither the sound nor the route
  // starts.
  home->runAction(engine::DelayTime::create(1.0f));
  harness().tap(home, centreOf(home));
  EXPECT_THAT(world().effectFilesPlayed(), IsEmpty());
  EXPECT_TRUE(map->touchListener()->isEnabled());
}

TEST_F(CityMapTest, TheBackKeyLeavesForTheTitleScreenOnlyAfterTwoSeconds) {
  NextNo = 1;
  LevelScreenScroll2* map = openMap();
  // Pressed at the very start and again shortly before two seconds. Both are lost, not saved up,
  // because the key listener does not exist yet.
  harness().backKey();
  harness().advance(1.8);
  harness().backKey();
  EXPECT_EQ(NextNo, 1);
  EXPECT_EQ(runningScreen(), "LevelScreenScroll2");
  EXPECT_EQ(map->keyListener(), nullptr);

  harness().advance(0.3);
  harness().backKey();
  // The back key has no press effect and so no delay: NextNo changes at once, in contrast to the
  // home button.
  EXPECT_EQ(NextNo, 0);
  EXPECT_FALSE(map->touchListener()->isEnabled());
  EXPECT_THAT(world().effectFilesPlayed(), IsEmpty());
  harness().step();
  EXPECT_EQ(runningScreen(), "Loading");
}

// --- sky ------------------------------------------------------------------------------------

TEST_F(CityMapTest, PlanesCrossTheCityForeverEachAtTheSpeedItDrewOnce) {
  LevelScreenScroll2* map = openMap();
  // The order of the children tells the planes apart: the first flies to the left and is not
  // mirrored, the second flies to the right and is.
  const auto planes = childrenShowing(map->content(), "LevelPlane.png");
  ASSERT_EQ(planes.size(), 2u);
  engine::Node* westbound = planes[0];
  engine::Node* eastbound = planes[1];
  EXPECT_FALSE(westbound->isFlippedX());
  EXPECT_TRUE(eastbound->isFlippedX());
  EXPECT_EQ(westbound->getLocalZOrder(), -2);
  EXPECT_EQ(eastbound->getLocalZOrder(), -2);

  harness().advance(30.0);
  EXPECT_EQ(westbound->getPositionY(), 700.0f);
  EXPECT_EQ(eastbound->getPositionY(), 700.0f);
  const double t = harness().director().gameTime();
  // The flight from 14000 covers -14500 units, so x = 14000 - 14500 * t / d, solved here for d.
  // With t = 30 and x = 6750 this is -435000 / -7250 = 60 s.
  const double westDuration = -14500.0 * t / (westbound->getPositionX() - 14000.0);
  // The same for the flight from -200 over 14000 units: with t = 30 and x = 6800 it is 420000 /
  // 7000 = 60 s.
  const double eastDuration = 14000.0 * t / (eastbound->getPositionX() + 200.0);
  // The margin of 0.1 s allows for frame steps and rounding around the range of 60 to 65 s.
  EXPECT_GE(westDuration, 60.0 - 0.1);
  EXPECT_LT(westDuration, 65.0 + 0.1);
  EXPECT_GE(eastDuration, 60.0 - 0.1);
  EXPECT_LT(eastDuration, 65.0 + 0.1);
  EXPECT_GT(std::abs(westDuration - eastDuration), 1e-3) << "each plane draws its own duration";

  // One pass later each plane is back at the same spot: the same duration on every pass.
  const engine::Vec2 westAt30 = westbound->getPosition();
  // Advancing by exactly one duration takes the plane through its restart and back to the same
  // spot. At up to about 242 units per second it moves some 4 units per frame, so 15 units allow
  // fewer than four frames of drift.
  harness().advance(westDuration);
  EXPECT_NEAR(westbound->getPositionX(), westAt30.x, 15.0f);
  EXPECT_EQ(westbound->getPositionY(), 700.0f);
}

TEST_F(CityMapTest, CloudsStartOnceAcrossTheCityAndOneMoreComesEveryTenSeconds) {
  LevelScreenScroll2* map = openMap();
  engine::Node* content = map->content();
  const auto skies = childrenShowing(content, "SkyParticle.plist");
  auto clouds = childrenShowing(content, "LevelCloud.png");
  // Fatal, because the loop below indexes both lists up to 6.
  ASSERT_EQ(skies.size(), 7u);
  ASSERT_EQ(clouds.size(), 7u);
  std::set<float> scales;
  for (std::size_t i = 0; i < 7; ++i) {
    // The spots are 2000, 4000 and so on up to 14000, each with one sky particle and one cloud.
    const float x = 2000.0f * static_cast<float>(i + 1);
    EXPECT_EQ(skies[i]->getPosition(), engine::Vec2(x, 680.0f));
    EXPECT_EQ(skies[i]->getLocalZOrder(), -2);
    // The clouds have had one frame of their journey already.
    EXPECT_NEAR(clouds[i]->getPositionX(), x, 5.0f);
    EXPECT_EQ(clouds[i]->getPositionY(), 700.0f);
    EXPECT_EQ(clouds[i]->getLocalZOrder(), -2);
    EXPECT_GE(clouds[i]->getScaleX(), 0.75f);
    EXPECT_LE(clouds[i]->getScaleX(), 1.0f);
    EXPECT_EQ(clouds[i]->getScaleX(), clouds[i]->getScaleY());
    // A set drops equal values, so more than one entry proves that the clouds do not share a
    // scale.
    scales.insert(clouds[i]->getScaleX());
  }
  EXPECT_GT(scales.size(), 1u) << "each cloud draws its own scale";

  // The first clouds travel 17000 units in 75 ... 80 s.
  engine::Node* first = clouds[0];
  // Just short of ten seconds, so the count below must still be seven.
  harness().advance(9.9);
  const double t = harness().director().gameTime();
  // From x = 2000 + 17000 * t / d. A cloud at 4244 after 9.9 s has covered 2244 units, which gives
  // a duration of 75 s.
  const double duration = 17000.0 * t / (first->getPositionX() - 2000.0);
  EXPECT_GE(duration, 75.0 - 0.1);
  EXPECT_LT(duration, 80.0 + 0.1);
  EXPECT_EQ(childrenShowing(content, "LevelCloud.png").size(), 7u);

  // Every 10 s one more cloud enters at the left; the sky particles are not added again.
  harness().advance(0.2);
  clouds = childrenShowing(content, "LevelCloud.png");
  ASSERT_EQ(clouds.size(), 8u);
  // The new cloud enters at -100 and has been under way for at most about 0.2 s. At the fastest
  // crossing, 14000 units in 75 s, that is roughly 37 units.
  EXPECT_NEAR(clouds.back()->getPositionX(), -100.0f, 14000.0f / 75.0f * 0.2f);
  EXPECT_EQ(clouds.back()->getPositionY(), 700.0f);
  EXPECT_EQ(clouds.back()->getLocalZOrder(), -2);
  harness().advance(10.0);
  EXPECT_EQ(childrenShowing(content, "LevelCloud.png").size(), 9u);
  EXPECT_EQ(childrenShowing(content, "SkyParticle.plist").size(), 7u);

  // A cloud that has crossed the city is gone: the first seven have after 80 s.
  harness().advance(61.0);
  // The list is fetched again because clouds that finished have left the content, and pointers
  // kept from earlier must not be used for them. A first cloud that stayed would rest far to the
  // right of 13900.
  for (engine::Node* cloud : childrenShowing(content, "LevelCloud.png"))
    EXPECT_LT(cloud->getPositionX(), 14000.0f - 100.0f) << "a finished first cloud is still there";
  // The clock is now a little past 81 s. The seven first clouds needed 80 s at most and are gone,
  // while the eight added at 10, 20 and so on up to 80 s are still crossing; the oldest has flown
  // for about 71 s.
  EXPECT_EQ(childrenShowing(content, "LevelCloud.png").size(), 8u);
}

}  // namespace
