/*
 * Holds the process-wide pool and empties it on demand.
 */
#include "engine/core/ReleasePool.h"

namespace engine {

ReleasePool& ReleasePool::instance() {
  static ReleasePool pool;
  return pool;
}

void ReleasePool::drain() {
  std::vector<std::shared_ptr<void>> dying;
  // Swapping first lets destructors call keep() without changing the vector being cleared.
  dying.swap(objects_);
  dying.clear();
}

}  // namespace engine
