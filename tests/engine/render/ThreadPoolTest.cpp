/*
 * Counts, in atomic counters, the calls a thread pool makes for each job, and expects run() to
 * return with its work finished, even when two threads give jobs at once.
 */
#include "engine/render/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(ThreadPoolTest, EveryIndexRunsOnceAndAllAreDoneOnReturn) {
  struct Case {
    std::size_t threads, count;
  };
  // No helpers at all; fewer threads than pieces; more threads than pieces; nothing to do.
  const Case cases[] = {{1, 5}, {3, 40}, {6, 2}, {4, 1}, {4, 0}};
  for (const Case& c : cases) {
    ThreadPool pool(c.threads);
    EXPECT_EQ(pool.threads(), c.threads);
    for (int job = 0; job < 20; ++job) {  // jobs one after another reuse the same threads
      std::vector<std::atomic<int>> runs(c.count);
      // The counters are read straight after run(), with no other wait, so returning before the
      // last piece was done could show as a 0.
      pool.run(c.count, [&](std::size_t i) { runs[i].fetch_add(1); });
      for (std::size_t i = 0; i < c.count; ++i)
        ASSERT_EQ(runs[i].load(), 1) << c.threads << " threads, index " << i << ", job " << job;
    }
  }
}

TEST(ThreadPoolTest, JobsGivenFromTwoThreadsAtOnceBothRunWhole) {
  ThreadPool pool(3);
  std::atomic<int> a{0}, b{0};
  std::thread other([&] {
    for (int k = 0; k < 50; ++k) pool.run(7, [&](std::size_t) { a.fetch_add(1); });
  });
  for (int k = 0; k < 50; ++k) pool.run(5, [&](std::size_t) { b.fetch_add(1); });
  other.join();
  // 50 jobs of 7 pieces and 50 of 5. The join comes first, so that the other thread has finished
  // adding to a.
  EXPECT_EQ(a.load(), 350);
  EXPECT_EQ(b.load(), 250);
}

TEST(ThreadPoolTest, TheSharedPoolUsesNoMoreThreadsThanTheProcessHasCores) {
  const std::size_t threads = ThreadPool::shared().threads();
  EXPECT_GE(threads, 1u);
  EXPECT_LE(threads, ThreadPool::usableCores());
  EXPECT_LE(threads, ThreadPool::kMostThreads);
}

}  // namespace
}  // namespace engine
