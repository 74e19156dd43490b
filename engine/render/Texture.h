#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A copy of a picture's pixels kept by a drawing device (a GPU texture), made by a backend. The
// picture owns it, so the copy goes with the picture: with the texture cache's forgetting of it,
// or with the last node that held it.
class DeviceCopy {
 public:
  virtual ~DeviceCopy() = default;
  // Copies the device's pixels into `pixels` (width × height premultiplied ARGB32 values, rows
  // from the top), for a picture the device drew into.
  virtual void readBack(std::uint32_t* pixels) const = 0;
};

// A picture in memory: 32-bit pixels, premultiplied alpha, each pixel one native-endian
// std::uint32_t 0xAARRGGBB (the layout cairo calls ARGB32 and SDL ARGB8888), rows from the top.
// Every decoded picture is kept in this one format, JPEGs included: compositing from it takes the
// fast paths, while a 24-bit source costs several times more per frame.
class Texture {
 public:
  // A picture file's bytes, to be decoded when the pixels are first needed.
  struct Encoded {
    std::vector<std::uint8_t> bytes;
  };

  // Pictures larger than this on a side, or with more pixels than kMaxPixels in all, are refused by
  // the decoders: a valid 16384 x 16384 PNG would take a gigabyte. The largest picture a screen of
  // this game needs is a fraction of kMaxPixels (4096 x 4096, 64 MB decoded).
  static constexpr int kMaxSide = 16384;
  static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

  // A transparent picture.
  Texture(std::string name, int width, int height);
  // Takes premultiplied pixels, width × height of them, rows from the top.
  Texture(std::string name, int width, int height, std::vector<std::uint32_t> pixels);
  // A picture of a known size (read from the file's header) decoded on first use of its pixels:
  // a screen creates many sprites whose pictures only a drawn frame needs, while sizes (hit
  // boxes) are needed at once. A file that fails to decode then is logged as broken and its
  // pixels stay transparent.
  Texture(std::string name, int width, int height, Encoded file);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }

  // Bytes from one row to the next (width × 4: ARGB32 rows need no padding).
  int stride() const { return width_ * 4; }
  const std::uint8_t* data() const;
  std::uint8_t* data();
  std::uint32_t premultipliedAt(int x, int y) const {
    decodeIfPending();
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  // Unpremultiplied colour of a pixel; x from the left, y from the TOP row. Outside: transparent.
  Color4B pixel(int x, int y) const;

  // Identifies the picture for caches of derived images; revision() grows whenever the pixels are
  // changed in place (render textures), so a cache can tell that its copy is stale.
  std::uint64_t id() const { return id_; }
  std::uint64_t revision() const { return revision_; }
  void markModified() { ++revision_; }
  // The pixels as they are now under the same id and revision, without a device copy: drawing it
  // later draws this picture as it is now, whatever becomes of the picture meanwhile (a drawing
  // kept for later holds one). Caches of derived images take the two for the same picture.
  std::shared_ptr<const Texture> snapshot() const;
  // The device's copy of the pictures, if a backend made one.
  DeviceCopy* deviceCopy() const { return device_.get(); }
  void setDeviceCopy(std::unique_ptr<DeviceCopy> copy) const { device_ = std::move(copy); }
  // The device drew into its copy: the pixels here are read back from it when next used (any
  // access to them), so that readers of the pixels never see stale ones.
  void markDrawnOnDevice() {
    ++revision_;
    deviceAhead_ = true;
  }
  bool isDeviceAhead() const { return deviceAhead_; }

  // False while the pixels of a picture made from a file's bytes wait to be decoded.
  bool isDecoded() const { return encoded_.empty(); }
  // Decodes every picture of `textures` that still waits for it, several at once on the machine's
  // cores: the first frame of a screen needs all of its pictures together. What comes out, and
  // what is logged for a broken one (in the list's order), is what first use would give.
  static void decodeTogether(const std::vector<const Texture*>& textures);

 private:
  void decodeIfPending() const {
    if (!encoded_.empty()) decodeNow();
    if (deviceAhead_) readBackNow();
  }
  void decodeNow() const;
  void readBackNow() const;

  struct SnapshotOf {};
  Texture(const Texture& picture, SnapshotOf);

  std::string name_;
  int width_;
  int height_;
  mutable std::vector<std::uint32_t> pixels_;
  mutable std::vector<std::uint8_t> encoded_;  // the file, until decoded
  std::uint64_t id_;
  std::uint64_t revision_ = 0;
  mutable std::unique_ptr<DeviceCopy> device_;
  mutable bool deviceAhead_ = false;
};

// Pixel packing helpers shared by the decoders, the tint cache and the tests.
std::uint32_t premultiply(Color4B c);
Color4B unpremultiply(std::uint32_t argb);

}  // namespace engine
