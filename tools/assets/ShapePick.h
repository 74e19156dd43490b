#pragma once

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/Random.h"

namespace assets {

// A numbered file name split into the family's stem and its number: "7dirtFloor3.png" gives
// ("7dirtFloor", 3), "12DustbinDirt14.png" ("12DustbinDirt", 14); a name without one gives 0.
struct NumberedName {
  std::string stem;
  int number = 0;
};

inline NumberedName splitTrailingNumber(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  std::string_view base = name.substr(0, dot);
  std::size_t digits = base.size();
  while (digits > 0 && base[digits - 1] >= '0' && base[digits - 1] <= '9') --digits;
  NumberedName out{std::string(base.substr(0, digits)), 0};
  for (std::size_t i = digits; i < base.size() && out.number < 100000000; ++i) {
    out.number = out.number * 10 + (base[i] - '0');
  }
  return out;
}

// Which of `count` shapes the picture `number` of a family gets. The shapes are dealt in an
// order shuffled by a source seeded with the family's stem, so neighbouring numbers never share
// a shape until all have been used, every family starts somewhere else, and each build deals the
// same cards.
inline int pickShape(std::string_view stem, int number, int count) {
  if (count <= 1) return 0;
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  Random rng(stem);
  for (int i = count - 1; i > 0; --i)
    std::swap(order[static_cast<std::size_t>(i)],
              order[static_cast<std::size_t>(rng.below(i + 1))]);
  const int slot = ((number - 1) % count + count) % count;
  return order[static_cast<std::size_t>(slot)];
}

}  // namespace assets
