/*
 * Renders sprites onto a small surface and compares single pixels with colours worked out by hand.
 * A typical test sets the surface, writes its pictures, builds sprites into the scene, calls
 * render() and then samples points. at() takes places in design units with y up, while
 * renderer_->pixel() takes surface pixels, which matters where the two sizes differ. Sample points
 * mostly sit away from edges and use near(), so smoothing does not decide the outcome; the seam
 * test instead demands exact white across the joins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/StandInPicture.h"
#include "tests/engine/render/CanvasFixture.h"

namespace engine::testing {
namespace {

using SpriteDrawTest = CanvasFixture;

TEST_F(SpriteDrawTest, RotatedAnchoredPictureLandsWhereItsBoundingBoxSays) {
  useSurface(200, 160, 400, 320);  // two pixels per unit
  writePicture("red.png", solid(40, 20, kRed));
  Node* parent = make<Node>();
  parent->setPosition(10, 5);
  scene_->addChild(parent);
  Sprite* s = Sprite::create("red.png");
  s->setAnchorPoint({0.25f, 0.75f});
  s->setPosition(90, 75);
  s->setRotation(30);
  s->setScale(1.5f);
  parent->addChild(s);
  render();

  const AffineTransform toWorld = s->nodeToWorldTransform();
  // In the sprite's own space the picture runs from (0, 0) to (40, 20), so (20, 10) is its middle
  // whatever the anchor is.
  const Vec2 centre = toWorld.apply({20, 10});
  EXPECT_TRUE(near(at(centre), kRed));
  const Vec2 corners[4] = {{0, 0}, {40, 0}, {0, 20}, {40, 20}};
  for (const Vec2& corner : corners) {
    const Vec2 world = toWorld.apply(corner);
    // Steps 3 units from the corner towards the centre. Half the scaled diagonal is about 33.5
    // units, so that is a small step, yet enough to clear the smoothed edge.
    const Vec2 inward = world + (centre - world) * (3.0f / (centre - world).length());
    EXPECT_TRUE(near(at(inward), kRed)) << "near corner " << corner.x << "," << corner.y;
  }

  // The box in the parent's space, moved by the parent: nothing red outside it; its corners lie
  // outside the turned rectangle.
  Rect box = s->getBoundingBox();
  // Adding the position is enough because the parent only moves its children. A turned or scaled
  // parent would need its full transform here.
  box.origin += parent->getPosition();
  const float midX = box.getMidX(), midY = box.getMidY();
  // The scaled 60 × 30 picture turned by 30 degrees has a box of about 67 × 56 units. These points
  // lie 1.5 units, or 3 pixels, beyond the middle of its sides.
  const Vec2 outside[4] = {{box.getMinX() - 1.5f, midY},
                           {box.getMaxX() + 1.5f, midY},
                           {midX, box.getMinY() - 1.5f},
                           {midX, box.getMaxY() + 1.5f}};
  for (const Vec2& p : outside) EXPECT_TRUE(near(at(p), kBlack)) << p.x << "," << p.y;
  // A turned rectangle leaves the corners of its box empty, so points just inside them stay black.
  const Vec2 boxCorners[4] = {{box.getMinX() + 1, box.getMinY() + 1},
                              {box.getMaxX() - 1, box.getMinY() + 1},
                              {box.getMinX() + 1, box.getMaxY() - 1},
                              {box.getMaxX() - 1, box.getMaxY() - 1}};
  for (const Vec2& p : boxCorners) EXPECT_TRUE(near(at(p), kBlack)) << p.x << "," << p.y;
  // Each side of the box is touched by the picture: red within a unit inside every side.
  const auto redNear = [&](Vec2 from, Vec2 to) {
    for (int i = 0; i <= 100; ++i) {
      const float f = static_cast<float>(i) / 100.0f;
      if (near(at(from + (to - from) * f), kRed, 40)) return true;
    }
    return false;
  };
  EXPECT_TRUE(redNear({box.getMinX() + 1, box.getMinY()}, {box.getMinX() + 1, box.getMaxY()}));
  EXPECT_TRUE(redNear({box.getMaxX() - 1, box.getMinY()}, {box.getMaxX() - 1, box.getMaxY()}));
  EXPECT_TRUE(redNear({box.getMinX(), box.getMinY() + 1}, {box.getMaxX(), box.getMinY() + 1}));
  EXPECT_TRUE(redNear({box.getMinX(), box.getMaxY() - 1}, {box.getMaxX(), box.getMaxY() - 1}));
}

TEST_F(SpriteDrawTest, ExactFitStretchesDesignOverTheWholeSurface) {
  // The axes scale separately, by 300/200 = 1.5 across and 400/100 = 4 up.
  useSurface(200, 100, 300, 400);
  writePicture("red.png", solid(100, 100, kRed));
  Sprite* s = Sprite::create("red.png");
  s->setPosition(50, 50);  // covers the left half of the design
  scene_->addChild(s);
  render();
  // The picture's right edge at 100 units falls on pixel column 150, so 147 is still red and 152
  // black. The rows are the first, a middle one and the last.
  for (int y : {0, 200, 399}) {
    EXPECT_TRUE(near(renderer_->pixel(2, y), kRed)) << y;
    EXPECT_TRUE(near(renderer_->pixel(147, y), kRed)) << y;
    EXPECT_TRUE(near(renderer_->pixel(152, y), kBlack)) << y;
    EXPECT_TRUE(near(renderer_->pixel(299, y), kBlack)) << y;
  }
}

TEST_F(SpriteDrawTest, BlackTintAtOpacity150GivesASilhouette) {
  useSurface(100, 100, 100, 100);
  writePicture("white.png", solid(100, 100, kWhite));
  // The last quadrant has a colour but alpha 0, which shows whether the tint paints pixels the
  // picture leaves transparent.
  writePicture("shape.png", quadrants(40, 40, kRed, kBlue, kGreen, {255, 255, 0, 0}));
  Sprite* bg = Sprite::create("white.png");
  bg->setPosition(50, 50);
  scene_->addChild(bg);
  Sprite* ghost = Sprite::create("shape.png");
  ghost->setPosition(50, 50);
  // Black brings each colour channel to 0 and leaves the shape's alpha, so red, blue and green
  // parts end up alike.
  ghost->setColor(Color3B::black());
  ghost->setOpacity(150);
  scene_->addChild(ghost);
  render();
  // Every opaque part turns the same grey: white × (1 − 150/255); the transparent quadrant and
  // everything outside stay white.
  const Color4B grey{105, 105, 105, 255};
  EXPECT_TRUE(near(at({40, 60}), grey));    // top-left quadrant (red)
  EXPECT_TRUE(near(at({60, 60}), grey));    // top-right (blue)
  EXPECT_TRUE(near(at({40, 40}), grey));    // bottom-left (green)
  EXPECT_TRUE(near(at({60, 40}), kWhite));  // bottom-right is transparent
  EXPECT_TRUE(near(at({10, 10}), kWhite));
}

TEST_F(SpriteDrawTest, ColourTintMultipliesThePicture) {
  useSurface(20, 20, 20, 20);
  writePicture("grey.png", solid(20, 20, {200, 100, 50, 255}));
  Sprite* s = Sprite::create("grey.png");
  s->setPosition(10, 10);
  s->setColor({255, 128, 0});
  scene_->addChild(s);
  render();
  // Per channel, picture times tint over 255: 200 × 255/255 = 200, 100 × 128/255 ≈ 50 and 50 × 0 =
  // 0.
  EXPECT_TRUE(near(at({10, 10}), {200, 50, 0, 255}));
}

// The picture as stored in the file: red top-left, blue top-right, green bottom-left, yellow
// bottom-right. World y is up, so the file's top row shows at the top.
TEST_F(SpriteDrawTest, FlipsAndTextureRectsPickTheRightPixels) {
  const struct {
    const char* what;
    bool flipX, flipY;
    Color4B topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {"plain", false, false, kRed, kBlue, kGreen, kYellow},
      {"flipped x", true, false, kBlue, kRed, kYellow, kGreen},
      {"flipped y", false, true, kGreen, kYellow, kRed, kBlue},
      {"flipped both", true, true, kYellow, kGreen, kBlue, kRed},
  };
  writePicture("q.png", quadrants(40, 40, kRed, kBlue, kGreen, kYellow));
  for (const auto& c : cases) {
    useSurface(40, 40, 40, 40);
    Sprite* s = Sprite::create("q.png");
    s->setPosition(20, 20);
    s->setFlippedX(c.flipX);
    s->setFlippedY(c.flipY);
    scene_->addChild(s);
    render();
    // The picture fills the surface, so each sample sits in the middle of a 20 × 20 quadrant, well
    // away from the borders between colours.
    EXPECT_TRUE(near(at({10, 30}), c.topLeft)) << c.what;
    EXPECT_TRUE(near(at({30, 30}), c.topRight)) << c.what;
    EXPECT_TRUE(near(at({10, 10}), c.bottomLeft)) << c.what;
    EXPECT_TRUE(near(at({30, 10}), c.bottomRight)) << c.what;
  }
}

TEST_F(SpriteDrawTest, TextureRectIsMeasuredFromTheTopOfThePicture) {
  useSurface(40, 40, 40, 40);
  writePicture("q.png", quadrants(40, 40, kRed, kBlue, kGreen, kYellow));
  Sprite* s = Sprite::create("q.png");
  // Measured from the bottom instead, the same rectangle would pick the yellow quadrant.
  s->setTextureRect({20, 0, 20, 20});  // the top-right quadrant
  EXPECT_EQ(s->getContentSize(), (Size{20, 20}));
  s->setAnchorPoint({0, 0});
  scene_->addChild(s);
  render();
  EXPECT_TRUE(near(at({2, 2}), kBlue));
  EXPECT_TRUE(near(at({18, 18}), kBlue));
  // Beyond the 20 × 20 cut-out nothing is drawn, so the rest of the picture does not show.
  EXPECT_TRUE(near(at({25, 25}), kBlack));
}

TEST_F(SpriteDrawTest, TextureRectPastThePictureRepeatsItsEdge) {
  useSurface(60, 20, 60, 20);
  writePicture("q.png", quadrants(20, 20, kRed, kBlue, kGreen, kYellow));
  Sprite* s = Sprite::create("q.png");
  // The rectangle reaches from column -20 to 40 on a picture 20 wide. Drawn 60 wide around x = 30,
  // the picture itself shows at x 20 to 40 with a margin on either side.
  s->setTextureRect({-20, 0, 60, 20});  // widened by 20 on both sides
  s->setPosition(30, 10);
  scene_->addChild(s);
  render();
  EXPECT_TRUE(near(at({5, 15}), kRed));    // left margin: the left edge column repeated
  EXPECT_TRUE(near(at({55, 15}), kBlue));  // right margin: the right edge column
  // The margins repeat each row's own edge pixel, so the lower half continues in green and yellow.
  EXPECT_TRUE(near(at({5, 5}), kGreen));
  EXPECT_TRUE(near(at({55, 5}), kYellow));
}

TEST_F(SpriteDrawTest, AMissingOrBrokenPictureShowsTheStandInAndIsLoggedOnce) {
  useSurface(200, 200, 200, 200);
  // A valid PNG signature with nonsense behind it: the file exists and looks like a PNG at first,
  // unlike nowhere.png, which is missing altogether.
  folder_.write("broken.png", "\x89PNG\r\n\x1a\n but nothing after the signature");
  for (const char* name : {"nowhere.png", "broken.png", "nowhere.png", "broken.png"}) {
    Sprite* s = Sprite::create(name);
    EXPECT_EQ(s->getContentSize(), (Size{kStandInSide, kStandInSide})) << name;
    EXPECT_EQ(s->getFileName(), name);
    EXPECT_EQ(s->pictureName(), name);
    EXPECT_TRUE(isStandIn(s->getTexture().get()));
    s->setPosition(100, 100);
    scene_->addChild(s);
  }
  render();
  render();
  EXPECT_EQ(logLinesContaining("nowhere.png"), 1u);
  EXPECT_EQ(logLinesContaining("broken.png"), 1u);
  // The outline shows where the picture should be; the box is see-through inside.
  const Color4B edge = renderer_->pixel(100 - kStandInSide / 2 + 1, 100);
  EXPECT_GT(edge.r, 200);
  EXPECT_LT(edge.g, 60);
  EXPECT_GT(edge.b, 200);
  EXPECT_EQ(renderer_->pixel(10, 10), kBlack) << "nothing outside the box";
}

TEST_F(SpriteDrawTest, SetTextureChangesPictureAndContentSize) {
  writePicture("small.png", solid(4, 6, kRed));
  writePicture("big.png", solid(30, 10, kBlue));
  Sprite* s = Sprite::create("small.png");
  EXPECT_EQ(s->getContentSize(), (Size{4, 6}));
  EXPECT_EQ(s->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_STREQ(s->className(), "Sprite");
  s->setTexture("big.png");
  EXPECT_EQ(s->getContentSize(), (Size{30, 10}));
  // The texture rectangle is reset to the whole new picture, so a rectangle fitting the old one
  // does not linger.
  EXPECT_EQ(s->getTextureRect(), (Rect{0, 0, 30, 10}));
  EXPECT_EQ(s->getFileName(), "big.png");
  s->setTexture("gone.png");
  EXPECT_EQ(s->getContentSize(), (Size{kStandInSide, kStandInSide}));
  EXPECT_EQ(s->getFileName(), "gone.png");
  EXPECT_EQ(Sprite::create()->getContentSize(), (Size{0, 0}));
}

// Parked, collapsed and broken transforms are skipped without spoiling the draws after them (a
// singular matrix would leave cairo's context in a lasting error state).
TEST_F(SpriteDrawTest, DegenerateDrawsAreSkippedAndLaterDrawsStillWork) {
  useSurface(100, 100, 100, 100);
  writePicture("red.png", solid(10, 10, kRed));
  writePicture("blue.png", solid(100, 100, kBlue));
  // Each blue picture is as large as the surface, so even one drawn in the middle at normal size
  // would cover it completely.
  const struct {
    Vec2 position;
    float scaleX, scaleY;
  } blues[] = {
      {{999999, 999999}, 1, 1},     // parked far outside
      {{50, 50}, 0, 1},             // hidden button: scale 0
      {{std::nanf(""), 50}, 1, 1},  // broken arithmetic upstream
      {{50, 50}, 1e30f, 1e30f},     // beyond any raster's range
  };
  for (const auto& b : blues) {
    Sprite* s = Sprite::create("blue.png");
    s->setPosition(b.position);
    s->setScale(b.scaleX, b.scaleY);
    scene_->addChild(s);
  }
  // Added after the bad ones and therefore drawn after them; it would go missing if one of them
  // had left the canvas unusable.
  Sprite* last = Sprite::create("red.png");
  last->setPosition(50, 50);
  scene_->addChild(last);
  render();
  EXPECT_TRUE(near(at({50, 50}), kRed));
  // The red square covers only 45 to 55, so black here means that none of the blue pictures was
  // drawn.
  EXPECT_TRUE(near(at({10, 10}), kBlack));
}

TEST_F(SpriteDrawTest, OpacityBlendsAndAdditiveAdds) {
  useSurface(20, 20, 20, 20);
  writePicture("blue.png", solid(20, 20, {0, 0, 200, 255}));
  writePicture("red.png", solid(10, 20, {100, 0, 0, 255}));
  Sprite* bg = Sprite::create("blue.png");
  bg->setPosition(10, 10);
  scene_->addChild(bg);
  // Two red strips 10 wide sit side by side on the blue, so each mode can be sampled without the
  // other.
  Sprite* half = Sprite::create("red.png");
  half->setPosition(5, 10);
  half->setOpacity(128);
  scene_->addChild(half);
  Sprite* added = Sprite::create("red.png");
  added->setPosition(15, 10);
  added->setBlendMode(BlendMode::Additive);
  scene_->addChild(added);
  render();
  // At opacity 128 red gives 100 × 128/255 ≈ 50 and the blue beneath keeps 200 × 127/255 ≈ 100.
  EXPECT_TRUE(near(at({5, 10}), {50, 0, 100, 255}, 3));
  // Adding leaves the blue at its full 200 and puts the red's 100 on top, where normal blending
  // would have replaced it.
  EXPECT_TRUE(near(at({15, 10}), {100, 0, 200, 255}));
}

TEST_F(SpriteDrawTest, DrawOrderAndVisibilityFollowTheTree) {
  useSurface(20, 20, 20, 20);
  writePicture("red.png", solid(20, 20, kRed));
  writePicture("blue.png", solid(20, 20, kBlue));
  Sprite* top = Sprite::create("red.png");
  top->setPosition(10, 10);
  // Added first but with the higher order: if insertion order decided, blue would end up on top.
  scene_->addChild(top, 1);
  Sprite* below = Sprite::create("blue.png");
  below->setPosition(10, 10);
  scene_->addChild(below, 0);
  render();
  EXPECT_TRUE(near(at({10, 10}), kRed));
  top->setVisible(false);
  // The change is seen only after drawing again, since the samples read the last rendered frame.
  render();
  EXPECT_TRUE(near(at({10, 10}), kBlue));
}

TEST_F(SpriteDrawTest, UprightPicturesAbuttingBetweenPixelsLeaveNoSeam) {
  // Tiles 33 units wide on a surface scaled by 1.37: every boundary falls between two pixels.
  useSurface(132, 40, 181, 55);
  writePicture("tile.png", solid(33, 40, kWhite));
  // The joins fall at 181/4 = 45.25, 90.5 and 135.75 pixels. Two smoothed edges each covering half
  // of column 90 would give only 75 percent white there, with the black background showing
  // through.
  for (int i = 0; i < 4; ++i) {
    Sprite* s = Sprite::create("tile.png");
    s->setAnchorPoint({0, 0});
    s->setPosition(33.0f * static_cast<float>(i), 0);
    scene_->addChild(s);
  }
  render();
  // Row 27 is the middle of the 55 rows, clear of the top and bottom edges.
  for (int x = 0; x < renderer_->width(); ++x)
    EXPECT_EQ(renderer_->pixel(x, 27), kWhite) << "seam at pixel column " << x;
}

}  // namespace
}  // namespace engine::testing
