// Dirt and trash variety: the pieces of one kind are dealt different shapes, and the pieces of one
// trash set are different objects, the same in every build.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/assets/Catalogue.h"
#include "tools/assets/Painter.h"
#include "tools/assets/Painters.h"
#include "tools/assets/ShapePick.h"

namespace assets {
namespace {

TEST(ShapePick, SplitsTheNumberOffTheEndOfAFileName) {
  struct Case {
    const char* name;
    const char* stem;
    int number;
  };
  const Case cases[] = {
      {"7dirtFloor3.png", "7dirtFloor", 3},   {"12DustbinDirt14.png", "12DustbinDirt", 14},
      {"3walldust110.png", "3walldust", 110}, {"15 dust8.png", "15 dust", 8},
      {"26BgItemC20.png", "26BgItemC", 20},   {"WaterImage.png", "WaterImage", 0},
      {"noExtension12", "noExtension", 12},   {"", "", 0},
  };
  for (const Case& c : cases) {
    const NumberedName split = splitTrailingNumber(c.name);
    EXPECT_EQ(split.stem, c.stem) << c.name;
    EXPECT_EQ(split.number, c.number) << c.name;
  }
}

TEST(ShapePick, DealsEveryShapeOnceBeforeRepeatingAndEachFamilyInItsOwnOrder) {
  for (int count : {1, 4, 5, 27}) {
    for (const char* stem : {"1walldust", "8pochadust", "3DustbinDirt"}) {
      std::set<int> dealt;
      for (int number = 1; number <= count; ++number) {
        const int shape = pickShape(stem, number, count);
        ASSERT_GE(shape, 0);
        ASSERT_LT(shape, count);
        dealt.insert(shape);
        EXPECT_EQ(pickShape(stem, number + count, count), shape) << "the deal repeats in cycles";
      }
      EXPECT_EQ(static_cast<int>(dealt.size()), count) << stem;
    }
  }
  // A deal ignoring its seed would give every family's first pieces the same shapes.
  std::set<std::vector<int>> orders;
  for (const char* stem : {"1DustbinDirt", "2DustbinDirt", "3DustbinDirt", "4DustbinDirt"}) {
    std::vector<int> order;
    for (int number = 1; number <= 5; ++number) order.push_back(pickShape(stem, number, 27));
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1u);
  EXPECT_EQ(pickShape("odd", 0, 5), pickShape("odd", 5, 5)) << "a number 0 stays in range";
  EXPECT_EQ(pickShape("odd", -3, 5), pickShape("odd", 2, 5)) << "a negative number stays in range";
}

// Every trash set of the pack, and the loose trash of the drag levels, shows no object twice.
TEST(TrashSets, HoldDistinctObjects) {
  std::map<std::string, std::vector<std::string>> sets;
  for (const Asset& a : catalogue()) {
    if (a.family == Family::Trash || a.family == Family::RoomTrash) {
      sets[splitTrailingNumber(a.name).stem].push_back(a.name);
    }
  }
  ASSERT_GE(sets.size(), 16u);
  for (const auto& [stem, names] : sets) {
    ASSERT_LE(static_cast<int>(names.size()), paint::trashObjectCount()) << stem;
    std::map<int, std::string> shown;
    for (const std::string& name : names) {
      const int object = paint::trashObjectFor(name);
      EXPECT_GE(object, 0) << name;
      EXPECT_LT(object, paint::trashObjectCount()) << name;
      const auto [it, fresh] = shown.emplace(object, name);
      EXPECT_TRUE(fresh) << name << " shows the same object as " << it->second;
    }
  }
}

// A piece of trash is a whole object: turned and drawn at its size, nothing of it is cut off by
// the picture's edge.
TEST(TrashSets, DrawWholeObjectsInsideTheirPictures) {
  int checked = 0;
  for (const Asset& a : catalogue()) {
    if (a.family != Family::Trash && a.family != Family::RoomTrash) continue;
    const Canvas canvas = paintPicture(a);
    cairo_surface_t* image = canvas.surface();
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* pixels = cairo_image_surface_get_data(image);
    auto alpha = [&](int x, int y) {
      std::uint32_t argb;
      std::memcpy(&argb, pixels + y * stride + x * 4, 4);
      return argb >> 24;
    };
    int edgeInk = 0, ink = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (alpha(x, y) == 0) continue;
        ++ink;
        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) ++edgeInk;
      }
    }
    EXPECT_EQ(edgeInk, 0) << a.name << " is cut by its picture's edge";
    EXPECT_GT(ink, w * h / 8) << a.name << " is too small to see and pick up";
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace assets
