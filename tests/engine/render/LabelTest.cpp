/*
 * Checks text labels by reading back their content size and the pixels of the image each one draws
 * its text into. The tests create a label, change its text or style, and ask again, so a stale
 * image or size shows up as a wrong number. Pixel scans go through two shared helpers, one
 * counting a colour and one finding the columns with ink. Only the outline test goes on to put its
 * label into the scene and read the rendered surface.
 */
#include "engine/render/Label.h"

#include <gtest/gtest.h>

#include "tests/engine/render/CanvasFixture.h"

namespace engine::testing {
namespace {

class LabelTest : public CanvasFixture {
 protected:
  // gtest builds a new fixture for every test, so the font is in place before each body names it.
  LabelTest() { copyFont("DroidSans-Bold.ttf"); }

  // Counts the pixels of the label's own image that are close to a colour.
  static int countNear(const Texture& image, Color4B colour, int tolerance) {
    // With the tolerance of 10 used below, most edge pixels blended between two colours do not
    // count, so the result measures nearly solid areas.
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (near(image.pixel(x, y), colour, tolerance)) ++n;
      }
    }
    return n;
  }
  // Columns [first, last] that hold any ink in rows [top, bottom) of the image.
  static std::pair<int, int> inkColumns(const Texture& image, int top, int bottom) {
    // These starting values make a blank image recognisable: one 100 pixels wide gives {100, -1},
    // first greater than last.
    int first = image.width(), last = -1;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Only alpha is looked at, so fill, outline and shadow all count as ink, while faint edge
        // pixels do not.
        if (image.pixel(x, y).a > 128) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    return {first, last};
  }
};

TEST_F(LabelTest, ContentSizeFollowsTheText) {
  Label* label = Label::createWithTTF("Hi", "DroidSans-Bold.ttf", 40);
  const Size two = label->getContentSize();
  EXPECT_GT(two.width, 20);
  EXPECT_GT(two.height, 30);
  EXPECT_LT(two.height, 80);
  label->setString("Hi there");
  EXPECT_GT(label->getContentSize().width, two.width * 2);
  label->setString("Hi\nthere");
  // Two lines are twice as high as one, give or take 2 for rounding.
  EXPECT_NEAR(label->getContentSize().height, two.height * 2, 2);
  EXPECT_EQ(label->getString(), "Hi\nthere");
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(label->labelText(), nullptr);
  EXPECT_EQ(*label->labelText(), "Hi\nthere");
  EXPECT_EQ(label->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_STREQ(label->className(), "Label");
  label->setString("");
  EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
}

TEST_F(LabelTest, OutlineDrawsItsColourAroundTheGlyphs) {
  // The control: the same glyph without an outline has no red, so red in the other image can come
  // only from the outline.
  Label* plain = Label::createWithTTF("O", "DroidSans-Bold.ttf", 60);
  plain->setTextColor({255, 255, 255, 255});
  Label* outlined = Label::createWithTTF("O", "DroidSans-Bold.ttf", 60);
  outlined->setTextColor({255, 255, 255, 255});
  outlined->enableOutline({255, 0, 0, 255}, 3);
  EXPECT_EQ(countNear(plain->textImage(), kRed, 10), 0);
  EXPECT_GT(countNear(outlined->textImage(), kRed, 10), 200);
  EXPECT_GT(countNear(outlined->textImage(), kWhite, 10), 200);  // the fill stays on top
  // An outline of 3 adds 3 on the left and 3 on the right, hence 6.
  EXPECT_NEAR(outlined->getContentSize().width, plain->getContentSize().width + 6, 1);

  // The outline surrounds the fill: along the middle row, red comes before and after the white.
  const Texture& image = outlined->textImage();
  const int row = image.height() / 2;
  int firstRed = -1, firstWhite = -1;
  // The scan ends at the first white pixel. If there is none, firstWhite stays -1 and the
  // comparison below fails, because firstRed is at least 0 by then.
  for (int x = 0; x < image.width() && firstWhite < 0; ++x) {
    if (firstRed < 0 && near(image.pixel(x, row), kRed, 10)) firstRed = x;
    if (near(image.pixel(x, row), kWhite, 10)) firstWhite = x;
  }
  ASSERT_GE(firstRed, 0);
  EXPECT_LT(firstRed, firstWhite);

  // And on screen: the label drawn in a scene shows red on the black background.
  useSurface(200, 100, 200, 100);
  // The anchor is the label's middle, so this centres it on the 200 by 100 surface.
  outlined->setPosition(100, 50);
  scene_->addChild(outlined);
  render();
  int redOnScreen = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) redOnScreen += near(renderer_->pixel(x, y), kRed, 10) ? 1 : 0;
  }
  EXPECT_GT(redOnScreen, 200);
}

TEST_F(LabelTest, ShadowLiesOffsetBeneathTheText) {
  Label* label = Label::createWithTTF("I", "DroidSans-Bold.ttf", 60);
  label->setTextColor({255, 255, 255, 255});
  const Size plain = label->getContentSize();
  // With no blur the image grows by the size of the offset alone: 6 wider and 4 higher, whichever
  // way the shadow falls.
  label->enableShadow({0, 0, 255, 255}, {6, -4}, 0);
  EXPECT_NEAR(label->getContentSize().width, plain.width + 6, 1);
  EXPECT_NEAR(label->getContentSize().height, plain.height + 4, 1);
  const Texture& image = label->textImage();
  // The shadow falls to the right, so the first column with any ink is the left edge of the white
  // stem.
  const auto white = inkColumns(image, 0, image.height());
  int firstBlue = image.width();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (near(image.pixel(x, y), kBlue, 10)) firstBlue = std::min(firstBlue, x);
    }
  }
  // The shadow sticks out to the right of the white stem by the offset.
  EXPECT_GT(firstBlue, white.first);
  // Needed besides the check above: with no blue at all, firstBlue would keep the image's width
  // and still pass.
  EXPECT_GT(countNear(image, kBlue, 10), 50);
}

TEST_F(LabelTest, AlignmentPlacesShortLinesInsideTheBlock) {
  const struct {
    TextHAlignment alignment;
    const char* what;
  } cases[] = {{TextHAlignment::Left, "left"},
               {TextHAlignment::Center, "centre"},
               {TextHAlignment::Right, "right"}};
  for (const auto& c : cases) {
    // The five wide letters set the width of the block, which leaves the single narrow one room to
    // move.
    Label* label = Label::createWithTTF("I\nWWWWW", "DroidSans-Bold.ttf", 30);
    label->setAlignment(c.alignment);
    const Texture& image = label->textImage();
    const auto [first, last] = inkColumns(image, 0, image.height() / 2);  // the short line
    const int middle = (first + last) / 2;
    const int w = image.width();
    // In an image 160 pixels wide the middle of the short line must lie below 40, between 77 and
    // 83, or above 120.
    switch (c.alignment) {
      case TextHAlignment::Left:
        EXPECT_LT(middle, w / 4) << c.what;
        break;
      case TextHAlignment::Center:
        EXPECT_NEAR(middle, w / 2, 3) << c.what;
        break;
      case TextHAlignment::Right:
        EXPECT_GT(middle, 3 * w / 4) << c.what;
        break;
    }
  }
}

TEST_F(LabelTest, TextImageIsRenderedAgainOnlyWhenTextOrStyleChanges) {
  Label* label = Label::createWithTTF("7", "DroidSans-Bold.ttf", 30);
  const Texture* first = &label->textImage();
  // The id is kept as a number, so it can still be compared after the label has drawn its image
  // anew.
  const auto revision = first->id();
  // Neither a move nor setting the text it already has may cost a new image.
  label->setPosition(5, 5);
  label->setString("7");
  EXPECT_EQ(label->textImage().id(), revision);
  label->setString("8");
  EXPECT_NE(label->textImage().id(), revision);
  const auto second = label->textImage().id();
  label->setTextColor({1, 2, 3, 255});
  EXPECT_NE(label->textImage().id(), second);
}

TEST_F(LabelTest, MissingFontFallsBackToASystemSansLoggedOnce) {
  // Two labels ask for the same missing font, so the log count at the end can tell one message per
  // font from one per label.
  Label* a = Label::createWithTTF("Hello", "NoSuchFont.ttf", 30);
  Label* b = Label::createWithTTF("Hello", "NoSuchFont.ttf", 30);
  EXPECT_GT(a->getContentSize().width, 30);
  EXPECT_EQ(a->getContentSize(), b->getContentSize());
  EXPECT_GT(countNear(a->textImage(), kWhite, 10), 50);
  EXPECT_EQ(logLinesContaining("font NoSuchFont.ttf not usable"), 1u);
}

TEST_F(LabelTest, BrokenUtf8StillRenders) {
  // The bytes ff and fe occur nowhere in valid UTF-8. The exclamation mark is no hex digit, so it
  // ends the escape and stays a character of its own.
  Label* label = Label::createWithTTF(std::string("ok\xff\xfe!"), "DroidSans-Bold.ttf", 30);
  EXPECT_GT(label->getContentSize().width, 20);
  EXPECT_GT(countNear(label->textImage(), kWhite, 10), 20);
}

// Found by fuzzing: a damaged font whose metrics made "Loading." 16384 pixels on a side, a
// gigabyte for the image and as much again for its shadow. The image is cut and the font named.
TEST_F(LabelTest, AFontWithAbsurdMetricsGivesAnImageOfBoundedSize) {
  std::filesystem::copy_file(TIDYBURG_FUZZ_CORPUS "/font/corpus/regression-huge-metrics.ttf",
                             folder_ / "Huge.ttf");
  // The second round shows that the message is not logged again for the same font.
  for (int n = 0; n < 2; ++n) {
    Label* label = Label::createWithTTF("Loading.\n12 Tidyburg", "Huge.ttf", 40);
    label->enableShadow({0, 0, 0, 128}, {2, -2}, 2);
    const Texture& image = label->textImage();
    EXPECT_LE(image.width(), Label::kMaxLabelSide);
    EXPECT_LE(image.height(), Label::kMaxLabelSide);
    // The size the label reports must be that of the cut image, or layout would reckon with text
    // that is not drawn.
    EXPECT_EQ(label->getContentSize(),
              Size(static_cast<float>(image.width()), static_cast<float>(image.height())));
  }
  EXPECT_EQ(logLinesContaining("label: text in Huge.ttf is larger than 1024 pixels on a side"), 1u);
}

}  // namespace
}  // namespace engine::testing
