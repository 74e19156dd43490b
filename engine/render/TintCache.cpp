#include "engine/render/TintCache.h"

#include <iterator>

namespace engine {

std::uint64_t TintCache::keyOf(const Texture& source, Color3B tint, bool mirrored) {
  return (source.id() << 25) | (static_cast<std::uint64_t>(mirrored) << 24) |
         (static_cast<std::uint64_t>(tint.r) << 16) | (static_cast<std::uint64_t>(tint.g) << 8) |
         tint.b;
}

std::size_t TintCache::bytesOf(const Texture& t) {
  return static_cast<std::size_t>(t.stride()) * static_cast<std::size_t>(t.height());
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

void TintCache::drop(std::list<Entry>::iterator entry) {
  bytes_ -= bytesOf(*entry->copy);
  index_.erase(entry->key);
  entries_.erase(entry);
}

const Texture& TintCache::tinted(const Texture& source, Color3B tint, bool mirrored) {
  const std::uint64_t key = keyOf(source, tint, mirrored);
  if (auto found = index_.find(key); found != index_.end()) {
    auto entry = found->second;
    if (entry->revision == source.revision()) {
      entry->lastUsed = frame_;
      entries_.splice(entries_.begin(), entries_, entry);
      return *entry->copy;
    }
    drop(entry);
  }
  std::shared_ptr<Texture> copy = makeTinted(source, tint, mirrored);
  auto asked = asked_.find(key);
  if (asked == asked_.end() || asked->second + 1 < frame_) {
    // First asked for (or not since the frame before last): no sign yet that it is asked again.
    asked_[key] = frame_;
    lastUnkept_ = std::move(copy);
    return *lastUnkept_;
  }
  asked_.erase(asked);
  entries_.push_front({key, source.revision(), std::move(copy), frame_});
  index_[key] = entries_.begin();
  bytes_ += bytesOf(*entries_.front().copy);
  // Keep the newest entry even when it alone exceeds the budget: the caller draws it next.
  while (bytes_ > budget_ && entries_.size() > 1) drop(std::prev(entries_.end()));
  return *entries_.front().copy;
}

void TintCache::nextFrame() {
  ++frame_;
  while (!entries_.empty() && entries_.back().lastUsed + kKeepFrames < frame_)
    drop(std::prev(entries_.end()));
  std::erase_if(asked_, [&](const auto& a) { return a.second + 1 < frame_; });
}

}  // namespace engine
