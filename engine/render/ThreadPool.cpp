/*
 * Spreads one job's indices over helper threads and the caller. run() publishes the job under
 * mutex_ and wakes the helpers; they and the caller draw indices from next_ until it reaches the
 * count, and run() returns once busy_ is back to zero.
 */
#include "engine/render/ThreadPool.h"

#include <algorithm>

// The web build has no threads unless it is built with them.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TIDYBURG_NO_THREADS 1
#endif
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define TIDYBURG_AFFINITY 1
#include <sched.h>
#endif

namespace engine {

std::size_t ThreadPool::usableCores() {
  // hardware_concurrency() may return 0 when the count is unknown.
  std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
#if defined(TIDYBURG_AFFINITY)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0)
    cores = std::min(cores, static_cast<std::size_t>(std::max(1, CPU_COUNT(&set))));
#endif
  return cores;
}

ThreadPool& ThreadPool::shared() {
#if defined(TIDYBURG_NO_THREADS)
  static ThreadPool pool(1);
#else
  static ThreadPool pool(std::min(usableCores(), kMostThreads));
#endif
  return pool;
}

ThreadPool::ThreadPool(std::size_t threads) {
#if !defined(TIDYBURG_NO_THREADS)
  // Counts from 1 because the caller works too: 4 threads start 3 helpers, 0 or 1 start none.
  for (std::size_t k = 1; k < threads; ++k) helpers_.emplace_back([this] { serve(); });
#else
  (void)threads;
#endif
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, or a helper between its check and its sleep could miss the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void ThreadPool::take(const std::function<void(std::size_t)>& work, std::size_t count) {
  for (;;) {
    std::size_t i;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ >= count) return;
      i = next_++;
    }
    work(i);
  }
}

void ThreadPool::serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  std::uint64_t seen = 0;
  for (;;) {
    // job_ stays set until run() ends, so the generation keeps a helper from joining a job it has
    // finished.
    wake_.wait(lock, [&] { return stopping_ || (job_ != nullptr && generation_ != seen); });
    if (stopping_) return;
    seen = generation_;
    const std::function<void(std::size_t)>& work = *job_;
    const std::size_t count = count_;
    // Raised under the lock that read job_, so run() cannot return while this helper still uses
    // work.
    ++busy_;
    lock.unlock();
    take(work, count);
    lock.lock();
    if (--busy_ == 0) done_.notify_all();
  }
}

void ThreadPool::run(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (helpers_.empty() || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  // Held for the whole job, so work must not call run() on this pool with several pieces.
  std::lock_guard<std::mutex> turn(turn_);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &work;
    count_ = count;
    next_ = 0;
    ++generation_;
  }
  wake_.notify_all();
  take(work, count);
  std::unique_lock<std::mutex> lock(mutex_);
  // A helper that wakes after this sees no job and waits for the next.
  done_.wait(lock, [&] { return busy_ == 0; });
  job_ = nullptr;
}

}  // namespace engine
