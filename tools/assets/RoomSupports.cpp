#include "tools/assets/RoomSupports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/room/RoomLayouts.h"
#include "tools/assets/Catalogue.h"

namespace assets {
namespace {

constexpr double kDesignWidth = 1024, kDesignHeight = 768;
constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// The two screens the room is drawn for: 4:3, and 1920x1080 with its margin of 170.67 design units
// on each side (1024 * (4/3 - 1) / 2).
constexpr std::array<double, 2> kMargins = {
    0.0, 1024.0 * (1920.0 * 768.0 / (1080.0 * 1024.0) - 1.0) / 2.0};

// Mini-games that, once played, put their item back at its task's target (a picture righted on
// its hook, a mat laid back on the floor); the others leave it where it was.
constexpr std::array<int, 4> kCodesThatMoveTheirItem = {1, 2, 51, 73};

// Pictures that a level's ending moves where no task target says: the film props of level 14.
struct LaterPlace {
  int level;
  int item;
  float x, y;
};
constexpr std::array<LaterPlace, 3> kLaterPlaces = {{
    {14, 4, 219, 371},
    {14, 6, 978, 432},
    {14, 7, 336, 433},
}};

bool passesThrough(const ItemPlacement& p, const Asset& asset) {
  if (!p.visible) return true;
  switch (asset.family) {
    case Family::RoomOverlay:
    case Family::Dustbin:
    case Family::Tray:
    case Family::TrayItem:
      return true;
    default:
      return asset.size.width >= kDesignWidth;  // a screen-sized touch area
  }
}

// A tray piece's silhouette: the trash picture's name without its "C" ("26BgItemC20.png" gives
// "26BgItem20.png"), the piece that is put back where the trash lay.
std::string silhouetteOf(const std::string& trash) {
  const std::size_t c = trash.find("BgItemC");
  if (c == std::string::npos) return {};
  return trash.substr(0, c + 6) + trash.substr(c + 7);
}

// The picture's box on a screen with margin `margin`, in background pixels; false when it lies
// off that screen.
bool restOf(const std::string& picture, engine::Vec2 at, engine::Vec2 anchor, double rotation,
            double scale, double margin, RoomRest& rest) {
  const Asset* asset = findAsset(picture);
  if (asset == nullptr) return false;
  const double w = asset->size.width * scale, h = asset->size.height * scale;
  const double turn = rotation * kDegrees, c = std::cos(turn), s = std::sin(turn);
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (const double u : {-anchor.x * w, (1 - anchor.x) * w}) {
    for (const double v : {-anchor.y * h, (1 - anchor.y) * h}) {
      // The engine turns pictures clockwise, in a frame whose y points up.
      const double x = at.x + u * c + v * s, y = at.y - u * s + v * c;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 <= -margin || x0 >= kDesignWidth + margin || y1 <= 0 || y0 >= kDesignHeight) return false;
  // The background is stretched about the middle to cover the margins.
  const double stretch = kDesignWidth / (kDesignWidth + 2 * margin);
  rest.left = 512 + (x0 - 512) * stretch;
  rest.right = 512 + (x1 - 512) * stretch;
  rest.top = kDesignHeight - y1;
  rest.bottom = kDesignHeight - y0;
  return true;
}

void addRestsOnScreen(int level, double margin, std::vector<RoomRest>& rests) {
  const RoomLayout layout =
      roomLayout(level, static_cast<float>(margin), static_cast<float>(kDesignWidth));
  auto add = [&](const std::string& picture, engine::Vec2 at, engine::Vec2 anchor, double rotation,
                 double scale, bool settled) {
    RoomRest rest;
    rest.settled = settled;
    if (restOf(picture, at, anchor, rotation, scale, margin, rest)) rests.push_back(rest);
  };
  for (const ItemPlacement& p : layout.placements) {
    const Asset* asset = findAsset(p.picture);
    if (asset == nullptr || passesThrough(p, *asset)) continue;
    // Where the picture goes after its start, if anywhere.
    std::vector<engine::Vec2> later;
    float laterRotation = 0;
    for (std::size_t t = 0; t < layout.taskItems.size(); ++t) {
      if (layout.taskItems[t] != p.item || p.item == ItemPlacement::kNotKept) continue;
      const bool moves =
          p.tag == -1 || std::find(kCodesThatMoveTheirItem.begin(), kCodesThatMoveTheirItem.end(),
                                   p.tag) != kCodesThatMoveTheirItem.end();
      RoomRest start;
      const bool startsOnScreen =
          restOf(p.picture, p.at, p.anchor, p.rotation, p.scale, margin, start);
      if (moves || !startsOnScreen) later.push_back(layout.taskTargets[t]);
    }
    for (const LaterPlace& place : kLaterPlaces) {
      if (place.level == level && place.item == p.item) {
        later.push_back({place.x, place.y});
        laterRotation = p.rotation;
      }
    }
    const bool trash = asset->family == Family::RoomTrash;
    add(p.picture, p.at, p.anchor, p.rotation, p.scale, later.empty() && !trash);
    for (const engine::Vec2 at : later) add(p.picture, at, p.anchor, laterRotation, p.scale, true);
    if (trash) {
      const std::string silhouette = silhouetteOf(p.picture);
      if (!silhouette.empty()) add(silhouette, p.at, p.anchor, 0, 1, true);
    }
  }
}

SupportKind kindFor(double bottom) {
  const double gap = kRoomFloorTop - bottom;
  if (gap <= 4) return SupportKind::Floor;
  if (gap < 90) return SupportKind::Cabinet;
  // Higher up, legs would reach so far that a row of pictures looks as if it stood on stilts: a
  // shelf on the wall carries it instead.
  if (gap <= 150) return SupportKind::Table;
  return SupportKind::Shelf;
}

}  // namespace

std::vector<RoomRest> roomRests(int level) {
  std::vector<RoomRest> rests;
  for (const double margin : kMargins) addRestsOnScreen(level, margin, rests);
  return rests;
}

std::vector<RoomSupport> roomSupports(const std::vector<RoomRest>& rests) {
  // Pieces side by side join when every picture on them still rests on the joined surface (the
  // highest of their bottoms): a settled one sinking at most a little into its board, a passing
  // one (a tilted start, trash before it is picked up) leaning a little further. A join may allow
  // another, so repeat until none is left.
  constexpr double kSettledSink = 10, kPassingSink = 28, kJoinGap = 34, kOverhang = 12;
  constexpr double kNone = -1e9;
  struct Piece {
    double left, right;
    double high;        // the highest bottom resting on it: its surface
    double settledLow;  // the lowest bottom of a settled picture on it (kNone: there is none)
    double passingLow;  // the same of a passing one
  };
  std::vector<Piece> pieces;
  std::vector<RoomSupport> supports;
  for (const RoomRest& r : rests) {
    if (kindFor(r.bottom) == SupportKind::Floor) {
      supports.push_back({SupportKind::Floor, r.left, r.right, std::min(r.bottom, kDesignHeight)});
    } else {
      pieces.push_back(
          {r.left, r.right, r.bottom, r.settled ? r.bottom : kNone, r.settled ? kNone : r.bottom});
    }
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < pieces.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < pieces.size() && !joined; ++j) {
        const Piece& a = pieces[i];
        const Piece& b = pieces[j];
        if (b.left > a.right + kJoinGap || a.left > b.right + kJoinGap) continue;
        const Piece both{std::min(a.left, b.left), std::max(a.right, b.right),
                         std::min(a.high, b.high), std::max(a.settledLow, b.settledLow),
                         std::max(a.passingLow, b.passingLow)};
        if (both.settledLow - both.high > kSettledSink ||
            both.passingLow - both.high > kPassingSink)
          continue;
        pieces[i] = both;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  for (const Piece& p : pieces) {
    supports.push_back({kindFor(p.high), std::max(-kOverhang, p.left - kOverhang),
                        std::min(kDesignWidth + kOverhang, p.right + kOverhang), p.high});
  }
  auto drawOrder = [](const RoomSupport& s) {
    return s.kind == SupportKind::Shelf ? 0 : s.kind == SupportKind::Floor ? 2 : 1;
  };
  std::stable_sort(supports.begin(), supports.end(),
                   [&](const RoomSupport& a, const RoomSupport& b) {
                     if (drawOrder(a) != drawOrder(b)) return drawOrder(a) < drawOrder(b);
                     return a.top < b.top;
                   });
  return supports;
}

}  // namespace assets
