#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// What the canvas needs to know of a picture's pixels to draw no more of it than shows: the
// smallest box that holds every pixel that is not fully transparent, and whether every pixel is
// opaque. A layer the size of the window with a few spots of dirt on it then costs the spots, and
// an opaque background can replace what is under it instead of blending over it.
struct PictureFacts {
  // The content box in the picture's pixels, rows from the top; empty (x1 <= x0) when every pixel
  // is fully transparent.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool opaque = false;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  // Reads every pixel of `texture`.
  static PictureFacts of(const Texture& texture);
};

// The facts of the pictures a canvas draws, kept from frame to frame. A picture is looked at when
// it is first drawn if it was never changed in place (a decoded picture); a picture that is drawn
// into (a render texture) only once it has kept its pixels from one frame to the next, so a layer
// that is scrubbed every frame costs no extra pass over its pixels.
class PictureFactsCache {
 public:
  // The facts of `texture`, or nullptr while they are not known (the canvas then draws the whole
  // picture and blends it, as it would without them).
  const PictureFacts* find(const Texture& texture);
  // Looks at these pictures now, side by side on the machine's cores (the pictures a screen's first
  // frame draws), where find() would look at them one after another.
  void learn(const std::vector<const Texture*>& textures);
  // Starts the next frame: forgets pictures not drawn for a while.
  void nextFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint64_t revision = 0;
    std::uint64_t seen = 0;  // frame in which this revision was first drawn
    std::uint64_t lastUsed = 0;
    bool known = false;
    PictureFacts facts;
  };
  std::unordered_map<std::uint64_t, Entry> entries_;  // by texture id
  std::uint64_t frame_ = 1;
};

}  // namespace engine
