#pragma once

#include <cstddef>
#include <string>

namespace soak {

// What a long run must not pile up: nodes (alive at all, and in the running scene's tree), the
// actions and timers running on the tree's nodes, touch and key listeners, nodes waiting in the
// release pool, the pictures the texture cache holds, and the process's resident memory.
struct EngineCounts {
  std::size_t liveNodes = 0;
  std::size_t treeNodes = 0;
  std::size_t actions = 0;
  std::size_t timers = 0;
  std::size_t touchListeners = 0;
  std::size_t keyListeners = 0;
  std::size_t releasePool = 0;
  std::size_t pictures = 0;
  std::size_t pictureBytes = 0;
  std::size_t residentBytes = 0;

  static EngineCounts now();
  // "nodes 812 (tree 640) actions 31 timers 12 listeners 3+1 pool 0 pictures 45 (38.2 MB)
  //  resident 201.4 MB"
  std::string text() const;
};

}  // namespace soak
