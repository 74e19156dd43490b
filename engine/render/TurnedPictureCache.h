#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Pre-drawn copies of turned (rotated) pictures, for a canvas that draws much the same scene
// frame after frame. pixman has no fast path for sampling through a rotation (several nanoseconds
// a pixel), while an untransformed copy composites at memory speed; so a picture that keeps its
// turn, scale, sub-pixel offset and tint from one frame to the next is drawn from a copy, moved by
// whole pixels if it moved. A transform seen for one frame only (a step of an animation) is drawn
// directly: the copy is made when the same transform comes again in the next frame. Copies unused
// for a while are dropped, and the cache stays within a byte budget.
class TurnedPictureCache {
 public:
  // What makes two draws of a turned picture look alike, but for a move by whole pixels.
  struct Key {
    std::uint64_t texture = 0, revision = 0;
    float a = 0, b = 0, c = 0, d = 0;  // the picture-to-device transform without its translation
    int subX = 0, subY = 0;            // translation modulo a pixel, in steps of kSubPixelSteps
    Rect source;
    Color3B tint;
    bool nearest = false;
    bool operator==(const Key&) const = default;
  };
  // A copy and where its top-left pixel goes, relative to the whole-pixel part of the translation.
  struct Copy {
    cairo_surface_t* surface = nullptr;
    int offsetX = 0, offsetY = 0;
  };
  static constexpr int kSubPixelSteps = 8;

  explicit TurnedPictureCache(std::size_t byteBudget = 32u << 20) : budget_(byteBudget) {}
  ~TurnedPictureCache();
  TurnedPictureCache(const TurnedPictureCache&) = delete;
  TurnedPictureCache& operator=(const TurnedPictureCache&) = delete;

  // The copy for `key`, or nullptr when the picture should be drawn directly this time; `make`
  // draws a new copy when one is due.
  const Copy* find(const Key& key, const std::function<Copy()>& make);
  // Starts the next frame: drops copies and sightings that are no longer used.
  void nextFrame();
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
  void drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::unordered_map<Key, Entry, KeyHash> copies_;
  std::unordered_map<Key, std::uint64_t, KeyHash> seen_;  // key -> frame it was last drawn directly
};

}  // namespace engine
