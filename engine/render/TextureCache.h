#pragma once

#include <cstddef>
#include <cstdint>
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
//
// Pictures that no node holds any more are kept for the next screen that shows them, up to a
// budget of decoded bytes for all pictures together: past it, the unused ones asked for least
// recently are forgotten first, so a long session does not hold every picture it ever showed.
// Pictures in use are never forgotten, whatever the budget.
class TextureCache {
 public:
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{64} << 20;

  static TextureCache& instance();

  std::shared_ptr<Texture> get(const std::string& file);
  void setBudget(std::size_t bytes);
  // Decoded bytes of the pictures held now.
  std::size_t bytes() const { return bytes_; }
  // Forgets every picture (and every failure). Nodes that still hold a picture keep it alive.
  void removeAll();
  // Forgets the pictures that only the cache holds.
  void removeUnused();
  std::size_t size() const { return textures_.size(); }
  bool contains(const std::string& file) const { return textures_.count(file) != 0; }

 private:
  TextureCache() = default;

  struct Entry {
    std::shared_ptr<Texture> texture;
    std::uint64_t lastAsked = 0;
  };
  void keepWithinBudget();
  static std::size_t bytesOf(const Texture& t);

  std::map<std::string, Entry, std::less<>> textures_;
  std::set<std::string, std::less<>> failed_;
  std::size_t budget_ = kDefaultBudgetBytes;
  std::size_t bytes_ = 0;
  std::uint64_t asked_ = 0;
};

}  // namespace engine
