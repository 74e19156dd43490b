#include "engine/render/TintCache.h"

#include <algorithm>
#include <array>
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
  const auto rowLength = static_cast<std::size_t>(w);
  std::vector<std::uint32_t> pixels(rowLength * static_cast<std::size_t>(h));
  // The pictures' own pixel words, read row by row (a call per pixel made a window-sized
  // background's mirrored copy cost about 5 ms, a frame's worth, whenever it was made again).
  const auto* from = reinterpret_cast<const std::uint32_t*>(source.data());
  if (tint == Color3B::white()) {
    // Mirrored alone: each row reversed.
    for (std::size_t y = 0, i = 0; y < static_cast<std::size_t>(h); ++y, i += rowLength)
      std::reverse_copy(from + i, from + i + rowLength, pixels.data() + i);
    return std::make_shared<Texture>(source.name(), w, h, std::move(pixels));
  }
  // Premultiplied channels stay premultiplied when multiplied by a factor in [0,1]: each channel
  // becomes (channel · factor + 127) / 255, looked up in a table per channel.
  std::array<std::uint32_t, 256> red{}, green{}, blue{};
  for (std::uint32_t c = 0; c < 256; ++c) {
    red[c] = ((c * tint.r + 127u) / 255u) << 16;
    green[c] = ((c * tint.g + 127u) / 255u) << 8;
    blue[c] = (c * tint.b + 127u) / 255u;
  }
  for (std::size_t y = 0, i = 0; y < static_cast<std::size_t>(h); ++y, i += rowLength) {
    const std::uint32_t* row = from + i;
    std::uint32_t* out = pixels.data() + i;
    for (std::size_t x = 0; x < rowLength; ++x) {
      const std::uint32_t p = row[mirrored ? rowLength - 1 - x : x];
      out[x] =
          (p & 0xFF000000u) | red[(p >> 16) & 0xFFu] | green[(p >> 8) & 0xFFu] | blue[p & 0xFFu];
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
  // The copy made for the last ask that kept nothing serves again when the same is asked for next
  // (two draws of one mirrored background in a frame made it twice).
  std::shared_ptr<Texture> copy =
      lastUnkept_ && lastUnkeptKey_ == key && lastUnkeptRevision_ == source.revision()
          ? std::move(lastUnkept_)
          : makeTinted(source, tint, mirrored);
  lastUnkept_.reset();
  auto asked = asked_.find(key);
  if (asked == asked_.end() || asked->second + 1 < frame_) {
    // First asked for (or not since the frame before last): no sign yet that it is asked again.
    asked_[key] = frame_;
    lastUnkept_ = std::move(copy);
    lastUnkeptKey_ = key;
    lastUnkeptRevision_ = source.revision();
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

void TintCache::keepUsing(const Texture& source, Color3B tint, bool mirrored) {
  const auto found = index_.find(keyOf(source, tint, mirrored));
  if (found == index_.end() || found->second->revision != source.revision()) return;
  found->second->lastUsed = frame_;
  entries_.splice(entries_.begin(), entries_, found->second);
}

void TintCache::nextFrame() {
  ++frame_;
  while (!entries_.empty() && entries_.back().lastUsed + kKeepFrames < frame_)
    drop(std::prev(entries_.end()));
  std::erase_if(asked_, [&](const auto& a) { return a.second + 1 < frame_; });
}

}  // namespace engine
