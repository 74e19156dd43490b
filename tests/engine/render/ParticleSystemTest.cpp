/*
 * Exercises a particle emitter from its description to its pixels. A configuration reaches a
 * system either as a struct or through a property list on disk, which is parsed and held within
 * fixed ranges. The system is then set up, added to a scene and run by a harness that moves time
 * on in frames, so particle counts and positions mean something only after those frames have run.
 * Tests then read the system's state, its particles' world positions, the log lines or the pixels
 * of a rendered frame. Much of the arithmetic rests on one short burst whose rate, duration and
 * life each test adjusts.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/ParticleConfigRanges.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/Harness.h"

namespace engine::testing {
namespace {

// Gives each test a scene that starts empty, so a child count of 1 or 0 speaks only of what the
// test itself added or lost.
class ParticleSystemTest : public RenderFixture {
 protected:
  ParticleSystemTest() {
    // The particle texture must be on disk under this name, since burst() and the property lists
    // below refer to it.
    writePicture("dot.png", solid(8, 8, {255, 255, 255, 255}));
    scene_ = harness_.runEmptyScene();
    harness_.step();
  }

  // A short burst of still particles that live half a second.
  static ParticleConfig burst() {
    // Births last 0.05 s at 600 a second, about 30 in all, so the cap of 50 is not reached. The
    // last particle dies at about 0.55 s. Tests that need particles to outlast their checks raise
    // the life, and those that need steady emission set the duration to -1.
    ParticleConfig c;
    c.texture = "dot.png";
    c.maxParticles = 50;
    c.emissionRate = 600;
    c.duration = 0.05f;
    c.life = 0.5f;
    c.speed = 0;
    c.startSize = 8;
    c.startColor = {1, 1, 1, 1};
    c.endColor = {1, 1, 1, 1};
    return c;
  }

  testsupport::Harness harness_;
  // A plain pointer obtained from the harness in the constructor; nothing here deletes it.
  Scene* scene_ = nullptr;
};

TEST_F(ParticleSystemTest, AutoRemovingSystemLeavesTheTreeWhenFinished) {
  ParticleSystem* ps = ParticleSystem::createWithConfig(burst(), "burst");
  ps->setAutoRemoveOnFinish(true);
  scene_->addChild(ps, 100000);
  // At 0.1 s the 0.05 s of emission is over but no particle has reached half a second. The system
  // is therefore inactive yet not finished, and must still be in the tree.
  harness_.advance(0.1);
  EXPECT_GT(ps->particleCount(), 0u);
  EXPECT_FALSE(ps->isActive());
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  // The total of 0.7 s is past the last death at about 0.55 s. From here only the scene is asked,
  // because a removed node is freed at the end of the frame and `ps` may no longer be valid.
  harness_.advance(0.6);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, EndlessSystemKeepsEmitting) {
  ParticleConfig c = burst();
  // A duration of -1 means emission has no end.
  c.duration = -1;
  c.emissionRate = 20;
  ParticleSystem* ps = ParticleSystem::createWithConfig(c, "endless");
  // Auto-removal is switched on so that the child count at the end proves the system never counted
  // as finished, although its particles keep dying.
  ps->setAutoRemoveOnFinish(true);
  scene_->addChild(ps);
  for (int second = 1; second <= 5; ++second) {
    harness_.advance(1.0);
    EXPECT_TRUE(ps->isActive()) << second;
    // Twenty a second, half a second each: about ten alive at any time.
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 10.0, 2.0) << second;
  }
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

// Found by fuzzing: an emission rate of 1e30 made a debt of births that no frame could pay off
// (subtracting one from it changed nothing), and particles that live no time never fill the
// system, so the frame never ended.
TEST_F(ParticleSystemTest, AHugeEmissionRateFillsTheSystemAndEndsTheFrame) {
  ParticleConfig c = burst();
  c.duration = -1;
  c.emissionRate = 1e30f;
  c.maxParticles = 40;
  ParticleSystem* full = ParticleSystem::createWithConfig(c, "flood");
  // Changed only after `full` was created, so the two systems differ in life alone: one keeps its
  // particles until the cap of 40 stops births, the other never gets nearer to the cap.
  c.life = 0;  // every birth dies at once
  ParticleSystem* stillborn = ParticleSystem::createWithConfig(c, "stillborn");
  scene_->addChild(full);
  scene_->addChild(stillborn);
  // Three frames are about 0.05 s, well under the half-second life, so nothing in `full` has died
  // when it is counted.
  harness_.step(3);
  EXPECT_EQ(full->particleCount(), 40u);
  EXPECT_EQ(stillborn->particleCount(), 0u);
  // Having no live particles does not end a system whose duration is endless.
  EXPECT_TRUE(stillborn->isActive());
}

// Found by a bad-input probe: a description within the parser's limits (100000 particles born a
// billion a second, each 1e30 units across, living 1e300 seconds) took minutes and hundreds of
// megabytes a frame. It runs within the engine's bounds and says once what it was held to.
TEST_F(ParticleSystemTest, ADescriptionBeyondSaneRangesStaysBoundedAndIsLoggedOnce) {
  folder_.write("wild.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
  <key>texture</key><string>dot.png</string>
  <key>maxParticles</key><integer>100000</integer>
  <key>emissionRate</key><real>1e9</real>
  <key>life</key><real>1e300</real>
  <key>startSize</key><real>1e30</real>
  <key>speed</key><real>0</real>
</dict></plist>)");
  ParticleSystem* ps = ParticleSystem::create("wild.plist");
  // The second create of the same file is there to show that the complaint is not repeated.
  ParticleSystem::create("wild.plist");
  EXPECT_EQ(logLinesContaining("wild.plist"), 1u);
  // Only the values out of range are listed, so speed 0 is absent. Life reads as inf because 1e300
  // is beyond what a float can hold (about 3.4e38); it is still held to 20 like any other excess.
  EXPECT_EQ(logLinesContaining("particle description wild.plist out of sane ranges, held within "
                               "them: maxParticles 100000 (0..500), emissionRate 1e+09 (0..5000), "
                               "life inf (0..20), startSize 1e+30 (0..512)"),
            1u);
  EXPECT_EQ(ps->config().startSize, 512.0f);
  EXPECT_EQ(ps->getLife(), 20.0f);

  scene_->addChild(ps);
  harness_.step();
  EXPECT_EQ(ps->particleCount(), 83u) << "5000 a second, for 1/60 s";
  // Calling update directly passes one long time step without a harness frame. A second at 5000
  // births a second would owe 5000 particles, so only the per-frame limit can explain the count
  // below.
  ps->update(1.0f);  // a frame that took a second
  EXPECT_EQ(ps->particleCount(), 83u + kMaxBirthsPerFrame) << "births in one frame are bounded";
  // Ten frames at about 83 births each would add some 830, more than the limit of 500 leaves room
  // for. With a life of 20 s none has died, so the count sits exactly at the limit.
  harness_.step(10);
  EXPECT_EQ(ps->particleCount(), static_cast<std::size_t>(kMaxLiveParticles));
  CanvasRenderer renderer(1024, 768);
  renderer.renderFrame(*scene_);
  EXPECT_EQ(logLinesContaining("wild.plist"), 1u) << "running it says nothing more";
}

// Each case changes a default configuration and lists the messages expected back. The lists are
// compared whole, so the order of the messages counts too: maxParticles, then speed, then endSize.
// The ends of a range belong to it, an endSize of exactly -1 passes as a marker while -2 does not,
// and negative variances are left as they are.
TEST(ParticleConfigRanges, HoldsOnlyWhatLiesBeyondARange) {
  const struct {
    const char* what;
    // The lambdas in the table capture nothing, which is what lets them convert to this plain
    // function pointer.
    ParticleConfig (*change)(ParticleConfig);
    std::vector<std::string> held;
  } cases[] = {
      {"the defaults", [](ParticleConfig c) { return c; }, {}},
      {"values at the ends",
       [](ParticleConfig c) {
         c.maxParticles = kMaxLiveParticles;
         c.emissionRate = 5000;
         c.life = 0;
         c.gravityY = -10000;
         c.endSize = 512;
         return c;
       },
       {}},
      {"an end size that follows the start",
       [](ParticleConfig c) {
         c.endSize = -1;
         return c;
       },
       {}},
      {"negative variances",
       [](ParticleConfig c) {
         c.speedVariance = -300;
         c.sourceVarianceX = -40;
         return c;
       },
       {}},
      {"beyond both ways",
       [](ParticleConfig c) {
         c.maxParticles = -3;
         c.speed = 1e7f;
         c.endSize = -2;
         return c;
       },
       {"maxParticles -3 (0..500)", "speed 1e+07 (-5000..5000)", "endSize -2 (0..512)"}},
      {"not a number",
       [](ParticleConfig c) {
         c.life = std::numeric_limits<float>::quiet_NaN();
         return c;
       },
       {"life nan (0..20)"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> held;
    const ParticleConfig asked = c.change(ParticleConfig{});
    const ParticleConfig sane = heldToSaneRanges(asked, held);
    EXPECT_EQ(held, c.held) << c.what;
    // Where nothing was reported, the values must also come back unchanged; a silent correction
    // would fail here.
    if (c.held.empty()) {
      EXPECT_EQ(sane.maxParticles, asked.maxParticles) << c.what;
      EXPECT_EQ(sane.endSize, asked.endSize) << c.what;
      EXPECT_EQ(sane.speedVariance, asked.speedVariance) << c.what;
    }
  }
  // The table checks the messages; this part checks the resulting values. Each goes to the nearer
  // end of its range (-3 to 0, 1e7 to 5000, -2 to 0). NaN has no nearer end and becomes 0.
  std::vector<std::string> held;
  ParticleConfig wild;
  wild.maxParticles = -3;
  wild.speed = 1e7f;
  wild.endSize = -2;
  wild.life = std::numeric_limits<float>::quiet_NaN();
  const ParticleConfig sane = heldToSaneRanges(wild, held);
  EXPECT_EQ(sane.maxParticles, 0);
  EXPECT_EQ(sane.speed, 5000.0f);
  EXPECT_EQ(sane.endSize, 0.0f);
  EXPECT_EQ(sane.life, 0.0f) << "a NaN life is no life";
}

TEST_F(ParticleSystemTest, StopSystemEndsEmissionAndTheSystemFinishesWhenParticlesDie) {
  ParticleConfig c = burst();
  c.duration = -1;
  c.emissionRate = 40;
  ParticleSystem* ps = ParticleSystem::createWithConfig(c, "stop");
  scene_->addChild(ps);
  // At 40 births a second, 0.3 s gives about 12 particles, and none is old enough to die yet.
  harness_.advance(0.3);
  const std::size_t alive = ps->particleCount();
  ASSERT_GT(alive, 5u);
  ps->stopSystem();
  EXPECT_FALSE(ps->isActive());
  EXPECT_FALSE(ps->isFinished());
  harness_.advance(0.3);  // those born in the first 0.1 s have lived their half second
  EXPECT_LT(ps->particleCount(), alive);
  EXPECT_GT(ps->particleCount(), 0u);
  // By 0.9 s even a particle born just before the stop at 0.3 s has passed its end at 0.8 s, so
  // the system goes from stopped to finished.
  harness_.advance(0.3);
  EXPECT_EQ(ps->particleCount(), 0u);
  EXPECT_TRUE(ps->isFinished());
  EXPECT_EQ(scene_->getChildrenCount(), 1u);  // no auto-removal asked for

  // A reset must undo the stop as well as the finished state: with the endless duration, emission
  // starts again and new particles appear within 0.1 s.
  ps->resetSystem();
  harness_.advance(0.1);
  EXPECT_TRUE(ps->isActive());
  EXPECT_GT(ps->particleCount(), 0u);
}

// Moves the emitter and its parent separately, so each position type gives a different result:
// Free ignores both moves, Relative follows only the parent, and Grouped follows both.
TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow) {
  const struct {
    ParticleSystem::PositionType type;
    const char* what;
    Vec2 expected;  // after the emitter moved by (+200, 0) and its parent by (0, +50)
  } cases[] = {
      {ParticleSystem::PositionType::Free, "free", {100, 100}},
      {ParticleSystem::PositionType::Grouped, "grouped", {300, 150}},
      {ParticleSystem::PositionType::Relative, "relative", {100, 150}},
  };
  for (const auto& c : cases) {
    Node* parent = make<Node>();
    scene_->addChild(parent);
    ParticleConfig config = burst();
    // Long enough that the particles are still alive after the moves. The burst itself ends after
    // 0.05 s, so no later particle is born at the new place to upset the check over all of them.
    config.life = 10;
    ParticleSystem* ps = ParticleSystem::createWithConfig(config, "still");
    ps->setPositionType(c.type);
    ps->setPosition(100, 100);
    parent->addChild(ps);
    harness_.advance(0.1);
    ASSERT_GT(ps->particleCount(), 0u) << c.what;
    EXPECT_NEAR(ps->particleWorldPosition(0).x, 100, 0.01) << c.what;
    ps->setPosition(300, 100);
    parent->setPosition(0, 50);
    harness_.step();
    for (std::size_t i = 0; i < ps->particleCount(); ++i) {
      const Vec2 p = ps->particleWorldPosition(i);
      ASSERT_NEAR(p.x, c.expected.x, 0.01) << c.what;
      ASSERT_NEAR(p.y, c.expected.y, 0.01) << c.what;
    }
    // Takes this case's system out of the scene before the next one is built.
    parent->removeFromParent();
  }
}

// Turning the emitter after the particles flew off swings grouped ones round with it and leaves
// free ones on their course.
TEST_F(ParticleSystemTest, OnlyGroupedParticlesTurnWithTheEmitter) {
  const struct {
    ParticleSystem::PositionType type;
    const char* what;
    bool swings;
  } cases[] = {{ParticleSystem::PositionType::Free, "free", false},
               {ParticleSystem::PositionType::Grouped, "grouped", true}};
  for (const auto& c : cases) {
    ParticleConfig config = burst();
    config.life = 10;
    config.angle = 0;  // along +x
    config.speed = 100;
    ParticleSystem* ps = ParticleSystem::createWithConfig(config, "flying");
    ps->setPositionType(c.type);
    ps->setPosition(500, 400);
    scene_->addChild(ps);
    // Particles were born in the first 0.05 s and move at 100 units a second, so each has flown
    // roughly 25 to 30 units, to an x of about 525 to 530.
    harness_.advance(0.3);
    ASSERT_GT(ps->particleCount(), 0u);
    const Vec2 before = ps->particleWorldPosition(0);
    ASSERT_GT(before.x, 520) << c.what;
    // No frame runs between the two readings, so any difference comes from the rotation alone. A
    // grouped particle at (530, 400) swings to (500, 370): its 30 units along +x become 30 units
    // down.
    ps->setRotation(90);  // clockwise: +x now points down
    const Vec2 after = ps->particleWorldPosition(0);
    if (c.swings) {
      EXPECT_NEAR(after.x, 500, 0.5) << c.what;
      EXPECT_NEAR(after.y, 400 - (before.x - 500), 0.5) << c.what;
    } else {
      EXPECT_EQ(after, before) << c.what;
    }
    ps->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, FreeParticlesAreDrawnWhereTheyWereLeft) {
  ParticleConfig config = burst();
  config.life = 10;
  ParticleSystem* ps = ParticleSystem::createWithConfig(config, "still");
  ps->setPosition(200, 300);
  scene_->addChild(ps);
  harness_.advance(0.1);
  // Emission ended before this move, so nothing is born at the new place and the pixel there must
  // stay background black.
  ps->setPosition(800, 300);
  CanvasRenderer renderer(1024, 768);  // the harness's design size, one pixel per unit
  renderer.renderFrame(*scene_);
  // Pixel rows count from the top while scene y counts up, hence 768 - 300.
  EXPECT_TRUE(near(renderer.pixel(200, 768 - 300), {255, 255, 255, 255}));
  EXPECT_TRUE(near(renderer.pixel(800, 768 - 300), {0, 0, 0, 255}));
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
  ParticleConfig config = burst();
  config.speed = 50;
  config.speedVariance = 40;
  config.angleVariance = 180;
  config.sourceVarianceX = 30;
  // Seeds the shared random source, then runs a fresh system for a fixed time and copies out the
  // positions before the system is removed. The seeding has to come before any particle is born,
  // or the second run would carry on from where the first left the sequence.
  const auto run = [&] {
    Platform::instance().random().seed(7);
    ParticleSystem* ps = ParticleSystem::createWithConfig(config, "random");
    scene_->addChild(ps);
    harness_.advance(0.2);
    std::vector<Vec2> where;
    for (std::size_t i = 0; i < ps->particleCount(); ++i)
      where.push_back(ps->particleWorldPosition(i));
    ps->removeFromParent();
    return where;
  };
  const auto first = run();
  const auto second = run();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  EXPECT_NE(first.front(), first.back());  // the variances did spread them
}

TEST_F(ParticleSystemTest, MissingDescriptionGivesAFinishedEmptySystemLoggedOnce) {
  ParticleSystem* a = ParticleSystem::create("Nothing.plist");
  ParticleSystem* b = ParticleSystem::create("Nothing.plist");
  EXPECT_TRUE(a->isFinished());
  EXPECT_FALSE(a->isActive());
  // The system keeps the name it was asked for even though no description could be read.
  EXPECT_EQ(a->pictureName(), "Nothing.plist");
  EXPECT_STREQ(a->className(), "ParticleSystem");
  EXPECT_EQ(logLinesContaining("Nothing.plist"), 1u);
  // A system that never had a particle must still be auto-removed, so finishing cannot depend on
  // seeing a last particle die.
  b->setAutoRemoveOnFinish(true);
  scene_->addChild(b);
  const auto keep = b->shared_from_this();  // removed nodes are freed when the frame ends
  harness_.step(2);
  EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, ReadsTheDocumentedKeysFromXmlAndBinaryLists) {
  const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>texture</key><string>dot.png</string>
  <key>maxParticles</key><integer>77</integer>
  <key>emissionRate</key><real>12.5</real>
  <key>duration</key><integer>-1</integer>
  <key>life</key><real>0.75</real>
  <key>angle</key><real>45</real>
  <key>gravityY</key><real>-98</real>
  <key>endSize</key><real>-1</real>
  <key>startColor</key><array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>
  <key>blendAdditive</key><true/>
  <key>positionType</key><string>grouped</string>
</dict></plist>)";
  folder_.write("fx.plist", xml);
  // The binary list is converted from the same XML, so both files hold equal values and one set of
  // expectations serves for both.
  plist_t root = nullptr;
  plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
  ASSERT_NE(root, nullptr);
  char* bin = nullptr;
  std::uint32_t binLength = 0;
  plist_to_bin(root, &bin, &binLength);
  // The length is passed explicitly because binary data may contain zero bytes, at which a plain C
  // string would end.
  folder_.write("fx-bin.plist", std::string(bin, binLength));
  std::free(bin);
  plist_free(root);

  for (const char* file : {"fx.plist", "fx-bin.plist"}) {
    ParticleSystem* ps = ParticleSystem::create(file);
    const ParticleConfig& c = ps->config();
    EXPECT_EQ(c.texture, "dot.png") << file;
    EXPECT_EQ(c.maxParticles, 77) << file;
    EXPECT_FLOAT_EQ(c.emissionRate, 12.5f) << file;
    EXPECT_FLOAT_EQ(ps->getDuration(), -1.0f) << file;
    EXPECT_FLOAT_EQ(ps->getLife(), 0.75f) << file;
    EXPECT_FLOAT_EQ(c.angle, 45.0f) << file;
    EXPECT_FLOAT_EQ(c.gravityY, -98.0f) << file;
    EXPECT_EQ(ps->getStartColor(), (Color4F{1, 0.5f, 0, 1})) << file;
    EXPECT_TRUE(c.blendAdditive) << file;
    EXPECT_EQ(ps->getPositionType(), ParticleSystem::PositionType::Grouped) << file;
    EXPECT_TRUE(ps->isActive()) << file;
    EXPECT_EQ(ps->pictureName(), file);
  }
}

TEST_F(ParticleSystemTest, BadDescriptionsNameTheirFault) {
  // Works on std::string throughout, so a NUL inside the body survives the joining.
  const auto dict = [](const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
  };
  // Each fault is a fragment the error text must contain, usually the offending key. The last case
  // gives its length, 43 characters, because without it the literal would be cut at the NUL and
  // the case would test something else.
  const struct {
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"", "empty"},
      {"<plist><array></array></plist>", "not a dictionary"},
      {"certainly not a plist", "property list"},
      {dict("<key>life</key><string>long</string>"), "life"},
      {dict("<key>texture</key><real>3</real>"), "texture"},
      {dict("<key>maxParticles</key><integer>1000000000</integer>"), "maxParticles"},
      {dict("<key>startColor</key><array><real>1</real></array>"), "startColor"},
      {dict("<key>positionType</key><string>sideways</string>"), "positionType"},
      {dict("<key>emissionRate</key><real>-5</real>"), "emissionRate"},
      // Found by fuzzing: libPlist's copying string reader asserts on a NUL inside a string,
      // which ended the program.
      {dict(std::string("<key>texture</key><string>dot\0.png</string>", 43)),
       "texture holds a NUL character"},
  };
  for (const auto& c : cases) {
    const auto result = parseParticleConfig(
        {reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()});
    EXPECT_FALSE(result.config) << c.fault;
    EXPECT_NE(result.error.find(c.fault), std::string::npos) << result.error;
  }
  folder_.write("bad.plist", dict("<key>life</key><string>long</string>"));
  ParticleSystem::create("bad.plist");
  // The second create meets the same bad file: it again yields a finished system, but adds no
  // second log line.
  ParticleSystem* again = ParticleSystem::create("bad.plist");
  EXPECT_TRUE(again->isFinished());
  EXPECT_EQ(logLinesContaining("bad.plist"), 1u);
}

// Descriptions are parsed once per file content, yet a file changed on disk is seen on the next
// create: a value changed in place (same length), the file broken, gone and written again.
TEST_F(ParticleSystemTest, ARewrittenDescriptionIsReadAfresh) {
  const auto withLife = [](const char* life) {
    return std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>life</key>") +
           life + "</dict></plist>";
  };
  // The steps depend on their order, as each one replaces what the last left on disk. The repeat
  // of 0.25 covers an unchanged file, and 0.75 has the same length, so a check of file size alone
  // would miss the change. The final step shows that an earlier failure is not remembered once a
  // good file is back.
  const struct {
    std::string bytes;  // empty: the file is removed
    float life;         // 0: an empty, finished system
  } steps[] = {
      {withLife("<real>0.25</real>"), 0.25f},
      {withLife("<real>0.25</real>"), 0.25f},
      {withLife("<real>0.75</real>"), 0.75f},
      {withLife("<string>long</string>"), 0},
      {"", 0},
      {withLife("<real>0.50</real>"), 0.5f},
  };
  for (const auto& step : steps) {
    if (step.bytes.empty())
      std::filesystem::remove(folder_.path() / "again.plist");
    else
      folder_.write("again.plist", step.bytes);
    ParticleSystem* ps = ParticleSystem::create("again.plist");
    if (step.life == 0) {
      EXPECT_TRUE(ps->isFinished()) << step.bytes;
      continue;
    }
    EXPECT_TRUE(ps->isActive()) << step.bytes;
    EXPECT_FLOAT_EQ(ps->getLife(), step.life) << step.bytes;
  }
}

}  // namespace
}  // namespace engine::testing
