/*
 * Holds a picture's pixels and brings them up to date only when they are read. An accessor first
 * decodes file bytes still waiting in encoded_, then reads back what the device drew, so pixels_
 * may be empty or stale until then. Both steps change mutable fields from const methods without a
 * lock, so two threads must not make the first read of one picture together. decodeTogether() does
 * the decoding of many pictures ahead of that read.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SideBySide.h"

namespace engine {
namespace {

// Atomic because decodeTogether() has decoders building textures on several threads, and their ids
// must still differ.
std::uint64_t nextTextureId() {
  static std::atomic<std::uint64_t> counter{1};
  return counter.fetch_add(1);
}

std::size_t pixelCount(int width, int height) {
  // Checked before the casts, which would turn a negative side into a huge count. A side of 0
  // passes and gives no pixels.
  if (width < 0 || height < 0 || width > Texture::kMaxSide || height > Texture::kMaxSide) {
    throw std::invalid_argument("texture size out of range");
  }
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      pixels_(pixelCount(width, height), 0u),
      id_(nextTextureId()) {}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint32_t> pixels)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      pixels_(std::move(pixels)),
      id_(nextTextureId()) {
  if (pixels_.size() != pixelCount(width, height)) {
    throw std::invalid_argument("texture pixel count does not match its size");
  }
}

Texture::Texture(std::string name, int width, int height, Encoded file)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      encoded_(std::move(file.bytes)),
      id_(nextTextureId()) {
  pixelCount(width, height);  // refuses sizes out of range
  // Empty bytes count as already decoded, so no later read would fill the pixels.
  if (encoded_.empty()) pixels_.assign(pixelCount(width, height), 0u);
}

void Texture::decodeNow() const {
  // Moving the bytes out marks the picture decoded whatever the result, so a broken file is tried
  // and logged once.
  const std::vector<std::uint8_t> file = std::move(encoded_);
  encoded_.clear();
  ImageDecoder::Result decoded = ImageDecoder::decode(file, name_);
  if (decoded && decoded.texture->width_ == width_ && decoded.texture->height_ == height_) {
    pixels_ = std::move(decoded.texture->pixels_);
    return;
  }
  log("broken picture " +
      (decoded ? name_ + ": its size differs from its header's" : decoded.error));
  pixels_.assign(pixelCount(width_, height_), 0u);
}

void Texture::readBackNow() const {
  deviceAhead_ = false;
  if (device_) device_->readBack(pixels_.data());
}

void Texture::decodeTogether(const std::vector<const Texture*>& textures) {
  std::vector<const Texture*> pending;
  // A picture listed twice is taken once, or it would be decoded twice and, if broken, logged
  // twice.
  for (const Texture* t : textures)
    if (t != nullptr && !t->isDecoded() &&
        std::find(pending.begin(), pending.end(), t) == pending.end())
      pending.push_back(t);
  if (pending.size() < 2) {
    for (const Texture* t : pending) t->decodeNow();
    return;
  }
  // The decoders keep all their state per call.
  std::vector<ImageDecoder::Result> results(pending.size());
  sideBySide(pending.size(), [&](std::size_t i) {
    // An exception leaving a helper thread would end the process, so running out of memory becomes
    // this picture's error, logged below.
    try {
      results[i] = ImageDecoder::decode(pending[i]->encoded_, pending[i]->name_);
    } catch (const std::bad_alloc&) {
      results[i].error = "out of memory decoding " + pending[i]->name_;
    }
  });
  // Taken in on this thread, in order, as decodeNow() takes a picture in.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const Texture& t = *pending[i];
    t.encoded_.clear();
    t.encoded_.shrink_to_fit();
    ImageDecoder::Result& decoded = results[i];
    if (decoded && decoded.texture->width_ == t.width_ && decoded.texture->height_ == t.height_) {
      t.pixels_ = std::move(decoded.texture->pixels_);
      continue;
    }
    log("broken picture " +
        (decoded ? t.name_ + ": its size differs from its header's" : decoded.error));
    t.pixels_.assign(pixelCount(t.width_, t.height_), 0u);
  }
}

const std::uint8_t* Texture::data() const {
  decodeIfPending();
  return reinterpret_cast<const std::uint8_t*>(pixels_.data());
}

std::uint8_t* Texture::data() {
  decodeIfPending();
  return reinterpret_cast<std::uint8_t*>(pixels_.data());
}

Color4B Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return unpremultiply(premultipliedAt(x, y));
}

Texture::Texture(const Texture& picture, SnapshotOf)
    : name_(picture.name_),
      width_(picture.width_),
      height_(picture.height_),
      id_(picture.id_),
      revision_(picture.revision_) {
  // Also fetches pixels the device is ahead with, so the copy below is current; device_ stays null
  // in the snapshot.
  picture.decodeIfPending();
  pixels_ = picture.pixels_;
}

std::shared_ptr<const Texture> Texture::snapshot() const {
  // std::make_shared cannot reach the private constructor.
  return std::shared_ptr<const Texture>(new Texture(*this, SnapshotOf{}));
}

std::uint32_t premultiply(Color4B c) {
  const auto mul = [a = c.a](std::uint8_t v) -> std::uint32_t {
    // Rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    return (static_cast<std::uint32_t>(v) * a + 127u) / 255u;
  };
  return (static_cast<std::uint32_t>(c.a) << 24) | (mul(c.r) << 16) | (mul(c.g) << 8) | mul(c.b);
}

Color4B unpremultiply(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 0) return {0, 0, 0, 0};
  const auto un = [a](std::uint32_t v) -> std::uint8_t {
    // The way back is not exact: 100 at alpha 128 gives (25500 + 64) / 128 = 199, not 200. A
    // channel above its alpha would pass 255 and is clamped.
    const std::uint32_t value = (v * 255u + a / 2u) / a;
    return static_cast<std::uint8_t>(value > 255u ? 255u : value);
  };
  return {un((argb >> 16) & 0xFFu), un((argb >> 8) & 0xFFu), un(argb & 0xFFu),
          static_cast<std::uint8_t>(a)};
}

}  // namespace engine
