#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/ParticleConfig.h"

namespace engine {

// Particle descriptions as last read from their files. A burst fired on every tap or tool stroke
// asks for the same few files again and again: each is read again (a few kilobytes, so a file
// that changed on disk is seen at once), but its property list is parsed again only when the
// bytes differ from those parsed last time for that file.
class ParticleConfigCache {
 public:
  static ParticleConfigCache& instance();

  // As loadParticleConfig(file).
  ParticleConfigResult load(const std::filesystem::path& file);
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::vector<std::uint8_t> bytes;
    ParticleConfigResult parsed;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
