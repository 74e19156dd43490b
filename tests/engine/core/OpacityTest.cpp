#include "engine/core/Opacity.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"

using namespace engine;

namespace {

// Adding to or subtracting from an 8-bit opacity saturates: a wrap would turn a shown picture
// transparent (250 + 6) or a faded one opaque (5 - 6); short of the ends it is plain arithmetic.
TEST(Opacity, AddingAndSubtractingSaturateAtTheEnds) {
  struct Case {
    int start;
    int delta;
    int expected;
  };
  const Case cases[] = {
      {250, 3, 253},  {250, 6, 255},   {5, -6, 0},    {5, -5, 0},     {255, 1, 255},   {0, -1, 0},
      {100, 50, 150}, {150, -50, 100}, {254, 1, 255}, {0, 1000, 255}, {255, -1000, 0},
  };
  Node* node = make<Node>();
  for (const Case& c : cases) {
    node->setOpacity(static_cast<std::uint8_t>(c.start));
    EXPECT_EQ(addOpacity(node, c.delta), c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(node->getOpacity(), c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(clampedOpacity(c.start + c.delta), c.expected) << c.start << " + " << c.delta;
  }
  ReleasePool::instance().drain();
}

}  // namespace
