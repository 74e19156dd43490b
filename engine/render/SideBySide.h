#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

// Runs work(0) ... work(count - 1) on as many threads as the machine has cores (this one among
// them) and returns when all are done. Each call may take any index, so work(i) must touch only
// what belongs to i; it must not throw.
template <class Work>
void sideBySide(std::size_t count, const Work& work) {
  if (count == 0) return;
  std::atomic<std::size_t> next{0};
  const auto run = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helpers;
  for (std::size_t k = 1; k < std::min(cores, count); ++k) helpers.emplace_back(run);
  run();
  for (std::thread& t : helpers) t.join();
}

}  // namespace engine
