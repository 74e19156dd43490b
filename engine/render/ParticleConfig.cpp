/*
 * Turns the bytes of an XML or binary property list into a ParticleConfig, or into an error text.
 * A file goes through readParticleFile, which caps its size, then parseParticleConfig, which picks
 * the libplist parser and hands the root dictionary to a Reader. The Reader's methods overwrite a
 * field only when its key is present and valid, so an absent key keeps the struct's default.
 * Errors gather in the Reader and are looked at once, after the last key, so reads need no checks
 * in between.
 */
#include "engine/render/ParticleConfig.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// plist_t is a plain void pointer, so the holder needs this deleter; freeing the root frees the
// whole tree beneath it.
struct PlistFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistHolder = std::unique_ptr<void, PlistFree>;

// Reads one dictionary; the first bad value is remembered and the result then counts as failed.
class Reader {
 public:
  // The dictionary is borrowed: the caller must keep the tree alive while the Reader is in use.
  explicit Reader(plist_t dict) : dict_(dict) {}
  const std::string& error() const { return error_; }

  // The nodes looked up here still belong to the dictionary and must not be freed.
  void number(const char* key, float& out) {
    plist_t node = plist_dict_get_item(dict_, key);
    if (node == nullptr) return;
    double value = 0;
    if (!toNumber(node, value)) return fail(key, "is not a number");
    out = static_cast<float>(value);
  }

  void integer(const char* key, int& out, int low, int high) {
    plist_t node = plist_dict_get_item(dict_, key);
    if (node == nullptr) return;
    double value = 0;
    if (!toNumber(node, value)) return fail(key, "is not a number");
    // The range is tested before rounding, which keeps the conversion to int within bounds. With
    // 0..100000, 99999.6 passes and becomes 100000, while 100000.4 and -0.4 are refused.
    if (value < low || value > high) {
      return fail(key, "is out of range " + std::to_string(low) + ".." + std::to_string(high));
    }
    out = static_cast<int>(std::lround(value));
  }

  void boolean(const char* key, bool& out) {
    plist_t node = plist_dict_get_item(dict_, key);
    if (node == nullptr) return;
    if (plist_get_node_type(node) == PLIST_BOOLEAN) {
      std::uint8_t value = 0;
      plist_get_bool_val(node, &value);
      out = value != 0;
      return;
    }
    double value = 0;  // 0 / 1 written as numbers are accepted too
    if (!toNumber(node, value)) return fail(key, "is not a boolean");
    out = value != 0;
  }

  // True only when the key held a usable string. False covers both an absent key, which is no
  // error, and a bad one, which is recorded.
  bool string(const char* key, std::string& out) {
    plist_t node = plist_dict_get_item(dict_, key);
    if (node == nullptr) return false;
    if (plist_get_node_type(node) != PLIST_STRING) {
      fail(key, "is not a string");
      return false;
    }
    // Read with its length: libplist's copying reader asserts (and so aborts the program) on a
    // string with a NUL byte inside, which a damaged binary list can hold.
    std::uint64_t length = 0;
    const char* value = plist_get_string_ptr(node, &length);
    const std::string_view text = value != nullptr ? std::string_view(value, length) : "";
    if (text.find('\0') != std::string_view::npos) {
      fail(key, "holds a NUL character");
      return false;
    }
    // The text still points into the node's memory, so it is copied out to outlive the tree.
    out = std::string(text);
    return true;
  }

  void colour(const char* key, Color4F& out) {
    plist_t node = plist_dict_get_item(dict_, key);
    if (node == nullptr) return;
    if (plist_get_node_type(node) != PLIST_ARRAY || plist_array_get_size(node) != 4) {
      return fail(key, "is not an array of 4 numbers");
    }
    // Collected here first, so a bad third component cannot leave the colour half changed.
    double v[4];
    for (std::uint32_t i = 0; i < 4; ++i) {
      if (!toNumber(plist_array_get_item(node, i), v[i])) {
        return fail(key, "is not an array of 4 numbers");
      }
    }
    out = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
           static_cast<float>(v[3])};
  }

  // Later failures are dropped, so the text names the first bad key in the order
  // parseParticleConfig reads them, not in file order.
  void fail(const std::string& key, const std::string& why) {
    if (error_.empty()) error_ = "key " + key + " " + why;
  }

 private:
  static bool toNumber(plist_t node, double& out) {
    if (node == nullptr) return false;
    switch (plist_get_node_type(node)) {
      case PLIST_REAL:
        plist_get_real_val(node, &out);
        // A real can hold NaN or infinity; NaN would slip through range tests such as value < low,
        // as its comparisons are false.
        return std::isfinite(out);
      case PLIST_UINT: {
        // libplist keeps every integer in 64 bits; negative ones come back two's complement.
        std::uint64_t raw = 0;
        plist_get_uint_val(node, &raw);
        // The signed cast brings negatives back: a duration written as the integer -1 arrives as
        // 2^64 - 1 and becomes -1 again.
        out = static_cast<double>(static_cast<std::int64_t>(raw));
        return true;
      }
      default:
        return false;
    }
  }

  plist_t dict_;
  std::string error_;
};

}  // namespace

ParticleConfigResult parseParticleConfig(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {std::nullopt, "empty file"};
  // libplist takes a 32-bit length, so a larger size would be cut by the cast below.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) return {std::nullopt, "too large"};
  const auto* data = reinterpret_cast<const char*>(bytes.data());
  const auto length = static_cast<std::uint32_t>(bytes.size());
  plist_t root = nullptr;
  if (plist_is_binary(data, length) != 0) {
    plist_from_bin(data, length, &root);
  } else {
    plist_from_xml(data, length, &root);
  }
  // Takes ownership before the checks, so every return from here on frees the tree; a null root is
  // fine, as unique_ptr then skips the deleter.
  PlistHolder holder(root);
  if (root == nullptr) return {std::nullopt, "not a property list"};
  if (plist_get_node_type(root) != PLIST_DICT) return {std::nullopt, "root is not a dictionary"};

  ParticleConfig c;
  Reader r(root);
  r.string("texture", c.texture);
  r.integer("maxParticles", c.maxParticles, 0, ParticleConfig::kMaxParticlesLimit);
  r.number("emissionRate", c.emissionRate);
  r.number("duration", c.duration);
  r.number("life", c.life);
  r.number("lifeVariance", c.lifeVariance);
  r.number("angle", c.angle);
  r.number("angleVariance", c.angleVariance);
  r.number("speed", c.speed);
  r.number("speedVariance", c.speedVariance);
  r.number("gravityX", c.gravityX);
  r.number("gravityY", c.gravityY);
  r.number("sourceVarianceX", c.sourceVarianceX);
  r.number("sourceVarianceY", c.sourceVarianceY);
  r.number("startSize", c.startSize);
  r.number("startSizeVariance", c.startSizeVariance);
  r.number("endSize", c.endSize);
  r.number("endSizeVariance", c.endSizeVariance);
  r.number("startSpin", c.startSpin);
  r.number("startSpinVariance", c.startSpinVariance);
  r.number("endSpin", c.endSpin);
  r.number("endSpinVariance", c.endSpinVariance);
  r.colour("startColor", c.startColor);
  r.colour("startColorVariance", c.startColorVariance);
  r.colour("endColor", c.endColor);
  r.colour("endColorVariance", c.endColorVariance);
  r.boolean("blendAdditive", c.blendAdditive);
  std::string type;
  // Skipped when the key is absent or not a string, so the default stays and no second error is
  // raised.
  if (r.string("positionType", type)) {
    if (type == "free")
      c.positionType = ParticlePositionType::Free;
    else if (type == "grouped")
      c.positionType = ParticlePositionType::Grouped;
    else if (type == "relative")
      c.positionType = ParticlePositionType::Relative;
    else
      r.fail("positionType", "is \"" + type + "\", not free, grouped or relative");
  }
  // Runs after all reads, so it is reported only if no key failed before it.
  if (c.emissionRate < 0) r.fail("emissionRate", "is negative");
  if (!r.error().empty()) return {std::nullopt, r.error()};
  return {c, {}};
}

std::optional<std::vector<std::uint8_t>> readParticleFile(const std::filesystem::path& file,
                                                          std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  // A description is a few kilobytes; one that does not end soon is not one.
  std::vector<std::uint8_t> bytes;
  char buffer[16 * 1024];
  // The last, short read puts the stream in a failed state yet still delivers bytes, hence the
  // gcount test. A 20000-byte file gives 16384, then 3616 with the stream failed, then 0, which
  // ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    // Checked after each chunk, so memory holds at most one 16 KB chunk beyond the limit.
    if (bytes.size() > ParticleConfig::kMaxFileBytes) {
      error = "file larger than " + std::to_string(ParticleConfig::kMaxFileBytes >> 20) + " MB";
      return std::nullopt;
    }
  }
  // Reaching the end sets only eofbit and failbit; badbit means the read itself broke and the
  // bytes may be incomplete.
  if (in.bad()) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return bytes;
}

ParticleConfigResult loadParticleConfig(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::vector<std::uint8_t>> bytes = readParticleFile(file, error);
  if (!bytes) return {std::nullopt, error};
  return parseParticleConfig(*bytes);
}

}  // namespace engine
