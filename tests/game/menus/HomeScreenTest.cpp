/*
 * Drives the title screen through a simulated display, clock, audio backend and host, and checks
 * its layout, animations, buttons, sharing and review request. The fixture applies the display fit
 * and installs a mock host before a test builds the screen. Tests then tap at design coordinates
 * and advance time in steps that bracket the expected delays. Outcomes are read from the nodes,
 * the globals, the recorded audio events, the saved picture and the calls on the mock. Derived
 * fixtures change the surface to repeat checks on other screen shapes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Platform.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SettingsKeys.h"
#include "game/host/HostHelper.h"
#include "game/menus/HomeScreen.h"
#include "tests/game/host/MockHostServices.h"
#include "tests/game/support/GameWorld.h"

namespace engine {
// Surfaces show as WxH in test names and failure messages.
inline void PrintTo(const Size& s, std::ostream* os) {
  *os << s.width << "x" << s.height;
}
}  // namespace engine

namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::StrictMock;

// Button centres in design coordinates, with y counted from the bottom. They serve both as the
// expected layout and as tap points, so moving a button means changing it here once.
constexpr engine::Vec2 kPlay{183, 391};
constexpr engine::Vec2 kSound{91, 218};
constexpr engine::Vec2 kShare{187, 75};

// The title screen on a surface of a given shape, with the generated pack (real picture sizes,
// so real hit boxes) and a mock host behind HostHelper.
class TitleScreen : public gametest::GameTest {
 protected:
  // Asks the virtual surface(), so a derived fixture changes the whole world by overriding that
  // one method.
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.surface = surface();
    options.usePack = true;
    return options;
  }
  // The design size itself, for tests that do not care about the shape.
  virtual engine::Size surface() const { return {1024, 768}; }

  // The world comes first, then the fit for the same surface, then the host: a screen built in the
  // test body finds all three ready.
  void SetUp() override {
    GameTest::SetUp();
    applyDisplayFitOnce(surface());
    HostHelper::setFallbackServices(&host_);
  }
  void TearDown() override {
    // Detaches the mock while it still exists, since HostHelper was given a plain pointer to a
    // member of this fixture.
    HostHelper::setFallbackServices(nullptr);
    GameTest::TearDown();
  }

  // Builds the scene, runs it and plays one frame. The cast relies on the title layer being the
  // scene's first child.
  HomeScreen* show() {
    engine::Scene* scene = HomeScreen::createScene();
    harness().director().runWithScene(scene);
    harness().step();
    return static_cast<HomeScreen*>(harness().scene()->childAt(0));
  }

  // Lets the play button pop in so that it has its full hit box.
  HomeScreen* showSettled() {
    HomeScreen* screen = show();
    // The pop-in is over by 0.55 s, as SettlesAndBreathes checks. Before that a tap could miss the
    // smaller hit box.
    harness().advance(0.6);
    return screen;
  }

  // Class of the root layer of the scene that is running, or about to run.
  std::string screenShown() const {
    engine::Director& d = engine::Director::instance();
    // A pending scene wins, because a screen change is already decided while the old scene still
    // runs its last frame.
    engine::Scene* s = d.getPendingScene() != nullptr ? d.getPendingScene() : d.getRunningScene();
    return s != nullptr && s->getChildrenCount() > 0 ? s->childAt(0)->className() : "";
  }

  // The effects volume in force when `file` was played for the `nth` time (0 = the first).
  std::optional<float> effectsVolumeAtPlay(const std::string& file, int nth = 0) {
    float volume = 1.0f;  // the recording backend starts at full volume
    int seen = 0;
    // Walks the event log and carries the volume along. For play, volume 0, play of one file, nth
    // 0 gives 1.0 and nth 1 gives 0.
    for (const auto& e : recording().events()) {
      if (e.kind != "effect") continue;
      if (e.what == "volume") volume = e.value;
      // The counter moves only when kind and file match, because && stops earlier, so other
      // effects do not shift nth.
      if (e.what == "play" && e.file == file && seen++ == nth) return volume;
    }
    // Fewer plays than asked for. An empty optional equals no float, so a comparison in a test
    // then fails.
    return std::nullopt;
  }

  int playsOf(const std::string& file) {
    int n = 0;
    for (const auto& f : world().effectFilesPlayed()) n += f == file ? 1 : 0;
    return n;
  }

  // Nice, so host calls a test does not mention pass without a warning; expectations that are set
  // still count.
  NiceMock<MockHostServices> host_;
};

// The values are in std::tm form: 124 is the year 2024, and day 68 counted from 0 is 9 March of
// that leap year.
void storeFirstLaunch(int year, int dayOfYear, int firstMail) {
  auto& store = engine::Platform::instance().settings();
  // The key names do not match the content: the year goes under kFirstHourKey and the day of the
  // year under kFirstDateKey.
  store.setInt(kFirstHourKey, year);
  store.setInt(kFirstDateKey, dayOfYear);
  store.setInt(kFirstMailKey, firstMail);
  store.flush();
}

// Sets the date the game's clock reports. Call it before show(), since the review decision falls
// while the screen comes up.
void visitOn(const char* date) {
  const std::optional<std::tm> day = engine::LocalClock::parseDate(date);
  // A failing ASSERT leaves only this helper; the test is marked as failed but runs on.
  ASSERT_TRUE(day.has_value());
  engine::Platform::instance().clock().setOverride(*day);
}

TEST_F(TitleScreen, BuildsTheLayoutOfTheDesign) {
  // A level number that the screen has to replace, so the check for 100 cannot pass on a leftover.
  ViewNo = 7;
  HomeScreen* screen = show();

  EXPECT_EQ(ViewNo, 100) << "no level is chosen on the title screen";
  EXPECT_STREQ(screen->className(), "HomeScreen");

  struct Expected {
    const engine::Sprite* node;
    const char* picture;
    engine::Vec2 position;
    int z;
  };
  const Expected layout[] = {
      {screen->background(), "MainBg.jpg", {512, 384}, 0},
      {screen->title(), "MainTitle.png", {228, 642}, 10},
      {screen->playButton(), "HomePlay.png", kPlay, 10},
      {screen->girl(), "HomrGirl.png", {830, 305}, 10},
      {screen->soundButton(), "Setting_Sound_on.png", kSound, 100},
      {screen->shareButton(), "Setting_share.png", kShare, 100},
  };
  for (const Expected& e : layout) {
    // Stops at a missing node, because the checks below go through the pointer.
    ASSERT_NE(e.node, nullptr) << e.picture;
    EXPECT_EQ(e.node->getFileName(), e.picture);
    EXPECT_EQ(e.node->getParent(), screen) << e.picture;
    EXPECT_EQ(e.node->getPosition(), e.position) << e.picture;
    EXPECT_EQ(e.node->getLocalZOrder(), e.z) << e.picture;
    EXPECT_GT(e.node->getContentSize().width, 0) << e.picture << " comes from the pack";
  }

  // Counted and not just searched for, so that a second star effect would fail the test.
  int stars = 0;
  for (engine::Node* child : screen->getChildren()) {
    if (child->pictureName() == "BgStar.plist") {
      ++stars;
      EXPECT_EQ(child->getPosition(), engine::Vec2(512, 584));
      EXPECT_EQ(child->getLocalZOrder(), 0);
    }
  }
  EXPECT_EQ(stars, 1);
}

TEST_F(TitleScreen, RestartsTheMusicAsALoop) {
  show();
  std::vector<std::string> music;
  for (const auto& e : recording().events())
    if (e.kind == "music" && e.what != "volume") music.push_back(e.what + " " + e.file);
  // "stop " ends in a blank because a stop event names no file. The order matters: old music is
  // stopped before the loop starts.
  EXPECT_THAT(music, ::testing::ElementsAre("stop ", "play bgmusicTidyburg.mp3"));
  EXPECT_TRUE(recording().musicPlaying());
  EXPECT_EQ(recording().currentMusic(), "bgmusicTidyburg.mp3");
}

TEST_F(TitleScreen, TitlePulsesBetween95And100Percent) {
  HomeScreen* screen = show();
  // Both start outside the possible range, so the first frame replaces them.
  float low = 2, high = 0;
  for (int frame = 0; frame < 240; ++frame) {
    harness().step();
    low = std::min(low, screen->title()->getScale());
    high = std::max(high, screen->title()->getScale());
  }
  EXPECT_NEAR(low, 0.95f, 0.002f);
  EXPECT_NEAR(high, 1.0f, 0.002f);
}

TEST_F(TitleScreen, TheGirlBlinksNowAndThen) {
  HomeScreen* screen = show();
  ASSERT_NE(screen->girlEyes(), nullptr);
  EXPECT_EQ(screen->girlEyes()->getParent(), screen->girl());
  EXPECT_EQ(screen->girlEyes()->getFileName(), "HomrGirlEb.png");

  // Hidden for 2.5 s, shown for the second half of a 0.2 s blink, hidden again; then again.
  int shownFrames = 0;
  // Negative means not seen yet; afterwards it keeps the time of the first visible frame only.
  double firstShown = -1;
  const double start = harness().director().gameTime();
  // One round is 2.5 s hidden plus a 0.2 s blink, so the eyes show at 2.6 to 2.7 s and again at
  // 5.3 to 5.4 s. 5.5 s covers both, at about 6 frames each.
  while (harness().director().gameTime() - start < 5.5) {
    harness().step();
    if (screen->girlEyes()->isVisible()) {
      ++shownFrames;
      if (firstShown < 0) firstShown = harness().director().gameTime() - start;
    }
  }
  EXPECT_NEAR(firstShown, 2.6, 0.05);
  EXPECT_NEAR(shownFrames, 12, 2) << "two blinks of about 0.1 s each";
}

// The play button pops in and then breathes and wobbles; how far depends on the screen's shape.
struct PlayButtonCase {
  const char* label;
  engine::Size surface;
  // Scale after the pop-in, which is also the upper end of the breathing.
  float settled;
  // Lowest scale the breathing reaches.
  float breath;
};

// How the case shows in test names and failure messages.
void PrintTo(const PlayButtonCase& c, std::ostream* os) {
  *os << c.label;
}

class PlayButtonOnShape : public TitleScreen, public ::testing::WithParamInterface<PlayButtonCase> {
 protected:
  engine::Size surface() const override { return GetParam().surface; }
};

TEST_P(PlayButtonOnShape, SettlesAndBreathes) {
  // Does not use show(), because the scale of 0 has to be read before the first frame starts the
  // pop-in.
  engine::Scene* scene = HomeScreen::createScene();
  auto* screen = static_cast<HomeScreen*>(scene->childAt(0));
  engine::Sprite* play = screen->playButton();
  EXPECT_EQ(play->getScale(), 0.0f) << "starts hidden";
  harness().director().runWithScene(scene);

  harness().advance(0.55);
  EXPECT_NEAR(play->getScale(), GetParam().settled, 0.01f);

  // One round of the loop lasts 3.0 s: breathe down and up, then four rotations.
  float low = 5, high = 0, leftmost = 0, rightmost = 0;
  // At 60 frames a second 190 frames are about 3.17 s, a little more than one round, so each
  // extreme is passed at least once.
  for (int frame = 0; frame < 190; ++frame) {
    harness().step();
    low = std::min(low, play->getScale());
    high = std::max(high, play->getScale());
    leftmost = std::min(leftmost, play->getRotation());
    rightmost = std::max(rightmost, play->getRotation());
  }
  EXPECT_NEAR(low, GetParam().breath, 0.002f);
  EXPECT_NEAR(high, GetParam().settled, 0.002f);
  EXPECT_NEAR(leftmost, -15.0f, 0.01f);
  EXPECT_NEAR(rightmost, 15.0f, 0.01f);
  // By now the next round has begun with its breathing part, during which the button must not be
  // tilted.
  EXPECT_NEAR(play->getRotation(), 0.0f, 0.5f) << "a round ends upright";
}

// The wide shape settles at 1.1 and breathes down to 1.0, where the 4:3 shape goes from 1.0 to
// 0.94.
INSTANTIATE_TEST_SUITE_P(Shapes, PlayButtonOnShape,
                         ::testing::Values(PlayButtonCase{"FourByThree", {1024, 768}, 1.0f, 0.94f},
                                           PlayButtonCase{"Wide", {1920, 1080}, 1.1f, 1.0f}),
                         [](const auto& tested) { return std::string(tested.param.label); });

TEST_F(TitleScreen, PlayLeavesForTheCityMapAfterOneSecond) {
  HomeScreen* screen = showSettled();
  harness().tap(screen, kPlay);

  // Touches stay off while the screen waits to leave, so a second tap cannot start the change
  // twice.
  EXPECT_FALSE(screen->touchListener()->isEnabled());
  EXPECT_EQ(playsOf("Particle1.mp3"), 1);
  bool burst = false;
  for (engine::Node* child : screen->getChildren())
    if (child->pictureName() == "Tool_Completion.plist") {
      burst = true;
      EXPECT_EQ(child->getLocalZOrder(), 100000);
      EXPECT_EQ(child->getPosition(), kPlay);
    }
  EXPECT_TRUE(burst);
  // The press puts the button upright at once, wherever the wobble had taken it.
  EXPECT_EQ(screen->playButton()->getRotation(), 0.0f);

  // Brackets the one second delay: still here after 0.9 s, gone by 1.05 s.
  harness().advance(0.9);
  EXPECT_EQ(screenShown(), "HomeScreen");
  harness().advance(0.15);
  EXPECT_EQ(NextNo, 1);
  // No extra frame is needed, as screenShown() also looks at a pending scene.
  EXPECT_EQ(screenShown(), "Loading");
}

TEST_F(TitleScreen, PlayPressesFromScaleOneWhateverTheWobble) {
  HomeScreen* screen = showSettled();
  harness().advance(1.5);  // inside the rotations
  harness().tap(screen, kPlay);
  float low = 5, high = 0;
  // 55 frames are about 0.92 s, which stays inside the second before the screen leaves, so the
  // button can still be read.
  for (int frame = 0; frame < 55; ++frame) {
    harness().step();
    low = std::min(low, screen->playButton()->getScale());
    high = std::max(high, screen->playButton()->getScale());
    EXPECT_EQ(screen->playButton()->getRotation(), 0.0f);
  }
  EXPECT_NEAR(low, 0.9f, 0.002f);
  // An idle loop still running next to the press would show up here as a scale above 1 or, in the
  // loop above, as a rotation.
  EXPECT_LE(high, 1.0f);
}

TEST_F(TitleScreen, TouchesBesideTheButtonsDoNothing) {
  storeFirstLaunch(124, 68, 1);  // the review was asked for already: the host hears nothing
  StrictMock<MockHostServices> strict;
  // Replaces the mock from SetUp before the screen is built, so that a host call made while
  // building would also fail the test.
  HostHelper::setFallbackServices(&strict);
  HomeScreen* screen = showSettled();
  // Taken after the screen has settled, so the music and volume events of its start are not
  // counted.
  const std::size_t eventsBefore = recording().events().size();

  harness().tap(screen, {512, 700});
  harness().tap(screen, {830, 305});  // the girl is not a button
  // Longer than the one second that play takes to leave, so a delayed effect of a stray tap would
  // be seen.
  harness().advance(1.2);

  EXPECT_EQ(recording().events().size(), eventsBefore);
  EXPECT_TRUE(screen->touchListener()->isEnabled());
  EXPECT_EQ(screenShown(), "HomeScreen");
}

TEST_F(TitleScreen, BackKeyIsIgnored) {
  HomeScreen* screen = show();
  harness().advance(1.9);
  EXPECT_EQ(screen->keyListener(), nullptr) << "the key listener comes 2.0 s after init";
  harness().advance(0.2);
  ASSERT_NE(screen->keyListener(), nullptr);

  // Cleared right before the key, so a change can only come from what follows.
  NextNo = 0;
  harness().backKey();
  harness().advance(0.5);
  EXPECT_EQ(screenShown(), "HomeScreen");
  // screenShown() alone would miss a change to another HomeScreen, which a pending scene gives
  // away.
  EXPECT_EQ(harness().director().getPendingScene(), nullptr);
  EXPECT_EQ(NextNo, 0);
}

// --- Sound ------------------------------------------------------------------------------------

TEST_F(TitleScreen, SoundOffClicksThenMutesAndSoundOnUnmutesSilently) {
  // One event for each switch, off and then on again.
  EXPECT_CALL(host_, logEvent(::testing::Eq("sound_event"))).Times(2);
  HomeScreen* screen = showSettled();
  ASSERT_TRUE(isSound);

  harness().tap(screen, kSound);
  EXPECT_FALSE(isSound);
  EXPECT_EQ(screen->soundButton()->getFileName(), "Setting_Sound_Off.png");
  EXPECT_EQ(recording().effectsVolume(), 0.0f);
  EXPECT_EQ(recording().musicVolume(), 0.0f);
  // The click was recorded before the volume went to 0, so muting first would make this fail.
  EXPECT_EQ(effectsVolumeAtPlay("Other button.mp3", 0), 1.0f) << "switching off is heard";

  // Waits out the rest after a tap, which ends at about 0.4 s; an earlier second tap would be
  // ignored.
  harness().advance(0.45);
  harness().tap(screen, kSound);
  EXPECT_TRUE(isSound);
  EXPECT_EQ(screen->soundButton()->getFileName(), "Setting_Sound_on.png");
  EXPECT_EQ(recording().effectsVolume(), 1.0f);
  EXPECT_EQ(recording().musicVolume(), 1.0f);
  EXPECT_EQ(effectsVolumeAtPlay("Other button.mp3", 1), 0.0f) << "switching on is silent";
}

TEST_F(TitleScreen, SoundButtonPressesAndRests) {
  HomeScreen* screen = showSettled();
  harness().tap(screen, kSound);
  EXPECT_FALSE(screen->touchListener()->isEnabled());
  // Three frames put the check inside the press animation, where the button is smaller than
  // normal.
  harness().step(3);
  EXPECT_LT(screen->soundButton()->getScale(), 1.0f) << "press effect";

  harness().tap(screen, kSound);  // during the rest: ignored
  EXPECT_FALSE(isSound);
  harness().advance(0.42);
  EXPECT_TRUE(screen->touchListener()->isEnabled());
  EXPECT_NEAR(screen->soundButton()->getScale(), 1.0f, 1e-4f);
}

struct SoundSettingCase {
  bool isSound;
  const char* picture;
  // Expected for effects and music alike.
  float volume;
};

// How the case shows in test names and failure messages.
void PrintTo(const SoundSettingCase& c, std::ostream* os) {
  *os << (c.isSound ? "sound on" : "sound off");
}

class TitleScreenSoundSetting : public TitleScreen,
                                public ::testing::WithParamInterface<SoundSettingCase> {};

TEST_P(TitleScreenSoundSetting, IsAppliedWhenTheScreenIsBuilt) {
  isSound = GetParam().isSound;
  // Half volume is neither of the expected values, so a screen that applies nothing fails in both
  // cases.
  recording().setEffectsVolume(0.5f);
  recording().setMusicVolume(0.5f);
  HomeScreen* screen = show();
  EXPECT_EQ(screen->soundButton()->getFileName(), GetParam().picture);
  EXPECT_EQ(recording().effectsVolume(), GetParam().volume);
  EXPECT_EQ(recording().musicVolume(), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(Settings, TitleScreenSoundSetting,
                         ::testing::Values(SoundSettingCase{true, "Setting_Sound_on.png", 1.0f},
                                           SoundSettingCase{false, "Setting_Sound_Off.png", 0.0f}));

// --- Share ------------------------------------------------------------------------------------

struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int colourType = -1;  // 6 = RGBA
};

// Reads just the fields of the leading IHDR chunk. Gives nullopt for a missing file, a short one
// or one without the PNG signature.
std::optional<PngHeader> readPngHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 26 bytes reach through the colour type: 8 of signature, 4 of chunk length, 4 of chunk type, 4
  // of width, 4 of height, 1 of bit depth and 1 of colour type. That puts the width at 16, the
  // height at 20 and the colour type at 25.
  if (bytes.size() < 26 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
    return std::nullopt;
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    // PNG stores numbers with the highest byte first: 00 00 04 00 gives 4 * 256 = 1024.
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | bytes[at + i];
    return v;
  };
  return PngHeader{be32(16), be32(20), bytes[25]};
}

// Compares channel by channel, alpha included. With the default tolerance 100 matches 103 but not
// 104.
bool closeColour(engine::Color4B a, engine::Color4B b, int tolerance = 3) {
  auto near = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

class ShareOnShape : public TitleScreen, public ::testing::WithParamInterface<engine::Size> {
 protected:
  engine::Size surface() const override { return GetParam(); }

  std::filesystem::path saved() { return world().dataFolder() / HomeScreen::kSharePicture; }
};

TEST_P(ShareOnShape, SavesTheDesignWithoutButtonsAtScaleOne) {
  EXPECT_CALL(host_, logEvent(::testing::Eq("share_event"))).Times(1);
  HomeScreen* screen = show();
  // Remembered before the tap, because sharing draws the layer at scale 1 and has to put the
  // fitted scale back.
  const float layerScaleX = screen->getScaleX();
  const float layerScaleY = screen->getScaleY();
  harness().advance(0.6);
  harness().tap(screen, kShare);

  const std::optional<PngHeader> header = readPngHeader(saved());
  ASSERT_TRUE(header.has_value()) << "a PNG in the writable folder";
  // The same size on every surface of the table: the picture follows the design and not the
  // screen.
  EXPECT_EQ(header->width, 1024u);
  EXPECT_EQ(header->height, 768u);
  EXPECT_EQ(header->colourType, 6) << "RGBA";

  // Everything comes back as it was.
  EXPECT_EQ(screen->getScaleX(), layerScaleX);
  EXPECT_EQ(screen->getScaleY(), layerScaleY);
  EXPECT_EQ(screen->background()->getScaleX(), bgS);
  EXPECT_TRUE(screen->playButton()->isVisible());
  EXPECT_TRUE(screen->soundButton()->isVisible());
  EXPECT_TRUE(screen->shareButton()->isVisible());

  const auto picture = engine::ImageDecoder::decodeFile(saved(), "saved");
  ASSERT_TRUE(picture) << picture.error;
  const auto backgroundFile = engine::Platform::instance().searchPaths().resolve("MainBg.jpg");
  ASSERT_TRUE(backgroundFile.has_value());
  const auto background = engine::ImageDecoder::decodeFile(*backgroundFile, "bg");
  ASSERT_TRUE(background) << background.error;

  // Where the three buttons stand the background shows through, pixel for pixel at scale 1
  // (rows counted from the top in both pictures).
  const engine::Vec2 uncovered[] = {kPlay, kSound, kShare, {20, 20}, {1004, 20}, {512, 300}};
  for (engine::Vec2 p : uncovered) {
    const int x = static_cast<int>(p.x);
    // Positions count y from the bottom and picture rows from the top: y 391 of the play button is
    // row 767 - 391 = 376.
    const int y = 767 - static_cast<int>(p.y);
    EXPECT_TRUE(closeColour(picture.texture->pixel(x, y), background.texture->pixel(x, y)))
        << "at " << p.x << "," << p.y;
  }
  // The girl is in the picture.
  const engine::Color4B girl = picture.texture->pixel(830, 767 - 305);
  // Guards against a picture that holds the background alone, which would pass the loop above.
  EXPECT_FALSE(closeColour(girl, background.texture->pixel(830, 767 - 305)));
  EXPECT_EQ(girl.a, 255);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShareOnShape,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080},
                                           engine::Size{1280, 1024}),
                         [](const auto& tested) {
                           // Gives names such as "1920x1080", which hold only letters and digits.
                           return std::to_string(static_cast<int>(tested.param.width)) + "x" +
                                  std::to_string(static_cast<int>(tested.param.height));
                         });

TEST_F(TitleScreen, ShareHandsTheBareNameToTheHostAfterAFraction) {
  HomeScreen* screen = showSettled();
  // Set before the tap, so that a share made directly in the touch handler would already break it.
  EXPECT_CALL(host_, shareTo(_)).Times(0);
  harness().tap(screen, kShare);
  EXPECT_EQ(playsOf("Other button.mp3"), 1);
  harness().advance(0.25);
  ::testing::Mock::VerifyAndClearExpectations(&host_);

  // The first expectation has been verified and cleared, so this one covers just the time from
  // 0.25 to 0.35 s.
  EXPECT_CALL(host_, shareTo(::testing::Eq("BigTidyburg.png"))).Times(1);
  harness().advance(0.1);
  ::testing::Mock::VerifyAndClearExpectations(&host_);
}

TEST_F(TitleScreen, ASecondShareWithinTheRestIsIgnoredAndALaterOneSavesAgain) {
  HomeScreen* screen = showSettled();
  // Once for two taps: the second must be dropped before it logs or shares.
  EXPECT_CALL(host_, logEvent(::testing::Eq("share_event"))).Times(1);
  EXPECT_CALL(host_, shareTo(_)).Times(1);
  harness().tap(screen, kShare);
  harness().advance(0.3);
  harness().tap(screen, kShare);  // a third of a second after the first: still resting
  harness().advance(0.1);
  ::testing::Mock::VerifyAndClearExpectations(&host_);

  // The file is overwritten with plain text next. That fails the PNG check, so a valid header
  // afterwards proves a new save.
  const std::filesystem::path file = world().dataFolder() / HomeScreen::kSharePicture;
  { std::ofstream(file, std::ios::trunc) << "stale"; }

  EXPECT_CALL(host_, logEvent(::testing::Eq("share_event"))).Times(1);
  EXPECT_CALL(host_, shareTo(::testing::Eq("BigTidyburg.png"))).Times(1);
  // About 0.4 s after the first tap, when the rest is over and the button answers again.
  harness().tap(screen, kShare);
  const std::optional<PngHeader> header = readPngHeader(file);
  ASSERT_TRUE(header.has_value()) << "the new picture replaced the old file";
  EXPECT_EQ(header->width, 1024u);
  // Lets the delayed shareTo arrive before the mock checks its expectations at the end of the
  // test.
  harness().advance(0.35);
}

// --- Review prompt ----------------------------------------------------------------------------

TEST_F(TitleScreen, RequestsTheReviewOnceAndRemembersIt) {
  storeFirstLaunch(124, 68, 0);  // 2024-03-09
  // Day 72 of the year, four after the stored day 68, so the request is due.
  visitOn("2024-03-13");
  EXPECT_CALL(host_, requestReview()).Times(1);
  show();
  ::testing::Mock::VerifyAndClearExpectations(&host_);

  // A new process of the same install finds the request recorded on disk.
  world().restartProcess();
  // The mock is installed again so that host calls of the restarted game reach it.
  HostHelper::setFallbackServices(&host_);
  EXPECT_EQ(engine::Platform::instance().settings().getInt(kFirstMailKey, 0), 1);
  // By its date alone this visit would be due, so only the stored mark can hold the request back.
  visitOn("2025-06-01");
  EXPECT_CALL(host_, requestReview()).Times(0);
  show();
}

TEST_F(TitleScreen, DoesNotRequestTheReviewTooSoon) {
  storeFirstLaunch(124, 68, 0);
  visitOn("2024-03-11");  // day 70 = first day + 2
  EXPECT_CALL(host_, requestReview()).Times(0);
  show();
  // A visit that comes too soon must not set the mark, or the request would never be made later.
  EXPECT_EQ(engine::Platform::instance().settings().getInt(kFirstMailKey, 0), 0);
}

}  // namespace
