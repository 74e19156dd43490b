#include "tools/assets/CityGround.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "game/menus/CityLayout.h"

namespace assets::city {
namespace {

// The buildings' bodies above the street, as wide and with their tops as high as the map was
// first drawn for: the places in front of them were laid out against these outlines.
struct BuildingRow {
  const char* name;
  double width;
  double height;  // from the centre: the top stands height / 2 above it
};
constexpr BuildingRow kBuildings[] = {
    {"LevelHome1.png", 1000, 420}, {"LevelHome2.png", 520, 440}, {"LevelHome22.png", 380, 280},
    {"LevelHome3.png", 720, 420},  {"LevelHome4.png", 620, 600}, {"LevelHome6.png", 900, 380},
    {"LevelHome7.png", 640, 320},
};

const BuildingRow* buildingRow(const std::string& name) {
  for (const BuildingRow& row : kBuildings)
    if (name == row.name) return &row;
  return nullptr;
}

Size sizeOf(const std::string& picture) {
  const Asset* asset = findAsset(picture);
  if (asset == nullptr) throw std::logic_error("the map uses " + picture + ", not in the pack");
  return asset->size;
}

Box boxAt(engine::Vec2 at, Size size) {
  return {at.x - size.width / 2.0, at.y - size.height / 2.0, at.x + size.width / 2.0,
          at.y + size.height / 2.0};
}

std::string placePicture(int level) {
  return "Level" + std::to_string(level) + ".png";
}
std::string namePlate(int level) {
  return "LevelName" + std::to_string(level) + ".png";
}

std::optional<Box> namePlateBox(int level) {
  for (const CityPicture& p : cityLayout())
    if (p.level == 0 && p.picture == namePlate(level)) return boxAt(p.at, sizeOf(p.picture));
  return std::nullopt;
}

bool overlapsAcross(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right;
}

// The building whose centre is nearest to the house: it draws the house's lower storeys.
std::string carrierOf(const CityPicture& house) {
  std::string nearest;
  double best = std::numeric_limits<double>::max();
  for (const CityPicture& p : cityLayout()) {
    if (p.level != 0 || !isBuilding(p.picture)) continue;
    const double d = std::fabs(p.at.x - house.at.x);
    if (d < best) {
      best = d;
      nearest = p.picture;
    }
  }
  return nearest;
}

// What stands below a house and carries it: the top of the highest house (with its name plate)
// under it, or the street.
LowerStoreys lowerStoreysOf(const CityPicture& house) {
  const Box own = boxAt(house.at, sizeOf(placePicture(house.level)));
  // The walls under the house are as wide as its front (the roof reaches 10 further on each
  // side) and widen to hold the house's own name plate when it hangs below the house.
  Box box{own.left + 10, kStreetLine, own.right - 10, own.bottom};
  const std::optional<Box> plate = namePlateBox(house.level);
  const bool plateBelow = plate && plate->top <= own.bottom + 1;
  if (plateBelow) {
    box.left = std::min(box.left, plate->left - 6);
    box.right = std::max(box.right, plate->right + 6);
  }
  bool onStreet = true;
  for (const CityPicture& other : cityLayout()) {
    if (other.level == 0 || other.level == house.level) continue;
    Box below = boxAt(other.at, sizeOf(placePicture(other.level)));
    if (const std::optional<Box> otherPlate = namePlateBox(other.level)) {
      if (overlapsAcross(*otherPlate, below)) below.top = std::max(below.top, otherPlate->top);
    }
    if (!overlapsAcross(below, box) || below.top > own.bottom + 1) continue;
    if (below.top > box.bottom) {
      box.bottom = below.top;
      onStreet = false;
    }
  }
  return {house.level, box, onStreet, plateBelow};
}

}  // namespace

bool isBuilding(const std::string& decoration) {
  return buildingRow(decoration) != nullptr;
}

engine::Vec2 centreOf(const std::string& decoration) {
  for (const CityPicture& p : cityLayout())
    if (p.level == 0 && p.picture == decoration) return p.at;
  throw std::logic_error(decoration + " is not on the map");
}

Box buildingBody(const std::string& building) {
  const BuildingRow* row = buildingRow(building);
  if (row == nullptr) throw std::logic_error(building + " is no building of the map");
  const engine::Vec2 c = centreOf(building);
  return {c.x - row->width / 2, kStreetLine, c.x + row->width / 2, c.y + row->height / 2};
}

std::vector<LowerStoreys> lowerStoreysCarriedBy(const std::string& building) {
  std::vector<LowerStoreys> carried;
  for (const CityPicture& p : cityLayout()) {
    if (p.level == 0 || carrierOf(p) != building) continue;
    const LowerStoreys storeys = lowerStoreysOf(p);
    // A sliver of a few units is no storey: the house stands on the one below.
    if (storeys.box.top - storeys.box.bottom >= 4) carried.push_back(storeys);
  }
  return carried;
}

Size canvasNeeded(const std::string& building) {
  const engine::Vec2 c = centreOf(building);
  const Box body = buildingBody(building);
  double halfWidth = std::max(c.x - body.left, body.right - c.x);
  double halfHeight = std::max(body.top - c.y, c.y - body.bottom);
  for (const LowerStoreys& s : lowerStoreysCarriedBy(building)) {
    halfWidth = std::max({halfWidth, c.x - s.box.left, s.box.right - c.x});
    halfHeight = std::max({halfHeight, s.box.top - c.y, c.y - s.box.bottom});
  }
  return {static_cast<int>(std::ceil(2 * halfWidth)), static_cast<int>(std::ceil(2 * halfHeight))};
}

}  // namespace assets::city
