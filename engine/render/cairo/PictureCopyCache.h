#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Pre-drawn copies of scaled or turned pictures, for a canvas that draws much the same scene frame
// after frame. Sampling a picture through a scale costs pixman a few nanoseconds a pixel, through a
// rotation several times more, while an untransformed copy composites at memory speed. So a picture
// that keeps its scale, turn, sub-pixel offset and tint from one frame to the next is drawn from a
// copy, moved by whole pixels if it moved. A transform seen for one frame only (a step of an
// animation) is drawn directly: the copy is made when the same transform comes again in the next
// frame. Copies unused for a while are dropped; within the byte budget, copies in use are never
// pushed out by new ones (which would make and drop copies every frame), so a scene whose copies
// do not all fit draws the rest directly.
class PictureCopyCache {
 public:
  // What makes two draws of a picture look alike, but for a move by whole pixels.
  struct Key {
    std::uint64_t texture = 0, revision = 0;
    float a = 0, b = 0, c = 0, d = 0;  // the picture-to-device transform without its translation
    float subX = 0, subY = 0;          // what is left of the translation within a pixel
    Rect source;
    Color3B tint;
    bool mirrored = false;
    bool nearest = false;
    bool operator==(const Key&) const = default;
  };
  // A copy and where its top-left pixel goes, relative to the whole-pixel part of the translation,
  // and the memory it holds (a copy painted in part holds less than all of its surface).
  static constexpr std::size_t kWholeSurface = SIZE_MAX;
  struct Copy {
    cairo_surface_t* surface = nullptr;
    int offsetX = 0, offsetY = 0;
    std::size_t bytes = kWholeSurface;
  };

  explicit PictureCopyCache(std::size_t byteBudget = 64u << 20) : budget_(byteBudget) {}
  ~PictureCopyCache();
  PictureCopyCache(const PictureCopyCache&) = delete;
  PictureCopyCache& operator=(const PictureCopyCache&) = delete;

  // The copy for `key`, or nullptr when the picture should be drawn directly this time; `make`
  // draws a new copy of `bytes` bytes when one is due and fits.
  const Copy* find(const Key& key, std::size_t bytes, const std::function<Copy()>& make);
  // Starts the next frame: drops copies and sightings that are no longer used.
  void nextFrame();
  // At most about this many bytes of new copies a frame (the first copy of a frame is always
  // made): when a whole screen comes to rest at once its copies are made over a few frames, the
  // pictures still waiting drawn directly meanwhile, so no one frame makes them all.
  void setFrameAllowance(std::size_t bytes) { frameAllowance_ = bytes; }
  std::size_t copies() const { return copies_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Copy copy;
    std::uint64_t lastUsed = 0;
    std::size_t bytes = 0;
  };
  using Entries = std::unordered_map<Key, Entry, KeyHash>;
  void drop(Entries::iterator it);
  // Frees copies unused in this frame and the last, oldest first, until `bytes` more fit.
  bool makeRoom(std::size_t bytes);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::size_t frameAllowance_ = SIZE_MAX;
  std::size_t madeThisFrame_ = 0;
  Entries copies_;
  std::unordered_map<Key, std::uint64_t, KeyHash> seen_;  // key -> frame it was last drawn directly
};

}  // namespace engine
