// A contact sheet of every scrubbing code at set-up, half-way through its first stage and
// finished, at 1024 x 768 and at 1920 x 1080, written when asked for
// (scripts/scrub-contact-sheet.sh runs the disabled case into TIDYBURG_SHEET_DIR). The frames are
// the game's own, played by touches; the case also checks on them that the dirt came off where
// the brush went.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/popup/PopupView.h"
#include "game/popup/ScrubState.h"
#include "tests/game/popup/ScrubPlayer.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Size;
using engine::Texture;
using engine::Vec2;

// The sheet is filled in this order, left to right and then down. Fifteen codes at two cells a row
// take eight rows, with the last row half empty.
constexpr int kCodes[] = {51, 52, 53, 54, 55, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
// Shots of either surface are scaled to this height, so only the tile width varies: 1024 x 768
// shrinks by 0.25 to 256 wide, 1920 x 1080 to about 341.
constexpr float kTileHeight = 192;
constexpr float kGap = 12;
constexpr float kLabelHeight = 26;
constexpr int kCellsPerRow = 2;

struct CodeShots {
  int code;
  std::shared_ptr<Texture> setUp, halfWay, finished;
};

// Takes a deep copy, four bytes a pixel, because the same renderer draws all three stages and a
// texture sharing its buffer would not keep the earlier frame.
std::shared_ptr<Texture> copyOf(const engine::CanvasRenderer& r, const std::string& name) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(r.width()) *
                                    static_cast<std::size_t>(r.height()));
  std::memcpy(pixels.data(), r.data(), pixels.size() * 4);
  return std::make_shared<Texture>(name, r.width(), r.height(), std::move(pixels));
}

// Sums the differences of the three colour channels and leaves alpha out, so a change of
// transparency alone counts as no difference.
int colourDistance(engine::Color4B a, engine::Color4B b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Plays one code in a game world of its own and returns three frames. The world ends with this
// function, but the shots own their pixels and can be laid out later in another world.
CodeShots shoot(int code, Size surface) {
  gametest::GameWorldOptions options;
  options.surface = surface;
  options.usePack = true;
  gametest::GameWorld world(options);
  applyDisplayFitOnce(surface);
  testsupport::Harness& h = world.harness();
  scrubtest::ScrubPlayer player(h);
  // createScene takes no argument, so the code has to be chosen through this global beforehand.
  SelectedPuzzel = code;
  h.director().runWithScene(PopupView::createScene());
  h.step();
  auto* p = static_cast<PopupView*>(h.scene()->childAt(0));
  engine::CanvasRenderer renderer(static_cast<int>(surface.width),
                                  static_cast<int>(surface.height));
  CodeShots shots{code, {}, {}, {}};
  renderer.renderFrame(*h.scene());
  shots.setUp = copyOf(renderer, "set-up");

  player.pick(p, 1);
  // The limit is worked out after the pick, from the points then loaded: with 12 points the
  // rubbing stops once 6 remain, or after four sweeps.
  player.rubOver(p, scrubtest::ScrubPlayer::layerOf(p, 1), 4,
                 p->scrubbing()->scrub.dirtPoints.size() / 2);
  // pick leaves the finger down, so it is lifted here before playThrough touches the icon again.
  h.touchUp(p, p->scrubbing()->touchPos);
  h.advance(0.5);  // the wiggle and the particles settle
  renderer.renderFrame(*h.scene());
  shots.halfWay = copyOf(renderer, "half-way");

  // Where the stroke went, on the screen: the first crack's middle.
  const Vec2 crack =
      p->convertToWorldSpace(scrubtest::ScrubPlayer::centre(p->scrubbing()->dirtSprites[1]));
  // Picks tool 1 a second time and rubs off what is left of its layer, then goes on to the gum or
  // to tool 2 where the code has one.
  player.playThrough(p);
  h.advance(0.5);
  renderer.renderFrame(*h.scene());
  shots.finished = copyOf(renderer, "finished");
  const Size design = h.director().getWinSize();
  const int x = static_cast<int>(crack.x * surface.width / design.width);
  // Design units count up from the bottom and pixel rows down from the top, hence the flip. With a
  // 768-high design on a 1080-high surface, y 448 becomes 1080 - 630 = 450.
  const int y = static_cast<int>(surface.height - crack.y * surface.height / design.height);
  EXPECT_GT(colourDistance(shots.setUp->pixel(x, y), shots.finished->pixel(x, y)), 30)
      << "code " << code << ": the dirt at the first crack did not visibly come off";
  return shots;
}

void writeSheet(const std::vector<CodeShots>& all, Size surface,
                const std::filesystem::path& file) {
  const float scale = kTileHeight / surface.height;
  const float tileWidth = surface.width * scale;
  // Three tiles with two half gaps between them: 3 * 256 + 12 = 780 for the 1024 x 768 shots.
  const float cellWidth = 3 * tileWidth + 2 * kGap / 2;
  const float cellHeight = kLabelHeight + kTileHeight;
  // Rounds up, so an odd last code still gets a row: (15 + 1) / 2 = 8.
  const int rows = (static_cast<int>(all.size()) + kCellsPerRow - 1) / kCellsPerRow;
  const float width = kCellsPerRow * cellWidth + (kCellsPerRow + 1) * kGap;
  const float height = static_cast<float>(rows) * (cellHeight + kGap) + kGap;

  gametest::GameWorldOptions options;
  options.surface = {width, height};
  options.usePack = true;
  gametest::GameWorld world(options);
  engine::Director& director = world.harness().director();
  // The design size equals the surface, so one unit of the layout below is one pixel of the sheet.
  director.setDesignResolutionSize(width, height, engine::ResolutionPolicy::ExactFit);
  engine::Scene* sheet = engine::Scene::create();
  // The sheet is rendered without being run by the director, so this reference holds it until the
  // picture is saved.
  const auto keep = sheet->shared_from_this();
  const char* stages[] = {"set-up", "half-way", "finished"};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto column = static_cast<float>(i % kCellsPerRow);
    const auto row = static_cast<float>(i / kCellsPerRow);
    const float left = kGap + column * (cellWidth + kGap);
    // Rows are counted down from the top edge because y grows upwards. For 1024 x 768 shots the
    // sheet is 1852 high, and row 1 starts at 1852 - 12 - 230 = 1610.
    const float top = height - kGap - row * (cellHeight + kGap);
    const std::shared_ptr<Texture> tiles[] = {all[i].setUp, all[i].halfWay, all[i].finished};
    for (int t = 0; t < 3; ++t) {
      const float x = left + static_cast<float>(t) * (tileWidth + kGap / 2);
      engine::Sprite* tile = engine::Sprite::create();
      tile->setTexture(tiles[t]);
      tile->setAnchorPoint({0, 1});
      tile->setScale(scale);
      tile->setPosition(x, top - kLabelHeight);
      sheet->addChild(tile);
      auto* label = engine::Label::createWithTTF(
          "code " + std::to_string(all[i].code) + "  " + stages[t], "DroidSans-Bold.ttf", 18);
      label->setAnchorPoint({0, 1});
      label->setPosition(x, top - 2);
      sheet->addChild(label);
    }
  }
  engine::CanvasRenderer renderer(static_cast<int>(width), static_cast<int>(height));
  renderer.renderFrame(*sheet);
  EXPECT_TRUE(renderer.savePng(file)) << file;
}

TEST(ScrubContactSheet, DISABLED_EveryCodeAtSetUpHalfWayAndFinished) {
  const char* folder = std::getenv("TIDYBURG_SHEET_DIR");
  const std::filesystem::path out = folder != nullptr ? folder : ".";
  std::filesystem::create_directories(out);
  for (const Size surface : {Size{1024, 768}, Size{1920, 1080}}) {
    // Declared inside the loop so that the 45 full-size frames of one surface are freed before the
    // next surface is shot.
    std::vector<CodeShots> all;
    for (int code : kCodes) all.push_back(shoot(code, surface));
    writeSheet(all, surface,
               out / ("scrub-sheet-" + std::to_string(static_cast<int>(surface.width)) + "x" +
                      std::to_string(static_cast<int>(surface.height)) + ".png"));
  }
}

}  // namespace
