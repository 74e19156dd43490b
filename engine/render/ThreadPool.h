#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads kept for the whole process, for work that splits into pieces that touch nothing of one
// another (the bands of a frame). Starting threads for every frame would cost more than a band
// of a small frame takes, so they are started once and wait between jobs. The calling thread
// works on the job too, so a pool of one thread starts none and runs everything in the caller.
class ThreadPool {
 public:
  // The most threads the shared pool uses, whatever the machine has: past this the bands of a
  // 1920 x 1080 frame are so thin that waking the threads costs more than the bands save.
  static constexpr std::size_t kMostThreads = 8;

  // The process's pool: as many threads as the cores this process may run on (its affinity, which
  // `taskset` narrows), at most kMostThreads; one where threads cannot be had (a build without
  // thread support).
  static ThreadPool& shared();
  // The cores the process may run on now.
  static std::size_t usableCores();

  // A pool of `threads` threads working at once, the caller's counted among them.
  explicit ThreadPool(std::size_t threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  std::size_t threads() const { return helpers_.size() + 1; }

  // Runs work(0) ... work(count - 1), each once, on the pool's threads and this one, and returns
  // when all are done. Any thread may take any index, so work(i) must touch only what belongs to
  // i, and must not throw. Jobs given from several threads at once run one after another.
  void run(std::size_t count, const std::function<void(std::size_t)>& work);

 private:
  void serve();
  // Takes indices of the current job until none is left.
  void take(const std::function<void(std::size_t)>& work, std::size_t count);

  std::vector<std::thread> helpers_;
  std::mutex turn_;  // one job at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;  // the next index to take, under mutex_
  std::size_t busy_ = 0;  // helpers inside the current job
  std::uint64_t generation_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
