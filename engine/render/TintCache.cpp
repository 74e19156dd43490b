#include "engine/render/TintCache.h"

namespace engine {

std::uint64_t TintCache::keyOf(const Texture& source, Color3B tint, bool mirrored) {
  return (source.id() << 25) | (static_cast<std::uint64_t>(mirrored) << 24) |
         (static_cast<std::uint64_t>(tint.r) << 16) | (static_cast<std::uint64_t>(tint.g) << 8) |
         tint.b;
}

std::shared_ptr<Texture> TintCache::makeTinted(const Texture& source, Color3B tint, bool mirrored) {
  const int w = source.width();
  const int h = source.height();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // Premultiplied channels stay premultiplied when multiplied by a factor in [0,1].
  const auto scale = [](std::uint32_t channel, std::uint8_t factor) -> std::uint32_t {
    return (channel * factor + 127u) / 255u;
  };
  std::size_t i = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x, ++i) {
      const std::uint32_t p = source.premultipliedAt(mirrored ? w - 1 - x : x, y);
      pixels[i] = (p & 0xFF000000u) | (scale((p >> 16) & 0xFFu, tint.r) << 16) |
                  (scale((p >> 8) & 0xFFu, tint.g) << 8) | scale(p & 0xFFu, tint.b);
    }
  }
  return std::make_shared<Texture>(source.name(), w, h, std::move(pixels));
}

const Texture& TintCache::tinted(const Texture& source, Color3B tint, bool mirrored) {
  const std::uint64_t key = keyOf(source, tint, mirrored);
  if (auto found = index_.find(key); found != index_.end()) {
    auto entry = found->second;
    if (entry->revision == source.revision()) {
      entries_.splice(entries_.begin(), entries_, entry);
      return *entry->copy;
    }
    bytes_ -= static_cast<std::size_t>(entry->copy->stride()) *
              static_cast<std::size_t>(entry->copy->height());
    entries_.erase(entry);
    index_.erase(found);
  }
  entries_.push_front({key, source.revision(), makeTinted(source, tint, mirrored)});
  index_[key] = entries_.begin();
  bytes_ += static_cast<std::size_t>(source.stride()) * static_cast<std::size_t>(source.height());
  // Keep the newest entry even when it alone exceeds the budget: the caller draws it next.
  while (bytes_ > budget_ && entries_.size() > 1) {
    const Entry& last = entries_.back();
    bytes_ -= static_cast<std::size_t>(last.copy->stride()) *
              static_cast<std::size_t>(last.copy->height());
    index_.erase(last.key);
    entries_.pop_back();
  }
  return *entries_.front().copy;
}

}  // namespace engine
