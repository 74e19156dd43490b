/*
 * Keeps one entry per name in a flat list, searched linearly.
 */
#include "engine/core/WatchedValues.h"

#include <algorithm>

namespace engine {

WatchedValues& WatchedValues::instance() {
  static WatchedValues values;
  return values;
}

void WatchedValues::watch(std::string name, Pointer value) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.name == name; });
  if (it != entries_.end()) {
    // Watching a known name again repoints its entry in place, so the list keeps its order.
    it->value = value;
    return;
  }
  entries_.push_back({std::move(name), value});
}

}  // namespace engine
