// The pack the build generated: every catalogue entry is there, in its folder, decodes with the
// decoders the engine uses, and has the size (or length, or keys) its family says.
#include <cairo.h>
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ParticleConfig.h"
#include "engine/render/ParticleConfigRanges.h"
#include "tools/assets/Catalogue.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Compares the files on disk with the catalogue in both directions: each entry is opened by the
// reader for its kind, and each file found in a registered folder must have an entry. The picture
// and sound readers report failure as a value, an empty Size or -1, which then fails the
// comparison in the calling test, while the particle check makes its own assertions. A last test
// looks at single pixels where the size alone says too little. Everything is read beneath this one
// path, fixed when the tests are compiled, and the pack must have been built before they run.
const fs::path kPack = TIDYBURG_ASSETS_DIR;

// A file that cannot be opened gives an empty vector, not an error; the readers and size checks
// that take the bytes have to reject that themselves.
std::vector<unsigned char> bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Size pngSize(const fs::path& p) {
  // cairo hands back a surface object even when loading fails, so success is read from its status,
  // and the surface is destroyed on either path. On failure the size keeps its default and cannot
  // equal a real picture's.
  cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
  Size size;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    // (cairo stores a picture without any transparent pixel as plain RGB; that is fine)
    size = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
  }
  cairo_surface_destroy(s);
  return size;
}

Size jpegSize(const std::vector<unsigned char>& bytes) {
  // The handle is owned here so that the early returns below release it too.
  std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
  int w = 0, h = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &w, &h,
                          &subsampling, &colorspace) != 0) {
    return {};
  }
  // The header alone could be followed by garbage: decode the whole picture.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
  if (tjDecompress2(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), pixels.data(),
                    w, 0, h, TJPF_RGBA, 0) != 0) {
    return {};
  }
  return {w, h};
}

// Walks the MPEG audio frames from the first byte to the last and returns the playing time;
// -1 when a frame header is broken or the stream does not end on a frame boundary.
double mp3Seconds(const std::vector<unsigned char>& b) {
  static const int kRateV1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static const int kRateV2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static const int kHz[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
  // There is no search for a first frame: the stream must begin with one, so a file that opens
  // with a tag is rejected at its first byte.
  std::size_t at = 0;
  double seconds = 0;
  int frames = 0;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return -1;
    const int version = (b[at + 1] >> 3) & 3;  // 3 = MPEG 1, 2 = MPEG 2, 0 = MPEG 2.5
    const int layer = (b[at + 1] >> 1) & 3;    // 1 = layer III
    const int rateIndex = b[at + 2] >> 4;
    const int hzIndex = (b[at + 2] >> 2) & 3;
    const int padding = (b[at + 2] >> 1) & 1;
    // Refuses the reserved version, layers other than III and the reserved rates before the tables
    // are indexed: they have 15 bit rates and 3 sample rates, so indexes 15 and 3 would run past
    // their ends. Bit rate index 0 means a free rate, from which no frame length can be worked
    // out.
    if (version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || hzIndex == 3) return -1;
    const bool v1 = version == 3;
    const int hz = kHz[v1 ? 0 : (version == 2 ? 1 : 2)][hzIndex];
    const int kbps = v1 ? kRateV1[rateIndex] : kRateV2[rateIndex];
    // A frame holds 1152 samples in MPEG 1 and 576 otherwise; divided by 8 bits that gives the
    // factors 144 and 72. At 128 kbit/s and 44100 Hz the length is 18432000 / 44100 = 417 bytes,
    // or 418 with padding, and the frame plays for about 0.026 s.
    const int length = (v1 ? 144 : 72) * kbps * 1000 / hz + padding;
    at += static_cast<std::size_t>(length);
    seconds += (v1 ? 1152.0 : 576.0) / hz;
    ++frames;
  }
  // A last frame that is cut short carries the position past the end, and one to three stray bytes
  // leave it before the end; both give -1, as does an empty file, which has no frames.
  return at == b.size() && frames > 0 ? seconds : -1;
}

struct PlistDeleter {
  void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};

// An ASSERT in here returns from this function only, so the test calling it goes on with the next
// asset.
void checkParticlePlist(const std::string& name, const std::vector<unsigned char>& bytes) {
  plist_t raw = nullptr;
  plist_from_xml(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()),
                 &raw);
  // Owns the whole tree, so an ASSERT that returns early still frees it. The items fetched below
  // belong to the tree and are not freed one by one.
  std::unique_ptr<void, PlistDeleter> root(raw);
  ASSERT_NE(raw, nullptr) << name << " does not parse";
  ASSERT_EQ(plist_get_node_type(raw), PLIST_DICT) << name;
  const char* reals[] = {"emissionRate",
                         "duration",
                         "life",
                         "lifeVariance",
                         "angle",
                         "angleVariance",
                         "speed",
                         "speedVariance",
                         "gravityX",
                         "gravityY",
                         "sourceVarianceX",
                         "sourceVarianceY",
                         "startSize",
                         "startSizeVariance",
                         "endSize",
                         "endSizeVariance",
                         "startSpin",
                         "startSpinVariance",
                         "endSpin",
                         "endSpinVariance"};
  for (const char* key : reals) {
    plist_t item = plist_dict_get_item(raw, key);
    ASSERT_NE(item, nullptr) << name << " lacks " << key;
    // The node type must be real: a whole number written as an integer node fails, even though its
    // value would do.
    EXPECT_EQ(plist_get_node_type(item), PLIST_REAL) << name << " " << key;
  }
  for (const char* key : {"startColor", "startColorVariance", "endColor", "endColorVariance"}) {
    plist_t item = plist_dict_get_item(raw, key);
    ASSERT_NE(item, nullptr) << name << " lacks " << key;
    ASSERT_EQ(plist_get_node_type(item), PLIST_ARRAY) << name << " " << key;
    ASSERT_EQ(plist_array_get_size(item), 4u) << name << " " << key;
    for (uint32_t i = 0; i < 4; ++i) {
      // The call leaves v alone when the node is not a real, so the -1 makes such a component fail
      // the lower bound.
      double v = -1;
      plist_get_real_val(plist_array_get_item(item, i), &v);
      EXPECT_GE(v, 0.0) << name << " " << key;
      EXPECT_LE(v, 1.0) << name << " " << key;
    }
  }
  plist_t maxParticles = plist_dict_get_item(raw, "maxParticles");
  ASSERT_NE(maxParticles, nullptr) << name;
  EXPECT_EQ(plist_get_node_type(maxParticles), PLIST_UINT) << name;
  plist_t additive = plist_dict_get_item(raw, "blendAdditive");
  ASSERT_NE(additive, nullptr) << name;
  EXPECT_EQ(plist_get_node_type(additive), PLIST_BOOLEAN) << name;
  for (const char* key : {"texture", "positionType"}) {
    plist_t item = plist_dict_get_item(raw, key);
    ASSERT_NE(item, nullptr) << name << " lacks " << key;
    char* text = nullptr;
    plist_get_string_val(item, &text);
    ASSERT_NE(text, nullptr) << name << " " << key;
    // The library allocates the text for the caller. It is copied and freed at once, before the
    // assertions below can leave the function.
    const std::string value(text);
    std::free(text);
    if (std::string(key) == "texture") {
      const Asset* texture = findAsset(value);
      ASSERT_NE(texture, nullptr) << name << " names a missing texture " << value;
      EXPECT_TRUE(fs::exists(kPack / relativePath(*texture))) << value;
    } else {
      EXPECT_TRUE(value == "free" || value == "grouped" || value == "relative") << name;
    }
  }
  // The engine holds a description beyond its sane ranges (and says so); none of the pack's is.
  const engine::ParticleConfigResult parsed = engine::parseParticleConfig(bytes);
  ASSERT_TRUE(parsed.config) << name << ": " << parsed.error;
  std::vector<std::string> held;
  engine::heldToSaneRanges(*parsed.config, held);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(held.empty()) << name << " holds " << held.front();
}

TEST(GeneratedPack, HoldsEveryCatalogueEntryDecodableAndOfItsSize) {
  ASSERT_TRUE(fs::is_directory(kPack)) << kPack << ": build the assets target first";
  for (const Asset& a : catalogue()) {
    SCOPED_TRACE(a.name);
    const fs::path path = kPack / relativePath(a);
    // A missing file ends the whole test, so later assets go unchecked in that run; a wrong size
    // is recorded and the loop goes on.
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    const std::vector<unsigned char> bytes = bytesOf(path);
    switch (a.kind) {
      case AssetKind::Png:
        EXPECT_EQ(pngSize(path), a.size);
        break;
      case AssetKind::Jpeg:
        EXPECT_EQ(jpegSize(bytes), a.size);
        break;
      case AssetKind::Mp3: {
        const double seconds = mp3Seconds(bytes);
        // Also catches the -1 of a broken stream before the limits for the family are applied.
        ASSERT_GT(seconds, 0) << "not a clean MP3 stream";
        if (a.family == Family::Music) {
          EXPECT_GE(seconds, 10.0);
        } else if (a.family == Family::SoundLoop) {
          EXPECT_GE(seconds, 1.5);
        } else if (a.family == Family::Voice) {
          EXPECT_GE(seconds, 0.3);
          EXPECT_LE(seconds, 3.0);
        } else {
          // Every other sound family ends up here, with the same upper limit as a voice but a
          // shorter minimum.
          EXPECT_GE(seconds, 0.05);
          EXPECT_LE(seconds, 3.0);
        }
        break;
      }
      case AssetKind::Plist:
        checkParticlePlist(a.name, bytes);
        break;
      case AssetKind::Ttf:
        // Must come before the signature test, which reads the first four bytes.
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_TRUE((bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0) ||
                    (bytes[0] == 't' && bytes[1] == 'r' && bytes[2] == 'u' && bytes[3] == 'e'));
        EXPECT_GT(bytes.size(), 10000u);
        break;
    }
  }
}

TEST(GeneratedPack, HoldsNothingTheCatalogueDoesNotName) {
  std::set<std::string> wanted;
  for (const Asset& a : catalogue()) wanted.insert(relativePath(a));
  for (Folder folder : kAllFolders) {
    const fs::path dir = kPack / std::string(folderName(folder));
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    // Goes one level deep, so a subfolder is itself an entry and fails as something the catalogue
    // does not name.
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string rel =
          std::string(folderName(folder)) + "/" + entry.path().filename().string();
      EXPECT_TRUE(wanted.count(rel)) << rel << " is not in the catalogue";
    }
  }
}

TEST(GeneratedPack, BackgroundsAreOpaqueAndTheBrushIsSoftAndRound) {
  // JPEG has no alpha; the PNG background of level 15 must be opaque too, or the room shows
  // through. The brush: opaque centre, transparent corners.
  cairo_surface_t* bg =
      cairo_image_surface_create_from_png((kPack / "BackGrounds/15BgItem4.png").c_str());
  ASSERT_EQ(cairo_surface_status(bg), CAIRO_STATUS_SUCCESS);
  // Pending drawing has to be flushed before the pixel memory is read directly.
  cairo_surface_flush(bg);
  const int stride = cairo_image_surface_get_stride(bg);
  const unsigned char* px = cairo_image_surface_get_data(bg);
  // Samples a grid rather than every pixel: 8 rows, from 0 to 679, by 11 columns, from 0 to 1010.
  // The bounds rely on the picture being 1024 by 768.
  for (int y = 0; y < 768; y += 97) {
    for (int x = 0; x < 1024; x += 101) {
      // Rows are stride bytes apart, which may be more than the width needs. Each pixel is read as
      // one 32-bit word with alpha in its top 8 bits, so the shift works for either byte order.
      const auto word = *reinterpret_cast<const uint32_t*>(px + y * stride + x * 4);
      EXPECT_EQ(word >> 24, 0xFFu) << "at " << x << "," << y;
    }
  }
  cairo_surface_destroy(bg);

  cairo_surface_t* brush =
      cairo_image_surface_create_from_png((kPack / "CommonAll/BurnSprite.png").c_str());
  ASSERT_EQ(cairo_surface_status(brush), CAIRO_STATUS_SUCCESS);
  const int bs = cairo_image_surface_get_stride(brush);
  const unsigned char* bp = cairo_image_surface_get_data(brush);
  auto alpha = [&](int x, int y) {
    return *reinterpret_cast<const uint32_t*>(bp + y * bs + x * 4) >> 24;
  };
  EXPECT_EQ(alpha(24, 24), 0xFFu);
  EXPECT_EQ(alpha(0, 0), 0u);
  EXPECT_EQ(alpha(47, 47), 0u);
  // This point lies 20 pixels from the centre, between the opaque middle and the empty corners
  // some 34 pixels out. It must be partly transparent, so a disc with a hard edge fails one of
  // these two checks.
  EXPECT_GT(alpha(24, 4), 0u);
  EXPECT_LT(alpha(24, 4), 0xFFu) << "the edge fades";
  cairo_surface_destroy(brush);
}

}  // namespace
}  // namespace assets
