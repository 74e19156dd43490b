#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

using TextureCacheTest = RenderFixture;

TEST_F(TextureCacheTest, DecodesOnceAndSharesThePicture) {
  writePicture("a.png", solid(3, 2, {1, 2, 3, 255}));
  const auto first = TextureCache::instance().get("a.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 3);
  EXPECT_EQ(first->name(), "a.png");
  // Changing the file does not matter any more: the cache answers.
  writePicture("a.png", solid(9, 9, {1, 2, 3, 255}));
  EXPECT_EQ(TextureCache::instance().get("a.png"), first);
}

TEST_F(TextureCacheTest, MissingAndBrokenPicturesAreNullAndLoggedOnce) {
  folder_.write("broken.png", "\x89PNG\r\n\x1a\n garbage");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TextureCache::instance().get("missing.png"), nullptr);
    EXPECT_EQ(TextureCache::instance().get("broken.png"), nullptr);
  }
  EXPECT_EQ(logLinesContaining("missing.png"), 1u);
  EXPECT_EQ(logLinesContaining("broken.png"), 1u);
}

TEST_F(TextureCacheTest, PictureThatAppearsLaterIsFound) {
  EXPECT_EQ(TextureCache::instance().get("late.png"), nullptr);
  writePicture("late.png", solid(2, 2, {0, 0, 0, 255}));
  EXPECT_NE(TextureCache::instance().get("late.png"), nullptr);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsPicturesStillHeld) {
  writePicture("held.png", solid(2, 2, {0, 0, 0, 255}));
  writePicture("loose.png", solid(2, 2, {0, 0, 0, 255}));
  const auto held = TextureCache::instance().get("held.png");
  TextureCache::instance().get("loose.png");
  TextureCache::instance().removeUnused();
  EXPECT_TRUE(TextureCache::instance().contains("held.png"));
  EXPECT_FALSE(TextureCache::instance().contains("loose.png"));
  TextureCache::instance().removeAll();
  EXPECT_EQ(TextureCache::instance().size(), 0u);
  EXPECT_EQ(held->width(), 2);  // the holder keeps its picture alive
}

TEST_F(TextureCacheTest, OverItsBudgetForgetsTheUnusedAskedForLeastRecentlyAndNothingHeld) {
  TextureCache& cache = TextureCache::instance();
  // Pictures of 10x10 pixels, 400 bytes each; room for three.
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
    writePicture(name, solid(10, 10, {0, 0, 0, 255}));
  cache.setBudget(1200);
  const auto held = cache.get("a.png");
  cache.get("b.png");
  cache.get("c.png");
  cache.get("b.png");  // asked again: now more recent than c
  cache.get("d.png");
  EXPECT_TRUE(cache.contains("a.png")) << "held by a node: never forgotten";
  EXPECT_TRUE(cache.contains("b.png"));
  EXPECT_FALSE(cache.contains("c.png")) << "the unused one asked for least recently goes";
  EXPECT_TRUE(cache.contains("d.png"));
  EXPECT_EQ(cache.bytes(), 1200u);
  cache.setBudget(0);
  EXPECT_TRUE(cache.contains("a.png"));
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.bytes(), 400u);
  cache.setBudget(TextureCache::kDefaultBudgetBytes);
}

TEST_F(TextureCacheTest, RemoveAllForgetsBrokenPicturesSoAFixedFileLoads) {
  folder_.write("fixed.png", "broken");
  EXPECT_EQ(TextureCache::instance().get("fixed.png"), nullptr);
  writePicture("fixed.png", solid(2, 2, {0, 0, 0, 255}));
  EXPECT_EQ(TextureCache::instance().get("fixed.png"), nullptr);  // remembered as broken
  TextureCache::instance().removeAll();
  EXPECT_NE(TextureCache::instance().get("fixed.png"), nullptr);
}

}  // namespace
}  // namespace engine::testing
