/*
 * Checks that a seeded source repeats its sequence, that reseeding starts it over, and that its
 * numbers are those of the standard 32-bit Mersenne Twister.
 */
#include "engine/platform/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<std::uint32_t> draw(RandomSource& source, int count) {
  std::vector<std::uint32_t> values;
  for (int n = 0; n < count; ++n) values.push_back(source.next());
  return values;
}

TEST(RandomSourceTest, TheSameSeedGivesTheSameSequence) {
  RandomSource first(42);
  RandomSource second;
  second.seed(42);
  EXPECT_EQ(draw(first, 100), draw(second, 100));
  first.seed(42);
  second.seed(43);
  EXPECT_NE(draw(first, 10), draw(second, 10));
}

TEST(RandomSourceTest, ReseedingRestartsTheSequence) {
  RandomSource source(7);
  const auto start = draw(source, 20);
  // Moves the source past the compared stretch, so only a true restart can match.
  draw(source, 5);
  source.seed(7);
  EXPECT_EQ(draw(source, 20), start);
}

// The standard fixes mt19937's output; these pin it so a seeded run repeats on every machine.
TEST(RandomSourceTest, FollowsTheStandardMersenneTwister) {
  RandomSource source(5489);
  EXPECT_EQ(source.next(), 3499211612u);
  // One number is drawn above and 9998 here, so the next is the 10000th.
  for (int n = 2; n < 10000; ++n) source.next();
  EXPECT_EQ(source.next(), 4123659995u);
}

}  // namespace
}  // namespace engine
