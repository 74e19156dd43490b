// A contact sheet of the scene mini-games (the toilet 81, the bath 82, the kitchen sink 83, the
// aeroplane wash 84 and its second popup's puzzle 15) at set-up, half-way and finished, at
// 1024 x 768 and at 1920 x 1080, written when asked for (scripts/scene-contact-sheet.sh runs the
// disabled case into TIDYBURG_SHEET_DIR). The frames are the game's own, played by touches; the
// case also checks on them that the plane visibly got clean and that the drops visibly run down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/popup/AeroplaneWash.h"
#include "game/popup/PopupView.h"
#include "game/popup/Puzzles.h"
#include "game/popup/ScrubState.h"
#include "tests/game/popup/GameOf.h"
#include "tests/game/popup/ScenePlayer.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Size;
using engine::Texture;
using engine::Vec2;
using namespace scenetest;

constexpr float kTileHeight = 216;
constexpr float kGap = 12;
constexpr float kLabelHeight = 26;
// The sheet's width is reserved for this many columns. The aeroplane's row fills all five, so a
// sixth shot in any row would run off the right edge unless this grows too.
constexpr int kMostTiles = 5;

// The frame is shared, so a close-up is the same texture with another crop and costs no second
// copy of the pixels.
struct Tile {
  std::string label;
  std::shared_ptr<Texture> frame;
  engine::Rect crop;  // pixels, rows from the top; empty: the whole frame
};
struct Row {
  std::string title;
  std::vector<Tile> tiles;
};

// Frames of one mini-game, as the player sees them, on a surface of its own.
class Shooter {
 public:
  explicit Shooter(Size surface) : surface_(surface), world_(options(surface)) {
    applyDisplayFitOnce(surface);
    renderer_ = std::make_unique<engine::CanvasRenderer>(static_cast<int>(surface.width),
                                                         static_cast<int>(surface.height));
  }

  // createScene() takes no argument, so the mini-game's code reaches it through the globals, which
  // have to be set first. The cast relies on the popup being the first child of its scene.
  PopupView* open(int code) {
    ViewNo = 5;
    SelectedPuzzel = code;
    h().director().runWithScene(PopupView::createScene());
    h().step();
    return static_cast<PopupView*>(h().scene()->childAt(0));
  }

  // Draws the scene as it stands without advancing time, so two shots differ only by what was
  // played between them. The pixels are copied out because the one renderer is used again for the
  // next shot.
  Tile shot(const std::string& label) {
    renderer_->renderFrame(*h().scene());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(renderer_->width()) *
                                      static_cast<std::size_t>(renderer_->height()));
    // Four bytes a pixel with no padding between rows: 1024 x 768 is 786432 pixels and 3145728
    // bytes.
    std::memcpy(pixels.data(), renderer_->data(), pixels.size() * 4);
    return {label,
            std::make_shared<Texture>(label, renderer_->width(), renderer_->height(),
                                      std::move(pixels)),
            {}};
  }

  // The surface pixel under a point of the popup.
  engine::Color4B at(const Tile& t, PopupView* p, Vec2 local) const {
    // Goes from popup to world to surface pixels, and turns y over because the frame's rows count
    // from the top while world y counts up. With a design size equal to a 1024 x 768 surface,
    // world (100, 700) is column 100, row 68.
    const Vec2 world = p->convertToWorldSpace(local);
    const Size design = engine::Director::instance().getWinSize();
    return t.frame->pixel(
        static_cast<int>(world.x * surface_.width / design.width),
        static_cast<int>(surface_.height - world.y * surface_.height / design.height));
  }

  // `t` cut to the part of the screen that shows `area` of the popup.
  Tile closeUp(const Tile& t, PopupView* p, engine::Rect area, const std::string& label) const {
    // The crop starts at its top left corner, which is the area's greatest y. Taking a from the
    // top and b from the bottom keeps both the width and the height positive.
    const Vec2 a = p->convertToWorldSpace({area.getMinX(), area.getMaxY()});
    const Vec2 b = p->convertToWorldSpace({area.getMaxX(), area.getMinY()});
    const Size design = engine::Director::instance().getWinSize();
    const float sx = surface_.width / design.width, sy = surface_.height / design.height;
    return {
        label, t.frame, {a.x * sx, surface_.height - a.y * sy, (b.x - a.x) * sx, (a.y - b.y) * sy}};
  }

  testsupport::Harness& h() { return world_.harness(); }
  ScenePlayer& play() { return player_; }

 private:
  static gametest::GameWorldOptions options(Size surface) {
    gametest::GameWorldOptions o;
    o.surface = surface;
    o.usePack = true;
    return o;
  }
  Size surface_;
  gametest::GameWorld world_;
  // Built from world_, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  ScenePlayer player_{world_.harness()};
  std::unique_ptr<engine::CanvasRenderer> renderer_;
};

// The sum of the three channel differences, alpha left out: 0 for equal colours, 765 for black
// against white. (200, 180, 160) against (190, 185, 150) gives 10 + 5 + 10 = 25.
int colourDistance(engine::Color4B a, engine::Color4B b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Row toilet(Size surface) {
  Shooter s(surface);
  PopupView* p = s.open(81);
  Row row{"81 toilet", {s.shot("set-up")}};
  s.play().eraseStage(p, 1);
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().eraseStage(p, 2);
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().pick(p, 3);
  // Spots 5 to 7 of the six from 5 to 10. The strokes are made one by one, not with pictureStage,
  // so that the stage is still open and the finger still down in the shot.
  for (std::size_t k = 5; k <= 7; ++k) s.play().brushTo(p, centre(p->scrubbing()->dirtSprites[k]));
  row.tiles.push_back(s.shot("half-way: three spots painted"));
  // The finger is lifted where it last was, so that pictureStage can pick the tool afresh and
  // paint the spots that are left.
  s.h().touchUp(p, p->scrubbing()->touchPos);
  s.play().pictureStage(p, 3, unionOf(dirt(p, 5, 10)));
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().eraseStage(p, 4);
  // Short enough to catch the flush at full strength, since it begins to fade after 0.5 s.
  s.h().advance(0.4);
  row.tiles.push_back(s.shot("finished: the flush"));
  return row;
}

Row bath(Size surface) {
  Shooter s(surface);
  PopupView* p = s.open(82);
  Row row{"82 bath", {s.shot("set-up")}};
  // The bath begins with tool 3, the spray on the germs, and only then goes on to tools 1, 2 and
  // 4.
  s.play().pictureStage(p, 3, unionOf(dirt(p, 5, 9)));
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().pick(p, 1);
  // The spray's end loads 138 points, so half is 69 and the sweep's condition turns true when 69
  // or fewer are left. It has to be read before the sweep, which shrinks the list.
  const std::size_t half = p->scrubbing()->scrub.dirtPoints.size() / 2;
  s.play().sweep(p, dirtArea(p), 6,
                 [&] { return p->scrubbing()->scrub.dirtPoints.size() <= half; });
  s.h().touchUp(p, p->scrubbing()->touchPos);
  row.tiles.push_back(s.shot("half-way: sprayed, brushing"));
  s.play().eraseStage(p, 1);
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().eraseStage(p, 2);
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().eraseStage(p, 4);
  s.h().advance(0.5);
  row.tiles.push_back(s.shot("finished"));
  return row;
}

Row kitchen(Size surface) {
  Shooter s(surface);
  PopupView* p = s.open(83);
  Row row{"83 kitchen sink", {s.shot("set-up")}};
  s.play().washPlate(p);
  s.play().washPlate(p);
  row.tiles.push_back(s.shot("half-way: two plates washed"));
  s.play().washPlate(p);
  s.play().eraseStage(p, 1);
  // Long enough for the fourth plate to reach the basket, and short of the moment, over 2 s after
  // the stage's end, when the popup closes.
  s.h().advance(1.5);
  row.tiles.push_back(s.shot("finished: four in the basket"));
  return row;
}

// The aeroplane, its drops close up and its second popup: three rows.
std::vector<Row> aeroplane(Size surface) {
  Shooter s(surface);
  PopupView* p = s.open(84);
  Row plane{"84 aeroplane wash", {s.shot("set-up")}};
  // A copy and not a reference, because plane.tiles grows later and may move its elements. It is
  // compared with the clean plane at the very end.
  const Tile dirty = plane.tiles.back();
  s.play().eraseStage(p, 1);
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().pick(p, 2);
  const std::size_t half = p->scrubbing()->scrub.dirtPoints.size() / 2;
  s.play().sweep(p, dirtArea(p), 6,
                 [&] { return p->scrubbing()->scrub.dirtPoints.size() <= half; });
  s.h().touchUp(p, p->scrubbing()->touchPos);
  plane.tiles.push_back(s.shot("half-way: showered, drops"));
  // The drops on the washed part that ran on between two frames half a second apart show where
  // they hang now: the bottom of each, which half a second ago was above its old bottom.
  std::vector<Vec2> before;
  // Taken at the same moment as the half-way shot, with no time advanced between. before[i]
  // belongs to dropPoints[i], so the loop below needs the list to keep its order.
  for (Sprite* d : popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints)
    before.push_back(d->getPosition());
  s.h().advance(0.5);
  plane.tiles.push_back(s.shot("0.5 s later: the drops run"));
  int ran = 0, seen = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    Sprite* d = popuptest::gameOf<AeroplaneWash>(p).waterDrops().dropPoints[i];
    const Vec2 now = d->getPosition();
    const float bottom = 53 * d->getScale();  // of its 56 units: the lowest of its round end
    // Keeps drops that moved down by at least 3 units and are at least half size. From y 400, a
    // drop now at 397 counts, while one at 398, or one that is higher than before, is passed over.
    if (now.y > before[i].y - 3 || d->getScale() < 0.5f) continue;
    if (p->scrubbing()
            ->scrub.dirtTexture->pixel(static_cast<int>(now.x), static_cast<int>(now.y))
            .a != 0)
      continue;  // still under the unwashed dirt
    ++ran;
    // The drop hangs down from its position, so its low end is found by subtracting: at scale 0.5
    // it lies 26.5 units beneath.
    const Vec2 end{now.x, now.y - bottom};
    // Tiles 1 and 2 are the shots half a second apart, so this indexing depends on the order in
    // which they were pushed above.
    if (colourDistance(s.at(plane.tiles[1], p, end), s.at(plane.tiles[2], p, end)) > 20) ++seen;
  }
  EXPECT_GT(ran, 2) << "drops run down on the washed part";
  // More than half of the drops that ran must show it: of 10, six pass (12 > 10) and five do not.
  // The check before it makes sure there are at least three to judge by.
  EXPECT_GT(seen * 2, ran) << "the drops' running does not show";
  const engine::Rect dropsArea{300, 300, 360, 240};
  Row drops{"84 the drops, close up",
            {s.closeUp(plane.tiles[1], p, dropsArea, "half-way"),
             s.closeUp(plane.tiles[2], p, dropsArea, "0.5 s later")}};

  s.play().eraseStage(p, 2);
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().pictureStage(p, 3, dropArea(p));
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().eraseStage(p, 4);
  s.h().advance(ScenePlayer::kSlideIn);
  s.play().eraseStage(p, 5);
  s.h().advance(0.3);
  plane.tiles.push_back(s.shot("the wheel armed"));

  // Once the wheel is armed a touch anywhere opens the puzzle, so the tap need not hit the wheel.
  s.h().tap(p, {900, 700});
  PopupView2* second = secondPopup(p);
  // Shot before the null check, so that if the puzzle fails to open the sheet still shows what was
  // on the screen instead.
  Row repair{"15 the wheel's puzzle (second popup)", {s.shot("set-up")}};
  if (second == nullptr) {
    ADD_FAILURE() << "the armed wheel did not open its puzzle";
    // The rows gathered so far are still returned, so the sheet is written although the case has
    // failed.
    return {plane, drops, repair};
  }
  // A reference to the live state, so each drag below starts from where its piece lies now. It
  // must not be used after the hand-back, which removes the second popup.
  const PuzzleState& b = second->puzzle()->view();
  for (int k = 1; k <= 3; ++k) {
    const auto idx = static_cast<std::size_t>(k);
    s.h().drag(second, b.pieceSprites[idx]->getPosition(),
               {b.pieceTargets[idx].x, b.pieceTargets[idx].y - 100}, 6);
  }
  s.h().advance(0.5);
  repair.tiles.push_back(s.shot("half-way: three pieces"));
  for (int k = 4; k <= 5; ++k) {
    const auto idx = static_cast<std::size_t>(k);
    s.h().drag(second, b.pieceSprites[idx]->getPosition(),
               {b.pieceTargets[idx].x, b.pieceTargets[idx].y - 100}, 6);
  }
  s.h().advance(0.5);
  repair.tiles.push_back(s.shot("finished"));

  s.h().advance(1.1 + 2.6);  // the hand-back, then the overlay's praise
  const Tile clean = s.shot("finished: clean, the overlay");
  plane.tiles.push_back(clean);
  // The plane visibly got clean: over the fuselage (the dirt lies on the plane alone), most of
  // the frame looks different from the dirty one.
  int changed = 0, sampled = 0;
  // 11 rows of 31 points make 341 samples, so at least 171 have to differ by more than 30 for the
  // check to pass.
  for (float y = 280; y <= 480; y += 20) {
    for (float x = 250; x <= 850; x += 20) {
      ++sampled;
      changed += colourDistance(s.at(dirty, p, {x, y}), s.at(clean, p, {x, y})) > 30 ? 1 : 0;
    }
  }
  EXPECT_GT(changed * 2, sampled) << "the plane does not look cleaner at the end";
  // The level is 5 because open() sets ViewNo to 5 before the scene is made.
  EXPECT_TRUE(engine::Platform::instance().settings().getBool("LevelClean5", false));
  return {plane, drops, repair};
}

// Lays the tiles out as sprites in a new scene and renders that once. For 1024 x 768 and six rows
// the sheet is 12 + 5 * 300 = 1512 wide and 6 * 280 + 12 = 1692 high.
void writeSheet(const std::vector<Row>& rows, Size surface, const std::filesystem::path& file) {
  const float scale = kTileHeight / surface.height;
  const float tileWidth = surface.width * scale;
  const float width = kGap + kMostTiles * (tileWidth + kGap);
  const float rowHeight = kLabelHeight * 2 + kTileHeight;
  const float height = static_cast<float>(rows.size()) * (rowHeight + kGap) + kGap;

  gametest::GameWorldOptions options;
  options.surface = {width, height};
  options.usePack = true;
  gametest::GameWorld world(options);
  // The design size equals the sheet's pixel size, so one unit is one pixel and the layout can be
  // reckoned in pixels.
  world.harness().director().setDesignResolutionSize(width, height,
                                                     engine::ResolutionPolicy::ExactFit);
  engine::Scene* sheet = engine::Scene::create();
  // The director never runs this scene, so this pointer keeps it alive until it has been rendered.
  const auto keep = sheet->shared_from_this();
  auto label = [&](const std::string& text, float x, float y, int size) {
    auto* l = engine::Label::createWithTTF(text, "DroidSans-Bold.ttf", static_cast<float>(size));
    // Anchored by the top left corner, because the layout runs down from the top of each row.
    l->setAnchorPoint({0, 1});
    l->setPosition(x, y);
    sheet->addChild(l);
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // y counts up, so later rows get smaller values: with a height of 1692 the first row starts at
    // 1680 and the second at 1400.
    const float top = height - kGap - static_cast<float>(r) * (rowHeight + kGap);
    label(rows[r].title, kGap, top, 20);
    for (std::size_t t = 0; t < rows[r].tiles.size(); ++t) {
      const float x = kGap + static_cast<float>(t) * (tileWidth + kGap);
      label(rows[r].tiles[t].label, x, top - kLabelHeight, 16);
      const Tile& shot = rows[r].tiles[t];
      engine::Sprite* tile = engine::Sprite::create();
      tile->setTexture(shot.frame);
      if (shot.crop.size.height > 0) tile->setTextureRect(shot.crop);
      tile->setAnchorPoint({0, 1});
      // A close-up is scaled by the height of its crop, so it stands as high as the whole frames
      // beside it.
      tile->setScale(shot.crop.size.height > 0 ? kTileHeight / shot.crop.size.height : scale);
      tile->setPosition(x, top - 2 * kLabelHeight);
      sheet->addChild(tile);
    }
  }
  engine::CanvasRenderer renderer(static_cast<int>(width), static_cast<int>(height));
  renderer.renderFrame(*sheet);
  EXPECT_TRUE(renderer.savePng(file)) << file;
}

// GoogleTest skips a case with the DISABLED_ prefix unless it is told to run disabled ones too, so
// an ordinary run writes no pictures.
TEST(SceneContactSheet, DISABLED_EveryCodeAtSetUpHalfWayAndFinished) {
  const char* folder = std::getenv("TIDYBURG_SHEET_DIR");
  const std::filesystem::path out = folder != nullptr ? folder : ".";
  std::filesystem::create_directories(out);
  for (const Size surface : {Size{1024, 768}, Size{1920, 1080}}) {
    // Each function has a Shooter of its own that is gone when it returns, so only one game world
    // lives at a time. The tiles outlast it because they share ownership of their textures.
    std::vector<Row> rows = {toilet(surface), bath(surface), kitchen(surface)};
    for (Row& r : aeroplane(surface)) rows.push_back(std::move(r));
    writeSheet(rows, surface,
               out / ("scene-sheet-" + std::to_string(static_cast<int>(surface.width)) + "x" +
                      std::to_string(static_cast<int>(surface.height)) + ".png"));
  }
}

}  // namespace
