// The generator's parts: repeatable output, the encoders and writers, the command line, the
// contact sheet and the clean-up of stale files.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "tools/assets/AssetBuilder.h"
#include "tools/assets/Catalogue.h"
#include "tools/assets/CommandLine.h"
#include "tools/assets/ContactSheet.h"
#include "tools/assets/Mp3Encoder.h"
#include "tools/assets/PackWriter.h"
#include "tools/assets/ParticleDescription.h"
#include "tools/assets/PlistWriter.h"
#include "tools/assets/Speech.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// cairo and fontconfig keep their font caches for the life of the process; release them at exit
// so that the leak checker reports only what the generator itself loses.
struct FontCacheRelease {
  // cairo goes first because its font cache holds fontconfig objects, which must be released
  // before FcFini() tears fontconfig down.
  ~FontCacheRelease() {
    cairo_debug_reset_static_data();
    FcFini();
  }
} const releaseFontCachesAtExit;

// Empties the directory before returning it, so a test never sees files of an earlier run. Two
// tests must not share a name, or one would delete the other's files. TIDYBURG_TEST_TMP replaces
// the system's temporary directory.
fs::path scratch(const std::string& name) {
  const char* env = std::getenv("TIDYBURG_TEST_TMP");
  fs::path dir = fs::path(env ? env : fs::temp_directory_path().string()) / "assets" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

struct PlistDeleter {
  void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// The names cover JPEG and PNG pictures, a synthesised sound, a spoken voice and a particle list,
// so each of these branches of buildAsset() is run twice and compared byte for byte.
TEST(AssetBuilder, GivesTheSameBytesEveryTime) {
  for (const char* name : {"1Bg.jpg", "Level_12.png", "3PuzzelPanel0.png", "10Puzzel5.png",
                           "Particle1.mp3", "nice.mp3", "Tool_Completion.plist"}) {
    const Asset* a = findAsset(name);
    ASSERT_NE(a, nullptr) << name;
    const std::vector<unsigned char> first = buildAsset(*a);
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, buildAsset(*a)) << name;
  }
}

TEST(AssetBuilder, DrawsDifferentPicturesForDifferentEntries) {
  // A painter that ignored its entry would give every trash piece or place the same look.
  EXPECT_NE(buildAsset(*findAsset("1DustbinDirt1.png")),
            buildAsset(*findAsset("1DustbinDirt2.png")));
  // The same place before and after cleaning; the underscore is the only difference in the name.
  EXPECT_NE(buildAsset(*findAsset("Level7.png")), buildAsset(*findAsset("Level_7.png")));
  // A germ and its sprayed look: 92germs11 comes from the pattern "92germs1%d.png" with 1, not
  // from an eleventh germ.
  EXPECT_NE(buildAsset(*findAsset("92germs1.png")), buildAsset(*findAsset("92germs11.png")));
}

TEST(Speech, DecodesTheWavThatEspeakWrites) {
  // espeak-ng writes placeholder sizes to a pipe; the data runs to the end of the stream.
  std::string wav = "RIFF\xff\xff\xff\x7fWAVEfmt ";
  // Format chunk of 16 bytes: PCM, one channel, 22050 Hz, 44100 bytes per second, 2 bytes per
  // sample, 16 bits. The explicit length is needed because the literal contains zero bytes.
  wav += std::string("\x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 20);
  wav += std::string("data\xff\xff\xff\x7f", 8);
  // Little-endian 0x4000 and 0xC000. Divided by 32768 they give the 0.5 and -0.5 expected below.
  wav += std::string("\0\x40\0\xc0", 4);  // 16384, -16384
  const Pcm pcm = decodeWav(wav);
  EXPECT_EQ(pcm.sampleRate, 22050);
  ASSERT_EQ(pcm.samples.size(), 2u);
  EXPECT_FLOAT_EQ(pcm.samples[0], 0.5f);
  EXPECT_FLOAT_EQ(pcm.samples[1], -0.5f);
}

TEST(Speech, RefusesWhatIsNotSixteenBitMonoWav) {
  EXPECT_THROW(decodeWav(""), std::runtime_error);
  EXPECT_THROW(decodeWav(std::string(64, 'x')), std::runtime_error);
  std::string stereo = "RIFF\x24\0\0\0WAVEfmt ";
  stereo += std::string("\x10\0\0\0\x01\0\x02\0\x22\x56\0\0\x88\x58\x01\0\x04\0\x10\0", 20);
  stereo += std::string("data\0\0\0\0", 8);
  EXPECT_THROW(decodeWav(stereo), std::runtime_error);
}

// buildAsset() throws for a voice without words, so a voice added to the catalogue needs its text
// as well. A name that is not a voice gives an empty string.
TEST(Speech, EveryVoiceHasWords) {
  for (const Asset& a : catalogue()) {
    if (a.family == Family::Voice) {
      EXPECT_FALSE(praiseText(a.name).empty()) << a.name;
    }
  }
  EXPECT_EQ(praiseText("pickup.mp3"), "");
}

// The sample rate and bit rate are ordinary, so the empty sample list is what has to cause the
// exception.
TEST(Mp3Encoder, RefusesSilenceOfZeroLength) {
  EXPECT_THROW(encodeMp3(Pcm{44100, {}}, 96), std::invalid_argument);
}

TEST(PlistWriter, WritesEveryKeyWithItsValue) {
  ParticleDescription d = particleDescription("waterPipe.plist");
  const std::string xml = particlePlist(d);
  plist_t raw = nullptr;
  plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &raw);
  PlistPtr root(raw);
  ASSERT_NE(raw, nullptr);
  ASSERT_EQ(plist_get_node_type(raw), PLIST_DICT);
  // 20 real numbers, 4 colours, maxParticles, blendAdditive, texture and positionType. A key added
  // to the writer changes this count.
  EXPECT_EQ(plist_dict_get_size(raw), 28u);
  double angle = 0, gravityY = 0;
  plist_get_real_val(plist_dict_get_item(raw, "angle"), &angle);
  plist_get_real_val(plist_dict_get_item(raw, "gravityY"), &gravityY);
  // The numbers go through text and back, so this also checks that enough digits are written.
  EXPECT_DOUBLE_EQ(angle, d.angle);
  EXPECT_DOUBLE_EQ(gravityY, d.gravityY);
  char* type = nullptr;
  plist_get_string_val(plist_dict_get_item(raw, "positionType"), &type);
  ASSERT_NE(type, nullptr);
  EXPECT_STREQ(type, "grouped");
  std::free(type);
  plist_t start = plist_dict_get_item(raw, "startColor");
  ASSERT_EQ(plist_get_node_type(start), PLIST_ARRAY);
  EXPECT_EQ(plist_array_get_size(start), 4u);
}

TEST(PlistWriter, RefusesDescriptionsTheEngineCannotRead) {
  ParticleDescription noTexture;
  EXPECT_THROW(particlePlist(noTexture), std::invalid_argument);
  // Starts from a valid description, so that the position type is the only thing wrong with it.
  ParticleDescription badPosition = particleDescription("BgStar.plist");
  badPosition.positionType = "sticky";
  EXPECT_THROW(particlePlist(badPosition), std::invalid_argument);
  EXPECT_THROW(particleDescription("Unknown.plist"), std::invalid_argument);
}

TEST(ParticleDescriptions, UseTexturesOfThePackAndEndWhenTheyShould) {
  for (const Asset& a : catalogue()) {
    if (a.kind != AssetKind::Plist) continue;
    const ParticleDescription d = particleDescription(a.name);
    const Asset* texture = findAsset(d.texture);
    ASSERT_NE(texture, nullptr) << a.name;
    // Being in the catalogue is not enough: a button or a room picture used as a texture would
    // fail here.
    EXPECT_EQ(texture->family, Family::ParticleTexture) << a.name;
  }
  // bursts remove themselves when finished, so they must stop emitting
  for (const char* burst : {"Tool_Completion.plist", "View_Completion.plist"}) {
    EXPECT_GT(particleDescription(burst).duration, 0) << burst;
  }
  // The background stars are not a burst, so they must carry exactly -1 instead of a positive
  // length.
  EXPECT_EQ(particleDescription("BgStar.plist").duration, -1);
}

TEST(CommandLine, ParsesTheThreeForms) {
  const Options gen = parseCommandLine({"--out", "pack", "--jobs", "2"});
  EXPECT_EQ(gen.mode, Options::Mode::Generate);
  EXPECT_EQ(gen.out, "pack");
  EXPECT_EQ(gen.threads, 2);
  const Options sheet = parseCommandLine({"--sheet", "all.png", "--filter", "tool,hint"});
  EXPECT_EQ(sheet.mode, Options::Mode::Sheet);
  EXPECT_EQ(sheet.filter, "tool,hint");
  EXPECT_EQ(parseCommandLine({"--help"}).mode, Options::Mode::Help);
}

TEST(CommandLine, RejectsBadArgumentsWithTheirName) {
  // In order: no mode, a missing value, an unknown option, zero jobs, trailing text after a
  // number, two modes at once, a sheet that is not a PNG, and a filter without a sheet.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--out"},
      {"--frobnicate"},
      {"--jobs", "0", "--out", "x"},
      {"--jobs", "4x", "--out", "x"},
      {"--out", "x", "--sheet", "y.png"},
      {"--sheet", "sheet.jpg"},
      {"--out", "x", "--filter", "tool"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(parseCommandLine(args), UsageError) << ::testing::PrintToString(args);
  }
  // This block would pass silently if nothing were thrown; the loop above already proves that the
  // same argument throws.
  try {
    parseCommandLine({"--frobnicate"});
  } catch (const UsageError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("--frobnicate"));
  }
}

TEST(ContactSheet, ShowsTheChosenPictures) {
  const fs::path file = scratch("sheet") / "hints.png";
  // Four pictures: the three entries of the family Hint, HandIcon among them although its name
  // lacks "hint", and Setting_home. A new hint in the catalogue changes this number.
  EXPECT_EQ(writeContactSheet(file, "hint,Setting_home", 2), 4);
  cairo_surface_t* sheet = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS);
  EXPECT_GT(cairo_image_surface_get_height(sheet), 150);
  cairo_surface_destroy(sheet);
  EXPECT_THROW(writeContactSheet(file, "no such picture", 2), std::invalid_argument);
}

TEST(PackWriter, RemovesStaleResourcesAndKeepsOtherFiles) {
  const fs::path root = scratch("pack");
  fs::create_directories(root / "BackGrounds");
  // The temporary stream closes at the end of the statement, so the file is complete before
  // writePack() looks at the folder.
  std::ofstream(root / "BackGrounds" / "99Bg.jpg") << "left over from an older catalogue";
  std::ofstream(root / "BackGrounds" / "README.txt") << "not ours";
  std::ostringstream progress;
  // Builds the whole catalogue with four threads, which makes this the slowest kind of check here.
  writePack(root, 4, progress);
  EXPECT_FALSE(fs::exists(root / "BackGrounds" / "99Bg.jpg"));
  EXPECT_TRUE(fs::exists(root / "BackGrounds" / "README.txt"));
  EXPECT_THAT(progress.str(), ::testing::HasSubstr("1 stale files removed"));
  // One music track, three loops, seven voices and 24 effects. Adding a sound to the catalogue
  // means changing this number.
  EXPECT_THAT(progress.str(), ::testing::HasSubstr("SoundsAll: 35 files"));
  for (const Asset& a : catalogue()) {
    ASSERT_TRUE(fs::exists(root / relativePath(a))) << a.name;
  }
}

}  // namespace
}  // namespace assets
