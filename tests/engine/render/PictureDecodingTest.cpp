/*
 * Decodes pictures and works out their facts in batches, and checks that the results equal those
 * got one at a time. The first test loads its files through the shared texture cache twice,
 * decoding each alone to record its pixels and then all as one batch. The second starts from nodes
 * and looks at which textures were decoded; the last compares two separate facts caches over
 * textures made in memory. Cache and log are emptied between the two passes, since a texture
 * already decoded or a line already logged would hide a difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/cairo/PictureFacts.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

// Pictures decoded side by side come out as they do one by one, and a broken one is logged as on
// its first use.
class PictureDecodingTest : public RenderFixture {
 protected:
  // A picture with different pixels everywhere and some transparent ones.
  static Texture pattern(int w, int h, int seed) {
    // Alpha is 0 where x + y is a multiple of 5 and 255 - seed elsewhere, so seed 200 gives alpha
    // 55. Seeds belong in 0 to 255, because 255 - seed is narrowed to a byte.
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        px[static_cast<std::size_t>(y * w + x)] =
            premultiply({static_cast<std::uint8_t>((x * 7 + seed) % 256),
                         static_cast<std::uint8_t>((y * 13 + seed) % 256), 90,
                         static_cast<std::uint8_t>((x + y) % 5 == 0 ? 0 : 255 - seed)});
    return Texture("pattern", w, h, std::move(px));
  }

  // The same file decoded on its own, for comparison.
  static std::vector<std::uint32_t> pixelsOf(const Texture& t) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) out.push_back(t.premultipliedAt(x, y));
    return out;
  }

  // The file's first IDAT garbled behind a matching checksum, so it passes for whole until decoded.
  void writeGarbledPng(const std::string& name) {
    writePicture(name, pattern(40, 30, 1));
    std::string png = readFile(folder_ / name);
    // A PNG chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum; stepping back
    // 4 from the type puts idat on the length.
    const std::size_t idat = png.find("IDAT") - 4;
    std::uint32_t length = 0;
    for (int k = 0; k < 4; ++k)
      length = (length << 8) | static_cast<std::uint8_t>(png[idat + static_cast<std::size_t>(k)]);
    // The data starts 8 bytes into the chunk. Its first two bytes, the zlib header, are kept so
    // that the damage lies in the compressed stream behind it.
    for (std::size_t k = 2; k < length; ++k) png[idat + 8 + k] = static_cast<char>(0xFF);
    std::uint32_t crc = 0xFFFFFFFFu;
    // The checksum covers type and data but not the length, hence the start at idat + 4.
    for (std::size_t i = idat + 4; i < idat + 8 + length; ++i) {
      crc ^= static_cast<std::uint8_t>(png[i]);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    // Stored highest byte first, with shifts of 24, 16, 8 and 0.
    for (int k = 0; k < 4; ++k)
      png[idat + 8 + length + static_cast<std::size_t>(k)] = static_cast<char>(crc >> (24 - 8 * k));
    folder_.write(name, png);
  }
};

TEST_F(PictureDecodingTest, PicturesDecodedTogetherAreThoseDecodedOneByOne) {
  std::vector<std::string> names;
  for (int i = 0; i < 6; ++i) {
    std::string name = std::to_string(i);
    name.append(".png");
    names.push_back(writePicture(name, pattern(30 + i, 20 + i, i * 40)));
  }
  names.push_back(writeJpeg("j.jpg", 48, 32, {30, 200, 90, 255}));
  writeGarbledPng("garbled.png");
  names.push_back("garbled.png");

  std::vector<std::vector<std::uint32_t>> alone;
  for (const std::string& n : names) alone.push_back(pixelsOf(*TextureCache::instance().get(n)));
  // Forgetting the textures makes the next get() return new, undecoded ones, and clearing the log
  // drops the line garbled.png caused in the first pass.
  TextureCache::instance().removeAll();
  EventLog::instance().clear();

  // held owns the textures while together carries bare pointers to them, so held must live as long
  // as together is in use.
  std::vector<std::shared_ptr<Texture>> held;
  std::vector<const Texture*> together;
  for (const std::string& n : names) {
    held.push_back(TextureCache::instance().get(n));
    ASSERT_FALSE(held.back()->isDecoded()) << n;
    together.push_back(held.back().get());
    together.push_back(held.back().get());  // asked for twice: decoded once
  }
  Texture::decodeTogether(together);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(held[i]->isDecoded()) << names[i];
    EXPECT_EQ(pixelsOf(*held[i]), alone[i]) << names[i];
  }
  EXPECT_EQ(logLinesContaining("broken picture garbled.png: broken PNG"), 1u);
  // The line for garbled.png is the only one about anything broken, so neither its second entry in
  // the batch nor reading its pixels afterwards logged it again.
  EXPECT_EQ(logLinesContaining("broken"), 1u);
}

TEST_F(PictureDecodingTest, TheVisiblePicturesOfNodesAreDecodedAhead) {
  writePicture("shown.png", pattern(10, 10, 3));
  writePicture("child.png", pattern(12, 8, 5));
  writePicture("hidden.png", pattern(10, 10, 7));
  writePicture("faded.png", pattern(10, 10, 9));
  Scene* scene = Scene::create();
  Sprite* shown = Sprite::create("shown.png");
  shown->addChild(Sprite::create("child.png"));
  Sprite* hidden = Sprite::create("hidden.png");
  hidden->setVisible(false);
  Sprite* faded = Sprite::create("faded.png");
  faded->setOpacity(0);
  for (Node* n : {static_cast<Node*>(shown), static_cast<Node*>(hidden), static_cast<Node*>(faded)})
    scene->addChild(n);
  // child.png is not passed in; it has to be reached through shown, its parent.
  decodePicturesOf({shown, hidden, faded});
  EXPECT_TRUE(shown->getTexture()->isDecoded());
  EXPECT_TRUE(static_cast<Sprite*>(shown->childAt(0))->getTexture()->isDecoded());
  EXPECT_FALSE(hidden->getTexture()->isDecoded()) << "not drawn: left for later";
  EXPECT_FALSE(faded->getTexture()->isDecoded()) << "not drawn: left for later";
  ReleasePool::instance().drain();
}

TEST_F(PictureDecodingTest, FactsLearntTogetherAreThoseFoundOneByOne) {
  std::vector<Texture> pictures;
  for (int i = 0; i < 5; ++i) pictures.push_back(pattern(20 + i, 10 + i, i * 50));
  pictures.push_back(Texture("clear", 8, 8));
  PictureFactsCache learnt, found;
  std::vector<const Texture*> all;
  // Addresses are taken once pictures is complete, since a push_back that reallocates would leave
  // earlier ones dangling.
  for (const Texture& t : pictures) all.push_back(&t);
  learnt.learn(all);
  for (const Texture& t : pictures) {
    const PictureFacts* a = learnt.find(t);
    // found was told nothing beforehand, so this find() has to work the facts out on the spot.
    const PictureFacts* b = found.find(t);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->empty(), b->empty());
    EXPECT_EQ(a->opaque, b->opaque);
    EXPECT_EQ(a->x0, b->x0);
    EXPECT_EQ(a->y1, b->y1);
  }
}

}  // namespace
}  // namespace engine::testing
