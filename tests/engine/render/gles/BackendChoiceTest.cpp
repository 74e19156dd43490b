#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/CanvasFixture.h"

namespace engine::testing {
namespace {

// A renderer and a render texture draw with the backend that was current when they were made,
// whatever is current when they draw: a game played once with each backend in one process (the
// pixel comparisons) must not have half of a screen drawn by the other one.
class BackendChoiceTest : public CanvasFixture {
 protected:
  ~BackendChoiceTest() override { use(RenderBackend::Gles); }

  static void use(RenderBackend backend) {
    std::string error;
    ASSERT_TRUE(useRenderBackend(backend, error)) << error;
  }
};

TEST_F(BackendChoiceTest, RendererAndRenderTextureKeepTheBackendTheyWereMadeWith) {
  struct Case {
    RenderBackend madeWith, drawnWhile;
  };
  for (const Case c : {Case{RenderBackend::Cairo, RenderBackend::Gles},
                       Case{RenderBackend::Gles, RenderBackend::Cairo}}) {
    const std::string name = std::string("made with ") + renderBackendName(c.madeWith);
    const bool gles = c.madeWith == RenderBackend::Gles;
    use(c.madeWith);
    writePicture("red.png", solid(8, 8, kRed));
    useSurface(64, 64, 64, 64);
    RenderTexture* rt = RenderTexture::create(32, 32);
    use(c.drawnWhile);

    EXPECT_EQ(renderer_->backend(), c.madeWith) << name;
    rt->beginWithClear({0, 0, 1, 1});
    Sprite* red = Sprite::create("red.png");
    red->setPosition(16, 16);
    rt->drawNode(red);
    rt->end();
    // The device draws into its copy of the picture; cairo into the picture's own memory.
    EXPECT_EQ(rt->texture().deviceCopy() != nullptr, gles) << name;
    EXPECT_EQ(rt->pixel(16, 16), kRed) << name;
    EXPECT_EQ(rt->pixel(2, 2), kBlue) << name;

    // A picture of its own, so that the frame has it to upload.
    const std::string picture =
        writePicture(std::string(renderBackendName(c.madeWith)) + ".png", solid(8, 8, kRed));
    Sprite* shown = Sprite::create(picture);
    shown->setPosition(10, 10);
    scene_->addChild(shown);
    rt->setPosition(40, 40);
    scene_->addChild(rt);
    render();
    // Only the device uploads pictures; only cairo keeps copies of them in memory.
    EXPECT_EQ(renderer_->lastFrameStats().uploads > 0, gles) << name;
    EXPECT_EQ(renderer_->pictureCopies() != nullptr, !gles) << name;
    EXPECT_TRUE(near(at({10, 10}), kRed)) << name;
    EXPECT_TRUE(near(at({40, 40}), kRed)) << name;
    EXPECT_TRUE(near(at({30, 50}), kBlue)) << name;
    EXPECT_TRUE(near(at({60, 5}), kBlack)) << name;
  }
}

}  // namespace
}  // namespace engine::testing
