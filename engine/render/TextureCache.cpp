#include "engine/render/TextureCache.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/ImageDecoder.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
  if (auto found = textures_.find(file); found != textures_.end()) return found->second;
  if (failed_.count(file) != 0) return nullptr;
  const auto path = Platform::instance().searchPaths().resolveOrLog(file);
  if (!path) {
    // Not remembered as failed: the picture may appear when the search paths change.
    return nullptr;
  }
  ImageDecoder::Result decoded = ImageDecoder::decodeFile(*path, file);
  if (!decoded) {
    log("broken picture " + decoded.error);
    failed_.insert(file);
    return nullptr;
  }
  textures_.emplace(file, decoded.texture);
  return decoded.texture;
}

void TextureCache::removeAll() {
  textures_.clear();
  failed_.clear();
}

void TextureCache::removeUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
