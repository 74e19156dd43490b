/*
 * Takes a snapshot of what the engine and the process hold at one moment, and puts it on one line
 * of text. now() asks the engine's singletons for their totals and walks the running scene for the
 * rest.
 */
#include "tests/soak/EngineCounts.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"

namespace soak {
namespace {

// Counts the node itself before its children and only ever adds, so the counts must start at zero.
void countTree(const engine::Node& node, EngineCounts& counts) {
  ++counts.treeNodes;
  counts.actions += node.getNumberOfRunningActions();
  counts.timers += node.getNumberOfScheduledTimers();
  for (const engine::Node* child : node.getChildren()) countTree(*child, counts);
}

std::size_t residentMemory() {
  // Linux gives these sizes in pages, the total first and the resident part second: 1000 resident
  // pages of 4096 bytes make 4096000. If the file cannot be read, the result is 0.
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

EngineCounts EngineCounts::now() {
  EngineCounts counts;
  engine::Director& director = engine::Director::instance();
  counts.liveNodes = engine::Node::liveCount();
  // Without a running scene the tree, action and timer counts stay 0, while liveNodes still counts
  // nodes outside any tree.
  if (const engine::Scene* scene = director.getRunningScene()) countTree(*scene, counts);
  counts.touchListeners = director.eventDispatcher().touchListenerCount();
  counts.keyListeners = director.eventDispatcher().keyListenerCount();
  counts.releasePool = engine::ReleasePool::instance().size();
  counts.pictures = engine::TextureCache::instance().size();
  counts.pictureBytes = engine::TextureCache::instance().bytes();
  counts.residentBytes = residentMemory();
  return counts;
}

std::string EngineCounts::text() const {
  char out[256];
  // Bytes are divided by 1024 * 1024, so 52428800 prints as 50.0 MB.
  std::snprintf(out, sizeof out,
                "nodes %zu (tree %zu) actions %zu timers %zu listeners %zu+%zu pool %zu pictures "
                "%zu (%.1f MB) resident %.1f MB",
                liveNodes, treeNodes, actions, timers, touchListeners, keyListeners, releasePool,
                pictures, static_cast<double>(pictureBytes) / 1048576.0,
                static_cast<double>(residentBytes) / 1048576.0);
  return out;
}

}  // namespace soak
