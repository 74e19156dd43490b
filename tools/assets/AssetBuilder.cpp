/*
 * Turns a catalogue entry into the bytes of its file: the kind picks the encoder, and for sounds
 * the family then picks speech or synthesis and the bit rate. Errors leave as exceptions, never as
 * an empty result.
 */
#include "tools/assets/AssetBuilder.h"

#include <stdexcept>

#include "tools/assets/FileOutput.h"
#include "tools/assets/FontSource.h"
#include "tools/assets/ImageEncoder.h"
#include "tools/assets/Mp3Encoder.h"
#include "tools/assets/Painter.h"
#include "tools/assets/PlistWriter.h"
#include "tools/assets/SoundRecipes.h"
#include "tools/assets/Speech.h"

namespace assets {
namespace {
// Used for every JPEG; changing it alters the bytes of all of them.
constexpr int kJpegQuality = 88;
}

std::vector<unsigned char> buildAsset(const Asset& asset) {
  switch (asset.kind) {
    case AssetKind::Png:
      return encodePng(paintPicture(asset).surface());
    case AssetKind::Jpeg:
      return encodeJpeg(paintPicture(asset).surface(), kJpegQuality);
    case AssetKind::Mp3:
      if (asset.family == Family::Voice) {
        const std::string text = praiseText(asset.name);
        // Stops before speech is attempted, naming the entry that needs a text.
        if (text.empty()) throw std::logic_error("no words for the voice " + asset.name);
        return encodeMp3(speak(text), 64);
      }
      return encodeMp3(synthesizeSound(asset.name), asset.family == Family::Music ? 128 : 96);
    case AssetKind::Plist: {
      const std::string text = particlePlist(particleDescription(asset.name));
      return {text.begin(), text.end()};
    }
    case AssetKind::Ttf: {
      // The font comes from the system, so its format is checked before it is copied.
      std::vector<unsigned char> bytes = readFile(findBoldSansFont());
      if (!looksLikeTrueType(bytes)) throw std::runtime_error("the system font is not TrueType");
      return bytes;
    }
  }
  throw std::logic_error("unknown asset kind");
}

}  // namespace assets
