/*
 * Draws sprites into off-screen render textures and checks the resulting pixels, the saved files
 * and the look of the texture as a node in a scene. Drawing goes between begin() and end(), and
 * the results are read back afterwards with pixel(), whose y counts up from the bottom row, while
 * the texture underneath counts from the top. Erasing is checked both against computed areas and
 * against a reference canvas drawn with the same sprites. Refused calls are recognised by their
 * return value or untouched pixels, together with the number of log lines they leave.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/render/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/cairo/CairoCanvas.h"
#include "tests/engine/render/CanvasFixture.h"

namespace engine::testing {
namespace {

class RenderTextureTest : public CanvasFixture {
 protected:
  // Hands back a texture of one colour with drawing already ended, so a test must call begin()
  // before it stamps anything. The size has to be one create() accepts, since its null result for
  // a refused size is not checked here.
  RenderTexture* filled(int w, int h, Color4F colour) {
    RenderTexture* rt = RenderTexture::create(w, h);
    rt->beginWithClear(colour);
    rt->end();
    return rt;
  }
  static bool opaque(const RenderTexture& rt, int x, int y) { return rt.pixel(x, y).a == 255; }
};

TEST_F(RenderTextureTest, ErasingStampsClearExactlyTheStampedPixels) {
  writePicture("square.png", solid(8, 8, kWhite));
  RenderTexture* rt = filled(64, 64, {0, 1, 0, 1});
  rt->begin();
  // Two stamps, as a stroke would place them; world positions at one pixel per unit.
  for (const Vec2 at : {Vec2{20, 30}, Vec2{44, 12}}) {
    Sprite* stamp = Sprite::create("square.png");
    stamp->setBlendMode(BlendMode::Erase);
    stamp->setPosition(at);
    // The stamp has no parent, so its own position is its world position.
    rt->drawNode(stamp);
  }
  rt->end();

  int cleared = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // A stamp is 8 pixels wide and centred on its position, so the one at (20, 30) covers x 16
      // to 23 and y 26 to 33.
      const bool underA = x >= 16 && x < 24 && y >= 26 && y < 34;
      const bool underB = x >= 40 && x < 48 && y >= 8 && y < 16;
      if (underA || underB) {
        ASSERT_EQ(rt->pixel(x, y).a, 0) << x << "," << y;
        ++cleared;
      } else {
        ASSERT_EQ(rt->pixel(x, y), (Color4B{0, 255, 0, 255})) << x << "," << y;
      }
    }
  }
  // The stamps do not overlap: 2 × 8 × 8 = 128 pixels.
  EXPECT_EQ(cleared, 128);
}

TEST_F(RenderTextureTest, SoftStampRemovesAlphaInProportion) {
  writePicture("soft.png", solid(8, 8, {255, 255, 255, 128}));
  RenderTexture* rt = filled(16, 16, {1, 0, 0, 1});
  rt->begin();
  Sprite* stamp = Sprite::create("soft.png");
  stamp->setBlendMode(BlendMode::Erase);
  stamp->setPosition(8, 8);
  rt->drawNode(stamp);
  rt->end();
  // Erasing keeps 1 - 128/255 of the alpha, which leaves 127. The colour reads as full red because
  // only the alpha went down.
  EXPECT_TRUE(near(rt->pixel(8, 8), {255, 0, 0, 127}, 2));
  // The stamp covers 4 to 11 both ways, so this pixel lies outside it.
  EXPECT_EQ(rt->pixel(1, 1), (Color4B{255, 0, 0, 255}));
}

// A soft, lopsided brush (alpha falls off from one corner) so that a wrong turn, flip or offset
// of a stamp shows in the pixels.
Texture softBrush() {
  // Alpha runs from 255 at (0, 0) down to 255 - 9 × 22 = 57 at (11, 11), so even the weakest pixel
  // of the brush erases something.
  constexpr int kSide = 12;
  std::vector<std::uint32_t> px(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      px[static_cast<std::size_t>(y * kSide + x)] =
          premultiply({255, 255, 255, static_cast<std::uint8_t>(255 - 9 * (x + y))});
  return Texture("brush", kSide, kSide, std::move(px));
}

// Turned erasing stamps go through masks sampled once per turn and scale: the pixels are those
// the canvas erases itself with the stamp's centre on the nearest pixel corner, and a stamp drawn
// again at the same turn gives the same pixels again.
TEST_F(RenderTextureTest, TurnedStampsEraseAsTheCanvasDoesWithTheCentreOnTheNearestPixel) {
  writePicture("brush.png", softBrush());
  struct Stamp {
    Vec2 at;
    Vec2 snapped;  // the nearest pixel corner
    float degrees, scale;
    std::uint8_t opacity;
  };
  const Stamp stamps[] = {
      {{20, 30}, {20, 30}, 37, 1.0f, 255},       {{41.3f, 12.6f}, {41, 13}, 200, 2.0f, 255},
      {{15.5f, 45.2f}, {16, 45}, 91, 1.4f, 255}, {{46, 44}, {46, 44}, 333, 0.5f, 128},
      {{20, 30}, {20, 30}, 37, 1.0f, 255},  // the first one again
      {{62, 2}, {62, 2}, 15, 2.0f, 255}};   // reaching past the edges
  RenderTexture* rt = filled(64, 64, {0.2f, 0.6f, 0.4f, 1});
  // The reference starts from the same colour as rt, so any difference left at the end comes from
  // the stamps.
  Texture expected("expected", 64, 64);
  CairoCanvas reference(expected, 1, 1);
  reference.clear({0.2f, 0.6f, 0.4f, 1});
  rt->begin();
  for (const Stamp& s : stamps) {
    Sprite* stamp = Sprite::create("brush.png");
    stamp->setBlendMode(BlendMode::Erase);
    stamp->setRotation(s.degrees);
    stamp->setScale(s.scale);
    stamp->setOpacity(s.opacity);
    stamp->setPosition(s.at);
    rt->drawNode(stamp);
    // The same sprite is drawn twice: at its true position into rt, which has to do the snapping
    // itself, and then moved to the snapped position for the reference. Without a parent its
    // node-to-parent transform is also its world transform.
    stamp->setPosition(s.snapped);
    stamp->draw(reference, stamp->nodeToParentTransform());
  }
  rt->end();
  // Cairo may hold drawing back until a flush, so the reference's pixels are read only after this.
  reference.flush();

  int erased = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Exact equality on purpose: a tolerance could hide a stamp that is slightly misplaced.
      ASSERT_EQ(rt->texture().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
      if (expected.pixel(x, y).a < 255) ++erased;
    }
  }
  // Two pictures nobody erased would also be equal, so more than 576 pixels, four times the area
  // of the unscaled brush, must have lost alpha.
  EXPECT_GT(erased, 4 * 12 * 12) << "the stamps erased something";
}

TEST_F(RenderTextureTest, DrawNodeUsesWorldTransformsAndTheVisibleSubtree) {
  writePicture("red.png", solid(4, 4, kRed));
  writePicture("blue.png", solid(4, 4, kBlue));
  Node* parent = make<Node>();
  parent->setPosition(10, 20);
  Sprite* child = Sprite::create("red.png");
  child->setAnchorPoint({0, 0});
  child->setPosition(2, 3);  // world (12, 23)
  parent->addChild(child);
  // Were it drawn, blue would cover x 10 to 13 and y 20 to 23, including (10, 20), which is
  // checked to be empty below.
  Sprite* hidden = Sprite::create("blue.png");
  hidden->setAnchorPoint({0, 0});
  hidden->setVisible(false);
  parent->addChild(hidden);

  RenderTexture* rt = RenderTexture::create(32, 32);
  rt->begin();
  rt->drawNode(parent);
  rt->end();
  EXPECT_EQ(rt->pixel(12, 23), kRed);  // y counts up from the bottom row
  // The child covers 12 to 15 across and 23 to 26 up, so this is its far corner and the next two
  // checks lie just beside it.
  EXPECT_EQ(rt->pixel(15, 26), kRed);
  EXPECT_EQ(rt->pixel(16, 23).a, 0);
  EXPECT_EQ(rt->pixel(11, 23).a, 0);
  EXPECT_EQ(rt->pixel(10, 20).a, 0);                  // the invisible sprite drew nothing
  EXPECT_EQ(rt->texture().pixel(12, 31 - 23), kRed);  // same pixel, counted from the top
}

TEST_F(RenderTextureTest, DrawNodeOutsideBeginIsRefused) {
  writePicture("red.png", solid(4, 4, kRed));
  RenderTexture* rt = RenderTexture::create(8, 8);
  Sprite* s = Sprite::create("red.png");
  s->setPosition(4, 4);
  rt->drawNode(s);
  // A new texture starts transparent, so alpha 0 shows that the refused draw left it alone.
  EXPECT_EQ(rt->pixel(4, 4).a, 0);
  EXPECT_EQ(logLinesContaining("outside begin/end"), 1u);
}

TEST_F(RenderTextureTest, ClearWorksInsideAndOutsideDrawing) {
  RenderTexture* rt = filled(4, 4, {1, 1, 1, 1});
  rt->clear({0, 0, 0, 0});
  // Clearing replaces what is there. Blending a transparent colour over the white would have left
  // it white.
  EXPECT_EQ(rt->pixel(2, 2), (Color4B{0, 0, 0, 0}));
  rt->begin();
  rt->clear({0, 0, 1, 1});
  rt->end();
  EXPECT_EQ(rt->pixel(2, 2), kBlue);
}

TEST_F(RenderTextureTest, RefusesNamesThatAreNotBareFileNames) {
  RenderTexture* rt = filled(4, 4, {1, 0, 0, 1});
  // Covers empty and dot names, both kinds of slash, an absolute path, an embedded nul and a
  // double dot inside a name. The nul case passes its length, 8, because the string would
  // otherwise end at "nul".
  const std::string names[] = {"",
                               ".",
                               "..",
                               "../escape.png",
                               "sub/shot.png",
                               "/tmp/shot.png",
                               "a\\b.png",
                               std::string("nul\0.png", 8),
                               "x..png"};
  for (const std::string& name : names) {
    EXPECT_FALSE(rt->saveToFile(name)) << name;
  }
  EXPECT_EQ(logLinesContaining("not a bare file name"), 9u);
  // The writable folder is a subfolder of the scratch folder, so "../escape.png" would have landed
  // here.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "escape.png"));
}

TEST_F(RenderTextureTest, SavesAPngWithAlphaIntoTheWritableFolder) {
  RenderTexture* rt = filled(6, 4, {0, 0, 0, 0});
  writePicture("half.png", solid(3, 4, {255, 0, 0, 128}));
  Sprite* s = Sprite::create("half.png");
  s->setAnchorPoint({0, 0});
  rt->begin();
  rt->drawNode(s);
  rt->end();
  ASSERT_TRUE(rt->saveToFile("Shot.png"));
  const auto file = Platform::instance().writableFolder() / "Shot.png";
  const auto back = ImageDecoder::decodeFile(file, "Shot.png");
  ASSERT_TRUE(back) << back.error;
  // The sprite fills columns 0 to 2 of 6 and the full height, so column 0 holds the
  // half-transparent red and column 5 stays empty. Red comes back as 255, not halved, although its
  // alpha is 128.
  EXPECT_TRUE(near(back.texture->pixel(0, 0), {255, 0, 0, 128}));
  EXPECT_EQ(back.texture->pixel(5, 0).a, 0);
  // Saving again replaces the file and leaves nothing half-written behind.
  ASSERT_TRUE(rt->saveToFile("Shot.png"));
  EXPECT_FALSE(std::filesystem::exists(Platform::instance().writableFolder() / "Shot.png.partial"));
}

// An opaque picture still gets its alpha channel (PNG colour type 6, RGBA), as sharing expects.
TEST_F(RenderTextureTest, OpaquePictureIsStillSavedWithAlpha) {
  RenderTexture* rt = filled(5, 5, {0.2f, 0.4f, 0.6f, 1});
  ASSERT_TRUE(rt->saveToFile("opaque.png"));
  const std::string bytes = readFile(Platform::instance().writableFolder() / "opaque.png");
  // Bytes up to index 25 are read below. The 8-byte signature and the chunk's length put the type
  // at 12; width and height fill 16 to 23, then come depth and colour type.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(static_cast<int>(bytes[24]), 8);  // bits per channel
  EXPECT_EQ(static_cast<int>(bytes[25]), 6);  // colour type: RGB with alpha
  const auto back =
      ImageDecoder::decodeFile(Platform::instance().writableFolder() / "opaque.png", "o");
  ASSERT_TRUE(back) << back.error;
  // The cleared colour in bytes: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
  EXPECT_TRUE(near(back.texture->pixel(2, 2), {51, 102, 153, 255}));
}

TEST_F(RenderTextureTest, ShownAsANodeItDrawsItsPixelsCentred) {
  useSurface(40, 40, 40, 40);
  RenderTexture* rt = filled(20, 10, {0, 0, 1, 1});
  EXPECT_EQ(rt->getContentSize(), (Size{20, 10}));
  EXPECT_EQ(rt->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_STREQ(rt->className(), "RenderTexture");
  rt->setPosition(20, 20);
  scene_->addChild(rt);
  render();
  // Centred on (20, 20), the 20 × 10 texture covers x 10 to 30 and y 15 to 25. Two points lie just
  // inside opposite corners and two just outside an edge.
  EXPECT_TRUE(near(at({11, 16}), kBlue));
  EXPECT_TRUE(near(at({29, 24}), kBlue));
  EXPECT_TRUE(near(at({20, 27}), kBlack));
  EXPECT_TRUE(near(at({8, 20}), kBlack));
}

TEST_F(RenderTextureTest, ErasedHoleShowsWhatLiesBeneathOnScreen) {
  useSurface(40, 40, 40, 40);
  writePicture("blue.png", solid(40, 40, kBlue));
  writePicture("brush.png", solid(6, 6, kWhite));
  Sprite* beneath = Sprite::create("blue.png");
  beneath->setPosition(20, 20);
  scene_->addChild(beneath);
  RenderTexture* dirt = filled(40, 40, {1, 1, 0, 1});
  // At this position the 40 × 40 texture covers the surface exactly, so places inside it and
  // places in the scene have the same coordinates.
  dirt->setPosition(20, 20);
  scene_->addChild(dirt);
  // Erasing happens after the texture joined the scene, and the next render() has to show the
  // changed pixels.
  dirt->begin();
  Sprite* stamp = Sprite::create("brush.png");
  stamp->setBlendMode(BlendMode::Erase);
  stamp->setPosition(10, 30);
  dirt->drawNode(stamp);
  dirt->end();
  render();
  EXPECT_TRUE(near(at({10, 30}), kBlue));
  // Away from the hole, which spans x 7 to 13 and y 27 to 33, the yellow still covers the blue.
  EXPECT_TRUE(near(at({30, 10}), kYellow));
}

TEST_F(RenderTextureTest, SizesOutOfRangeAreRefused) {
  EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
  EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
  // One past the largest side is refused even though the other side is only 1.
  EXPECT_EQ(RenderTexture::create(Texture::kMaxSide + 1, 1), nullptr);
  EXPECT_EQ(logLinesContaining("refused"), 3u);
}

}  // namespace
}  // namespace engine::testing
