/*
 * Keeps each file's bytes beside their parse result, failures included; a file that cannot be read
 * loses its entry.
 */
#include "engine/render/ParticleConfigCache.h"

#include <optional>
#include <utility>

namespace engine {

ParticleConfigCache& ParticleConfigCache::instance() {
  static ParticleConfigCache cache;
  return cache;
}

ParticleConfigResult ParticleConfigCache::load(const std::filesystem::path& file) {
  std::string error;
  std::optional<std::vector<std::uint8_t>> bytes = readParticleFile(file, error);
  if (!bytes) {
    entries_.erase(file.string());
    return {std::nullopt, error};
  }
  auto [at, added] = entries_.try_emplace(file.string());
  Entry& entry = at->second;
  // A new entry has empty bytes, equal to an empty file's; without `added` that file would return
  // no error text.
  if (added || entry.bytes != *bytes) {
    entry.parsed = parseParticleConfig(*bytes);
    entry.bytes = std::move(*bytes);
  }
  return entry.parsed;
}

}  // namespace engine
