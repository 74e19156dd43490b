#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Decoded pictures by the bare name the game uses. Names resolve through the platform's search
// paths; a missing picture is logged once by name (by the search paths), a broken one once with the
// decoder's reason, and both give nullptr. Failures are remembered, so a broken picture asked for
// every frame is not decoded every frame; removeAll() forgets them (a new pack may be in place).
class TextureCache {
 public:
  static TextureCache& instance();

  std::shared_ptr<Texture> get(const std::string& file);
  // Forgets every picture (and every failure). Nodes that still hold a picture keep it alive.
  void removeAll();
  // Forgets the pictures that only the cache holds.
  void removeUnused();
  std::size_t size() const { return textures_.size(); }
  bool contains(const std::string& file) const { return textures_.count(file) != 0; }

 private:
  TextureCache() = default;

  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::set<std::string, std::less<>> failed_;
};

}  // namespace engine
