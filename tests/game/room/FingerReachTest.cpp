// A child's finger cannot work on the last few pixels at the rim of a tablet: everything a stage
// or a room needs cleaned must be reachable with the finger at least kMargin design units inside
// the visible surface. One table covers the scrubbing stages of every code (the popup opens over
// the room, in the room's coordinates) and the dirt of every room with each of its tools. Reach is
// worked out from the rules (tool offsets, brush and hit-marker sizes, working-end points, picture
// sizes of the pack), not by playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/LevelFacts.h"
#include "game/app/Parking.h"
#include "game/app/SpriteHelpers.h"
#include "game/popup/CheckPoints.h"
#include "game/popup/PopupView.h"
#include "game/popup/ScrubState.h"
#include "game/popup/ScrubTools.h"
#include "game/popup/WaterDrops.h"
#include "game/room/DirtLayouts.h"
#include "game/room/DirtTools.h"
#include "tests/game/room/PackShapeTest.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// How far inside the visible surface the finger must be able to stay.
constexpr float kMargin = 24.0f;

struct Shape {
  const char* name;
  Size surface;
};
const Shape kShapes[] = {{"4to3", {1024, 768}}, {"1920x1080", {1920, 1080}}};

// The visible design range of a screen widened by `diffX` on each side, less the margin.
Rect fingerArea(float diffX) {
  return {kMargin - diffX, kMargin, 1024 + 2 * diffX - 2 * kMargin, 768 - 2 * kMargin};
}

// The overlap of two rectangles, edges included; a width or height below 0 when they do not meet.
Rect overlap(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
  const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

bool isEmpty(const Rect& r) {
  return r.size.width < 0 || r.size.height < 0;
}

Rect grown(const Rect& r, Size by) {
  return {r.getMinX() - by.width, r.getMinY() - by.height, r.size.width + 2 * by.width,
          r.size.height + 2 * by.height};
}

Rect shifted(const Rect& r, Vec2 by) {
  return {r.origin + by, r.size};
}

Rect boxAround(Vec2 centre, Size size) {
  return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

// One thing to be cleaned and how the working end must meet it.
struct Target {
  std::string name;
  Rect box;  // the piece's box, or a check point as an empty box at the point
};

// How a tool's working end meets a target: its point inside the target's box, or its box (the
// brush or hit marker, centred on the point) meeting the target's box. Check points are met by a
// box that contains them, which is the same as the box meeting an empty box at the point.
struct WorkingEnd {
  Vec2 offset;     // from the finger
  Size box;        // the brush or hit marker; zero for a tool that works with a point
  bool pointOnly;  // the point must lie inside the target's box
};

// Where the finger may be for the working end to meet `target`.
Rect fingerSpots(const WorkingEnd& end, const Target& target) {
  const Rect ends =
      end.pointOnly ? target.box : grown(target.box, {end.box.width / 2, end.box.height / 2});
  return shifted(ends, -end.offset);
}

// A picture or a particle spot that a held tool carries as a child, in the tool's picture (y up),
// as the game placed it at one moment.
struct CarriedLook {
  std::string picture;  // empty for a particle system
  Vec2 position;
  Vec2 anchor;
  float rotation = 0.0f;
  Vec2 scale{1, 1};
};

// A tool as the finger holds it: the picture stands with its anchor at the finger, turned and
// mirrored as the game holds it.
struct HeldLook {
  std::string picture;
  Vec2 anchor;
  float rotation = 0.0f;
  bool flippedX = false;
  // What it carries, looked at twice a pulse apart (a flame pulses), each child once a moment.
  std::vector<CarriedLook> carried;
};

// One row of the table: a stage of a code or a tool of a room, what it must clean, and how many
// of those it must clean before it ends.
struct Row {
  Row() = default;
  Row(std::string what_, WorkingEnd end_, std::vector<Target> targets_, std::size_t mustReach_,
      int code_ = 0, int tool_ = 0)
      : what(std::move(what_)),
        end(end_),
        targets(std::move(targets_)),
        mustReach(mustReach_),
        code(code_),
        tool(tool_) {}

  std::string what;
  WorkingEnd end;
  std::vector<Target> targets;
  std::size_t mustReach = 0;
  int code = 0;  // the scrubbing code and its tool; 0 for a room row
  int tool = 0;
  std::optional<HeldLook> held;  // the tool under the finger; none where the finger works itself
  // The working end is worked out from the picture's size (the room's tools); elsewhere the game
  // fixes the offset and the picture can only be drawn around it.
  bool offsetFromPicture = false;
  // What carries the work from the drawn tool to a working end that the game puts beyond the
  // picture (a jet of water, a flame); nullptr for a tool that works with its drawn head.
  const char* workingAtADistance = nullptr;
  // Why the particle spot the game fixes on the tool lies off its drawing; nullptr where the
  // particles come out of the drawn tool.
  const char* particlesOffTheTool = nullptr;
};

// --- The rows ------------------------------------------------------------------------------------

// The pictures of the pack, measured as the game builds them.
class Pictures {
 public:
  explicit Pictures(engine::Node* parent) : parent_(parent) {}

  Rect boxOf(const std::string& picture, Vec2 at, float scale = 1.0f, Vec2 anchor = {0.5f, 0.5f},
             float rotation = 0.0f) {
    return roomtest::pictureBox(parent_, picture, at, scale, anchor, rotation);
  }
  Size sizeOf(const std::string& picture, float scale = 1.0f) {
    return boxOf(picture, {0, 0}, scale).size;
  }
  // The picture's opacity at (x, y) of its content, y up from the bottom; 0 outside it.
  int opacityAt(const std::string& picture, Vec2 at) {
    engine::Sprite* sprite = createSprite(parent_, picture, {0, 0});
    const engine::Size size = sprite->getContentSize();
    const auto& texture = sprite->getTexture();
    int opacity = 0;
    if (texture != nullptr && at.x >= 0 && at.y >= 0 && at.x < size.width && at.y < size.height) {
      opacity = texture->pixel(static_cast<int>(at.x), static_cast<int>(size.height - at.y)).a;
    }
    sprite->removeFromParent();
    return opacity;
  }

 private:
  engine::Node* parent_;
};

// The check points of `table` as the stage loads them, `copies` times over.
std::vector<Target> checkPointTargets(int code, int table, int copies) {
  std::vector<Vec2> points;
  for (int i = 0; i < copies; ++i) DirtpushBack(points, code, table);
  std::vector<Target> out;
  for (const Vec2 p : points) {
    out.push_back({"point (" + std::to_string(static_cast<int>(p.x)) + ", " +
                       std::to_string(static_cast<int>(p.y)) + ")",
                   {p, {0, 0}}});
  }
  return out;
}

// An erasing stage of `code`: its brush at the tool's offset over the check points of `table`
// (loaded `copies` times), of which all but (threshold - 1) must be cleaned.
Row erasingRow(Pictures& pictures, int code, int stage, int tool, int table, int copies = 1) {
  const ScrubTool* scrub = scrubTool(code, tool);
  EXPECT_NE(scrub, nullptr) << code << " tool " << tool;
  Row row;
  row.what = "code " + std::to_string(code) + " stage " + std::to_string(stage) + " tool " +
             std::to_string(tool);
  row.code = code;
  row.tool = tool;
  row.end = {scrub != nullptr ? scrub->offset : Vec2{},
             pictures.sizeOf("BurnSprite.png", brushScale(code)), false};
  row.targets = checkPointTargets(code, table, copies);
  const std::size_t threshold = clearThreshold(code, tool);
  row.mustReach = row.targets.size() + 1 - threshold;
  return row;
}

// The erasing stages of every scrubbing code, with their tools and tables, and code 84's towel.
std::vector<Row> scrubbingRows(Pictures& pictures) {
  std::vector<Row> rows;
  for (int code : {51, 52, 53, 54, 55}) rows.push_back(erasingRow(pictures, code, 1, 1, 0));
  rows.push_back(erasingRow(pictures, 80, 1, 1, 0));
  rows.back().workingAtADistance = "the torch's flame";
  for (int code = 71; code <= 79; ++code) {
    rows.push_back(erasingRow(pictures, code, 1, 1, 0));
    // The room's spray bottle is kept short so that it works near the finger there; held in code
    // 76 it cleans above its nozzle, in its spray.
    if (code == 76) {
      rows.back().workingAtADistance = "the spray, above the bottle's nozzle";
      rows.back().particlesOffTheTool =
          "the room's spray keeps the bottle short, so its spray starts 50 above the nozzle";
    }
    rows.push_back(erasingRow(pictures, code, 2, 2, 0));
  }
  rows.push_back(erasingRow(pictures, 81, 1, 1, 1));
  rows.push_back(erasingRow(pictures, 81, 2, 2, 2));
  rows.push_back(erasingRow(pictures, 81, 4, 4, 3));
  // The germ stage loads table 1 on top of the set-up's copy.
  rows.push_back(erasingRow(pictures, 82, 2, 1, 1, 2));
  rows.push_back(erasingRow(pictures, 82, 3, 2, 2));
  rows.push_back(erasingRow(pictures, 82, 4, 4, 3));
  // Plate 1 against the list once, plates 2-4 against it twice.
  rows.push_back(erasingRow(pictures, 83, 1, 1, 1));
  rows.push_back(erasingRow(pictures, 83, 2, 1, 1, 2));
  // The plane: the shower goes over the sponge's table again.
  rows.push_back(erasingRow(pictures, 84, 1, 1, 1));
  rows.push_back(erasingRow(pictures, 84, 2, 2, 1));
  rows.back().workingAtADistance = "the shower's jet, 280 to the left of its head";
  rows.push_back(erasingRow(pictures, 84, 4, 4, 2));
  rows.push_back(erasingRow(pictures, 84, 5, 5, 3));
  rows.back().workingAtADistance = "the torch's flame";

  // The towel: the brush 110 above the finger over the drops' top points; 36 of 42 suffice.
  Row towel;
  towel.what = "code 84 stage 3 tool 3";
  towel.code = 84;
  towel.tool = 3;
  towel.end = {{0, 110}, pictures.sizeOf("BurnSprite.png", brushScale(84)), false};
  const float dropHeight = pictures.sizeOf(WaterDrops::kPicture).height;
  for (std::size_t i = 0; i < WaterDrops::places().size(); ++i) {
    const Vec2 top = WaterDrops::places()[i] + Vec2(0, dropHeight / 2);
    towel.targets.push_back({"drop " + std::to_string(i), {top, {0, 0}}});
  }
  towel.mustReach = WaterDrops::kEnoughWiped;
  rows.push_back(towel);
  return rows;
}

std::vector<Target> boxesOf(const std::array<engine::Sprite*, ScrubState::kDirtSlots>& slots,
                            int first, int last) {
  std::vector<Target> out;
  for (int k = first; k <= last; ++k) {
    const engine::Sprite* s = slots[static_cast<std::size_t>(k)];
    EXPECT_NE(s, nullptr) << "slot " << k;
    if (s != nullptr) out.push_back({"picture " + std::to_string(k), s->getBoundingBox()});
  }
  return out;
}

// What the finger touches itself in the popup of `code`, read from the popup the code builds: the
// tool icons where they stand once offered, and the pictures of the stages that need no brush
// (gum rubbed off by finger) or a tool that works with a point (paint spots, germs).
std::vector<Row> popupPictureRows(int code, PopupView* popup) {
  const std::string c = "code " + std::to_string(code);
  std::vector<Row> rows;
  Row icons{c + " tool icons", {{0, 0}, {0, 0}, true}, {}, 0};
  for (std::size_t k = 1; k < popup->scrubbing()->toolIcons.size(); ++k) {
    const engine::Sprite* icon = popup->scrubbing()->toolIcons[k];
    if (icon == nullptr || isParked(icon)) continue;
    // An icon not offered yet waits one window width to the right of its place.
    const float waiting = icon->getPosition().x >= 1024 ? 1024.0f : 0.0f;
    const Rect box = shifted(icon->getBoundingBox(), {-waiting, 0});
    if (box.getMinY() > 768 || box.getMaxY() < 0) continue;  // a slot that is never offered
    icons.targets.push_back({"icon " + std::to_string(k), box});
  }
  icons.mustReach = icons.targets.size();
  rows.push_back(icons);
  if (code >= 51 && code <= 55) {
    Row gum{c + " stage 2 finger",
            {{0, 0}, {0, 0}, true},
            boxesOf(popup->scrubbing()->gumSprites, 1, popup->scrubbing()->dirtLayers),
            0};
    gum.mustReach = gum.targets.size();
    rows.push_back(gum);
  } else if (code == 81) {
    rows.push_back({c + " stage 3 tool 3",
                    {{120, 180}, {0, 0}, true},
                    boxesOf(popup->scrubbing()->dirtSprites, 5, 10),
                    6,
                    code,
                    3});
  } else if (code == 82) {
    rows.push_back({c + " stage 1 tool 3",
                    {{-50, 185}, {0, 0}, true},
                    boxesOf(popup->scrubbing()->dirtSprites, 5, 9),
                    5,
                    code,
                    3});
  }
  return rows;
}

// Every room's dirt, with each tool that cleans it: the hit marker at the tool's working end.
std::vector<Row> roomRows(Pictures& pictures, int level, float diffX) {
  std::vector<Row> rows;
  const DirtLayout layout = dirtLayoutOf(level);
  const Size marker = pictures.sizeOf("BurnSprite.png", 2.0f);
  struct Kind {
    const std::vector<DirtPiece>& pieces;
    int tool;
  };
  const Kind kinds[] = {{layout.cobwebs, 1},  {layout.mopMarks, 2},  {layout.wallDust, 3},
                        {layout.wallDust, 4}, {layout.floorDirt, 5}, {layout.spongeDirt, 6}};
  for (const Kind& kind : kinds) {
    if (kind.pieces.empty()) continue;
    const Size tool = pictures.sizeOf(dirttools::toolLook(kind.tool).picture);
    Row row;
    row.what = "level " + std::to_string(level) + " tool " + std::to_string(kind.tool);
    row.end = {dirttools::toolTipPoint(kind.tool, {0, 0}, tool), marker,
               kind.tool == dirttools::kWebBrush};
    // Held, a tool is upright as it rests, but none is mirrored (the mop lies mirrored at rest).
    const dirttools::ToolLook& look = dirttools::toolLook(kind.tool);
    row.held = HeldLook{look.picture, look.anchor, look.rotation, false, {}};
    row.offsetFromPicture = true;
    for (const DirtPiece& piece : kind.pieces) {
      row.targets.push_back(
          {piece.picture, pictures.boxOf(piece.picture, piece.point.resolve(diffX), piece.scale)});
    }
    row.mustReach = row.targets.size();
    rows.push_back(row);
  }
  // The finger picks up the tools where they rest in the panel.
  Row panel{"level " + std::to_string(level) + " panel", {{0, 0}, {0, 0}, true}, {}, 0};
  for (int tool = dirttools::kFirstTool; tool <= dirttools::kLastTool; ++tool) {
    const dirttools::ToolLook& look = dirttools::toolLook(tool);
    panel.targets.push_back({look.picture, pictures.boxOf(look.picture, dirttools::toolHome(tool),
                                                          1.0f, look.anchor, look.rotation)});
  }
  panel.mustReach = panel.targets.size();
  rows.push_back(panel);
  // The trash is picked up by the finger itself.
  Row trash{"level " + std::to_string(level) + " trash", {{0, 0}, {0, 0}, true}, {}, 0};
  for (int k = 1; k <= layout.trashCount; ++k) {
    const DesignPoint& at = layout.trashPoints[static_cast<std::size_t>(k - 1)];
    trash.targets.push_back(
        {layout.trashPicture(k), pictures.boxOf(layout.trashPicture(k), at.resolve(diffX))});
  }
  trash.mustReach = trash.targets.size();
  rows.push_back(trash);
  return rows;
}

// --- The check ------------------------------------------------------------------------------

// How far from the finger a tool whose picture decides its working end may clean.
constexpr float kNearFinger = 120.0f;
// The drawn head reaches at least this far around its working end, so an end this little beyond
// an edge still shows the head at work (the mop's on the lowest marks, which lie half off the
// bottom, when the mop is no smaller than a touch target).
constexpr float kHeadShows = 6.0f;
// A pixel at least this opaque is part of the drawn tool.
constexpr int kOpaqueHead = 128;
// A scrubbing tool's head is drawn all round its working end, at least this far (as far as the
// picture goes): a working end on the rim of a handle or a body is not at the head.
constexpr float kHeadRadius = 5.0f;

// Where the working end, `offset` from the finger, lies in the held picture of `size` (its
// content, y up): undo the turn about the anchor, then the mirror. A turn is clockwise on screen.
Vec2 headInPicture(const HeldLook& held, Size size, Vec2 offset) {
  const float a = held.rotation * std::numbers::pi_v<float> / 180.0f;
  const Vec2 unturned{offset.x * std::cos(a) - offset.y * std::sin(a),
                      offset.x * std::sin(a) + offset.y * std::cos(a)};
  Vec2 at{held.anchor.x * size.width + unturned.x, held.anchor.y * size.height + unturned.y};
  if (held.flippedX) at.x = size.width - at.x;
  return at;
}

// Where a point of a held tool's picture (y up) lies in a picture it carries.
Vec2 inCarried(const CarriedLook& carried, Size size, Vec2 point) {
  const Vec2 from = point - carried.position;
  const float a = carried.rotation * std::numbers::pi_v<float> / 180.0f;
  const Vec2 unturned{from.x * std::cos(a) - from.y * std::sin(a),
                      from.x * std::sin(a) + from.y * std::cos(a)};
  return {carried.anchor.x * size.width + unturned.x / carried.scale.x,
          carried.anchor.y * size.height + unturned.y / carried.scale.y};
}

// The points of the ring round `at` that lie in a picture of `size` which are not opaque, and
// whether `at` itself is.
std::string holesRound(Pictures& pictures, const std::string& picture, Size size, Vec2 at) {
  std::string holes;
  if (pictures.opacityAt(picture, at) < kOpaqueHead) holes += " centre";
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
    const Vec2 p = at + Vec2(kHeadRadius * std::cos(a), kHeadRadius * std::sin(a));
    if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height) continue;
    if (pictures.opacityAt(picture, p) < kOpaqueHead) holes += " " + std::to_string(i * 45) + "deg";
  }
  return holes;
}

// The targets of `row` that no finger inside the margin reaches, each confirmed by putting the
// working end where the best finger puts it and testing it as the game does.
std::vector<std::string> outOfReach(const Row& row, float diffX) {
  std::vector<std::string> out;
  const Rect area = fingerArea(diffX);
  for (const Target& target : row.targets) {
    const Rect spots = overlap(fingerSpots(row.end, target), area);
    if (isEmpty(spots)) {
      out.push_back(target.name);
      continue;
    }
    const Vec2 end = Vec2(spots.getMidX(), spots.getMidY()) + row.end.offset;
    const Rect endBox = boxAround(end, row.end.box);
    const bool isPoint = target.box.size.width == 0 && target.box.size.height == 0;
    const bool met = row.end.pointOnly ? target.box.containsPoint(end)
                     : isPoint         ? endBox.containsPoint(target.box.origin)
                                       : endBox.intersectsRect(target.box);
    if (!met) out.push_back(target.name + " (missed from its best spot)");
  }
  return out;
}

class FingerReach : public roomtest::PackShapeTest<Shape> {
 protected:
  // Every row of the table on this shape.
  std::vector<Row> table() {
    Pictures pictures(harness().runEmptyScene());
    std::vector<Row> rows = scrubbingRows(pictures);
    for (int level = 1; level <= levels::kCount; ++level) {
      if (!levels::hasRoom(level)) continue;
      for (Row& row : roomRows(pictures, level, iDiffX)) rows.push_back(std::move(row));
    }
    for (int code : {51, 52, 53, 54, 55, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84}) {
      SelectedPuzzel = code;
      harness().director().runWithScene(PopupView::createScene());
      harness().step();
      auto* popup = static_cast<PopupView*>(harness().scene()->childAt(0));
      for (Row& row : popupPictureRows(code, popup)) rows.push_back(std::move(row));
      for (Row& row : rows) {
        if (row.code != code || row.held) continue;
        const engine::Sprite* held =
            popup->scrubbing()->toolSprites[static_cast<std::size_t>(row.tool)];
        EXPECT_NE(held, nullptr) << row.what;
        if (held == nullptr) continue;
        row.held = HeldLook{held->getFileName(),
                            held->getAnchorPoint(),
                            held->getRotation(),
                            held->isFlippedX(),
                            {}};
      }
      // The flame pulses between two scales in 0.2 s each: look at both ends of its pulse.
      for (int moment = 0; moment < 2; ++moment) {
        harness().advance(0.2);
        for (Row& row : rows) {
          if (row.code != code || row.tool == 0) continue;
          const engine::Sprite* held =
              popup->scrubbing()->toolSprites[static_cast<std::size_t>(row.tool)];
          if (held == nullptr || !row.held) continue;
          for (const engine::Node* child : held->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite == nullptr && dynamic_cast<const engine::ParticleSystem*>(child) == nullptr)
              continue;
            row.held->carried.push_back({sprite != nullptr ? sprite->getFileName() : std::string(),
                                         child->getPosition(), child->getAnchorPoint(),
                                         child->getRotation(),
                                         Vec2(child->getScaleX(), child->getScaleY())});
          }
        }
      }
    }
    return rows;
  }
};

TEST_P(FingerReach, EveryStageAndToolFinishesWithTheFingerWellInside) {
  for (const Row& row : table()) {
    const std::vector<std::string> missed = outOfReach(row, iDiffX);
    const std::size_t reached = row.targets.size() - missed.size();
    std::string list;
    for (const std::string& m : missed) list += "\n  " + m;
    EXPECT_GE(reached, row.mustReach)
        << row.what << ": " << reached << " of " << row.targets.size() << " reachable, "
        << row.mustReach << " needed; out of reach:" << list;
  }
}

// A held tool is drawn with its head where it cleans: its picture is opaque at the working end.
// Where the picture's size decides the working end, the end stays near the finger, so a child
// sees the tool clean next to the finger; and with the finger laid on any piece of dirt the
// working end is still on the screen (a tool never cleans out of sight, above the top or below
// the bottom).
TEST_P(FingerReach, HeldToolsCleanWithTheirHeadNearTheFingerAndOnScreen) {
  const std::vector<Row> rows = table();
  Pictures pictures(harness().runEmptyScene());
  const Rect screen{-iDiffX, 0, 1024 + 2 * iDiffX, 768};
  for (const Row& row : rows) {
    if (!row.held) continue;
    const HeldLook& held = *row.held;
    const Vec2 offset = row.end.offset;
    const Vec2 head = headInPicture(held, pictures.sizeOf(held.picture), offset);
    const Size size = pictures.sizeOf(held.picture);
    if (row.workingAtADistance == nullptr && row.code == 0) {
      EXPECT_GE(pictures.opacityAt(held.picture, head), kOpaqueHead)
          << row.what << ": " << held.picture << " shows no head at its working end (" << head.x
          << ", " << head.y << ")";
    }
    // A scrubbing tool's head is solid (a blade, a sponge, a nozzle); a mop's strands are not.
    if (row.workingAtADistance == nullptr && row.code != 0) {
      EXPECT_EQ(holesRound(pictures, held.picture, size, head), "")
          << row.what << ": " << held.picture << " shows no head all round its working end ("
          << head.x << ", " << head.y << ")";
    }
    // A carried picture (the flame) that does the work beyond the tool reaches the working end.
    for (const CarriedLook& carried : held.carried) {
      if (carried.picture.empty() || row.workingAtADistance == nullptr) continue;
      const Vec2 inFlame = inCarried(carried, pictures.sizeOf(carried.picture), head);
      EXPECT_GE(pictures.opacityAt(carried.picture, inFlame), kOpaqueHead)
          << row.what << ": " << carried.picture << " at scale (" << carried.scale.x << ", "
          << carried.scale.y << ") does not reach the working end (" << inFlame.x << ", "
          << inFlame.y << " in it)";
    }
    // Particles come out of the drawn tool: the spot the game fixes on it lies on its drawing.
    for (const CarriedLook& carried : held.carried) {
      if (!carried.picture.empty() || row.particlesOffTheTool != nullptr) continue;
      EXPECT_GE(pictures.opacityAt(held.picture, carried.position), kOpaqueHead)
          << row.what << ": particles leave " << held.picture << " at (" << carried.position.x
          << ", " << carried.position.y << "), off its drawing";
    }
    if (!row.offsetFromPicture) continue;
    EXPECT_LE(offset.length(), kNearFinger)
        << row.what << ": working end (" << offset.x << ", " << offset.y << ") from the finger";
    // A child lays the finger on the dirt itself: somewhere over the piece, on the screen, the
    // tool must clean it with its working end on the screen too.
    std::string offScreen;
    for (const Target& target : row.targets) {
      const Rect fingerOnPiece = overlap(target.box, screen);
      const Rect endOnScreen = shifted(grown(screen, {kHeadShows, kHeadShows}), -offset);
      const Rect spots = overlap(overlap(fingerSpots(row.end, target), fingerOnPiece), endOnScreen);
      if (isEmpty(spots)) {
        offScreen += "\n  " + target.name + " at (" + std::to_string(target.box.getMidX()) + ", " +
                     std::to_string(target.box.getMidY()) + ")";
      }
    }
    EXPECT_TRUE(offScreen.empty())
        << row.what
        << ": with the finger on these, the working end misses them or is off the screen:"
        << offScreen;
  }
}

// A tool waits in the popup whole, not cut by the side of the screen (a hose may run off the
// bottom, so only the sides are checked).
TEST_P(FingerReach, ToolIconsStandWithinTheSidesOfTheScreen) {
  for (const Row& row : table()) {
    if (row.what.find("tool icons") == std::string::npos) continue;
    for (const Target& icon : row.targets) {
      EXPECT_GE(icon.box.getMinX(), -iDiffX) << row.what << ": " << icon.name;
      EXPECT_LE(icon.box.getMaxX(), 1024 + iDiffX) << row.what << ": " << icon.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothShapes, FingerReach, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                           return std::string(shape.param.name);
                         });

// The check draws the line exactly at the margin, on each side and on both shapes, and works
// the offset of the working end the right way round.
TEST(FingerReachCheck, ReachesExactlyToTheMarginOfEachShape) {
  const WorkingEnd finger{{0, 0}, {0, 0}, true};
  // The shower of the aeroplane: a 72-unit brush 280 left of and 60 above the finger.
  const WorkingEnd shower{{-280, 60}, {72, 72}, false};
  struct Case {
    WorkingEnd end;
    Vec2 point;
    float diffX;
    bool reached;
  };
  const float wide = 170.667f;  // 1920 x 1080
  const Case cases[] = {
      {finger, {24, 384}, 0, true},
      {finger, {23, 384}, 0, false},
      {finger, {1000, 384}, 0, true},
      {finger, {1001, 384}, 0, false},
      {finger, {512, 24}, 0, true},
      {finger, {512, 23}, 0, false},
      {finger, {512, 744}, 0, true},
      {finger, {512, 745}, 0, false},
      {finger, {24 - wide, 384}, wide, true},
      {finger, {23 - wide, 384}, wide, false},
      {finger, {1000 + wide, 384}, wide, true},
      {finger, {1001 + wide, 384}, wide, false},
      {finger, {512, 745}, wide, false},
      {shower, {756, 400}, 0, true},  // finger at 1000, brush centre at 720
      {shower, {757, 400}, 0, false},
      {shower, {926, 400}, wide, true},
      {shower, {512, 24 + 60 + 36}, 0, true},
      {shower, {512, 24 + 60 - 37}, 0, false},
  };
  for (const Case& c : cases) {
    const Row row{"case", c.end, {{"point", {c.point, {0, 0}}}}, 1};
    EXPECT_EQ(outOfReach(row, c.diffX).empty(), c.reached)
        << "(" << c.point.x << ", " << c.point.y << ") diffX " << c.diffX
        << (c.end.pointOnly ? " by finger" : " by shower");
  }
}

}  // namespace
