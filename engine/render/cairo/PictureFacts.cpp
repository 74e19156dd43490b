#include "engine/render/cairo/PictureFacts.h"

#include <algorithm>
#include <cstring>

#include "engine/render/SideBySide.h"

namespace engine {

namespace {

// Facts of pictures not drawn for this many frames are forgotten.
constexpr std::uint64_t kFactsKeepFrames = 120;

}  // namespace

PictureFacts PictureFacts::of(const Texture& texture) {
  const int w = texture.width(), h = texture.height();
  PictureFacts f;
  f.x0 = w;
  f.y0 = h;
  bool opaque = w > 0 && h > 0;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        texture.data() + static_cast<std::ptrdiff_t>(y) * texture.stride());
    // One pass a row that the compiler turns into wide loads: any alpha at all, and all of it full.
    std::uint32_t any = 0, all = 0xFFFFFFFFu;
    for (int x = 0; x < w; ++x) {
      any |= row[x];
      all &= row[x];
    }
    if ((all >> 24) != 0xFFu) opaque = false;
    if ((any >> 24) == 0) continue;
    f.y0 = std::min(f.y0, y);
    f.y1 = y + 1;
    int left = 0;
    while ((row[left] >> 24) == 0) ++left;
    int right = w;
    while ((row[right - 1] >> 24) == 0) --right;
    f.x0 = std::min(f.x0, left);
    f.x1 = std::max(f.x1, right);
  }
  if (f.y1 == 0) f = PictureFacts{};
  f.opaque = opaque;
  return f;
}

const PictureFacts* PictureFactsCache::find(const Texture& texture) {
  Entry& e = entries_[texture.id()];
  e.lastUsed = frame_;
  if (e.seen == 0 || e.revision != texture.revision()) {
    e.revision = texture.revision();
    e.seen = frame_;
    e.known = false;
  }
  // A picture never changed in place is looked at once; one that is drawn into waits until its
  // pixels have lasted a frame.
  if (!e.known && (texture.revision() == 0 || e.seen < frame_)) {
    e.facts = PictureFacts::of(texture);
    e.known = true;
  }
  return e.known ? &e.facts : nullptr;
}

void PictureFactsCache::learn(const std::vector<const Texture*>& textures) {
  std::vector<std::pair<const Texture*, Entry*>> unknown;
  for (const Texture* t : textures) {
    // Those find() would look at in this frame: never changed in place, and not yet known.
    if (t == nullptr || t->revision() != 0) continue;
    Entry& e = entries_[t->id()];
    if (e.known) continue;
    if (std::any_of(unknown.begin(), unknown.end(), [&](const auto& u) { return u.second == &e; }))
      continue;
    unknown.emplace_back(t, &e);
  }
  std::vector<PictureFacts> facts(unknown.size());
  sideBySide(unknown.size(),
             [&](std::size_t i) { facts[i] = PictureFacts::of(*unknown[i].first); });
  for (std::size_t i = 0; i < unknown.size(); ++i) {
    Entry& e = *unknown[i].second;
    e.revision = 0;
    e.seen = frame_;
    e.lastUsed = frame_;
    e.facts = facts[i];
    e.known = true;
  }
}

void PictureFactsCache::nextFrame() {
  ++frame_;
  std::erase_if(entries_,
                [&](const auto& e) { return e.second.lastUsed + kFactsKeepFrames < frame_; });
}

}  // namespace engine
