#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps newly made and recently removed nodes alive until the end of the current frame, so that
// a call-back may remove its own node, and a node nobody adopted is freed.
class ReleasePool {
 public:
  static ReleasePool& instance();
  void keep(std::shared_ptr<void> object) { objects_.push_back(std::move(object)); }
  // Frees what nobody else holds. Destructors may keep more objects; they wait for the next drain.
  void drain();
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<std::shared_ptr<void>> objects_;
};

// The node factory: the only place nodes are allocated.
template <class T, class... Args>
T* make(Args&&... args) {
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = object.get();
  ReleasePool::instance().keep(std::move(object));
  return raw;
}

}  // namespace engine
