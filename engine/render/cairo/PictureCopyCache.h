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
// after frame. Sampling a picture through a scale is dear for pixman, through a rotation dearer
// still, while an untransformed copy composites at memory speed. So a picture that keeps its
// scale, turn, sub-pixel offset and tint from one frame to the next is drawn from a copy, moved
// by whole pixels if it moved. A transform seen for one frame only (a step of an
// animation) is drawn directly: the copy is made when the same transform comes again in the next
// frame. Copies unused for a while are dropped; within the byte budget, copies in use are never
// pushed out by new ones (which would make and drop copies every frame), so a scene whose copies
// do not all fit draws the rest directly.
//
// A picture on the move (a gliding map, a dragged puzzle piece, a tool under the finger) comes at
// a new sub-pixel offset every frame, so no copy of it would ever match and every frame would
// sample it anew. While it moves it is drawn instead from a copy made at another sub-pixel
// offset, put down at the nearest whole pixel, so at most half a pixel from where it belongs (the
// eye does not see that on a thing in motion): the copy it had while still (a glide starts from
// rest), or else a moving copy, one per picture, scale, turn and tint, made at the offset it had
// when first seen moving. A picture is moving when its transform is new in this frame while the
// same picture with the same scale, turn and tint was drawn in the last frame; once it has the
// same transform in two frames running it is at rest and is drawn as it always was, from its own
// copy or directly. Which still pictures get copies, and when, does not depend on what moves:
// drawing a still copy for a moving picture does not count as using it, moving copies never push
// out still ones (those push out moving ones when they need the room), and the two have separate
// allowances of new copies a frame. So a frame at rest has the very pixels it would have had
// without any of this.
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
    // The sub-pixel offset (Key::subX, subY) it was made at, for drawing it for a moving picture.
    float madeAtX = 0, madeAtY = 0;
  };

  explicit PictureCopyCache(std::size_t byteBudget = 64u << 20) : budget_(byteBudget) {}
  ~PictureCopyCache();
  PictureCopyCache(const PictureCopyCache&) = delete;
  PictureCopyCache& operator=(const PictureCopyCache&) = delete;

  // The copy for `key`, or nullptr when the picture should be drawn directly this time; `make`
  // draws a new copy of `bytes` bytes when one is due and fits.
  const Copy* find(const Key& key, std::size_t bytes, const std::function<Copy()>& make);
  // Whether the picture of `key` is moving (see above): ask before find(), which counts this
  // draw as a sighting.
  bool moving(const Key& key) const;
  // A copy for the picture of `key` made at another sub-pixel offset (its moving copy, or a still
  // copy of it), or nullptr when the picture should be drawn directly this time; `make` draws a
  // new moving copy of `bytes` bytes when there is neither and it fits. For a
  // picture that moving() says moves, after find() gave nothing.
  const Copy* findMoving(const Key& key, std::size_t bytes, const std::function<Copy()>& make);
  std::size_t movingCopies() const { return moving_.size(); }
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
  // When a picture with a key's scale, turn and tint was last drawn, and the frame before that.
  struct Shape {
    std::uint64_t last = 0, before = 0;
  };
  static Key shapeOf(const Key& key);
  void drop(Entries& entries, Entries::iterator it);
  // Makes room for `bytes` more of still copies: frees moving copies first, then still copies
  // unused in this frame and the last, oldest first.
  bool makeRoom(std::size_t bytes);
  // Makes room for `bytes` more of moving copies, freeing only moving copies unused in this frame
  // and the last, oldest first.
  bool makeRoomForMoving(std::size_t bytes);
  // Adds a copy just made to `entries`.
  const Copy* keep(Entries& entries, const Key& key, const Copy& copy, std::size_t& madeThisFrame);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::size_t frameAllowance_ = SIZE_MAX;
  std::size_t madeThisFrame_ = 0;
  std::size_t movingMadeThisFrame_ = 0;
  Entries copies_;
  Entries moving_;                                        // by shapeOf(key)
  std::unordered_map<Key, std::uint64_t, KeyHash> seen_;  // key -> frame it was last drawn directly
  std::unordered_map<Key, Shape, KeyHash> shapes_;        // by shapeOf(key)
  std::unordered_map<Key, Key, KeyHash> stillCopyOf_;     // shapeOf(key) -> a key in copies_
};

}  // namespace engine
