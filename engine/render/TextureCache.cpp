#include "engine/render/TextureCache.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PictureHeader.h"

namespace engine {
namespace {

// The whole file, or nothing when it cannot be read to its end within the decoder's limit (the
// decoder then reads it again and says why).
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (bytes.size() > ImageDecoder::kMaxFileBytes) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

// A file that looks whole becomes a picture of its header's size, decoded when its pixels are
// first used; any other is decoded at once, so a broken one is refused with the decoder's reason.
ImageDecoder::Result load(const std::filesystem::path& path, const std::string& name) {
  if (std::optional<std::vector<std::uint8_t>> bytes = readFile(path)) {
    if (const std::optional<PictureHeader> header = readWholePictureHeader(*bytes))
      return {std::make_shared<Texture>(name, header->width, header->height,
                                        Texture::Encoded{std::move(*bytes)}),
              {}};
    return ImageDecoder::decode(*bytes, name);
  }
  return ImageDecoder::decodeFile(path, name);
}

}  // namespace

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

std::size_t TextureCache::bytesOf(const Texture& t) {
  return static_cast<std::size_t>(t.stride()) * static_cast<std::size_t>(t.height());
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
  if (auto found = textures_.find(file); found != textures_.end()) {
    found->second.lastAsked = ++asked_;
    return found->second.texture;
  }
  if (failed_.count(file) != 0) return nullptr;
  const auto path = Platform::instance().searchPaths().resolveOrLog(file);
  if (!path) {
    // Not remembered as failed: the picture may appear when the search paths change.
    return nullptr;
  }
  ImageDecoder::Result decoded = load(*path, file);
  if (!decoded) {
    log("broken picture " + decoded.error);
    failed_.insert(file);
    return nullptr;
  }
  textures_.emplace(file, Entry{decoded.texture, ++asked_});
  bytes_ += bytesOf(*decoded.texture);
  keepWithinBudget();
  return decoded.texture;
}

void TextureCache::setBudget(std::size_t bytes) {
  budget_ = bytes;
  keepWithinBudget();
}

void TextureCache::keepWithinBudget() {
  if (bytes_ <= budget_) return;
  // The unused pictures, least recently asked for first.
  std::vector<std::pair<std::uint64_t, std::string_view>> unused;
  for (const auto& [name, entry] : textures_)
    if (entry.texture.use_count() == 1) unused.emplace_back(entry.lastAsked, name);
  std::sort(unused.begin(), unused.end());
  std::vector<std::string> forget;
  std::size_t bytes = bytes_;
  for (const auto& [asked, name] : unused) {
    if (bytes <= budget_) break;
    bytes -= bytesOf(*textures_.find(name)->second.texture);
    forget.emplace_back(name);
  }
  for (const std::string& name : forget) textures_.erase(name);
  bytes_ = bytes;
}

void TextureCache::removeAll() {
  textures_.clear();
  failed_.clear();
  bytes_ = 0;
}

void TextureCache::removeUnused() {
  std::erase_if(textures_, [this](const auto& entry) {
    if (entry.second.texture.use_count() != 1) return false;
    bytes_ -= bytesOf(*entry.second.texture);
    return true;
  });
}

}  // namespace engine
