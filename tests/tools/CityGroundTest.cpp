// The map's houses stand on the street: every house has lower storeys down to the street or
// stands on the house below it, every building reaches the street, each name plate hangs on its
// own house, and each building's picture is just big enough for what it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/menus/CityLayout.h"
#include "tools/assets/Catalogue.h"
#include "tools/assets/CityGround.h"

namespace assets::city {
namespace {

Box boxOf(const CityPicture& p) {
  const std::string name = p.level == 0 ? p.picture : "Level" + std::to_string(p.level) + ".png";
  const Asset* asset = findAsset(name);
  EXPECT_NE(asset, nullptr) << name;
  if (asset == nullptr) return {};
  return {p.at.x - asset->size.width / 2.0, p.at.y - asset->size.height / 2.0,
          p.at.x + asset->size.width / 2.0, p.at.y + asset->size.height / 2.0};
}

double overlapArea(const Box& a, const Box& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
  return w > 0 && h > 0 ? w * h : 0;
}

std::vector<std::string> buildings() {
  std::vector<std::string> names;
  for (const CityPicture& p : cityLayout())
    if (p.level == 0 && isBuilding(p.picture)) names.push_back(p.picture);
  return names;
}

std::map<int, LowerStoreys> everyHousesStoreys() {
  std::map<int, LowerStoreys> storeys;
  for (const std::string& b : buildings())
    for (const LowerStoreys& s : lowerStoreysCarriedBy(b)) {
      EXPECT_FALSE(storeys.count(s.level)) << "house " << s.level << " carried twice";
      storeys[s.level] = s;
    }
  return storeys;
}

TEST(CityGround, EveryHouseStandsOnTheStreetOrOnTheHouseBelow) {
  const std::map<int, LowerStoreys> storeys = everyHousesStoreys();
  std::vector<Box> houses;
  for (const CityPicture& p : cityLayout())
    if (p.level != 0) houses.push_back(boxOf(p));
  for (const CityPicture& p : cityLayout()) {
    if (p.level == 0) continue;
    SCOPED_TRACE("house " + std::to_string(p.level));
    const Box house = boxOf(p);
    const auto it = storeys.find(p.level);
    // Where the house itself stands: on its storeys' foot, or its own bottom edge.
    const bool hasStoreys = it != storeys.end();
    const double foot = hasStoreys ? it->second.box.bottom : house.bottom;
    if (hasStoreys) {
      EXPECT_NEAR(it->second.box.top, house.bottom, 0.5) << "storeys right under the house";
      EXPECT_LE(it->second.box.left, house.left + 10);
      EXPECT_GE(it->second.box.right, house.right - 10);
    }
    if (hasStoreys && it->second.onStreet) {
      EXPECT_EQ(foot, kStreetLine);
      continue;
    }
    // Not on the street: a house (or its name plate) must be right below.
    bool carried = false;
    for (const Box& other : houses) {
      const bool across = other.left < house.right && house.left < other.right;
      if (across && other.top <= foot + 40 && other.top >= foot - 40 && other.top < house.bottom)
        carried = true;
    }
    EXPECT_TRUE(carried) << "floats with its foot at " << foot;
  }
}

TEST(CityGround, BuildingsReachTheStreetAndTheirPicturesHoldWhatTheyCarry) {
  for (const std::string& b : buildings()) {
    SCOPED_TRACE(b);
    EXPECT_EQ(buildingBody(b).bottom, kStreetLine);
    const Asset* asset = findAsset(b);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->size, canvasNeeded(b));
    const engine::Vec2 c = centreOf(b);
    const Box picture{c.x - asset->size.width / 2.0, c.y - asset->size.height / 2.0,
                      c.x + asset->size.width / 2.0, c.y + asset->size.height / 2.0};
    for (const LowerStoreys& s : lowerStoreysCarriedBy(b)) {
      EXPECT_GE(s.box.left, picture.left) << "house " << s.level;
      EXPECT_LE(s.box.right, picture.right) << "house " << s.level;
      EXPECT_GE(s.box.bottom, picture.bottom) << "house " << s.level;
      EXPECT_LE(s.box.top, picture.top) << "house " << s.level;
    }
  }
}

TEST(CityGround, EachNamePlateHangsOnItsOwnHouse) {
  const std::map<int, LowerStoreys> storeys = everyHousesStoreys();
  int plates = 0;
  for (const CityPicture& plate : cityLayout()) {
    if (plate.level != 0 || plate.picture.rfind("LevelName", 0) != 0) continue;
    ++plates;
    const int level = std::stoi(plate.picture.substr(9));
    SCOPED_TRACE(plate.picture);
    const Box box = boxOf(plate);
    const double area = (box.right - box.left) * (box.top - box.bottom);
    // The house's front and its lower storeys against every other house's.
    auto coveredBy = [&](int house) {
      double covered = 0;
      for (const CityPicture& p : cityLayout())
        if (p.level == house) covered += overlapArea(box, boxOf(p));
      if (const auto it = storeys.find(house); it != storeys.end())
        covered += overlapArea(box, it->second.box);
      return covered;
    };
    // Never on another house; on its own: on its front or its lower storeys ...
    for (const CityPicture& p : cityLayout()) {
      if (p.level != 0 && p.level != level) {
        EXPECT_LT(coveredBy(p.level), 0.05 * area) << "on house " << p.level;
      }
    }
    const bool onOwnHouse = coveredBy(level) > 0.6 * area;
    // ... or it is the sign over the house's own front, on the building behind it.
    bool overOwnHouse = false;
    for (const CityPicture& p : cityLayout()) {
      if (p.level != level) continue;
      const Box house = boxOf(p);
      const double across = std::min(box.right, house.right) - std::max(box.left, house.left);
      overOwnHouse = box.bottom >= house.top - 2 && box.bottom <= house.top + 10 &&
                     across > 0.6 * (box.right - box.left);
    }
    EXPECT_TRUE(onOwnHouse || overOwnHouse);
  }
  EXPECT_EQ(plates, 6);
}

}  // namespace
}  // namespace assets::city
